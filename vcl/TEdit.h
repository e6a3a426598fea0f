// A one-line text field; its text has no length limit.
#pragma once

#include <string>

#include "TControl.h"

class TEdit : public TControl {
  public:
    using TControl::TControl;

    std::string Text() const { return backend::text(Native()); }
    void SetText(const std::string& text) { backend::setText(Native(), text); }
};
