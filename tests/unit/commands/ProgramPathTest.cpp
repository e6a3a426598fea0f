// Defaults and the name check for given program paths, on both kinds of separators.
#include <gtest/gtest.h>

#include "ProgramPath.h"

namespace {

constexpr std::string_view kWindows = "\\/";
constexpr std::string_view kLinux = "/";

struct ProgramPathCase {
    const char* name;
    std::string path;
    std::string_view separators;
    std::string stem;
    std::string directory;
    bool passes;
};

// Names the row in test output instead of dumping its bytes.
void PrintTo(const ProgramPathCase& row, std::ostream* out) {
    *out << row.name;
}

const std::string kLongFolder = "C:\\" + std::string(300, 'd') + "\\";

const ProgramPathCase kCases[] = {
    {"WindowsFolder", R"(C:\Tools\corvinta.exe)", kWindows, "corvinta", R"(C:\Tools\)", true},
    {"BareNameOfTwelveCharacters", "corvinta.exe", kWindows, "corvinta", "", true},
    {"FolderWithSpaces", R"(C:\My Tools\corvinta.exe)", kWindows, "corvinta", R"(C:\My Tools\)",
     true},
    {"ForwardSlashesOnWindows", "C:/Tools/corvinta.exe", kWindows, "corvinta", "C:/Tools/", true},
    {"VeryLongFolderIsNotCut", kLongFolder + "corvinta.exe", kWindows, "corvinta", kLongFolder,
     true},
    {"UpperCaseExtensionPasses", R"(C:\Tools\corvinta.EXE)", kWindows, "corvinta", R"(C:\Tools\)",
     true},
    {"OtherExtensionLengthPasses", R"(C:\Tools\corvinta.ex)", kWindows, "corvinta", R"(C:\Tools\)",
     true},
    {"CapitalisedNameFails", R"(C:\Tools\Corvinta.exe)", kWindows, "Corvinta", R"(C:\Tools\)",
     false},
    {"UpperCaseNameFails", R"(C:\Tools\CORVINTA.EXE)", kWindows, "CORVINTA", R"(C:\Tools\)", false},
    {"LongerNameFails", R"(C:\Tools\corvinta2.exe)", kWindows, "corvinta2", R"(C:\Tools\)", false},
    {"ShorterNameFails", R"(C:\Tools\corvint.exe)", kWindows, "corvint", R"(C:\Tools\)", false},
    {"OnlyLastExtensionIsDropped", "/opt/x/corvinta.tar.gz", kLinux, "corvinta.tar", "/opt/x/",
     false},
    {"LinuxBinaryWithoutExtension", "/opt/x/corvinta", kLinux, "corvinta", "/opt/x/", true},
    {"DotInFolderIsNoExtension", "/opt/v1.2/corvinta", kLinux, "corvinta", "/opt/v1.2/", true},
    {"BackslashIsOrdinaryOnLinux", R"(/opt/a\b/corvinta)", kLinux, "corvinta", R"(/opt/a\b/)",
     true},
    {"BackslashNameOnLinuxFails", R"(/opt/x\corvinta)", kLinux, R"(x\corvinta)", "/opt/", false},
};

class ProgramPath : public testing::TestWithParam<ProgramPathCase> {};

TEST_P(ProgramPath, GivesDefaultsAndVerdict) {
    const ProgramPathCase& row = GetParam();
    EXPECT_EQ(fileNameStem(row.path, row.separators), row.stem);
    EXPECT_EQ(hasOwnName(row.path, row.separators), row.passes);
    const std::string directory = directoryOf(row.path, row.separators);
    EXPECT_EQ(directory, row.directory);
    EXPECT_EQ(directory + kCruncherLauncher, row.directory + "exo.bat");
    EXPECT_EQ(directory + kBasicLauncher, row.directory + "exob.bat");
}

INSTANTIATE_TEST_SUITE_P(Table, ProgramPath, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RenameMessage, BeginsWithSpace) {
    EXPECT_STREQ(kRenameMessage,
                 " executable must be renamed back to corvinta.exe in order to run!");
}

}  // namespace
