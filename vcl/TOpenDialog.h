// The open-file dialog: one object, used with its defaults, that remembers the last choice.
#pragma once

#include <string>

#include "TComponent.h"

class TOpenDialog : public TComponent {
  public:
    using TComponent::TComponent;

    // Shows the dialog modally; true when the user confirmed a file.
    bool Execute();
    const std::string& FileName() const { return fileName_; }

  private:
    std::string fileName_;
};
