// The scratch folder lives in the temporary folder under a name unique to the test process.
#include "ScratchFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ModulePath.h"
#include "WindowsApi.h"

namespace {
std::string testProgramFolder() {
    const std::string program = modulePath();
    return program.substr(0, program.find_last_of("\\/") + 1);
}
}  // namespace

ScratchFolder::ScratchFolder() {
    char temporary[MAX_PATH + 1] = "";
    GetTempPathA(sizeof temporary, temporary);
    root_ =
        std::string(temporary) + "corvinta test " + std::to_string(GetCurrentProcessId()) + "\\";
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

std::string ScratchFolder::path(const std::string& name) const {
    return root_ + name;
}

void ScratchFolder::makeFolder(const std::string& name) const {
    std::filesystem::create_directories(path(name));
}

void ScratchFolder::copyFromTests(const std::string& name, const std::string& as) const {
    std::filesystem::copy_file(testProgramFolder() + name, path(as),
                               std::filesystem::copy_options::overwrite_existing);
}

void ScratchFolder::write(const std::string& name, const std::string& contents) const {
    std::ofstream(path(name), std::ios::binary) << contents;
}

std::string ScratchFolder::read(const std::string& name) const {
    std::ostringstream contents;
    contents << std::ifstream(path(name), std::ios::binary).rdbuf();
    return contents.str();
}

std::vector<std::string> splitAtNul(const std::string& recorded) {
    std::vector<std::string> parts;
    for (std::size_t start = 0, end; (end = recorded.find('\0', start)) != std::string::npos;
         start = end + 1) {
        parts.push_back(recorded.substr(start, end - start));
    }
    return parts;
}

// _putenv changes the C runtime's copy and the process's own, which system() passes on.
void setEnvironment(const std::string& name, const std::string& value) {
    _putenv((name + "=" + value).c_str());
}

std::string environment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    return value ? value : "";
}
