// A hint as the toolkit's tooltip shows it.
#pragma once

#include <string>

// On one line where it fits the window's width, as the Windows build's tooltips show it; a
// longer one broken at its spaces into lines no wider than that. The toolkit's tooltip would
// break every hint wider than 400 pixels, so the spaces within a line become no-break spaces,
// which look the same. Measured in the tooltip's font, which must be set.
std::string hintText(const std::string& hint);
