// The main window: its controls, as laid out and bound in its layout table, and its handlers.
#pragma once

#include <string>
#include <vector>

#include "Vcl.h"

class TForm1 : public TForm {
  public:
    explicit TForm1(TComponent* Owner);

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
    // The placeholder page.
    TTabSheet* TabSheet2 = nullptr;
    TLabel* Label4 = nullptr;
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

  private:
    void bindFileDrops();
    // What a name from outside does to a field: replace its text, or join its input list.
    enum class NameEffect { Replace, Append };
    void chooseFileInto(TEdit* target, NameEffect effect, const char* errorMessage);
    void putNamesInto(TEdit* target, NameEffect effect, const std::vector<std::string>& names);
};

extern TForm1* Form1;
