// The main window as data, in creation order, each row bound to its member and handler; places
// are in pixels at 96 dpi, relative to the parent's client area (for a page, below the tabs).
#include "Unit1Layout.h"

#include <array>

#include "FormBinding.h"
#include "Unit1.h"

namespace {
using K = ControlKind;
using F = TForm1;
constexpr FontSpec kWindowFont{"MS Sans Serif", 11, false};
constexpr FontSpec kFormFont{};  // a row that sets no font of its own
constexpr FontSpec kStampFont{nullptr, 0, true};
constexpr FontSpec kBannerFont{"Arial", 64, false};

constexpr const char* kSysHint =
    "forrmat: decimal , hex (0xabcd)  or sys for taking existing basic line with sys as addy";
constexpr const char* kBackwardsHint =
    "suitable for files that are to be decompressed directly from disk, can't be combined with "
    "-l or -s";

// A page's tab order is its index among the pages.
constexpr auto kControls = std::to_array<ControlRow>({
    {K::Label, "Label3", bindTo<&F::Label3>, nullptr, 8, 368, 302, 13,
     "NOTE: some elements display hint if you point mouse over them."},
    {K::Label, "Label6", bindTo<&F::Label6>, nullptr, 40, 384, 380, 13,
     "Don't forget to read documentation concerning switches and advanced features."},
    {K::Label, "Label8", bindTo<&F::Label8>, nullptr, 360, 368, 39, 13, "Label8", kNoTabStop, false,
     nullptr, kStampFont},
    {K::PageControl, "PageControl1", bindTo<&F::PageControl1>, nullptr, 0, 0, 497, 361, "", 0},

    // The cruncher page.
    {K::TabSheet, "TabSheet1", bindTo<&F::TabSheet1>, "PageControl1", 0, 0, 0, 0, "1.1.4-5", 0},
    {K::Label, "Label1", bindTo<&F::Label1>, "TabSheet1", 8, 0, 65, 13, "exomizer path"},
    {K::Label, "Label2", bindTo<&F::Label2>, "TabSheet1", 8, 40, 58, 13, "input/output"},
    {K::GroupBox, "GroupBox1", bindTo<&F::GroupBox1>, "TabSheet1", 8, 104, 473, 193, "Options", 10},
    {K::CheckBox, "l", bindTo<&F::l>, "GroupBox1", 8, 40, 97, 17,
     "(-l) add load address to the outfile", 0},
    {K::Edit, "Edit1", bindTo<&F::Edit1>, "TabSheet1", 8, 16, 393, 21, "exomizer.exe", 0},
    {K::Edit, "Edit2", bindTo<&F::Edit2>, "TabSheet1", 8, 56, 393, 21, "", 1},
    {K::Edit, "Edit3", bindTo<&F::Edit3>, "TabSheet1", 8, 80, 393, 21, "", 2},
    {K::CheckBox, "sys", bindTo<&F::sys>, "TabSheet1", 16, 120, 121, 17, "(-s) sys start , address",
     3, true, kSysHint},
    {K::Edit, "Edit4", bindTo<&F::Edit4>, "TabSheet1", 144, 120, 121, 21, "sys", 4},
    {K::Button, "Button1", bindTo<&F::Button1>, "TabSheet1", 400, 300, 75, 25, "Exomize", 5, false,
     nullptr, kFormFont, onClick<&F::Button1Click>},
    {K::Button, "br_exo", bindTo<&F::br_exo>, "TabSheet1", 408, 16, 75, 25, "browse", 6, false,
     nullptr, kFormFont, onClick<&F::br_exoClick>},
    {K::CheckBox, "noeffect", bindTo<&F::noeffect>, "TabSheet1", 16, 168, 161, 17,
     "(-n) no decrunch effect visible", 7},
    {K::Button, "br_out", bindTo<&F::br_out>, "TabSheet1", 408, 80, 75, 17, "select out", 8, false,
     nullptr, kFormFont, onClick<&F::br_outClick>},
    {K::Button, "br_addf", bindTo<&F::br_addf>, "TabSheet1", 408, 56, 75, 17, "add input", 9, false,
     nullptr, kFormFont, onClick<&F::br_addfClick>},
    {K::CheckBox, "r", bindTo<&F::r>, "TabSheet1", 16, 192, 241, 17,
     "(-r) write outfile backwards without load address", 11, false, kBackwardsHint},
    {K::CheckBox, "c16", bindTo<&F::c16>, "TabSheet1", 16, 216, 241, 17,
     "(-4) c16/116/+4 target executable", 12},
    {K::CheckBox, "m", bindTo<&F::m>, "TabSheet1", 16, 240, 121, 17, "(-m) max offset size", 13},
    {K::CheckBox, "p", bindTo<&F::p>, "TabSheet1", 16, 264, 241, 17, "(-p) max no of passes", 14},
    {K::Edit, "Edit5", bindTo<&F::Edit5>, "TabSheet1", 144, 240, 121, 21, "1024", 15},
    {K::Edit, "Edit6", bindTo<&F::Edit6>, "TabSheet1", 144, 264, 121, 21, "5", 16},
    {K::Edit, "Edit7", bindTo<&F::Edit7>, "TabSheet1", 144, 144, 121, 21, "auto", 17},

    // The placeholder page.
    {K::TabSheet, "TabSheet2", bindTo<&F::TabSheet2>, "PageControl1", 0, 0, 0, 0, "2.x", 1},
    {K::Label, "Label4", bindTo<&F::Label4>, "TabSheet2", 16, 16, 66, 13, "will come later"},

    // The BASIC page.
    {K::TabSheet, "TabSheet3", bindTo<&F::TabSheet3>, "PageControl1", 0, 0, 0, 0, "Exobasic 1.0b2",
     2},
    {K::Label, "Label5", bindTo<&F::Label5>, "TabSheet3", 8, 0, 66, 13, "exobasic path"},
    {K::Label, "Label7", bindTo<&F::Label7>, "TabSheet3", 8, 40, 50, 13, "input file(s)"},
    {K::Edit, "Edit8", bindTo<&F::Edit8>, "TabSheet3", 8, 16, 393, 21, "exobasic.exe", 0},
    {K::Button, "Button2", bindTo<&F::Button2>, "TabSheet3", 408, 16, 75, 25, "browse", 1, false,
     nullptr, kFormFont, onClick<&F::eb_bro>},
    {K::Button, "Button3", bindTo<&F::Button3>, "TabSheet3", 408, 56, 75, 17, "add input", 2, false,
     nullptr, kFormFont, onClick<&F::Button3Click>},
    {K::Edit, "Edit10", bindTo<&F::Edit10>, "TabSheet3", 8, 56, 393, 21, "", 3},
    {K::GroupBox, "GroupBox2", bindTo<&F::GroupBox2>, "TabSheet3", 8, 80, 473, 193, "Options", 4},
    {K::CheckBox, "b_n", bindTo<&F::b_n>, "GroupBox2", 8, 16, 169, 17,
     "(-n) renumber (start,increment)", 0},
    {K::CheckBox, "b_p", bindTo<&F::b_p>, "GroupBox2", 8, 64, 281, 17,
     "(-p) Clobber the line links (pack lines)", 1},
    {K::CheckBox, "b_nn", bindTo<&F::b_nn>, "GroupBox2", 8, 40, 273, 17,
     "(-N) extreme renumber (0 line number where possible)", 2},
    {K::CheckBox, "b_t", bindTo<&F::b_t>, "GroupBox2", 8, 88, 97, 17, "(-t) Trampoline ", 3},
    {K::CheckBox, "b_t4", bindTo<&F::b_t4>, "GroupBox2", 32, 104, 113, 17, "(-4) for +4/c16/116",
     4},
    {K::CheckBox, "b_c", bindTo<&F::b_c>, "GroupBox2", 56, 120, 257, 17,
     "(-c) regenerate +4/c16/116 stack color table", 5},
    {K::CheckBox, "b_r", bindTo<&F::b_r>, "GroupBox2", 8, 144, 241, 17,
     "(-r) Remove REMs and unnecessary spaces", 6},
    {K::Edit, "Edit9", bindTo<&F::Edit9>, "GroupBox2", 176, 16, 121, 21, "10,10", 7},
    {K::Button, "basic_exomize", bindTo<&F::basic_exomize>, "TabSheet3", 400, 300, 75, 25, "RUN", 5,
     false, nullptr, kFormFont, onClick<&F::basic_exomizeClick>},

    // The About page.
    {K::TabSheet, "TabSheet4", bindTo<&F::TabSheet4>, "PageControl1", 0, 0, 0, 0, "about", 3},
    {K::Label, "Label10", bindTo<&F::Label10>, "TabSheet4", 64, 112, 338, 72, "CORVINTA",
     kNoTabStop, false, nullptr, kBannerFont},
    {K::Label, "Label11", bindTo<&F::Label11>, "TabSheet4", 336, 176, 67, 13,
     "the corvinta project"},
    {K::Label, "Label12", bindTo<&F::Label12>, "TabSheet4", 72, 312, 334, 13,
     "Documentation: press INFO, or read corvinta.txt beside the program."},

    {K::Button, "helpbtn", bindTo<&F::helpbtn>, nullptr, 432, 384, 57, 17, "INFO", 1, false,
     nullptr, kFormFont, onClick<&F::helpbtnClick>},
});

constexpr FormSpec kForm{
    "CorVinta", 497, 400, kWindowFont, "TabSheet4", kControls, onCreate<&F::FormCreate>};
}  // namespace

const FormSpec& unit1Layout() {
    return kForm;
}
