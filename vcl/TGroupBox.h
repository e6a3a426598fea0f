// A captioned frame around a group of controls; its children are placed relative to it.
#pragma once

#include "TControl.h"

class TGroupBox : public TControl {
  public:
    using TControl::TControl;
};
