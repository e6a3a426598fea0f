// A row of tabs that can hold the keyboard focus itself, as a tab stop of its own; the arrow
// keys then switch pages. FLTK's own tabs hand the focus straight on to the page's controls.
// It also tells automation where each tab stands (see TabPlaces.h).
#pragma once

#include <FL/Fl.H>
#include <FL/Fl_Tabs.H>

#include <string>

class PageTabs : public Fl_Tabs {
  public:
    using Fl_Tabs::Fl_Tabs;

    int handle(int event) override {
        if ((event == FL_FOCUS || event == FL_UNFOCUS) && Fl::visible_focus()) {
            redraw();
            return 1;
        }
        return Fl_Tabs::handle(event);
    }

  protected:
    void draw() override;

  private:
    std::string published_;  // the places last written into the window
};
