// Holds which services are in use: the platform's own unless a test replaced them.
#include "PlatformServices.h"

namespace {
Services* replacement = nullptr;
}

Services& platformServices() {
    return replacement ? *replacement : realPlatformServices();
}

void usePlatformServices(Services* services) {
    replacement = services;
}
