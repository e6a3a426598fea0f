// The process entry on X11: makes sure standard input, output and error are open, answers
// --help and --version without a display, else runs the program's entry function, then destroys
// its forms.
#include "ProgramEntry.h"
#include "ProgramOptions.h"
#include "StandardDescriptors.h"

int main(int argc, char* argv[]) {
    openClosedStandardDescriptors();
    if (printProgramOptionsAnswer(argc, argv)) {
        return 0;
    }
    return runProgramEntry(nullptr, nullptr, 0);
}
