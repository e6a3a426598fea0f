// Puts the inputs into memory as the cruncher will, then looks where the target's BASIC starts,
// so that a program made for another machine is explained before anything runs.
#include "BasicStartCheck.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "Cruncher2Command.h"
#include "LoadedInput.h"

namespace {

constexpr unsigned char kSysToken = 0x9E;
// The crunchers look for SYS from the first byte after a line's link and number, up to this
// far from the BASIC start.
constexpr unsigned kFirstLineText = 4;
constexpr unsigned kFirstLineLimit = 1000;
constexpr const char* kNothingRun = " Nothing was run.";

// What the run starts from BASIC, and how the page says what to do instead.
struct StartPlan {
    unsigned basicStart = 0;
    bool needsSysLine = false;
    std::string target;           // "the C64 (target 64)"
    std::string chooseOtherwise;  // when some machine's BASIC starts where the input loads
    std::string jumpOtherwise;    // when none does
    std::string withoutSysLine;   // after "has no SYS line at the start of its BASIC text; "
};

enum class SysLine { found, absent, unclear };

const Cruncher2Target* targetNumbered(const std::string& number) {
    const auto found =
        std::find_if(kCruncher2Targets.begin(), kCruncher2Targets.end(),
                     [&number](const Cruncher2Target& target) { return target.number == number; });
    return found == kCruncher2Targets.end() ? nullptr : &*found;
}

// "the C16, the Plus/4 and the unexpanded VIC-20"
std::string joinedMachines(const std::vector<std::string>& machines) {
    std::string text;
    for (std::size_t at = 0; at < machines.size(); ++at) {
        text += at == 0 ? "" : (at + 1 == machines.size() ? " and " : ", ");
        text += machines[at];
    }
    return text;
}

std::vector<std::string> machinesWithBasicAt(unsigned address) {
    std::vector<std::string> machines;
    for (const Cruncher2Target& target : kCruncher2Targets) {
        if (target.basicStart == address) {
            machines.emplace_back(target.machine);
        }
    }
    return machines;
}

std::string hexAddress(unsigned address) {
    char text[sizeof "$FFFF"];
    std::snprintf(text, sizeof text, "$%04X", address);
    return text;
}

// The 2.x page: sfx with the start sys, systrim or basic, for the target of the last -t.
std::optional<StartPlan> sfxPlan(const ToolWords& words) {
    if (words.leading.size() != 2 || words.leading[0] != "sfx") {
        return std::nullopt;
    }
    const std::string& start = words.leading[1];
    const Cruncher2Target* target = targetNumbered(words.lastValue('t').value_or("64"));
    if ((start != "sys" && start != "systrim" && start != "basic") || target == nullptr ||
        (start == "basic" && target->basic == TargetBasic::noBasicRun)) {
        return std::nullopt;  // another start, or one that the tool refuses in its own words
    }
    return StartPlan{
        target->basicStart,
        start != "basic" && target->basic == TargetBasic::sysLine,
        std::string(target->machine) + " (target " + target->number + ")",
        "Choose the target that fits, or give the address to jump to as the start.",
        "Give the address to jump to as the start.",
        "choose start `basic` to run it as a BASIC program, or give the address to jump to.",
    };
}

// The cruncher page: -s sys, for the C64, or with -4 for the C16 and the Plus/4.
std::optional<StartPlan> sysOptionPlan(const ToolWords& words) {
    if (words.lastValue('s') != "sys" || words.hasOption('r') || words.hasOption('l')) {
        return std::nullopt;  // no sys start, or a mix of options that the tool refuses
    }
    const bool c16 = words.hasOption('4');
    std::vector<std::string> machines;
    for (const char* number : c16 ? std::vector{"16", "4"} : std::vector{"64"}) {
        machines.emplace_back(targetNumbered(number)->machine);
    }
    return StartPlan{
        targetNumbered(c16 ? "4" : "64")->basicStart,
        true,
        joinedMachines(machines) + (c16 ? " (-4 ticked)" : " (-4 not ticked)"),
        "Tick -4 only for a C16 or Plus/4 program, or give the address to jump to as the value "
        "of -s.",
        "Give the address to jump to as the value of -s.",
        "give the address to jump to as the value of -s; a BASIC program without one needs the "
        "start `basic` of the 2.x page.",
    };
}

std::optional<StartPlan> planFor(const ToolWords& words, const ToolRules& rules) {
    switch (rules.basicStart) {
        case BasicStartRule::sfxStart:
            return sfxPlan(words);
        case BasicStartRule::sysOption:
            return sysOptionPlan(words);
        case BasicStartRule::none:
            break;
    }
    return std::nullopt;
}

// Whether the first BASIC line holds the SYS token before the byte that ends it.
SysLine sysLineAt(const std::vector<unsigned char>& memory, unsigned basicStart) {
    const std::size_t end = std::min<std::size_t>(basicStart + kFirstLineLimit, memory.size());
    for (std::size_t at = basicStart + kFirstLineText; at < end; ++at) {
        if (memory[at] == 0) {
            return SysLine::absent;
        }
        if (memory[at] == kSysToken) {
            return SysLine::found;
        }
    }
    return SysLine::unclear;
}

// The input to name when none fills the BASIC start: the first that loads where some machine's
// BASIC starts, a program for another machine; else the first.
const LoadedInput& likeliestProgram(const std::vector<LoadedInput>& inputs) {
    const auto found = std::find_if(inputs.begin(), inputs.end(), [](const LoadedInput& input) {
        return !machinesWithBasicAt(input.start).empty();
    });
    return found == inputs.end() ? inputs.front() : *found;
}

std::string notAtBasicStart(const LoadedInput& input, const StartPlan& plan) {
    const std::vector<std::string> machines = machinesWithBasicAt(input.start);
    std::string text = input.name + " loads at " + hexAddress(input.start) + ", where ";
    text += machines.empty() ? "no machine's BASIC starts"
                             : "BASIC starts on " + joinedMachines(machines);
    text += "; on " + plan.target + " BASIC starts at " + hexAddress(plan.basicStart) + ". ";
    text += machines.empty() ? plan.jumpOtherwise : plan.chooseOtherwise;
    return text + kNothingRun;
}

// The tools look for SYS once the input that fills the BASIC start is in memory (2.x, 3.x) or
// once every input is (1.1.x); only a line without it in both counts.
std::optional<std::string> checkMemory(const std::vector<LoadedInput>& inputs,
                                       const StartPlan& plan) {
    std::vector<unsigned char> memory(kMemorySize);
    const LoadedInput* filling = nullptr;
    SysLine whenLoaded = SysLine::unclear;
    for (const LoadedInput& input : inputs) {
        std::copy(input.bytes.begin(), input.bytes.end(), memory.begin() + input.start);
        if (input.start <= plan.basicStart && plan.basicStart < input.start + input.bytes.size()) {
            filling = &input;
            whenLoaded = sysLineAt(memory, plan.basicStart);
        }
    }
    if (filling == nullptr) {
        const bool emptyThere = std::any_of(inputs.begin(), inputs.end(), [&plan](const auto& in) {
            return in.start == plan.basicStart;
        });
        // An input that loads there but holds nothing: the tool's own words say it best.
        return emptyThere ? std::nullopt
                          : std::optional(notAtBasicStart(likeliestProgram(inputs), plan));
    }
    if (plan.needsSysLine && whenLoaded == SysLine::absent &&
        sysLineAt(memory, plan.basicStart) == SysLine::absent) {
        return filling->name + " has no SYS line at the start of its BASIC text; " +
               plan.withoutSysLine + kNothingRun;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> describeBasicStartProblem(const Services& services,
                                                     const ToolWords& words,
                                                     const ToolRules& rules) {
    const std::optional<StartPlan> plan = planFor(words, rules);
    if (!plan) {
        return std::nullopt;
    }
    std::vector<LoadedInput> inputs;
    for (const std::string& word : words.inputs) {
        std::optional<LoadedInput> input = loadInput(services, word, inputReadings(rules));
        if (!input) {
            return std::nullopt;
        }
        inputs.push_back(std::move(*input));
    }
    return checkMemory(inputs, *plan);
}
