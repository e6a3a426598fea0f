// The names a line holds, read with the system's word expansion, against what the real /bin/sh
// hands a program for the same text; and the lines that reading refuses rather than guesses.
#include <gtest/gtest.h>
#include <stdlib.h>

#include "CurrentFolder.h"
#include "ShellExpansion.h"
#include "ShellQuote.h"
#include "ThroughSh.h"

namespace {

using Words = std::vector<std::string>;

// The folder holds in1.prg, in2.prg and in.prg; SPACED holds two words, HOME a folder.
class ShellExpansion : public CurrentFolder {
  protected:
    void SetUp() override {
        CurrentFolder::SetUp();
        for (const char* name : {"in1.prg", "in2.prg", "in.prg"}) {
            write(name, "x");
        }
        setenv("CORVINTA_SPACED", "a  b", 1);
        setenv("CORVINTA_EMPTY", "", 1);
    }

    // What the reader makes of TEXT after a program's name, without the name.
    static std::optional<Words> readArguments(const std::string& text) {
        std::optional<Words> words = expandShellWords("prog " + text);
        if (words && !words->empty()) {
            words->erase(words->begin());
        }
        return words;
    }
};

// Text the reader reads; each row reads as the shell reads it.
const char* const kRead[] = {
    "plain.prg -o out.prg",
    "'quoted name.prg' \"double $HOME\" back\\ slash",
    "~/in.prg",
    "-o~/in.prg",
    "$HOME/in.prg ${HOME}/x \"$HOME\"",
    "$CORVINTA_SPACED \"$CORVINTA_SPACED\" $CORVINTA_EMPTY \"$CORVINTA_UNSET\"",
    "${CORVINTA_UNSET:-fall back} ${HOME%/*}",
    "i[n].prg in?.prg *.prg none*.prg",
    "'$1001' a\\$b '*.prg' \"*.prg\"",
    "a$ a$.b in.prg,0x801 in.prg@2049",
};

// Lines the reader refuses: the expansion would run something, or read otherwise than sh.
const char* const kRefused[] = {
    "$(echo in.prg)",  "`echo in.prg`", "\"$(echo in.prg)\"",
    "$((1+2)).prg",    "$$.prg",        "$0 $1",
    "\"$@\"",          "${X:=in.prg}",  "${X?unset}",
    "in.prg #comment", "{in1,in2}.prg", "in.prg; rm in.prg",
    "in.prg > out",    "in.prg | cat",  "'unbalanced",
};

TEST_F(ShellExpansion, ReadsAsTheRealShell) {
    for (const char* text : kRead) {
        const std::optional<Words> read = readArguments(text);
        ASSERT_TRUE(read) << text;
        EXPECT_EQ(*read, argumentsThroughSh(text)) << text;
    }
}

TEST_F(ShellExpansion, RefusesWhatItCannotReadForCertain) {
    for (const char* text : kRefused) {
        EXPECT_EQ(readArguments(text), std::nullopt) << text;
    }
}

// sh keeps assignments before the command out of its words, expanded or not, and treats a
// reserved word in the command's place as grammar.
TEST_F(ShellExpansion, TheCommandsPlace) {
    EXPECT_EQ(expandShellWords("X=1 Y='a b' prog ~/in.prg"),
              (Words{"prog", std::string(getenv("HOME")) + "/in.prg"}));
    EXPECT_EQ(expandShellWords("X=$HOME prog ~/in.prg"), std::nullopt);
    EXPECT_EQ(expandShellWords("! prog $HOME"), std::nullopt);
    EXPECT_EQ(expandShellWords("for x in *.prg"), std::nullopt);
}

// sh sets its own field separators and keeps "~" without HOME; where the environment would make
// the system's reading differ, nothing is read.
TEST_F(ShellExpansion, TheEnvironmentThatWouldMisleadIt) {
    const std::string home = getenv("HOME");
    setenv("IFS", ":", 1);
    EXPECT_EQ(readArguments("$CORVINTA_SPACED"), std::nullopt);
    EXPECT_EQ(readArguments("plain.prg"), (Words{"plain.prg"}));
    unsetenv("IFS");
    unsetenv("HOME");
    EXPECT_EQ(readArguments("~/in.prg"), std::nullopt);
    setenv("HOME", home.c_str(), 1);
}

}  // namespace
