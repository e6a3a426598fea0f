// FLTK 1.3 reads its options from a preference file of the system's and one of the user's the
// first time any widget asks for one, and writes both back as it closes them, creating them
// where they are missing (the user's under $HOME/.fltk; run as root, the system's under /etc).
// Its file chooser writes a third when it is made. Each file's place is fixed when FLTK first
// opens it: opened while HOME names a place where no folder can be made, and, run as root, with
// an unprivileged user's rights, they are read where they may be and written nowhere.
#include "ToolkitPreferences.h"

#include <FL/Fl.H>
#include <FL/Fl_File_Chooser.H>
#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// A device, not a folder: nothing can be made under it, whoever asks.
constexpr const char* kNowhere = "/dev/null";
constexpr const char* kUnprivilegedUser = "nobody";

// Points HOME nowhere while it lives.
class HomeNowhere {
  public:
    HomeNowhere() {
        if (const char* home = std::getenv("HOME")) {
            saved_ = home;
        }
        setenv("HOME", kNowhere, 1);
    }
    ~HomeNowhere() {
        if (saved_) {
            setenv("HOME", saved_->c_str(), 1);
        } else {
            unsetenv("HOME");
        }
    }
    HomeNowhere(const HomeNowhere&) = delete;
    HomeNowhere& operator=(const HomeNowhere&) = delete;

  private:
    std::optional<std::string> saved_;
};

// Run as root, takes an unprivileged user's rights while it lives; otherwise does nothing.
class UnprivilegedIfRoot {
  public:
    UnprivilegedIfRoot() {
        const passwd* user = geteuid() == 0 ? getpwnam(kUnprivilegedUser) : nullptr;
        dropped_ = user && seteuid(user->pw_uid) == 0;
    }
    ~UnprivilegedIfRoot() {
        if (dropped_) {
            [[maybe_unused]] const int restored = seteuid(0);
        }
    }
    UnprivilegedIfRoot(const UnprivilegedIfRoot&) = delete;
    UnprivilegedIfRoot& operator=(const UnprivilegedIfRoot&) = delete;

  private:
    bool dropped_ = false;
};

}  // namespace

void readToolkitOptionsWithoutSaving() {
    const HomeNowhere home;
    const UnprivilegedIfRoot rights;
    Fl::option(Fl::OPTION_SHOW_TOOLTIPS);  // any option: the first read reads them all
}

// The chooser's settings belong to the first chooser made, and stay with the class for the
// process: a first one made while HOME points nowhere leaves them nowhere. The program's own
// chooser is then made with the real HOME, which its menu of favourites offers.
void keepChooserSettingsInMemory() {
    const HomeNowhere home;
    delete new Fl_File_Chooser("/", "*", Fl_File_Chooser::SINGLE, "");
}
