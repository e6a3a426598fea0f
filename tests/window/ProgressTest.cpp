// The first note line while a real tool runs: the tool's latest line as it arrives, named after
// the tool, and the note's own text once the run has ended.
#include <string>
#include <vector>

#include "FormFixture.h"
#include "ToolRun.h"

namespace {

class RunProgress : public FormFixture {};

TEST_F(RunProgress, TheToolsLatestLineStandsInTheNoteWhileItRuns) {
    create();
    const std::string note = form->Label3->Caption();
    // What the note line says each time the run reports progress to the window.
    std::vector<std::string> shown;
    const auto window = showProgressWith(nullptr);
    showProgressWith([&](const std::string& line) {
        window(line);
        shown.push_back(form->Label3->Caption());
    });
    const RunStatus status = runTool(
        "printf ' pass 3: optimizing .'; sleep 0.4; printf '.\\n'; sleep 0.4; "
        "echo ------------; sleep 0.4",
        services);
    showProgressWith(window);
    EXPECT_EQ(status.exitStatus, 0);
    EXPECT_EQ(shown, (std::vector<std::string>{"exomizer: pass 3: optimizing .",
                                               "exomizer: pass 3: optimizing ..", note}));
}

}  // namespace
