// The control kinds as a user meets them on Windows: greyed controls, radio groups and drop-down
// lists in a small form of their own, driven with the messages that the system posts for keys.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "KindsForm.h"
#include "Native.h"
#include "ScriptedServices.h"
#include "ServicesForTests.h"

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

    // Space, down and up, on the control with the focus.
    void pressSpace() {
        PostMessageA(GetFocus(), WM_KEYDOWN, VK_SPACE, 1);
        PostMessageA(GetFocus(), WM_KEYUP, VK_SPACE, 0xC0000001);
        handlePending();
    }

    // A click of the mouse ends in the button's BM_CLICK; the system sends it on.
    void click(const TControl* control) {
        SendMessageA(hwndOf(control), BM_CLICK, 0, 0);
        handlePending();
    }

    std::string focusedName() const { return focusedStopName(*form); }

    std::vector<std::string> tabWalk(TControl* start, int count, bool shift = false) {
        return ::tabWalk(*form, start, count, [&] { press(VK_TAB, shift); });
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
    EXPECT_EQ(tabWalk(form->Run, 3), (std::vector<std::string>{"Pages", "sfx", "forward"}));
    EXPECT_EQ(tabWalk(form->Run, 1, true), (std::vector<std::string>{"target"}));
}

TEST_F(KindsFormTest, AGreyedGroupBoxGreysWhatItHoldsAndGivesEachItsOwnStateBack) {
    form->compat->SetEnabled(false);
    form->Options->SetEnabled(false);
    EXPECT_FALSE(IsWindowEnabled(hwndOf(form->forward)));
    EXPECT_EQ(tabWalk(form->sfx, 2), (std::vector<std::string>{"target", "value"}));
    form->Options->SetEnabled(true);
    EXPECT_TRUE(IsWindowEnabled(hwndOf(form->forward)));
    EXPECT_FALSE(IsWindowEnabled(hwndOf(form->compat)));
}

TEST_F(KindsFormTest, ARadioGroupOpensWithTheChoiceOfItsRowsAndKeepsOneChoice) {
    EXPECT_EQ(SendMessageA(hwndOf(form->sfx), BM_GETCHECK, 0, 0), BST_CHECKED);
    click(form->level);
    click(form->level);  // chosen already: nothing changes, nothing runs
    for (TRadioButton* radio : {form->sfx, form->mem, form->raw}) {
        EXPECT_EQ(SendMessageA(hwndOf(radio), BM_GETCHECK, 0, 0), BST_UNCHECKED) << radio->Name();
    }
    EXPECT_TRUE(form->level->Checked());
    form->raw->SetFocus();
    pressSpace();
    EXPECT_TRUE(form->raw->Checked());
    EXPECT_FALSE(form->level->Checked());
    EXPECT_EQ(form->chosen, (std::vector<std::string>{"level", "raw"}));
    EXPECT_FALSE(IsWindowEnabled(hwndOf(form->value))) << "the handler greys per mode";
}

TEST_F(KindsFormTest, TabEntersTheGroupAtTheChosenButtonAndLeavesItAtTheNextStop) {
    form->level->SetChecked(true);
    EXPECT_EQ(tabWalk(form->Run, 3), (std::vector<std::string>{"Pages", "level", "forward"}));
    EXPECT_EQ(tabWalk(form->forward, 2, true), (std::vector<std::string>{"level", "Pages"}));
}

TEST_F(KindsFormTest, ArrowKeysMoveTheChoiceAndTheFocusRoundTheGroup) {
    form->sfx->SetFocus();
    const std::vector<std::pair<WPARAM, std::string>> steps = {
        {VK_DOWN, "mem"}, {VK_RIGHT, "level"}, {VK_DOWN, "raw"},
        {VK_DOWN, "sfx"}, {VK_UP, "raw"},      {VK_LEFT, "level"},
    };
    for (const auto& [key, expected] : steps) {
        press(key);
        EXPECT_EQ(focusedName(), expected);
        EXPECT_TRUE(dynamic_cast<TRadioButton&>(*form->FindComponent(expected)).Checked());
    }
    form->mem->SetEnabled(false);
    press(VK_UP);
    EXPECT_EQ(focusedName(), "sfx") << "a greyed button is passed by";
}

TEST_F(KindsFormTest, ADropDownListOpensWithTheItemOfItsRowAndTakesNoTyping) {
    HWND list = hwndOf(form->target);
    EXPECT_EQ(SendMessageA(list, CB_GETCOUNT, 0, 0), 6);
    EXPECT_EQ(form->target->ItemIndex(), 0);
    EXPECT_EQ(form->target->Text(), "C64 (64)");
    char shown[64] = "";
    SendMessageA(list, CB_GETLBTEXT, 5, reinterpret_cast<LPARAM>(shown));
    EXPECT_STREQ(shown, "PET & BBC @ 3.x");
    EXPECT_EQ(GetWindowLongA(list, GWL_STYLE) & 3, CBS_DROPDOWNLIST);
    form->target->SetItemIndex(6);
    EXPECT_EQ(form->target->ItemIndex(), -1);
}

TEST_F(KindsFormTest, UpAndDownChooseWhileTheListIsClosed) {
    form->target->SetFocus();
    std::vector<std::string> chosen;
    for (WPARAM key : {VK_DOWN, VK_DOWN, VK_UP, VK_UP, VK_UP}) {
        press(key);
        chosen.push_back(form->target->Text());
    }
    EXPECT_EQ(chosen, (std::vector<std::string>{"C16 (16)", "Plus/4 (4)", "C16 (16)", "C64 (64)",
                                                "C64 (64)"}));
    EXPECT_TRUE(form->sfx->Checked()) << "the arrow keys were the list's";
}

TEST_F(KindsFormTest, TheMouseOpensTheListAndChoosesAnItem) {
    HWND list = hwndOf(form->target);
    RECT field;
    GetClientRect(list, &field);
    const LPARAM middle = MAKELPARAM(field.right / 2, field.bottom / 2);
    SendMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, middle);
    SendMessageA(list, WM_LBUTTONUP, 0, middle);
    handlePending();
    ASSERT_TRUE(SendMessageA(list, CB_GETDROPPEDSTATE, 0, 0)) << "the list opened";
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    GetComboBoxInfo(list, &info);
    RECT item;
    SendMessageA(info.hwndList, LB_GETITEMRECT, 4, reinterpret_cast<LPARAM>(&item));
    const LPARAM onItem = MAKELPARAM((item.left + item.right) / 2, (item.top + item.bottom) / 2);
    SendMessageA(info.hwndList, WM_MOUSEMOVE, 0, onItem);
    SendMessageA(info.hwndList, WM_LBUTTONDOWN, MK_LBUTTON, onItem);
    SendMessageA(info.hwndList, WM_LBUTTONUP, 0, onItem);
    handlePending();
    EXPECT_FALSE(SendMessageA(list, CB_GETDROPPEDSTATE, 0, 0)) << "the list closed";
    EXPECT_EQ(form->target->Text(), "Atari 400/800/XL/XE (168)");
}

TEST_F(KindsFormTest, ReturnAndEscapeInAnOpenListAreTheLists) {
    // The pointer rests away from the list, as a person's who uses the keys: an open list
    // follows the pointer over it, and a new server puts it in the middle, where the form is.
    SetCursorPos(0, 0);
    form->target->SetFocus();
    HWND list = hwndOf(form->target);
    SendMessageA(list, CB_SHOWDROPDOWN, TRUE, 0);
    handlePending();
    press(VK_DOWN);
    press(VK_RETURN);
    EXPECT_FALSE(SendMessageA(list, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_EQ(form->target->Text(), "C16 (16)");
    SendMessageA(list, CB_SHOWDROPDOWN, TRUE, 0);
    handlePending();
    press(VK_ESCAPE);
    EXPECT_FALSE(SendMessageA(list, CB_GETDROPPEDSTATE, 0, 0));
}

TEST_F(KindsFormTest, AGreyedListIsDisabledAndPassedByTheTabKey) {
    form->target->SetEnabled(false);
    EXPECT_FALSE(IsWindowEnabled(hwndOf(form->target)));
    EXPECT_EQ(tabWalk(form->compat, 1), (std::vector<std::string>{"value"}));
}

TEST_F(KindsFormTest, RadioButtonsAndTheListStandWhereTheirRowsPutThem) {
    const Bounds group = form->Mode->BoundsRect();
    for (TRadioButton* radio : form->sfx->Group()) {
        const Bounds shown = radio->BoundsRect();
        EXPECT_EQ(std::vector<int>(
                      {shown.left - group.left, shown.top - group.top, shown.width, shown.height}),
                  std::vector<int>({8, 16 + 20 * radio->TabOrder(), 121, 17}))
            << radio->Name();
    }
    const Bounds list = form->target->BoundsRect(), value = form->value->BoundsRect();
    EXPECT_EQ(
        std::vector<int>({list.left - value.left, value.top - list.top, list.width, list.height}),
        std::vector<int>({0, 56, 153, 21}))
        << "the closed list is as high as its row";
}
