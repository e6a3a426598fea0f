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
FormSpec formOf(std::span<const ControlRow> rows) {
    return {.caption = "Small", .clientWidth = 200, .clientHeight = 100, .controls = rows};
}

constexpr ControlRow kOk{.kind = K::Button,
                         .name = "Ok",
                         .member = bindTo<&F::Ok>,
                         .place = {8, 8, 75, 23},
                         .caption = "OK",
                         .tabOrder = 0,
                         .handler = onClick<&F::OkClick>};
constexpr ControlRow kField{.kind = K::Edit,
                            .name = "Field",
                            .member = bindTo<&F::Field>,
                            .place = {8, 40, 120, 21},
                            .tabOrder = 1};

struct RefusalCase {
    const char* name;
    std::array<ControlRow, 2> rows;
    const char* message;
};

const RefusalCase kRefusals[] = {
    {"RowWithoutMember",
     {kOk, ControlRow{.kind = K::Edit, .name = "Field", .place = {8, 40, 120, 21}}},
     "The control Field of the layout names no member of the form."},
    {"MemberOfAnotherType",
     {kOk, ControlRow{.kind = K::Label, .name = "Field", .member = bindTo<&F::Field>}},
     "The control Field is not of the type of the member that its row names."},
    {"MemberFilledTwice",
     {kOk, ControlRow{.kind = K::Button, .name = "Other", .member = bindTo<&F::Ok>}},
     "The control Other names a member that another control already fills."},
    {"HandlerOnAControlWithoutTheEvent",
     {kOk, ControlRow{.kind = K::Edit,
                      .name = "Field",
                      .member = bindTo<&F::Field>,
                      .handler = onClick<&F::OkClick>}},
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
