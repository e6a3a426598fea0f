// Input words read as each generation of the tools reads them: the whole name when that file
// opens, else cut at the last "," (or "@" for the later generations) and tried again.
#include <gtest/gtest.h>

#include <set>

#include "InputName.h"

void PrintTo(const InputName& read, std::ostream* out) {
    *out << "[" << read.file << "]";
    if (read.address) {
        *out << (read.raw ? " raw at [" : " at [") << *read.address << "]";
    }
    for (const std::string& cut : read.further) {
        *out << " [" << cut << "]";
    }
}

namespace {

// The files that open in every case of the table.
const std::set<std::string> kFiles = {"v,1.prg", "data@home.bin", "x,1"};

const FileOpens kOpens = [](const std::string& name) { return kFiles.contains(name); };

struct NameCase {
    const char* name;
    const char* word;
    InputName oneComma;   // 1.1.x and the BASIC tool
    InputName commaOrAt;  // 2.x and 3.x
};

void PrintTo(const NameCase& row, std::ostream* out) {
    *out << row.name;
}

InputName at(const char* file, const char* address, std::vector<std::string> further = {}) {
    return {.file = file, .address = address, .further = std::move(further)};
}

InputName rawAt(const char* file, const char* address, std::vector<std::string> further = {}) {
    return {.file = file, .address = address, .raw = true, .further = std::move(further)};
}

const NameCase kNameCases[] = {
    {"PlainName", "game.prg", {.file = "game.prg"}, {.file = "game.prg"}},
    {"LoadAddress", "game.prg,0x1000", at("game.prg", "0x1000"), at("game.prg", "0x1000")},
    {"CommaInAFileThatOpens", "v,1.prg", {.file = "v,1.prg"}, {.file = "v,1.prg"}},
    {"AddressAfterACommaName", "v,1.prg,$0801", at("v,1.prg", "$0801"), at("v,1.prg", "$0801")},
    {"RawAddress", "in.prg@0x0801", {.file = "in.prg@0x0801"}, rawAt("in.prg", "0x0801")},
    {"AtInAFileThatOpens", "data@home.bin", {.file = "data@home.bin"}, {.file = "data@home.bin"}},
    {"AddressOffsetLength", "d.bin,0x4000,2,10", at("d.bin,0x4000,2", "10"),
     at("d.bin", "0x4000", {"2", "10"})},
    {"AtMoreThanThreeCuts", "a,1,2,3,4", at("a,1,2,3", "4"), at("a,1", "2", {"3", "4"})},
    {"CommaAfterTheAt", "a@1,2", at("a@1", "2"), rawAt("a", "1", {"2"})},
    {"ACutAtAtIsTheLast", "y,1@2", at("y", "1@2"), rawAt("y,1", "2")},
    {"TheWholeNameBeforeEveryCut", "x,1,2", at("x,1", "2"), at("x,1", "2")},
    {"EmptyAddress", "game.prg,", at("game.prg", ""), at("game.prg", "")},
};

class InputNames : public testing::TestWithParam<NameCase> {};

TEST_P(InputNames, AsEachGenerationReadsThem) {
    EXPECT_EQ(readInputName(GetParam().word, NameReading::oneComma, kOpens), GetParam().oneComma);
    EXPECT_EQ(readInputName(GetParam().word, NameReading::commaOrAt, kOpens), GetParam().commaOrAt);
}

INSTANTIATE_TEST_SUITE_P(Table, InputNames, testing::ValuesIn(kNameCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a file system to ask, nothing opens: every word is cut as far as it goes.
TEST(InputNames, WithoutFilesEveryWordIsCut) {
    EXPECT_EQ(readInputName("v,1.prg", NameReading::commaOrAt, {}), at("v", "1.prg"));
}

}  // namespace
