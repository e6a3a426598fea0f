// Return and Escape in a form. FLTK passes a Return that no widget takes on to the next widget
// and lets Escape close a window; a form of the class library does neither.
#include "DialogKeys.h"

#include <FL/Fl.H>
#include <FL/Fl_Widget.H>

#include "Native.h"

namespace {
bool isReturn(int key) {
    return key == FL_Enter || key == FL_KP_Enter;
}

// Every widget of a form carries its control's record; the focused one may be a button.
bool isButton(const Fl_Widget* widget) {
    const auto* control = widget ? static_cast<const NativeControl*>(widget->user_data()) : nullptr;
    return control && control->widget == widget && control->kind == ControlKind::Button;
}
}  // namespace

bool handleDialogKey() {
    const int key = Fl::event_key();
    if (!isReturn(key) && key != FL_Escape) {
        return false;
    }
    Fl_Widget* focus = Fl::focus();
    if (isReturn(key) && isButton(focus)) {
        focus->do_callback();
    }
    return true;
}
