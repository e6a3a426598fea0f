// FLTK converts a pixmap through Xlib's colour parser, which on meeting "None" sets up the
// colour management system and asks the server for the name: several round trips before the
// first frame. The icon's colours are all written in hex, so they are read here instead.
#include "IconPixels.h"

#include <FL/Fl.H>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using Rgba = std::array<unsigned char, 4>;

constexpr unsigned char kOpaque = 255;

// "#rrggbb" as opaque bytes; anything else (None) as the transparent background.
Rgba colourOf(const std::string& spec, const Rgba& transparent) {
    if (spec.size() != 7 || spec[0] != '#') {
        return transparent;
    }
    char* end = nullptr;
    const unsigned long value = std::strtoul(spec.c_str() + 1, &end, 16);
    if (*end != '\0') {
        return transparent;
    }
    return {static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 8),
            static_cast<unsigned char>(value), kOpaque};
}

}  // namespace

IconPixels iconPixels(const char* const* xpm, Fl_Color background) {
    IconPixels icon;
    int colours = 0;
    // Read with the C library: a string stream would set up the C++ locale, a few hundred
    // kilobytes of memory that nothing else here needs.
    if (std::sscanf(xpm[0], "%d %d %d", &icon.width, &icon.height, &colours) != 3) {
        return {};
    }
    Rgba transparent{};
    Fl::get_color(background, transparent[0], transparent[1], transparent[2]);
    std::array<Rgba, 256> palette{};
    for (int i = 1; i <= colours; ++i) {
        const std::string line = xpm[i];  // "K c SPEC": one key character, then its colour
        const std::size_t spec = line.find_first_not_of(' ', line.find(" c ") + 3);
        palette[static_cast<unsigned char>(line[0])] = colourOf(line.substr(spec), transparent);
    }
    icon.rgba.reserve(static_cast<std::size_t>(icon.width * icon.height * 4));
    for (int row = 0; row < icon.height; ++row) {
        for (int column = 0; column < icon.width; ++column) {
            const Rgba& pixel = palette[static_cast<unsigned char>(xpm[1 + colours + row][column])];
            icon.rgba.insert(icon.rgba.end(), pixel.begin(), pixel.end());
        }
    }
    return icon;
}
