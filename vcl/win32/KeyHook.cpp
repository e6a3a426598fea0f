// A form's keyboard on Win32: one message hook in front of every message loop of the thread (the
// program's, and those of its boxes) hands the keys that the form's own rules act on to the form
// before any control sees them, where the dialog manager would otherwise follow the stacking
// order, a push button would answer only Space and an edit field would beep at Return. Ctrl+Tab
// turns the pages of the page control that holds the focus.
#include <optional>

#include "Backend.h"
#include "HeldInput.h"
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
    NativeControl* form = isForm(root) ? nativeOf(root) : nullptr;
    return form && form->keyboard.keyPressed ? form : nullptr;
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

std::optional<FormKey> arrowKey(WPARAM key) {
    if (pressed(VK_SHIFT) || pressed(VK_CONTROL) || pressed(VK_MENU)) {
        return std::nullopt;
    }
    switch (key) {
        case VK_UP:
            return FormKey::Up;
        case VK_DOWN:
            return FormKey::Down;
        case VK_LEFT:
            return FormKey::Left;
        case VK_RIGHT:
            return FormKey::Right;
    }
    return std::nullopt;
}

std::optional<FormKey> formKey(WPARAM key) {
    switch (key) {
        case VK_RETURN:
            return FormKey::Return;
        case VK_ESCAPE:
            return FormKey::Escape;
        case VK_TAB:
            return pressed(VK_SHIFT) ? FormKey::ShiftTab : FormKey::Tab;
    }
    return arrowKey(key);
}

// An open drop-down list takes Return (to choose) and Escape (to close) itself.
bool isOpenList(HWND hwnd) {
    const NativeControl* control = nativeOf(hwnd);
    return control && control->kind == ControlKind::ComboBox &&
           SendMessageA(hwnd, CB_GETDROPPEDSTATE, 0, 0);
}

// Escape closes an open list on the item it had when it opened, however the arrows moved it;
// the form hears of the change back as of any other.
void restoreChoiceWhenOpened(HWND hwnd) {
    NativeControl* list = nativeOf(hwnd);
    const auto now = SendMessageA(hwnd, CB_GETCURSEL, 0, 0);
    if (list->choiceWhenOpened < 0 || now == list->choiceWhenOpened) {
        return;
    }
    SendMessageA(hwnd, CB_SETCURSEL, static_cast<WPARAM>(list->choiceWhenOpened), 0);
    if (list->onClick) {
        const auto handler = list->onClick;  // the handler may replace it while it runs
        handler();
    }
}

// True when the message was a key that the form took.
bool takeKey(const MSG& message) {
    if (inputHeldBack()) {
        return false;  // the run's own loop drops the key, or hears Escape in it
    }
    NativeControl* form = formOfKey(message.hwnd);
    const WPARAM key = message.wParam;
    const bool listKey = (key == VK_RETURN || key == VK_ESCAPE) && isOpenList(message.hwnd);
    if (listKey && key == VK_ESCAPE && message.message == WM_KEYDOWN) {
        restoreChoiceWhenOpened(message.hwnd);
    }
    if (!form || (key == VK_TAB && pressed(VK_MENU)) || listKey) {
        return false;
    }
    // The characters that Return and Escape would leave behind go nowhere either.
    if (message.message == WM_CHAR) {
        return key == VK_RETURN || key == VK_ESCAPE;
    }
    if (message.message != WM_KEYDOWN) {
        return false;
    }
    if (key == VK_TAB && pressed(VK_CONTROL)) {
        turnPage(form, pressed(VK_SHIFT));
        return true;
    }
    const auto formKeyPressed = formKey(key);
    return formKeyPressed && form->keyboard.keyPressed(*formKeyPressed);
}

LRESULT CALLBACK watchKeys(int code, WPARAM removal, LPARAM data) {
    auto* message = reinterpret_cast<MSG*>(data);
    if (code == HC_ACTION && removal == PM_REMOVE && takeKey(*message)) {
        message->message = WM_NULL;  // nobody else sees it, and no character follows
    }
    return CallNextHookEx(keyHook, code, removal, data);
}
}  // namespace

namespace backend {

void setKeyboard(NativeControl* window, FormKeyboard keyboard) {
    window->keyboard = std::move(keyboard);
    if (!keyHook) {
        keyHook = SetWindowsHookExA(WH_GETMESSAGE, watchKeys, nullptr, GetCurrentThreadId());
    }
}

// Posted, so that the click's handler runs from the message loop, not from inside the hook.
void pressButton(NativeControl* button) {
    PostMessageA(button->hwnd, BM_CLICK, 0, 0);
}

}  // namespace backend
