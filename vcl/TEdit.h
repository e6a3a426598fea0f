// A one-line text field; its text has no length limit.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "TControl.h"

class TEdit : public TControl {
  public:
    using TControl::TControl;

    std::string Text() const { return backend::text(Native()); }
    void SetText(const std::string& text) { backend::setText(Native(), text); }
    // Files dropped on the field go to the handler, as the application runs handlers.
    void AcceptFiles(std::function<void(const std::vector<std::string>&)> handler);
};
