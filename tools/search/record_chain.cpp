// SPDX-License-Identifier: MIT
#include "tools/search/record_chain.h"

#include <algorithm>
#include <filesystem>
#include <map>

#include "tools/search/part_split.h"
#include "tools/search/wheel_io.h"

namespace wheelwright::search {
namespace {

using root_list = std::vector<std::pair<std::string, std::string>>;  // file, reason

// Walks depth first from a file through the inputs of its recorded command and gathers the files
// where that walk can go no further. One walker serves many files: finished answers stay in done_,
// so an input shared by several chains is read once.
class chain_walk {
  public:
    // The roots of a file's chain that no command makes (empty: the chain is sound).
    const root_list& roots_of(const std::string& file) {
        if (const auto it = done_.find(file); it != done_.end()) return it->second;
        // A file still being walked has no entry in done_ yet, so without this test a loop would
        // recurse without end. If a is made from b and b from a, asking for a names a itself as
        // the root of both.
        if (std::find(walking_.begin(), walking_.end(), file) != walking_.end()) {
            loops_ = {{file, "its chain of inputs comes back to it"}};
            return loops_;
        }
        walking_.push_back(file);
        auto roots = walk(file);
        walking_.pop_back();
        // Stored only once the walk is complete. Map elements do not move, so the returned
        // reference survives later insertions.
        return done_[file] = std::move(roots);
    }

  private:
    root_list walk(const std::string& file) {
        if (!std::filesystem::is_regular_file(file)) return {{file, "missing"}};
        const auto record = parse_command(recorded_command(read_text(file)));
        if (!record) return {{file, "no command makes it"}};
        root_list roots;
        for (const auto& input : stored_inputs(*record)) {
            for (const auto& root : roots_of(input)) {
                // Two inputs may rest on the same file; the pair is kept once, where it was first
                // met.
                if (std::find(roots.begin(), roots.end(), root) == roots.end())
                    roots.push_back(root);
            }
        }
        return roots;
    }

    std::map<std::string, root_list> done_;
    std::vector<std::string> walking_;
    // Gives roots_of something to return by reference for a loop. The next loop overwrites it, so
    // a caller must finish reading before it asks again.
    root_list loops_;
};

}  // namespace

std::vector<std::string> stored_inputs(const parsed_command& command) {
    const auto value = [&](const char* name) -> const std::string* {
        const auto it = command.values.find(name);
        return it == command.values.end() ? nullptr : &it->second;
    };
    std::vector<std::string> inputs;
    if (const auto* start = value("start")) inputs.push_back(*start);
    if (const auto* from = value("from"); from && command.subcommand == "derive")
        inputs.push_back(*from);
    if (command.subcommand == "parts") {
        const auto* label = value("label");
        const auto* pool = value("pool");
        const auto* split = value("split");
        const auto* designs = value("designs");
        // The command names no part file itself: the paths follow from the designs folder, the
        // minimum match and each part of the split. If one of the four options is absent, no part
        // is listed.
        if (label && pool && split && designs) {
            const int t = shape_of(*label, std::stoi(*pool)).minimum_match;
            for (const auto& part : parse_split(*split))
                inputs.push_back(part_design_path(*designs, t, part));
        }
    }
    return inputs;
}

std::vector<chain_break> broken_chains(std::span<const std::string> records) {
    chain_walk walk;
    std::vector<chain_break> breaks;
    for (const auto& record : records) {
        for (const auto& [root, why] : walk.roots_of(record))
            breaks.push_back({record, root, why});
    }
    return breaks;
}

}  // namespace wheelwright::search
