// The process entry on X11: runs the program's entry function, then destroys its forms.
#include "TApplication.h"
#include "VclEntry.h"

int main() {
    const int status = WinMain(nullptr, nullptr, nullptr, 0);
    Application->DestroyForms();
    return status;
}
