// The buttons as a user presses them: what runs, what is refused, what the choosers write.
#include "FormFixture.h"
#include "RunOutcomes.h"

namespace {
// The form opens anew for each test, so a test sets only the fields it is about and takes the rest
// as the create handler left them.
class HandlersTest : public FormFixture {
  protected:
    void SetUp() override {
        // Must come before create(): the window's create handler already runs against the platform
        // services, which have to be the scripted ones by then.
        FormFixture::SetUp();
        create();
    }
};
}  // namespace

// Edit1 and sys are not touched here, so the tool's path beside the program and -ssys come from
// the window as it opens. The text is compared exactly, down to the two spaces after -4.
TEST_F(HandlersTest, ExomizeRunsTheCommandAssembledFromThePage) {
    form->Edit2->SetText("game.prg");
    form->Edit3->SetText("out.prg");
    form->c16->SetChecked(true);
    form->Button1->Click();
    const std::string command = "/opt/corvinta/exo.bat -ssys -4  -oout.prg game.prg";
    // The scripted run succeeds but writes no file, as a tool that prints its usage.
    EXPECT_EQ(services.log.back(), kNoOutputBox);
    EXPECT_EQ(services.entriesStartingWith("preview"),
              (std::vector<std::string>{"preview[x]: " + command}));
    EXPECT_EQ(services.entriesStartingWith("run"), (std::vector<std::string>{"run: " + command}));
}

TEST_F(HandlersTest, RunOnTheBasicPageReportsAFailedTool) {
    form->Edit10->SetText("prog.prg");
    form->b_r->SetChecked(true);
    // Queued before the click, since the run takes its result during the click.
    services.runResults.push_back({true, 3, 0});
    form->basic_exomize->Click();
    EXPECT_EQ(services.entriesStartingWith("run"),
              (std::vector<std::string>{"run: /opt/corvinta/exob.bat -r prog.prg"}));
    EXPECT_EQ(services.log.back(), outcomeBox({true, 3, 0}));
}

// Only Edit2 is filled; Edit3 stays as the window opened it, and the click must end in the error
// box without a run.
TEST_F(HandlersTest, AnEmptyRequiredFieldRunsNothing) {
    form->Edit2->SetText("game.prg");
    form->Button1->Click();
    EXPECT_TRUE(services.entriesStartingWith("run").empty());
    EXPECT_EQ(services.log.back(), "box[Error/0]: " + kCruncherMissingField.text());
}

TEST_F(HandlersTest, AddInputAppendsQuotedNamesAndCancelChangesNothing) {
    // One answer per click, in order; nullopt stands for a cancelled chooser.
    services.chooserAnswers = {"/data/a b.prg", "/data/a b.prg", std::nullopt};
    form->br_addf->Click();
    form->br_addf->Click();
    form->br_addf->Click();
    // Each name is added after a space, even to an empty field, and the same file chosen twice is
    // kept twice. The quotes hold a name with a space together.
    EXPECT_EQ(form->Edit2->Text(), " '/data/a b.prg' '/data/a b.prg'");
    EXPECT_TRUE(services.entriesStartingWith("box").empty());
}

TEST_F(HandlersTest, BrowseAndSelectOutReplaceTheirFields) {
    services.chooserAnswers = {"/usr/bin/exomizer", "/data/new.prg", "/opt/exobasic"};
    form->br_exo->Click();
    form->br_out->Click();
    form->Button2->Click();
    EXPECT_EQ(form->Edit1->Text(), "/usr/bin/exomizer");
    EXPECT_EQ(form->Edit3->Text(), "/data/new.prg");
    EXPECT_EQ(form->Edit8->Text(), "/opt/exobasic");
}

TEST_F(HandlersTest, InfoOpensTheDocumentationBesideTheProgram) {
    // The file has to be listed as existing; with none listed, as in the next test, the click
    // shows a box and opens nothing.
    services.existingFiles = {"/opt/corvinta/corvinta.txt"};
    form->helpbtn->Click();
    EXPECT_EQ(services.entriesStartingWith("open"),
              (std::vector<std::string>{"open: /opt/corvinta/corvinta.txt"}));
}

TEST_F(HandlersTest, InfoWithoutDocumentationSaysSo) {
    form->helpbtn->Click();
    EXPECT_TRUE(services.entriesStartingWith("open").empty());
    EXPECT_EQ(services.entriesStartingWith("box").size(), 1u);
}

TEST_F(HandlersTest, AnExceptionInAHandlerIsReportedAndTheWindowGoesOn) {
    form->Button1->OnClick = [](TObject*) { throw Exception("disk on fire"); };
    form->Button1->Click();
    // Not an Exception, so there is no message to show and the second box has an empty text. That
    // this click is still handled shows that the first exception did not leave Click().
    form->Button3->OnClick = [](TObject*) { throw 42; };
    form->Button3->Click();
    EXPECT_EQ(services.entriesStartingWith("box"),
              (std::vector<std::string>{"box[Corvinta/16]: disk on fire", "box[Corvinta/16]: "}));
}
