// A top-level window built from its layout table; fires OnCreate once it is complete.
#pragma once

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

  protected:
    // Looks up a control of the layout by name, as the form's member of that type.
    template <class T>
    void Bind(T*& member, const char* name) {
        member = dynamic_cast<T*>(FindComponent(name));
        if (!member) {
            throw Exception(std::string("no control ") + name + " of the expected kind");
        }
    }

  private:
    void createControls();
    TControl* createControl(const ControlRow& row, TControl* parent);
    void collectTabStops(const std::vector<TControl*>& level);
    void showActivePage();

    FormSpec spec_;
    NativeControl* window_;
    std::vector<TControl*> topLevel_;
    std::vector<TControl*> tabStops_;
};
