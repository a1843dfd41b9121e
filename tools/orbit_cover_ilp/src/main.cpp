// orbit-cover-ilp: a wheel made of whole orbits of a prescribed permutation group, chosen as a
// minimum set cover of draw orbits by ticket orbits (the Kramer–Mesner method).
//
//   orbit-cover-ilp --pool V --group NAME --out FILE [--guarantee 4] [--solver cbc|anneal]
//     cbc:    [--seconds 600] [--threads 1] [--work DIR] [--relaxation 1]
//             [--cbc "SETTING VALUE ..."] [--start FILE]
//     anneal: [--seed 1] [--moves 1e8] [--level-moves 2e6] [--hot 1] [--cold 0.05]
//             [--start FILE]
//
// NAME is a group as wheel-search names it (cyclic:L, agl1:q:d, psl2:q, pgl2:q, joined by
// '+', or file:PATH for generators in a file). cbc solves the model as an ILP within the time
// limit, from the orbits of the tickets of --start if given; with --relaxation 1 it only prints
// the LP bound. The annealer swaps whole orbits at a falling ticket budget, from the
// orbits of the tickets of --start (say a cbc wheel) or from a greedy cover; it is
// deterministic for its seed and budget. A wheel is written only after the exhaustive check
// holds, and only when FILE does not already hold a proven wheel as small. One cbc thread keeps
// cbc deterministic, so its recorded command rebuilds the same wheel given the same time.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "cbc_solver.hpp"
#include "checker.hpp"
#include "cover_model.hpp"
#include "generator_file.hpp"
#include "groups.hpp"
#include "orbit_anneal.hpp"
#include "subset_orbits.hpp"
#include "wheel_file.hpp"

namespace ilp = orbit_cover_ilp;
namespace ws = wheel_search;

namespace {

using Values = std::map<std::string, std::string>;

Values parse_values(int argc, char** argv) {
    Values values;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        if (key.rfind("--", 0) != 0) {
            throw std::invalid_argument("expected an option, got " + key);
        }
        values[key.substr(2)] = argv[i + 1];
    }
    return values;
}

std::string text(const Values& values, const std::string& key, const std::string& fallback) {
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

std::uint64_t count(const Values& values, const std::string& key, double fallback) {
    return static_cast<std::uint64_t>(std::stod(text(values, key, std::to_string(fallback))));
}

std::vector<std::string> words_of(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// The options as given, in a fixed order, for the wheel's record.
std::string command_of(const Values& values) {
    std::ostringstream out;
    out << "orbit-cover-ilp";
    for (const auto& [key, value] : values) {
        if (key == "out" || key == "work") {
            continue;
        }
        const bool spaced = value.find(' ') != std::string::npos;
        out << " --" << key << ' ' << (spaced ? "\"" : "") << value << (spaced ? "\"" : "");
    }
    out << " --out " << text(values, "out", "");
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

class Problem {
  public:
    explicit Problem(const Values& values)
        : values_(values),
          pool_(static_cast<int>(count(values, "pool", 0))),
          match_(static_cast<int>(count(values, "guarantee", 4))),
          group_(text(values, "group", "")),
          out_(text(values, "out", "")) {
        if (pool_ < 6 || pool_ > 59 || match_ < 2 || match_ > 5 || group_.empty()) {
            throw std::invalid_argument("need --pool 6..59, --group and --out");
        }
        orbits_.emplace(pool_, ws::kTicketSize, ilp::generators_of(group_, pool_));
        model_ = ilp::build_cover_model(pool_, match_, *orbits_);
        std::cout << group_ << " on " << pool_ << ": " << orbits_->count() << " orbits"
                  << std::endl;
    }

    int pool() const { return pool_; }
    int match() const { return match_; }
    const std::string& group() const { return group_; }
    const ilp::CoverModel& model() const { return model_; }

    std::vector<ws::Mask> expand(const std::vector<std::uint32_t>& chosen) const {
        std::vector<ws::Mask> tickets;
        for (auto orbit : chosen) {
            const auto& members = orbits_->members(orbit);
            tickets.insert(tickets.end(), members.begin(), members.end());
        }
        return tickets;
    }

    // The orbits that hold the file's tickets: a cover whenever the file is a wheel.
    std::vector<std::uint32_t> orbits_of_file(const std::string& path) const {
        std::set<std::uint32_t> chosen;
        for (ws::Mask ticket : ws::read_wheel(path).tickets) {
            chosen.insert(orbits_->orbit_of(ticket));
        }
        return {chosen.begin(), chosen.end()};
    }

    // Checks the cover over every draw before it is written; true when it was.
    bool offer(const std::vector<std::uint32_t>& chosen, const std::string& method,
               const std::string& seed, std::vector<std::string> notes) {
        std::vector<ws::Mask> tickets = expand(chosen);
        if (!ilp::covers_every_row(model_, chosen) ||
            !ws::guarantee_holds(pool_, match_, tickets)) {
            throw std::logic_error("a cover of the orbits fails the guarantee");
        }
        const auto seconds = static_cast<int>(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count());
        std::cout << tickets.size() << " tickets after " << seconds << " s" << std::endl;
        if (out_.empty() || file_holds_as_small(out_, tickets.size())) {
            return false;
        }
        ws::WheelFile wheel;
        wheel.match = match_;
        wheel.pool = pool_;
        wheel.tickets = std::move(tickets);
        wheel.comments = {"method: orbits of " + group_ + ", " + method,
                          "smallest found: " + std::to_string(wheel.tickets.size()),
                          "seed: " + seed, "seconds: " + std::to_string(seconds)};
        wheel.comments.insert(wheel.comments.end(), notes.begin(), notes.end());
        wheel.comments.push_back("command: " + command_of(values_));
        ws::write_wheel(out_, wheel);
        return true;
    }

  private:
    const Values& values_;
    int pool_;
    int match_;
    std::string group_;
    std::string out_;
    std::optional<ilp::SubsetOrbits> orbits_;
    ilp::CoverModel model_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
};

// The group's name made safe for a file name: a generators file brings its path.
std::string file_name_of(std::string group) {
    std::replace_if(
        group.begin(), group.end(), [](char c) { return c == '/' || c == ':'; }, '_');
    return group;
}

int solve_by_cbc(const Values& values, Problem& problem) {
    const std::string work = text(values, "work", std::filesystem::temp_directory_path().string());
    const std::string stem = work + "/orbit-cover-" + std::to_string(problem.pool()) + "-" +
                             std::to_string(problem.match()) + "-" + file_name_of(problem.group());
    const int threads = static_cast<int>(count(values, "threads", 1));
    const std::string start = text(values, "start", "");
    if (!start.empty()) {
        const auto chosen = problem.orbits_of_file(start);
        std::ofstream out(stem + ".start");
        ilp::write_cbc_start(out, chosen, problem.expand(chosen).size());
    }
    const ilp::CbcRun run{stem + ".lp",
                          stem + ".solution",
                          stem + ".log",
                          static_cast<int>(count(values, "seconds", 600)),
                          threads,
                          count(values, "relaxation", 0) != 0,
                          start.empty() ? "" : stem + ".start",
                          words_of(text(values, "cbc", ""))};
    {
        std::ofstream lp(run.model_path);
        ilp::write_lp(lp, problem.model());
    }
    const auto solution = ilp::run_cbc(run);
    if (!solution) {
        std::cout << "no solution" << std::endl;
        return 1;
    }
    std::cout << solution->status << std::endl;
    if (run.relaxation_only) {
        std::cout << "bound " << std::ceil(solution->objective - 1e-6) << std::endl;
        return 0;
    }
    problem.offer(
        solution->chosen, "set cover by cbc",
        "none (cbc on " + std::to_string(threads) + " thread" + (threads == 1 ? "" : "s") + ")",
        {"cbc: " + solution->status});
    return 0;
}

int solve_by_annealing(const Values& values, Problem& problem) {
    ilp::OrbitAnnealSettings settings;
    settings.seed = count(values, "seed", 1);
    settings.moves = count(values, "moves", 1e8);
    settings.level_moves = count(values, "level-moves", 2e6);
    settings.hot = std::stod(text(values, "hot", "1"));
    settings.cold = std::stod(text(values, "cold", "0.05"));
    const std::string start = text(values, "start", "");
    const std::string method =
        start.empty() ? "annealing over orbits" : "from " + start + ", annealing over orbits";
    ilp::anneal_cover(problem.model(), settings,
                      start.empty() ? std::vector<std::uint32_t>{} : problem.orbits_of_file(start),
                      [&](const std::vector<std::uint32_t>& chosen) {
                          problem.offer(chosen, method, std::to_string(settings.seed), {});
                      });
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const Values values = parse_values(argc, argv);
        Problem problem(values);
        const std::string solver = text(values, "solver", "cbc");
        if (solver == "anneal") {
            return solve_by_annealing(values, problem);
        }
        if (solver != "cbc") {
            throw std::invalid_argument("--solver is cbc or anneal");
        }
        return solve_by_cbc(values, problem);
    } catch (const std::exception& error) {
        std::cerr << "orbit-cover-ilp: " << error.what() << '\n';
        return 2;
    }
}
