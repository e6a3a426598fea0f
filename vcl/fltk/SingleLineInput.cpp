// A one-line text field: typed keys, pastes and drops, each kept to what a one-line edit holds.
#include "SingleLineInput.h"

#include <FL/Fl.H>
#include <FL/fl_utf8.h>

#include <algorithm>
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
    if (!line.empty() && fl_utf8test(line.data(), static_cast<unsigned>(line.size())) == 0) {
        return insertBytes(line);
    }
    return replace(position(), mark(), line.data(), static_cast<int>(line.size()));
}

// The toolkit's own insertion walks text by the lengths that UTF-8 lead bytes announce and
// reads past the end of text that is not valid UTF-8: such text, as a name in a Latin-1
// locale is, goes in whole instead, over the selection, as a new value (which ends the undo).
int SingleLineInput::insertBytes(std::string_view text) {
    const std::string_view old(value(), static_cast<std::size_t>(size()));
    const auto from = static_cast<std::size_t>(std::min(position(), mark()));
    const auto to = static_cast<std::size_t>(std::max(position(), mark()));
    std::string joined(old.substr(0, from));
    joined.append(text).append(old.substr(to));
    value(joined.data(), static_cast<int>(joined.size()));
    const int cursor = static_cast<int>(from + text.size());
    position(cursor, cursor);
    set_changed();
    if (when() & FL_WHEN_CHANGED) {
        do_callback();
    }
    return 1;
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
