// The application window sits at the centre of the screen with no size, as the classic class
// library's does; its task bar button minimises and restores the program.
#include "ApplicationWindow.h"

#include "Exception.h"
#include "WindowClasses.h"

namespace {
HWND application = nullptr;
HWND mainForm = nullptr;
// Posted to itself on gaining the focus: hand it on to the main form once things settle.
constexpr UINT kPassFocus = WM_APP + 1;

bool usable(HWND form) {
    return form && IsWindowVisible(form) && IsWindowEnabled(form);
}
}  // namespace

void createApplicationWindow() {
    if (application) {
        return;
    }
    constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX;
    const int centreX = GetSystemMetrics(SM_CXSCREEN) / 2;
    const int centreY = GetSystemMetrics(SM_CYSCREEN) / 2;
    application = CreateWindowExA(0, kApplicationClass, "", kStyle, centreX, centreY, 0, 0, nullptr,
                                  nullptr, programInstance(), nullptr);
    if (!application) {
        throw Exception("Cannot create the application window.");
    }
}

HWND applicationWindow() {
    return application;
}

void showApplication(HWND form, const std::string& title) {
    mainForm = form;
    SetWindowTextA(application, title.c_str());
    ShowWindow(application, SW_SHOWNOACTIVATE);
}

void hideApplication() {
    ShowWindow(application, SW_HIDE);
}

void minimiseApplication() {
    ShowWindow(application, SW_MINIMIZE);
}

bool isMainForm(HWND hwnd) {
    return hwnd && hwnd == mainForm;
}

void forgetMainForm(HWND form) {
    if (form == mainForm) {
        mainForm = nullptr;
    }
}

HWND boxOwner() {
    return mainForm && IsWindowVisible(mainForm) ? mainForm : application;
}

LRESULT CALLBACK applicationProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CLOSE:  // "Close window" on the task bar button closes the main form
            if (mainForm) {
                PostMessageA(mainForm, WM_CLOSE, 0, 0);
            }
            return 0;
        case WM_SETFOCUS:
            PostMessageA(hwnd, kPassFocus, 0, 0);
            break;
        case kPassFocus:
            if (GetFocus() == hwnd && !IsIconic(hwnd) && usable(mainForm)) {
                SetActiveWindow(mainForm);
            }
            return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}
