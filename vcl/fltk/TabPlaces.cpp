// Finds each tab's header through the toolkit's own answer to "which tab is here?" along the
// middle of the header row, so that the places are those the toolkit takes clicks by.
#include "TabPlaces.h"

#include <FL/Fl_Window.H>

#include "WindowText.h"

namespace {
// The index of the tab at x on the header row; children() right of the last tab.
int tabAt(Fl_Tabs& tabs, int x, int y) {
    Fl_Widget* tab = tabs.which(x, y);
    return tab ? tabs.find(tab) : tabs.children();
}

// The first x right of `from` on the row that is no longer tab `index`: the tabs stand left to
// right, so a search by halves finds it in a few questions.
int endOfTab(Fl_Tabs& tabs, int index, int from, int y) {
    int inside = from;
    int outside = tabs.x() + tabs.w();
    while (outside - inside > 1) {
        const int middle = inside + (outside - inside) / 2;
        (tabAt(tabs, middle, y) == index ? inside : outside) = middle;
    }
    return outside;
}
}  // namespace

std::string tabPlaces(Fl_Tabs& tabs) {
    int pageX = 0, pageY = 0, pageW = 0, pageH = 0;
    tabs.client_area(pageX, pageY, pageW, pageH);
    const int rowHeight = pageY - tabs.y();
    if (rowHeight <= 0) {
        return {};  // tabs below their pages, which this program's windows never have
    }
    int offsetX = 0, offsetY = 0;
    tabs.top_window_offset(offsetX, offsetY);
    const int row = tabs.y() + rowHeight / 2;
    std::string lines;
    int left = tabs.x();
    for (int index = 0; index < tabs.children() && tabAt(tabs, left, row) == index; ++index) {
        const int right = endOfTab(tabs, index, left, row);
        const char* caption = tabs.child(index)->label();
        lines += std::to_string(offsetX + left - tabs.x()) + ' ' + std::to_string(offsetY) + ' ' +
                 std::to_string(right - left) + ' ' + std::to_string(rowHeight) + ' ' +
                 (caption ? caption : "") + '\n';
        left = right;
    }
    return lines;
}

void publishTabPlaces(Fl_Tabs& tabs, const std::string& places) {
    Fl_Window* window = tabs.top_window();
    if (!window || !window->shown()) {
        return;
    }
    publishWindowText(*window, "_CORVINTA_TABS", places);
}
