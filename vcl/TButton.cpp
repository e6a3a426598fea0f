// Routes the toolkit's click to the OnClick handler through the guard of its form's owner.
#include "TButton.h"

#include "EventGuard.h"

TButton::TButton(TComponent* owner, const ControlRow& row, TControl* parent, NativeControl* native)
    : TControl(owner, row, parent, native) {
    backend::setClickHandler(native, [this] { Click(); });
}

void TButton::Click() {
    if (OnClick) {
        guardOf(this).HandleEvent([this] { OnClick(this); });
    }
}
