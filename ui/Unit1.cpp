// The main window's event handlers: each reads its controls and hands plain values on.
#include "Unit1.h"

#include "BasicCommand.h"
#include "BuildStamp.h"
#include "CruncherCommand.h"
#include "Documentation.h"
#include "InputList.h"
#include "ProgramPath.h"
#include "RunFlow.h"
#include "Unit1Layout.h"

TForm1* Form1 = nullptr;

namespace {
const char* const kDocumentationMissing =
    "The documentation corvinta.txt was found neither in the current folder nor beside the "
    "program.";
}

TForm1::TForm1(TComponent* Owner) : TForm(Owner, unit1Layout()) {
    OpenDialog1 = new TOpenDialog(this, "OpenDialog1");
    BindLayout();
    bindFileDrops();
}

void TForm1::FormCreate(TObject*) {
    Services& services = platformServices();
    const std::string programPath = services.programPath();
    const std::string folder = directoryOf(programPath, services.pathSeparators());
    Edit1->SetText(services.quoteForInterpreter(folder + kCruncherLauncher));
    Edit8->SetText(services.quoteForInterpreter(folder + kBasicLauncher));
    if (!hasOwnName(programPath, services.pathSeparators())) {
        Application->MessageBox(kRenameMessage, programPath, MB_OK);
        services.endProcess(0);
        return;
    }
    Label8->SetCaption(buildStamp());
}

void TForm1::Button1Click(TObject*) {
    CruncherFields fields;
    fields.toolPath = Edit1->Text();
    fields.inputList = Edit2->Text();
    fields.output = Edit3->Text();
    fields.sys = sys->Checked();
    fields.sysValue = Edit4->Text();
    fields.noEffect = noeffect->Checked();
    fields.c16 = c16->Checked();
    fields.backwards = r->Checked();
    fields.loadAddress = l->Checked();
    fields.loadValue = Edit7->Text();
    fields.maxOffset = m->Checked();
    fields.maxOffsetValue = Edit5->Text();
    fields.passes = p->Checked();
    fields.passesValue = Edit6->Text();
    Services& services = platformServices();
    runOrRefuse(services, buildCruncherCommand(fields, services.interpreter()), kCruncherToolRules);
}

void TForm1::basic_exomizeClick(TObject*) {
    BasicFields fields;
    fields.toolPath = Edit8->Text();
    fields.inputList = Edit10->Text();
    fields.renumber = b_n->Checked();
    fields.renumberValue = Edit9->Text();
    fields.extremeRenumber = b_nn->Checked();
    fields.packLines = b_p->Checked();
    fields.trampoline = b_t->Checked();
    fields.removeRems = b_r->Checked();
    fields.plus4 = b_t4->Checked();
    fields.colourTable = b_c->Checked();
    Services& services = platformServices();
    runOrRefuse(services, buildBasicCommand(fields, services.interpreter()), kBasicToolRules);
}

void TForm1::helpbtnClick(TObject*) {
    Services& services = platformServices();
    const std::string documentation = findDocumentation(services);
    if (documentation.empty()) {
        Application->MessageBox(kDocumentationMissing, "Error", MB_OK | MB_ICONERROR);
        return;
    }
    services.openDocument(documentation);
}

// The dialog runs outside the guard: what it throws goes to the application's report.
void TForm1::chooseFileInto(TEdit* target, NameEffect effect, const char* errorMessage) {
    if (!OpenDialog1->Execute()) {
        return;
    }
    try {
        putNamesInto(target, effect, {OpenDialog1->FileName()});
    } catch (...) {
        Application->MessageBox(errorMessage, "File Error", MB_OKCANCEL);
    }
}

// Names from outside are quoted for the interpreter; a path field takes the first name.
void TForm1::putNamesInto(TEdit* target, NameEffect effect, const std::vector<std::string>& names) {
    const Services& services = platformServices();
    if (effect == NameEffect::Replace) {
        target->SetText(services.quoteForInterpreter(names.front()));
        return;
    }
    std::string list = target->Text();
    for (const std::string& name : names) {
        list = appendToInputList(list, services.quoteForInterpreter(name));
    }
    target->SetText(list);
}

void TForm1::br_exoClick(TObject*) {
    chooseFileInto(Edit1, NameEffect::Replace, "error selecting exomizer executable file.");
}

void TForm1::br_outClick(TObject*) {
    chooseFileInto(Edit3, NameEffect::Replace, "error selecting file.");
}

void TForm1::br_addfClick(TObject*) {
    chooseFileInto(Edit2, NameEffect::Append, "error adding file.");
}

void TForm1::eb_bro(TObject*) {
    chooseFileInto(Edit8, NameEffect::Replace, "error selecting exobasic executable file.");
}

void TForm1::Button3Click(TObject*) {
    chooseFileInto(Edit10, NameEffect::Append, "error adding file.");
}

// Files dropped on a path field replace its text; on an input list they join it, as "add" does.
void TForm1::bindFileDrops() {
    for (TEdit* path : {Edit1, Edit3, Edit8}) {
        path->AcceptFiles([this, path](const std::vector<std::string>& names) {
            putNamesInto(path, NameEffect::Replace, names);
        });
    }
    for (TEdit* list : {Edit2, Edit10}) {
        list->AcceptFiles([this, list](const std::vector<std::string>& names) {
            putNamesInto(list, NameEffect::Append, names);
        });
    }
}
