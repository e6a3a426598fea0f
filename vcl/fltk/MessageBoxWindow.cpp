// A small window with an optional error icon, the text, and OK, OK and Cancel, or Yes and No.
#include "MessageBox.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Return_Button.H>
#include <FL/Fl_Window.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <utility>
#include <vector>

#include "BoxCopyText.h"
#include "CopyableBoxWindow.h"
#include "Fonts.h"
#include "PlainLabel.h"
#include "Scale.h"
#include "Services.h"
#include "TextWrap.h"
#include "WindowIdentity.h"
#include "WindowText.h"

namespace {
constexpr int kMargin = 12;
constexpr int kIconSize = 32;
constexpr int kGap = 12;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kMaxTextWidth = 480;
constexpr int kMinWidth = 180;
// How often a box that may go away by itself asks whether it still should stay.
constexpr double kMomentSeconds = 0.05;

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
    publishWindowText(window, "_CORVINTA_MESSAGE", text);
}

// A button of a box: its caption, the answer it gives, and the key that presses it, if any.
struct BoxButton {
    const char* caption;
    int result;
    char key;
};

// The buttons of each set, as the system's boxes have them: Y and N answer a question.
std::vector<BoxButton> buttonsOf(unsigned flags) {
    switch (flags & box::ButtonMask) {
        case box::OkCancel:
            return {{"OK", box::IdOk, 0}, {"Cancel", box::IdCancel, 0}};
        case box::YesNo:
            return {{"Yes", box::IdYes, 'y'}, {"No", box::IdNo, 'n'}};
        case box::OkMemory:
            return {{"OK", box::IdOk, 0}, {"Memory...", box::IdMemory, 'm'}};
        default:
            return {{"OK", box::IdOk, 0}};
    }
}

struct BoxState {
    Fl_Window* window = nullptr;
    int result = box::IdOk;
    // Escape or the close button: OK, Cancel, or No (a question's safe answer)
    int closedResult = box::IdOk;
    std::vector<std::pair<Fl_Widget*, int>> results;  // the answer of each button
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

std::string copiedForm(const std::string& text, const std::string& caption, unsigned flags) {
    std::vector<std::string> captions;
    for (const BoxButton& button : buttonsOf(flags)) {
        captions.push_back(button.caption);
    }
    return boxCopyText(caption, text, captions, "\n");
}

void pressed(Fl_Widget* button, void* data) {
    auto* state = static_cast<BoxState*>(data);
    for (const auto& [widget, result] : state->results) {
        if (widget == button) {
            answer(state, result);
        }
    }
}

// The default button answers Return wherever the focus is.
Fl_Button* addButton(BoxState& state, const BoxButton& spec, bool isDefault, int x, int y) {
    const int w = scaled(kButtonWidth), h = scaled(kButtonHeight);
    Fl_Button* button = isDefault ? new Fl_Return_Button(x, y, w, h, spec.caption)
                                  : new Fl_Button(x, y, w, h, spec.caption);
    button->labelfont(fontFor(kDialogFont));
    button->labelsize(fontSizeFor(kDialogFont));
    button->shortcut(spec.key);
    button->callback(pressed, &state);
    state.results.emplace_back(button, spec.result);
    return button;
}

// Where everything of a box goes, in screen pixels.
struct BoxGeometry {
    bool withIcon = false;
    int buttonCount = 1;
    int width = 0, height = 0;
    int textLeft = 0, textWidth = 0, contentHeight = 0;
    int buttonsLeft = 0, buttonsTop = 0;
    std::string shownText;  // the text with the line breaks that make it fit
};

BoxGeometry layOut(const std::string& text, unsigned flags) {
    BoxGeometry g;
    g.withIcon = (flags & box::IconMask) == box::IconError;
    g.buttonCount = static_cast<int>(buttonsOf(flags).size());
    int textH = 0;
    g.shownText = fitText(text, g.textWidth, textH);
    const int margin = scaled(kMargin), gap = scaled(kGap);
    g.textLeft = margin + (g.withIcon ? scaled(kIconSize) + gap : 0);
    g.contentHeight = std::max(textH, g.withIcon ? scaled(kIconSize) : 0);
    const int buttonsW = scaled(kButtonWidth) * g.buttonCount + gap * (g.buttonCount - 1);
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

// Adds the buttons and returns the default one, which takes the focus: the first, or the second
// when the flags ask for it.
Fl_Button* addButtons(BoxState& state, const BoxGeometry& g, unsigned flags) {
    const std::vector<BoxButton> buttons = buttonsOf(flags);
    const std::size_t chosen = (flags & box::DefaultMask) == box::DefaultButton2 ? 1 : 0;
    Fl_Button* defaultButton = nullptr;
    int x = g.buttonsLeft;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        Fl_Button* button = addButton(state, buttons[i], i == chosen, x, g.buttonsTop);
        defaultButton = i == chosen ? button : defaultButton;
        x += scaled(kButtonWidth) + scaled(kGap);
    }
    // Escape and the close button answer as the last button does, or OK beside "Memory...".
    const bool memory = (flags & box::ButtonMask) == box::OkMemory;
    state.closedResult = memory ? box::IdOk : buttons.back().result;
    return defaultButton;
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

// Without a display there is no box to show: the message goes to standard error.
int showMessageBox(const std::string& text, const std::string& caption, unsigned flags,
                   BoxModality modality, const std::function<bool()>& keepOpen) {
    if (!fl_display) {
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
        return box::IdOk;
    }
    const BoxGeometry geometry = layOut(text, flags);
    BoxState state;
    CopyableBoxWindow window(geometry.width, geometry.height, copiedForm(text, caption, flags));
    state.window = &window;
    window.copy_label(caption.c_str());  // the window manager draws titles as they are
    addContent(geometry);
    Fl_Button* chosen = addButtons(state, geometry, flags);
    window.end();
    window.callback(closeBox, &state);
    setModality(window, modality);
    identifyWindow(&window, applicationTitle());
    window.position((Fl::w() - geometry.width) / 2, (Fl::h() - geometry.height) / 2);
    window.show();
    publishText(window, text);
    chosen->take_focus();
    while (window.shown()) {
        if (!keepOpen) {
            Fl::wait();
        } else if (keepOpen()) {
            Fl::wait(kMomentSeconds);
        } else {
            return 0;  // the window goes with this function
        }
    }
    return state.result;
}
