// The main window: its controls, as laid out in its layout table, and its event handlers.
#pragma once

#include "Vcl.h"

class TForm1 : public TForm {
  public:
    explicit TForm1(TComponent* Owner);

    // Controls of the window itself.
    TPageControl* PageControl1;
    TLabel *Label3, *Label6, *Label8;
    TButton* helpbtn;
    TOpenDialog* OpenDialog1;
    // The cruncher page.
    TTabSheet* TabSheet1;
    TLabel *Label1, *Label2;
    TGroupBox* GroupBox1;
    TEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6, *Edit7;
    TCheckBox *sys, *l, *noeffect, *r, *c16, *m, *p;
    TButton *Button1, *br_exo, *br_out, *br_addf;
    // The placeholder page.
    TTabSheet* TabSheet2;
    TLabel* Label4;
    // The BASIC page.
    TTabSheet* TabSheet3;
    TLabel *Label5, *Label7;
    TGroupBox* GroupBox2;
    TEdit *Edit8, *Edit9, *Edit10;
    TCheckBox *b_n, *b_nn, *b_p, *b_t, *b_t4, *b_c, *b_r;
    TButton *Button2, *Button3, *basic_exomize;
    // The About page.
    TTabSheet* TabSheet4;
    TLabel *Label10, *Label11, *Label12;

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
    void bindControls();
    void bindHandlers();
    enum class ChooserEffect { Replace, Append };
    void chooseFileInto(TEdit* target, ChooserEffect effect, const char* errorMessage);
};

extern TForm1* Form1;
