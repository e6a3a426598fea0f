// The process entry on X11: answers --help and --version without a display, else runs the
// program's entry function, then destroys its forms.
#include "ProgramOptions.h"
#include "TApplication.h"
#include "VclEntry.h"

int main(int argc, char* argv[]) {
    if (printProgramOptionsAnswer(argc, argv)) {
        return 0;
    }
    const int status = WinMain(nullptr, nullptr, nullptr, 0);
    Application->DestroyForms();
    return status;
}
