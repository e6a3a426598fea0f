// A scratch folder for tests that run programs through cmd.exe: its name holds a space, and it
// is filled from the helpers and batch files that stand beside the test program.
#pragma once

#include <string>
#include <vector>

class ScratchFolder {
  public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The full path of a file in the folder (a relative name may name a subfolder).
    std::string path(const std::string& name) const;
    void makeFolder(const std::string& name) const;
    // Copies a file from beside the test program into the folder, under a name of its own.
    void copyFromTests(const std::string& name, const std::string& as) const;
    void write(const std::string& name, const std::string& contents) const;
    std::string read(const std::string& name) const;

  private:
    std::string root_;
};

// The parts of a text between NUL bytes, as the helper programs record arguments.
std::vector<std::string> splitAtNul(const std::string& recorded);
// Sets a variable in the environment that programs started from now on inherit.
void setEnvironment(const std::string& name, const std::string& value);
std::string environment(const std::string& name);
