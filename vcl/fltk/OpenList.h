// The open list of a drop-down list: a borderless window under the field that holds the pointer
// and the keys until it closes, as the classic drop-down list's list does. Up and Down move the
// highlight; Return, a click on an item, F4 or Alt+Up/Down take the highlighted item; Escape or
// a click elsewhere closes it unchanged; Tab takes the item and hands the Tab on.
#pragma once

#include <FL/Fl_Menu_Window.H>

#include <string>
#include <vector>

class OpenList : public Fl_Menu_Window {
  public:
    // How the list closed.
    enum class Ending { open, taken, cancelled, tabbed, shiftTabbed };

    OpenList(int x, int y, int w, int itemHeight, const std::vector<std::string>& items,
             int highlighted);
    void font(Fl_Font face, Fl_Fontsize size);

    // Shows the list and waits until it closes; the item highlighted then, or -1.
    int pickFrom();
    Ending ending() const { return ending_; }

    int handle(int event) override;

  protected:
    void draw() override;

  private:
    void takeKey();
    void pointerMoved();
    int itemAt(int screenX, int screenY) const;
    void highlight(int item);
    void close(Ending ending);

    const std::vector<std::string>& items_;
    int itemHeight_;
    int highlighted_;
    Fl_Font face_ = FL_HELVETICA;
    Fl_Fontsize size_ = FL_NORMAL_SIZE;
    Ending ending_ = Ending::open;
    int pointerX_ = 0, pointerY_ = 0;  // on the screen, where the pointer was last seen
};
