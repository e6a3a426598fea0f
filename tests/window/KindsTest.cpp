// The control kinds as a user meets them on FLTK: greyed controls, radio groups and drop-down
// lists in a small form of their own, driven with the toolkit's own events.
// The form's headers come first: the X headers under the FLTK ones define names such as None.
#include "KindsForm.h"
#include "ScriptedServices.h"
// clang-format off
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
// clang-format on

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Native.h"

namespace {
Fl_Widget* widgetOf(const TControl* control) {
    return control->Native()->widget;
}

class KindsTest : public testing::Test {
  protected:
    void SetUp() override {
        usePlatformServices(&services);
        form = std::make_unique<KindsForm>(nullptr);
        backend::showMainWindow(form->Native(), "Corvinta");
        Fl::check();
    }
    void TearDown() override {
        form.reset();
        usePlatformServices(nullptr);
    }

    // A press and release of the left button over the control's centre, routed by the window
    // as the toolkit routes the pointer's events.
    void click(const TControl* control) {
        const Fl_Widget* widget = widgetOf(control);
        Fl::e_x = widget->x() + widget->w() / 2;
        Fl::e_y = widget->y() + widget->h() / 2;
        Fl::e_keysym = FL_Button + FL_LEFT_MOUSE;
        Fl::e_state = FL_BUTTON1;
        Fl::handle(FL_PUSH, widgetOf(form->Run)->window());
        Fl::e_state = 0;
        Fl::handle(FL_RELEASE, widgetOf(form->Run)->window());
        Fl::check();
    }

    // A key as the toolkit reports it; a letter also types its text.
    void press(int key, int state = 0) {
        static char text[2] = "";
        text[0] = key >= 'a' && key <= 'z' ? static_cast<char>(key) : '\0';
        Fl::e_keysym = key;
        Fl::e_state = state;
        Fl::e_text = text;
        Fl::e_length = text[0] ? 1 : 0;
        Fl::handle(FL_KEYBOARD, widgetOf(form->Run)->window());
        Fl::check();
    }

    std::string focusedName() const {
        for (TControl* stop : form->TabStops()) {
            if (stop->Focused()) {
                return stop->Name();
            }
        }
        return "(none)";
    }

    std::vector<std::string> tabWalk(TControl* start, int count, int state = 0) {
        start->SetFocus();
        std::vector<std::string> visited;
        for (int i = 0; i < count; ++i) {
            press(FL_Tab, state);
            visited.push_back(focusedName());
        }
        return visited;
    }

    ScriptedServices services;
    std::unique_ptr<KindsForm> form;
};
}  // namespace

TEST_F(KindsTest, AGreyedControlTakesNoInputUntilItIsEnabledAgain) {
    form->Run->SetEnabled(false);
    form->forward->SetEnabled(false);
    form->value->SetEnabled(false);
    click(form->Run);
    click(form->forward);
    click(form->value);
    press('x');
    EXPECT_EQ(form->runs, 0);
    EXPECT_FALSE(form->forward->Checked());
    EXPECT_EQ(form->value->Text(), "auto");
    EXPECT_FALSE(form->value->Focused());

    form->Run->SetEnabled(true);
    form->forward->SetEnabled(true);
    click(form->Run);
    click(form->forward);
    EXPECT_EQ(form->runs, 1);
    EXPECT_TRUE(form->forward->Checked());
}

TEST_F(KindsTest, AGreyedControlLooksGreyedAndSaysSo) {
    for (TControl* control : std::vector<TControl*>{form->Run, form->forward, form->value,
                                                    form->valueLabel, form->Options}) {
        EXPECT_TRUE(control->Enabled()) << control->Name();
        control->SetEnabled(false);
        EXPECT_FALSE(control->Enabled()) << control->Name();
        EXPECT_FALSE(widgetOf(control)->active_r()) << control->Name();
    }
}

TEST_F(KindsTest, TabPassesGreyedControlsBy) {
    form->compat->SetEnabled(false);
    form->value->SetEnabled(false);
    EXPECT_EQ(tabWalk(form->Run, 3), (std::vector<std::string>{"Pages", "sfx", "forward"}));
    EXPECT_EQ(tabWalk(form->Run, 1, FL_SHIFT), (std::vector<std::string>{"forward"}));
}

TEST_F(KindsTest, AGreyedGroupBoxGreysWhatItHoldsAndGivesEachItsOwnStateBack) {
    form->compat->SetEnabled(false);
    form->Options->SetEnabled(false);
    EXPECT_TRUE(form->forward->Enabled());
    EXPECT_FALSE(widgetOf(form->forward)->active_r());
    EXPECT_FALSE(form->forward->CanFocus());
    EXPECT_EQ(tabWalk(form->sfx, 2), (std::vector<std::string>{"value", "Run"}));

    form->Options->SetEnabled(true);
    EXPECT_TRUE(widgetOf(form->forward)->active_r());
    EXPECT_FALSE(widgetOf(form->compat)->active_r());
    EXPECT_EQ(tabWalk(form->sfx, 2), (std::vector<std::string>{"forward", "value"}));
}

TEST_F(KindsTest, ARadioGroupOpensWithTheChoiceOfItsRows) {
    EXPECT_TRUE(form->sfx->Checked());
    for (TRadioButton* radio : {form->mem, form->level, form->raw}) {
        EXPECT_FALSE(radio->Checked()) << radio->Name();
    }
    EXPECT_EQ(form->sfx->Group(),
              (std::vector<TRadioButton*>{form->sfx, form->mem, form->level, form->raw}));
}

TEST_F(KindsTest, AClickOrSpaceChoosesOneButtonAndRunsItsHandlerOnce) {
    click(form->level);
    EXPECT_TRUE(form->level->Checked());
    EXPECT_FALSE(form->sfx->Checked());
    click(form->level);  // chosen already: nothing changes, nothing runs
    EXPECT_EQ(form->chosen, (std::vector<std::string>{"level"}));
    form->raw->SetFocus();
    press(' ');
    EXPECT_TRUE(form->raw->Checked());
    EXPECT_FALSE(form->level->Checked());
    EXPECT_EQ(form->chosen, (std::vector<std::string>{"level", "raw"}));
    EXPECT_FALSE(form->value->Enabled()) << "the handler greys per mode";
}

TEST_F(KindsTest, ChoosingInCodeClearsTheOthersAndRunsTheHandlerAsAClickDoes) {
    form->mem->SetChecked(true);
    EXPECT_FALSE(form->sfx->Checked());
    EXPECT_EQ(form->chosen, (std::vector<std::string>{"mem"}));
    form->mem->SetChecked(false);
    EXPECT_FALSE(form->mem->Checked());
    EXPECT_EQ(form->chosen.size(), 1u);
}

TEST_F(KindsTest, TabEntersTheGroupAtTheChosenButtonAndLeavesItAtTheNextStop) {
    form->level->SetChecked(true);
    EXPECT_EQ(tabWalk(form->Run, 3), (std::vector<std::string>{"Pages", "level", "forward"}));
    EXPECT_EQ(tabWalk(form->forward, 2, FL_SHIFT), (std::vector<std::string>{"level", "Pages"}));
    form->level->SetEnabled(false);  // a greyed choice: the group is entered at its first button
    EXPECT_EQ(tabWalk(form->Pages, 1), (std::vector<std::string>{"sfx"}));
}

TEST_F(KindsTest, ArrowKeysMoveTheChoiceAndTheFocusRoundTheGroup) {
    form->sfx->SetFocus();
    const std::vector<std::pair<int, std::string>> steps = {
        {FL_Down, "mem"}, {FL_Right, "level"}, {FL_Down, "raw"},
        {FL_Down, "sfx"}, {FL_Up, "raw"},      {FL_Left, "level"},
    };
    for (const auto& [key, expected] : steps) {
        press(key);
        EXPECT_EQ(focusedName(), expected);
        EXPECT_TRUE(dynamic_cast<TRadioButton&>(*form->FindComponent(expected)).Checked());
    }
    EXPECT_EQ(form->chosen,
              (std::vector<std::string>{"mem", "level", "raw", "sfx", "raw", "level"}));
    form->mem->SetEnabled(false);
    press(FL_Up);
    EXPECT_EQ(focusedName(), "sfx") << "a greyed button is passed by";
}

TEST_F(KindsTest, ArrowKeysElsewhereAreTheControlsOwn) {
    form->value->SetFocus();
    press(FL_Down);
    EXPECT_EQ(focusedName(), "value");
    EXPECT_TRUE(form->sfx->Checked());
    EXPECT_TRUE(form->chosen.empty());
}
