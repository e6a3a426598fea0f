// A drop-down list keeps its items as its row gives them; the toolkit keeps the choice.
#include "TComboBox.h"

TComboBox::TComboBox(TComponent* owner, const ControlRow& row, TControl* parent,
                     NativeControl* native)
    : TControl(owner, row, parent, native), items_(row.items.begin(), row.items.end()) {
    backend::setClickHandler(native, [this] {
        if (OnChange) {
            HandleEvent([this] { OnChange(this); });
        }
    });
}

void TComboBox::SetItemIndex(int index) {
    const bool inside = index >= 0 && index < static_cast<int>(items_.size());
    backend::setItemIndex(Native(), inside ? index : -1);
}

std::string TComboBox::Text() const {
    const int index = ItemIndex();
    return index >= 0 ? items_.at(static_cast<std::size_t>(index)) : std::string();
}
