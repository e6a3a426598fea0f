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

// The start's small font configuration: its rule files, and its font folder read from the cache.
struct FcConfig;
using FcChar8 = unsigned char;
FcBool FcConfigParseAndLoad(FcConfig* config, const FcChar8* file, FcBool complain) {
    TIMED("FcConfigParseAndLoad", FcBool(*)(FcConfig*, const FcChar8*, FcBool), config, file,
          complain);
}

FcBool FcConfigAppFontAddDir(FcConfig* config, const FcChar8* folder) {
    TIMED("FcConfigAppFontAddDir", FcBool(*)(FcConfig*, const FcChar8*), config, folder);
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

// The atoms of the toolkit's connection set-up, asked for together, and its input method.
Status XInternAtoms(Display* display, char** names, int count, Bool onlyIfExists, Atom* atoms) {
    TIMED("XInternAtoms", Status(*)(Display*, char**, int, Bool, Atom*), display, names, count,
          onlyIfExists, atoms);
}

XIM XOpenIM(Display* display, struct _XrmHashBucketRec* database, char* name, char* className) {
    TIMED("XOpenIM", XIM(*)(Display*, struct _XrmHashBucketRec*, char*, char*), display, database,
          name, className);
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

// The double-buffer extension's swap, by which a window's drawn back buffer reaches the screen.
struct XdbeSwapInfo;
Status XdbeSwapBuffers(Display* display, XdbeSwapInfo* windows, int count) {
    TIMED("XdbeSwapBuffers", Status(*)(Display*, XdbeSwapInfo*, int), display, windows, count);
}

// The events that show the window: the server has mapped it, then asks for its drawing.
int XNextEvent(Display* display, XEvent* event) {
    static const auto real = next<int (*)(Display*, XEvent*)>("XNextEvent");
    const double began = millisecondsSinceStart();
    const int result = real(display, event);
    if (event->type == MapNotify || event->type == Expose) {
        writeMark(event->type == MapNotify ? "MapNotify" : "Expose", began,
                  millisecondsSinceStart());
    }
    return result;
}

int XCopyArea(Display* display, Drawable source, Drawable target, GC gc, int x, int y,
              unsigned width, unsigned height, int targetX, int targetY) {
    TIMED("XCopyArea",
          int (*)(Display*, Drawable, Drawable, GC, int, int, unsigned, unsigned, int, int),
          display, source, target, gc, x, y, width, height, targetX, targetY);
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
