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
    EXPECT_EQ(tabWalk(form->Run, 3), (std::vector<std::string>{"forward", "Run", "forward"}));
    EXPECT_EQ(tabWalk(form->Run, 1, FL_SHIFT), (std::vector<std::string>{"forward"}));
}

TEST_F(KindsTest, AGreyedGroupBoxGreysWhatItHoldsAndGivesEachItsOwnStateBack) {
    form->compat->SetEnabled(false);
    form->Options->SetEnabled(false);
    EXPECT_TRUE(form->forward->Enabled());
    EXPECT_FALSE(widgetOf(form->forward)->active_r());
    EXPECT_FALSE(form->forward->CanFocus());
    EXPECT_EQ(tabWalk(form->Run, 2), (std::vector<std::string>{"value", "Run"}));

    form->Options->SetEnabled(true);
    EXPECT_TRUE(widgetOf(form->forward)->active_r());
    EXPECT_FALSE(widgetOf(form->compat)->active_r());
    EXPECT_EQ(tabWalk(form->Run, 2), (std::vector<std::string>{"forward", "value"}));
}
