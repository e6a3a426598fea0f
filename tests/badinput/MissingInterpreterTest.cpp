// A command interpreter that cannot be started: both run buttons, driven through the scripted
// services, preview, try once, and report it in an error box.
#include "FormFixture.h"
#include "RunFlow.h"
#include "RunOutcomes.h"

namespace {

const RunStatus kInterpreterMissing = RunStatus::notStarted();

class MissingInterpreter : public FormFixture {
  protected:
    void SetUp() override {
        FormFixture::SetUp();
        create();
        services.runResults = {kInterpreterMissing};
    }

    // The one preview and the one attempt, then the error box and nothing after it.
    void expectOneAttemptReported(const std::string& line) {
        EXPECT_EQ(services.entriesStartingWith("preview"),
                  std::vector<std::string>{"preview[x]: " + line});
        EXPECT_EQ(services.entriesStartingWith("run"), std::vector<std::string>{"run: " + line});
        EXPECT_EQ(services.log.back(), outcomeBox(kInterpreterMissing)) << services.logText();
    }
};

TEST_F(MissingInterpreter, CruncherPageReportsIt) {
    form->Edit2->SetText("game.prg");
    form->Edit3->SetText("out.prg");
    form->Button1->Click();
    expectOneAttemptReported("/opt/corvinta/exo.bat -ssys -oout.prg game.prg");
}

TEST_F(MissingInterpreter, BasicPageReportsIt) {
    form->Edit10->SetText("prog.prg");
    form->basic_exomize->Click();
    expectOneAttemptReported("/opt/corvinta/exob.bat prog.prg");
}

}  // namespace
