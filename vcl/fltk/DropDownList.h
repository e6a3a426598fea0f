// A drop-down list as the classic one looks and behaves: a white field with the chosen item and
// an arrow button as wide as a scroll bar, scaled with the screen; a fixed set of items, shown as
// they are given. A click, Space, F4 or Alt+Down opens the list, which then keeps the keys until
// it closes (see OpenList); while it is closed Up and Down choose the item before or after the
// chosen one, as on Windows.
#pragma once

#include <FL/Fl_Choice.H>
#include <FL/Fl_Menu_Item.H>

#include <span>
#include <string>
#include <vector>

class DropDownList : public Fl_Choice {
  public:
    using Fl_Choice::Fl_Choice;

    // The items, in order; none of their characters is read as a submenu, shortcut or symbol.
    void setItems(std::span<const char* const> items);
    int handle(int event) override;

  protected:
    void draw() override;

  private:
    bool opensOn(int event) const;
    void open();
    int itemHeight() const;
    void step(int by);
    void drawArrowButton(int left, int top, int width, int height);
    void drawChosenItem(int left, int top, int width, int height);

    std::vector<std::string> items_;   // as given
    std::vector<std::string> labels_;  // as the open list shows them, escaped for the toolkit
    std::vector<Fl_Menu_Item> entries_;
};
