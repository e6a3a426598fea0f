// What the Win32 backend keeps for each window and control behind the layer's opaque handle.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Backend.h"
#include "FormLayout.h"
#include "WindowsApi.h"

struct NativeControl {
    HWND hwnd = nullptr;
    ControlKind kind = ControlKind::Label;
    NativeControl* window = nullptr;  // the form it stands in; nullptr for a form
    // Where its children are created: the window they are children of, and where their places
    // start in it. A group box lends its parent's window, so its children lie above it there.
    HWND container = nullptr;
    int originX = 0, originY = 0;
    HFONT font = nullptr;
    std::string caption;  // as given; an edit field's text lives in the control
    std::function<void()> onClick;
    backend::CloseRequestHandler onCloseRequest;                          // a window's
    std::function<void(const std::vector<std::string>&)> onFilesDropped;  // an edit field's
    std::vector<NativeControl*> pages;  // a page control's pages, in the order of their tabs
    int choiceWhenOpened = -1;          // a drop-down list's item when its list last opened

    // A form's own state.
    std::vector<std::unique_ptr<NativeControl>> owned;
    FormKeyboard keyboard;
    HWND tooltip = nullptr;
    HWND lastFocus = nullptr;  // the control that had the focus when the form was left
};

// The backend's record of one of its windows, or nullptr for a window it did not create.
NativeControl* nativeOf(HWND hwnd);
void attachNative(HWND hwnd, NativeControl* native);
