// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string>
#include <vector>

#include "tools/search/catalogue_record.h"

namespace wheelwright::search {

// The stored wheels a recorded command reads, from the project root: the start of `anneal`,
// `complete` and `orbits`, the wheel `derive` narrows, the part designs `parts` joins. A command
// reading none (greedy completion from nothing, `plane`, an orbit cover by cbc) begins a chain.
std::vector<std::string> stored_inputs(const parsed_command& command);

// A chain of inputs that does not begin in such a command: the record whose chain it is, and the
// file it rests on with the reason (no record, missing, a loop).
struct chain_break {
    std::string record;
    std::string root;
    std::string why;
};

// Every break in the chains of the given records, in their order, each root once per record.
std::vector<chain_break> broken_chains(std::span<const std::string> records);

}  // namespace wheelwright::search
