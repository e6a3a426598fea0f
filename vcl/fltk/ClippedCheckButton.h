// A check box that cuts its caption off at its right edge instead of drawing past it.
#pragma once

#include <FL/Fl_Check_Button.H>
#include <FL/fl_draw.H>

class ClippedCheckButton : public Fl_Check_Button {
  public:
    using Fl_Check_Button::Fl_Check_Button;

  protected:
    void draw() override {
        fl_push_clip(x(), y(), w(), h());
        Fl_Check_Button::draw();
        fl_pop_clip();
    }
};
