// The Tab key's walk along a window's stops, as both backends ask for it.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "TabStops.h"

namespace {
constexpr auto kNone = std::nullopt;

struct TabCase {
    const char* name;
    std::string stops;  // one letter a stop: 'o' takes the focus, 'x' (hidden page) does not
    std::optional<std::size_t> current;
    bool backwards;
    std::optional<std::size_t> expected;
};

const TabCase kCases[] = {
    {"ForwardToTheNext", "ooo", 0, false, 1},
    {"BackwardToThePrevious", "ooo", 2, true, 1},
    {"ForwardFromTheLastGoesRoundToTheFirst", "ooo", 2, false, 0},
    {"BackwardFromTheFirstGoesRoundToTheLast", "ooo", 0, true, 2},
    {"ForwardFromNoStopTakesTheFirst", "ooo", kNone, false, 0},
    {"BackwardFromNoStopTakesTheLast", "ooo", kNone, true, 2},
    {"SkipsStopsThatCannotTakeTheFocus", "oxxo", 0, false, 3},
    {"SkipsBackwardsRoundTheStart", "oxox", 0, true, 2},
    {"FromNoStopSkipsTheFirstWhenItCannot", "xoo", kNone, false, 1},
    {"TheOnlyStopThatCanKeepsTheFocus", "xox", 1, false, 1},
    {"NoStopThatCanTakeIt", "xxx", 1, false, kNone},
    {"NoStopsAtAll", "", kNone, false, kNone},
};

// Names the case in test listings, in place of its bytes.
void PrintTo(const TabCase& c, std::ostream* out) {
    *out << c.name;
}

class TabStops : public testing::TestWithParam<TabCase> {};
}  // namespace

TEST_P(TabStops, FindsTheNextStopThatCanTakeTheFocus) {
    const TabCase& c = GetParam();
    const auto next = nextTabStop(c.stops.size(), c.current, c.backwards,
                                  [&](std::size_t index) { return c.stops.at(index) == 'o'; });
    EXPECT_EQ(next, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Walk, TabStops, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TabStopsList, StartsFromTheFocusedStopOrFromNoneWhenTheFocusIsElsewhere) {
    const std::vector<std::string> stops{"tabs", "hidden", "field"};
    const auto canTakeFocus = [](const std::string& stop) { return stop != "hidden"; };
    EXPECT_EQ(nextTabStop(stops, std::string("tabs"), false, canTakeFocus), 2u);
    EXPECT_EQ(nextTabStop(stops, std::string("field"), false, canTakeFocus), 0u);
    EXPECT_EQ(nextTabStop(stops, std::string("window"), false, canTakeFocus), 0u);
    EXPECT_EQ(nextTabStop(stops, std::string("window"), true, canTakeFocus), 2u);
}
