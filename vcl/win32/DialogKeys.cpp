// Return and Escape in a form. A plain push button answers only Space, and a one-line edit
// beeps at Return and Escape; a form of the class library presses the focused button on Return.
#include "DialogKeys.h"

#include "Native.h"
#include "WindowClasses.h"

namespace {
bool inForm(HWND target) {
    HWND root = target ? GetAncestor(target, GA_ROOT) : nullptr;
    const NativeControl* form = isForm(root) ? nativeOf(root) : nullptr;
    return form && !form->tabStops.empty();
}

bool isButton(HWND hwnd) {
    const NativeControl* control = nativeOf(hwnd);
    return control && control->kind == ControlKind::Button;
}
}  // namespace

bool handleDialogKey(const MSG& message) {
    const bool isKey = message.message == WM_KEYDOWN || message.message == WM_CHAR;
    const auto key = static_cast<UINT>(message.wParam);
    if (!isKey || (key != VK_RETURN && key != VK_ESCAPE) || !inForm(message.hwnd)) {
        return false;
    }
    // Posted, so that the click's handler runs from the message loop, not from inside the hook.
    if (message.message == WM_KEYDOWN && key == VK_RETURN && isButton(message.hwnd)) {
        PostMessageA(message.hwnd, BM_CLICK, 0, 0);
    }
    return true;
}
