// How a command line reaches cmd.exe: the line the C runtime's system() would give it, and the
// interpreter that system() would start.
#pragma once

#include <string>

// The line to give "cmd.exe /c" so that it runs exactly `commandLine`, its quotes included.
std::string lineForSystem(const std::string& commandLine);
// The interpreter's path: COMSPEC, as system() takes it, else cmd.exe in the system folder.
std::string interpreterPath();
// The whole command line of the interpreter that runs `commandLine` and ends.
std::string interpreterCommandLine(const std::string& interpreter, const std::string& commandLine);
