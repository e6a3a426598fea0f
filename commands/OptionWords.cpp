// The field's own small grammar, so that a word means the same through /bin/sh and cmd.exe: the
// reader decides the words, and the interpreter's quoting only carries them.
#include "OptionWords.h"

#include "ShellQuote.h"

namespace {
bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

// A quote opens a group that runs to the same quote; the group may touch letters on either side
// (-s"lda #0") and is part of the word it stands in, as in a shell. "" alone is an empty word.
class WordReader {
  public:
    OptionWords read(std::string_view text) {
        for (const char c : text) {
            take(c);
        }
        endWord();
        result_.unclosedQuote = quote_;
        return result_;
    }

  private:
    void take(char c) {
        if (quote_ != '\0') {
            if (c == quote_) {
                quote_ = '\0';
            } else {
                word_ += c;
            }
        } else if (isBlank(c)) {
            endWord();
        } else if (c == '"' || c == '\'') {
            quote_ = c;
            inWord_ = true;
        } else {
            word_ += c;
            inWord_ = true;
        }
    }

    void endWord() {
        if (inWord_) {
            result_.words.push_back(word_);
        }
        word_.clear();
        inWord_ = false;
    }

    OptionWords result_;
    std::string word_;
    bool inWord_ = false;
    char quote_ = '\0';
};

std::string quotedWord(const std::string& word, Interpreter interpreter) {
    if (word.empty()) {
        return interpreter == Interpreter::posixShell ? "''" : "\"\"";
    }
    return quoteOptionValue(word, interpreter);
}
}  // namespace

OptionWords readOptionWords(std::string_view text) {
    return WordReader().read(text);
}

std::optional<std::string> optionWordsForInterpreter(std::string_view text,
                                                     Interpreter interpreter) {
    const OptionWords read = readOptionWords(text);
    if (read.unclosedQuote != '\0') {
        return std::nullopt;
    }
    std::string line;
    for (const std::string& word : read.words) {
        line += ' ';
        line += quotedWord(word, interpreter);
    }
    return line;
}

std::string unclosedQuoteMessage(char quote) {
    const std::string mark(1, quote);
    return "The other options open a " + mark + " quote that is never closed: close it with " +
           mark + " or remove it. Nothing was run.";
}
