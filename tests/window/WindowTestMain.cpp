// Runs the window tests on an X server of their own when CORVINTA_TEST_XVFB names the script that
// starts one (as ctest runs each of them), else on the display in $DISPLAY; the platform's
// services are scripted.
#include <gtest/gtest.h>

#include <cstdlib>

#include "FormFixture.h"
#include "PrivateDisplay.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no display: ctest lists them before it runs any.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    if (const char* script = std::getenv("CORVINTA_TEST_XVFB")) {
        if (!startPrivateDisplay(script)) {
            std::fprintf(stderr, "could not start an X server for this test with %s\n", script);
            return 1;
        }
    }
    try {
        Application->Initialize();
    } catch (const Exception& error) {
        std::fprintf(stderr, "window tests need a display: %s\n", error.Message.c_str());
        return 1;
    }
    Application->SetTitle("Corvinta");
    return RUN_ALL_TESTS();
}
