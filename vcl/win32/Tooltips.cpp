// A tooltip control per form, created with its first hint; it watches each hinted control by
// subclassing it, and shows the hint with the system's delays, on one line where it fits the
// window and wrapped where it would be wider.
#include "Tooltips.h"

#include "Scale.h"
#include "WindowClasses.h"

namespace {
constexpr int kHintWrapWidth = 480;  // the window is 497 wide; the tooltip adds its margins

HWND createTooltip(HWND form) {
    HWND tooltip =
        CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr,
                        WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, form, nullptr, programInstance(), nullptr);
    SetWindowPos(tooltip, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SendMessageA(tooltip, TTM_SETMAXTIPWIDTH, 0, scaled(kHintWrapWidth));
    return tooltip;
}
}  // namespace

void addHint(NativeControl* form, HWND control, const std::string& hint) {
    if (!form->tooltip) {
        form->tooltip = createTooltip(form->hwnd);
    }
    TOOLINFOA tool{};
    tool.cbSize = TTTOOLINFOA_V1_SIZE;  // understood by every version of the common controls
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = GetParent(control);
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = const_cast<char*>(hint.c_str());  // the control keeps its own copy
    SendMessageA(form->tooltip, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
}
