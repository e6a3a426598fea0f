// Where the documentation that INFO opens is found.
#pragma once

#include <string>

#include "Services.h"

extern const char* const kDocumentationName;  // "corvinta.txt"

// The file in the current folder when it exists there, else the one beside the program.
std::string findDocumentation(Services& services);
