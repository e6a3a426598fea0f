// A form shown as a dialog over another: the owner is disabled while it is open, as the system's
// own dialogs do, and gets the focus back once it closes.
#include "Backend.h"
#include "Focus.h"
#include "Native.h"

namespace {
void centreOver(HWND dialog, HWND owner) {
    RECT inner, outer;
    GetWindowRect(dialog, &inner);
    GetWindowRect(owner, &outer);
    const int left = outer.left + ((outer.right - outer.left) - (inner.right - inner.left)) / 2;
    const int top = outer.top + ((outer.bottom - outer.top) - (inner.bottom - inner.top)) / 2;
    SetWindowPos(dialog, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
}  // namespace

namespace backend {

void showDialog(NativeControl* dialog, NativeControl* owner) {
    centreOver(dialog->hwnd, owner->hwnd);
    EnableWindow(owner->hwnd, FALSE);
    ShowWindow(dialog->hwnd, SW_SHOW);
    SetForegroundWindow(dialog->hwnd);
    focusFirstStop(dialog);
    runUntilClosed(dialog);
    EnableWindow(owner->hwnd, TRUE);
    SetActiveWindow(owner->hwnd);
}

void hideWindow(NativeControl* window) {
    ShowWindow(window->hwnd, SW_HIDE);
    PostMessageA(window->hwnd, WM_NULL, 0, 0);  // wakes the loop that waits for it to close
}

}  // namespace backend
