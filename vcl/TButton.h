// A push button; a click runs its OnClick handler, whose exceptions the application reports.
#pragma once

#include "TControl.h"

class TButton : public TControl {
  public:
    TButton(TComponent* owner, const ControlRow& row, TControl* parent, NativeControl* native);

    TNotifyEvent OnClick;
    // Acts as if the user had clicked the button.
    void Click();
};
