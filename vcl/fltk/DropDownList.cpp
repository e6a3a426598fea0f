// The items are a menu of our own, not made with add(), which reads "/" as a submenu's path.
#include "DropDownList.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include <algorithm>

#include "KeyHook.h"
#include "LabelText.h"
#include "OpenList.h"
#include "Scale.h"

namespace {
constexpr int kArrowButtonWidth = 17;  // a scroll bar's width at 96 dpi, as Windows draws it
constexpr int kArrowWidth = 7;         // the arrow's base; it is half as high
constexpr int kTextInset = 3;          // as a one-line field's text stands in from its frame
constexpr int kItemLeading = 2;        // an open list's item is the font's height and this

bool anyModifier() {
    return Fl::event_state() & (FL_SHIFT | FL_CTRL | FL_ALT | FL_META);
}
}  // namespace

void DropDownList::setItems(std::span<const char* const> items) {
    items_.assign(items.begin(), items.end());
    labels_.clear();
    for (const std::string& item : items_) {
        labels_.push_back(escapeMenuItemText(item));
    }
    entries_.assign(labels_.size() + 1, Fl_Menu_Item{});  // the last one ends the menu
    for (std::size_t index = 0; index < labels_.size(); ++index) {
        entries_[index].text = labels_[index].c_str();
    }
    menu(entries_.data());
}

int DropDownList::handle(int event) {
    const int key = Fl::event_key();
    if (opensOn(event)) {
        if (Fl::visible_focus()) {
            Fl::focus(this);
        }
        open();
        return 1;
    }
    if (event == FL_KEYBOARD && !anyModifier() && (key == FL_Up || key == FL_Down)) {
        step(key == FL_Down ? 1 : -1);
        return 1;
    }
    return Fl_Choice::handle(event);
}

// A click, or Space, F4 or Alt+Down (Alt+Up too) as on Windows.
bool DropDownList::opensOn(int event) const {
    if (event == FL_PUSH) {
        return true;
    }
    if (event != FL_KEYBOARD) {
        return false;
    }
    const int key = Fl::event_key();
    const int state = Fl::event_state() & (FL_SHIFT | FL_CTRL | FL_ALT | FL_META);
    if (state == FL_ALT) {
        return key == FL_Down || key == FL_Up;
    }
    return state == 0 && (key == ' ' || key == FL_F + 4);
}

// The list opens under the field (above it when the screen ends first) and keeps the focus on
// the field when it closes; a Tab that closed it then moves on as the form's Tab does.
void DropDownList::open() {
    int left = x(), top = y() + h();
    for (const Fl_Window* outer = window(); outer; outer = outer->window()) {
        left += outer->x();
        top += outer->y();
    }
    OpenList list(left, top, w(), itemHeight(), items_, value());
    int screenX, screenY, screenW, screenH;
    Fl::screen_work_area(screenX, screenY, screenW, screenH, left, top);
    if (top + list.h() > screenY + screenH) {
        list.position(left, top - h() - list.h());
    }
    list.font(textfont(), textsize());
    const int picked = list.pickFrom();
    if (picked >= 0 && picked != value()) {
        this->picked(menu() + picked);
    }
    Fl::focus(this);  // the open list held the focus
    redraw();
    if (list.ending() == OpenList::Ending::tabbed) {
        passFormKey(top_window(), FormKey::Tab);
    } else if (list.ending() == OpenList::Ending::shiftTabbed) {
        passFormKey(top_window(), FormKey::ShiftTab);
    }
}

int DropDownList::itemHeight() const {
    fl_font(textfont(), textsize());
    return fl_height() + scaled(kItemLeading);
}

// From no choice Down and Up both take the first item; the ends stay where they are.
void DropDownList::step(int by) {
    const int count = size() - 1;
    const int next = value() < 0 ? 0 : value() + by;
    if (next >= 0 && next < count && next != value()) {
        picked(menu() + next);
        redraw();
    }
}

void DropDownList::draw() {
    const int dx = Fl::box_dx(FL_DOWN_BOX), dy = Fl::box_dy(FL_DOWN_BOX);
    const int inside = h() - 2 * dy;
    const int button = std::min(scaled(kArrowButtonWidth), w() - 2 * dx);
    draw_box(FL_DOWN_BOX, active_r() ? FL_BACKGROUND2_COLOR : fl_inactive(FL_BACKGROUND2_COLOR));
    drawArrowButton(x() + w() - dx - button, y() + dy, button, inside);
    drawChosenItem(x() + dx, y() + dy, w() - 2 * dx - button, inside);
}

void DropDownList::drawArrowButton(int left, int top, int width, int height) {
    draw_box(FL_UP_BOX, left, top, width, height, color());
    const int base = scaled(kArrowWidth) | 1;  // odd, so that the arrow ends in one pixel
    const int arrowLeft = left + (width - base) / 2;
    const int arrowTop = top + (height - base / 2) / 2;
    fl_color(active_r() ? labelcolor() : fl_inactive(labelcolor()));
    fl_polygon(arrowLeft, arrowTop, arrowLeft + base - 1, arrowTop, arrowLeft + base / 2,
               arrowTop + base / 2);
}

// The chosen item as given (no symbols, no shortcut marks), highlighted while the list has the
// focus, as the classic drop-down list shows it.
void DropDownList::drawChosenItem(int left, int top, int width, int height) {
    const int index = value();
    if (index < 0 || index >= static_cast<int>(items_.size())) {
        return;
    }
    const bool focused = Fl::focus() == this && active_r();
    if (focused) {
        fl_color(selection_color());
        fl_rectf(left + 1, top + 1, width - 2, height - 2);
    }
    const Fl_Color text = focused ? fl_contrast(textcolor(), selection_color()) : textcolor();
    fl_color(active_r() ? text : fl_inactive(text));
    fl_font(textfont(), textsize());
    fl_push_clip(left, top, width, height);
    fl_draw(items_[static_cast<std::size_t>(index)].c_str(), left + kTextInset, top,
            width - 2 * kTextInset, height, FL_ALIGN_LEFT | FL_ALIGN_INSIDE, nullptr, 0);
    fl_pop_clip();
}
