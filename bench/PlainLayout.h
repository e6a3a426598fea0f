// The main window's controls as plain data for the plain FLTK program of the start-up benchmark;
// PlainLayoutWriter fills it from the window's layout table at build time.
#pragma once

enum class PlainKind { Tabs, Page, Frame, Box, Input, CheckButton, Button };

constexpr int kPlainOnWindow = -1;

struct PlainRow {
    PlainKind kind;
    int parent;  // the index of the row it lies in, or kPlainOnWindow
    int left, top, width, height;
    const char* caption;  // a label, or an input's text
    bool checked;
    const char* tooltip;  // nullptr: none
    int fontHeight;       // 0: FLTK's default size
    bool bold;
};

struct PlainForm {
    const char* caption;
    int width, height;
    int shownPage;  // the index of the page shown first
};
