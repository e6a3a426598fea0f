// A drop-down list of a fixed set of items, nothing typed (the class library's drop-down-list
// style). The user chooses an item with the mouse or the keys (see the backends); a choice the
// user makes, never one made in code, runs the OnChange handler.
#pragma once

#include <string>
#include <vector>

#include "TControl.h"

class TComboBox : public TControl {
  public:
    TComboBox(TComponent* owner, const ControlRow& row, TControl* parent, NativeControl* native);

    const std::vector<std::string>& Items() const { return items_; }
    // The chosen item's place among the items; -1 when none is chosen.
    int ItemIndex() const { return backend::itemIndex(Native()); }
    // An index outside the items chooses none.
    void SetItemIndex(int index);
    // The chosen item; empty when none is chosen.
    std::string Text() const;

    TNotifyEvent OnChange;

  private:
    std::vector<std::string> items_;
};
