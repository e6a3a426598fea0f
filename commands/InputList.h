// How a chosen file joins a list of input names.
#pragma once

#include <string>

// The old text, one space, then the name: always one space, whatever the old text ends with.
std::string appendToInputList(const std::string& list, const std::string& name);
