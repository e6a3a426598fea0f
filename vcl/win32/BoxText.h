// Keeps the system's message boxes on the screen. They wrap a text at its spaces themselves,
// each system at its own width, but a word wider than the box may grow (a long path) runs off
// it: such a word is broken into lines by the program's one wrapping rule (TextWrap.h).
#pragma once

#include <string>

// `text` (in the system's code page) with a line break inside every word wider than half the
// screen, measured in the font that message boxes use; spaces and line breaks stay as they are.
std::string breakWordsWiderThanTheScreenAllows(const std::string& text);
