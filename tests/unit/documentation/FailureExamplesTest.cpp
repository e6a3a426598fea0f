// Each failure box that an edition of corvinta.txt shows as an example is word for word what the
// build shows for the status it names: the backend's own reading of the status, then the run
// flow's own text. So is the result in numbers that it shows under "finished".
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "CommandInterpreter.h"
#include "ResultInNumbers.h"
#include "RunFlow.h"
#include "WaitStatus.h"

namespace {

struct Edition {
    const char* name;
    const char* path;
    // What the platform makes of an exit status the interpreter reports.
    RunStatus (*exited)(int status);
};

// Names the edition in test output instead of dumping its bytes.
void PrintTo(const Edition& edition, std::ostream* out) {
    *out << edition.name;
}

// The whole text with its line breaks and runs of spaces as single spaces, as a reader takes
// a sentence that wraps.
std::string flowingText(const char* path) {
    std::ifstream file(path);
    std::stringstream whole;
    whole << file.rdbuf();
    return std::regex_replace(whole.str(), std::regex("\\s+"), " ");
}

std::vector<std::string> sentences(const std::string& text, const std::regex& opening) {
    std::vector<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), opening);
         it != std::sregex_iterator(); ++it) {
        found.push_back(it->str());
    }
    return found;
}

// The status an example names: decimal, or hexadecimal as a Windows exception code reads.
bool statusNamed(const std::string& sentence, int& status) {
    std::smatch number;
    if (!std::regex_search(sentence, number, std::regex("exit status (0x[0-9A-F]{8}|-?[0-9]+)"))) {
        return false;
    }
    status = static_cast<int>(std::stoll(number[1], nullptr, 0));
    return true;
}

const Edition kEditions[] = {
    {"linux", CORVINTA_LINUX_EDITION,
     [](int status) { return runStatusFromWait(status << 8); }},  // an exit, as waitpid reports it
    {"windows", CORVINTA_WINDOWS_EDITION,
     [](int status) { return runStatusFromExitCode(static_cast<std::uint32_t>(status)); }},
};

class FailureExamples : public testing::TestWithParam<Edition> {};

TEST_P(FailureExamples, ExitStatusExamplesReadAsTheBuildShowsThem) {
    const std::string text = flowingText(GetParam().path);
    const auto examples = sentences(text, std::regex("The command failed[^.]*\\."));
    EXPECT_GE(examples.size(), 2u) << "too few examples in " << GetParam().path;
    for (const std::string& example : examples) {
        int status = 0;
        ASSERT_TRUE(statusNamed(example, status)) << "names no exit status: " << example;
        EXPECT_EQ(example, describeRunFailure(GetParam().exited(status)));
    }
}

TEST_P(FailureExamples, TheInterpreterThatDidNotStartReadsAsTheBuildShowsIt) {
    const std::string text = flowingText(GetParam().path);
    const auto examples = sentences(text, std::regex("The command interpreter could not[^.]*\\."));
    ASSERT_EQ(examples.size(), 1u) << GetParam().path;
    EXPECT_EQ(examples.front(), describeRunFailure(RunStatus::notStarted()));
}

TEST_P(FailureExamples, TheResultInNumbersReadsAsTheBuildShowsIt) {
    const std::string text = flowingText(GetParam().path);
    const std::regex form("([A-Za-z0-9_.]+): ([0-9,]+) bytes from ([0-9,]+) \\([0-9]+%\\)");
    std::smatch example;
    ASSERT_TRUE(std::regex_search(text, example, form)) << GetParam().path;
    const auto number = [](std::string digits) {
        std::erase(digits, ',');
        return std::stoull(digits);
    };
    EXPECT_EQ(example.str(),
              describeSizes(example[1].str(), number(example[2]), number(example[3])));
}

INSTANTIATE_TEST_SUITE_P(Editions, FailureExamples, testing::ValuesIn(kEditions),
                         [](const auto& edition) { return std::string(edition.param.name); });

}  // namespace
