// For tests only: puts scripted services in the place of the system's own.
#pragma once

#include "Services.h"

// Replaces the services for the rest of the process; nullptr goes back to the real ones.
void usePlatformServices(Services* services);
