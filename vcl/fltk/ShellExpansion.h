// The words /bin/sh hands a command, read with the system's own word expansion.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The words of LINE as /bin/sh passes them to its command, the command's name first: plain
// words and quotes read directly; tilde, parameters, field splitting and file name patterns
// through wordexp(3), which runs nothing. Nothing when that reading and the shell's could
// differ (see ExpansionScan.h), or when wordexp refuses the line (an operator, a brace, an
// unbalanced quote, a command substitution).
std::optional<std::vector<std::string>> expandShellWords(const std::string& line);
