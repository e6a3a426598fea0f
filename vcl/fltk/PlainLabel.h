// A text drawn exactly at its box's left edge, without the toolkit's inset or symbol codes,
// so that a label's text starts where the layout places it and "@" shows as typed.
#pragma once

#include <FL/Fl_Box.H>
#include <FL/fl_draw.H>

class PlainLabel : public Fl_Box {
  public:
    PlainLabel(int x, int y, int w, int h) : Fl_Box(x, y, w, h) {
        box(FL_NO_BOX);
        align(FL_ALIGN_LEFT | FL_ALIGN_TOP | FL_ALIGN_INSIDE);
    }

  protected:
    void draw() override {
        if (!label()) {
            return;
        }
        fl_font(labelfont(), labelsize());
        fl_color(active_r() ? labelcolor() : fl_inactive(labelcolor()));
        fl_draw(label(), x(), y(), w(), h(), align(), nullptr, 0);
    }
};
