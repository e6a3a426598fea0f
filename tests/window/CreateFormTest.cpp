// The application's form creation: a failed construction leaves no half-made form behind.
#include <gtest/gtest.h>

#include "Unit1.h"
#include "Vcl.h"

namespace {
struct BrokenForm : TForm {
    explicit BrokenForm(TComponent* owner) : TForm(owner, unit1Layout()) {
        throw Exception("broken");
    }
};
}  // namespace

TEST(CreateForm, AFailedConstructionClearsTheReferenceAndPassesTheExceptionOn) {
    BrokenForm* reference = reinterpret_cast<BrokenForm*>(&reference);  // anything but null
    try {
        Application->CreateForm(reference);
        FAIL() << "the exception did not reach the caller";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message, "broken");
    }
    EXPECT_EQ(reference, nullptr);
    EXPECT_EQ(Application->MainForm(), nullptr);
    EXPECT_EQ(Application->FindComponent("Form"), nullptr);
}
