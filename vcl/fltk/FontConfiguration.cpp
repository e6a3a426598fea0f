// Reading the system's whole font configuration (some sixty rule files, then the caches of every
// font folder) takes longer than building and drawing the window. The window draws in one
// family, so it starts with a configuration of that family's folder (read from the system's
// cache of it) and the rules that decide how text is rendered: the system's rendering rules
// (conf.d's files 10 to 19, by fontconfig's numbering) and the user's and the site's own
// configuration (conf.d's 50-user.conf and 51-local.conf, which include them). After the first
// frame the whole configuration is made current, so any other text (a box, a file dialog, a name
// in another script) finds its fonts as it always has. Should the two disagree on a font already
// drawn (a rule kept elsewhere, another copy of the family), the fonts are opened again under the
// whole configuration and the windows redrawn.
#include "FontConfiguration.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xft/Xft.h>
#include <glob.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "FirstFrame.h"
#include "Fonts.h"

namespace {

// The folders of the window's family, where Debian's fonts-liberation puts it, else
// fonts-liberation2; the one used holds both files.
constexpr std::array kWindowFontFolders = {"/usr/share/fonts/truetype/liberation",
                                           "/usr/share/fonts/truetype/liberation2"};
constexpr std::array kWindowFontFiles = {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf"};

// The rule files of conf.d kept at start, in the order fontconfig reads them.
constexpr std::array kKeptRuleFiles = {"1[0-9]-*.conf", "50-user.conf", "51-local.conf"};

// The system's font caches (written by fc-cache when a font package is installed) and the
// user's own, as the system's fonts.conf names them: with them a folder is read, not scanned.
constexpr const char* kCacheFolders =
    "<fontconfig>"
    "<cachedir>/var/cache/fontconfig</cachedir>"
    "<cachedir prefix=\"xdg\">fontconfig</cachedir>"
    "</fontconfig>";

// Set by a user who chooses another configuration; then it is read whole from the start.
constexpr std::array kOwnConfigurationVariables = {"FONTCONFIG_FILE", "FONTCONFIG_PATH",
                                                   "FONTCONFIG_SYSROOT"};

constexpr const char* kXftEncoding = "iso10646-1";

// The small configuration while it is current; the program holds a reference of its own.
FcConfig* startConfiguration = nullptr;

const FcChar8* fcText(const char* text) {
    return reinterpret_cast<const FcChar8*>(text);
}

bool userChoosesConfiguration() {
    for (const char* variable : kOwnConfigurationVariables) {
        if (std::getenv(variable)) {
            return true;
        }
    }
    return false;
}

const char* installedWindowFontFolder() {
    for (const char* folder : kWindowFontFolders) {
        bool installed = true;
        for (const char* file : kWindowFontFiles) {
            installed = installed && access((std::string(folder) + "/" + file).c_str(), R_OK) == 0;
        }
        if (installed) {
            return folder;
        }
    }
    return nullptr;
}

// Parses the kept rule files of the system's conf.d into the configuration.
bool loadKeptRules(FcConfig* config) {
    FcChar8* folder = FcConfigGetFilename(config, fcText("conf.d"));
    if (!folder) {
        return false;
    }
    const std::string prefix = reinterpret_cast<const char*>(folder) + std::string("/");
    FcStrFree(folder);
    bool loaded = true;
    for (const char* name : kKeptRuleFiles) {
        glob_t found{};
        if (glob((prefix + name).c_str(), 0, nullptr, &found) == 0) {
            for (std::size_t i = 0; i < found.gl_pathc; ++i) {
                loaded = loaded && FcConfigParseAndLoad(config, fcText(found.gl_pathv[i]), FcFalse);
            }
        }
        globfree(&found);
    }
    return loaded;
}

// The pattern FLTK asks Xft for: family, weight, upright, pixel size, Unicode encoding.
FcPattern* requestFor(const FontInUse& font) {
    FcPattern* request = FcPatternCreate();
    FcPatternAddString(request, FC_FAMILY, fcText(kFontFamily));
    FcPatternAddInteger(request, FC_WEIGHT, font.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_MEDIUM);
    FcPatternAddInteger(request, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddDouble(request, FC_PIXEL_SIZE, font.size);
    FcPatternAddString(request, XFT_ENCODING, fcText(kXftEncoding));
    return request;
}

// Xft's own match (the configuration's rules, the display's defaults, the best font), in the
// configuration given rather than the current one.
FcPattern* matchIn(FcConfig* config, const FontInUse& font) {
    FcPattern* request = requestFor(font);
    FcConfigSubstitute(config, request, FcMatchPattern);
    XftDefaultSubstitute(fl_display, fl_screen, request);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, request, &result);
    FcPatternDestroy(request);
    return match;
}

// The match of every font in use; a null entry where nothing matched.
std::vector<FcPattern*> matchesIn(FcConfig* config) {
    std::vector<FcPattern*> matches;
    for (const FontInUse& font : fontsInUse()) {
        matches.push_back(matchIn(config, font));
    }
    return matches;
}

bool sameMatches(const std::vector<FcPattern*>& first, const std::vector<FcPattern*>& second) {
    for (std::size_t i = 0; i < first.size(); ++i) {
        const bool same =
            first[i] && second[i] ? FcPatternEqual(first[i], second[i]) : first[i] == second[i];
        if (!same) {
            return false;
        }
    }
    return true;
}

void destroyAll(const std::vector<FcPattern*>& patterns) {
    for (FcPattern* pattern : patterns) {
        if (pattern) {
            FcPatternDestroy(pattern);
        }
    }
}

void changeOnceDrawn() {
    changeToWholeConfiguration(startConfiguration);
    startConfiguration = nullptr;
}

}  // namespace

void startWithWindowFontsOnly() {
    FcConfig* config = userChoosesConfiguration() ? nullptr : windowFontsOnly();
    if (!config) {
        return;
    }
    if (!FcConfigSetCurrent(config)) {
        FcConfigDestroy(config);
        return;
    }
    startConfiguration = config;
    afterFirstFrame(changeOnceDrawn);
}

FcConfig* windowFontsOnly() {
    const char* folder = installedWindowFontFolder();
    FcConfig* config = folder ? FcConfigCreate() : nullptr;
    if (!config) {
        return nullptr;
    }
    if (!loadKeptRules(config) ||
        !FcConfigParseAndLoadFromMemory(config, fcText(kCacheFolders), FcFalse) ||
        !FcConfigAppFontAddDir(config, fcText(folder))) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

// The start's configuration goes before the whole one is read, so that the memory it held serves
// the reading; only its answers for the fonts in use are kept, for the comparison.
bool changeToWholeConfiguration(FcConfig* start) {
    const std::vector<FcPattern*> drawn = matchesIn(start);
    FcConfigDestroy(start);
    FcConfigSetCurrent(nullptr);
    FcConfig* whole = FcInitLoadConfigAndFonts();
    if (!whole) {
        destroyAll(drawn);
        return false;  // fontconfig reads it again when a font is next asked for
    }
    const std::vector<FcPattern*> wanted = matchesIn(whole);
    const bool same = sameMatches(drawn, wanted);
    FcConfigSetCurrent(whole);
    FcConfigDestroy(whole);  // the current configuration holds its own reference
    destroyAll(drawn);
    destroyAll(wanted);
    if (!same) {
        reopenFonts();
    }
    return !same;
}

bool sameWindowFonts(FcConfig* first, FcConfig* second) {
    const std::vector<FcPattern*> one = matchesIn(first), other = matchesIn(second);
    const bool same = sameMatches(one, other);
    destroyAll(one);
    destroyAll(other);
    return same;
}
