// Plain FLTK showing the controls of corvinta's main window with FLTK's own defaults (its font,
// sizes, scheme and placement): what the start-up benchmark holds corvinta's first frame and
// memory against. The rows come from the window's layout table, written in at build time.
#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Choice.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Round_Button.H>
#include <FL/Fl_Tabs.H>

#include <iterator>
#include <vector>

#include "PlainLayout.h"
#include "PlainLayout.inc"

namespace {

// A page lies below the row of tabs; its controls are placed from its inner corner.
constexpr int kTabRowHeight = 20;
constexpr int kPageInsetLeft = 4, kPageInsetTop = 24;

struct Origin {
    int x = 0, y = 0;
};

// A row's widget and the corner its own controls are placed from.
struct Built {
    Fl_Widget* widget;
    Origin inner;
};

Fl_Widget* make(const PlainRow& row, int x, int y, int w, int h) {
    switch (row.kind) {
        case PlainKind::Tabs:
            return new Fl_Tabs(x, y, w, h);
        case PlainKind::Page:
            return new Fl_Group(x, y, w, h, row.caption);
        case PlainKind::Frame: {
            auto* frame = new Fl_Group(x, y, w, h, row.caption);
            frame->box(FL_ENGRAVED_FRAME);
            frame->align(FL_ALIGN_TOP_LEFT | FL_ALIGN_INSIDE);
            return frame;
        }
        case PlainKind::Input: {
            auto* input = new Fl_Input(x, y, w, h);
            input->value(row.caption);
            return input;
        }
        case PlainKind::CheckButton: {
            auto* check = new Fl_Check_Button(x, y, w, h, row.caption);
            check->value(row.checked);
            return check;
        }
        case PlainKind::Button:
            return new Fl_Button(x, y, w, h, row.caption);
        case PlainKind::RadioButton: {
            auto* radio = new Fl_Round_Button(x, y, w, h, row.caption);
            radio->type(FL_RADIO_BUTTON);
            radio->value(row.checked);
            return radio;
        }
        case PlainKind::Choice: {
            auto* choice = new Fl_Choice(x, y, w, h);
            for (int item = 0; item < row.itemCount; ++item) {
                choice->add(row.items[item]);
            }
            choice->value(row.itemIndex);
            return choice;
        }
        case PlainKind::Box:
            break;
    }
    auto* box = new Fl_Box(x, y, w, h, row.caption);
    box->align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE);
    return box;
}

// A page fills its tab control below the row of tabs; any other widget lies at its row's place.
Built place(const PlainRow& row, const Built& parent) {
    Built built{};
    if (row.kind == PlainKind::Page) {
        const Fl_Widget* tabs = parent.widget;
        built.widget =
            make(row, tabs->x(), tabs->y() + kTabRowHeight, tabs->w(), tabs->h() - kTabRowHeight);
        built.inner = {tabs->x() + kPageInsetLeft, tabs->y() + kPageInsetTop};
    } else {
        built.widget =
            make(row, parent.inner.x + row.left, parent.inner.y + row.top, row.width, row.height);
        built.inner = {built.widget->x(), built.widget->y()};
    }
    if (Fl_Group* group = built.widget->as_group()) {
        group->end();
    }
    parent.widget->as_group()->add(built.widget);
    return built;
}

void applyLooks(Fl_Widget* widget, const PlainRow& row) {
    if (row.tooltip) {
        widget->tooltip(row.tooltip);
    }
    if (row.fontHeight > 0) {
        widget->labelsize(row.fontHeight);
    }
    if (row.bold) {
        widget->labelfont(FL_HELVETICA_BOLD);
    }
}

}  // namespace

int main(int argc, char** argv) {
    auto* window = new Fl_Double_Window(kPlainForm.width, kPlainForm.height, kPlainForm.caption);
    window->end();
    const Built onWindow{window, {}};
    std::vector<Built> built;
    built.reserve(std::size(kPlainRows));
    for (const PlainRow& row : kPlainRows) {
        built.push_back(place(row, row.parent == kPlainOnWindow ? onWindow : built[row.parent]));
        applyLooks(built.back().widget, row);
    }
    Fl_Widget* page = built[kPlainForm.shownPage].widget;
    static_cast<Fl_Tabs*>(page->parent())->value(page);
    window->show(argc, argv);
    return Fl::run();
}
