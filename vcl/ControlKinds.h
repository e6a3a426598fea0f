// One dispatch over the control kinds, for every place that makes or looks up something per kind:
// the layer's classes, each toolkit's widgets. A table lists one entry per kind, in the order
// that ControlKind declares them, and the build refuses a table of another length.
#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include "FormLayout.h"

constexpr std::size_t kControlKindCount = static_cast<std::size_t>(ControlKind::Button) + 1;

template <class Entry>
using KindTable = std::array<Entry, kControlKindCount>;

template <class Entry>
constexpr const Entry& entryFor(const KindTable<Entry>& table, ControlKind kind) {
    return table.at(static_cast<std::size_t>(kind));  // a kind outside the enum throws
}

// Creates the object of the type that stands at the kind's place in `Types`, from `args`.
template <class Base, class... Types, class... Args>
Base* makeOfKind(ControlKind kind, Args&&... args) {
    static_assert(sizeof...(Types) == kControlKindCount, "one type per control kind");
    using Maker = Base* (*)(Args && ...);
    static constexpr KindTable<Maker> makers = {[](Args&&... forwarded) -> Base* {
        return new Types(std::forward<Args>(forwarded)...);
    }...};
    return entryFor(makers, kind)(std::forward<Args>(args)...);
}
