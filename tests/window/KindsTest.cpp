// The control kinds as a user meets them on FLTK: greyed controls, radio groups and drop-down
// lists in a small form of their own, driven with the toolkit's own events.
// The form's headers come first: the X headers under the FLTK ones define names such as None.
#include "KindsForm.h"
#include "ScriptedServices.h"
#include "ServicesForTests.h"
// clang-format off
#include <FL/Fl.H>
#include <FL/Fl_Menu_.H>
#include <FL/Fl_Window.H>
// clang-format on

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Native.h"

namespace {
// The toolkit's own widget behind a control, so that a test can compare what FLTK holds with what
// the control reports.
Fl_Widget* widgetOf(const TControl* control) {
    return control->Native()->widget;
}

class KindsTest : public testing::Test {
  protected:
    // The services are in place before the form is built. The check at the end lets FLTK work off
    // the events of showing the window before a test sends its own.
    void SetUp() override {
        usePlatformServices(&services);
        form = std::make_unique<KindsForm>(nullptr);
        backend::showMainWindow(form->Native(), "Corvinta");
        Fl::check();
    }
    // The form goes first, while the services are still installed; only then is the pointer to
    // this fixture's member withdrawn.
    void TearDown() override {
        form.reset();
        usePlatformServices(nullptr);
    }

    // A press and release of the left button over the control's centre, routed by the window
    // as the toolkit routes the pointer's events.
    void click(const TControl* control) {
        // FLTK places a widget relative to its window, so these are window coordinates: a control
        // at x 20 and 97 wide is hit at 20 + 48 = 68.
        const Fl_Widget* widget = widgetOf(control);
        Fl::e_x = widget->x() + widget->w() / 2;
        Fl::e_y = widget->y() + widget->h() / 2;
        Fl::e_keysym = FL_Button + FL_LEFT_MOUSE;
        Fl::e_state = FL_BUTTON1;
        // The event goes to the window, not to the control, so the toolkit itself decides whether
        // a greyed control is passed over. A direct call of the widget's handler would skip that
        // decision.
        Fl::handle(FL_PUSH, widgetOf(form->Run)->window());
        Fl::e_state = 0;
        Fl::handle(FL_RELEASE, widgetOf(form->Run)->window());
        Fl::check();
    }

    // A key as the toolkit reports it; a letter also types its text.
    void press(int key, int state = 0) {
        // Static because Fl::e_text keeps pointing at it after the call returns.
        static char text[2] = "";
        // Only a to z carry text. Space, Tab and the arrows arrive with an empty text and length
        // 0, so controls must recognise them by key alone.
        text[0] = key >= 'a' && key <= 'z' ? static_cast<char>(key) : '\0';
        Fl::e_keysym = key;
        Fl::e_state = state;
        Fl::e_text = text;
        Fl::e_length = text[0] ? 1 : 0;
        Fl::handle(FL_KEYBOARD, widgetOf(form->Run)->window());
        Fl::check();
    }

    std::string focusedName() const { return focusedStopName(*form); }

    std::vector<std::string> tabWalk(TControl* start, int count, int state = 0) {
        // The leading :: picks the free function; without it the name would find this member
        // again. The callback sends each Tab through press(), with the modifier state given.
        return ::tabWalk(*form, start, count, [&] { press(FL_Tab, state); });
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
    // Had the click given the greyed field the focus, this letter would show up in its text.
    press('x');
    EXPECT_EQ(form->runs, 0);
    EXPECT_FALSE(form->forward->Checked());
    EXPECT_EQ(form->value->Text(), "auto");
    EXPECT_FALSE(form->value->Focused());

    // The field stays greyed. The count of exactly one run below also shows that the earlier click
    // was dropped, not kept for later.
    form->Run->SetEnabled(true);
    form->forward->SetEnabled(true);
    click(form->Run);
    click(form->forward);
    EXPECT_EQ(form->runs, 1);
    EXPECT_TRUE(form->forward->Checked());
}

TEST_F(KindsTest, AGreyedControlLooksGreyedAndSaysSo) {
    // Options comes last on purpose: active_r() also looks at the parents, so once the group box
    // is greyed, forward inside it would read as inactive whatever its own state.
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
    // The full round is Run, Pages, the radio group as one stop, forward, compat, target, value.
    // Backwards from Run it wraps round to value, which is greyed, and so lands on target.
    EXPECT_EQ(tabWalk(form->Run, 3), (std::vector<std::string>{"Pages", "sfx", "forward"}));
    EXPECT_EQ(tabWalk(form->Run, 1, FL_SHIFT), (std::vector<std::string>{"target"}));
}

TEST_F(KindsTest, AGreyedGroupBoxGreysWhatItHoldsAndGivesEachItsOwnStateBack) {
    form->compat->SetEnabled(false);
    form->Options->SetEnabled(false);
    // Enabled() reports the control's own setting, which the box leaves alone; active_r() and
    // CanFocus() take the greyed parent into account.
    EXPECT_TRUE(form->forward->Enabled());
    EXPECT_FALSE(widgetOf(form->forward)->active_r());
    EXPECT_FALSE(form->forward->CanFocus());
    EXPECT_EQ(tabWalk(form->sfx, 2), (std::vector<std::string>{"target", "value"}));

    form->Options->SetEnabled(true);
    EXPECT_TRUE(widgetOf(form->forward)->active_r());
    // compat was greyed by itself before the box was, so enabling the box must not enable it.
    EXPECT_FALSE(widgetOf(form->compat)->active_r());
    EXPECT_EQ(tabWalk(form->sfx, 2), (std::vector<std::string>{"forward", "target"}));
}

TEST_F(KindsTest, ARadioGroupOpensWithTheChoiceOfItsRows) {
    EXPECT_TRUE(form->sfx->Checked());
    for (TRadioButton* radio : {form->mem, form->level, form->raw}) {
        EXPECT_FALSE(radio->Checked()) << radio->Name();
    }
    // Each button can name its whole group, itself included, in the order of the rows.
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
    // Clearing a button is not a choice: its handler stays silent, and the list keeps its single
    // entry.
    form->mem->SetChecked(false);
    EXPECT_FALSE(form->mem->Checked());
    EXPECT_EQ(form->chosen.size(), 1u);
}

TEST_F(KindsTest, TabEntersTheGroupAtTheChosenButtonAndLeavesItAtTheNextStop) {
    form->level->SetChecked(true);
    // After the chosen button Tab goes straight to forward; raw, the next button of the group, is
    // not a stop of its own.
    EXPECT_EQ(tabWalk(form->Run, 3), (std::vector<std::string>{"Pages", "level", "forward"}));
    EXPECT_EQ(tabWalk(form->forward, 2, FL_SHIFT), (std::vector<std::string>{"level", "Pages"}));
    form->level->SetEnabled(false);  // a greyed choice: the group is entered at its first button
    EXPECT_EQ(tabWalk(form->Pages, 1), (std::vector<std::string>{"sfx"}));
}

TEST_F(KindsTest, ArrowKeysMoveTheChoiceAndTheFocusRoundTheGroup) {
    form->sfx->SetFocus();
    // Down and Right go forward, Up and Left go back. Both ends wrap: Down from raw reaches sfx,
    // and Up from sfx reaches raw.
    const std::vector<std::pair<int, std::string>> steps = {
        {FL_Down, "mem"}, {FL_Right, "level"}, {FL_Down, "raw"},
        {FL_Down, "sfx"}, {FL_Up, "raw"},      {FL_Left, "level"},
    };
    for (const auto& [key, expected] : steps) {
        press(key);
        EXPECT_EQ(focusedName(), expected);
        EXPECT_TRUE(dynamic_cast<TRadioButton&>(*form->FindComponent(expected)).Checked());
    }
    // One handler run per key press, in the order of the steps.
    EXPECT_EQ(form->chosen,
              (std::vector<std::string>{"mem", "level", "raw", "sfx", "raw", "level"}));
    // The choice stands on level here, so Up would reach mem next; with mem greyed it goes one
    // further.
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

namespace {
// Clicks an item of the drop-down list's open menu, as soon as it is open.
struct MenuClick {
    // Counted from 0.
    int item;
    // The number of items in the menu, by which its height is divided into rows.
    int items;
};

// An open menu runs an event loop of its own and the call that opened it does not return until it
// closes, so the click has to come from a timeout. Until a window holds the grab, the callback
// queues itself again.
void clickOpenMenu(void* data) {
    const auto* click = static_cast<const MenuClick*>(data);
    Fl_Window* menu = Fl::grab();
    if (!menu) {
        Fl::repeat_timeout(0.02, clickOpenMenu, data);
        return;
    }
    const int inset = Fl::box_dy(menu->box());
    // Rows are taken as equally high inside the border. With a height of 124, a border of 2 and 6
    // items a row is 20 high, and item 4 is hit at 2 + 80 + 10 = 92.
    const int itemHeight = (menu->h() - 2 * inset) / click->items;
    Fl::e_x_root = menu->x() + menu->w() / 2;
    Fl::e_y_root = menu->y() + inset + itemHeight * click->item + itemHeight / 2;
    Fl::e_x = Fl::e_x_root - menu->x();
    Fl::e_y = Fl::e_y_root - menu->y();
    // Not a quick click, so that the release is taken as choosing the item under the pointer.
    Fl::e_is_click = 0;
    Fl::handle(FL_PUSH, menu);
    Fl::handle(FL_RELEASE, menu);
}
}  // namespace

TEST_F(KindsTest, ADropDownListOpensWithTheItemOfItsRowShownAsGiven) {
    EXPECT_EQ(form->target->Items().size(), 6u);
    EXPECT_EQ(form->target->ItemIndex(), 0);
    EXPECT_EQ(form->target->Text(), "C64 (64)");
    const auto* list = static_cast<const Fl_Menu_*>(widgetOf(form->target));
    EXPECT_EQ(list->size(), 7) << "six items, no submenus, and the end";
    // FLTK's add() reads a slash in a label as a path into a submenu; the item must stay whole. In
    // the label below, & and @ are doubled because FLTK draws a single one as an underline or a
    // symbol.
    EXPECT_STREQ(list->menu()[2].label(), "Plus/4 (4)");
    EXPECT_STREQ(list->menu()[5].label(), "PET && BBC @@ 3.x");  // drawn as given
}

TEST_F(KindsTest, UpAndDownChooseWhileTheListIsClosed) {
    form->target->SetFocus();
    std::vector<std::string> chosen;
    // The index goes 1, 2, 1, 0 and then stays at 0: the ends do not wrap, unlike the radio
    // group's.
    for (int key : {FL_Down, FL_Down, FL_Up, FL_Up, FL_Up}) {
        press(key);
        chosen.push_back(form->target->Text());
    }
    EXPECT_EQ(chosen, (std::vector<std::string>{"C16 (16)", "Plus/4 (4)", "C16 (16)", "C64 (64)",
                                                "C64 (64)"}));
    form->target->SetItemIndex(5);
    press(FL_Down);
    EXPECT_EQ(form->target->ItemIndex(), 5) << "the last item stays";
    EXPECT_TRUE(form->sfx->Checked()) << "the arrow keys were the list's";
}

TEST_F(KindsTest, TheMouseOpensTheListAndChoosesAnItem) {
    MenuClick item{4, 6};
    // Queued before the click, since click() returns only after the menu has closed.
    Fl::add_timeout(0.02, clickOpenMenu, &item);
    click(form->target);
    EXPECT_EQ(form->target->ItemIndex(), 4);
    EXPECT_EQ(form->target->Text(), "Atari 400/800/XL/XE (168)");
    EXPECT_EQ(Fl::grab(), nullptr) << "the list closed";
}

namespace {
// Keys pressed once the list is open, as X delivers them: to the main window, whose open list
// holds the keyboard.
struct KeysInOpenList {
    Fl_Window* window;
    std::vector<std::pair<int, int>> keys;  // key, modifier state
    // Tells a list that never opened from one that opened and closed without a change.
    bool opened = false;
};

// Waits for the open list as clickOpenMenu does, then sends all keys in one go.
void pressInOpenList(void* data) {
    auto* script = static_cast<KeysInOpenList*>(data);
    if (!Fl::grab()) {
        Fl::repeat_timeout(0.02, pressInOpenList, data);
        return;
    }
    script->opened = true;
    for (const auto& [key, state] : script->keys) {
        Fl::e_keysym = key;
        Fl::e_state = state;
        Fl::e_text = const_cast<char*>("");
        Fl::e_length = 0;
        Fl::handle(FL_KEYBOARD, script->window);
    }
}
}  // namespace

// Open by Space, F4 or Alt+Down; Up and Down move; Return takes the item, Escape keeps the old
// one, Tab and Shift+Tab take it and move on; otherwise the focus stays on the list.
TEST_F(KindsTest, TheOpenListIsWorkedWithTheKeysAsOnWindows) {
    // The neighbours in the Tab order are taken from real walks before the cases run, while the
    // list is closed.
    const std::string before = tabWalk(form->target, 1, FL_SHIFT).front();
    const std::string after = tabWalk(form->target, 1).front();
    struct Case {
        int openKey, openState;
        std::vector<std::pair<int, int>> keys;
        // The item index expected at the end, counted from the 0 that each case starts with.
        int chosen;
        std::string focused;
    };
    // In the second row the index goes 1, 2, 1 and Enter keeps 1. In the last, End and a letter
    // move nothing, so Enter takes item 0 again.
    const Case cases[] = {
        {' ', 0, {{FL_Down, 0}, {FL_Down, 0}, {FL_Enter, 0}}, 2, "target"},
        {FL_F + 4, 0, {{FL_Down, 0}, {FL_Down, 0}, {FL_Up, 0}, {FL_KP_Enter, 0}}, 1, "target"},
        {FL_Down, FL_ALT, {{FL_Down, 0}, {FL_Escape, 0}}, 0, "target"},
        {' ', 0, {{FL_Down, 0}, {FL_Down, 0}, {FL_Down, 0}, {FL_Tab, 0}}, 3, after},
        {' ', 0, {{FL_Down, 0}, {FL_Tab, FL_SHIFT}}, 1, before},
        {' ', 0, {{FL_Up, 0}, {FL_Down, FL_ALT}}, 0, "target"},
        {' ', 0, {{FL_End, 0}, {'x', 0}, {FL_Enter, 0}}, 0, "target"},
    };
    for (const Case& row : cases) {
        form->target->SetItemIndex(0);
        form->target->SetFocus();
        KeysInOpenList script{widgetOf(form->Run)->window(), row.keys};
        Fl::add_timeout(0.02, pressInOpenList, &script);
        press(row.openKey, row.openState);
        // If the key did not open the list, the callback is still queued with a pointer to this
        // pass's script, which is about to go out of scope.
        Fl::remove_timeout(pressInOpenList, &script);
        EXPECT_TRUE(script.opened) << "opened by key " << row.openKey;
        EXPECT_EQ(Fl::grab(), nullptr) << "the list closed";
        EXPECT_EQ(form->target->ItemIndex(), row.chosen) << "opened by key " << row.openKey;
        EXPECT_EQ(focusedName(), row.focused) << "opened by key " << row.openKey;
    }
    EXPECT_EQ(form->runs, 0) << "Return in the open list pressed no button";
    EXPECT_TRUE(form->sfx->Checked());
}

TEST_F(KindsTest, AnIndexOutsideTheItemsChoosesNone) {
    // Six items have the indexes 0 to 5, so 6 is the first one outside. It clears the choice, and
    // a valid index afterwards works as before.
    form->target->SetItemIndex(6);
    EXPECT_EQ(form->target->ItemIndex(), -1);
    EXPECT_EQ(form->target->Text(), "");
    form->target->SetItemIndex(3);
    EXPECT_EQ(form->target->Text(), "VIC-20 +3 kB (23)");
}

TEST_F(KindsTest, AGreyedListNeitherOpensNorTakesTheFocus) {
    form->target->SetEnabled(false);
    MenuClick item{4, 6};
    Fl::add_timeout(0.02, clickOpenMenu, &item);
    click(form->target);
    // With no menu to find, the callback would queue itself for ever and outlive the local item it
    // points to. Had the list opened, item 4 would be chosen now.
    Fl::remove_timeout(clickOpenMenu, &item);
    EXPECT_EQ(form->target->ItemIndex(), 0);
    EXPECT_EQ(tabWalk(form->compat, 1), (std::vector<std::string>{"value"}));
}
