// A one-line text field that keeps a pasted text up to its first line break, as the classic
// one-line edit does, so that a pasted second line can never become a second shell command.
#pragma once

#include <FL/Fl.H>
#include <FL/Fl_Input.H>

#include <algorithm>
#include <cstring>

class SingleLineInput : public Fl_Input {
  public:
    using Fl_Input::Fl_Input;

    int handle(int event) override {
        if (event != FL_PASTE || readonly()) {
            return Fl_Input::handle(event);
        }
        const char* text = Fl::event_text();
        const int length = static_cast<int>(std::strcspn(text, "\r\n"));
        return replace(position(), mark(), text, std::min(length, Fl::event_length()));
    }
};
