// Writes the main window's layout table as rows for the shell journeys, so that they find each
// control where the table puts it instead of repeating its numbers.
#include <cstdio>
#include <fstream>
#include <ostream>

#include "Unit1.h"

namespace {

const char* kindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::PageControl:
            return "PageControl";
        case ControlKind::TabSheet:
            return "TabSheet";
        case ControlKind::GroupBox:
            return "GroupBox";
        case ControlKind::Label:
            return "Label";
        case ControlKind::Edit:
            return "Edit";
        case ControlKind::CheckBox:
            return "CheckBox";
        case ControlKind::Button:
            return "Button";
        case ControlKind::RadioButton:
            return "RadioButton";
        case ControlKind::ComboBox:
            return "ComboBox";
    }
    return "?";
}

void writeRows(std::ostream& out, const FormSpec& form) {
    out << "# shellcheck shell=sh disable=SC2034\n"
           "# Written at build time from the main window's layout table; do not edit. One row a\n"
           "# control: name, parent (\"-\": the window), left, top, width, height in pixels at\n"
           "# 96 dpi relative to the parent's client area, and kind. The first row is the window.\n"
           "LAYOUT_ROWS='\n";
    out << "Form1 - 0 0 " << form.clientWidth << ' ' << form.clientHeight << " Form\n";
    for (const ControlRow& row : form.controls) {
        out << row.name << ' ' << (row.parent ? row.parent : "-") << ' ' << row.place.left << ' '
            << row.place.top << ' ' << row.place.width << ' ' << row.place.height << ' '
            << kindName(row.kind) << '\n';
    }
    out << "'\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: layout_rows OUTPUT_FILE\n");
        return 2;
    }
    std::ofstream out(argv[1]);
    writeRows(out, unit1Layout());
    out.close();
    return out ? 0 : 1;
}
