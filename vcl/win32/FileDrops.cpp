// Files dropped from the shell on an edit field: the field is subclassed to take WM_DROPFILES.
#include "FileDrops.h"

namespace {
constexpr UINT_PTR kDropSubclass = 1;
constexpr UINT kAllFiles = 0xFFFFFFFF;

std::string droppedName(HDROP drop, UINT index) {
    const UINT length = DragQueryFileA(drop, index, nullptr, 0);
    std::string name(length + 1, '\0');
    const UINT copied = DragQueryFileA(drop, index, name.data(), length + 1);
    name.resize(copied);
    return name;
}

void takeDrop(HWND hwnd, HDROP drop) {
    const auto names = droppedNames(drop);
    DragFinish(drop);
    NativeControl* edit = nativeOf(hwnd);
    if (edit && edit->onFilesDropped && !names.empty()) {
        const auto handler = edit->onFilesDropped;  // the handler may replace it while it runs
        handler(names);
    }
}

LRESULT CALLBACK dropProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                          DWORD_PTR) {
    if (message == WM_DROPFILES) {
        takeDrop(hwnd, reinterpret_cast<HDROP>(wParam));
        return 0;
    }
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(hwnd, dropProc, kDropSubclass);
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}
}  // namespace

std::vector<std::string> droppedNames(HDROP drop) {
    std::vector<std::string> names;
    const UINT count = DragQueryFileA(drop, kAllFiles, nullptr, 0);
    for (UINT index = 0; index < count; ++index) {
        std::string name = droppedName(drop, index);
        if (!name.empty() && name.find_first_of("\r\n") == std::string::npos) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

void acceptFileDrops(NativeControl* edit) {
    SetWindowSubclass(edit->hwnd, dropProc, kDropSubclass, 0);
    DragAcceptFiles(edit->hwnd, TRUE);
}
