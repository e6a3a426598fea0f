// The note line during a run: the tool named as its path names it, the line cut to fit, the
// seconds always whole.
#include <gtest/gtest.h>

#include "ProgressNote.h"

namespace {

TEST(ProgressNote, KeepsTheNameAndTheSecondsAndCutsTheLine) {
    struct Case {
        const char* name;
        ToolProgress progress;
        std::size_t limit;
        const char* note;
    };
    const Case cases[] = {
        {"a line", {"pass 3: optimizing ..", 12}, 52, "exomizer: pass 3: optimizing .. (12 s)"},
        {"nothing written yet", {"", 3}, 52, "exomizer (3 s)"},
        {"a long line", {std::string(60, 'x'), 7}, 30, "exomizer: xxxxxxxxxxx... (7 s)"},
        {"not inside a character",
         {"\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4", 7},
         29,
         "exomizer: \xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4\xc3\xa4... (7 s)"},
    };
    for (const Case& row : cases) {
        const std::string note = progressNote("exomizer", row.progress, row.limit);
        EXPECT_EQ(note, row.note) << row.name;
        EXPECT_LE(note.size(), row.limit) << row.name;
    }
}

TEST(ProgressNote, NamesTheToolByTheFileNameOfItsPath) {
    struct Case {
        const char* path;
        Interpreter interpreter;
        const char* separators;
        const char* name;
    };
    const Case cases[] = {
        {"/opt/corvinta/exo.bat", Interpreter::posixShell, "/", "exo.bat"},
        {"'/my tools/exobasic'", Interpreter::posixShell, "/", "exobasic"},
        {"exomizer", Interpreter::posixShell, "/", "exomizer"},
        {"X=1 ./exomizer", Interpreter::posixShell, "/", "exomizer"},
        {"\"C:\\Program Files\\exo\\exomizer.exe\"", Interpreter::windowsCmd, "\\/",
         "exomizer.exe"},
        {"$(which exomizer)", Interpreter::posixShell, "/", "usual"},
        {"", Interpreter::posixShell, "/", "usual"},
        {"/opt/", Interpreter::posixShell, "/", "usual"},
    };
    for (const Case& row : cases) {
        EXPECT_EQ(toolNameOf(row.path, row.interpreter, row.separators, "usual"), row.name)
            << row.path;
    }
}

}  // namespace
