// The process entry on X11: runs the program's entry function, then destroys its forms.
#include "ProgramEntry.h"

int main() {
    return runProgramEntry(nullptr, nullptr, 0);
}
