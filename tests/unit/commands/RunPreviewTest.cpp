// The preview's way back, the line about a file the run replaces, and a run the user stopped.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>

#include "CurrentFolder.h"
#include "RunFlow.h"
#include "RunPreview.h"
#include "ScriptedServices.h"

namespace {

using Log = std::vector<std::string>;

// Both the preview entry and the run entry in the expected logs are built from this one text, so a
// flow that altered the command between showing and running it would fail the comparison.
constexpr const char* kLine = "exomizer sfx sys -o out.prg in.prg";
// Pairs the output with its input. The flow gets these names apart from the command line; a call
// without them has to speak of "the output" in general.
const std::vector<ToolFiles> kFiles = {ToolFiles{"out.prg", {"in.prg"}}};

TEST(RunPreview, OnlyOkRunsTheCommand) {
    struct Case {
        const char* name;
        int answer;
        RunEnd end;
        Log log;
    };
    // Only IdOk may lead to a run. The answer 0 stands for a box that closed without a choice and
    // must end like Cancel. The whole log is compared, so the one-entry rows also show that
    // neither a run nor a closing box followed the preview.
    const Case cases[] = {
        {"OK",
         box::IdOk,
         RunEnd::ran,
         {std::string("preview[x]: ") + kLine, std::string("run: ") + kLine,
          "box[ok/0]: finished"}},
        {"Cancel, Escape or the close button",
         box::IdCancel,
         RunEnd::cancelled,
         {std::string("preview[x]: ") + kLine}},
        {"a box that went away by itself",
         0,
         RunEnd::cancelled,
         {std::string("preview[x]: ") + kLine}},
    };
    for (const Case& row : cases) {
        // The log grows with each call, so every row needs its own services to be compared from an
        // empty start.
        ScriptedServices services;
        services.previewAnswers.push_back(row.answer);
        EXPECT_EQ(runCommandFlow(services, kLine), row.end) << row.name;
        EXPECT_EQ(services.log, row.log) << row.name;
        EXPECT_EQ(services.previewFlags, box::OkCancel) << row.name;
    }
}

TEST(RunPreview, AStoppedRunKeepsTheOutputUncheckedAndSaysSo) {
    ScriptedServices services;
    RunStatus stopped{true, 143, 15};
    stopped.stopped = true;
    // One result for each of the two flows below.
    services.runResults = {stopped, stopped};
    bool checked = false;
    // The flag is captured by reference and set only if the flow calls the check. It must stay
    // false, because output left by a stopped run is not to be judged.
    const ResultCheck check = [&](Services&) {
        checked = true;
        return std::optional<CheckOutcome>{};
    };
    // The same stop is reported twice: with kFiles the message can name out.prg, without them it
    // falls back to the general wording.
    runCommandFlow(services, kLine, kFiles, check);
    runCommandFlow(services, kLine);
    EXPECT_FALSE(checked);
    EXPECT_EQ(services.entriesStartingWith("box"),
              (Log{"box[Stopped/0]: Stopped. out.prg may be incomplete.",
                   "box[Stopped/0]: Stopped. The output may be incomplete."}));
}

TEST(RunPreview, TheReplacedOutputLineGivesSizeAndTimeInEveryLocale) {
    std::tm changed{};
    // std::tm counts years from 1900 and months from 0, so 126 and 11 mean December 2026, while
    // the day of the month counts from 1.
    changed.tm_year = 126;
    changed.tm_mon = 11;
    changed.tm_mday = 18;
    changed.tm_hour = 10;
    changed.tm_min = 4;
    EXPECT_EQ(describeReplacedOutput("out.prg", 46030, changed),
              "out.prg exists (46,030 bytes, 18 Dec 2026 10:04) and will be replaced.");
    // Hour, minute and year carry over from above. The new values cover the other forms: "byte" in
    // the singular, a day without a leading zero and month 0 as Jan.
    changed.tm_mday = 1;
    changed.tm_mon = 0;
    EXPECT_EQ(describeReplacedOutput("a b", 1, changed),
              "a b exists (1 byte, 1 Jan 2026 10:04) and will be replaced.");
}

class PreviewOfFiles : public CurrentFolder {};

TEST_F(PreviewOfFiles, NamesAnExistingOutputThatIsNoInput) {
    ScriptedServices services;
    write("in.prg", "\x01\x08");
    EXPECT_EQ(previewText(services, kLine, kFiles), kLine) << "no output yet";
    EXPECT_EQ(previewText(services, kLine, {}), kLine) << "files not known";
    // 1234 bytes is just enough to need the thousands separator, giving "1,234".
    write("out.prg", std::string(1234, 'x'));
    const std::string text = previewText(services, kLine, kFiles);
    // The file's time is whatever the clock says during the test, so only the text before and
    // after it is compared.
    EXPECT_TRUE(text.starts_with(std::string(kLine) + "\n\nout.prg exists (1,234 bytes, ")) << text;
    EXPECT_TRUE(text.ends_with(") and will be replaced.")) << text;
    // A hard link gives the input a second name. The two names differ as text, so the output is
    // recognised as an input only by comparing the files themselves.
    std::filesystem::create_hard_link("in.prg", "same.prg");
    EXPECT_EQ(previewText(services, kLine, {ToolFiles{"same.prg", {"in.prg"}}}), kLine)
        << "the output is an input";
    std::filesystem::create_directory("folder.prg");
    EXPECT_EQ(previewText(services, kLine, {ToolFiles{"folder.prg", {"in.prg"}}}), kLine)
        << "not a regular file";
}

}  // namespace
