// A label's size follows its caption; an empty caption is measured as a space, so that the
// label keeps the height of a line.
#include "TLabel.h"

TLabel::TLabel(TComponent* owner, const ControlRow& row, TControl* parent, NativeControl* native)
    : TControl(owner, row, parent, native) {
    fitToCaption();
}

void TLabel::SetCaption(const std::string& caption) {
    TControl::SetCaption(caption);
    fitToCaption();
}

void TLabel::fitToCaption() {
    const std::string caption = Caption();
    backend::sizeToText(Native(), caption.empty() ? " " : caption);
}
