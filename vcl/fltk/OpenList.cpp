// The list is drawn and driven here rather than by the toolkit's pull-down menu, whose keys are
// a menu's: there Tab moves down and only Return or Escape ends it.
#include "OpenList.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>

namespace {
constexpr int kFrame = 1;      // the list's one-pixel black frame
constexpr int kTextInset = 3;  // as the closed list's text stands in from its frame

bool anyModifier(int state) {
    return state & (FL_SHIFT | FL_CTRL | FL_ALT | FL_META);
}
}  // namespace

OpenList::OpenList(int x, int y, int w, int itemHeight, const std::vector<std::string>& items,
                   int highlighted)
    : Fl_Menu_Window(x, y, w, static_cast<int>(items.size()) * itemHeight + 2 * kFrame),
      items_(items),
      itemHeight_(itemHeight),
      highlighted_(highlighted) {
    Fl::get_mouse(pointerX_, pointerY_);
    end();
    clear_border();
    set_override();  // no window manager frame, as a list is no window of its own
    box(FL_BORDER_BOX);
    color(FL_BACKGROUND2_COLOR);
}

void OpenList::font(Fl_Font face, Fl_Fontsize size) {
    face_ = face;
    size_ = size;
}

int OpenList::pickFrom() {
    show();
    Fl::grab(this);
    while (ending_ == Ending::open && shown()) {
        Fl::wait();
    }
    Fl::grab(nullptr);
    hide();
    return ending_ == Ending::cancelled || ending_ == Ending::open ? -1 : highlighted_;
}

int OpenList::handle(int event) {
    switch (event) {
        case FL_KEYBOARD:
            takeKey();
            return 1;  // the open list holds every key
        case FL_ENTER:
        case FL_MOVE:
        case FL_DRAG:
            pointerMoved();
            return 1;
        case FL_PUSH:
            if (itemAt(Fl::event_x_root(), Fl::event_y_root()) < 0) {
                close(Ending::cancelled);
            }
            return 1;
        case FL_RELEASE:
            // The release of the click that opened the list lands on the field, never on an item.
            if (itemAt(Fl::event_x_root(), Fl::event_y_root()) >= 0) {
                highlight(itemAt(Fl::event_x_root(), Fl::event_y_root()));
                close(Ending::taken);
            }
            return 1;
    }
    return Fl_Menu_Window::handle(event);
}

void OpenList::takeKey() {
    const int key = Fl::event_key();
    const int state = Fl::event_state();
    const bool alt = state & FL_ALT;
    if (key == FL_Tab) {
        close(state & FL_SHIFT ? Ending::shiftTabbed : Ending::tabbed);
    } else if (key == FL_Escape) {
        close(Ending::cancelled);
    } else if (key == FL_Enter || key == FL_KP_Enter || key == FL_F + 4 ||
               (alt && (key == FL_Up || key == FL_Down))) {
        close(Ending::taken);
    } else if (!anyModifier(state) && (key == FL_Up || key == FL_Down)) {
        const int last = static_cast<int>(items_.size()) - 1;
        highlight(std::clamp(highlighted_ + (key == FL_Down ? 1 : -1), 0, last));
    }
}

// Only a pointer that moves highlights the item under it: one that rests where the list opened
// leaves the highlight to the keys.
void OpenList::pointerMoved() {
    const int x = Fl::event_x_root(), y = Fl::event_y_root();
    if (x != pointerX_ || y != pointerY_) {
        pointerX_ = x;
        pointerY_ = y;
        highlight(itemAt(x, y));
    }
}

int OpenList::itemAt(int screenX, int screenY) const {
    const int column = screenX - x(), row = screenY - y() - kFrame;
    if (column < 0 || column >= w() || row < 0) {
        return -1;
    }
    const int item = row / itemHeight_;
    return item < static_cast<int>(items_.size()) ? item : -1;
}

void OpenList::highlight(int item) {
    if (item >= 0 && item != highlighted_) {
        highlighted_ = item;
        redraw();
    }
}

// Hidden at once: the server's answer wakes the wait of pickFrom even when no other event comes.
void OpenList::close(Ending ending) {
    ending_ = ending;
    hide();
}

void OpenList::draw() {
    draw_box();
    fl_font(face_, size_);
    for (int item = 0; item < static_cast<int>(items_.size()); ++item) {
        const int top = kFrame + item * itemHeight_;
        const int width = w() - 2 * kFrame;
        Fl_Color text = FL_FOREGROUND_COLOR;
        if (item == highlighted_) {
            fl_color(FL_SELECTION_COLOR);
            fl_rectf(kFrame, top, width, itemHeight_);
            text = fl_contrast(text, FL_SELECTION_COLOR);
        }
        fl_color(text);
        fl_draw(items_[static_cast<std::size_t>(item)].c_str(), kFrame + kTextInset, top,
                width - 2 * kTextInset, itemHeight_,
                FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_CLIP, nullptr, 0);
    }
}
