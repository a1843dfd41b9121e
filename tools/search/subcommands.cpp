// SPDX-License-Identifier: MIT
#include "tools/search/subcommands.h"

#include <array>

namespace wheelwright::search {

std::span<const subcommand> subcommands() {
    // Built on the first call and kept for the whole run, since the returned span only points into
    // it. regenerate accepts a recorded command only if its name is listed here.
    static const std::array all{anneal_command(), complete_command(),   derive_command(),
                                record_command(), regenerate_command(), orbits_command(),
                                parts_command(),  plane_command(),      campaign_command(),
                                collect_command()};
    return all;
}

}  // namespace wheelwright::search
