// Captions reach the toolkit escaped, so that "@" in a text is shown, not read as a symbol.
#pragma once

#include <string>

std::string escapeLabelText(const std::string& text);
// A menu's item also reads "&" as the mark of a shortcut letter ("&&" shows one "&").
std::string escapeMenuItemText(const std::string& text);
