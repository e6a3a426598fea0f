// Test helper: tells a test script what is on the Windows screen, as the system sees it, so that
// the end-to-end tests can check captions, texts, ticks, the active page and the focus exactly.
// Usage: window_probe find CAPTION            the window with exactly this caption, or nothing
//        window_probe class NAME              the visible top-level windows of a window class
//        window_probe controls HWND           every visible control within the window
//        window_probe focus HWND              the control that has the focus in the window's thread
//        window_probe tab HWND INDEX          the centre of a tab, in screen pixels
//        window_probe watch MILLISECONDS CLASS...  "watching" once it looks, then every visible
//                                             top-level window of these classes that shows at
//                                             any moment during that time
//        window_probe cover LEFT TOP WIDTH HEIGHT MILLISECONDS  a black window over that area
//                                             of the screen for that time
//        window_probe close HWND              asks the window to close
// One line per window, fields separated by tabs.
#include <windows.h>
// Needs the types of <windows.h>.
#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {
constexpr int kUsageError = 2;

// Asked by message: GetWindowTextA does not ask a window of another process, and an edit
// field's text is not its window caption.
std::string textOf(HWND hwnd) {
    const auto length = static_cast<std::size_t>(SendMessageA(hwnd, WM_GETTEXTLENGTH, 0, 0));
    std::vector<char> buffer(length + 1, '\0');
    SendMessageA(hwnd, WM_GETTEXT, buffer.size(), reinterpret_cast<LPARAM>(buffer.data()));
    return buffer.data();
}

// A text on one line: its line ends written as \n and \r.
std::string oneLine(const std::string& text) {
    std::string line;
    for (const char c : text) {
        line += c == '\n' ? "\\n" : c == '\r' ? "\\r" : std::string(1, c);
    }
    return line;
}

std::string classOf(HWND hwnd) {
    char name[256] = "";
    GetClassNameA(hwnd, name, sizeof name);
    return name;
}

// A window's place relative to its parent's client area (the screen for a top-level window).
RECT placeOf(HWND hwnd) {
    RECT place;
    GetWindowRect(hwnd, &place);
    HWND parent = GetAncestor(hwnd, GA_PARENT);
    if (parent && parent != GetDesktopWindow()) {
        MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&place), 2);
    }
    return place;
}

HWND parseHandle(const char* text) {
    return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(std::strtoull(text, nullptr, 0)));
}

bool isTickable(HWND hwnd) {
    const auto style = GetWindowLongA(hwnd, GWL_STYLE) & BS_TYPEMASK;
    return style == BS_AUTOCHECKBOX || style == BS_CHECKBOX || style == BS_AUTORADIOBUTTON ||
           style == BS_RADIOBUTTON;
}

// The state that a test checks besides the text: a check box's tick, a radio button's choice,
// a drop-down list's chosen item, a tab control's tab.
std::string stateOf(HWND hwnd) {
    const std::string kind = classOf(hwnd);
    if (kind == "Button" && isTickable(hwnd)) {
        return SendMessageA(hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED ? "checked" : "unchecked";
    }
    if (kind == "ComboBox") {
        return "index=" + std::to_string(SendMessageA(hwnd, CB_GETCURSEL, 0, 0));
    }
    if (kind == WC_TABCONTROLA) {
        return "selected=" + std::to_string(SendMessageA(hwnd, TCM_GETCURSEL, 0, 0));
    }
    return "-";
}

// handle, class, left, top, width, height (relative to the parent), centre on the screen,
// enabled, state, text (on one line)
void describe(HWND hwnd) {
    const RECT place = placeOf(hwnd);
    RECT screen;
    GetWindowRect(hwnd, &screen);
    std::printf("%#llx\t%s\t%ld\t%ld\t%ld\t%ld\t%ld\t%ld\t%d\t%s\t%s\n",
                static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(hwnd)),
                classOf(hwnd).c_str(), place.left, place.top, place.right - place.left,
                place.bottom - place.top, (screen.left + screen.right) / 2,
                (screen.top + screen.bottom) / 2, IsWindowEnabled(hwnd) ? 1 : 0,
                stateOf(hwnd).c_str(), oneLine(textOf(hwnd)).c_str());
}

int find(const char* caption) {
    HWND hwnd = nullptr;
    while ((hwnd = FindWindowExA(nullptr, hwnd, nullptr, caption)) != nullptr) {
        if (IsWindowVisible(hwnd) && textOf(hwnd) == caption) {
            describe(hwnd);
        }
    }
    return 0;
}

int ofClass(const char* name) {
    HWND hwnd = nullptr;
    while ((hwnd = FindWindowExA(nullptr, hwnd, name, nullptr)) != nullptr) {
        if (IsWindowVisible(hwnd)) {
            describe(hwnd);
        }
    }
    return 0;
}

BOOL CALLBACK printControl(HWND hwnd, LPARAM) {
    if (IsWindowVisible(hwnd)) {
        describe(hwnd);
    }
    return TRUE;
}

int controls(HWND window) {
    EnumChildWindows(window, printControl, 0);
    return 0;
}

int focus(HWND window) {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    if (GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &thread) && thread.hwndFocus) {
        describe(thread.hwndFocus);
    }
    return 0;
}

// The tab control fills a RECT in its own process: lend it memory there.
int tabCentre(HWND tabs, int index) {
    DWORD processId = 0;
    GetWindowThreadProcessId(tabs, &processId);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ, FALSE, processId);
    void* remote = process
                       ? VirtualAllocEx(process, nullptr, sizeof(RECT), MEM_COMMIT, PAGE_READWRITE)
                       : nullptr;
    RECT item{};
    const bool got = remote &&
                     SendMessageA(tabs, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(remote)) &&
                     ReadProcessMemory(process, remote, &item, sizeof item, nullptr);
    if (remote) {
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    }
    if (process) {
        CloseHandle(process);
    }
    POINT centre{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
    ClientToScreen(tabs, &centre);
    std::printf("%ld\t%ld\n", centre.x, centre.y);
    return got ? 0 : 1;
}
}  // namespace

// Polls often enough to see a console window that a short command shows for 30 ms.
void describeNewWindows(const char* name, std::vector<HWND>& seen) {
    for (HWND hwnd = nullptr; (hwnd = FindWindowExA(nullptr, hwnd, name, nullptr));) {
        if (IsWindowVisible(hwnd) && std::find(seen.begin(), seen.end(), hwnd) == seen.end()) {
            seen.push_back(hwnd);
            describe(hwnd);
        }
    }
}

int watch(DWORD milliseconds, char** names, int count) {
    constexpr DWORD kPollMilliseconds = 5;
    std::vector<HWND> seen;
    std::printf("watching\n");
    const DWORD begin = GetTickCount();
    while (GetTickCount() - begin < milliseconds) {
        for (int index = 0; index < count; ++index) {
            describeNewWindows(names[index], seen);
        }
        std::fflush(stdout);
        Sleep(kPollMilliseconds);
    }
    return 0;
}

// Paints nothing of its own: the class's black brush fills it.
int cover(const RECT& area, DWORD milliseconds) {
    WNDCLASSA coverClass{};
    coverClass.lpfnWndProc = DefWindowProcA;
    coverClass.hInstance = GetModuleHandleA(nullptr);
    coverClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    coverClass.lpszClassName = "ProbeCover";
    RegisterClassA(&coverClass);
    HWND window = CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, "ProbeCover", "", WS_POPUP,
                                  area.left, area.top, area.right, area.bottom, nullptr, nullptr,
                                  coverClass.hInstance, nullptr);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    const DWORD begin = GetTickCount();
    MSG message;
    while (GetTickCount() - begin < milliseconds) {
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            DispatchMessageA(&message);
        }
        Sleep(10);
    }
    DestroyWindow(window);
    return 0;
}

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "find" && argc == 3) {
        return find(argv[2]);
    }
    if (command == "class" && argc == 3) {
        return ofClass(argv[2]);
    }
    if (command == "controls" && argc == 3) {
        return controls(parseHandle(argv[2]));
    }
    if (command == "focus" && argc == 3) {
        return focus(parseHandle(argv[2]));
    }
    if (command == "tab" && argc == 4) {
        return tabCentre(parseHandle(argv[2]), std::atoi(argv[3]));
    }
    if (command == "watch" && argc >= 4) {
        return watch(std::strtoul(argv[2], nullptr, 10), argv + 3, argc - 3);
    }
    if (command == "cover" && argc == 7) {
        const RECT area{std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                        std::atoi(argv[5])};  // the width and height stand in right and bottom
        return cover(area, std::strtoul(argv[6], nullptr, 10));
    }
    if (command == "close" && argc == 3) {
        return PostMessageA(parseHandle(argv[2]), WM_CLOSE, 0, 0) ? 0 : 1;
    }
    std::fprintf(stderr,
                 "usage: window_probe find CAPTION | class NAME | controls HWND | focus HWND | tab "
                 "HWND INDEX | watch MS CLASS... | cover LEFT TOP WIDTH HEIGHT MS | close HWND\n");
    return kUsageError;
}
