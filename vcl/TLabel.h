// A line of text on a form; it sizes itself to its caption.
#pragma once

#include "TControl.h"

class TLabel : public TControl {
  public:
    using TControl::TControl;
};
