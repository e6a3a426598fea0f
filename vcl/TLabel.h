// A line of text on a form; it sizes itself to its caption, as the classic labels do.
#pragma once

#include "TControl.h"

class TLabel : public TControl {
  public:
    TLabel(TComponent* owner, const ControlRow& row, TControl* parent, NativeControl* native);

    void SetCaption(const std::string& caption) override;

  private:
    void fitToCaption();
};
