// The shared part of the process entry: the program's entry function, then the forms' teardown.
#include "ProgramEntry.h"

#include "TApplication.h"

int runProgramEntry(HINSTANCE instance, LPSTR commandLine, int show) {
    const int status = WinMain(instance, nullptr, commandLine, show);
    Application->DestroyForms();
    return status;
}
