// A small window with an optional error icon, the text, and OK (Return) or OK and Cancel.
#include "MessageBoxWindow.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <algorithm>

#include "Fonts.h"
#include "PlainLabel.h"
#include "Scale.h"
#include "Services.h"
#include "TApplication.h"
#include "WindowIdentity.h"

namespace {
constexpr int kMargin = 12;
constexpr int kIconSize = 32;
constexpr int kGap = 12;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kMaxTextWidth = 480;
constexpr int kMinWidth = 180;

// A red disc with a white cross: the error icon, drawn rather than loaded.
class ErrorIcon : public Fl_Box {
  public:
    ErrorIcon(int x, int y, int size) : Fl_Box(x, y, size, size) {}

  protected:
    void draw() override {
        fl_color(fl_rgb_color(200, 30, 30));
        fl_pie(x(), y(), w(), h(), 0, 360);
        fl_color(FL_WHITE);
        fl_line_style(FL_SOLID, std::max(2, w() / 10));
        const int inset = w() / 3;
        fl_line(x() + inset, y() + inset, x() + w() - inset, y() + h() - inset);
        fl_line(x() + w() - inset, y() + inset, x() + inset, y() + h() - inset);
        fl_line_style(0);
    }
};

// The text also goes into a property of the box's window, so that automation and assistive
// tools can read what the box says.
void publishText(Fl_Window& window, const std::string& text) {
    const Atom property = XInternAtom(fl_display, "_CORVINTA_MESSAGE", False);
    const Atom utf8 = XInternAtom(fl_display, "UTF8_STRING", False);
    XChangeProperty(fl_display, fl_xid(&window), property, utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(text.data()),
                    static_cast<int>(text.size()));
}

struct BoxState {
    Fl_Window* window = nullptr;
    int result = box::IdOk;
    int closedResult = box::IdOk;  // Escape or the close button
};

void answer(BoxState* state, int result) {
    state->result = result;
    state->window->hide();
}

void measureText(const std::string& text, int& w, int& h) {
    fl_font(fontFor(kDialogFont), fontSizeFor(kDialogFont));
    w = scaled(kMaxTextWidth);
    h = 0;
    fl_measure(text.c_str(), w, h, false);
}

Fl_Button* addButton(BoxState& state, bool isOk, int x, int y) {
    Fl_Button* button =
        isOk ? new Fl_Return_Button(x, y, scaled(kButtonWidth), scaled(kButtonHeight), "OK")
             : new Fl_Button(x, y, scaled(kButtonWidth), scaled(kButtonHeight), "Cancel");
    button->labelfont(fontFor(kDialogFont));
    button->labelsize(fontSizeFor(kDialogFont));
    button->callback(
        [](Fl_Widget*, void* data) { answer(static_cast<BoxState*>(data), box::IdOk); }, &state);
    if (!isOk) {
        button->callback(
            [](Fl_Widget*, void* data) { answer(static_cast<BoxState*>(data), box::IdCancel); },
            &state);
    }
    return button;
}
}  // namespace

int showMessageBox(const std::string& text, const std::string& caption, unsigned flags,
                   BoxModality modality) {
    const bool withIcon = (flags & box::IconMask) == box::IconError;
    const bool withCancel = (flags & box::ButtonMask) == box::OkCancel;
    int textW = 0, textH = 0;
    measureText(text, textW, textH);

    const int margin = scaled(kMargin), gap = scaled(kGap);
    const int textLeft = margin + (withIcon ? scaled(kIconSize) + gap : 0);
    const int contentH = std::max(textH, withIcon ? scaled(kIconSize) : 0);
    const int buttonsW = scaled(kButtonWidth) * (withCancel ? 2 : 1) + (withCancel ? gap : 0);
    const int width =
        std::max({textLeft + textW + margin, buttonsW + 2 * margin, scaled(kMinWidth)});
    const int height = margin + contentH + gap + scaled(kButtonHeight) + margin;

    BoxState state;
    state.closedResult = withCancel ? box::IdCancel : box::IdOk;
    Fl_Window window(width, height);
    state.window = &window;
    window.copy_label(caption.c_str());  // the window manager draws titles as they are
    if (withIcon) {
        new ErrorIcon(margin, margin, scaled(kIconSize));
    }
    auto* message = new PlainLabel(textLeft, margin, textW, contentH);
    message->copy_label(text.c_str());
    message->labelfont(fontFor(kDialogFont));
    message->labelsize(fontSizeFor(kDialogFont));
    message->align(FL_ALIGN_LEFT | FL_ALIGN_TOP | FL_ALIGN_INSIDE | FL_ALIGN_WRAP);
    const int buttonsLeft = (width - buttonsW) / 2;
    const int buttonsTop = height - margin - scaled(kButtonHeight);
    Fl_Button* ok = addButton(state, true, buttonsLeft, buttonsTop);
    if (withCancel) {
        addButton(state, false, buttonsLeft + scaled(kButtonWidth) + gap, buttonsTop);
    }
    window.end();
    window.callback(
        [](Fl_Widget*, void* data) {
            auto* s = static_cast<BoxState*>(data);
            answer(s, s->closedResult);
        },
        &state);
    if (modality == BoxModality::Application) {
        window.set_modal();
    } else {
        window.set_non_modal();
    }
    identifyWindow(&window, Application->Title());
    window.position((Fl::w() - width) / 2, (Fl::h() - height) / 2);
    window.show();
    publishText(window, text);
    ok->take_focus();
    while (window.shown()) {
        Fl::wait();
    }
    return state.result;
}
