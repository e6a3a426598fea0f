// The Tab key follows each form's own list of stops, independent of the stacking order that the
// dialog manager would follow. One message hook in front of every message loop of the thread
// (the program's, and those of its boxes) sees the key before any control does; Ctrl+Tab turns
// the pages of the page control that holds the focus.
#include "Backend.h"
#include "DialogKeys.h"
#include "Focus.h"
#include "Native.h"
#include "Pages.h"
#include "WindowClasses.h"

namespace {
HHOOK keyHook = nullptr;

bool pressed(int key) {
    return (GetKeyState(key) & 0x8000) != 0;
}

// The form that a key for `target` belongs to, when it is a form of this backend.
NativeControl* formOfKey(HWND target) {
    HWND root = target ? GetAncestor(target, GA_ROOT) : nullptr;
    return isForm(root) ? nativeOf(root) : nullptr;
}

void turnPage(NativeControl* form, bool backwards) {
    NativeControl* pageControl = pageControlWithFocus(form);
    if (!pageControl || pageControl->pages.empty()) {
        return;
    }
    const auto count = static_cast<int>(pageControl->pages.size());
    const int selected = TabCtrl_GetCurSel(pageControl->hwnd);
    selectPage(pageControl,
               static_cast<std::size_t>((selected + (backwards ? -1 : 1) + count) % count));
    SetFocus(pageControl->hwnd);
}

// True when the message was the Tab key and has been acted on.
bool handleTab(const MSG& message) {
    if (message.message != WM_KEYDOWN || message.wParam != VK_TAB || pressed(VK_MENU)) {
        return false;
    }
    NativeControl* form = formOfKey(message.hwnd);
    if (!form || form->tabStops.empty()) {
        return false;
    }
    if (pressed(VK_CONTROL)) {
        turnPage(form, pressed(VK_SHIFT));
    } else {
        moveFocus(form, pressed(VK_SHIFT));
    }
    return true;
}

LRESULT CALLBACK watchKeys(int code, WPARAM removal, LPARAM data) {
    auto* message = reinterpret_cast<MSG*>(data);
    if (code == HC_ACTION && removal == PM_REMOVE &&
        (handleTab(*message) || handleDialogKey(*message))) {
        message->message = WM_NULL;  // nobody else sees it, and no Tab character follows
    }
    return CallNextHookEx(keyHook, code, removal, data);
}
}  // namespace

namespace backend {

void setTabOrder(NativeControl* window, std::vector<NativeControl*> stops) {
    window->tabStops.clear();
    for (NativeControl* stop : stops) {
        window->tabStops.push_back(stop->hwnd);
    }
    if (!keyHook) {
        keyHook = SetWindowsHookExA(WH_GETMESSAGE, watchKeys, nullptr, GetCurrentThreadId());
    }
}

}  // namespace backend
