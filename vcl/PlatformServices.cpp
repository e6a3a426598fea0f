// Which services are in use, and what the real ones do alike on every system: the boxes, the
// run of a tool and the end of the process follow the layer's rules over the system's own box
// and process primitives.
#include "PlatformServices.h"

#include <cstdlib>

#include "MemoryPictureWindow.h"
#include "MessageBox.h"
#include "ServicesForTests.h"
#include "ToolRun.h"

namespace {
Services* replacement = nullptr;
}  // namespace

Services& platformServices() {
    static RealServices real;
    return replacement ? *replacement : real;
}

void usePlatformServices(Services* services) {
    replacement = services;
}

int RealServices::messageBox(const std::string& text, const std::string& caption, unsigned flags) {
    const int answer = showMessageBox(text, caption, flags, BoxModality::Application);
    honourKeptClose();  // a close asked for during a run waits for the run's report
    return answer;
}

int RealServices::ownerlessBox(const std::string& text, const std::string& caption,
                               unsigned flags) {
    int answer = 0;
    {
        const ClosesKept closesWait;  // the preview: the run and its report are still to come
        answer = showMessageBox(text, caption, flags, BoxModality::Ownerless);
    }
    if (answer != box::IdOk) {
        honourKeptClose();  // no run follows: a close asked for meanwhile is carried out now
    }
    return answer;
}

RunStatus RealServices::runCommand(const std::string& commandLine) {
    return runTool(commandLine, *this);
}

RunStatus RealServices::askTool(const std::string& commandLine) {
    return askBriefly(commandLine, *this);
}

void RealServices::showMemoryPicture(const MemoryPicture& picture) {
    showMemoryPictureWindow(picture);
}

void RealServices::endProcess(int status) {
    std::exit(status);
}
