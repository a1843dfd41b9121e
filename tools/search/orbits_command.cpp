// SPDX-License-Identifier: MIT
// `orbits`: wheels and part designs made of whole ticket orbits of a prescribed group, either
// the least such cover as cbc finds it, or by annealing over the orbits from a start (a wheel
// that is a union of orbits, e.g. a cover found for a larger group) or from a greedy cover.

#include <array>
#include <chrono>
#include <iostream>
#include <sstream>

#include "tools/search/cbc_process.h"
#include "tools/search/command_line.h"
#include "tools/search/orbit_cover.h"
#include "tools/search/orbit_search.h"
#include "tools/search/permutation_group.h"
#include "tools/search/subcommands.h"
#include "tools/search/wheel_io.h"

namespace wheelwright::search {
namespace {

// Builds a cover out of whole ticket orbits and writes it as a wheel file. run_orbits reads the
// options, derives the shape from label and pool, turns the group name into generators and builds
// one orbit_cover_model. That model then goes either to search_orbits, when --moves is given, or
// to cbc as a linear program. Both ways choose orbit indices, not tickets, and hand them to
// orbit_run::save, which expands them through the same model and has the tickets proved before
// they are written.
constexpr std::array<option_spec, 16> orbits_options{{
    {"label", "", true, false, "guarantee, e.g. 4/5, or t/p for a design on part of a pool"},
    {"pool", "", true, false, "pool size", false, whole_number},
    {"group", "", true, false, "cyclic:Q[:M[:K[:rotate]]], affine:Q:K, psl:Q, file:PATH, NAME^k"},
    {"start", "", true, true, "a union of whole orbits to anneal from (else a greedy cover)"},
    {"moves", "", true, true, "anneal over orbits with this move budget (else cbc solves)", false,
     non_negative_whole},
    {"seed", "1", true, false, "seed of the random generator, when annealing", false,
     non_negative_whole},
    {"temperature", "0.3", true, false, "fixed Metropolis temperature, when annealing", false,
     positive_real},
    {"tabu", "4", true, false, "moves before an orbit swapped in may go again, when annealing",
     false, non_negative_whole},
    {"hot", "", true, true, "cyclic cooling from this temperature instead of a fixed one", false,
     positive_real},
    {"cold", "", true, true, "the cooling's last temperature (default 0.1)", false, positive_real},
    {"cycle", "", true, true, "moves from hot to cold (default 20000000)", false, positive_whole},
    {"steps", "", true, true, "temperatures in a cycle (default 50)", false, positive_whole},
    {"nodes", "0", true, false, "cbc's branch-and-bound node limit; 0 to prove the cover least",
     false, non_negative_whole},
    {"cbc", "cbc", false, false, "the cbc program"},
    {"explore-seconds", "0", false, false,
     "cbc time limit for exploring (such a cover is no record)", false, non_negative_whole},
    {"out", "", false, false, "wheel file written at every smaller cover"},
}};

// What both solvers need to report a result. `given` is a reference, so the options must outlive
// the run; `shape` must be the one the model was built with, as save labels the tickets with it.
struct orbit_run {
    const options& given;
    std::string label;
    cover_shape shape;
    // Set when the run is constructed, which run_orbits does before it builds the group and the
    // model, so the reported times include that work.
    std::chrono::steady_clock::time_point began = std::chrono::steady_clock::now();

    double seconds() const {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    }

    // `chosen` holds orbit indices of `model`. Annealing calls this from its callback, possibly
    // many times in one run, so it depends on nothing but its arguments and the fixed fields.
    void save(const orbit_cover_model& model, std::span<const std::uint32_t> chosen,
              const std::string& how, const std::string& command) const {
        const auto tickets = model.tickets_of(chosen);
        const auto wheel = record_of(label, shape.pool, tickets);
        // The proof works on the expanded tickets, independently of the orbit bookkeeping, and
        // comes before save_wheel: a cover that fails it throws here and never reaches the output
        // path.
        if (!proves(wheel)) throw wheel_io_error("an orbit cover failed its proof; not written");
        const std::array<std::string, 2> comments{
            label + " " + (shape.draw_size == 5 ? "wheel" : "design") + " for pool " +
                std::to_string(shape.pool) + ": " + std::to_string(wheel.ticket_count()) +
                " tickets in " + std::to_string(chosen.size()) + " orbits of " +
                given.text("group") + ", " + how + ".",
            command};
        save_wheel(given.text("out"), wheel, comments);
        // Goes to stderr, which keeps it apart from the summary the solvers print to stdout.
        std::cerr << label << ' ' << shape.pool << ": " << wheel.ticket_count() << " tickets, "
                  << how << " (" << seconds() << " s)\n";
    }
};

// Writes the model as a linear program, lets cbc choose orbits and checks the answer against the
// model before saving it.
int solve_by_cbc(const orbit_run& run, const orbit_cover_model& model) {
    const int limit = run.given.integer("explore-seconds");
    std::ostringstream lp;
    write_cover_lp(lp, model);
    const auto solved = run_cbc(
        {lp.str(), static_cast<long long>(run.given.count("nodes")), limit, run.given.text("cbc")});
    // The indices come from another program's output, so their range is checked first; the
    // coverage test and save below take them as indices into the model.
    for (const auto c : solved.chosen) {
        if (c >= model.ticket_orbit_count()) throw std::runtime_error("cbc chose an unknown orbit");
    }
    if (!model.covers_every_draw_orbit(solved.chosen))
        throw std::runtime_error("cbc's answer leaves a draw orbit uncovered");
    // A time limit stops cbc at a point that depends on the machine, so the command is recorded
    // only if no such limit was set or cbc finished with an optimum anyway. With --explore-seconds
    // 60 and no optimum the file says "explored"; a stop by --nodes alone still counts as
    // reproducible.
    const bool reproducible = limit == 0 || solved.optimal;
    run.save(model, solved.chosen,
             solved.optimal ? "the least such cover by cbc" : "a cover by cbc",
             reproducible ? "command: " + run.given.record()
                          : "explored: cbc stopped after " + std::to_string(limit) +
                                " s, which no rerun reproduces");
    std::cout << run.label << ' ' << run.shape.pool << ": " << model.ticket_total(solved.chosen)
              << " tickets in " << solved.chosen.size() << " of " << model.ticket_orbit_count()
              << " orbits (" << model.draw_orbit_count() << " draw orbits); " << solved.status
              << '\n';
    return 0;
}

// Cyclic cooling when --hot is given; what is not given keeps the cycle's defaults.
void take_cooling(const options& given, orbit_search_settings& settings) {
    // Without --hot the other three options would have no effect, so they are refused rather than
    // ignored. settings.cooling is left as it was, and anneal_orbits passes it in empty, which
    // means the fixed temperature.
    if (!given.given("hot")) {
        if (given.given("cold") || given.given("cycle") || given.given("steps"))
            throw usage_error("--cold, --cycle and --steps belong to --hot");
        return;
    }
    cooling_cycle plan;
    plan.hot = given.real("hot");
    if (given.given("cold")) plan.cold = given.real("cold");
    if (given.given("cycle")) plan.cycle = given.count("cycle");
    if (given.given("steps")) plan.steps = given.integer("steps");
    plan.moves = given.count("moves");
    // Checked last because it looks at the finished plan, defaults included. A cycle of 30 moves
    // over 50 steps, for example, would leave temperatures without a move.
    if (!moves_every_step(plan)) throw usage_error("a cycle needs at least one move per step");
    settings.cooling = plan;
}

// Prepares a start and the settings, then lets search_orbits run and saves each cover it reports
// through the callback.
int anneal_orbits(const orbit_run& run, const orbit_cover_model& model) {
    // Stays empty without --start, in which case the search begins from a greedy cover.
    std::vector<std::uint32_t> start;
    if (run.given.given("start")) {
        const auto wheel = load_wheel(run.given.text("start"));
        // Orbit indices mean something only within this model, so a start for another guarantee or
        // pool is refused before it is mapped onto the orbits.
        if (wheel.label != run.label || wheel.pool != run.shape.pool)
            throw usage_error("the start must be a " + run.label + " wheel for pool " +
                              std::to_string(run.shape.pool));
        // Gives no value when the wheel holds only a part of some orbit. A cover made for a larger
        // group passes, since each orbit of that group is a union of orbits of any subgroup.
        auto orbits = orbits_of_wheel(model, tickets_of(wheel));
        if (!orbits) throw usage_error("the start is no union of whole orbits of the group");
        start = std::move(*orbits);
    }
    orbit_search_settings settings{{run.given.integer("tabu")},
                                   {run.given.real("temperature"), run.given.count("moves"), 0},
                                   std::nullopt};
    // Has to come before the search: search_orbits receives these settings, and the callback reads
    // settings.cooling to describe the method.
    take_cooling(run.given, settings);
    const auto progress = search_orbits(
        model, start, settings, run.given.count("seed"),
        [&](std::span<const std::uint32_t> chosen, std::uint64_t made) {
            // The recorded command carries the number of moves made when this cover was found in
            // place of the whole budget. With --moves 1000000 and a cover found at move 4200 it
            // says 4200, so a rerun need not go on past that point.
            run.save(model, chosen,
                     settings.cooling ? "by annealing over the orbits with cyclic cooling"
                                      : "by annealing over the orbits",
                     "command: " + run.given.record({{"moves", std::to_string(made)}}));
        });
    std::cout << run.label << ' ' << run.shape.pool << ": best " << progress.best_size
              << " tickets at move " << progress.moves_at_best << "; " << progress.moves
              << " moves in " << run.seconds() << " s\n";
    return 0;
}

// A group name that cannot be read is a bad value of --group; a group file that cannot be read is
// a failure at run time.
std::vector<permutation> generators_of(int pool, const std::string& name) {
    try {
        return group_generators(pool, name);
    } catch (const std::invalid_argument& e) {
        // A bare throw passes the original exception on, with the file and line its message may
        // name, and keeps it from being reported as a usage error.
        if (name.starts_with("file:")) throw;
        throw usage_error(std::string("--group: ") + e.what());
    }
}

int run_orbits(std::span<const std::string> args) {
    const options given("orbits", orbits_options, args);
    // Keeps a reference to `given`, which therefore has to be declared first. The label and pool
    // are turned into a shape here, before any work on the group.
    const orbit_run run{given, given.text("label"),
                        shape_of(given.text("label"), given.integer("pool"))};
    const auto generators = generators_of(run.shape.pool, given.text("group"));
    const orbit_cover_model model(run.shape.pool, run.shape.draw_size, run.shape.minimum_match,
                                  generators);
    // What counts is that --moves was given, not its value, so --moves 0 still takes the annealing
    // path.
    if (given.given("moves")) return anneal_orbits(run, model);
    if (given.given("start")) throw usage_error("--start needs --moves: cbc begins from nothing");
    // Asked before the linear program is written out, so that a missing program ends in an
    // installation hint instead of an error from the middle of the solve.
    if (!cbc_available(given.text("cbc")))
        throw std::runtime_error(given.text("cbc") +
                                 " cannot be run (Debian: apt-get install coinor-cbc)");
    return solve_by_cbc(run, model);
}

std::string orbits_usage() {
    return describe_options(orbits_options);
}

}  // namespace

// The option table is a constant with static storage, so the descriptor may refer to it for as
// long as the program runs.
subcommand orbits_command() {
    return {"orbits", "covers by whole orbits of a group: least by cbc, or annealed over orbits",
            orbits_usage, run_orbits, orbits_options};
}

}  // namespace wheelwright::search
