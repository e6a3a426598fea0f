// A window described as data: one row per control, the analogue of a stored form resource.
#pragma once

#include <span>

enum class ControlKind {
    PageControl,
    TabSheet,
    GroupBox,
    Label,
    Edit,
    CheckBox,
    Button,
    RadioButton,  // one of the radio buttons of its parent (a group box), the group
    ComboBox,     // a drop-down list of the row's items, nothing typed
};

// A font by face and height in pixels at 96 dpi; an empty face or height takes the window's.
struct FontSpec {
    const char* face = nullptr;
    int height = 0;
    bool bold = false;
};

constexpr int kNoTabStop = -1;

class TComponent;
// Puts the control made from a row into the form's member that the row names, and returns that
// member's address; nullptr when the control is not of the member's type. Made by
// bindTo<&Form::Member> (FormBinding.h).
using MemberBinding = const void* (*)(TComponent& form, TComponent& control);
// Connects a control's event (or, on the form's row, the form's OnCreate) to the form's handler;
// false when the control has no such event. Made by onClick<> and onCreate<> (FormBinding.h).
using HandlerBinding = bool (*)(TComponent& form, TComponent& control);

// A control's own font: the window's, with what its row sets in place of the window's values.
FontSpec resolveFont(const FontSpec& own, const FontSpec& window);

// A place and size in pixels at 96 dpi, relative to the parent's client area.
struct Place {
    int left = 0, top = 0, width = 0, height = 0;
};

// One control, written with designated initializers: a row names only what it sets.
struct ControlRow {
    ControlKind kind;
    const char* name;
    MemberBinding member = nullptr;  // the form's member that holds the control
    const char* parent = nullptr;    // nullptr: the window itself
    Place place = {};
    const char* caption = "";  // the caption, or an edit field's text
    int tabOrder = kNoTabStop;
    bool checked = false;                     // a check box ticked, a radio button chosen
    std::span<const char* const> items = {};  // a drop-down list's items, shown as they are
    int itemIndex = -1;                       // the item chosen at the start; -1: none
    const char* hint = nullptr;               // shown as a tooltip when set
    FontSpec font = {};
    HandlerBinding handler = nullptr;  // the form's handler of the control's event
};

struct FormSpec {
    const char* caption;
    int clientWidth = 0, clientHeight = 0;
    FontSpec font = {};
    const char* activePage = nullptr;
    std::span<const ControlRow> controls;  // in creation order: later rows lie above
    HandlerBinding onCreate = nullptr;     // the form's handler of its own creation
};
