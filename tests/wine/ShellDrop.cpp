// Builds the block the shell hands over in WM_DROPFILES and sends it to an edit field.
#include "ShellDrop.h"

#include <windows.h>
// After <windows.h>, which it needs.
#include <shlobj.h>

#include <cstring>

#include "Native.h"

namespace {
// A header, then the names, each ended by a NUL, and one more NUL after the last.
HGLOBAL makeDrop(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) {
        list += name + '\0';
    }
    list += '\0';
    HGLOBAL memory = GlobalAlloc(GHND, sizeof(DROPFILES) + list.size());
    auto* header = static_cast<DROPFILES*>(GlobalLock(memory));
    header->pFiles = sizeof(DROPFILES);
    header->fWide = FALSE;
    std::memcpy(reinterpret_cast<char*>(header) + sizeof(DROPFILES), list.data(), list.size());
    GlobalUnlock(memory);
    return memory;
}
}  // namespace

bool acceptsFiles(NativeControl* control) {
    return (GetWindowLongPtrA(control->hwnd, GWL_EXSTYLE) & WS_EX_ACCEPTFILES) != 0;
}

// A field that takes the drop frees the block; one that ignores it leaves it to the sender.
void dropFiles(NativeControl* control, const std::vector<std::string>& names) {
    HGLOBAL memory = makeDrop(names);
    SendMessageA(control->hwnd, WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
    if (!acceptsFiles(control)) {
        GlobalFree(memory);
    }
}
