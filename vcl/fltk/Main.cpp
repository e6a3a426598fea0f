// The process entry on X11: answers --help and --version without a display, else runs the
// program's entry function, then destroys its forms.
#include "ProgramEntry.h"
#include "ProgramOptions.h"

int main(int argc, char* argv[]) {
    if (printProgramOptionsAnswer(argc, argv)) {
        return 0;
    }
    return runProgramEntry(nullptr, nullptr, 0);
}
