// A push button; a click, or Return or Space while it has the focus, runs its OnClick handler.
#pragma once

#include "TButtonControl.h"

class TButton : public TButtonControl {
  public:
    TButton(TComponent* owner, const ControlRow& row, TControl* parent, NativeControl* native);
};
