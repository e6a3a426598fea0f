// Mends how FLTK's file chooser takes a typed, pasted or clicked name.
//
// The stock name field makes a relative name absolute against the process's folder, not the
// one shown, and then moves the cursor to the front, so that each typed letter lands before the
// last one; following a typed path into its folders it rewrites what was typed. It also
// expands `$NAME` inside names. Our callback runs first: it writes the shown folder in front of
// a relative name (keeping the cursor), accepts a file name on Return itself, and hands the rest
// (completion, moving between folders) to the stock callback, undoing any rewrite of what the
// user typed. The stock callbacks of the field and the list copy names into buffers of the
// chooser's size: a longer name never reaches them, and the completions the stock field callback
// writes into the field do not call ours again.
#include "ChooserNames.h"

#include <FL/Fl.H>
#include <FL/Fl_File_Browser.H>
#include <FL/Fl_File_Input.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <climits>
#include <string>
#include <string_view>

#include "ChooserPaths.h"
#include "ChooserWidgets.h"

namespace {
struct StockCallback {
    Fl_Callback* callback;
    void* data;
    Fl_File_Chooser* chooser;
    bool running = false;
};

// Takes over a widget's callback; ours then calls the stock one when it should.
StockCallback* takeOver(Fl_Widget& widget, Fl_Callback* ours, Fl_File_Chooser& chooser) {
    // Kept as long as the chooser, which lives for the whole process.
    auto* stock = new StockCallback{widget.callback(), widget.user_data(), &chooser};
    widget.callback(ours, stock);
    return stock;
}

std::string textOf(const Fl_Input& field) {
    return std::string(field.value(), static_cast<std::size_t>(field.size()));
}

// A name that does not start at the root or at the home folder lands in the shown folder.
void anchorInShownFolder(Fl_Input& field, const char* folder) {
    const std::string name = textOf(field);
    if (name.empty() || name[0] == '/' || name[0] == '~' || !folder || !*folder) {
        return;
    }
    std::string prefix = folder;
    if (prefix.back() != '/') {
        prefix += '/';
    }
    const int shift = static_cast<int>(prefix.size());
    const int cursor = field.position() + shift, anchor = field.mark() + shift;
    const std::string whole = prefix + name;
    field.value(whole.data(), static_cast<int>(whole.size()));
    field.position(cursor, anchor);
}

// The stock callback completes a name after the cursor, which is welcome, but it may also rewrite
// what the user has typed so far (while following a typed path into its folder) and move the
// cursor: such a rewrite is undone.
void runStockCallback(Fl_Input& field, StockCallback& stock) {
    const std::string typed = textOf(field);
    const int cursor = field.position(), anchor = field.mark();
    stock.running = true;
    stock.callback(&field, stock.data);
    stock.running = false;
    const std::string_view now(field.value(), static_cast<std::size_t>(field.size()));
    const auto kept = static_cast<std::size_t>(std::min(cursor, anchor));
    if (now.substr(0, kept) != std::string_view(typed).substr(0, kept)) {
        field.value(typed.data(), static_cast<int>(typed.size()));
        field.position(cursor, anchor);
    }
}

bool returnPressed() {
    return Fl::event() == FL_KEYBOARD &&
           (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter);
}

void nameChanged(Fl_Widget* widget, void* data) {
    auto& field = *static_cast<Fl_File_Input*>(widget);
    auto& stock = *static_cast<StockCallback*>(data);
    if (stock.running) {
        return;  // a completion the stock callback wrote, not the user's edit
    }
    anchorInShownFolder(field, stock.chooser->directory());
    const std::string name = textOf(field);
    if (returnPressed() && !name.empty() && !isFolder(name)) {
        field.window()->hide();  // the name is taken as written, new or existing
    } else if (returnPressed() && !chooserHolds(name)) {
        refuseLongFolder(name);
    } else if (chooserHolds(name) && name.find('$') == std::string::npos) {
        runStockCallback(field, stock);
    }
}

// The path of an entry of the list, as the chooser forms it.
std::string pathOf(Fl_File_Chooser& chooser, const char* entry) {
    const std::string folder = chooser.directory();
    if (folder.empty()) {
        return entry;
    }
    return folder + (folder == "/" ? "" : "/") + entry;
}

// An entry too long for the stock callback: a click shows its whole path in the name field, a
// double click takes a file and refuses a folder.
void takeLongEntry(Fl_File_Browser& list, Fl_File_Chooser& chooser, std::string path) {
    if (Fl::event_clicks()) {
        if (isFolder(path)) {
            refuseLongFolder(path);
        } else {
            list.window()->hide();
        }
        return;
    }
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    Fl_Group* window = chooser.newButton->window();
    if (auto* field = findIn<Fl_File_Input>(window)) {
        field->value(path.data(), static_cast<int>(path.size()));
    }
    if (auto* ok = findIn<Fl_Return_Button>(window); ok && !isFolder(path)) {
        ok->activate();
    }
}

void entryClicked(Fl_Widget* widget, void* data) {
    auto& list = *static_cast<Fl_File_Browser*>(widget);
    auto& stock = *static_cast<StockCallback*>(data);
    const char* entry = list.value() > 0 ? list.text(list.value()) : nullptr;
    const std::string path = entry ? pathOf(*stock.chooser, entry) : std::string();
    if (entry && !chooserHolds(path)) {
        takeLongEntry(list, *stock.chooser, path);
    } else {
        stock.callback(widget, stock.data);
    }
}
}  // namespace

void mendChooserNames(Fl_File_Chooser& chooser) {
    Fl_Group* window = chooser.newButton->window();
    if (auto* field = findIn<Fl_File_Input>(window)) {
        field->maximum_size(INT_MAX);
        takeOver(*field, nameChanged, chooser);
    }
    if (auto* list = findIn<Fl_File_Browser>(window)) {
        takeOver(*list, entryClicked, chooser);
    }
}
