// Test helper that stands in for a tool, steered by its environment:
//   STUB_RECORD  a file that receives each argument, followed by a NUL byte
//   STUB_OUTPUT  a number of bytes ('x') to write on standard output
//   STUB_ERROR   a line to write on standard error
//   STUB_SLEEP   milliseconds to wait before ending
//   STUB_STATUS  the exit status (default 0; -1 as the cruncher ends every error)
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
long numberFrom(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::atol(value) : 0;
}

void recordArguments(int argc, char** argv) {
    const char* record = std::getenv("STUB_RECORD");
    std::FILE* file = record && *record ? std::fopen(record, "wb") : nullptr;
    for (int index = 1; file && index < argc; ++index) {
        std::fwrite(argv[index], 1, std::strlen(argv[index]) + 1, file);
    }
    if (file) {
        std::fclose(file);
    }
}

void writeOutput(long bytes) {
    for (long written = 0; written < bytes; ++written) {
        std::putchar('x');
    }
    std::fflush(stdout);
}
}  // namespace

int main(int argc, char** argv) {
    writeOutput(numberFrom("STUB_OUTPUT"));
    if (const char* line = std::getenv("STUB_ERROR"); line && *line) {
        std::fprintf(stderr, "%s\n", line);
    }
    Sleep(static_cast<DWORD>(numberFrom("STUB_SLEEP")));
    recordArguments(argc, argv);
    std::exit(static_cast<int>(numberFrom("STUB_STATUS")));
}
