// The real platform services: one class, whose members each backend defines for its system.
#pragma once

#include "Services.h"

class RealServices : public Services {
  public:
    int messageBox(const std::string& text, const std::string& caption, unsigned flags) override;
    void ownerlessBox(const std::string& text, const std::string& caption) override;
    RunStatus runCommand(const std::string& commandLine) override;
    void openDocument(const std::string& path) override;
    bool fileExists(const std::string& path) override;
    std::string programPath() override;
    std::string_view pathSeparators() const override;
    std::string quoteForInterpreter(const std::string& name) const override;
    Interpreter interpreter() const override;
    std::filesystem::path filePath(const std::string& name) const override;
    bool chooseFile(std::string& chosen) override;
    void endProcess(int status) override;
};
