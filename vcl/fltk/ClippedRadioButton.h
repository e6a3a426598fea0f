// A radio button drawn beside the check boxes in their manner: a circle as wide as their square,
// a dot when chosen, the caption cut off at the right edge. A click or Space reports the user's
// choice through the callback and changes nothing itself: the layer keeps a group's one choice.
#pragma once

#include "ClippedCheckButton.h"

class ClippedRadioButton : public ClippedCheckButton {
  public:
    using ClippedCheckButton::ClippedCheckButton;

    int handle(int event) override;

  protected:
    void drawMark(int left, int top, int side) override;
};
