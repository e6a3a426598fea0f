// Registers the backend's window classes, each with the program's icon and the button-face
// background that the classic forms are painted in.
#include "WindowClasses.h"

#include <string>

#include "Exception.h"

const char* const kApplicationClass = "CorvintaApplication";
const char* const kFormClass = "CorvintaForm";
const char* const kPageClass = "CorvintaPage";

namespace {
constexpr const char* kIconName = "MAINICON";
ATOM formAtom = 0;

// The icon resource of the program; a test program without one gets the system's.
HICON programIcon() {
    HICON icon = LoadIconA(programInstance(), kIconName);
    return icon ? icon : LoadIconA(nullptr, MAKEINTRESOURCEA(32512));  // IDI_APPLICATION
}

ATOM registerClass(const char* name, WNDPROC procedure) {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = programInstance();
    windowClass.hIcon = programIcon();
    windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = name;
    const ATOM atom = RegisterClassExA(&windowClass);
    if (!atom) {
        throw Exception(std::string("Cannot register the window class ") + name + ".");
    }
    return atom;
}
}  // namespace

HINSTANCE programInstance() {
    return GetModuleHandleA(nullptr);
}

void registerWindowClasses() {
    if (formAtom) {
        return;
    }
    registerClass(kApplicationClass, applicationProc);
    registerClass(kPageClass, pageProc);
    formAtom = registerClass(kFormClass, formProc);
}

bool isForm(HWND hwnd) {
    return hwnd && formAtom && GetClassLongPtrA(hwnd, GCW_ATOM) == formAtom;
}
