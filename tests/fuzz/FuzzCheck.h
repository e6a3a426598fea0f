// What a fuzz target does when a property fails: say what and why, then abort so that libFuzzer
// keeps the input as a crash artifact.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>

inline void require(bool holds, const char* property, const std::string& detail = {}) {
    if (!holds) {
        std::fprintf(stderr, "property failed: %s\n%s\n", property, detail.c_str());
        std::abort();
    }
}
