// The row of tabs draws as FLTK's, and then says where its tabs stand when that has changed.
#include "PageTabs.h"

#include "TabPlaces.h"

void PageTabs::draw() {
    Fl_Tabs::draw();
    std::string places = tabPlaces(*this);
    if (places != published_) {
        publishTabPlaces(*this, places);
        published_ = std::move(places);
    }
}
