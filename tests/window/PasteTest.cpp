// A text pasted into a one-line field keeps its first line only, as a one-line edit does, and
// goes in byte for byte, valid UTF-8 or not.
#include <FL/Fl.H>
#include <FL/Fl_Input.H>
#include <FL/Fl_Widget.H>

#include <string>
#include <string_view>
#include <vector>

#include "FormFixture.h"

namespace {
void paste(std::string_view text) {
    Fl::e_text = const_cast<char*>(text.data());
    Fl::e_length = static_cast<int>(text.size());
    Fl::focus()->handle(FL_PASTE);
}

// From a heap block of exactly its size, as the toolkit receives a selection: a read beyond it
// is what the memory checker sees.
void pasteFromItsOwnBlock(std::string_view text) {
    const std::vector<char> block(text.begin(), text.end());
    paste({block.data(), block.size()});
}
}  // namespace

using PasteTest = FormFixture;

TEST_F(PasteTest, APastedSecondLineNeverReachesTheField) {
    create();
    backend::showMainWindow(form->Native(), "Corvinta");
    form->PageControl1->SetActivePage(form->TabSheet1);
    form->Edit4->SetFocus();
    for (const char* pasted : {"0x1001\nrm -rf /tmp/x", "0x1001\r\nmore", "0x1001"}) {
        form->Edit4->SetText("");
        paste(pasted);
        EXPECT_EQ(form->Edit4->Text(), "0x1001") << pasted;
    }
}

// The paste lies in a larger buffer whose bytes beyond it must never reach the field, and then
// in a block of its own; it replaces the selection, and the field stays editable around it.
TEST_F(PasteTest, TakesExactlyTheBytesPastedValidUtf8OrNot) {
    struct Row {
        std::string_view pasted;
        std::string field;
    };
    using namespace std::string_view_literals;
    const Row rows[] = {
        {"a\xff\xfe"
         "b"sv,
         "xa\xff\xfe"
         "by"},
        {"\xf0"sv, "x\xf0y"},                            // a lead byte that promises three more
        {"caf\xe9.prg"sv, "xcaf\xe9.prgy"},              // a Latin-1 name
        {"\xc3\xa9t\xc3\xa9"sv, "x\xc3\xa9t\xc3\xa9y"},  // valid UTF-8, as before
        {"a\0b"sv, "xay"},                               // a NUL ends the paste like a line break
        {"\xfe\nrm -rf /"sv, "x\xfey"},
    };
    create();
    backend::showMainWindow(form->Native(), "Corvinta");
    form->PageControl1->SetActivePage(form->TabSheet1);
    form->Edit4->SetFocus();
    auto* field = static_cast<Fl_Input*>(Fl::focus());
    for (const Row& row : rows) {
        const std::string buffer = std::string(row.pasted) + "\xf8\xf8\xf8\xf8\xf8\xf8LEAK";
        form->Edit4->SetText("x--y");
        field->position(1, 3);
        paste(std::string_view(buffer).substr(0, row.pasted.size()));
        EXPECT_EQ(form->Edit4->Text(), row.field)
            << "pasted " << testing::PrintToString(row.pasted);
        form->Edit4->SetText("x--y");
        field->position(1, 3);
        pasteFromItsOwnBlock(row.pasted);
        EXPECT_EQ(form->Edit4->Text(), row.field)
            << "pasted " << testing::PrintToString(row.pasted);
        EXPECT_EQ(field->position(), static_cast<int>(row.field.size()) - 1);
        for (int key : {FL_Left, FL_Left, FL_BackSpace, FL_Right, FL_End, FL_Home}) {
            Fl::e_keysym = key;
            Fl::e_text = const_cast<char*>("");
            Fl::e_length = 0;
            field->handle(FL_KEYBOARD);
        }
        Fl::flush();
    }
}
