// The local files that a dropped URI list names: decoded to their bytes, others left out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FileUri.h"

namespace {

struct UriCase {
    const char* name;
    std::string list;
    std::vector<std::string> files;
};

const UriCase kCases[] = {
    {"one file, CR LF", "file:///tmp/a.prg\r\n", {"/tmp/a.prg"}},
    {"several, last line unended", "file:///a\r\nfile:///b", {"/a", "/b"}},
    {"LF only", "file:///a\nfile:///b\n", {"/a", "/b"}},
    {"escapes to bytes", "file:///d/a%20b%27%24c.prg\r\n", {"/d/a b'$c.prg"}},
    {"not UTF-8, either case", "file:///caf%E9\r\nfile:///caf%e9\r\n", {"/caf\xe9", "/caf\xe9"}},
    {"a lone or bad % stays", "file:///100%\r\nfile:///a%zz\r\n", {"/100%", "/a%zz"}},
    {"localhost and the short form", "file://localhost/a\r\nfile:/b\r\n", {"/a", "/b"}},
    {"comments and blank lines", "# from a file manager\r\n\r\nfile:///a\r\n", {"/a"}},
    {"another host", "file://elsewhere/a\r\n", {}},
    {"another scheme", "http://example.org/a.prg\r\nsmb://s/a\r\n", {}},
    {"a plain path is not a URI", "/tmp/a.prg\r\n", {}},
    {"a line break or NUL inside a name", "file:///a%0Ab\r\nfile:///a%0Db\r\nfile:///a%00b", {}},
    {"relative after the scheme", "file:a.prg\r\n", {}},
};

class LocalFilesFromUriList : public testing::TestWithParam<UriCase> {};

TEST_P(LocalFilesFromUriList, DecodesLocalFilesOnly) {
    EXPECT_EQ(localFilesFromUriList(GetParam().list), GetParam().files) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(Cases, LocalFilesFromUriList, testing::ValuesIn(kCases));

}  // namespace
