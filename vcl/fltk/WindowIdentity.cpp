// Every window of the program carries the application's title, class and icon.
#include "WindowIdentity.h"

#include <FL/Fl_RGB_Image.H>

#include <algorithm>
#include <cctype>

#include "Backend.h"
#include "IconPixels.h"
#include "corvinta.xpm"

namespace {
const Fl_RGB_Image* programIcon() {
    static const IconPixels pixels = iconPixels(corvinta_xpm, FL_GRAY);
    static const Fl_RGB_Image icon(pixels.rgba.data(), pixels.width, pixels.height, 4);
    return &icon;
}

std::string& storedTitle() {
    static std::string title;
    return title;
}

std::string lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
}  // namespace

void identifyWindow(Fl_Window* window, const std::string& applicationTitle) {
    static std::string iconName;  // the toolkit keeps a pointer to the icon name
    iconName = applicationTitle;
    window->iconlabel(iconName.c_str());
    window->xclass(lowercase(applicationTitle).c_str());
    window->icon(programIcon());
}

const std::string& applicationTitle() {
    return storedTitle();
}

void backend::setApplicationTitle(const std::string& title) {
    storedTitle() = title;
}
