// The Tab key's walk along a list of stops, skipping those that cannot take the focus.
#include "TabStops.h"

std::optional<std::size_t> nextTabStop(std::size_t count, std::optional<std::size_t> current,
                                       bool backwards,
                                       const std::function<bool(std::size_t)>& canTakeFocus) {
    const auto length = static_cast<long>(count);
    const long start = current ? static_cast<long>(*current) : (backwards ? 0 : -1);
    for (long step = 1; step <= length; ++step) {
        const long next = ((start + (backwards ? -step : step)) % length + length) % length;
        if (canTakeFocus(static_cast<std::size_t>(next))) {
            return static_cast<std::size_t>(next);
        }
    }
    return std::nullopt;
}
