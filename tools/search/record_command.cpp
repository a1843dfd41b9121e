// SPDX-License-Identifier: MIT
// `record`: rewrites the list of keys whose size differs from the published count in the
// catalogue's README from the data files themselves.

#include <array>
#include <iostream>
#include <stdexcept>

#include "tools/search/catalogue_record.h"
#include "tools/search/command_line.h"
#include "tools/search/subcommands.h"
#include "tools/search/wheel_io.h"

namespace wheelwright::search {
namespace {

// Reads the wheel files of a folder, builds the size list from them and puts it between two
// markers in the README, leaving the data files as they are. The subcommand entry at the end ties
// the options, the usage text and the run function together for the command table.
constexpr std::array<option_spec, 2> record_options{{
    {"wheels", "engine/wheels", false, false, "folder of the catalogue's data files"},
    {"readme", "engine/wheels/README.md", false, false, "file holding the size list"},
}};

int run_record(std::span<const std::string> args) {
    const options given("record", record_options, args);
    const auto entries = read_catalogue(given.text("wheels"));
    // An empty folder, or a wrong path that yields no entries, stops here; otherwise an empty list
    // would replace the recorded one.
    if (entries.empty())
        throw std::runtime_error(given.text("wheels") + " holds no wheel files; nothing recorded");
    const auto& readme = given.text("readme");
    // The whole new text is built before anything is saved, so an exception while reading or
    // replacing leaves the README untouched.
    const auto text =
        replace_between(read_text(readme), size_list_begin, size_list_end, size_list(entries));
    save_text(readme, text);
    std::cout << entries.size() << " keys read; " << readme << " updated\n";
    return 0;
}

std::string record_usage() {
    return describe_options(record_options);
}

}  // namespace

subcommand record_command() {
    return {"record",
            "rewrite the README's list of keys whose size differs from the published count",
            record_usage, run_record, record_options};
}

}  // namespace wheelwright::search
