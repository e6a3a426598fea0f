// A form's keyboard on FLTK: one hook in front of the toolkit's event dispatch hands the keys
// that the form's own rules act on to the form before any widget sees them. FLTK's own Tab
// navigation bounces between a tab row and its neighbours, and it passes a Return that no widget
// takes on to the next widget and lets Escape close a window; the form's rules replace all three.
// While a window holds the pointer and the keys (an open drop-down list), the keys are its own.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <map>
#include <optional>

#include "Backend.h"
#include "KeyHook.h"
#include "Native.h"

namespace {
std::map<const Fl_Window*, FormKeyboard>& keyboards() {
    static std::map<const Fl_Window*, FormKeyboard> byWindow;
    return byWindow;
}

std::optional<FormKey> formKey() {
    const int key = Fl::event_key();
    const int state = Fl::event_state();
    if (key == FL_Enter || key == FL_KP_Enter) {
        return FormKey::Return;
    }
    if (key == FL_Escape) {
        return FormKey::Escape;
    }
    if (key == FL_Tab && !(state & (FL_CTRL | FL_ALT | FL_META))) {
        return (state & FL_SHIFT) ? FormKey::ShiftTab : FormKey::Tab;
    }
    if (state & (FL_SHIFT | FL_CTRL | FL_ALT | FL_META)) {
        return std::nullopt;
    }
    switch (key) {
        case FL_Up:
            return FormKey::Up;
        case FL_Down:
            return FormKey::Down;
        case FL_Left:
            return FormKey::Left;
        case FL_Right:
            return FormKey::Right;
    }
    return std::nullopt;
}

int dispatch(int event, Fl_Window* window) {
    const auto found = window ? keyboards().find(window) : keyboards().end();
    if (event == FL_KEYBOARD && found != keyboards().end() && !Fl::grab()) {
        const auto key = formKey();
        if (key && found->second.keyPressed(*key)) {
            return 1;
        }
    }
    return Fl::handle_(event, window);
}
}  // namespace

namespace backend {

void setKeyboard(NativeControl* window, FormKeyboard keyboard) {
    keyboards()[window->widget->as_window()] = std::move(keyboard);
    Fl::event_dispatch(dispatch);
}

// A container keeps the focus it already holds inside itself; the tab row must take it over.
void focusByKey(NativeControl* control) {
    Fl_Widget* widget = control->widget;
    if (widget->take_focus() && Fl::focus() != widget) {
        Fl::focus(widget);
    }
}

void pressButton(NativeControl* button) {
    button->widget->do_callback();
}

}  // namespace backend

void forgetKeyboard(const Fl_Window* window) {
    keyboards().erase(window);
}

void passFormKey(const Fl_Window* window, FormKey key) {
    const auto found = keyboards().find(window);
    if (found != keyboards().end()) {
        found->second.keyPressed(key);
    }
}
