// The other-options field read as words: a table of texts and their words, the refusal of an
// open quote, and the words' way through the real /bin/sh to a program, byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "OptionWords.h"
#include "ThroughSh.h"

namespace {

struct WordsCase {
    const char* name;
    std::string text;
    std::vector<std::string> words;
};

const WordsCase kWordsCases[] = {
    {"Empty", "", {}},
    {"OnlyBlanks", " \t  ", {}},
    {"BlanksSeparate", "  -P 39\t-T4  ", {"-P", "39", "-T4"}},
    {"DoubleQuotesGroup", R"(-s "lda #0 sta $d020")", {"-s", "lda #0 sta $d020"}},
    {"SingleQuotesGroup", "-s 'lda #0 sta $d020'", {"-s", "lda #0 sta $d020"}},
    {"QuoteInsideAWord", R"(-s"lda #0" -f'rts')", {"-slda #0", "-frts"}},
    {"TheOtherQuoteIsPlainInside", R"("it's" 'say "hi"')", {"it's", R"(say "hi")"}},
    {"EmptyQuotesAreAnEmptyWord", R"(-D "" '')", {"-D", "", ""}},
    {"NothingElseIsSpecial",
     R"($HOME `id` a;b c|d \x %PATH% *)",
     {"$HOME", "`id`", "a;b", "c|d", "\\x", "%PATH%", "*"}},
};

TEST(OptionWords, ReadsTheWordsOfEachText) {
    for (const WordsCase& row : kWordsCases) {
        const OptionWords read = readOptionWords(row.text);
        EXPECT_EQ(read.words, row.words) << row.name;
        EXPECT_EQ(read.unclosedQuote, '\0') << row.name;
    }
}

TEST(OptionWords, AQuoteLeftOpenIsRefusedInWords) {
    EXPECT_EQ(readOptionWords(R"(-s "lda #0)").unclosedQuote, '"');
    EXPECT_EQ(readOptionWords("-s 'lda \"#0\"").unclosedQuote, '\'');
    EXPECT_EQ(optionWordsForInterpreter("-s 'lda", Interpreter::posixShell), std::nullopt);
    EXPECT_EQ(unclosedQuoteMessage('"'),
              "The other options open a \" quote that is never closed: close it with \" or remove "
              "it. Nothing was run.");
}

TEST(OptionWords, EachWordIsQuotedForTheInterpreter) {
    const std::string text = R"(-s "lda #0 sta $d020" -P 39 '')";
    EXPECT_EQ(optionWordsForInterpreter(text, Interpreter::posixShell),
              " -s 'lda #0 sta $d020' -P 39 ''");
    EXPECT_EQ(optionWordsForInterpreter(text, Interpreter::windowsCmd),
              R"( -s "lda #0 sta $d020" -P 39 "")");
    EXPECT_EQ(optionWordsForInterpreter("", Interpreter::posixShell), "");
}

// What the reader decides is what a program receives through /bin/sh, for every row. (popen()
// runs cmd.exe on Windows, even under wine where /bin/sh is in sight; cmd.exe still expands
// %NAME% inside a word.)
TEST(OptionWords, TheWordsReachAProgramThroughShAsRead) {
    if (std::filesystem::path::preferred_separator != '/' || !std::filesystem::exists("/bin/sh")) {
        GTEST_SKIP() << "no POSIX shell runs commands here";
    }
    for (const WordsCase& row : kWordsCases) {
        const auto line = optionWordsForInterpreter(row.text, Interpreter::posixShell);
        ASSERT_TRUE(line) << row.name;
        EXPECT_EQ(argumentsThroughSh(*line), row.words) << row.name;
    }
}

}  // namespace
