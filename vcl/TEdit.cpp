// Routes files dropped on an edit field to the form's handler through its owner's event guard.
#include "TEdit.h"

#include "EventGuard.h"

void TEdit::AcceptFiles(std::function<void(const std::vector<std::string>&)> handler) {
    backend::setFileDropHandler(Native(), [this, handler](const std::vector<std::string>& names) {
        guardOf(this).HandleEvent([&] { handler(names); });
    });
}
