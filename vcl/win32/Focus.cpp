// Focus moves along the form's list of stops; like the dialog manager, entering an edit field
// by keyboard selects its text, and the focus cue shows from then on.
#include "Focus.h"

#include <algorithm>

#include "Backend.h"
#include "TabStops.h"

namespace {
bool canTakeFocus(HWND hwnd) {
    return IsWindowVisible(hwnd) && IsWindowEnabled(hwnd);
}

bool isEdit(HWND hwnd) {
    const NativeControl* control = nativeOf(hwnd);
    return control && control->kind == ControlKind::Edit;
}

void focusByKeyboard(NativeControl* form, HWND stop) {
    SetFocus(stop);
    if (isEdit(stop)) {
        SendMessageA(stop, EM_SETSEL, 0, -1);
    }
    SendMessageA(form->hwnd, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
}
}  // namespace

void focusFirstStop(NativeControl* form) {
    const auto& stops = form->tabStops;
    const auto first = std::find_if(stops.begin(), stops.end(), canTakeFocus);
    SetFocus(first != stops.end() ? *first : form->hwnd);
}

void moveFocus(NativeControl* form, bool backwards) {
    const auto& stops = form->tabStops;
    const auto next = nextTabStop(stops, GetFocus(), backwards, canTakeFocus);
    if (next) {
        focusByKeyboard(form, stops[*next]);
    }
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

}  // namespace backend
