// The main window's layout table holds together: names, parents, tab stops and hints.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "Unit1.h"

namespace {
const FormSpec& form() {
    return unit1Layout();
}

bool takesFocus(ControlKind kind) {
    return kind == ControlKind::Edit || kind == ControlKind::CheckBox ||
           kind == ControlKind::Button || kind == ControlKind::PageControl ||
           kind == ControlKind::RadioButton || kind == ControlKind::ComboBox;
}
}  // namespace

TEST(LayoutTable, NamesAreUniqueAndParentsComeFirst) {
    std::set<std::string> seen;
    for (const ControlRow& row : form().controls) {
        if (row.parent) {
            EXPECT_TRUE(seen.contains(row.parent)) << row.name << " before its parent";
        }
        EXPECT_TRUE(seen.insert(row.name).second) << row.name << " twice";
    }
    EXPECT_TRUE(seen.contains(form().activePage));
}

TEST(LayoutTable, EveryControlThatTakesFocusHasItsOwnTabOrderAmongItsSiblings) {
    std::set<std::pair<std::string, int>> orders;
    for (const ControlRow& row : form().controls) {
        const std::string parent = row.parent ? row.parent : "";
        if (takesFocus(row.kind)) {
            EXPECT_NE(row.tabOrder, kNoTabStop) << row.name;
        }
        if (row.tabOrder != kNoTabStop) {
            EXPECT_TRUE(orders.insert({parent, row.tabOrder}).second)
                << row.name << " shares tab order " << row.tabOrder << " in " << parent;
        }
    }
}

TEST(LayoutTable, ChildrenLieInsideTheirParent) {
    std::map<std::string, const ControlRow*> byName;
    for (const ControlRow& row : form().controls) {
        byName[row.name] = &row;
        const ControlRow* parent = row.parent ? byName[row.parent] : nullptr;
        if (!parent || parent->kind == ControlKind::PageControl) {
            continue;
        }
        if (parent->kind == ControlKind::TabSheet) {
            parent = byName["PageControl1"];  // a page spans its page control, less the tabs
        }
        EXPECT_LE(row.place.left + row.place.width, parent->place.width) << row.name;
        EXPECT_LE(row.place.top + row.place.height, parent->place.height) << row.name;
    }
}

TEST(LayoutTable, OnlyTheWindowItselfSetsTheTitleAndSize) {
    EXPECT_STREQ(form().caption, "CorVinta");
    EXPECT_EQ(form().clientWidth, 497);
    EXPECT_EQ(form().clientHeight, 400);
    std::set<std::string> hinted;
    for (const ControlRow& row : form().controls) {
        if (row.hint) {
            hinted.insert(row.name);
        }
    }
    EXPECT_EQ(hinted,
              (std::set<std::string>{"sys", "r", "Edit14", "target", "effect", "load2", "Edit15",
                                     "passes2", "Edit19", "decruncher", "Edit16"}));
}
