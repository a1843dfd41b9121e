// orbit-cover-ilp: a wheel made of whole orbits of a prescribed permutation group, chosen by
// the CBC solver as a minimum-weight set cover of draw orbits (the Kramer–Mesner method).
//
//   orbit-cover-ilp --pool V --group NAME --out FILE [--guarantee 4] [--seconds 600]
//                   [--threads 1] [--work DIR] [--relaxation 1]
//
// NAME is a group as wheel-search names it (cyclic:L, agl1:q:d, psl2:q, pgl2:q, joined by
// '+'). With --relaxation 1 it only prints the LP bound of the group's model, to compare groups
// before spending solver time. The wheel is written only after the exhaustive check holds, and
// only when FILE does not already hold a proven wheel as small. One thread keeps cbc
// deterministic, so the recorded command rebuilds the same wheel given enough time.
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>

#include "cbc_solver.hpp"
#include "checker.hpp"
#include "cover_model.hpp"
#include "groups.hpp"
#include "subset_orbits.hpp"
#include "wheel_file.hpp"

namespace ilp = orbit_cover_ilp;
namespace ws = wheel_search;

namespace {

struct Options {
    int pool = 0;
    int match = 4;
    int seconds = 600;
    int threads = 1;
    bool relaxation = false;
    std::string group;
    std::string out;
    std::string work = std::filesystem::temp_directory_path().string();
};

Options parse_options(int argc, char** argv) {
    std::map<std::string, std::string> values;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        if (key.rfind("--", 0) != 0) {
            throw std::invalid_argument("expected an option, got " + key);
        }
        values[key.substr(2)] = argv[i + 1];
    }
    const auto text = [&](const std::string& key, const std::string& fallback) {
        const auto found = values.find(key);
        return found == values.end() ? fallback : found->second;
    };
    Options options;
    options.pool = std::stoi(text("pool", "0"));
    options.match = std::stoi(text("guarantee", "4"));
    options.seconds = std::stoi(text("seconds", "600"));
    options.threads = std::stoi(text("threads", "1"));
    options.relaxation = text("relaxation", "0") != "0";
    options.group = text("group", "");
    options.out = text("out", "");
    options.work = text("work", options.work);
    if (options.pool < 6 || options.pool > 59 || options.match < 2 || options.match > 5 ||
        options.group.empty() || (options.out.empty() && !options.relaxation)) {
        throw std::invalid_argument("need --pool 6..59, --group and --out");
    }
    return options;
}

std::string command_of(const Options& options) {
    std::ostringstream out;
    out << "orbit-cover-ilp --pool " << options.pool << " --guarantee " << options.match
        << " --group " << options.group << " --seconds " << options.seconds << " --threads "
        << options.threads << " --out " << options.out;
    return out.str();
}

bool file_holds_as_small(const std::string& path, std::size_t size) {
    try {
        const ws::WheelFile existing = ws::read_wheel(path);
        return existing.tickets.size() <= size &&
               ws::guarantee_holds(existing.pool, existing.match, existing.tickets);
    } catch (const std::exception&) {
        return false;
    }
}

std::vector<ws::Mask> expand(const ilp::SubsetOrbits& orbits,
                             const std::vector<std::uint32_t>& chosen) {
    std::vector<ws::Mask> tickets;
    for (auto orbit : chosen) {
        const auto& members = orbits.members(orbit);
        tickets.insert(tickets.end(), members.begin(), members.end());
    }
    return tickets;
}

int solve(const Options& options) {
    const auto started = std::chrono::steady_clock::now();
    const ilp::SubsetOrbits orbits(options.pool, ws::kTicketSize,
                                   ws::group_generators(options.group, options.pool));
    const ilp::CoverModel model = ilp::build_cover_model(options.pool, options.match, orbits);
    std::cout << options.group << " on " << options.pool << ": " << orbits.count() << " orbits\n";
    const std::string stem = options.work + "/orbit-cover-" + std::to_string(options.pool) + "-" +
                             std::to_string(options.match) + "-" + options.group;
    ilp::CbcRun run{stem + ".lp",    stem + ".solution", stem + ".log",
                    options.seconds, options.threads,    options.relaxation};
    {
        std::ofstream lp(run.model_path);
        ilp::write_lp(lp, model);
    }
    const auto solution = ilp::run_cbc(run);
    if (!solution) {
        std::cout << "no solution\n";
        return 1;
    }
    std::cout << solution->status << '\n';
    if (options.relaxation) {
        std::cout << "bound " << std::ceil(solution->objective - 1e-6) << '\n';
        return 0;
    }
    std::vector<ws::Mask> tickets = expand(orbits, solution->chosen);
    if (!ilp::covers_every_row(model, solution->chosen) ||
        !ws::guarantee_holds(options.pool, options.match, tickets)) {
        std::cout << "the solver's choice does not cover every draw\n";
        return 1;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::cout << tickets.size() << " tickets after " << static_cast<int>(seconds) << " s\n";
    if (file_holds_as_small(options.out, tickets.size())) {
        return 0;
    }
    ws::WheelFile wheel;
    wheel.match = options.match;
    wheel.pool = options.pool;
    wheel.tickets = std::move(tickets);
    wheel.comments = {"method: orbits of " + options.group + ", set cover by cbc",
                      "smallest found: " + std::to_string(wheel.tickets.size()),
                      "seed: none (cbc on " + std::to_string(options.threads) + " thread" +
                          (options.threads == 1 ? "" : "s") + ")",
                      "seconds: " + std::to_string(static_cast<int>(seconds)),
                      "cbc: " + solution->status,
                      "command: " + command_of(options)};
    ws::write_wheel(options.out, wheel);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return solve(parse_options(argc, argv));
    } catch (const std::exception& error) {
        std::cerr << "orbit-cover-ilp: " << error.what() << '\n';
        return 2;
    }
}
