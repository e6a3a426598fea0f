// The floor for the Windows start-up benchmark: a plain Win32 window with the main window's
// outer size, which paints a line of text, with no common controls, resources or fonts of its own.
// Usage: BareWin32Window.exe WIDTH HEIGHT (the outer size in pixels)
#include <windows.h>

#include <cstdlib>

namespace {
constexpr const char* kTitle = "bare Win32 window";
constexpr const char* kText = "bare Win32 window";
constexpr int kTextMargin = 16;

LRESULT CALLBACK windowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        HDC dc = BeginPaint(hwnd, &paint);
        TextOutA(dc, kTextMargin, kTextMargin, kText, lstrlenA(kText));
        EndPaint(hwnd, &paint);
        return 0;
    }
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = "BareWin32Window";
    RegisterClassA(&windowClass);
    const int width = __argc > 2 ? std::atoi(__argv[1]) : CW_USEDEFAULT;
    const int height = __argc > 2 ? std::atoi(__argv[2]) : CW_USEDEFAULT;
    HWND hwnd = CreateWindowA(windowClass.lpszClassName, kTitle,
                              WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0, width,
                              height, nullptr, nullptr, instance, nullptr);
    ShowWindow(hwnd, show);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}
