// The memory picture on X11: one row per band, its label on the left and its place on a bar of
// the 64 KiB on the right, drawn so that it reads without colour: every band is labelled with
// its addresses, files are hatched, the tool's places filled, landmarks outlined, and what
// overlaps is crossed. Under the bands stand the decruncher's table and the overlap sentence.
#include "MemoryPictureWindow.h"

#include <FL/Fl.H>
#include <FL/Fl_Double_Window.H>
#include <FL/fl_draw.H>

#include <algorithm>
#include <cstdio>

#include "Fonts.h"
#include "Scale.h"
#include "WindowIdentity.h"
#include "WindowText.h"

namespace {

// Places at 96 dpi.
constexpr int kMargin = 10;
constexpr int kLabelWidth = 250;
constexpr int kBarWidth = 448;  // a pixel for 146 bytes at 96 dpi
constexpr int kRowHeight = 18;
constexpr int kBarHeight = 10;
constexpr int kLineHeight = 15;
constexpr int kSentenceLines = 4;
constexpr unsigned kMemorySize = 0x10000;
constexpr const char* kCopyHint = "Ctrl+C copies the tool's table.";

class MemoryPictureView : public Fl_Double_Window {
  public:
    explicit MemoryPictureView(MemoryPicture picture)
        : Fl_Double_Window(scaled(widthOf()), scaled(heightOf(picture))),
          picture_(std::move(picture)) {
        end();
        copy_label("memory");
    }

    int handle(int event) override;

  protected:
    void draw() override;

  private:
    static int widthOf() { return 2 * kMargin + kLabelWidth + kBarWidth; }
    static int heightOf(const MemoryPicture& picture);
    int barX(unsigned address) const;
    void drawRuler(int top) const;
    void drawBand(const PictureBand& band, int top) const;
    int drawStates(int top) const;

    MemoryPicture picture_;
};

int MemoryPictureView::heightOf(const MemoryPicture& picture) {
    const int bands = static_cast<int>(picture.bands.size());
    const int states = picture.states.empty() ? 0 : static_cast<int>(picture.states.size()) + 1;
    const int sentence = picture.overlaps.empty() ? 0 : kSentenceLines;
    return 2 * kMargin + 2 * kRowHeight + bands * kRowHeight +
           (states + sentence + 2) * kLineHeight;
}

int MemoryPictureView::barX(unsigned address) const {
    const long long left = scaled(kMargin + kLabelWidth);
    return static_cast<int>(left + static_cast<long long>(std::min(address, kMemorySize)) *
                                       scaled(kBarWidth) / kMemorySize);
}

void useFont(bool bold = false) {
    fl_font(fontFor({nullptr, kDialogFont.height, bold}), fontSizeFor(kDialogFont));
}

// The axis of the bar with its quarters named.
void MemoryPictureView::drawRuler(int top) const {
    useFont();
    fl_color(FL_BLACK);
    const int axis = top + scaled(kRowHeight) - 2;
    fl_line(barX(0), axis, barX(kMemorySize) - 1, axis);
    for (unsigned address = 0; address <= kMemorySize; address += 0x4000) {
        const int x = std::min(barX(address), barX(kMemorySize) - 1);
        fl_line(x, axis, x, axis - scaled(4));
        const std::string name = toolHex(std::min(address, kMemorySize - 1));
        const int width = static_cast<int>(fl_width(name.c_str()));
        const int left = std::clamp(x - width / 2, barX(0), barX(kMemorySize) - width);
        fl_draw(name.c_str(), left, axis - scaled(6));
    }
}

// A band: its label, then its place on the bar in the kind's pattern; at least two pixels wide,
// so that one byte shows.
void MemoryPictureView::drawBand(const PictureBand& band, int top) const {
    useFont(band.overlapped);
    fl_color(FL_BLACK);
    fl_draw(band.label.c_str(), scaled(kMargin), top + scaled(kRowHeight) - scaled(5));
    const int x = barX(band.range.start);
    const int w = std::max(scaled(2), barX(band.range.end) - x);
    const int y = top + (scaled(kRowHeight) - scaled(kBarHeight)) / 2;
    const int h = scaled(kBarHeight);
    fl_color(fl_rgb_color(160, 160, 160));
    fl_line(barX(0), y + h / 2, barX(kMemorySize) - 1, y + h / 2);  // the 64 KiB it lies in
    fl_push_clip(x, y, w, h);
    if (band.kind == PictureBand::Kind::region) {
        fl_rectf(x, y, w, h, band.overlapped ? fl_rgb_color(200, 40, 40) : FL_DARK3);
    } else if (band.kind == PictureBand::Kind::file) {
        fl_color(fl_rgb_color(30, 90, 170));
        for (int step = -h; step < w; step += scaled(4)) {
            fl_line(x + step, y + h, x + step + h, y);
        }
    }
    if (band.overlapped) {
        fl_color(FL_WHITE);
        for (int step = -h; step < w; step += scaled(4)) {
            fl_line(x + step, y, x + step + h, y + h);
            fl_line(x + step, y + h, x + step + h, y);
        }
    }
    fl_pop_clip();
    fl_color(FL_BLACK);
    fl_rect(x, y, w, h);
}

// The decruncher's Enter/During/Exit table, in columns of a fixed-width font.
int MemoryPictureView::drawStates(int top) const {
    if (picture_.states.empty()) {
        return top;
    }
    fl_font(FL_COURIER, fontSizeFor(kDialogFont));
    fl_color(FL_BLACK);
    char line[96];
    std::snprintf(line, sizeof line, "%-14s%7s%7s%7s", "Decruncher", "Enter", "During", "Exit");
    fl_draw(line, scaled(kMargin), top += scaled(kLineHeight));
    for (const DecruncherState& state : picture_.states) {
        std::snprintf(line, sizeof line, "%-14s%7s%7s%7s", state.name.c_str(),
                      state.enterDuringExit[0].c_str(), state.enterDuringExit[1].c_str(),
                      state.enterDuringExit[2].c_str());
        fl_draw(line, scaled(kMargin), top += scaled(kLineHeight));
    }
    return top;
}

void MemoryPictureView::draw() {
    fl_rectf(0, 0, w(), h(), FL_BACKGROUND_COLOR);
    int top = scaled(kMargin);
    useFont(true);
    fl_color(FL_BLACK);
    fl_draw(picture_.title.c_str(), scaled(kMargin), top + scaled(kRowHeight) - scaled(5));
    drawRuler(top += scaled(kRowHeight));
    top += scaled(kRowHeight);
    for (const PictureBand& band : picture_.bands) {
        drawBand(band, top);
        top += scaled(kRowHeight);
    }
    top = drawStates(top);
    useFont(!picture_.overlaps.empty());
    fl_color(FL_BLACK);
    const int textWidth = w() - 2 * scaled(kMargin);
    if (!picture_.overlaps.empty()) {
        fl_draw(picture_.overlaps.c_str(), scaled(kMargin), top + scaled(4), textWidth,
                scaled(kSentenceLines * kLineHeight), FL_ALIGN_TOP_LEFT | FL_ALIGN_WRAP, nullptr,
                0);
        top += scaled(kSentenceLines * kLineHeight);
    }
    useFont();
    fl_draw(kCopyHint, scaled(kMargin), top + scaled(kLineHeight) + scaled(4));
}

int MemoryPictureView::handle(int event) {
    const bool ctrlOnly = (Fl::event_state() & (FL_CTRL | FL_ALT | FL_META)) == FL_CTRL;
    if ((event == FL_KEYBOARD || event == FL_SHORTCUT) && ctrlOnly && Fl::event_key() == 'c') {
        Fl::copy(picture_.copied.data(), static_cast<int>(picture_.copied.size()), 1);
        return 1;
    }
    if (event == FL_FOCUS) {
        return 1;  // takes the keyboard, for Ctrl+C, though it holds no control
    }
    return Fl_Double_Window::handle(event);
}

// The picture on screen, if any; it lasts until the next one, and the end of the program.
MemoryPictureView* shown = nullptr;

// The program's main window: the largest window on screen that is neither a box nor a picture.
Fl_Window* mainWindow() {
    Fl_Window* largest = nullptr;
    for (Fl_Window* window = Fl::first_window(); window; window = Fl::next_window(window)) {
        const bool other = window == shown || window->modal() || window->non_modal();
        if (!other && (!largest || window->w() * window->h() > largest->w() * largest->h())) {
            largest = window;
        }
    }
    return largest;
}

// To the right of the main window where the screen has room, else to its left; on a screen
// too narrow for either, on the side with more room, at the screen's edge.
void placeBeside(Fl_Window& window) {
    const Fl_Window* main = mainWindow();
    if (!main) {
        return;
    }
    const int gap = scaled(8);
    const int right = main->x() + main->w() + gap;
    const int left = main->x() - gap - window.w();
    const int roomRight = Fl::w() - right;
    int x = right;
    if (roomRight < window.w()) {
        x = left >= 0 ? left : roomRight >= main->x() ? Fl::w() - window.w() : 0;
    }
    window.position(std::max(0, x), std::clamp(main->y(), 0, std::max(0, Fl::h() - window.h())));
}

}  // namespace

void showMemoryPictureWindow(const MemoryPicture& picture) {
    if (!fl_display) {
        return;
    }
    delete shown;
    shown = new MemoryPictureView(picture);
    placeBeside(*shown);
    identifyWindow(shown, applicationTitle());
    shown->show();
    publishWindowText(*shown, "_CORVINTA_MESSAGE", picture.copied);
}
