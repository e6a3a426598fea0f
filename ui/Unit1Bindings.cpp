// Connects the form's members to the controls of its layout, and the handlers to their events.
#include "Unit1.h"

void TForm1::bindControls() {
    Bind(PageControl1, "PageControl1");
    Bind(Label3, "Label3"), Bind(Label6, "Label6"), Bind(Label8, "Label8");
    Bind(helpbtn, "helpbtn");
    Bind(TabSheet1, "TabSheet1"), Bind(Label1, "Label1"), Bind(Label2, "Label2");
    Bind(GroupBox1, "GroupBox1");
    Bind(Edit1, "Edit1"), Bind(Edit2, "Edit2"), Bind(Edit3, "Edit3"), Bind(Edit4, "Edit4");
    Bind(Edit5, "Edit5"), Bind(Edit6, "Edit6"), Bind(Edit7, "Edit7");
    Bind(sys, "sys"), Bind(l, "l"), Bind(noeffect, "noeffect"), Bind(r, "r");
    Bind(c16, "c16"), Bind(m, "m"), Bind(p, "p");
    Bind(Button1, "Button1"), Bind(br_exo, "br_exo"), Bind(br_out, "br_out");
    Bind(br_addf, "br_addf");
    Bind(TabSheet2, "TabSheet2"), Bind(Label4, "Label4");
    Bind(TabSheet3, "TabSheet3"), Bind(Label5, "Label5"), Bind(Label7, "Label7");
    Bind(GroupBox2, "GroupBox2");
    Bind(Edit8, "Edit8"), Bind(Edit9, "Edit9"), Bind(Edit10, "Edit10");
    Bind(b_n, "b_n"), Bind(b_nn, "b_nn"), Bind(b_p, "b_p"), Bind(b_t, "b_t");
    Bind(b_t4, "b_t4"), Bind(b_c, "b_c"), Bind(b_r, "b_r");
    Bind(Button2, "Button2"), Bind(Button3, "Button3"), Bind(basic_exomize, "basic_exomize");
    Bind(TabSheet4, "TabSheet4");
    Bind(Label10, "Label10"), Bind(Label11, "Label11"), Bind(Label12, "Label12");
}

void TForm1::bindHandlers() {
    using Handler = void (TForm1::*)(TObject*);
    const std::pair<TButton*, Handler> clicks[] = {
        {Button1, &TForm1::Button1Click},
        {br_exo, &TForm1::br_exoClick},
        {br_out, &TForm1::br_outClick},
        {br_addf, &TForm1::br_addfClick},
        {Button2, &TForm1::eb_bro},
        {Button3, &TForm1::Button3Click},
        {basic_exomize, &TForm1::basic_exomizeClick},
        {helpbtn, &TForm1::helpbtnClick},
    };
    for (const auto& [button, handler] : clicks) {
        button->OnClick = [this, handler](TObject* sender) { (this->*handler)(sender); };
    }
    OnCreate = [this](TObject* sender) { FormCreate(sender); };
}
