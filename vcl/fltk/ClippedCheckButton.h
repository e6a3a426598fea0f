// A check box drawn as the classic one: a 13 pixel square (at 96 dpi) and its caption beside it,
// cut off at the box's right edge instead of drawn past it.
#pragma once

#include <FL/Fl_Check_Button.H>

class ClippedCheckButton : public Fl_Check_Button {
  public:
    using Fl_Check_Button::Fl_Check_Button;

    // The square's side (a radio button's circle's too) and the width left for the caption, in
    // screen pixels.
    static int squareSide();
    int captionRoom() const;

  protected:
    void draw() override;
    // The square with its tick when ticked; a radio button draws its circle and dot instead.
    virtual void drawMark(int left, int top, int side);

  private:
    void drawTick(int left, int top, int side);
};
