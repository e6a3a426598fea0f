// A one-line text field as the classic one-line edit behaves: a typed control character inserts
// nothing, a pasted or dropped text keeps its first line only (so that a second line can never
// become a second shell command) and is taken byte for byte, valid UTF-8 or not, and dropped
// files go to the handler the form gives.
#pragma once

#include <FL/Fl_Input.H>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class SingleLineInput : public Fl_Input {
  public:
    using Fl_Input::Fl_Input;
    using FileDropHandler = std::function<void(const std::vector<std::string>&)>;

    // Without a handler a file dropped on the field inserts nothing.
    void onFilesDropped(FileDropHandler handler) { filesDropped_ = std::move(handler); }
    int handle(int event) override;

  private:
    int typeKey();
    int takePaste();
    int insertBytes(std::string_view text);
    int takeDrop();

    FileDropHandler filesDropped_;
    bool dropPending_ = false;  // released over the field; its data comes as the next paste
    bool typing_ = false;
    bool pastedWhileTyping_ = false;
};
