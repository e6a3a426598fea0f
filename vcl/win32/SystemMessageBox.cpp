// The layer's message box on Windows is the system's own: MessageBoxA, owned by the main form
// (or the application window before the form is on screen), which takes no input meanwhile.
#include <string_view>

#include "ApplicationWindow.h"
#include "BoxText.h"
#include "MessageBox.h"
#include "Services.h"
#include "WindowsApi.h"

namespace {
// How often a box that may go away by itself asks whether it still should stay.
constexpr UINT kMomentMilliseconds = 50;

// The box that may go away by itself while it is open; the system's box has one thread only.
struct OpenBox {
    const std::function<bool()>* keepOpen = nullptr;
    const std::string* caption = nullptr;
    bool wentAway = false;
};
OpenBox openBox;

UINT boxStyle(unsigned flags) {
    const unsigned buttons = flags & box::ButtonMask;
    const UINT shown = buttons == box::OkCancel ? MB_OKCANCEL
                       : buttons == box::YesNo  ? MB_YESNO
                                                : MB_OK;
    const UINT icon = (flags & box::IconMask) == box::IconError ? MB_ICONERROR : 0;
    const UINT defaultButton =
        (flags & box::DefaultMask) == box::DefaultButton2 ? MB_DEFBUTTON2 : 0;
    return shown | icon | defaultButton;
}

int answerOf(int pressed) {
    switch (pressed) {
        case IDCANCEL:
            return box::IdCancel;
        case IDYES:
            return box::IdYes;
        case IDNO:
            return box::IdNo;
        default:
            return box::IdOk;
    }
}

// The system's box is a dialog of our thread with the caption it was given.
BOOL CALLBACK endIfTheBox(HWND window, LPARAM) {
    char className[8] = "";
    char caption[256] = "";
    GetClassNameA(window, className, sizeof className);
    GetWindowTextA(window, caption, sizeof caption);
    if (std::string_view(className) == "#32770" && *openBox.caption == caption) {
        EndDialog(window, 0);
        return FALSE;
    }
    return TRUE;
}

// A thread timer: the box's own message loop calls it.
void CALLBACK askWhetherToStay(HWND, UINT, UINT_PTR, DWORD) {
    if (openBox.keepOpen && !openBox.wentAway && !(*openBox.keepOpen)()) {
        openBox.wentAway = true;
        EnumThreadWindows(GetCurrentThreadId(), endIfTheBox, 0);
    }
}

int showWithWatch(HWND owner, const std::string& text, const std::string& caption, UINT style,
                  const std::function<bool()>& keepOpen) {
    openBox = OpenBox{&keepOpen, &caption, false};
    const UINT_PTR timer = SetTimer(nullptr, 0, kMomentMilliseconds, askWhetherToStay);
    const int pressed = MessageBoxA(owner, text.c_str(), caption.c_str(), style);
    KillTimer(nullptr, timer);
    const bool wentAway = openBox.wentAway;
    openBox = OpenBox{};
    return wentAway ? 0 : answerOf(pressed);
}
}  // namespace

int showMessageBox(const std::string& text, const std::string& caption, unsigned flags,
                   BoxModality modality, const std::function<bool()>& keepOpen) {
    const std::string shown = breakWordsWiderThanTheScreenAllows(text);
    if (modality == BoxModality::Ownerless) {
        return answerOf(MessageBoxA(nullptr, shown.c_str(), caption.c_str(), boxStyle(flags)));
    }
    HWND owner = boxOwner();
    const UINT bringToFront = owner && IsWindowVisible(owner) ? 0 : MB_SETFOREGROUND;
    const UINT style = boxStyle(flags) | bringToFront;
    if (keepOpen) {
        return showWithWatch(owner, shown, caption, style, keepOpen);
    }
    return answerOf(MessageBoxA(owner, shown.c_str(), caption.c_str(), style));
}
