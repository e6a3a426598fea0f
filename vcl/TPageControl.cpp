// The active page, found among the control's children by its toolkit widget.
#include "TPageControl.h"

TTabSheet* TPageControl::ActivePage() const {
    NativeControl* shown = backend::activePage(Native());
    for (TControl* child : Children()) {
        if (child->Native() == shown) {
            return static_cast<TTabSheet*>(child);
        }
    }
    return nullptr;
}

void TPageControl::SetActivePage(TTabSheet* page) {
    backend::setActivePage(Native(), page->Native());
}

int TPageControl::ActivePageIndex() const {
    const auto& pages = Children();
    for (std::size_t i = 0; i < pages.size(); ++i) {
        if (pages[i] == ActivePage()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}
