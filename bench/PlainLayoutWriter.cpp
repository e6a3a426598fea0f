// Writes the main window's layout table as a C++ include (PlainLayout.h's rows) for the plain
// FLTK program of the start-up benchmark, so that it shows the very controls corvinta shows
// without linking any of corvinta.
#include <cstdio>
#include <fstream>
#include <map>
#include <ostream>
#include <string>
#include <string_view>

#include "PlainLayout.h"
#include "Unit1.h"

namespace {

const char* plainKind(ControlKind kind) {
    switch (kind) {
        case ControlKind::PageControl:
            return "PlainKind::Tabs";
        case ControlKind::TabSheet:
            return "PlainKind::Page";
        case ControlKind::GroupBox:
            return "PlainKind::Frame";
        case ControlKind::Label:
            return "PlainKind::Box";
        case ControlKind::Edit:
            return "PlainKind::Input";
        case ControlKind::CheckBox:
            return "PlainKind::CheckButton";
        case ControlKind::Button:
            return "PlainKind::Button";
        case ControlKind::RadioButton:
            return "PlainKind::RadioButton";
        case ControlKind::ComboBox:
            return "PlainKind::Choice";
    }
    return "PlainKind::Box";  // a kind this writer has not learnt yet shows as its caption
}

// An item as Fl_Menu_::add shows it as given: its special characters escaped.
std::string menuItem(std::string_view item) {
    std::string escaped;
    for (const char c : item) {
        if (c == '/' || c == '&' || c == '_' || c == '\\') {
            escaped += '\\';
        }
        escaped += c;
    }
    return escaped;
}

// A C string literal of the text; nullptr for none.
std::string literal(const char* text) {
    if (!text) {
        return "nullptr";
    }
    std::string out = "\"";
    for (const char c : std::string_view(text)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20 || byte >= 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\%03o", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + '"';
}

// The name of the array that holds the items of the row at this index.
std::string itemsName(int index) {
    return "kPlainItems" + std::to_string(index);
}

void writeItems(std::ostream& out, const ControlRow& row, int index) {
    out << "constexpr const char* " << itemsName(index) << "[] = {";
    for (const char* item : row.items) {
        out << literal(menuItem(item).c_str()) << ", ";
    }
    out << "};\n";
}

void writeRow(std::ostream& out, const ControlRow& row, int index, int parent) {
    out << "    {" << plainKind(row.kind) << ", " << parent << ", " << row.place.left << ", "
        << row.place.top << ", " << row.place.width << ", " << row.place.height << ", "
        << literal(row.caption) << ", " << (row.checked ? "true" : "false") << ", "
        << literal(row.hint) << ", " << row.font.height << ", "
        << (row.font.bold ? "true" : "false");
    if (!row.items.empty()) {
        out << ", " << itemsName(index) << ", " << row.items.size() << ", " << row.itemIndex;
    }
    out << "},\n";
}

void writeLayout(std::ostream& out, const FormSpec& form) {
    std::map<std::string, int> index;
    out << "// Written at build time by PlainLayoutWriter from the main window's layout table.\n";
    for (std::size_t row = 0; row < form.controls.size(); ++row) {
        if (!form.controls[row].items.empty()) {
            writeItems(out, form.controls[row], static_cast<int>(row));
        }
    }
    out << "constexpr PlainRow kPlainRows[] = {\n";
    for (const ControlRow& row : form.controls) {
        const int parent = row.parent ? index.at(row.parent) : kPlainOnWindow;
        writeRow(out, row, static_cast<int>(index.size()), parent);
        index.emplace(row.name, static_cast<int>(index.size()));
    }
    out << "};\nconstexpr PlainForm kPlainForm{" << literal(form.caption) << ", "
        << form.clientWidth << ", " << form.clientHeight << ", " << index.at(form.activePage)
        << "};\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FILE\n", argv[0]);
        return 2;
    }
    std::ofstream out(argv[1]);
    writeLayout(out, unit1Layout());
    out.close();
    return out ? 0 : 1;
}
