// The Tab key, pressed as a user presses it, walks each page in its designed order.
#include <FL/Fl.H>

#include <string>
#include <vector>

#include "FormFixture.h"

namespace {
void pressTab(bool backwards) {
    Fl::e_keysym = FL_Tab;
    Fl::e_state = backwards ? FL_SHIFT : 0;
    Fl::handle(FL_KEYBOARD, Fl::first_window());
}

std::string focusedName(const TForm1& form) {
    for (TControl* stop : form.TabStops()) {
        if (stop->Focused()) {
            return stop->Name();
        }
    }
    return "(none)";
}

class TabKeyTest : public FormFixture {
  protected:
    // Shows the window on a page, focuses a control and presses Tab `count` times.
    std::vector<std::string> walk(TTabSheet* page, TControl* start, int count,
                                  bool backwards = false) {
        backend::showMainWindow(form->Native(), "Corvinta");
        form->PageControl1->SetActivePage(page);
        Fl::check();
        start->SetFocus();
        std::vector<std::string> visited;
        for (int i = 0; i < count; ++i) {
            pressTab(backwards);
            visited.push_back(focusedName(*form));
        }
        return visited;
    }
};
}  // namespace

TEST_F(TabKeyTest, CruncherPageLeavesTheEditsOfTheOptionsForLastAndWrapsAround) {
    create();
    EXPECT_EQ(walk(form->TabSheet1, form->Edit1, 20),
              (std::vector<std::string>{
                  "Edit2",  "Edit3",   "sys",   "Edit4",   "Button1",      "br_exo", "noeffect",
                  "br_out", "br_addf", "l",     "r",       "c16",          "m",      "p",
                  "Edit5",  "Edit6",   "Edit7", "helpbtn", "PageControl1", "Edit1"}));
}

TEST_F(TabKeyTest, BasicPageVisitsPackBeforeExtremeRenumber) {
    create();
    EXPECT_EQ(walk(form->TabSheet3, form->b_n, 4),
              (std::vector<std::string>{"b_p", "b_nn", "b_t", "b_t4"}));
}

TEST_F(TabKeyTest, ShiftTabGoesBackFromTheFirstFieldToTheTabs) {
    create();
    EXPECT_EQ(walk(form->TabSheet1, form->Edit1, 2, true),
              (std::vector<std::string>{"PageControl1", "helpbtn"}));
}

TEST_F(TabKeyTest, The2xPageWrapsAroundThroughTheTabs) {
    create();
    EXPECT_EQ(walk(form->TabSheet2, form->Button4, 3),
              (std::vector<std::string>{"helpbtn", "PageControl1", "Edit11"}));
}
