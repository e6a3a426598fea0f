// At the screen's density (ctest runs this at 96, 120, 144 and 192 dpi), every caption fits its
// scaled box as it does on Windows, and no text runs under another control.
// The form's headers come first: the X headers under fl_draw.H define names such as None.
#include "FormFixture.h"
#include "Unit1.h"
// clang-format off
#include <FL/Fl.H>
#include <FL/Fl_Menu_.H>
#include <FL/Fl_Tooltip.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
// clang-format on

#include <algorithm>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "ClippedCheckButton.h"
#include "Native.h"
#include "Scale.h"

namespace {
// The one caption that the Windows build cuts at 96 dpi; every other one is shown whole.
const std::string kCutOnWindows = "l";

// Overlaps that the design itself has: the banner's box (338 x 72 at 64, 112) reaches over the
// credit line (at 336, 176) below the banner's capitals.
const std::pair<std::string, std::string> kIntendedOverlaps[] = {{"Label10", "Label11"}};

struct Ink {
    std::string name;
    int left, top, right, bottom;  // screen pixels, right and bottom exclusive
};

Fl_Widget* widgetOf(const TControl& control) {
    return control.Native()->widget;
}

int captionWidth(const TControl& control) {
    const Fl_Widget* widget = widgetOf(control);
    fl_font(widget->labelfont(), widget->labelsize());
    return static_cast<int>(fl_width(control.Caption().c_str()) + 0.999);
}

// Where a control paints: a check box its square and its caption as far as it reaches (centred
// rows, so that the boxes of stacked check boxes may touch), any other control its box.
Ink inkOf(const TControl& control) {
    const Fl_Widget* w = widgetOf(control);
    Ink ink{control.Name(), w->x(), w->y(), w->x() + w->w(), w->y() + w->h()};
    if (const auto* box = dynamic_cast<const ClippedCheckButton*>(w)) {
        ink.right =
            std::min(ink.right, w->x() + w->w() - box->captionRoom() + captionWidth(control));
        fl_font(w->labelfont(), w->labelsize());
        const int height = std::max(box->squareSide(), fl_height());
        ink.top = w->y() + (w->h() - height) / 2;
        ink.bottom = ink.top + height;
    }
    return ink;
}

// Whether every item of a drop-down list fits the room the list leaves its text: the field less
// its frame, the arrow button (a scroll bar's 17 pixels at 96 dpi, scaled) and a margin of 3 a
// side; the item that does not fit, if any.
std::string itemCutIn(const TComboBox& list) {
    const auto* menu = static_cast<const Fl_Menu_*>(widgetOf(list));
    const int room = menu->w() - 2 * Fl::box_dx(FL_DOWN_BOX) - scaled(17) - 2 * 3;
    fl_font(menu->textfont(), menu->textsize());
    for (const std::string& item : list.Items()) {
        if (fl_width(item.c_str()) > room) {
            return item;
        }
    }
    return "";
}

bool overlap(const Ink& a, const Ink& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool intended(const std::string& a, const std::string& b) {
    return std::any_of(
        std::begin(kIntendedOverlaps), std::end(kIntendedOverlaps), [&](const auto& pair) {
            return (pair.first == a && pair.second == b) || (pair.first == b && pair.second == a);
        });
}

bool isLeaf(ControlKind kind) {
    return kind == ControlKind::Label || kind == ControlKind::Edit ||
           kind == ControlKind::CheckBox || kind == ControlKind::Button ||
           kind == ControlKind::RadioButton || kind == ControlKind::ComboBox;
}

// The page a control stands on, or nullptr for a control of the window itself.
const TControl* pageOf(const TControl& control) {
    for (const TControl* up = control.Parent(); up; up = up->Parent()) {
        if (up->Kind() == ControlKind::TabSheet) {
            return up;
        }
    }
    return nullptr;
}

class GeometryTest : public FormFixture {
  protected:
    std::vector<TControl*> controls(bool leavesOnly) {
        std::vector<TControl*> found;
        for (const ControlRow& row : unit1Layout().controls) {
            auto* control = dynamic_cast<TControl*>(form->FindComponent(row.name));
            if (control && (!leavesOnly || isLeaf(control->Kind()))) {
                found.push_back(control);
            }
        }
        return found;
    }
};
}  // namespace

TEST_F(GeometryTest, CaptionsAreWholeWhereTheWindowsBuildShowsThemWhole) {
    create();
    for (TControl* control : controls(true)) {
        const Fl_Widget* widget = widgetOf(*control);
        fl_font(widget->labelfont(), widget->labelsize());
        EXPECT_LE(fl_height(), widget->h()) << control->Name() << " is too low for its font";
        if (const auto* box = dynamic_cast<const ClippedCheckButton*>(widget)) {
            if (control->Name() != kCutOnWindows) {
                EXPECT_LE(captionWidth(*control), box->captionRoom()) << control->Name();
            }
        } else if (control->Kind() == ControlKind::Button) {
            EXPECT_LE(captionWidth(*control), widget->w() - Fl::box_dw(widget->box()))
                << control->Name();
        } else if (const auto* list = dynamic_cast<const TComboBox*>(control)) {
            EXPECT_EQ(itemCutIn(*list), "") << control->Name();
        }
    }
}

// A hint is shown by the toolkit's tooltip, which wraps its text at the spaces: measured as the
// tooltip measures it, none is wider than the window.
TEST_F(GeometryTest, NoHintIsWiderThanTheWindow) {
    create();
    const int windowWidth = widgetOf(*form->PageControl1)->window()->w();
    int hints = 0;
    for (TControl* control : controls(true)) {
        const char* hint = widgetOf(*control)->tooltip();
        if (!hint) {
            continue;
        }
        ++hints;
        fl_font(Fl_Tooltip::font(), Fl_Tooltip::size());
        int width = Fl_Tooltip::wrap_width(), height = 0;
        fl_measure(hint, width, height, 0);
        EXPECT_LE(width + 2 * Fl_Tooltip::margin_width(), windowWidth) << control->Name();
    }
    EXPECT_GT(hints, 0);
}

TEST_F(GeometryTest, ThreeCaptionsThatLiberationSansCutAtElevenPixelsAreWhole) {
    create();
    for (TCheckBox* box : {form->sys, form->r, form->b_nn}) {
        const auto* widget = dynamic_cast<const ClippedCheckButton*>(widgetOf(*box));
        ASSERT_NE(widget, nullptr);
        EXPECT_LE(captionWidth(*box), widget->captionRoom()) << box->Name();
    }
}

TEST_F(GeometryTest, NoTextRunsUnderAnotherControlOrOutOfItsPage) {
    create();
    const std::vector<TControl*> leaves = controls(true);
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        const Ink ink = inkOf(*leaves[i]);
        Fl_Widget* area = pageOf(*leaves[i]) ? widgetOf(*pageOf(*leaves[i]))
                                             : widgetOf(*form->PageControl1)->window();
        const int areaLeft = area->as_window() ? 0 : area->x();
        EXPECT_LE(ink.right, areaLeft + area->w()) << ink.name << " runs out of its page";
        if (!pageOf(*leaves[i])) {
            EXPECT_FALSE(overlap(ink, inkOf(*form->PageControl1))) << ink.name;
        }
        for (std::size_t j = i + 1; j < leaves.size(); ++j) {
            const TControl *a = pageOf(*leaves[i]), *b = pageOf(*leaves[j]);
            if ((a == b || !a || !b) && !intended(ink.name, leaves[j]->Name())) {
                EXPECT_FALSE(overlap(ink, inkOf(*leaves[j])))
                    << ink.name << " and " << leaves[j]->Name();
            }
        }
    }
}
