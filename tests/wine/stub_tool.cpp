// Test helper that stands in for a tool: writes each argument it receives, followed by a NUL
// byte, to the file named by STUB_RECORD, and exits with the status in STUB_STATUS (default 0).
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    const char* record = std::getenv("STUB_RECORD");
    if (record) {
        std::FILE* file = std::fopen(record, "wb");
        for (int index = 1; file && index < argc; ++index) {
            std::fwrite(argv[index], 1, std::strlen(argv[index]) + 1, file);
        }
        if (file) {
            std::fclose(file);
        }
    }
    const char* status = std::getenv("STUB_STATUS");
    return status ? std::atoi(status) : 0;
}
