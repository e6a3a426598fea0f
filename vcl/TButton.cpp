// Routes the toolkit's click to the OnClick handler, whose exceptions the application reports.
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
