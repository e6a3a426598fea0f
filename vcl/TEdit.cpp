// Routes files dropped on an edit field to the form's handler, as the application runs handlers.
#include "TEdit.h"

#include "TApplication.h"

void TEdit::AcceptFiles(std::function<void(const std::vector<std::string>&)> handler) {
    backend::setFileDropHandler(Native(), [this, handler](const std::vector<std::string>& names) {
        Application->HandleEvent([&] { handler(names); });
    });
}
