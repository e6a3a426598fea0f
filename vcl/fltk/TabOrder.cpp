// The Tab key follows each window's own list of stops, independent of creation order.
// FLTK's own navigation bounces between a tab row and its neighbours, so the layer handles Tab
// itself, in one hook in front of the toolkit's event dispatch.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <map>

#include "Backend.h"
#include "DialogKeys.h"
#include "Native.h"
#include "TabOrder.h"
#include "TabStops.h"

namespace {
std::map<const Fl_Window*, std::vector<Fl_Widget*>>& ordersByWindow() {
    static std::map<const Fl_Window*, std::vector<Fl_Widget*>> orders;
    return orders;
}

bool canTakeFocus(Fl_Widget* widget) {
    return widget->visible_r() && widget->active_r() && widget->visible_focus();
}

// The stop after (or before) the focused one, skipping those on hidden pages.
Fl_Widget* nextStop(const std::vector<Fl_Widget*>& stops, Fl_Widget* focused, bool backwards) {
    const auto next = nextTabStop(stops, focused, backwards, canTakeFocus);
    return next ? stops[*next] : nullptr;
}

// A container keeps the focus it already holds inside itself; the tab row must take it over.
void giveFocus(Fl_Widget* widget) {
    if (widget->take_focus() && Fl::focus() != widget) {
        Fl::focus(widget);
    }
}

bool isPlainTab() {
    return Fl::event_key() == FL_Tab && !(Fl::event_state() & (FL_CTRL | FL_ALT | FL_META));
}

int dispatch(int event, Fl_Window* window) {
    if (event == FL_KEYBOARD && window && ordersByWindow().count(window) && handleDialogKey()) {
        return 1;
    }
    if (event == FL_KEYBOARD && window && isPlainTab()) {
        auto found = ordersByWindow().find(window);
        if (found != ordersByWindow().end()) {
            const bool backwards = (Fl::event_state() & FL_SHIFT) != 0;
            if (Fl_Widget* next = nextStop(found->second, Fl::focus(), backwards)) {
                giveFocus(next);
            }
            return 1;
        }
    }
    return Fl::handle_(event, window);
}
}  // namespace

namespace backend {

void setTabOrder(NativeControl* window, std::vector<NativeControl*> stops) {
    std::vector<Fl_Widget*> widgets;
    for (NativeControl* stop : stops) {
        widgets.push_back(stop->widget);
    }
    ordersByWindow()[window->widget->as_window()] = std::move(widgets);
    Fl::event_dispatch(dispatch);
}

}  // namespace backend

void forgetTabOrder(const Fl_Window* window) {
    ordersByWindow().erase(window);
}
