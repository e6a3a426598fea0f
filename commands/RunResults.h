// The outputs of one run together: a cruncher writes one, the BASIC tool one per input.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ResultInNumbers.h"
#include "Services.h"
#include "ToolFiles.h"

// Made right before a run from the files each output is made of; asked after it, it names the
// outputs that the run did not write and gives each written one in numbers.
class RunResults {
  public:
    RunResults(const Services& services, const std::vector<ToolFiles>& outputs);

    // Whether the run's outputs are known at all.
    bool known() const { return !results_.empty(); }
    // "a.out.prg", "a.out.prg and b.out.prg": the outputs not written during the run; empty
    // when every one was.
    std::string unwritten() const;
    // One line per output in numbers ("out.prg: 1,444 bytes from 2,569 (56%)"); nothing when
    // no output can be weighed.
    std::optional<std::string> describe() const;
    // Why a single output is larger than its inputs (ResultInNumbers::describeGrowth); nothing
    // for several outputs or none.
    std::optional<std::string> describeGrowth(std::string_view toolOutput) const;

  private:
    std::vector<ToolFiles> outputs_;
    std::vector<ResultInNumbers> results_;
};
