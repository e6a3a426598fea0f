// The services that the layer and the form reach the platform through: the real ones of this
// system, unless a test has put its own in place (ServicesForTests.h).
#pragma once

#include "Services.h"

Services& platformServices();

// The system's own services. The boxes, the run and the end of the process follow one rule on
// every system (PlatformServices.cpp, over MessageBox.h and ToolRun.h); the rest is each
// backend's services file (fltk/FltkServices.cpp, win32/Win32Services.cpp).
class RealServices final : public Services {
  public:
    int messageBox(const std::string& text, const std::string& caption, unsigned flags) override;
    int ownerlessBox(const std::string& text, const std::string& caption, unsigned flags) override;
    RunStatus runCommand(const std::string& commandLine) override;
    RunStatus askTool(const std::string& commandLine) override;
    void openDocument(const std::string& path) override;
    bool fileExists(const std::string& path) override;
    std::string programPath() override;
    std::string_view pathSeparators() const override;
    std::string quoteForInterpreter(const std::string& name) const override;
    Interpreter interpreter() const override;
    std::optional<std::vector<std::string>> commandWords(const std::string& line) const override;
    std::filesystem::path filePath(const std::string& name) const override;
    std::optional<std::filesystem::path> makePrivateFolder() const override;
    FileRead readFile(const std::filesystem::path& path, std::size_t limit,
                      bool followLinks) const override;
    bool chooseFile(std::string& chosen) override;
    void endProcess(int status) override;
    void showMemoryPicture(const MemoryPicture& picture) override;
};
