// A small form of every control kind, for the tests of the kinds themselves on both backends:
// a group box of options, a value field, a button and a label, laid out as the main window is.
#pragma once

#include <array>

#include "FormBinding.h"
#include "Vcl.h"

class KindsForm : public TForm {
  public:
    explicit KindsForm(TComponent* owner);

    void RunClick(TObject*) { ++runs; }

    TGroupBox* Options = nullptr;
    TCheckBox *forward = nullptr, *compat = nullptr;
    TLabel* valueLabel = nullptr;
    TEdit* value = nullptr;
    TButton* Run = nullptr;
    int runs = 0;
};

namespace kinds {
using K = ControlKind;
using F = KindsForm;

constexpr auto kRows = std::to_array<ControlRow>({
    {.kind = K::GroupBox,
     .name = "Options",
     .member = bindTo<&F::Options>,
     .place = {8, 8, 145, 105},
     .caption = "Options",
     .tabOrder = 0},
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
     .name = "valueLabel",
     .member = bindTo<&F::valueLabel>,
     .place = {168, 64, 26, 13},
     .caption = "value"},
    {.kind = K::Edit,
     .name = "value",
     .member = bindTo<&F::value>,
     .place = {168, 80, 121, 21},
     .caption = "auto",
     .tabOrder = 3},
    {.kind = K::Button,
     .name = "Run",
     .member = bindTo<&F::Run>,
     .place = {232, 168, 75, 25},
     .caption = "Exomize",
     .tabOrder = 4,
     .handler = onClick<&F::RunClick>},
});

constexpr FormSpec kForm{.caption = "Kinds",
                         .clientWidth = 320,
                         .clientHeight = 200,
                         .font = {.face = "MS Sans Serif", .height = 11},
                         .controls = kRows};
}  // namespace kinds

inline KindsForm::KindsForm(TComponent* owner) : TForm(owner, kinds::kForm) {
    BindLayout();
}
