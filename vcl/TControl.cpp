// A control's place in the window tree, which decides the Tab key's order and what is shown.
#include "TControl.h"

TControl::TControl(TComponent* owner, const ControlRow& row, TControl* parent,
                   NativeControl* native)
    : TComponent(owner, row.name),
      parent_(parent),
      kind_(row.kind),
      tabOrder_(row.tabOrder),
      hint_(row.hint ? row.hint : ""),
      native_(native) {
    if (parent_) {
        parent_->children_.push_back(this);
    }
}

bool TControl::Showing() const {
    for (const TControl* at = this; at->parent_; at = at->parent_) {
        const bool isPage = at->kind_ == ControlKind::TabSheet;
        if (isPage && backend::activePage(at->parent_->native_) != at->native_) {
            return false;
        }
    }
    return true;
}

void TControl::SetEnabled(bool enabled) {
    enabled_ = enabled;
    showEnabled();
}

bool TControl::takesInput() const {
    return enabled_ && (!parent_ || parent_->takesInput());
}

void TControl::showEnabled() {
    backend::setEnabled(native_, takesInput());
    for (TControl* child : children_) {
        child->showEnabled();
    }
}
