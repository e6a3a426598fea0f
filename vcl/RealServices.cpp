// What the real services do alike on every platform: how the process ends, and the one instance.
#include "RealServices.h"

#include <cstdlib>

#include "PlatformServices.h"

void RealServices::endProcess(int status) {
    std::exit(status);
}

Services& realPlatformServices() {
    static RealServices services;
    return services;
}
