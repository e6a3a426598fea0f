// The application's title, for the boxes that the layer shows on its own (the question whether
// to stop a running tool): the application object says what it is.
#pragma once

#include <string>

const std::string& currentApplicationTitle();
void setCurrentApplicationTitle(const std::string& title);
