// Runs the window tests on the display in $DISPLAY, with the platform's services scripted.
#include <gtest/gtest.h>

#include "FormFixture.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    try {
        Application->Initialize();
    } catch (const Exception& error) {
        std::fprintf(stderr, "window tests need a display: %s\n", error.Message.c_str());
        return 1;
    }
    Application->SetTitle("Corvinta");
    return RUN_ALL_TESTS();
}
