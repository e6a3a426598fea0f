// Runs a control's OnClick handler as the application runs every handler.
#include "TButtonControl.h"

#include "TApplication.h"

void TButtonControl::Click() {
    if (OnClick) {
        Application->HandleEvent([this] { OnClick(this); });
    }
}
