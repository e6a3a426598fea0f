// The one dispatch over control kinds: each kind reaches the entry at its own place.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "ControlKinds.h"

namespace {
struct Made {
    virtual ~Made() = default;
    virtual std::string what() const = 0;
};

// A type per place, so that a test sees which one a kind made, and with which arguments.
template <int Place>
struct MadeAt : Made {
    MadeAt(const std::string& label, int number) : label(label), number(number) {}
    std::string what() const override {
        return std::to_string(Place) + ":" + label + ":" + std::to_string(number);
    }
    std::string label;
    int number;
};

struct KindCase {
    ControlKind kind;
    const char* expected;
};

const KindCase kCases[] = {
    {ControlKind::PageControl, "0:pages:7"}, {ControlKind::TabSheet, "1:pages:7"},
    {ControlKind::GroupBox, "2:pages:7"},    {ControlKind::Label, "3:pages:7"},
    {ControlKind::Edit, "4:pages:7"},        {ControlKind::CheckBox, "5:pages:7"},
    {ControlKind::Button, "6:pages:7"},
};

// Names the case in test listings, in place of its bytes.
void PrintTo(const KindCase& c, std::ostream* out) {
    *out << c.expected;
}

class ControlKinds : public testing::TestWithParam<KindCase> {};
}  // namespace

TEST_P(ControlKinds, EachKindMakesTheTypeAtItsPlaceFromTheArguments) {
    const std::string label = "pages";
    const std::unique_ptr<Made> made(
        makeOfKind<Made, MadeAt<0>, MadeAt<1>, MadeAt<2>, MadeAt<3>, MadeAt<4>, MadeAt<5>,
                   MadeAt<6>>(GetParam().kind, label, 7));
    EXPECT_EQ(made->what(), GetParam().expected);
}

TEST_P(ControlKinds, EachKindReadsTheEntryAtItsPlace) {
    constexpr KindTable<const char*> kTable = {"0", "1", "2", "3", "4", "5", "6"};
    EXPECT_EQ(std::string(entryFor(kTable, GetParam().kind)), std::string(GetParam().expected, 1));
}

INSTANTIATE_TEST_SUITE_P(EveryKind, ControlKinds, testing::ValuesIn(kCases));
