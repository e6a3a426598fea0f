// FLTK 1.3 interns some forty atoms one by one while it connects (and again on every reconnect),
// each a round trip to the server; asked for together they cost one.
#include "ToolkitAtoms.h"

#include <array>

namespace {

// Every atom FLTK's connection set-up and window creation intern, in the order they ask.
constexpr std::array kToolkitAtoms = {
    "WM_DELETE_WINDOW",
    "WM_PROTOCOLS",
    "_MOTIF_WM_HINTS",
    "TARGETS",
    "CLIPBOARD",
    "TIMESTAMP",
    "PRIMARY_TIMESTAMP",
    "CLIPBOARD_TIMESTAMP",
    "XdndAware",
    "XdndSelection",
    "XdndEnter",
    "XdndTypeList",
    "XdndPosition",
    "XdndLeave",
    "XdndDrop",
    "XdndStatus",
    "XdndActionCopy",
    "XdndFinished",
    "text/uri-list",
    "text/plain;charset=UTF-8",
    "text/plain;charset=utf-8",
    "text/plain",
    "TEXT",
    "COMPOUND_TEXT",
    "UTF8_STRING",
    "image/bmp",
    "image/png",
    "INCR",
    "_NET_WM_PID",
    "_NET_WM_NAME",
    "_NET_WM_ICON_NAME",
    "_NET_SUPPORTING_WM_CHECK",
    "_NET_WM_STATE",
    "_NET_WM_STATE_FULLSCREEN",
    "_NET_WM_FULLSCREEN_MONITORS",
    "_NET_WORKAREA",
    "_NET_WM_ICON",
    "_NET_ACTIVE_WINDOW",
    "WM_LOCALE_NAME",
};

}  // namespace

void internToolkitAtoms(Display* display) {
    std::array<char*, kToolkitAtoms.size()> names{};
    for (std::size_t i = 0; i < names.size(); ++i) {
        names[i] = const_cast<char*>(kToolkitAtoms[i]);  // Xlib's signature, not its use
    }
    std::array<Atom, kToolkitAtoms.size()> atoms{};
    XInternAtoms(display, names.data(), static_cast<int>(names.size()), False, atoms.data());
}
