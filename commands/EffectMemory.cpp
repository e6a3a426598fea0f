// Remembers the effect that a borderless target put aside.
#include "EffectMemory.h"

#include "Cruncher2Command.h"

std::size_t EffectMemory::afterTargetChange(std::size_t target, std::size_t shown) {
    const std::size_t forced = effectForTarget(target, shown);
    if (forced != shown) {
        kept_ = shown;  // the machine cannot build it: "none" stands in for it meanwhile
        return forced;
    }
    if (kept_ && shown == kNoEffect && forced == shown &&
        effectForTarget(target, *kept_) == *kept_) {
        const std::size_t back = *kept_;
        kept_.reset();
        return back;
    }
    if (shown != kNoEffect) {
        kept_.reset();  // the user chose an effect since
    }
    return shown;
}
