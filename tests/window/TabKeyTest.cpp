// The Tab key, pressed as a user presses it, walks each page in its designed order.
#include <FL/Fl.H>

#include <string>
#include <vector>

#include "DesignedTabOrder.h"
#include "FocusedStop.h"
#include "FormFixture.h"

namespace {
void pressTab(bool backwards) {
    Fl::e_keysym = FL_Tab;
    Fl::e_state = backwards ? FL_SHIFT : 0;
    Fl::handle(FL_KEYBOARD, Fl::first_window());
}

// Tab passes greyed controls, and enters a group of radio buttons at the chosen one only.
bool takesTheTab(const TControl& stop) {
    const auto* radio = dynamic_cast<const TRadioButton*>(&stop);
    return stop.Enabled() && (!radio || radio->Checked());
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
            visited.push_back(focusedStopName(*form));
        }
        return visited;
    }
};
}  // namespace

// From a page's first stop (INFO on a page without stops), Tab visits the page's stops that take
// it in their designed order, then INFO and the tab row, and comes round to the first again.
class TabKeyWalk : public TabKeyTest, public testing::WithParamInterface<PageTabOrder> {};

TEST_P(TabKeyWalk, VisitsThePageInItsDesignedOrderAndWrapsAround) {
    create();
    std::vector<std::string> round;
    for (const std::string& stop : GetParam().stops) {
        if (takesTheTab(control<TControl>(stop.c_str()))) {
            round.push_back(stop);
        }
    }
    round.insert(round.end(), {"helpbtn", "PageControl1"});
    std::vector<std::string> expected(round.begin() + 1, round.end());
    expected.push_back(round.front());
    EXPECT_EQ(walk(&control<TTabSheet>(GetParam().page), &control<TControl>(round.front().c_str()),
                   static_cast<int>(round.size())),
              expected);
}

INSTANTIATE_TEST_SUITE_P(EachPage, TabKeyWalk, testing::ValuesIn(kDesignedTabOrder),
                         [](const auto& info) { return std::string(info.param.page); });

TEST_F(TabKeyTest, ShiftTabGoesBackFromTheFirstFieldToTheTabs) {
    create();
    EXPECT_EQ(walk(form->TabSheet1, form->Edit1, 2, true),
              (std::vector<std::string>{"PageControl1", "helpbtn"}));
}

TEST_F(TabKeyTest, ArrowKeysOnTheTabsTurnOnePagePerPressAndKeepTheFocus) {
    create();
    walk(form->TabSheet1, form->PageControl1, 0);
    const std::vector<std::pair<int, int>> steps = {
        {FL_Right, 1}, {FL_Right, 2}, {FL_Left, 1}, {FL_Left, 0}, {FL_Left, 0}};
    for (const auto& [key, page] : steps) {
        Fl::e_keysym = key;
        Fl::e_state = 0;
        Fl::handle(FL_KEYBOARD, Fl::first_window());
        EXPECT_EQ(form->PageControl1->ActivePageIndex(), page);
        EXPECT_EQ(focusedStopName(*form), "PageControl1");
    }
}
