// A form's layout table binds its members and handlers, and refuses a table that binds wrongly.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>

#include "FormBinding.h"
#include "Vcl.h"

namespace {
struct SmallForm : TForm {
    explicit SmallForm(const FormSpec& spec) : TForm(nullptr, spec) { BindLayout(); }

    void OkClick(TObject*) { ++clicks; }
    TButton* Ok = nullptr;
    TEdit* Field = nullptr;
    int clicks = 0;
};

using K = ControlKind;
using F = SmallForm;
constexpr FontSpec kFont{};

FormSpec formOf(std::span<const ControlRow> rows) {
    return {"Small", 200, 100, kFont, nullptr, rows};
}

constexpr ControlRow kOk{
    K::Button, "Ok",  bindTo<&F::Ok>,      nullptr, 8, 8, 75, 23, "OK", 0, false,
    nullptr,   kFont, onClick<&F::OkClick>};
constexpr ControlRow kField{K::Edit, "Field", bindTo<&F::Field>, nullptr, 8, 40, 120, 21, "", 1};

struct RefusalCase {
    const char* name;
    std::array<ControlRow, 2> rows;
    const char* message;
};

const RefusalCase kRefusals[] = {
    {"RowWithoutMember",
     {kOk, ControlRow{K::Edit, "Field", nullptr, nullptr, 8, 40, 120, 21, "", 1}},
     "The control Field of the layout names no member of the form."},
    {"MemberOfAnotherType",
     {kOk, ControlRow{K::Label, "Field", bindTo<&F::Field>, nullptr, 8, 40, 120, 21, ""}},
     "The control Field is not of the type of the member that its row names."},
    {"MemberFilledTwice",
     {kOk, ControlRow{K::Button, "Other", bindTo<&F::Ok>, nullptr, 8, 40, 75, 23, "", 1}},
     "The control Other names a member that another control already fills."},
    {"HandlerOnAControlWithoutTheEvent",
     {kOk, ControlRow{K::Edit, "Field", bindTo<&F::Field>, nullptr, 8, 40, 120, 21, "", 1, false,
                      nullptr, kFont, onClick<&F::OkClick>}},
     "The control Field has no event for the handler that its row names."},
};

// Names the case in test listings, in place of its bytes.
void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.name;
}

class BindLayoutRefusal : public testing::TestWithParam<RefusalCase> {};
}  // namespace

TEST(BindLayout, FillsEveryMemberAndWiresTheHandler) {
    const std::array rows{kOk, kField};
    SmallForm form(formOf(rows));
    EXPECT_EQ(form.Ok, form.FindComponent("Ok"));
    EXPECT_EQ(form.Field, form.FindComponent("Field"));
    form.Ok->Click();
    EXPECT_EQ(form.clicks, 1);
}

TEST_P(BindLayoutRefusal, SaysWhichControlIsBoundWrongly) {
    try {
        SmallForm form(formOf(GetParam().rows));
        FAIL() << "the form was created";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message, GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BindLayoutRefusal, testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });
