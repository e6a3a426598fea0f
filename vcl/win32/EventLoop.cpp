// Shows the main form centred on the screen and runs the message loop until it is closed.
#include "ApplicationWindow.h"
#include "Backend.h"
#include "Focus.h"
#include "Native.h"

namespace {
void centreOnScreen(HWND form) {
    RECT outer;
    GetWindowRect(form, &outer);
    const int width = outer.right - outer.left, height = outer.bottom - outer.top;
    const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    SetWindowPos(form, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void dispatch(MSG& message) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
}
}  // namespace

namespace backend {

// A box carries its own caption; the task bar takes the title when the main form shows.
void setApplicationTitle(const std::string&) {}

void showMainWindow(NativeControl* window, const std::string& applicationTitle) {
    showApplication(window->hwnd, applicationTitle);
    centreOnScreen(window->hwnd);
    ShowWindow(window->hwnd, SW_SHOW);
    UpdateWindow(window->hwnd);
    SetForegroundWindow(window->hwnd);
    focusFirstStop(window);
}

void runUntilClosed(NativeControl* window) {
    MSG message;
    while (IsWindowVisible(window->hwnd) && GetMessageA(&message, nullptr, 0, 0) > 0) {
        dispatch(message);
    }
}

}  // namespace backend
