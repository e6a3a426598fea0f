// The main window's controls as plain data for the plain FLTK program of the start-up benchmark;
// PlainLayoutWriter fills it from the window's layout table at build time.
#pragma once

enum class PlainKind { Tabs, Page, Frame, Box, Input, CheckButton, Button, RadioButton, Choice };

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
    const char* const* items = nullptr;  // a choice's items, written for Fl_Menu_::add
    int itemCount = 0;
    int itemIndex = -1;  // the item chosen at the start; -1: none
};

struct PlainForm {
    const char* caption;
    int width, height;
    int shownPage;  // the index of the page shown first
};
