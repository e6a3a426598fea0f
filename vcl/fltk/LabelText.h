// Captions reach the toolkit escaped, so that "@" in a text is shown, not read as a symbol.
#pragma once

#include <string>

std::string escapeLabelText(const std::string& text);
// A menu's item also reads "&" as the mark of a shortcut letter ("&&" shows one "&").
std::string escapeMenuItemText(const std::string& text);

// A hint stays on one line, as the Windows build's tooltips do: FLTK 1.3 wraps a tooltip wider
// than 400 pixels at its spaces, so each space becomes a no-break space, which looks the same.
std::string unbrokenTipText(const std::string& text);
