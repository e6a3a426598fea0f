// The one services object that the layer and the form use; tests put a scripted one in place.
#pragma once

#include "Services.h"

Services& platformServices();
// Replaces the services for the rest of the process; nullptr goes back to the real ones.
void usePlatformServices(Services* services);
// The real services of this platform, implemented by the backend.
Services& realPlatformServices();
