// What the window's create handler does: tool paths beside the program, the name check, the
// build stamp.
#include <regex>

#include "FormFixture.h"

using StartupTest = FormFixture;

TEST_F(StartupTest, ToolPathsPointBesideTheProgramAndTheStampShows) {
    create("/opt/corvinta/corvinta");
    EXPECT_EQ(form->Edit1->Text(), "/opt/corvinta/exo.bat");
    EXPECT_EQ(form->Edit8->Text(), "/opt/corvinta/exob.bat");
    // Time and date stand together without a space, and a one-digit day is padded with one, as in
    // "09:05:07Mar  4 2021".
    EXPECT_TRUE(std::regex_match(form->Label8->Caption(),
                                 std::regex(R"(\d\d:\d\d:\d\d[A-Z][a-z]{2} [ 1-3]\d \d{4})")));
    EXPECT_FALSE(services.endedWith.has_value());
}

TEST_F(StartupTest, AFolderWithSpecialCharactersIsQuotedForTheShell) {
    create("/home/ann/My Tools/it's/corvinta");
    // Inside single quotes an apostrophe cannot be escaped, so the quotes are closed, \' is added
    // and they open again. The plain path of the test above stays unquoted.
    EXPECT_EQ(form->Edit1->Text(), R"('/home/ann/My Tools/it'\''s/exo.bat')");
    EXPECT_EQ(form->Edit8->Text(), R"('/home/ann/My Tools/it'\''s/exob.bat')");
}

TEST_F(StartupTest, AMisnamedProgramSaysSoAndEndsBeforeTheStamp) {
    // Only the capital C differs, so the name check minds the case.
    create("/opt/corvinta/Corvinta");
    EXPECT_EQ(services.entriesStartingWith("box"),
              (std::vector<std::string>{"box[/opt/corvinta/Corvinta/0]:  executable must be "
                                        "renamed back to corvinta.exe in order to run!"}));
    EXPECT_EQ(services.endedWith, 0);
    // The label still has its own name as caption, since the handler ended before writing the
    // stamp.
    EXPECT_EQ(form->Label8->Caption(), "Label8");
}
