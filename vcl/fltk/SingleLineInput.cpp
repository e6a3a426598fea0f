// A one-line text field: typed keys, pastes and drops, each kept to what a one-line edit holds.
#include "SingleLineInput.h"

#include <FL/Fl.H>

#include <string_view>
#include <utility>

#include "DropOffer.h"
#include "FileUri.h"
#include "LineText.h"

// A drop's data follows its release as a paste; a key or a click in between means it never came.
int SingleLineInput::handle(int event) {
    if (readonly()) {
        return Fl_Input::handle(event);
    }
    switch (event) {
        case FL_DND_RELEASE:
            dropPending_ = true;
            break;
        case FL_PUSH:
            dropPending_ = false;
            break;
        case FL_KEYBOARD:
            dropPending_ = false;
            return typeKey();
        case FL_PASTE:
            return std::exchange(dropPending_, false) ? takeDrop() : takePaste();
    }
    return Fl_Input::handle(event);
}

// The toolkit inserts some control characters itself (Ctrl+J, Linefeed, Ctrl+M, Ctrl+I): a key
// that adds one is undone, whichever key it was. A paste that the key starts is left alone.
int SingleLineInput::typeKey() {
    const std::string before(value(), static_cast<std::size_t>(size()));
    const int cursor = position(), anchor = mark();
    typing_ = true;
    pastedWhileTyping_ = false;
    const int handled = Fl_Input::handle(FL_KEYBOARD);
    typing_ = false;
    const std::string_view after(value(), static_cast<std::size_t>(size()));
    if (!pastedWhileTyping_ && controlCharacterCount(after) > controlCharacterCount(before)) {
        value(before.data(), static_cast<int>(before.size()));
        position(cursor, anchor);
    }
    return handled;
}

int SingleLineInput::takePaste() {
    pastedWhileTyping_ = typing_;
    const std::string_view line = firstLine({Fl::event_text(), std::size_t(Fl::event_length())});
    return replace(position(), mark(), line.data(), static_cast<int>(line.size()));
}

// A file manager's drop names files; any other drop is text, inserted as a paste.
int SingleLineInput::takeDrop() {
    if (!dropOffersFiles()) {
        return takePaste();
    }
    const auto names = localFilesFromUriList({Fl::event_text(), std::size_t(Fl::event_length())});
    if (filesDropped_ && !names.empty()) {
        filesDropped_(names);
    }
    return 1;
}
