// The window procedures of a form and of its pages: button clicks, page changes, closing,
// minimising, and the focus kept across leaving and entering the form.
#include "ApplicationWindow.h"
#include "Focus.h"
#include "HeldInput.h"
#include "Native.h"
#include "Pages.h"
#include "WindowClasses.h"

namespace {
// A click reaches the window that the button stands in: the form or one of its pages; a drop-down
// list's new choice comes the same way.
bool dispatchClick(WPARAM wParam, LPARAM lParam) {
    if (!lParam) {
        return false;
    }
    NativeControl* control = nativeOf(reinterpret_cast<HWND>(lParam));
    if (!control) {
        return false;
    }
    const bool listChange = control->kind == ControlKind::ComboBox;
    if (listChange && HIWORD(wParam) == CBN_DROPDOWN) {  // Escape returns to this item
        control->choiceWhenOpened =
            static_cast<int>(SendMessageA(control->hwnd, CB_GETCURSEL, 0, 0));
        return false;
    }
    if (HIWORD(wParam) != (listChange ? CBN_SELCHANGE : BN_CLICKED) || !control->onClick) {
        return false;
    }
    const auto handler = control->onClick;  // the handler may replace it while it runs
    handler();
    return true;
}

bool dispatchPageChange(LPARAM lParam) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    NativeControl* pageControl =
        header->code == TCN_SELCHANGE ? nativeOf(header->hwndFrom) : nullptr;
    if (!pageControl) {
        return false;
    }
    showSelectedPage(pageControl);
    return true;
}

// Closing hides the form; the loop that runs until it is closed then ends.
void closeForm(HWND form) {
    ShowWindow(form, SW_HIDE);
    if (isMainForm(form)) {
        hideApplication();
    }
    PostMessageA(form, WM_NULL, 0, 0);  // wakes that loop if it is waiting
}

bool handleActivation(HWND hwnd, WPARAM wParam) {
    NativeControl* form = nativeOf(hwnd);
    if (!form || HIWORD(wParam) != 0) {  // minimised: the system's own handling
        return false;
    }
    if (LOWORD(wParam) == WA_INACTIVE) {
        rememberFocus(form);
    } else {
        restoreFocus(form);
    }
    return true;
}

// Asks the form's handler, if it has one, whether it may close now.
bool mayClose(HWND form) {
    const NativeControl* native = nativeOf(form);
    return !native || !native->onCloseRequest ||
           native->onCloseRequest([form] { PostMessageA(form, WM_CLOSE, 0, 0); });
}
}  // namespace

LRESULT CALLBACK formProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (dispatchClick(wParam, lParam)) {
                return 0;
            }
            break;
        case WM_NOTIFY:
            if (dispatchPageChange(lParam)) {
                return 0;
            }
            break;
        case WM_CLOSE:  // the form may keep the request for later
            if (mayClose(hwnd)) {
                closeForm(hwnd);
            }
            return 0;
        case WM_SETCURSOR:  // the children ask their form first
            if (busyPointerShown()) {
                SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32514)));  // IDC_WAIT
                return TRUE;
            }
            break;
        case WM_SYSCOMMAND:
            // The main form minimises the whole program, whose task bar button brings it back.
            if ((wParam & 0xFFF0) == SC_MINIMIZE && isMainForm(hwnd)) {
                minimiseApplication();
                return 0;
            }
            break;
        case WM_ACTIVATE:
            if (handleActivation(hwnd, wParam)) {
                return 0;
            }
            break;
        case WM_SETFOCUS:
            if (NativeControl* form = nativeOf(hwnd)) {
                restoreFocus(form);
                return 0;
            }
            break;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

LRESULT CALLBACK pageProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && dispatchClick(wParam, lParam)) {
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}
