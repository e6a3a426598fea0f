// Loaded into the program under test with LD_PRELOAD by the start-up profile: stands in front of
// the library calls that mark the steps of a start (connecting to the display, setting up the
// toolkit, reading the font configuration, matching and opening fonts, mapping the window,
// drawing text) and appends to $STARTUP_MARKS_FILE, for every call, its name and the times it
// began and ended in milliseconds since $STARTUP_MARKS_T0_NS (the monotonic clock's reading
// just before the profile started the program). Nothing in the program itself changes.
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <type_traits>

// The font library's types are only passed through, so they are declared here rather than taken
// from its headers: the library links against nothing the program would not load anyway.
struct FcPattern;
struct XftFont;
struct XftDraw;
struct XftColor;
using FcBool = int;
using FcResult = int;
using FcChar32 = unsigned int;

namespace {

int marksFile = -1;
long long startNanoseconds = 0;

double millisecondsSinceStart() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long long nanoseconds = now.tv_sec * 1000000000LL + now.tv_nsec;
    return static_cast<double>(nanoseconds - startNanoseconds) / 1e6;
}

void writeMark(const char* name, double began, double ended) {
    if (marksFile < 0) {
        return;
    }
    char line[128];
    const int length = std::snprintf(line, sizeof line, "%s %.3f %.3f\n", name, began, ended);
    if (length > 0 && write(marksFile, line, static_cast<size_t>(length)) < 0) {
        marksFile = -1;
    }
}

// Runs before the program's own code and after every library has been loaded and linked.
__attribute__((constructor)) void openMarks() {
    const char* path = std::getenv("STARTUP_MARKS_FILE");
    const char* start = std::getenv("STARTUP_MARKS_T0_NS");
    if (!path || !start) {
        return;
    }
    startNanoseconds = std::atoll(start);
    marksFile = open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    const double now = millisecondsSinceStart();
    writeMark("libraries-loaded", now, now);
}

// The real function of that name, found further down the search order.
template <typename Function>
Function next(const char* name) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// Calls the real function and records when the call began and ended.
template <typename Function, typename... Arguments>
auto timed(const char* name, Function real, Arguments... arguments) {
    const double began = millisecondsSinceStart();
    if constexpr (std::is_void_v<decltype(real(arguments...))>) {
        real(arguments...);
        writeMark(name, began, millisecondsSinceStart());
    } else {
        auto result = real(arguments...);
        writeMark(name, began, millisecondsSinceStart());
        return result;
    }
}

}  // namespace

#define TIMED(name, signature, ...)                 \
    static const auto real = next<signature>(name); \
    return timed(name, real, __VA_ARGS__)

extern "C" {

Display* XOpenDisplay(const char* name) {
    TIMED("XOpenDisplay", Display * (*)(const char*), name);
}

Bool XSupportsLocale() {
    static const auto real = next<Bool (*)()>("XSupportsLocale");
    return timed("XSupportsLocale", real);
}

FcBool FcInit() {
    static const auto real = next<FcBool (*)()>("FcInit");
    return timed("FcInit", real);
}

FcPattern* XftFontMatch(Display* display, int screen, const FcPattern* pattern, FcResult* result) {
    TIMED("XftFontMatch", FcPattern * (*)(Display*, int, const FcPattern*, FcResult*), display,
          screen, pattern, result);
}

XftFont* XftFontOpenPattern(Display* display, FcPattern* pattern) {
    TIMED("XftFontOpenPattern", XftFont * (*)(Display*, FcPattern*), display, pattern);
}

Atom XInternAtom(Display* display, const char* name, Bool onlyIfExists) {
    TIMED("XInternAtom", Atom(*)(Display*, const char*, Bool), display, name, onlyIfExists);
}

Window XCreateWindow(Display* display, Window parent, int x, int y, unsigned width, unsigned height,
                     unsigned border, int depth, unsigned windowClass, Visual* visual,
                     unsigned long mask, XSetWindowAttributes* attributes) {
    TIMED("XCreateWindow",
          Window(*)(Display*, Window, int, int, unsigned, unsigned, unsigned, int, unsigned,
                    Visual*, unsigned long, XSetWindowAttributes*),
          display, parent, x, y, width, height, border, depth, windowClass, visual, mask,
          attributes);
}

int XSync(Display* display, Bool discard) {
    TIMED("XSync", int (*)(Display*, Bool), display, discard);
}

int XMapWindow(Display* display, Window window) {
    TIMED("XMapWindow", int (*)(Display*, Window), display, window);
}

int XMapRaised(Display* display, Window window) {
    TIMED("XMapRaised", int (*)(Display*, Window), display, window);
}

void XftDrawString32(XftDraw* draw, const XftColor* color, XftFont* font, int x, int y,
                     const FcChar32* text, int length) {
    TIMED("XftDrawString32",
          void (*)(XftDraw*, const XftColor*, XftFont*, int, int, const FcChar32*, int), draw,
          color, font, x, y, text, length);
}

}  // extern "C"

// The toolkit's classes, declared only as far as the marks need them.
class Fl_Window;
class Fl_Pixmap;
class Fl_Double_Window;
class Fl_RGB_Image {
  public:
    Fl_RGB_Image(const Fl_Pixmap* pixmap, unsigned background);
};

// The main window's construction, where the program starts building its controls.
extern "C" void _ZN16Fl_Double_WindowC1EiiPKc(Fl_Double_Window* window, int width, int height,
                                              const char* title) {
    static const auto real =
        next<void (*)(Fl_Double_Window*, int, int, const char*)>("_ZN16Fl_Double_WindowC1EiiPKc");
    timed("Fl_Double_Window", real, window, width, height, title);
}

// Showing the main window: creating and mapping its X window.
extern "C" void _ZN9Fl_Window4showEv(Fl_Window* window) {
    static const auto real = next<void (*)(Fl_Window*)>("_ZN9Fl_Window4showEv");
    timed("Fl_Window::show", real, window);
}

// The icon, converted from its pixmap.
Fl_RGB_Image::Fl_RGB_Image(const Fl_Pixmap* pixmap, unsigned background) {
    static const auto real = next<void (*)(Fl_RGB_Image*, const Fl_Pixmap*, unsigned)>(
        "_ZN12Fl_RGB_ImageC1EPK9Fl_Pixmapj");
    timed("Fl_RGB_Image(pixmap)", real, this, pixmap, background);
}

// The toolkit's own connection set-up (atoms, visual, input method), called by the program.
void fl_open_display(Display* display) {
    static const auto real = next<void (*)(Display*)>("_Z15fl_open_displayP9_XDisplay");
    timed("fl_open_display", real, display);
}
