// Test helper: writes back each argument it receives, each followed by a NUL byte.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    for (int index = 1; index < argc; ++index) {
        std::fwrite(argv[index], 1, std::strlen(argv[index]) + 1, stdout);
    }
    return 0;
}
