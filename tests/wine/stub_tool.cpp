// Test helper that stands in for a tool, steered by its environment:
//   STUB_RECORD  a file that receives each argument, followed by a NUL byte
//   STUB_OUTPUT  a number of bytes ('x') to write on standard output
//   STUB_ERROR   a line to write on standard error
//   STUB_SLEEP   milliseconds to wait before ending
//   STUB_BARE_SLEEP  milliseconds to wait first when started without arguments
//   STUB_DETACH  a file: start a detached copy of this program first, and note its process id there
//   STUB_STATUS  the exit status (default 0; -1 as the cruncher ends every error)
// Ending with status 0 it writes the file named after -o, as a tool writes its output; asked to
// decrunch into corvinta's temporary folder (the check of a result), it does nothing at all.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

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

// A helper that means to outlive its parent: out of the job when the job lets it go, else as far
// away as it can get (no console, a process group of its own).
void startDetachedCopy(const char* idFile) {
    char self[MAX_PATH];
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    SetEnvironmentVariableA("STUB_DETACH", nullptr);
    std::string line = std::string("\"") + self + "\"";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    const DWORD detached = DETACHED_PROCESS | CREATE_NEW_PROCESS_GROUP;
    if (!CreateProcessA(self, line.data(), nullptr, nullptr, FALSE,
                        detached | CREATE_BREAKAWAY_FROM_JOB, nullptr, nullptr, &startup, &child) &&
        !CreateProcessA(self, line.data(), nullptr, nullptr, FALSE, detached, nullptr, nullptr,
                        &startup, &child)) {
        return;
    }
    if (std::FILE* file = std::fopen(idFile, "wb")) {
        std::fprintf(file, "%lu", child.dwProcessId);
        std::fclose(file);
    }
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);
}

// The name after -o, glued or as the next argument; null when there is none.
const char* outputName(int argc, char** argv) {
    const char* name = nullptr;
    for (int index = 1; index < argc; ++index) {
        if (std::strncmp(argv[index], "-o", 2) == 0) {
            name = argv[index][2] ? argv[index] + 2 : index + 1 < argc ? argv[index + 1] : nullptr;
        }
    }
    return name;
}

void writeNamedOutput(const char* name) {
    if (std::FILE* file = name ? std::fopen(name, "wb") : nullptr) {
        std::fputs("crunched", file);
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
    if (argc == 1) {
        Sleep(static_cast<DWORD>(numberFrom("STUB_BARE_SLEEP")));
    }
    if (const char* idFile = std::getenv("STUB_DETACH"); idFile && *idFile) {
        startDetachedCopy(idFile);
    }
    const char* output = outputName(argc, argv);
    if (output && std::strstr(output, "corvinta-")) {
        return 0;
    }
    writeOutput(numberFrom("STUB_OUTPUT"));
    if (const char* line = std::getenv("STUB_ERROR"); line && *line) {
        std::fprintf(stderr, "%s\n", line);
    }
    Sleep(static_cast<DWORD>(numberFrom("STUB_SLEEP")));
    const int status = static_cast<int>(numberFrom("STUB_STATUS"));
    if (status == 0) {
        writeNamedOutput(output);
    }
    recordArguments(argc, argv);
    std::exit(status);
}
