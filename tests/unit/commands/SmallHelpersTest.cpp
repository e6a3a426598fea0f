// The build stamp's form, joining chosen files to an input list, and finding the documentation.
#include <gtest/gtest.h>

#include <regex>

#include "BuildStamp.h"
#include "Documentation.h"
#include "InputList.h"
#include "ScriptedServices.h"

namespace {

TEST(BuildStamp, IsTimeThenDateInTheCompilersForm) {
    // The form is that of __TIME__ followed directly by __DATE__: 8 and 11 characters make the 19
    // checked below. A day under 10 is padded with a space, as in "10:04:00Jan  1 2026".
    const std::regex form(
        "[0-2][0-9]:[0-5][0-9]:[0-5][0-9]"
        "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [ 1-3][0-9] [0-9]{4}");
    const std::string stamp = buildStamp();
    EXPECT_EQ(stamp.size(), 19u);
    EXPECT_TRUE(std::regex_match(stamp, form)) << stamp;
}

TEST(AppendToInputList, AlwaysAddsExactlyOneSpace) {
    // The space is added without looking at the list: an empty list gains a leading one, and a
    // list that already ends in a space gets a second. A file already listed is added again.
    EXPECT_EQ(appendToInputList("", "/a/b.prg"), " /a/b.prg");
    EXPECT_EQ(appendToInputList("x.prg", "/a/b.prg"), "x.prg /a/b.prg");
    EXPECT_EQ(appendToInputList("x.prg ", "/a/b.prg"), "x.prg  /a/b.prg");
    EXPECT_EQ(appendToInputList(" x.prg", "x.prg"), " x.prg x.prg");
}

TEST(FindDocumentation, PrefersTheCurrentFolder) {
    ScriptedServices services;
    // Both places hold the file, so the bare relative name in the result shows which one wins.
    services.existingFiles = {"corvinta.txt", "/opt/corvinta/corvinta.txt"};
    EXPECT_EQ(findDocumentation(services), "corvinta.txt");
}

TEST(FindDocumentation, ElseTakesTheOneBesideTheProgram) {
    ScriptedServices services;
    // The space in the folder must come back unquoted, since the result is a path and not a piece
    // of a command.
    services.program = "/opt/my tools/corvinta";
    services.existingFiles = {"/opt/my tools/corvinta.txt"};
    EXPECT_EQ(findDocumentation(services), "/opt/my tools/corvinta.txt");
}

TEST(FindDocumentation, UsesThePlatformsSeparators) {
    ScriptedServices services;
    // The folder ends at a backslash here, and the program's .exe must not carry over into the
    // name.
    services.useWindowsConventions().program = R"(C:\Tools\corvinta.exe)";
    services.existingFiles = {R"(C:\Tools\corvinta.txt)"};
    EXPECT_EQ(findDocumentation(services), R"(C:\Tools\corvinta.txt)");
}

TEST(FindDocumentation, GivesNothingWhenNeitherExistsAndOpensNothing) {
    ScriptedServices services;
    // An empty string is the sign for "not found", and the search itself must leave no "open:"
    // entry in the log.
    EXPECT_EQ(findDocumentation(services), "");
    EXPECT_TRUE(services.entriesStartingWith("open:").empty()) << services.logText();
}

}  // namespace
