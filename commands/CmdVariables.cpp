// cmd.exe expands %NAME% pairs in one pass before it looks at quotes or operators, so a value
// lands in the line as if it had been typed there.
#include "CmdVariables.h"

std::optional<std::string> expandCmdVariables(std::string_view line, const VariableLookup& lookup) {
    std::string expanded;
    std::size_t at = 0;
    for (std::size_t open; (open = line.find('%', at)) != std::string_view::npos;) {
        const std::size_t close = line.find('%', open + 1);
        if (close == std::string_view::npos) {
            break;  // a lone "%" is itself
        }
        const std::string name(line.substr(open + 1, close - open - 1));
        if (name.empty() || name.find(':') != std::string::npos) {
            return std::nullopt;
        }
        const std::optional<std::string> value = lookup(name);
        if (!value) {
            return std::nullopt;  // cmd.exe keeps an unset one and reads on from its second "%"
        }
        expanded.append(line.substr(at, open - at)).append(*value);
        at = close + 1;
    }
    return expanded.append(line.substr(at));
}
