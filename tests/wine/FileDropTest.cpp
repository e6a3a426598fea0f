// Files dropped from the shell on the main window's fields, as the shell delivers them: an HDROP
// in WM_DROPFILES sent to the edit.
#include <string>
#include <vector>

#include "FormFixture.h"
#include "ShellDrop.h"

namespace {
bool acceptsFiles(TEdit* edit) {
    return acceptsFiles(edit->Native());
}

class FileDropTest : public FormFixture {
  protected:
    void SetUp() override {
        FormFixture::SetUp();
        services.useWindowsConventions();
        create("C:\\corvinta\\corvinta.exe");
    }
};

TEST_F(FileDropTest, OnlyThePathFieldsAndInputListsAcceptFiles) {
    const std::vector<TEdit*> accepting = {form->Edit1,  form->Edit2,  form->Edit3,  form->Edit8,
                                           form->Edit10, form->Edit11, form->Edit12, form->Edit13};
    const std::vector<TEdit*> refusing = {form->Edit4,  form->Edit5,  form->Edit6,  form->Edit7,
                                          form->Edit9,  form->Edit14, form->Edit15, form->Edit16,
                                          form->Edit17, form->Edit18, form->Edit19};
    for (TEdit* edit : accepting) {
        EXPECT_TRUE(acceptsFiles(edit)) << edit->Name();
    }
    for (TEdit* edit : refusing) {
        EXPECT_FALSE(acceptsFiles(edit)) << edit->Name();
    }
}

TEST_F(FileDropTest, FillsTheFieldAsTheDialogDoes) {
    struct Row {
        const char* field;
        const char* before;
        std::vector<std::string> dropped;
        const char* after;
    };
    const std::vector<Row> rows = {
        // A path field takes the first name in place of its text.
        {"Edit3", "old.prg", {"C:\\work dir\\out.prg"}, "\"C:\\work dir\\out.prg\""},
        {"Edit1", "", {"C:\\tools\\exomizer.exe", "C:\\b.prg"}, "C:\\tools\\exomizer.exe"},
        {"Edit8", "x", {"C:\\caf\xe9.exe"}, "\"C:\\caf\xe9.exe\""},  // the name's bytes, unchanged
        // An input list takes every name after its text, one after another.
        {"Edit2", "a.prg", {"C:\\b.prg", "C:\\c d.prg"}, "a.prg C:\\b.prg \"C:\\c d.prg\""},
        {"Edit10", "", {"C:\\in.bas"}, " C:\\in.bas"},
        // A name holding a line break is left out; a drop with no name left changes nothing.
        {"Edit2", "a.prg", {"C:\\x\ny.prg", "C:\\b.prg"}, "a.prg C:\\b.prg"},
        {"Edit3", "old.prg", {"C:\\x\ry.prg"}, "old.prg"},
        // An option value field takes nothing.
        {"Edit4", "0x1001", {"C:\\b.prg"}, "0x1001"},
    };
    for (const Row& row : rows) {
        TEdit& edit = control<TEdit>(row.field);
        edit.SetText(row.before);
        dropFiles(edit.Native(), row.dropped);
        EXPECT_EQ(edit.Text(), row.after) << row.field << " " << row.dropped.front();
    }
}
}  // namespace
