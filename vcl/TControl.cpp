// Links a control into its parent's list of children, which decides the Tab key's order.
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
