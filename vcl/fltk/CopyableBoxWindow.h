// A message box's window: Ctrl+C puts what the box says on the clipboard.
#pragma once

#include <FL/Fl_Window.H>

#include <string>

class CopyableBoxWindow : public Fl_Window {
  public:
    CopyableBoxWindow(int w, int h, std::string copied)
        : Fl_Window(w, h), copied_(std::move(copied)) {}

    int handle(int event) override;

  private:
    std::string copied_;  // the whole box in the form that a Windows box copies itself in
};
