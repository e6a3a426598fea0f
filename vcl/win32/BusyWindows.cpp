// The busy pointer on Windows: a form chooses its pointer while a tool runs (FormWindow.cpp);
// the clicks and keys of a run are dropped where its loop dispatches (InterpreterProcess.cpp).
#include "BusyWindows.h"

#include "WindowsApi.h"

namespace {
// Asks the window under the pointer, if it is ours, to choose its pointer again.
void refreshPointer() {
    POINT at;
    HWND under = GetCursorPos(&at) ? WindowFromPoint(at) : nullptr;
    if (under && GetWindowThreadProcessId(under, nullptr) == GetCurrentThreadId()) {
        const LRESULT hit = SendMessageA(under, WM_NCHITTEST, 0, MAKELPARAM(at.x, at.y));
        SendMessageA(under, WM_SETCURSOR, reinterpret_cast<WPARAM>(under),
                     MAKELPARAM(hit, WM_MOUSEMOVE));
    }
}
}  // namespace

void showBusy(bool) {
    refreshPointer();
}
