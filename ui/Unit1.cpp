// The main window's event handlers: each reads its controls and hands plain values on.
#include "Unit1.h"

#include <utility>

#include "BasicCommand.h"
#include "BuildStamp.h"
#include "Cruncher2Check.h"
#include "Cruncher2Command.h"
#include "CruncherCommand.h"
#include "DecruncherDialog.h"
#include "Documentation.h"
#include "InputList.h"
#include "ProgramPath.h"
#include "ProgressNote.h"
#include "RunFlow.h"
#include "ToolRun.h"

TForm1* Form1 = nullptr;

namespace {
const char* const kDocumentationMissing =
    "The documentation corvinta.txt was found neither in the current folder nor beside the "
    "program.";

// The 2.x page's tool: the one standing beside the program, quoted as the launchers' paths are;
// else its bare name, which the interpreter looks for on PATH.
std::string cruncher2ToolPath(Services& services, const std::string& folder) {
    const std::string name = cruncher2ToolName(services.interpreter());
    const std::string beside = folder + name;
    return services.fileExists(beside) ? services.quoteForInterpreter(beside) : name;
}

// A drop-down list's chosen item as an index into the items it was made from (the first when
// none is chosen, which the lists never allow).
std::size_t chosenItem(const TComboBox& list) {
    return list.ItemIndex() < 0 ? 0 : static_cast<std::size_t>(list.ItemIndex());
}

// The form's control of that name and kind; none for an empty name (a row without that control).
template <typename Control>
Control* named(const TComponent& form, const char* name) {
    return *name != '\0' ? dynamic_cast<Control*>(form.FindComponent(name)) : nullptr;
}
}  // namespace

TForm1::TForm1(TComponent* Owner) : TForm(Owner, unit1Layout()) {
    OpenDialog1 = new TOpenDialog(this, "OpenDialog1");
    BindLayout();
    bindFileDrops();
    greyOptionsOfOtherModes();
    runNote_.emplace(*Label3);
}

TForm1::~TForm1() = default;

void TForm1::runFromPage(TButton& button, const TEdit& toolPath, const char* usualName,
                         const std::function<RunEnd()>& flow) {
    const Services& services = platformServices();
    runNote_->run(
        button,
        toolNameOf(toolPath.Text(), services.interpreter(), services.pathSeparators(), usualName),
        flow);
}

void TForm1::FormCreate(TObject*) {
    Services& services = platformServices();
    const std::string programPath = services.programPath();
    const std::string folder = directoryOf(programPath, services.pathSeparators());
    Edit1->SetText(services.quoteForInterpreter(folder + kCruncherLauncher));
    Edit8->SetText(services.quoteForInterpreter(folder + kBasicLauncher));
    Edit11->SetText(cruncher2ToolPath(services, folder));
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
    runFromPage(*Button1, *Edit1, "exomizer", [&] {
        Services& services = platformServices();
        return runOrRefuse(services, buildCruncherCommand(fields, services.interpreter()),
                           kCruncherToolRules);
    });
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
    runFromPage(*basic_exomize, *Edit8, "exobasic", [&] {
        Services& services = platformServices();
        return runOrRefuse(services, buildBasicCommand(fields, services.interpreter()),
                           kBasicToolRules);
    });
}

Cruncher2Mode TForm1::chosenMode() const {
    if (mem->Checked()) {
        return Cruncher2Mode::mem;
    }
    if (level->Checked()) {
        return Cruncher2Mode::level;
    }
    return raw->Checked() ? Cruncher2Mode::raw : Cruncher2Mode::sfx;
}

void TForm1::greyOptionsOfOtherModes() {
    const Cruncher2Mode mode = chosenMode();
    for (const Cruncher2Option& option : kCruncher2Options) {
        for (const char* name :
             {option.tickControl, option.valueControl, option.label, option.button}) {
            if (auto* control = named<TControl>(*this, name)) {
                control->SetEnabled(takenIn(option, mode));
            }
        }
    }
}

// The boxes and value fields of the option table, read by their names.
void TForm1::readOptionBoxes(Cruncher2Fields& fields) const {
    for (const Cruncher2Option& option : kCruncher2Options) {
        if (const auto* box = named<TCheckBox>(*this, option.tickControl)) {
            if (box->Checked()) {
                fields.ticked.insert(option.tickControl);
            }
        }
        if (const auto* value = named<TEdit>(*this, option.valueControl)) {
            fields.values[option.valueControl] = value->Text();
        }
    }
}

void TForm1::ModeClick(TObject*) {
    greyOptionsOfOtherModes();
}

// A machine whose effects cannot build shows the effect that does, until the target leaves it.
void TForm1::targetChange(TObject*) {
    effect->SetItemIndex(static_cast<int>(
        effectMemory_.afterTargetChange(chosenItem(*target), chosenItem(*effect))));
}

void TForm1::Button4Click(TObject*) {
    Cruncher2Fields fields;
    fields.toolPath = Edit11->Text();
    fields.inputList = Edit12->Text();
    fields.output = Edit13->Text();
    fields.mode = chosenMode();
    fields.start = Edit14->Text();
    fields.target = chosenItem(*target);
    fields.effect = chosenItem(*effect);
    readOptionBoxes(fields);
    fields.otherOptions = Edit16->Text();
    fields.decruncher = decruncherValues_;
    runFromPage(*Button4, *Edit11, "exomizer", [&] {
        Services& services = platformServices();
        const CommandResult command = buildCruncher2Command(fields, services.interpreter());
        return runOrRefuse(
            services, command, cruncher2ToolRules(fields.mode),
            [fields, line = command.text()](Services& running) {
                return checkCruncher2Result(running, fields, line);
            },
            [this, &fields](Services& asking) { return checkCruncher2Version(asking, fields); });
    });
}

std::optional<std::string> TForm1::checkCruncher2Version(Services& services,
                                                         const Cruncher2Fields& fields) {
    const std::optional<std::string> version = toolVersions_.versionOf(services, fields.toolPath);
    Label19->SetCaption(version ? "exomizer " + *version : "");
    return version ? describeGenerationGap(fields, *version, fields.toolPath) : std::nullopt;
}

// The dialog offers the named values of the machine chosen now; the button says how many are set.
void TForm1::decruncherClick(TObject*) {
    const Cruncher2Target& machine = kCruncher2Targets[chosenItem(*target)];
    TDecruncherDialog dialog(this, machine.number, machine.machine, decruncherValues_);
    if (dialog.Execute(*this, decruncherValues_)) {
        decruncher->SetCaption(decruncherCaption(decruncherValues_.size()));
    }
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
void TForm1::chooseFileInto(TEdit* field, NameEffect how, const char* errorMessage) {
    if (!OpenDialog1->Execute()) {
        return;
    }
    try {
        putNamesInto(field, how, {OpenDialog1->FileName()});
    } catch (...) {
        Application->MessageBox(errorMessage, "File Error", MB_OKCANCEL);
    }
}

// Names from outside are quoted for the interpreter; a path field takes the first name.
void TForm1::putNamesInto(TEdit* field, NameEffect how, const std::vector<std::string>& names) {
    const Services& services = platformServices();
    if (how == NameEffect::Replace) {
        field->SetText(services.quoteForInterpreter(names.front()));
        return;
    }
    std::string list = field->Text();
    for (const std::string& name : names) {
        list = appendToInputList(list, services.quoteForInterpreter(name));
    }
    field->SetText(list);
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

void TForm1::br_exo2Click(TObject*) {
    chooseFileInto(Edit11, NameEffect::Replace, "error selecting exomizer executable file.");
}

void TForm1::br_out2Click(TObject*) {
    chooseFileInto(Edit13, NameEffect::Replace, "error selecting file.");
}

void TForm1::br_addf2Click(TObject*) {
    chooseFileInto(Edit12, NameEffect::Append, "error adding file.");
}

void TForm1::eb_bro(TObject*) {
    chooseFileInto(Edit8, NameEffect::Replace, "error selecting exobasic executable file.");
}

void TForm1::Button3Click(TObject*) {
    chooseFileInto(Edit10, NameEffect::Append, "error adding file.");
}

// Files dropped on a path field replace its text; on an input list they join it, as "add" does.
void TForm1::bindFileDrops() {
    for (TEdit* path : {Edit1, Edit3, Edit8, Edit11, Edit13}) {
        path->AcceptFiles([this, path](const std::vector<std::string>& names) {
            putNamesInto(path, NameEffect::Replace, names);
        });
    }
    for (TEdit* list : {Edit2, Edit10, Edit12}) {
        list->AcceptFiles([this, list](const std::vector<std::string>& names) {
            putNamesInto(list, NameEffect::Append, names);
        });
    }
}
