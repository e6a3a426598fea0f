// Where the Tab key goes next along a window's list of stops; each backend asks it the same way.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

// The stop after (or, backwards, before) `current` that can take the focus, going round the end
// of the list; from no current stop, forwards starts at the first and backwards at the last.
// The current stop comes back when it is the only one that can take the focus; none when no
// stop can.
std::optional<std::size_t> nextTabStop(std::size_t count, std::optional<std::size_t> current,
                                       bool backwards,
                                       const std::function<bool(std::size_t)>& canTakeFocus);

// The same over a window's list of stops, from the one that holds the focus, if it is listed.
template <class Stop, class CanTakeFocus>
std::optional<std::size_t> nextTabStop(const std::vector<Stop>& stops, const Stop& focused,
                                       bool backwards, CanTakeFocus canTakeFocus) {
    const auto at = std::find(stops.begin(), stops.end(), focused);
    const auto current =
        at == stops.end() ? std::nullopt : std::optional<std::size_t>(at - stops.begin());
    return nextTabStop(stops.size(), current, backwards,
                       [&](std::size_t index) { return canTakeFocus(stops[index]); });
}
