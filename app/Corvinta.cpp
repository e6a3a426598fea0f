// The program's entry: name the application, create the main window, run until it closes, and
// report whatever escapes on the way. The exit status is 0 on every path. The calling convention
// is the one that VclEntry.h declares for the platform.
#include "Unit1.h"
#include "VclEntry.h"

int WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    try {
        Application->Initialize();
        Application->SetTitle("Corvinta");
        Application->CreateForm(Form1);
        Application->Run();
    } catch (Exception& exception) {
        Application->ShowException(&exception);
    } catch (...) {
        try {
            throw Exception("");
        } catch (Exception& exception) {
            Application->ShowException(&exception);
        }
    }
    return 0;
}
