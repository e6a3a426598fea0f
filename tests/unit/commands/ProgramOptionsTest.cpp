// --help and --version: which arguments the program answers before it opens a window.
#include <gtest/gtest.h>

#include <regex>

#include "ProgramOptions.h"

namespace {

using Arguments = std::vector<std::string>;

std::string firstLine(const std::optional<std::string>& answer) {
    return answer ? answer->substr(0, answer->find('\n')) : "(no answer)";
}

TEST(ProgramOptions, HelpAndVersionAreAnsweredWhereverTheyStand) {
    EXPECT_EQ(firstLine(answerProgramOptions({"--help"})), "Usage: corvinta [--help | --version]");
    EXPECT_EQ(firstLine(answerProgramOptions({"game.prg", "--help"})),
              "Usage: corvinta [--help | --version]");
    EXPECT_TRUE(std::regex_match(firstLine(answerProgramOptions({"--version"})),
                                 std::regex("corvinta [0-9]+\\.[0-9]+(\\.[0-9]+)*")));
}

TEST(ProgramOptions, TheFirstOfTheTwoWins) {
    EXPECT_EQ(answerProgramOptions({"--version", "--help"}), answerProgramOptions({"--version"}));
    EXPECT_EQ(answerProgramOptions({"--help", "--version"}), answerProgramOptions({"--help"}));
}

TEST(ProgramOptions, EveryOtherArgumentOpensTheWindowAsUsual) {
    for (const Arguments& arguments :
         {Arguments{}, Arguments{"-h"}, Arguments{"-v"}, Arguments{"--HELP"},
          Arguments{"--help=all"}, Arguments{"--versions"}, Arguments{"help"}, Arguments{""}}) {
        EXPECT_EQ(answerProgramOptions(arguments), std::nullopt)
            << (arguments.empty() ? "(none)" : arguments.front());
    }
}

TEST(ProgramOptions, HelpNamesBothOptionsAndVersionNamesTheLicence) {
    const std::string help = *answerProgramOptions({"--help"});
    EXPECT_NE(help.find("\n  --help "), std::string::npos) << help;
    EXPECT_NE(help.find("\n  --version "), std::string::npos) << help;
    const std::string version = *answerProgramOptions({"--version"});
    EXPECT_NE(version.find("the corvinta authors"), std::string::npos) << version;
    EXPECT_NE(version.find("MIT"), std::string::npos) << version;
}

}  // namespace
