// Finds the documentation file that INFO opens: in the current folder, else beside the program.
#include "Documentation.h"

#include "ProgramPath.h"

const char* const kDocumentationName = "corvinta.txt";

std::string findDocumentation(Services& services) {
    if (services.fileExists(kDocumentationName)) {
        return kDocumentationName;
    }
    const std::string besideProgram =
        directoryOf(services.programPath(), services.pathSeparators()) + kDocumentationName;
    return services.fileExists(besideProgram) ? besideProgram : std::string();
}
