// Routes files dropped on an edit field to the form's handler, run as every handler is.
#include "TEdit.h"

void TEdit::AcceptFiles(std::function<void(const std::vector<std::string>&)> handler) {
    backend::setFileDropHandler(Native(), [this, handler](const std::vector<std::string>& names) {
        HandleEvent([&] { handler(names); });
    });
}
