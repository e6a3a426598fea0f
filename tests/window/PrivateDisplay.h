// An X server of the test's own, so that no other test's keyboard focus, pointer or desktop
// density ever reaches it; started by the script that every test's server comes from.
#pragma once

// Starts a server with SCRIPT (scripts/xvfb.sh) and points DISPLAY at it. The server is stopped
// when the program exits; if it died before, the exit says so and fails. False when none started.
bool startPrivateDisplay(const char* script);
