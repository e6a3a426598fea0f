// Input held back and the busy pointer on Windows: the run's loop dispatches through here, and a
// form asks here which pointer to show.
#include <functional>
#include <utility>

#include "Backend.h"
#include "HeldInput.h"
#include "Native.h"
#include "WindowClasses.h"
#include "WindowsApi.h"

namespace {
bool inputHeld = false;
bool pointerBusy = false;
NativeControl* stopButton = nullptr;
std::function<void()> stopAsked;

bool isUserInput(UINT message) {
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
           (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK);
}

// The caption's close button and Alt+F4 still ask a form to close, for the run's rule to decide.
void passOnCloseRequest(const MSG& message) {
    HWND form = GetAncestor(message.hwnd, GA_ROOT);
    const bool closeButton = message.message == WM_NCLBUTTONDOWN && message.wParam == HTCLOSE;
    const bool altF4 = message.message == WM_SYSKEYDOWN && message.wParam == VK_F4;
    if ((closeButton || altF4) && isForm(form)) {
        PostMessageA(form, WM_CLOSE, 0, 0);
    }
}

// Escape in a form, or the left button let go over the stop button.
bool asksToStop(const MSG& message) {
    if (message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) {
        return isForm(GetAncestor(message.hwnd, GA_ROOT));
    }
    return message.message == WM_LBUTTONUP && stopButton && message.hwnd == stopButton->hwnd;
}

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

void dispatchPendingMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));  // for the loop that waits for it
            return;
        }
        if (inputHeld && isUserInput(message.message)) {
            passOnCloseRequest(message);
            if (stopAsked && asksToStop(message)) {
                stopAsked();
            }
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

bool inputHeldBack() {
    return inputHeld;
}

bool busyPointerShown() {
    return pointerBusy;
}

namespace backend {

void holdBackInput(bool held) {
    inputHeld = held;
}

void passStopRequests(NativeControl* button, std::function<void()> handler) {
    stopButton = button;
    stopAsked = std::move(handler);
}

void showBusyPointer(bool busy) {
    pointerBusy = busy;
    refreshPointer();
}

}  // namespace backend
