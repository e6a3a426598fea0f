// Reading inputs and results: only regular files, never waiting on a pipe, never beyond a bound;
// the system's reading and the portable one agree on every kind of name.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "CurrentFolder.h"
#include "FileRead.h"
#include "FileWithoutWaiting.h"

namespace {

using Outcome = FileRead::Outcome;
using Reader = std::function<FileRead(const std::filesystem::path&, std::size_t, bool)>;

// The folder holds small.prg (5 bytes), a pipe with no writer, a link to /dev/zero, a link to
// small.prg and a folder.
class FileReading : public CurrentFolder {
  protected:
    void SetUp() override {
        CurrentFolder::SetUp();
        write("small.prg", "abcde");
        ASSERT_EQ(mkfifo("pipe.prg", 0600), 0);
        std::filesystem::create_symlink("/dev/zero", "zero.prg");
        std::filesystem::create_symlink("small.prg", "link.prg");
        std::filesystem::create_directory("folder.prg");
    }
};

struct ReadCase {
    const char* name;
    std::size_t limit;
    bool followLinks;
    Outcome outcome;
    std::string bytes;
};

const ReadCase kCases[] = {
    {"small.prg", 5, true, Outcome::read, "abcde"},
    {"small.prg", 4, true, Outcome::larger, ""},
    {"small.prg", 0, true, Outcome::larger, ""},
    {"missing.prg", 5, true, Outcome::cannotOpen, ""},
    {"pipe.prg", 5, true, Outcome::notRegular, ""},
    {"zero.prg", 5, true, Outcome::notRegular, ""},
    {"zero.prg", 5, false, Outcome::notRegular, ""},
    {"link.prg", 5, true, Outcome::read, "abcde"},
    {"link.prg", 5, false, Outcome::notRegular, ""},
    {"folder.prg", 5, true, Outcome::notRegular, ""},
};

void expectTable(const Reader& reader, const char* which) {
    for (const ReadCase& row : kCases) {
        const FileRead read = reader(row.name, row.limit, row.followLinks);
        EXPECT_EQ(read.outcome, row.outcome) << which << " " << row.name << " " << row.limit;
        EXPECT_EQ(read.bytes, row.bytes) << which << " " << row.name;
    }
}

TEST_F(FileReading, TheSystemsReadingNeverWaitsNorGoesBeyondTheBound) {
    expectTable(readFileWithoutWaiting, "system");
}

TEST_F(FileReading, ThePortableReadingAgrees) {
    expectTable(readRegularFile, "portable");
}

// A file larger than one block is read whole, in blocks.
TEST_F(FileReading, ALargerFileReadsWhole) {
    const std::string bytes(200 * 1024 + 7, 'x');
    write("large.prg", bytes);
    EXPECT_EQ(readFileWithoutWaiting("large.prg", bytes.size(), true).bytes, bytes);
    EXPECT_EQ(readRegularFile("large.prg", bytes.size(), true).bytes, bytes);
}

}  // namespace
