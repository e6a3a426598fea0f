// A captioned frame: an etched rectangle with its caption set into the top line.
#pragma once

#include <FL/Fl_Group.H>

class GroupFrame : public Fl_Group {
  public:
    GroupFrame(int x, int y, int w, int h);

  protected:
    void draw() override;
};
