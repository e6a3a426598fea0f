// Runs the tests of the main window under wine, with the platform's services scripted.
#include <gtest/gtest.h>

#include <cstdio>

#include "FormFixture.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    ScriptedServices services;
    usePlatformServices(&services);
    try {
        Application->Initialize();
    } catch (const Exception& error) {
        std::fprintf(stderr, "the window tests cannot start: %s\n", error.Message.c_str());
        return 1;
    }
    Application->SetTitle("Corvinta");
    usePlatformServices(nullptr);
    return RUN_ALL_TESTS();
}
