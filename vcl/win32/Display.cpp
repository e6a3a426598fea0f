// Readies the common controls, the window classes and the application window. Windows always
// has its display, so this only fails when the system refuses a class or a window.
#include "ApplicationWindow.h"
#include "Backend.h"
#include "WindowClasses.h"

namespace backend {

void openDisplay() {
    if (applicationWindow()) {
        return;
    }
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TAB_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    registerWindowClasses();
    createApplicationWindow();
}

bool displayOpen() {
    return applicationWindow() != nullptr;
}

}  // namespace backend
