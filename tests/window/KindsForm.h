// A small form of every control kind, for the tests of the kinds themselves on both backends:
// on a page, as the main window's, a radio group of modes, a group box of options, a drop-down
// list of targets, a value field, a button and labels. Choosing the mode "raw" greys the value
// field, as a page greys the controls that its mode does not use.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "FocusedStop.h"
#include "FormBinding.h"
#include "Vcl.h"

class KindsForm : public TForm {
  public:
    explicit KindsForm(TComponent* owner);

    void RunClick(TObject*) { ++runs; }
    void ModeClick(TObject* sender) {
        chosen.push_back(static_cast<TComponent*>(sender)->Name());
        value->SetEnabled(!raw->Checked());
    }

    TPageControl* Pages = nullptr;
    TTabSheet* Page = nullptr;
    TGroupBox *Mode = nullptr, *Options = nullptr;
    TRadioButton *sfx = nullptr, *mem = nullptr, *level = nullptr, *raw = nullptr;
    TCheckBox *forward = nullptr, *compat = nullptr;
    TLabel *targetLabel = nullptr, *valueLabel = nullptr;
    TComboBox* target = nullptr;
    TEdit* value = nullptr;
    TButton* Run = nullptr;
    int runs = 0;
    std::vector<std::string> chosen;  // the mode buttons whose OnClick ran, in turn
};

namespace kinds {
using K = ControlKind;
using F = KindsForm;

constexpr ControlRow modeButton(const char* name, MemberBinding member, int top, int tabOrder) {
    return {.kind = K::RadioButton,
            .name = name,
            .member = member,
            .parent = "Mode",
            .place = {8, top, 121, 17},
            .caption = name,
            .tabOrder = tabOrder,
            .checked = tabOrder == 0,
            .handler = onClick<&F::ModeClick>};
}

// Items with the characters that a toolkit might read otherwise: "/", "&", "@".
constexpr const char* kTargets[] = {
    "C64 (64)",       "C16 (16)", "Plus/4 (4)", "VIC-20 +3 kB (23)", "Atari 400/800/XL/XE (168)",
    "PET & BBC @ 3.x"};

constexpr auto kRows = std::to_array<ControlRow>({
    {.kind = K::PageControl,
     .name = "Pages",
     .member = bindTo<&F::Pages>,
     .place = {0, 0, 329, 233},
     .tabOrder = 0},
    {.kind = K::TabSheet,
     .name = "Page",
     .member = bindTo<&F::Page>,
     .parent = "Pages",
     .caption = "2.x",
     .tabOrder = 0},
    {.kind = K::GroupBox,
     .name = "Mode",
     .member = bindTo<&F::Mode>,
     .parent = "Page",
     .place = {8, 8, 145, 97},
     .caption = "Mode",
     .tabOrder = 0},
    modeButton("sfx", bindTo<&F::sfx>, 16, 0),
    modeButton("mem", bindTo<&F::mem>, 36, 1),
    modeButton("level", bindTo<&F::level>, 56, 2),
    modeButton("raw", bindTo<&F::raw>, 76, 3),
    {.kind = K::GroupBox,
     .name = "Options",
     .member = bindTo<&F::Options>,
     .parent = "Page",
     .place = {8, 112, 145, 65},
     .caption = "Options",
     .tabOrder = 1},
    {.kind = K::CheckBox,
     .name = "forward",
     .member = bindTo<&F::forward>,
     .parent = "Options",
     .place = {8, 16, 121, 17},
     .caption = "(-f) forward",
     .tabOrder = 0},
    {.kind = K::CheckBox,
     .name = "compat",
     .member = bindTo<&F::compat>,
     .parent = "Options",
     .place = {8, 36, 121, 17},
     .caption = "(-c) compat",
     .tabOrder = 1},
    {.kind = K::Label,
     .name = "targetLabel",
     .member = bindTo<&F::targetLabel>,
     .parent = "Page",
     .place = {160, 8, 30, 13},
     .caption = "target"},
    {.kind = K::ComboBox,
     .name = "target",
     .member = bindTo<&F::target>,
     .parent = "Page",
     .place = {160, 24, 153, 21},
     .tabOrder = 2,
     .items = kTargets,
     .itemIndex = 0},
    {.kind = K::Label,
     .name = "valueLabel",
     .member = bindTo<&F::valueLabel>,
     .parent = "Page",
     .place = {160, 64, 26, 13},
     .caption = "value"},
    {.kind = K::Edit,
     .name = "value",
     .member = bindTo<&F::value>,
     .parent = "Page",
     .place = {160, 80, 121, 21},
     .caption = "auto",
     .tabOrder = 3},
    {.kind = K::Button,
     .name = "Run",
     .member = bindTo<&F::Run>,
     .parent = "Page",
     .place = {232, 168, 75, 25},
     .caption = "Exomize",
     .tabOrder = 4,
     .handler = onClick<&F::RunClick>},
});

constexpr FormSpec kForm{.caption = "Kinds",
                         .clientWidth = 329,
                         .clientHeight = 233,
                         .font = {.face = "MS Sans Serif", .height = 11},
                         .activePage = "Page",
                         .controls = kRows};
}  // namespace kinds

inline KindsForm::KindsForm(TComponent* owner) : TForm(owner, kinds::kForm) {
    BindLayout();
}
