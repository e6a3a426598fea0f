// The application object's behaviour, written once over the backend and the services.
#include "TApplication.h"

#include "ApplicationTitle.h"
#include "Backend.h"
#include "EventGuard.h"
#include "MessageFlags.h"
#include "PlatformServices.h"
#include "ProgramPath.h"

// Never destroyed by the run time: a process that ends through exit() from inside a handler
// must not tear down forms after the toolkit's own statics are gone. The normal way out
// destroys the forms first (DestroyForms).
TApplication* Application = new TApplication;

// Every form and control hands its events up to the application object, at the top of the
// owners, whose guard reports what escapes a handler in the error box.
TApplication::TApplication() : TComponent(nullptr, "Application") {
    setEventFailureReport([this](const std::string& message) {
        const Exception reported(message);
        ShowException(&reported);
    });
}

void TApplication::Initialize() {
    backend::openDisplay();
    announceTitle();
}

std::string TApplication::Title() const {
    if (!title_.empty()) {
        return title_;
    }
    Services& services = platformServices();
    return fileNameStem(services.programPath(), services.pathSeparators());
}

void TApplication::SetTitle(const std::string& title) {
    title_ = title;
    announceTitle();
}

// The windows' names on the desktop and the layer's own boxes follow the title.
void TApplication::announceTitle() const {
    const std::string title = Title();
    backend::setApplicationTitle(title);
    setCurrentApplicationTitle(title);
}

void TApplication::Run() {
    if (!mainForm_) {
        return;
    }
    backend::showMainWindow(mainForm_->Native(), Title());
    backend::runUntilClosed(mainForm_->Native());
}

void TApplication::ShowException(const Exception* error) {
    MessageBox(error ? error->Message : std::string(), Title(), MB_OK | MB_ICONERROR);
}

int TApplication::MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
    return platformServices().messageBox(text, caption, flags);
}

void TApplication::DestroyForms() {
    DestroyComponents();
    mainForm_ = nullptr;
}
