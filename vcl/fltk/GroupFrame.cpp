// Draws the frame half a line below the top so that the caption sits on the frame's line.
#include "GroupFrame.h"

#include <FL/fl_draw.H>

#include "Scale.h"

namespace {
constexpr int kCaptionIndent = 8;
constexpr int kCaptionPadding = 2;
}  // namespace

GroupFrame::GroupFrame(int x, int y, int w, int h) : Fl_Group(x, y, w, h) {
    box(FL_NO_BOX);
    labeltype(FL_NO_LABEL);  // the caption is drawn into the frame, not beside the group
    end();
}

void GroupFrame::draw() {
    if (damage() & ~FL_DAMAGE_CHILD) {
        fl_font(labelfont(), labelsize());
        const int lineTop = y() + fl_height() / 2;
        fl_draw_box(FL_ENGRAVED_FRAME, x(), lineTop, w(), h() - (lineTop - y()), color());
        const char* caption = label() ? label() : "";
        const int captionLeft = x() + scaled(kCaptionIndent);
        const int pad = scaled(kCaptionPadding);
        fl_color(parent() ? parent()->color() : color());
        fl_rectf(captionLeft - pad, y(), static_cast<int>(fl_width(caption)) + 2 * pad,
                 fl_height());
        fl_color(active_r() ? labelcolor() : fl_inactive(labelcolor()));
        fl_draw(caption, captionLeft, y() + fl_height() - fl_descent());
    }
    draw_children();
}
