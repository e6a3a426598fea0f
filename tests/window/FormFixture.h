// A fresh main window per test, created as start-up creates it, with scripted services.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ScriptedServices.h"
#include "ServicesForTests.h"
#include "Unit1.h"

class FormFixture : public testing::Test {
  protected:
    void SetUp() override { usePlatformServices(&services); }
    void TearDown() override {
        form.reset();
        usePlatformServices(nullptr);
    }

    // Builds the window and runs its create handler, as the application's CreateForm does.
    TForm1& create(const std::string& programPath = "/opt/corvinta/corvinta") {
        services.program = programPath;
        form = std::make_unique<TForm1>(nullptr);
        form->AfterConstruction();
        return *form;
    }

    template <class T>
    T& control(const char* name) {
        auto* found = dynamic_cast<T*>(form->FindComponent(name));
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    ScriptedServices services;
    std::unique_ptr<TForm1> form;
};
