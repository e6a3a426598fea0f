// The control kinds as a user meets them on Windows: greyed controls, radio groups and drop-down
// lists in a small form of their own, driven with the messages that the system posts for keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KindsForm.h"
#include "Native.h"
#include "ScriptedServices.h"

namespace {
HWND hwndOf(const TControl* control) {
    return control->Native()->hwnd;
}

void handlePending() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

class KindsFormTest : public testing::Test {
  protected:
    void SetUp() override {
        usePlatformServices(&services);
        form = std::make_unique<KindsForm>(nullptr);
        backend::showMainWindow(form->Native(), "Corvinta");
        handlePending();
    }
    void TearDown() override {
        form.reset();
        usePlatformServices(nullptr);
    }

    // A key as the system posts it to the control with the focus, Shift held or not.
    void press(WPARAM key, bool shift = false) {
        BYTE keys[256];
        GetKeyboardState(keys);
        keys[VK_SHIFT] = shift ? 0x80 : 0;
        SetKeyboardState(keys);
        HWND target = GetFocus() ? GetFocus() : hwndOf(form->Run);
        PostMessageA(target, WM_KEYDOWN, key, 1);
        handlePending();
        keys[VK_SHIFT] = 0;
        SetKeyboardState(keys);
    }

    std::string focusedName() const {
        for (TControl* stop : form->TabStops()) {
            if (stop->Focused()) {
                return stop->Name();
            }
        }
        return "(none)";
    }

    std::vector<std::string> tabWalk(TControl* start, int count, bool shift = false) {
        start->SetFocus();
        std::vector<std::string> visited;
        for (int i = 0; i < count; ++i) {
            press(VK_TAB, shift);
            visited.push_back(focusedName());
        }
        return visited;
    }

    ScriptedServices services;
    std::unique_ptr<KindsForm> form;
};
}  // namespace

TEST_F(KindsFormTest, AGreyedControlIsDisabledForTheSystemUntilItIsEnabledAgain) {
    for (TControl* control : std::vector<TControl*>{form->Run, form->forward, form->value,
                                                    form->valueLabel, form->Options}) {
        EXPECT_TRUE(IsWindowEnabled(hwndOf(control))) << control->Name();
        control->SetEnabled(false);
        EXPECT_FALSE(control->Enabled()) << control->Name();
        EXPECT_FALSE(IsWindowEnabled(hwndOf(control))) << control->Name();
        control->SetEnabled(true);
        EXPECT_TRUE(IsWindowEnabled(hwndOf(control))) << control->Name();
    }
}

TEST_F(KindsFormTest, TabPassesGreyedControlsBy) {
    form->compat->SetEnabled(false);
    form->value->SetEnabled(false);
    EXPECT_EQ(tabWalk(form->Run, 3), (std::vector<std::string>{"forward", "Run", "forward"}));
    EXPECT_EQ(tabWalk(form->Run, 1, true), (std::vector<std::string>{"forward"}));
}

TEST_F(KindsFormTest, AGreyedGroupBoxGreysWhatItHoldsAndGivesEachItsOwnStateBack) {
    form->compat->SetEnabled(false);
    form->Options->SetEnabled(false);
    EXPECT_FALSE(IsWindowEnabled(hwndOf(form->forward)));
    EXPECT_EQ(tabWalk(form->Run, 2), (std::vector<std::string>{"value", "Run"}));
    form->Options->SetEnabled(true);
    EXPECT_TRUE(IsWindowEnabled(hwndOf(form->forward)));
    EXPECT_FALSE(IsWindowEnabled(hwndOf(form->compat)));
}
