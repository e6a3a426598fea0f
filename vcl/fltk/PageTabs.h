// A row of tabs that can hold the keyboard focus itself, as a tab stop of its own; the arrow
// keys then switch pages, and at the first or the last page they do nothing, as on Windows
// (FLTK would pass them on and move the focus away). FLTK's own tabs hand the focus straight on
// to the page's controls.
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
        if (event == FL_KEYBOARD && Fl::focus() == this && isPageKey(Fl::event_key())) {
            Fl_Tabs::handle(event);
            return 1;
        }
        return Fl_Tabs::handle(event);
    }

  protected:
    void draw() override;

  private:
    static bool isPageKey(int key) { return key == FL_Left || key == FL_Right; }

    std::string published_;  // the places last written into the window
};
