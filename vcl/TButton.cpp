// Routes the toolkit's click to the OnClick handler.
#include "TButton.h"

TButton::TButton(TComponent* owner, const ControlRow& row, TControl* parent, NativeControl* native)
    : TButtonControl(owner, row, parent, native) {
    backend::setClickHandler(native, [this] { Click(); });
}
