// Where the application object leaves its title for the layers below it.
#include "ApplicationTitle.h"

namespace {
std::string& remembered() {
    static std::string title;
    return title;
}
}  // namespace

const std::string& currentApplicationTitle() {
    return remembered();
}

void setCurrentApplicationTitle(const std::string& title) {
    remembered() = title;
}
