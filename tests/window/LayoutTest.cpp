// The main window as it opens: texts, ticks, hints, pages, places and the Tab key's order.
#include <set>
#include <string>
#include <vector>

#include "DesignedTabOrder.h"
#include "FormFixture.h"
#include "Unit1.h"

namespace {
struct TextCase {
    const char* control;
    const char* text;
};

// Edit fields and option values as the window opens (the tool paths come from start-up).
const TextCase kFieldTexts[] = {
    {"Edit2", ""},  {"Edit3", ""},     {"Edit4", "sys"},   {"Edit5", "1024"},
    {"Edit6", "5"}, {"Edit7", "auto"}, {"Edit9", "10,10"}, {"Edit10", ""},
};

const TextCase kCaptions[] = {
    {"TabSheet1", "1.1.4-5"}, {"TabSheet2", "2.x"},        {"TabSheet3", "Exobasic 1.0b2"},
    {"TabSheet4", "about"},   {"GroupBox3", "Mode"},       {"Label10", "CORVINTA"},
    {"Button1", "Exomize"},   {"basic_exomize", "RUN"},    {"helpbtn", "INFO"},
    {"br_out", "select out"}, {"b_t", "(-t) Trampoline "}, {"GroupBox2", "Options"},
    {"Button4", "Exomize"},   {"br_addf2", "add input"},   {"sfx", "sfx"},
};

std::vector<std::string> names(const std::vector<TControl*>& controls, TControl* page) {
    std::vector<std::string> found;
    for (TControl* control : controls) {
        for (TControl* up = control->Parent(); up; up = up->Parent()) {
            if (up == page) {
                found.push_back(control->Name());
            }
        }
    }
    return found;
}
}  // namespace

using LayoutTest = FormFixture;

TEST_F(LayoutTest, FieldsAndTicksAsTheWindowOpens) {
    create();
    for (const auto& [name, text] : kFieldTexts) {
        EXPECT_EQ(control<TEdit>(name).Text(), text) << name;
    }
    for (const char* box : {"l", "noeffect", "r", "c16", "m", "p", "b_n", "b_nn", "b_p", "b_t",
                            "b_t4", "b_c", "b_r"}) {
        EXPECT_FALSE(control<TCheckBox>(box).Checked()) << box;
    }
    EXPECT_TRUE(form->sys->Checked());
}

TEST_F(LayoutTest, CaptionsAreExactlyAsDesigned) {
    create();
    for (const auto& [name, caption] : kCaptions) {
        EXPECT_EQ(control<TControl>(name).Caption(), caption) << name;
    }
    // The title as the layout table gives it (the table's own test holds the words).
    EXPECT_EQ(form->Caption(), unit1Layout().caption);
}

// The controls that the layout table gives a hint (its own test names them) show it, and no other.
TEST_F(LayoutTest, TheControlsWithAHintInTheTableShowIt) {
    create();
    std::set<std::string> withHints;
    for (TControl* control : form->TabStops()) {
        if (control->ShowHint()) {
            withHints.insert(control->Name());
        }
    }
    std::set<std::string> hintedInTheTable;
    for (const ControlRow& row : unit1Layout().controls) {
        if (row.hint) {
            hintedInTheTable.insert(row.name);
        }
    }
    EXPECT_EQ(withHints, hintedInTheTable);
    EXPECT_EQ(form->sys->Hint(),
              "forrmat: decimal , hex (0xabcd)  or sys for taking existing basic line with sys "
              "as addy");
}

TEST_F(LayoutTest, OpensOnTheAboutPage) {
    create();
    EXPECT_EQ(form->PageControl1->ActivePage(), form->TabSheet4);
    EXPECT_EQ(form->PageControl1->ActivePageIndex(), 3);
}

TEST_F(LayoutTest, KeyControlsStandWhereDesigned) {
    create();
    struct Place {
        TControl* control;
        Bounds expected;  // window coordinates: pages start 4 right and 24 down of the tabs
    };
    const Place places[] = {
        {form->PageControl1, {0, 0, 497, 361}},
        {form->Edit1, {12, 40, 393, 21}},
        {form->Button1, {404, 324, 75, 25}},
        {form->l, {20, 168, 97, 17}},  // inside its group box at 8, 40
        {form->Edit9, {188, 120, 121, 21}},
        {form->b_c, {68, 224, 257, 17}},
        {form->helpbtn, {432, 384, 57, 17}},
    };
    for (const auto& [control, expected] : places) {
        const Bounds actual = control->BoundsRect();
        EXPECT_EQ(std::vector<int>({actual.left, actual.top, actual.width, actual.height}),
                  std::vector<int>({expected.left, expected.top, expected.width, expected.height}))
            << control->Name();
    }
}

TEST_F(LayoutTest, TabOrderFollowsTheTabOrderNumbers) {
    create();
    for (const auto& [page, stops] : kDesignedTabOrder) {
        EXPECT_EQ(names(form->TabStops(), &control<TTabSheet>(page)), stops) << page;
    }
    EXPECT_EQ(form->TabStops().front(), form->PageControl1);
    EXPECT_EQ(form->TabStops().back(), form->helpbtn);
}
