// The build stamp shown under the pages, fixed when this file is compiled.
#include "BuildStamp.h"

std::string buildStamp() {
    return std::string(__TIME__) + __DATE__;
}
