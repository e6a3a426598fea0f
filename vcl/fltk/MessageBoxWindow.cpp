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
#include <string_view>
#include <vector>

#include "BoxCopyText.h"
#include "CopyableBoxWindow.h"
#include "Fonts.h"
#include "PlainLabel.h"
#include "Scale.h"
#include "Services.h"
#include "TextWrap.h"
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

// The text broken into lines no wider than the box's text width (an unbroken word too), and
// the size it takes.
std::string fitText(const std::string& text, int& w, int& h) {
    fl_font(fontFor(kDialogFont), fontSizeFor(kDialogFont));
    const auto width = [](std::string_view piece) {
        return fl_width(piece.data(), static_cast<int>(piece.size()));
    };
    const std::string wrapped = wrapText(text, scaled(kMaxTextWidth), width);
    w = 0;
    h = 0;
    fl_measure(wrapped.c_str(), w, h, false);
    return wrapped;
}

std::string copiedForm(const std::string& text, const std::string& caption, bool withCancel) {
    std::vector<std::string> buttons{"OK"};
    if (withCancel) {
        buttons.push_back("Cancel");
    }
    return boxCopyText(caption, text, buttons, "\n");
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

// Where everything of a box goes, in screen pixels.
struct BoxGeometry {
    bool withIcon = false, withCancel = false;
    int width = 0, height = 0;
    int textLeft = 0, textWidth = 0, contentHeight = 0;
    int buttonsLeft = 0, buttonsTop = 0;
    std::string shownText;  // the text with the line breaks that make it fit
};

BoxGeometry layOut(const std::string& text, unsigned flags) {
    BoxGeometry g;
    g.withIcon = (flags & box::IconMask) == box::IconError;
    g.withCancel = (flags & box::ButtonMask) == box::OkCancel;
    int textH = 0;
    g.shownText = fitText(text, g.textWidth, textH);
    const int margin = scaled(kMargin), gap = scaled(kGap);
    g.textLeft = margin + (g.withIcon ? scaled(kIconSize) + gap : 0);
    g.contentHeight = std::max(textH, g.withIcon ? scaled(kIconSize) : 0);
    const int buttonsW = scaled(kButtonWidth) * (g.withCancel ? 2 : 1) + (g.withCancel ? gap : 0);
    g.width =
        std::max({g.textLeft + g.textWidth + margin, buttonsW + 2 * margin, scaled(kMinWidth)});
    g.height = margin + g.contentHeight + gap + scaled(kButtonHeight) + margin;
    g.buttonsLeft = (g.width - buttonsW) / 2;
    g.buttonsTop = g.height - margin - scaled(kButtonHeight);
    return g;
}

void addContent(const BoxGeometry& g) {
    const int margin = scaled(kMargin);
    if (g.withIcon) {
        new ErrorIcon(margin, margin, scaled(kIconSize));
    }
    auto* message = new PlainLabel(g.textLeft, margin, g.textWidth, g.contentHeight);
    message->copy_label(g.shownText.c_str());
    message->labelfont(fontFor(kDialogFont));
    message->labelsize(fontSizeFor(kDialogFont));
    message->align(FL_ALIGN_LEFT | FL_ALIGN_TOP | FL_ALIGN_INSIDE);
}

// Adds the buttons and returns OK, which takes the focus.
Fl_Button* addButtons(BoxState& state, const BoxGeometry& g) {
    Fl_Button* ok = addButton(state, true, g.buttonsLeft, g.buttonsTop);
    if (g.withCancel) {
        addButton(state, false, g.buttonsLeft + scaled(kButtonWidth) + scaled(kGap), g.buttonsTop);
    }
    return ok;
}

void closeBox(Fl_Widget*, void* data) {
    auto* state = static_cast<BoxState*>(data);
    answer(state, state->closedResult);
}

void setModality(Fl_Window& window, BoxModality modality) {
    if (modality == BoxModality::Application) {
        window.set_modal();
    } else {
        window.set_non_modal();
    }
}
}  // namespace

int showMessageBox(const std::string& text, const std::string& caption, unsigned flags,
                   BoxModality modality) {
    const BoxGeometry geometry = layOut(text, flags);
    BoxState state;
    state.closedResult = geometry.withCancel ? box::IdCancel : box::IdOk;
    CopyableBoxWindow window(geometry.width, geometry.height,
                             copiedForm(text, caption, geometry.withCancel));
    state.window = &window;
    window.copy_label(caption.c_str());  // the window manager draws titles as they are
    addContent(geometry);
    Fl_Button* ok = addButtons(state, geometry);
    window.end();
    window.callback(closeBox, &state);
    setModality(window, modality);
    identifyWindow(&window, applicationTitle());
    window.position((Fl::w() - geometry.width) / 2, (Fl::h() - geometry.height) / 2);
    window.show();
    publishText(window, text);
    ok->take_focus();
    while (window.shown()) {
        Fl::wait();
    }
    return state.result;
}
