// The effect list across target changes: PET 4032 shows "none", and the effect chosen before
// comes back when the target leaves it, unless another was chosen meanwhile.
#include <gtest/gtest.h>

#include "Cruncher2Command.h"
#include "EffectMemory.h"

namespace {

std::size_t target(std::string_view number) {
    for (std::size_t at = 0; at < kCruncher2Targets.size(); ++at) {
        if (kCruncher2Targets[at].number == number) {
            return at;
        }
    }
    ADD_FAILURE() << "no target " << number;
    return 0;
}

constexpr std::size_t kBorderFlash = 0;
constexpr std::size_t kOther = 2;

TEST(EffectMemory, ThePetPutsTheEffectAsideAndGivesItBack) {
    EffectMemory memory;
    EXPECT_EQ(memory.afterTargetChange(target("4032"), kOther), kNoEffect);
    EXPECT_EQ(memory.afterTargetChange(target("4032"), kNoEffect), kNoEffect) << "PET again";
    EXPECT_EQ(memory.afterTargetChange(target("64"), kNoEffect), kOther);
    EXPECT_EQ(memory.afterTargetChange(target("20"), kOther), kOther) << "given back only once";
}

TEST(EffectMemory, AnEffectChosenMeanwhileStays) {
    EffectMemory memory;
    EXPECT_EQ(memory.afterTargetChange(target("4032"), kBorderFlash), kNoEffect);
    // On the PET the user picks an effect; leaving it keeps that one.
    EXPECT_EQ(memory.afterTargetChange(target("64"), kOther), kOther);
    EXPECT_EQ(memory.afterTargetChange(target("16"), kNoEffect), kNoEffect) << "none, as chosen";
}

}  // namespace
