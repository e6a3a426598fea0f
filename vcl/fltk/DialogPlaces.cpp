// Finds the dialog's controls by their types and captions among its window's widgets, since the
// toolkit keeps most of them to itself.
#include "DialogPlaces.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_File_Browser.H>
#include <FL/Fl_File_Icon.H>
#include <FL/Fl_File_Input.H>
#include <FL/Fl_Return_Button.H>
#include <FL/fl_ask.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cstring>

#include "ChooserWidgets.h"
#include "WindowText.h"

namespace {
std::string line(const char* place, int left, int top, int width, int height) {
    return std::string(place) + ' ' + std::to_string(left) + ' ' + std::to_string(top) + ' ' +
           std::to_string(width) + ' ' + std::to_string(height) + '\n';
}

std::string lineOf(const char* place, Fl_Widget* widget) {
    if (!widget || !widget->visible_r()) {
        return {};
    }
    int left = 0, top = 0;
    widget->top_window_offset(left, top);
    return line(place, left, top, widget->w(), widget->h());
}

// The height of a row of names: the text's, or the icons' where the list shows icons, and the
// two pixels of the frame drawn around the chosen row.
int rowHeight(Fl_File_Browser& list) {
    fl_font(list.textfont(), list.textsize());
    int height = fl_height();
    if (Fl_File_Icon::first()) {
        height = std::max(height, static_cast<int>(list.iconsize()));
    }
    return height + 2;
}

// The inside of the list, within its frame and beside its scroll bars, and its first row.
std::string listLines(Fl_File_Browser* list) {
    if (!list || !list->visible_r()) {
        return {};
    }
    // A list without a box of its own is drawn in a sunken frame.
    const Fl_Boxtype frame = list->box() != FL_NO_BOX ? list->box() : FL_DOWN_BOX;
    int left = 0, top = 0;
    list->top_window_offset(left, top);
    left += Fl::box_dx(frame);
    top += Fl::box_dy(frame);
    int width = list->w() - Fl::box_dw(frame);
    int height = list->h() - Fl::box_dh(frame);
    if (list->scrollbar.visible()) {
        width -= list->scrollbar.w();
        if (list->scrollbar.x() < list->x() + list->w() / 2) {
            left += list->scrollbar.w();
        }
    }
    if (list->hscrollbar.visible()) {
        height -= list->hscrollbar.h();
    }
    return line("list", left, top, width, height) +
           line("row", left, top - list->position(), width, rowHeight(*list));
}

bool isCancel(const Fl_Button& button) {
    return !dynamic_cast<const Fl_Return_Button*>(&button) && button.label() &&
           std::strcmp(button.label(), fl_cancel) == 0;
}
}  // namespace

std::string dialogPlaces(Fl_File_Chooser& dialog) {
    Fl_Window* window = dialog.newButton->window();
    return lineOf("name", findIn<Fl_File_Input>(window)) +
           listLines(findIn<Fl_File_Browser>(window)) +
           lineOf("ok", findIn<Fl_Return_Button>(window)) +
           lineOf("cancel", findIn<Fl_Button>(window, isCancel)) +
           lineOf("preview", dialog.previewButton);
}

void publishDialogPlaces(Fl_File_Chooser& dialog, std::string& published) {
    Fl_Window* window = dialog.newButton->window();
    if (!window->shown()) {
        return;
    }
    std::string places = dialogPlaces(dialog);
    if (places == published) {
        return;
    }
    publishWindowText(*window, "_CORVINTA_DIALOG_PLACES", places);
    published = std::move(places);
}
