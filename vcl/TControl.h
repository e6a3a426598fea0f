// A control of a form: its place in the window tree, its tab stop and its toolkit widget.
#pragma once

#include <string>
#include <vector>

#include "Backend.h"
#include "FormLayout.h"
#include "TComponent.h"

class TControl : public TComponent {
  public:
    TControl(TComponent* owner, const ControlRow& row, TControl* parent, NativeControl* native);

    TControl* Parent() const { return parent_; }
    const std::vector<TControl*>& Children() const { return children_; }
    ControlKind Kind() const { return kind_; }
    int TabOrder() const { return tabOrder_; }
    const std::string& Hint() const { return hint_; }
    bool ShowHint() const { return !hint_.empty(); }
    Bounds BoundsRect() const { return backend::bounds(native_); }
    // Every page it stands on is the page shown.
    bool Showing() const;
    // A disabled control is greyed out, takes no input and is passed by the Tab key; so is what
    // a disabled control holds (a group box's controls), each keeping its own state for later.
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // It can take the focus now: it is showing, and it and every control that holds it are enabled.
    bool CanFocus() const { return Showing() && takesInput(); }
    bool Focused() const { return backend::focused(native_); }
    void SetFocus() { backend::setFocus(native_); }
    NativeControl* Native() const { return native_; }
    std::string Caption() const { return backend::text(native_); }
    virtual void SetCaption(const std::string& caption) { backend::setText(native_, caption); }

  private:
    bool takesInput() const;
    void showEnabled();

    TControl* parent_;
    std::vector<TControl*> children_;
    ControlKind kind_;
    int tabOrder_;
    std::string hint_;
    NativeControl* native_;
    bool enabled_ = true;
};
