// One page of a page control; its tab shows the page's caption.
#pragma once

#include "TControl.h"

class TTabSheet : public TControl {
  public:
    using TControl::TControl;
};
