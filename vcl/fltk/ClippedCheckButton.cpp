// FLTK sizes a check box's square by its font (11 pixels); the classic square is 13 pixels with
// the caption a few pixels to its right.
#include "ClippedCheckButton.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include "Scale.h"

namespace {
constexpr int kSquare = 13;       // the square's side at 96 dpi
constexpr int kCaptionLeft = 16;  // where the caption starts, from the box's left edge
}  // namespace

int ClippedCheckButton::squareSide() {
    return scaled(kSquare);
}

int ClippedCheckButton::captionRoom() const {
    return w() - scaled(kCaptionLeft);
}

void ClippedCheckButton::draw() {
    const int side = squareSide();
    drawMark(x(), y() + (h() - side) / 2, side);
    fl_push_clip(x(), y(), w(), h());
    draw_label(x() + w() - captionRoom(), y(), captionRoom(), h());
    fl_pop_clip();
    if (Fl::focus() == this) {
        draw_focus();
    }
}

void ClippedCheckButton::drawMark(int left, int top, int side) {
    const Fl_Color inside = active_r() ? FL_BACKGROUND2_COLOR : fl_inactive(FL_BACKGROUND2_COLOR);
    draw_box(FL_DOWN_BOX, left, top, side, side, inside);
    if (value()) {
        drawTick(left, top, side);
    }
}

// Three strokes thick, as FLTK draws its own tick, sized to the square.
void ClippedCheckButton::drawTick(int left, int top, int side) {
    fl_color(active_r() ? selection_color() : fl_inactive(selection_color()));
    const int inset = (side + 2) / 5;
    const int width = side - 2 * inset;
    const int down = width / 3, up = width - down;
    int tickTop = top + (side + up) / 2 - down - 2;
    for (int stroke = 0; stroke < 3; ++stroke, ++tickTop) {
        fl_line(left + inset, tickTop, left + inset + down, tickTop + down);
        fl_line(left + inset + down, tickTop + down, left + inset + width - 1,
                tickTop + down - up + 1);
    }
}
