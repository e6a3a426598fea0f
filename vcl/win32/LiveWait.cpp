// One thread waits for the tool and keeps the windows alive: between reads of the pipes it
// dispatches what the system sends and posts, except the user's clicks and keys.
#include "LiveWait.h"

#include <algorithm>

#include "WindowClasses.h"

namespace {
// How long at most to wait for a message or the tool's end before the pipes are looked at
// again. A writer to a pipe under wine waits until its bytes are read: while output flows, the
// pipes are looked at again at once, and the wait grows back by a millisecond each quiet round.
constexpr DWORD kLongestPollMilliseconds = 15;
bool running = false;
HWND closeRequested = nullptr;

bool isUserInput(UINT message) {
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) ||
           (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST) ||
           (message >= WM_NCMOUSEMOVE && message <= WM_NCXBUTTONDBLCLK);
}

// The caption's close button and Alt+F4 ask for the form to close; they are kept, not lost.
void keepCloseRequest(const MSG& message) {
    HWND form = GetAncestor(message.hwnd, GA_ROOT);
    const bool closeButton = message.message == WM_NCLBUTTONDOWN && message.wParam == HTCLOSE;
    const bool altF4 = message.message == WM_SYSKEYDOWN && message.wParam == VK_F4;
    if ((closeButton || altF4) && isForm(form)) {
        deferClose(form);
    }
}

void dispatchAllButInput() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));  // for the loop that waits for it
            return;
        }
        if (isUserInput(message.message)) {
            keepCloseRequest(message);
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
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

class RunningTool {
  public:
    RunningTool() {
        running = true;
        refreshPointer();
    }
    ~RunningTool() {
        running = false;
        refreshPointer();
    }
    RunningTool(const RunningTool&) = delete;
    RunningTool& operator=(const RunningTool&) = delete;
};
}  // namespace

void waitWhileWindowsLive(InterpreterProcess& process, const OutputSink& sink) {
    RunningTool busy;
    DWORD quietRounds = 0;
    for (;;) {
        // Seen ended before the last drain: all that it wrote is in the pipes by then. What a
        // child left running writes later is not waited for.
        const bool ended = process.ended();
        const bool received = process.drain(sink);
        if (ended) {
            return;
        }
        dispatchAllButInput();
        quietRounds = received ? 0 : std::min(quietRounds + 1, kLongestPollMilliseconds);
        HANDLE child = process.handle();
        MsgWaitForMultipleObjects(1, &child, FALSE, quietRounds, QS_ALLINPUT);
    }
}

bool toolRunning() {
    return running;
}

void deferClose(HWND form) {
    closeRequested = form;
}

void honourDeferredClose() {
    if (closeRequested && !running) {
        PostMessageA(closeRequested, WM_CLOSE, 0, 0);
        closeRequested = nullptr;
    }
}
