// The effect list across target changes: a machine without a border for the effects to flash
// shows "none", and the effect chosen before comes back once the target leaves that machine.
#pragma once

#include <cstddef>
#include <optional>

class EffectMemory {
  public:
    // The effect to show once TARGET is chosen, SHOWN being the effect shown until now.
    std::size_t afterTargetChange(std::size_t target, std::size_t shown);

  private:
    std::optional<std::size_t> kept_;  // the effect that "none" stands in for
};
