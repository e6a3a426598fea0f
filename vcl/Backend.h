// What the layer asks of the toolkit underneath; each platform folder implements it once.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "FormLayout.h"

struct NativeControl;  // a toolkit window or widget, defined by the backend

struct Bounds {
    int left, top, width, height;
};

// The keys that a form's own rules act on (FormKeys.h), whatever control has the focus.
enum class FormKey { Return, Escape, Tab, ShiftTab, Up, Down, Left, Right };

// A form's keyboard: `keyPressed` hears each FormKey pressed in the window before any control
// does, and returns true when it took the key, which then reaches nothing else; `firstStop` is
// where the focus goes when the window is entered and nothing in it had the focus before.
struct FormKeyboard {
    std::function<bool(FormKey)> keyPressed;
    std::function<NativeControl*()> firstStop;
};

namespace backend {

// Connects to the display; throws Exception when none can be opened.
void openDisplay();
bool displayOpen();

NativeControl* createWindow(const FormSpec& form);
// `parent` is the window, a page or a group box; places are relative to the parent's client area.
// `font` is the control's own, already resolved against the window's.
NativeControl* createControl(const ControlRow& row, NativeControl* parent, const FontSpec& font);
void destroyWindow(NativeControl* window);

std::string text(NativeControl* control);
void setText(NativeControl* control, const std::string& text);
bool checked(NativeControl* control);
void setChecked(NativeControl* control, bool checked);
// A drop-down list's chosen item, -1 for none; the layer passes only -1 or an item's index.
int itemIndex(NativeControl* comboBox);
void setItemIndex(NativeControl* comboBox, int index);
// Greys the control out and keeps input from it, or gives it back.
void setEnabled(NativeControl* control, bool enabled);
// Sizes the control to what `text` takes in its font, lines and all; its place stays.
void sizeToText(NativeControl* control, const std::string& text);
NativeControl* activePage(NativeControl* pageControl);
void setActivePage(NativeControl* pageControl, NativeControl* page);
// Place and size in the design's pixels, relative to the window's client area.
Bounds bounds(NativeControl* control);
bool focused(NativeControl* control);
void setFocus(NativeControl* control);

void setClickHandler(NativeControl* control, std::function<void()> handler);
// Files dropped on an edit field reach the handler as names on disk, in order; an edit field
// without a handler takes no files.
void setFileDropHandler(NativeControl* edit,
                        std::function<void(const std::vector<std::string>&)> handler);
void setKeyboard(NativeControl* window, FormKeyboard keyboard);
// A request to close the window (its close button, the system's close keys) goes to the handler,
// which returns true when the window may close now; otherwise it calls `closeLater` once it may
// (or never). A window without a handler closes at once.
using CloseRequestHandler = std::function<bool(std::function<void()> closeLater)>;
void setCloseRequestHandler(NativeControl* window, CloseRequestHandler handler);
// Moves the focus as the Tab key does: an edit field's text is selected, and the focus shows.
void focusByKey(NativeControl* control);
// Clicks the button as the mouse does, once the key that pressed it has been dealt with.
void pressButton(NativeControl* button);

// While held, the user's clicks and keys aimed at the program's windows are dropped; a request to
// close a window still reaches its form, and a modal box of the program still takes its input.
void holdBackInput(bool held);
// While input is held, Escape pressed in a window of the program other than a box, and a click on
// `stopButton` (if any), go to `stopAsked` instead of being dropped; nullptr for both ends that.
void passStopRequests(NativeControl* stopButton, std::function<void()> stopAsked);
// The busy pointer over every window of the program, or the usual one again; the windows are
// brought up to date on the screen at once.
void showBusyPointer(bool busy);

// The title that names the program's windows to the desktop (class, icon name).
void setApplicationTitle(const std::string& title);
void showMainWindow(NativeControl* window, const std::string& applicationTitle);
// Runs the message loop until the window is closed.
void runUntilClosed(NativeControl* window);
// Shows the window as a dialog centred over `owner`, which takes no input meanwhile, and runs
// the message loop until the dialog is closed; the focus starts on the dialog's first stop.
void showDialog(NativeControl* dialog, NativeControl* owner);
// Closes the window at once, as a granted close request does.
void hideWindow(NativeControl* window);

}  // namespace backend
