// Routes the toolkit's click to the OnClick handler through the application's event guard.
#include "TButton.h"

#include "TApplication.h"

TButton::TButton(TComponent* owner, const ControlRow& row, TControl* parent, NativeControl* native)
    : TControl(owner, row, parent, native) {
    backend::setClickHandler(native, [this] { Click(); });
}

void TButton::Click() {
    if (OnClick) {
        Application->HandleEvent([this] { OnClick(this); });
    }
}
