// Runs the platform's file dialog and keeps the chosen full path.
#include "TOpenDialog.h"

#include "PlatformServices.h"

bool TOpenDialog::Execute() {
    std::string chosen;
    if (!platformServices().chooseFile(chosen)) {
        return false;
    }
    fileName_ = chosen;
    return true;
}
