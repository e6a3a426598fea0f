// Creates the Win32 controls for a form's rows and reads and writes their state.
#include <vector>

#include "ApplicationWindow.h"
#include "Backend.h"
#include "Exception.h"
#include "FileDrops.h"
#include "Fonts.h"
#include "Native.h"
#include "Pages.h"
#include "Scale.h"
#include "Tooltips.h"
#include "WindowClasses.h"

namespace {
// A form: a fixed single border, the system menu and the minimise box only.
constexpr DWORD kFormStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
// Every control clips its overlapping siblings, so that a later row is drawn above an earlier one.
constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;

struct ControlClass {
    const char* name;
    DWORD style;
    DWORD exStyle;
};

// The system's class of each kind.
ControlClass classOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::PageControl:
            return {WC_TABCONTROLA, WS_TABSTOP, 0};
        case ControlKind::TabSheet:  // a window of the backend's own class (Pages.cpp)
            break;
        case ControlKind::GroupBox:
            return {"BUTTON", BS_GROUPBOX, 0};
        case ControlKind::Label:
            return {"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0};
        case ControlKind::Edit:
            return {"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE};
        case ControlKind::CheckBox:
            return {"BUTTON", WS_TABSTOP | BS_AUTOCHECKBOX, 0};
        case ControlKind::Button:
            return {"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0};
        case ControlKind::RadioButton:  // not automatic: the layer keeps the group's choice
            return {"BUTTON", WS_TABSTOP | BS_RADIOBUTTON, 0};
        case ControlKind::ComboBox:
            return {"COMBOBOX", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0};
    }
    return {"STATIC", 0, 0};
}

constexpr UINT_PTR kGroupBoxSubclass = 1;

// A group box draws its frame and caption only and leaves its inside to what lies beneath, where
// nothing has drawn when its page stood shown as the window first appeared: it fills its inside
// with the face colour itself. The controls above it are clipped out (WS_CLIPSIBLINGS).
LRESULT CALLBACK groupBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                              DWORD_PTR) {
    if (message == WM_ERASEBKGND) {
        RECT inside;
        GetClientRect(hwnd, &inside);
        FillRect(reinterpret_cast<HDC>(wParam), &inside, GetSysColorBrush(COLOR_BTNFACE));
        return 1;
    }
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(hwnd, groupBoxProc, kGroupBoxSubclass);
    }
    return DefSubclassProc(hwnd, message, wParam, lParam);
}

// A drop-down list's height also holds its open list: room for every item (common controls
// of version 6 size the list by its items themselves).
int windowHeight(const ControlRow& row) {
    const int height = scaled(row.place.height);
    return row.kind == ControlKind::ComboBox ? height * (1 + static_cast<int>(row.items.size()))
                                             : height;
}

void createChild(NativeControl* native, const ControlRow& row, NativeControl* parent) {
    const ControlClass control = classOf(row.kind);
    const int x = parent->originX + scaled(row.place.left);
    const int y = parent->originY + scaled(row.place.top);
    const auto id = reinterpret_cast<HMENU>(native->window->owned.size());
    native->hwnd =
        CreateWindowExA(control.exStyle, control.name, row.caption, kChildStyle | control.style, x,
                        y, scaled(row.place.width), windowHeight(row), parent->container, id,
                        programInstance(), nullptr);
    if (!native->hwnd) {
        throw Exception(std::string("Cannot create the control ") + row.name + ".");
    }
    if (row.kind == ControlKind::GroupBox) {
        SetWindowSubclass(native->hwnd, groupBoxProc, kGroupBoxSubclass, 0);
    }
    // A group box lends its parent's window to its children, placed relative to the box.
    native->container = parent->container;
    native->originX = x;
    native->originY = y;
}

int heightOf(HWND hwnd) {
    RECT shown;
    GetWindowRect(hwnd, &shown);
    return shown.bottom - shown.top;
}

// The closed list is as high as its row says, whatever its font would make of it. Its height is
// set through its field's, which systems count differently (wine adds 2 to what it reports): the
// difference is measured and put right, a second time when the first was off.
void fitSelectionField(HWND comboBox, int height) {
    constexpr auto kField = static_cast<WPARAM>(-1);
    auto asked = SendMessageA(comboBox, CB_GETITEMHEIGHT, kField, 0);
    for (int pass = 0; pass < 2 && heightOf(comboBox) != height; ++pass) {
        asked += height - heightOf(comboBox);
        SendMessageA(comboBox, CB_SETITEMHEIGHT, kField, asked);
    }
}

void fillList(NativeControl* comboBox, const ControlRow& row) {
    for (const char* item : row.items) {
        SendMessageA(comboBox->hwnd, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    }
    SendMessageA(comboBox->hwnd, CB_SETCURSEL, static_cast<WPARAM>(row.itemIndex), 0);
    fitSelectionField(comboBox->hwnd, scaled(row.place.height));
}

void configure(NativeControl* native, const ControlRow& row) {
    native->caption = row.caption ? row.caption : "";
    if (row.kind == ControlKind::Edit) {
        SendMessageA(native->hwnd, EM_SETLIMITTEXT, 0, 0);  // no limit on the text's length
    } else if (row.kind == ControlKind::CheckBox || row.kind == ControlKind::RadioButton) {
        SendMessageA(native->hwnd, BM_SETCHECK, row.checked ? BST_CHECKED : BST_UNCHECKED, 0);
    } else if (row.kind == ControlKind::ComboBox) {
        fillList(native, row);
    }
    if (row.hint) {
        addHint(native->window, native->hwnd, row.hint);
    }
}

HWND formHwnd(NativeControl* control) {
    return control->window ? control->window->hwnd : control->hwnd;
}
}  // namespace

NativeControl* nativeOf(HWND hwnd) {
    return hwnd ? reinterpret_cast<NativeControl*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA))
                : nullptr;
}

void attachNative(HWND hwnd, NativeControl* native) {
    SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(native));
}

namespace backend {

NativeControl* createWindow(const FormSpec& form) {
    RECT outer{0, 0, scaled(form.clientWidth), scaled(form.clientHeight)};
    AdjustWindowRectEx(&outer, kFormStyle, FALSE, 0);
    HWND hwnd = CreateWindowExA(0, kFormClass, form.caption, kFormStyle, CW_USEDEFAULT,
                                CW_USEDEFAULT, outer.right - outer.left, outer.bottom - outer.top,
                                applicationWindow(), nullptr, programInstance(), nullptr);
    if (!hwnd) {
        throw Exception("Cannot create the window.");
    }
    auto* window = new NativeControl;
    window->hwnd = window->container = hwnd;
    window->caption = form.caption;
    attachNative(hwnd, window);
    return window;
}

NativeControl* createControl(const ControlRow& row, NativeControl* parent, const FontSpec& font) {
    auto* native = new NativeControl;
    native->kind = row.kind;
    native->window = parent->window ? parent->window : parent;
    native->window->owned.emplace_back(native);
    if (row.kind == ControlKind::TabSheet) {
        addPage(native, row, parent);
    } else {
        createChild(native, row, parent);
    }
    attachNative(native->hwnd, native);
    SetWindowPos(native->hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    native->font = fontFor(font);
    SendMessageA(native->hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(native->font), FALSE);
    configure(native, row);
    return native;
}

// Destroying the form destroys its controls and the tooltip it owns with it.
void destroyWindow(NativeControl* window) {
    forgetMainForm(window->hwnd);
    DestroyWindow(window->hwnd);
    delete window;
}

std::string text(NativeControl* control) {
    if (control->kind != ControlKind::Edit) {
        return control->caption;
    }
    std::vector<char> buffer(static_cast<std::size_t>(GetWindowTextLengthA(control->hwnd)) + 1);
    const int length =
        GetWindowTextA(control->hwnd, buffer.data(), static_cast<int>(buffer.size()));
    return std::string(buffer.data(), static_cast<std::size_t>(length));
}

void setText(NativeControl* control, const std::string& text) {
    if (control->kind != ControlKind::Edit) {
        control->caption = text;
    }
    if (control->kind == ControlKind::TabSheet) {
        setTabCaption(control, text);
        return;
    }
    SetWindowTextA(control->hwnd, text.c_str());
}

bool checked(NativeControl* control) {
    return SendMessageA(control->hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

void setChecked(NativeControl* control, bool checked) {
    SendMessageA(control->hwnd, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
}

void setEnabled(NativeControl* control, bool enabled) {
    EnableWindow(control->hwnd, enabled ? TRUE : FALSE);
}

void sizeToText(NativeControl* control, const std::string& text) {
    HDC dc = GetDC(control->hwnd);
    HGDIOBJ previous = SelectObject(dc, control->font);
    RECT extent{0, 0, 0, 0};
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &extent,
              DT_CALCRECT | DT_NOPREFIX | DT_EXPANDTABS);
    SelectObject(dc, previous);
    ReleaseDC(control->hwnd, dc);
    SetWindowPos(control->hwnd, nullptr, 0, 0, extent.right, extent.bottom,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

int itemIndex(NativeControl* comboBox) {
    const auto index = SendMessageA(comboBox->hwnd, CB_GETCURSEL, 0, 0);
    return index == CB_ERR ? -1 : static_cast<int>(index);
}

void setItemIndex(NativeControl* comboBox, int index) {
    SendMessageA(comboBox->hwnd, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

NativeControl* activePage(NativeControl* pageControl) {
    const int selected = TabCtrl_GetCurSel(pageControl->hwnd);
    const auto& pages = pageControl->pages;
    return selected >= 0 && static_cast<std::size_t>(selected) < pages.size() ? pages[selected]
                                                                              : nullptr;
}

void setActivePage(NativeControl* pageControl, NativeControl* page) {
    const auto& pages = pageControl->pages;
    for (std::size_t index = 0; index < pages.size(); ++index) {
        if (pages[index] == page) {
            selectPage(pageControl, index);
        }
    }
}

Bounds bounds(NativeControl* control) {
    RECT area;
    if (!control->window) {
        GetClientRect(control->hwnd, &area);
        return {0, 0, unscaled(area.right), unscaled(area.bottom)};
    }
    GetWindowRect(control->hwnd, &area);
    MapWindowPoints(HWND_DESKTOP, formHwnd(control), reinterpret_cast<POINT*>(&area), 2);
    return {unscaled(area.left), unscaled(area.top), unscaled(area.right - area.left),
            unscaled(area.bottom - area.top)};
}

void setCloseRequestHandler(NativeControl* window, CloseRequestHandler handler) {
    window->onCloseRequest = std::move(handler);
}

void setClickHandler(NativeControl* control, std::function<void()> handler) {
    control->onClick = std::move(handler);
}

void setFileDropHandler(NativeControl* edit,
                        std::function<void(const std::vector<std::string>&)> handler) {
    edit->onFilesDropped = std::move(handler);
    acceptFileDrops(edit);
}

}  // namespace backend
