// The main window: its controls, as laid out and bound in its layout table, and its handlers.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Cruncher2Command.h"
#include "EffectMemory.h"
#include "RunNote.h"
#include "ToolVersion.h"
#include "Vcl.h"

class TForm1 : public TForm {
  public:
    explicit TForm1(TComponent* Owner);
    ~TForm1() override;

    // Controls of the window itself.
    TPageControl* PageControl1 = nullptr;
    TLabel *Label3 = nullptr, *Label6 = nullptr, *Label8 = nullptr;
    TButton* helpbtn = nullptr;
    TOpenDialog* OpenDialog1 = nullptr;
    // The cruncher page.
    TTabSheet* TabSheet1 = nullptr;
    TLabel *Label1 = nullptr, *Label2 = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TEdit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr, *Edit4 = nullptr, *Edit5 = nullptr,
          *Edit6 = nullptr, *Edit7 = nullptr;
    TCheckBox *sys = nullptr, *l = nullptr, *noeffect = nullptr, *r = nullptr, *c16 = nullptr,
              *m = nullptr, *p = nullptr;
    TButton *Button1 = nullptr, *br_exo = nullptr, *br_out = nullptr, *br_addf = nullptr;
    // The 2.x page: the cruncher generations 2.x and 3.x, by mode.
    TTabSheet* TabSheet2 = nullptr;
    TLabel *Label13 = nullptr, *Label14 = nullptr, *Label15 = nullptr, *Label16 = nullptr,
           *Label17 = nullptr, *Label18 = nullptr, *Label19 = nullptr;
    TGroupBox *GroupBox3 = nullptr, *GroupBox4 = nullptr;
    TEdit *Edit11 = nullptr, *Edit12 = nullptr, *Edit13 = nullptr, *Edit14 = nullptr,
          *Edit15 = nullptr, *Edit16 = nullptr, *Edit17 = nullptr, *Edit18 = nullptr,
          *Edit19 = nullptr;
    TRadioButton *sfx = nullptr, *mem = nullptr, *level = nullptr, *raw = nullptr;
    TComboBox *target = nullptr, *effect = nullptr;
    TCheckBox *load2 = nullptr, *forward = nullptr, *backwards = nullptr, *reverse = nullptr,
              *decrunch = nullptr, *compat = nullptr, *speed = nullptr, *maxoffset = nullptr,
              *maxlength = nullptr, *passes2 = nullptr;
    TButton *br_exo2 = nullptr, *br_addf2 = nullptr, *br_out2 = nullptr, *Button4 = nullptr,
            *decruncher = nullptr;
    // The BASIC page.
    TTabSheet* TabSheet3 = nullptr;
    TLabel *Label5 = nullptr, *Label7 = nullptr;
    TGroupBox* GroupBox2 = nullptr;
    TEdit *Edit8 = nullptr, *Edit9 = nullptr, *Edit10 = nullptr;
    TCheckBox *b_n = nullptr, *b_nn = nullptr, *b_p = nullptr, *b_t = nullptr, *b_t4 = nullptr,
              *b_c = nullptr, *b_r = nullptr;
    TButton *Button2 = nullptr, *Button3 = nullptr, *basic_exomize = nullptr;
    // The About page.
    TTabSheet* TabSheet4 = nullptr;
    TLabel *Label10 = nullptr, *Label11 = nullptr, *Label12 = nullptr;

    void Button1Click(TObject* Sender);
    void br_exoClick(TObject* Sender);
    void br_outClick(TObject* Sender);
    void br_addfClick(TObject* Sender);
    void FormCreate(TObject* Sender);
    void eb_bro(TObject* Sender);
    void Button3Click(TObject* Sender);
    void basic_exomizeClick(TObject* Sender);
    void helpbtnClick(TObject* Sender);
    void br_exo2Click(TObject* Sender);
    void br_addf2Click(TObject* Sender);
    void br_out2Click(TObject* Sender);
    void ModeClick(TObject* Sender);
    void targetChange(TObject* Sender);
    void Button4Click(TObject* Sender);
    void decruncherClick(TObject* Sender);

  private:
    void bindFileDrops();
    // What a name from outside does to a field: replace its text, or join its input list.
    enum class NameEffect { Replace, Append };
    void chooseFileInto(TEdit* field, NameEffect how, const char* errorMessage);
    void putNamesInto(TEdit* field, NameEffect how, const std::vector<std::string>& names);
    Cruncher2Mode chosenMode() const;
    // Runs from a page: its run button, its tool path field, the tool's usual name.
    void runFromPage(TButton& button, const TEdit& toolPath, const char* usualName,
                     const std::function<RunEnd()>& flow);
    std::optional<RunNote> runNote_;  // the first note line and the run button during a run
    // Asks the 2.x page's tool for its version (once per file as it stands) and shows it beside
    // the path; returns why the choices cannot run with it, if they cannot.
    std::optional<std::string> checkCruncher2Version(Services& services,
                                                     const Cruncher2Fields& fields);
    ToolVersions toolVersions_;
    EffectMemory effectMemory_;  // the effect that PET 4032's "none" stands in for
    // Greys the 2.x page's options that the chosen mode does not take; they keep what they hold.
    void greyOptionsOfOtherModes();
    void readOptionBoxes(Cruncher2Fields& fields) const;
    DecruncherValues decruncherValues_;  // what the decruncher dialog was last left with
};

extern TForm1* Form1;

// The main window as data: every control with its place, text, tab stop, member and handler
// (Unit1Layout.cpp, which the form is built from).
const FormSpec& unit1Layout();
