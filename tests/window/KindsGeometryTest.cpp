// At the screen's density (ctest runs this at 96, 120, 144 and 192 dpi), radio buttons and
// drop-down lists stand where their rows put them, their texts fit, and nothing overlaps.
// The form's headers come first: the X headers under the FLTK ones define names such as None.
#include "KindsForm.h"
// clang-format off
#include <gtest/gtest.h>
#include <FL/Fl.H>
#include <FL/Fl_Menu_.H>
#include <FL/fl_draw.H>
// clang-format on

#include <algorithm>
#include <memory>
#include <vector>

#include "ClippedCheckButton.h"
#include "Native.h"
#include "Scale.h"

namespace {
const Fl_Widget* widgetOf(const TControl* control) {
    return control->Native()->widget;
}

int textWidth(const char* text, Fl_Font font, Fl_Fontsize size) {
    fl_font(font, size);
    return static_cast<int>(fl_width(text) + 0.999);
}

// The room a drop-down list leaves its text: the field less its frame, the arrow button (a
// scroll bar's 17 pixels at 96 dpi, scaled) and the text's own margin of 3 a side.
int textRoom(const Fl_Widget* list) {
    return list->w() - 2 * Fl::box_dx(FL_DOWN_BOX) - scaled(17) - 2 * 3;
}

bool overlap(const Fl_Widget* a, const Fl_Widget* b) {
    return a->x() < b->x() + b->w() && b->x() < a->x() + a->w() && a->y() < b->y() + b->h() &&
           b->y() < a->y() + a->h();
}

class KindsGeometryTest : public testing::Test {
  protected:
    void SetUp() override { form = std::make_unique<KindsForm>(nullptr); }

    std::vector<TControl*> leaves() const {
        std::vector<TControl*> found;
        for (const ControlRow& row : kinds::kRows) {
            if (row.kind != ControlKind::PageControl && row.kind != ControlKind::TabSheet &&
                row.kind != ControlKind::GroupBox) {
                found.push_back(dynamic_cast<TControl*>(form->FindComponent(row.name)));
            }
        }
        return found;
    }

    std::unique_ptr<KindsForm> form;
};
}  // namespace

TEST_F(KindsGeometryTest, RadioButtonsAndListsStandWhereTheirRowsPutThem) {
    const Bounds group = form->Mode->BoundsRect();
    for (TRadioButton* radio : form->sfx->Group()) {
        const Bounds shown = radio->BoundsRect();
        const int top = 16 + 20 * radio->TabOrder();
        EXPECT_NEAR(shown.left, group.left + 8, 1) << radio->Name();
        EXPECT_NEAR(shown.top, group.top + top, 1) << radio->Name();
        EXPECT_NEAR(shown.width, 121, 1) << radio->Name();
        EXPECT_NEAR(shown.height, 17, 1) << radio->Name();
    }
    const Bounds list = form->target->BoundsRect(), value = form->value->BoundsRect();
    EXPECT_EQ(list.left, value.left) << "the list and the field below it line up";
    EXPECT_NEAR(list.top, value.top - 56, 1);
    EXPECT_NEAR(list.width, 153, 1);
    EXPECT_NEAR(list.height, 21, 1);
}

TEST_F(KindsGeometryTest, EveryCaptionAndItemFitsItsControl) {
    for (TRadioButton* radio : form->sfx->Group()) {
        const auto* widget = dynamic_cast<const ClippedCheckButton*>(widgetOf(radio));
        ASSERT_NE(widget, nullptr);
        fl_font(widget->labelfont(), widget->labelsize());
        EXPECT_LE(fl_height(), widget->h()) << radio->Name();
        EXPECT_LE(widget->squareSide(), widget->h()) << radio->Name();
        EXPECT_LE(textWidth(radio->Caption().c_str(), widget->labelfont(), widget->labelsize()),
                  widget->captionRoom())
            << radio->Name();
    }
    const auto* list = static_cast<const Fl_Menu_*>(widgetOf(form->target));
    fl_font(list->textfont(), list->textsize());
    EXPECT_LE(fl_height(), list->h() - 2 * Fl::box_dy(FL_DOWN_BOX));
    for (const std::string& item : form->target->Items()) {
        EXPECT_LE(textWidth(item.c_str(), list->textfont(), list->textsize()), textRoom(list))
            << item;
    }
}

TEST_F(KindsGeometryTest, NoControlRunsIntoAnother) {
    const std::vector<TControl*> all = leaves();
    for (std::size_t i = 0; i < all.size(); ++i) {
        for (std::size_t j = i + 1; j < all.size(); ++j) {
            EXPECT_FALSE(overlap(widgetOf(all[i]), widgetOf(all[j])))
                << all[i]->Name() << " and " << all[j]->Name();
        }
    }
}
