// The focus as the dialog manager moves it: entering an edit field by keyboard selects its text,
// and the focus cue shows from then on; a form entered again gives it back where it was.
#include "Focus.h"

#include <algorithm>

#include "Backend.h"

namespace {
bool canTakeFocus(HWND hwnd) {
    return IsWindowVisible(hwnd) && IsWindowEnabled(hwnd);
}

bool isEdit(HWND hwnd) {
    const NativeControl* control = nativeOf(hwnd);
    return control && control->kind == ControlKind::Edit;
}

}  // namespace

void focusFirstStop(NativeControl* form) {
    const NativeControl* first = form->keyboard.firstStop ? form->keyboard.firstStop() : nullptr;
    SetFocus(first ? first->hwnd : form->hwnd);
}

void rememberFocus(NativeControl* form) {
    HWND focus = GetFocus();
    if (focus && IsChild(form->hwnd, focus)) {
        form->lastFocus = focus;
    }
}

void restoreFocus(NativeControl* form) {
    if (form->lastFocus && IsWindow(form->lastFocus) && canTakeFocus(form->lastFocus)) {
        SetFocus(form->lastFocus);
    } else {
        focusFirstStop(form);
    }
}

namespace backend {

bool focused(NativeControl* control) {
    return GetFocus() == control->hwnd;
}

void setFocus(NativeControl* control) {
    SetFocus(control->hwnd);
}

void focusByKey(NativeControl* control) {
    HWND stop = control->hwnd;
    SetFocus(stop);
    if (isEdit(stop)) {
        SendMessageA(stop, EM_SETSEL, 0, -1);
    }
    SendMessageA(control->window->hwnd, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
}

}  // namespace backend
