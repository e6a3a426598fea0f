// Builds a window's controls from its layout rows and orders its tab stops.
#include "TForm.h"

#include <algorithm>

#include "FormKeys.h"
#include "TButton.h"
#include "TCheckBox.h"
#include "TComboBox.h"
#include "TEdit.h"
#include "TGroupBox.h"
#include "TLabel.h"
#include "TPageControl.h"
#include "TRadioButton.h"
#include "TTabSheet.h"
#include "ToolRun.h"

TForm::TForm(TComponent* owner, const FormSpec& spec)
    : TComponent(owner, "Form"), spec_(spec), window_(backend::createWindow(spec)) {
    createControls();
    collectTabStops(topLevel_);
    backend::setKeyboard(window_, keyboard());
    backend::setCloseRequestHandler(window_, formMayClose);  // a run may keep it for later
    showActivePage();
}

TForm::~TForm() {
    backend::destroyWindow(window_);
}

// The form's own keys act on its tab stops (FormKeys.h).
FormKeyboard TForm::keyboard() {
    return {[this](FormKey key) {
                return (OnFormKey && OnFormKey(key)) || takeFormKey(key, tabStops_);
            },
            [this]() -> NativeControl* {
                TControl* first = firstTabStop(tabStops_);
                return first ? first->Native() : nullptr;
            }};
}

void TForm::AfterConstruction() {
    if (OnCreate) {
        HandleEvent([this] { OnCreate(this); });
    }
}

void TForm::ShowModal(const TForm& owner) {
    backend::showDialog(window_, owner.Native());
}

void TForm::Close() {
    backend::hideWindow(window_);
}

void TForm::BindLayout() {
    std::set<const void*> filled;
    for (const ControlRow& row : spec_.controls) {
        bindRow(row, filled);
    }
    if (spec_.onCreate) {
        spec_.onCreate(*this, *this);
    }
}

void TForm::bindRow(const ControlRow& row, std::set<const void*>& filled) {
    const std::string control = std::string("The control ") + row.name;
    if (!row.member) {
        throw Exception(control + " of the layout names no member of the form.");
    }
    TComponent& made = *FindComponent(row.name);
    const void* member = row.member(*this, made);
    if (!member) {
        throw Exception(control + " is not of the type of the member that its row names.");
    }
    if (!filled.insert(member).second) {
        throw Exception(control + " names a member that another control already fills.");
    }
    if (row.handler && !row.handler(*this, made)) {
        throw Exception(control + " has no event for the handler that its row names.");
    }
}

void TForm::createControls() {
    for (const ControlRow& row : spec_.controls) {
        TControl* parent = nullptr;
        if (row.parent) {
            parent = dynamic_cast<TControl*>(FindComponent(row.parent));
            if (!parent) {
                throw Exception(std::string("control ") + row.name + " names no parent " +
                                row.parent);
            }
        }
        TControl* control = createControl(row, parent);
        if (!parent) {
            topLevel_.push_back(control);
        }
    }
}

TControl* TForm::createControl(const ControlRow& row, TControl* parent) {
    NativeControl* native = backend::createControl(row, parent ? parent->Native() : window_,
                                                   resolveFont(row.font, spec_.font));
    switch (row.kind) {
        case ControlKind::PageControl:
            return new TPageControl(this, row, parent, native);
        case ControlKind::TabSheet:
            return new TTabSheet(this, row, parent, native);
        case ControlKind::GroupBox:
            return new TGroupBox(this, row, parent, native);
        case ControlKind::Label:
            return new TLabel(this, row, parent, native);
        case ControlKind::Edit:
            return new TEdit(this, row, parent, native);
        case ControlKind::CheckBox:
            return new TCheckBox(this, row, parent, native);
        case ControlKind::Button:
            return new TButton(this, row, parent, native);
        case ControlKind::RadioButton:
            return new TRadioButton(this, row, parent, native);
        case ControlKind::ComboBox:
            return new TComboBox(this, row, parent, native);
    }
    throw Exception(std::string("The control ") + row.name + " is of no known kind.");
}

// Containers expand in place: a page control is a stop itself (its tab row), then its pages;
// a page or group box lends its place in the order to its own children.
void TForm::collectTabStops(const std::vector<TControl*>& level) {
    std::vector<TControl*> ordered;
    std::copy_if(level.begin(), level.end(), std::back_inserter(ordered),
                 [](TControl* c) { return c->TabOrder() != kNoTabStop; });
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](TControl* a, TControl* b) { return a->TabOrder() < b->TabOrder(); });
    for (TControl* control : ordered) {
        const ControlKind kind = control->Kind();
        if (kind != ControlKind::TabSheet && kind != ControlKind::GroupBox) {
            tabStops_.push_back(control);
        }
        collectTabStops(control->Children());
    }
}

void TForm::showActivePage() {
    if (!spec_.activePage) {
        return;
    }
    auto* page = dynamic_cast<TTabSheet*>(FindComponent(spec_.activePage));
    auto* pages = page ? dynamic_cast<TPageControl*>(page->Parent()) : nullptr;
    if (pages) {
        pages->SetActivePage(page);
    }
}
