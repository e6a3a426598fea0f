// The process entry on Windows: the C runtime's start-up calls main(), which runs the program's
// entry function as Windows would and then destroys the forms, while the run time still stands.
#include "ProgramEntry.h"
#include "WindowsApi.h"

namespace {
// The command line without the program's name, as WinMain receives it.
LPSTR commandTail() {
    char* at = GetCommandLineA();
    bool quoted = false;
    while (*at && (quoted || (*at != ' ' && *at != '\t'))) {
        quoted = *at == '"' ? !quoted : quoted;
        ++at;
    }
    while (*at == ' ' || *at == '\t') {
        ++at;
    }
    return at;
}
}  // namespace

int main() {
    return runProgramEntry(GetModuleHandleA(nullptr), commandTail(), SW_SHOWDEFAULT);
}
