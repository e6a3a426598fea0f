// A row of tabs over pages, one page shown at a time.
#pragma once

#include "TControl.h"
#include "TTabSheet.h"

class TPageControl : public TControl {
  public:
    using TControl::TControl;

    TTabSheet* ActivePage() const;
    void SetActivePage(TTabSheet* page);
    int ActivePageIndex() const;
};
