// The window during a real run: the note line shows the tool's latest line and the seconds
// elapsed, the page's run button reads "Stop", and both come back once the run has ended.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "FormFixture.h"
#include "RunWatch.h"
#include "ToolRun.h"

namespace {

class RunProgress : public FormFixture {};

TEST_F(RunProgress, TheNoteShowsTheLatestLineAndTheSecondsWhileTheButtonReadsStop) {
    create();
    const std::string note = form->Label3->Caption();
    const std::string caption = form->Button1->Caption();
    // What the note line and the run button say each time the run reports to the window.
    std::vector<std::string> shown;
    const RunWatcher window = watchRunsWith({});
    watchRunsWith({[&] {
                       window.started();
                       shown.push_back("button: " + form->Button1->Caption());
                   },
                   [&](const ToolProgress& progress) {
                       window.progress(progress);
                       shown.push_back(form->Label3->Caption());
                   },
                   [&] {
                       window.ended();
                       shown.push_back("button: " + form->Button1->Caption());
                       shown.push_back(form->Label3->Caption());
                   }});
    services.runner = [&](const std::string& line) { return runTool(line, services); };
    // A stand-in tool named as the real one, that writes a progress line in two pieces, then
    // more, for two seconds.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("progress-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "exomizer")
        << "#!/bin/sh\nprintf ' pass 3: optimizing .'; sleep 0.3; printf '.\\n'; sleep 1.6;"
           " echo -----\n";
    std::filesystem::permissions(folder / "exomizer", std::filesystem::perms::owner_all);
    form->Edit1->SetText((folder / "exomizer").string());
    form->Edit2->SetText("in.prg");
    form->Edit3->SetText("out.prg");
    form->Button1Click(nullptr);
    watchRunsWith(window);
    std::filesystem::remove_all(folder);
    ASSERT_GE(shown.size(), 5u);
    EXPECT_EQ(shown.front(), "button: Stop");
    EXPECT_EQ(shown[1], "exomizer: pass 3: optimizing .. (0 s)");
    EXPECT_NE(std::find(shown.begin(), shown.end(), "exomizer: pass 3: optimizing .. (1 s)"),
              shown.end());
    EXPECT_EQ(shown[shown.size() - 2], "button: " + caption);
    EXPECT_EQ(shown.back(), note);
}

TEST_F(RunProgress, ACancelledPreviewLeavesNotRunOnTheNoteUntilTheNextRun) {
    create();
    const std::string note = form->Label3->Caption();
    form->Edit2->SetText("in.prg");
    form->Edit3->SetText("out.prg");
    services.previewAnswers = {box::IdCancel, box::IdOk};
    form->Button1Click(nullptr);
    EXPECT_EQ(form->Label3->Caption(), "Not run.");
    EXPECT_TRUE(services.entriesStartingWith("run:").empty());
    form->Button1Click(nullptr);
    EXPECT_EQ(form->Label3->Caption(), note);
    EXPECT_EQ(services.entriesStartingWith("run:").size(), 1u);
}

TEST_F(RunProgress, AToolAskedOnItsOwnIsEndedAfterItsBound) {
    create();
    const auto start = std::chrono::steady_clock::now();
    const RunStatus status =
        askBriefly("echo asked; sleep 30 & sleep 30", services, std::chrono::milliseconds(300));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_NE(status.signal, 0) << "the tool was ended";
    EXPECT_EQ(status.standardOutputEnd, "asked\n");
    EXPECT_EQ(form->Button1->Caption(), "Exomize") << "no run shows";
}

}  // namespace
