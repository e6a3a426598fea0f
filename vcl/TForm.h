// A top-level window built from its layout table; fires OnCreate once it is complete.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "Exception.h"
#include "FormLayout.h"
#include "TComponent.h"
#include "TControl.h"

class TForm : public TComponent {
  public:
    TForm(TComponent* owner, const FormSpec& spec);
    ~TForm() override;

    TNotifyEvent OnCreate;

    std::string Caption() const { return spec_.caption; }
    NativeControl* Native() const { return window_; }
    // The controls that the Tab key visits, in order, over all pages.
    const std::vector<TControl*>& TabStops() const { return tabStops_; }
    // Runs once the derived form is complete: fires OnCreate, reporting what it throws.
    void AfterConstruction();
    // Shows the form as a dialog over OWNER, which takes no input meanwhile, until it is closed.
    void ShowModal(const TForm& owner);
    // Closes the form at once (a dialog's own buttons do).
    void Close();

  protected:
    // The form's own answer to one of its keys before the common rules (FormKeys.h): true when
    // it took the key. A dialog answers Return and Escape here.
    std::function<bool(FormKey)> OnFormKey;

    // Fills the derived form's members from its layout rows and connects its handlers; the
    // derived form's constructor calls it once its members stand. Throws Exception when a row
    // binds no member, one of another type, or one that another row already filled.
    void BindLayout();

  private:
    void createControls();
    void bindRow(const ControlRow& row, std::set<const void*>& filled);
    TControl* createControl(const ControlRow& row, TControl* parent);
    void collectTabStops(const std::vector<TControl*>& level);
    FormKeyboard keyboard();
    void showActivePage();

    FormSpec spec_;
    NativeControl* window_;
    std::vector<TControl*> topLevel_;
    std::vector<TControl*> tabStops_;
};
