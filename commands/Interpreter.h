// The command interpreter that runs a command line: its rules decide how a word is quoted and
// how a line splits into the words a tool receives.
#pragma once

enum class Interpreter {
    posixShell,  // /bin/sh -c LINE
    windowsCmd,  // cmd.exe /c LINE, then the C runtime's reading of the tool's command line
};
