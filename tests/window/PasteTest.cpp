// A text pasted into a one-line field keeps its first line only, as a one-line edit does.
#include <FL/Fl.H>
#include <FL/Fl_Widget.H>

#include <cstring>

#include "FormFixture.h"

namespace {
void paste(const char* text) {
    Fl::e_text = const_cast<char*>(text);
    Fl::e_length = static_cast<int>(std::strlen(text));
    Fl::focus()->handle(FL_PASTE);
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
