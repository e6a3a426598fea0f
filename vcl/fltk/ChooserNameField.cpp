// Mends how FLTK's file chooser takes a typed or pasted name.
//
// The stock name field makes a relative name absolute against the process's folder, not the
// one shown, and then moves the cursor to the front, so that each typed letter lands before the
// last one; following a typed path into its folders it rewrites what was typed. It also
// expands `$NAME` inside names. Our callback runs first: it writes the shown folder in front of
// a relative name (keeping the cursor), accepts a file name on Return itself, and hands the rest
// (completion, moving between folders) to the stock callback, undoing any rewrite of what the
// user typed.
#include "ChooserNameField.h"

#include <FL/Fl.H>
#include <FL/Fl_File_Input.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Window.H>
#include <FL/filename.H>

#include <algorithm>
#include <string>
#include <string_view>

namespace {
struct StockCallback {
    Fl_Callback* callback;
    void* data;
    Fl_File_Chooser* chooser;
};

Fl_File_Input* findNameField(Fl_Group* group) {
    for (int i = 0; i < group->children(); ++i) {
        Fl_Widget* child = group->child(i);
        if (auto* field = dynamic_cast<Fl_File_Input*>(child)) {
            return field;
        }
        if (Fl_Group* inner = child->as_group()) {
            if (Fl_File_Input* field = findNameField(inner)) {
                return field;
            }
        }
    }
    return nullptr;
}

// A name that does not start at the root or at the home folder lands in the shown folder.
void anchorInShownFolder(Fl_Input& field, const char* folder) {
    const std::string name(field.value(), static_cast<std::size_t>(field.size()));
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
void runStockCallback(Fl_Input& field, const StockCallback& stock) {
    const std::string typed(field.value(), static_cast<std::size_t>(field.size()));
    const int cursor = field.position(), anchor = field.mark();
    stock.callback(&field, stock.data);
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
    const auto& stock = *static_cast<StockCallback*>(data);
    anchorInShownFolder(field, stock.chooser->directory());
    const bool expands = std::string(field.value()).find('$') != std::string::npos;
    if (returnPressed() && field.size() > 0 && !fl_filename_isdir(field.value())) {
        field.window()->hide();  // the name is taken as written, new or existing
    } else if (!expands) {
        runStockCallback(field, stock);
    }
}
}  // namespace

void mendChooserNameField(Fl_File_Chooser& chooser) {
    Fl_File_Input* field = findNameField(chooser.newButton->window());
    if (!field) {
        return;
    }
    // Kept as long as the chooser, which lives for the whole process.
    auto* stock = new StockCallback{field->callback(), field->user_data(), &chooser};
    field->callback(nameChanged, stock);
}
