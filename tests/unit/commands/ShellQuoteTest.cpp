// Quoting of file names: round trips through the real /bin/sh, and the cmd.exe forms.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "ShellQuote.h"
#include "ThroughSh.h"

namespace {

struct QuoteCase {
    std::string name;
    std::string quoted;
};

TEST(QuoteForPosixShell, LeavesPlainNamesAndQuotesTheRest) {
    // An empty name must become '' or the argument would vanish from the command. Nothing can be
    // escaped inside single quotes, so an apostrophe closes them, adds \' and opens them again:
    // it's becomes 'it'\''s'. The tilde and dollar rows are quoted because the shell would
    // otherwise expand them.
    const QuoteCase cases[] = {
        {"game.prg", "game.prg"},
        {"/opt/x/exo.bat", "/opt/x/exo.bat"},
        {"a_b@c%d+e=f:g,h.i/j-k", "a_b@c%d+e=f:g,h.i/j-k"},
        {"", "''"},
        {"my game.prg", "'my game.prg'"},
        {"it's", "'it'\\''s'"},
        {"~/a", "'~/a'"},
        {"$HOME", "'$HOME'"},
    };
    for (const QuoteCase& row : cases) {
        EXPECT_EQ(quoteForPosixShell(row.name), row.quoted);
    }
}

// Runs the argument recorder through /bin/sh with the quoted name and returns what arrived.
std::vector<std::string> argumentsThroughShell(const std::string& name) {
    return argumentsThroughSh(quoteForPosixShell(name));
}

// Skipping in SetUp keeps the test body from running, so systems without /bin/sh report a skip
// instead of a failure.
class PosixShellRoundTrip : public testing::Test {
  protected:
    void SetUp() override {
        if (!std::filesystem::exists("/bin/sh")) {
            GTEST_SKIP() << "no POSIX shell here";
        }
    }
    static void expectOneArgument(const std::string& name) {
        // Comparing with a list of one catches a name that was split, expanded or dropped. The
        // empty name must arrive as one empty argument, not as no argument.
        EXPECT_EQ(argumentsThroughShell(name), std::vector<std::string>{name})
            << "quoted as " << quoteForPosixShell(name);
    }
};

TEST_F(PosixShellRoundTrip, AwkwardNamesArriveAsOneArgument) {
    // These reach the shell after C++ has resolved its own escapes, so "\\back\\" is a name with
    // one backslash at each end. Some entries are not valid UTF-8, since a POSIX name is just
    // bytes.
    const std::string names[] = {
        "plain.prg",
        "with space.prg",
        "two  spaces ",
        "it's.prg",
        "''",
        "\"double\"",
        "$HOME",
        "${PATH}x",
        "`id`",
        "$(id)",
        "a;b",
        "a&b",
        "a|b",
        "*",
        "?.prg",
        "[ab].prg",
        "line\nbreak",
        "tab\there",
        "\\back\\",
        "-n",
        "--",
        "~",
        "~/x",
        "#hash",
        "a=b",
        "!bang",
        "{a,b}",
        "\xff\xfe\x80 latin \xe9",
        "",
        "\x01\x1f\x7f",
    };
    for (const std::string& name : names) {
        expectOneArgument(name);
    }
}

TEST_F(PosixShellRoundTrip, RandomByteStringsArriveAsOneArgument) {
    constexpr int kStrings = 300;
    constexpr int kLongest = 48;
    // A fixed seed repeats the same names on every run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(20070904);
    std::uniform_int_distribution<int> length(0, kLongest);
    std::uniform_int_distribution<int> byte(1, 255);  // NUL cannot be in an argument
    for (int count = 0; count < kStrings; ++count) {
        // Length 0 can be drawn, so empty names occur here too. The spaces are placeholders that
        // the loop overwrites.
        std::string name(length(random), ' ');
        for (char& c : name) {
            c = static_cast<char>(byte(random));
        }
        expectOneArgument(name);
    }
}

TEST(QuoteForWindowsCmd, LeavesPlainNamesAndDoubleQuotesTheRest) {
    // Raw strings keep the backslashes as written. In the last row the final backslash is doubled,
    // because a single one before the closing quote would be read as escaping that quote by
    // programs that follow the usual Windows argument rules.
    const QuoteCase cases[] = {
        {"game.prg", "game.prg"},
        {R"(C:\Tools\exo.bat)", R"(C:\Tools\exo.bat)"},
        {R"(C:\My Tools\exo.bat)", R"("C:\My Tools\exo.bat")"},
        {"a&b.prg", R"("a&b.prg")"},
        {"a^b.prg", R"("a^b.prg")"},
        {"100%.prg", R"("100%.prg")"},
        {"a,b=c.prg", R"("a,b=c.prg")"},
        {"", R"("")"},
        {R"(C:\My Dir\)", R"("C:\My Dir\\")"},
    };
    for (const QuoteCase& row : cases) {
        EXPECT_EQ(quoteForWindowsCmd(row.name), row.quoted);
    }
}

}  // namespace
