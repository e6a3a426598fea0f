// The 2.x page as a user meets it: its defaults, the options each mode greys, the keys, and the
// command that "Exomize" runs.
#include <FL/Fl.H>

#include <string>
#include <utility>
#include <vector>

#include "Cruncher2Options.h"
#include "FocusedStop.h"
#include "FormFixture.h"
#include "RunOutcomes.h"

namespace {
void press(int key, int state = 0) {
    Fl::e_keysym = key;
    Fl::e_state = state;
    Fl::e_text = const_cast<char*>("");
    Fl::e_length = 0;
    Fl::handle(FL_KEYBOARD, Fl::first_window());
}

class Cruncher2PageTest : public FormFixture {
  protected:
    // The window shown on the 2.x page, as a user opens it, with its input and output filled in.
    void showPage() {
        backend::showMainWindow(form->Native(), "Corvinta");
        form->PageControl1->SetActivePage(form->TabSheet2);
        Fl::check();
    }

    void fillNames() {
        form->Edit12->SetText("game.prg");
        form->Edit13->SetText("out.prg");
    }

    // The command that "Exomize" ran, or the last entry of the log when none ran.
    std::string exomize() {
        services.log.clear();
        form->Button4->Click();
        const std::vector<std::string> runs = services.entriesStartingWith("run: ");
        return runs.empty() ? services.log.back() : runs.back().substr(5);
    }

    std::vector<std::string> tabWalk(TControl* start, int count, int state = 0) {
        start->SetFocus();
        std::vector<std::string> visited;
        for (int i = 0; i < count; ++i) {
            press(FL_Tab, state);
            visited.push_back(focusedStopName(*form));
        }
        return visited;
    }

    // The names of the mode-bound options that take input now.
    std::vector<std::string> enabledModeOptions() const {
        std::vector<std::string> enabled;
        for (TControl* control : std::vector<TControl*>{
                 form->Label15, form->Edit14, form->Label16, form->target, form->Label17,
                 form->effect, form->load2, form->Edit15, form->forward, form->backwards,
                 form->reverse, form->decrunch}) {
            if (control->Enabled()) {
                enabled.push_back(control->Name());
            }
        }
        return enabled;
    }
};
}  // namespace

TEST_F(Cruncher2PageTest, OpensInSfxModeWithTheToolsOwnDefaults) {
    create();
    const std::pair<TEdit*, const char*> texts[] = {
        {form->Edit11, "exomizer"}, {form->Edit12, ""},      {form->Edit13, ""},
        {form->Edit14, "sys"},      {form->Edit15, "none"},  {form->Edit16, ""},
        {form->Edit17, "65535"},    {form->Edit18, "65535"}, {form->Edit19, "100"},
    };
    for (const auto& [edit, text] : texts) {
        EXPECT_EQ(edit->Text(), text) << edit->Name();
    }
    EXPECT_TRUE(form->sfx->Checked());
    EXPECT_EQ(form->sfx->Group(),
              (std::vector<TRadioButton*>{form->sfx, form->mem, form->level, form->raw}));
    EXPECT_EQ(form->target->Text(), "C64 (64)");
    EXPECT_EQ(form->target->Items().size(), 14u);
    EXPECT_EQ(form->target->Items().back(), "BBC Micro B (48075), 3.x");
    EXPECT_EQ(form->effect->Text(), "border flash");
    for (TCheckBox* box :
         {form->load2, form->forward, form->backwards, form->reverse, form->decrunch, form->compat,
          form->speed, form->maxoffset, form->maxlength, form->passes2}) {
        EXPECT_FALSE(box->Checked()) << box->Name();
    }
    EXPECT_EQ(form->Button4->Caption(), "Exomize");
    EXPECT_EQ(form->TabSheet2->Caption(), "2.x");
}

// The option table names controls of this page, of the kind it reads them as, and its value
// defaults are the fields' texts as the page opens: a misspelt name would drop an option unseen.
TEST_F(Cruncher2PageTest, TheOptionTableNamesThePagesControls) {
    create();
    for (const Cruncher2Option& option : kCruncher2Options) {
        if (*option.tickControl != '\0') {
            EXPECT_NE(dynamic_cast<TCheckBox*>(form->FindComponent(option.tickControl)), nullptr)
                << option.tickControl;
        }
        if (*option.label != '\0') {
            EXPECT_NE(dynamic_cast<TLabel*>(form->FindComponent(option.label)), nullptr)
                << option.label;
        }
        if (*option.button != '\0') {
            EXPECT_NE(dynamic_cast<TButton*>(form->FindComponent(option.button)), nullptr)
                << option.button;
        }
        if (*option.tickControl != '\0' && *option.valueControl != '\0') {
            const auto* value = dynamic_cast<TEdit*>(form->FindComponent(option.valueControl));
            ASSERT_NE(value, nullptr) << option.valueControl;
            EXPECT_EQ(value->Text(), option.defaultValue) << option.valueControl;
        }
    }
}

TEST_F(Cruncher2PageTest, TheToolBesideTheProgramIsTheDefaultQuotedAsTheLaunchersAre) {
    struct Row {
        bool windows;
        const char* program;
        const char* beside;  // the file that exists beside the program; nullptr: none
        const char* expected;
    };
    const Row rows[] = {
        {false, "/opt/corvinta/corvinta", "/opt/corvinta/exomizer", "/opt/corvinta/exomizer"},
        {false, "/opt/my tools/corvinta", "/opt/my tools/exomizer", "'/opt/my tools/exomizer'"},
        {false, "/opt/corvinta/corvinta", nullptr, "exomizer"},
        {true, "C:\\My Tools\\corvinta.exe", "C:\\My Tools\\exomizer.exe",
         "\"C:\\My Tools\\exomizer.exe\""},
        {true, "C:\\Tools\\corvinta.exe", "C:\\Tools\\exomizer", "exomizer.exe"},
    };
    for (const Row& row : rows) {
        form.reset();
        services = ScriptedServices{};
        if (row.windows) {
            services.useWindowsConventions();
        }
        if (row.beside) {
            services.existingFiles = {row.beside};
        }
        create(row.program);
        EXPECT_EQ(form->Edit11->Text(), row.expected) << row.program;
    }
}

TEST_F(Cruncher2PageTest, EachModeGreysTheOptionsOfTheOthersAndKeepsWhatTheyHold) {
    create();
    form->Edit14->SetText("basic");
    form->target->SetItemIndex(2);
    form->forward->SetChecked(true);
    form->backwards->SetChecked(true);
    const std::pair<TRadioButton*, std::vector<std::string>> modes[] = {
        {form->mem, {"load2", "Edit15", "forward"}},
        {form->level, {"forward"}},
        {form->raw, {"backwards", "reverse", "decrunch"}},
        {form->sfx, {"Label15", "Edit14", "Label16", "target", "Label17", "effect"}},
    };
    for (const auto& [mode, enabled] : modes) {
        mode->SetChecked(true);
        EXPECT_EQ(enabledModeOptions(), enabled) << mode->Name();
        for (TControl* shared : std::vector<TControl*>{form->compat, form->speed, form->maxoffset,
                                                       form->Edit17, form->Edit16}) {
            EXPECT_TRUE(shared->Enabled()) << shared->Name() << " in " << mode->Name();
        }
    }
    EXPECT_EQ(form->Edit14->Text(), "basic");
    EXPECT_EQ(form->target->ItemIndex(), 2);
    EXPECT_TRUE(form->forward->Checked());
    EXPECT_TRUE(form->backwards->Checked());
}

TEST_F(Cruncher2PageTest, ExomizeRunsEachModesCommandWithoutTheGreyedOptions) {
    create();
    fillNames();
    for (TCheckBox* box : {form->load2, form->forward, form->backwards, form->reverse,
                           form->decrunch, form->compat}) {
        box->SetChecked(true);
    }
    form->effect->SetItemIndex(1);
    const std::pair<TRadioButton*, std::string> modes[] = {
        {form->sfx, "exomizer sfx sys -t64 -n -c -o out.prg -- game.prg"},
        {form->mem, "exomizer mem -l none -f -c -o out.prg -- game.prg"},
        {form->level, "exomizer level -f -c -o out.prg -- game.prg"},
        {form->raw, "exomizer raw -b -r -d -c -o out.prg -- game.prg"},
    };
    for (const auto& [mode, command] : modes) {
        mode->SetChecked(true);
        EXPECT_EQ(exomize(), command) << mode->Name();
        EXPECT_EQ(services.entriesStartingWith("preview"),
                  (std::vector<std::string>{"preview[x]: " + command}));
        // The scripted run succeeds but writes no file, as a tool that prints its usage.
        EXPECT_EQ(services.log.back(), kNoOutputBox);
    }
}

TEST_F(Cruncher2PageTest, EveryFieldOfEveryModeReachesTheCommand) {
    create();
    fillNames();
    form->Edit14->SetText("$100d");
    form->target->SetItemIndex(13);
    form->effect->SetItemIndex(4);
    for (TCheckBox* box : {form->speed, form->maxoffset, form->maxlength, form->passes2}) {
        box->SetChecked(true);
    }
    form->Edit17->SetText("1024");
    form->Edit18->SetText("256");
    form->Edit19->SetText("1");
    form->Edit16->SetText("-P39");
    EXPECT_EQ(exomize(),
              "exomizer sfx '$100d' -t48075 -x3 -C -m 1024 -M 256 -p 1 -P39 -o out.prg -- "
              "game.prg");
}

TEST_F(Cruncher2PageTest, AMissingFieldGivesTheCruncherPagesErrorBox) {
    create();
    form->Edit12->SetText("game.prg");
    EXPECT_EQ(exomize(), "box[Error/0]: " + kCruncherMissingField.text());
    form->Edit11->SetText("  ");
    form->Edit13->SetText("out.prg");
    EXPECT_EQ(exomize(), "box[Error/0]: " + kCruncherMissingField.text());
}

TEST_F(Cruncher2PageTest, AFailingToolGivesTheErrorBoxAndAnOutputOverAnInputRunsNothing) {
    create();
    fillNames();
    services.runResults.push_back({true, 1, 0, "Error: can't find sys address."});
    exomize();
    EXPECT_EQ(services.log.back(),
              "box[Error/16]: The command failed with exit status 1.\n\nError: can't find sys "
              "address.");
    form->Edit13->SetText("game.prg");
    EXPECT_EQ(exomize(),
              "box[Error/16]: The output file is also an input: game.prg. Nothing was run.")
        << services.logText();
}

TEST_F(Cruncher2PageTest, TheChoosersWorkAsOnTheCruncherPage) {
    create();
    services.chooserAnswers = {"/usr/bin/exomizer 3", "/data/a b.prg", "/data/c.prg", std::nullopt,
                               "/data/new.prg"};
    form->br_exo2->Click();
    form->br_addf2->Click();
    form->br_addf2->Click();
    form->br_addf2->Click();  // cancelled: nothing changes
    form->br_out2->Click();
    EXPECT_EQ(form->Edit11->Text(), "'/usr/bin/exomizer 3'");
    EXPECT_EQ(form->Edit12->Text(), " '/data/a b.prg' /data/c.prg");
    EXPECT_EQ(form->Edit13->Text(), "/data/new.prg");
    EXPECT_TRUE(services.entriesStartingWith("box").empty());
}

TEST_F(Cruncher2PageTest, TabWalksThePageTopToBottomAndLeftToRightPassingGreyedOptions) {
    create();
    showPage();
    EXPECT_EQ(
        tabWalk(form->Edit11, 21),
        (std::vector<std::string>{
            "br_exo2", "Edit12",  "br_addf2",  "Edit13",     "br_out2", "sfx",       "Edit14",
            "target",  "effect",  "maxoffset", "Edit17",     "compat",  "maxlength", "Edit18",
            "speed",   "passes2", "Edit19",    "decruncher", "Edit16",  "Button4",   "helpbtn"}));
    form->raw->SetChecked(true);
    EXPECT_EQ(tabWalk(form->br_out2, 6),
              (std::vector<std::string>{"raw", "backwards", "reverse", "decrunch", "maxoffset",
                                        "Edit17"}));
    form->mem->SetChecked(true);
    EXPECT_EQ(tabWalk(form->maxoffset, 5, FL_SHIFT),
              (std::vector<std::string>{"Edit15", "load2", "forward", "mem", "br_out2"}));
}

TEST_F(Cruncher2PageTest, ArrowKeysChangeTheModeAndItsOptionsFollow) {
    create();
    showPage();
    form->sfx->SetFocus();
    press(FL_Down);
    EXPECT_TRUE(form->mem->Checked());
    EXPECT_EQ(focusedStopName(*form), "mem");
    EXPECT_TRUE(form->load2->Enabled());
    EXPECT_FALSE(form->Edit14->Enabled());
    press(FL_Up);
    press(FL_Up);
    EXPECT_TRUE(form->raw->Checked());
    EXPECT_EQ(enabledModeOptions(), (std::vector<std::string>{"backwards", "reverse", "decrunch"}));
}

TEST_F(Cruncher2PageTest, UpAndDownChooseTheTargetAndTheEffectThatTheCommandCarries) {
    create();
    showPage();
    fillNames();
    form->target->SetFocus();
    press(FL_Down);
    press(FL_Down);
    form->effect->SetFocus();
    press(FL_Down);
    EXPECT_EQ(form->target->Text(), "Plus/4 (4)");
    EXPECT_EQ(form->effect->Text(), "none");
    EXPECT_TRUE(form->sfx->Checked()) << "the keys were the lists'";
    EXPECT_EQ(exomize(), "exomizer sfx sys -t4 -n -o out.prg -- game.prg");
}
