// Finds what of a POSIX command line the system's word expansion (wordexp) reads as sh does.
#pragma once

#include <optional>
#include <string_view>

// The part of LINE that holds the command's own words, past the assignments to variables that
// may stand before it (which sh keeps from the command's arguments); nothing when the line holds
// something that word expansion reads otherwise than sh, or runs: a command or arithmetic
// substitution, a special parameter ($$, $0, $1, $#, $@, $*, $?, $!, $-), a parameter expansion
// that assigns or fails (${X=...}, ${X?...}), a comment, a reserved word or "!" in the
// command's place, or an assignment whose value expands. Single-quoted and escaped bytes are
// plain; operators, braces and unbalanced quotes are left to the expansion, which refuses them.
std::optional<std::string_view> wordsForSystemExpansion(std::string_view line);
