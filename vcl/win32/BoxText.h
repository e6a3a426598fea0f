// Keeps the system's message boxes on the screen: they wrap text at spaces only, so a word
// wider than a box may grow (a long unbroken path) is broken into lines here.
#pragma once

#include <string>

// `text` with a line break inserted wherever a word would be wider than half the screen.
std::string breakWordsWiderThanTheScreenAllows(const std::string& text);
