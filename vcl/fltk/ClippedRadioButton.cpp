// A radio button that reports the user's choice and shows the layer's; its dot five thirteenths
// of the circle, centred in it.
#include "ClippedRadioButton.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

namespace {
bool unmodified() {
    return !(Fl::event_state() & (FL_SHIFT | FL_CTRL | FL_ALT | FL_META));
}
}  // namespace

int ClippedRadioButton::handle(int event) {
    switch (event) {
        case FL_PUSH:
            if (Fl::visible_focus() && handle(FL_FOCUS)) {
                Fl::focus(this);
            }
            return 1;
        case FL_DRAG:
            return 1;
        case FL_RELEASE:
            if (Fl::event_inside(this)) {
                do_callback();
            }
            return 1;
        case FL_KEYBOARD:
            if (Fl::focus() == this && Fl::event_key() == ' ' && unmodified()) {
                do_callback();
                return 1;
            }
            return 0;
        case FL_SHORTCUT:  // no letter of the caption chooses it: it is not underlined either
            return 0;
    }
    return ClippedCheckButton::handle(event);
}

// Two rings lit from the top left, in the shades of the check box's frame (FLTK's down box):
// the outer one mid grey above and white below, the inner one black above and light below.
void ClippedRadioButton::drawMark(int left, int top, int side) {
    const bool active = active_r();
    const auto shade = [active](char rampLetter) {
        const Fl_Color color = fl_gray_ramp(rampLetter - 'A');
        return active ? color : fl_inactive(color);
    };
    fl_color(active ? FL_BACKGROUND2_COLOR : fl_inactive(FL_BACKGROUND2_COLOR));
    fl_pie(left, top, side, side, 0, 360);
    const char rings[2][2] = {{'M', 'W'}, {'A', 'P'}};
    for (int ring = 0; ring < 2; ++ring) {
        const int at = ring, across = side - 2 * ring;
        fl_color(shade(rings[ring][0]));
        fl_arc(left + at, top + at, across, across, 45, 225);
        fl_color(shade(rings[ring][1]));
        fl_arc(left + at, top + at, across, across, 225, 405);
    }
    if (value()) {
        const int dot = (side * 5 + 6) / 13;
        const int inset = (side - dot) / 2;
        fl_color(active ? selection_color() : fl_inactive(selection_color()));
        fl_pie(left + inset, top + inset, dot, dot, 0, 360);
    }
}
