// Input held back and the busy pointer shown for as long as a tool runs.
#include "BusyWindows.h"

#include "Backend.h"

void showBusy(bool busy) {
    backend::holdBackInput(busy);
    backend::showBusyPointer(busy);
}
