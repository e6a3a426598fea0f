// Runs a control's OnClick handler through its form, as every handler runs.
#include "TButtonControl.h"

void TButtonControl::Click() {
    if (OnClick) {
        HandleEvent([this] { OnClick(this); });
    }
}
