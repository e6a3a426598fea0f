// Every function that Backend.h declares, by its address. The program links this file whole, so
// a backend that leaves one out fails its own link, even where nothing calls that function yet.
#include <tuple>

#include "Backend.h"

namespace backend {

// Read by nobody: only the linker's need to resolve each address counts.
[[maybe_unused]] std::tuple contract{
    &openDisplay,
    &displayOpen,
    &createWindow,
    &createControl,
    &destroyWindow,
    &text,
    &setText,
    &checked,
    &setChecked,
    &itemIndex,
    &setItemIndex,
    &setEnabled,
    &sizeToText,
    &activePage,
    &setActivePage,
    &bounds,
    &focused,
    &setFocus,
    &setClickHandler,
    &setFileDropHandler,
    &setKeyboard,
    &setCloseRequestHandler,
    &focusByKey,
    &pressButton,
    &setApplicationTitle,
    &showMainWindow,
    &runUntilClosed,
    &showDialog,
    &hideWindow,
    &holdBackInput,
    &passStopRequests,
    &showBusyPointer,
};

}  // namespace backend
