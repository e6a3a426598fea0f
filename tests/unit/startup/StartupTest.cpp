// Start-up without a display: the application's error box reports it, the status is still 0.
// The title is not set yet at that point, so the box is captioned with the program's name.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ScriptedServices.h"
#include "ServicesForTests.h"
#include "Unit1.h"
#include "VclEntry.h"

TEST(Startup, WithoutADisplayTheErrorIsShownAndTheStatusIsZero) {
    ScriptedServices services;
    usePlatformServices(&services);
    unsetenv("DISPLAY");
    EXPECT_EQ(WinMain(nullptr, nullptr, nullptr, 0), 0);
    usePlatformServices(nullptr);
    EXPECT_EQ(
        services.entriesStartingWith("box"),
        (std::vector<std::string>{"box[corvinta/16]: Cannot open the X display; corvinta needs a "
                                  "graphical desktop."}));
    EXPECT_EQ(Form1, nullptr);
}
