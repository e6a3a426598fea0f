// The time and date this program was compiled, as shown under the pages.
#pragma once

#include <string>

// "hh:mm:ssMmm dd yyyy": the compiler's build time followed directly by its build date.
std::string buildStamp();
