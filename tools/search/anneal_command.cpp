// SPDX-License-Identifier: MIT
// `anneal`: a start (none, or a wheel of any pool, derived), greedy completion, then annealing on
// single tickets, descending whenever every draw is covered.

#include <array>
#include <chrono>
#include <iostream>
#include <vector>

#include "tools/command_line/progress_line.h"
#include "tools/search/command_line.h"
#include "tools/search/start_wheel.h"
#include "tools/search/subcommands.h"
#include "tools/search/ticket_search.h"
#include "tools/search/wheel_io.h"

namespace wheelwright::search {
namespace {

// The array size has to follow the entries: one too many fails to compile, while one too few
// leaves an empty option at the end.
constexpr std::array<option_spec, 13> anneal_options{{
    {"label", "", true, false, "guarantee, e.g. 4/5"},
    {"pool", "", true, false, "pool size", false, whole_number},
    {"start", "", true, true, "wheel file to begin from, of this pool or another"},
    {"derive", "", true, true, "narrow: a larger pool's start narrowed, not a point deleted"},
    {"seed", "1", true, false, "seed of the random generator", false, non_negative_whole},
    {"moves", "", true, false, "move budget", false, non_negative_whole},
    {"temperature", "0.5", true, false, "fixed Metropolis temperature", false, positive_real},
    {"tabu", "20", true, false, "moves before a changed ticket may change again", false,
     non_negative_whole},
    {"choice", "random", true, false, "random/best: the swap for the uncovered draw taken"},
    {"repair", "on", true, false, "on/off: with one draw uncovered, look for a redundant ticket",
     false, on_or_off},
    {"samples", "64", true, false, "tickets weighed per step of the greedy completion", false,
     positive_whole},
    {"out", "", false, false, "wheel file, rewritten as smaller covering wheels are found"},
    {"seconds", "", false, true, "end the run after this long (the record keeps the moves made)",
     false, non_negative_real},
}};

// Any text but "on" reads as false, so rejecting other words is left to the on_or_off check in the
// option table.
bool on_off(const options& given, std::string_view name) {
    return given.text(name) == "on";
}

ticket_choice ticket_choice_of(const std::string& value) {
    if (value == "random") return ticket_choice::random;
    if (value == "best") return ticket_choice::best;
    throw usage_error("--choice is random or best, not '" + value + "'");
}

// Tells an option that was not given from one given with a value, which start_tickets receives as
// an empty optional.
std::optional<std::string> optional_text(const options& given, std::string_view name) {
    if (!given.given(name)) return std::nullopt;
    return given.text(name);
}

// Writes a proven wheel with the command that rebuilds it: the run's options with the budget
// at which this wheel was found.
void write_found(const options& given, const cover_shape& shape, std::span<const point_set> tickets,
                 std::uint64_t made) {
    const auto& label = given.text("label");
    const auto wheel = record_of(label, shape.pool, tickets);
    // The proof comes before the file is touched, so a wheel that fails it ends in an exception
    // and leaves an earlier file as it was.
    if (!proves(wheel)) throw wheel_io_error("a covered wheel failed its proof; not written");
    const std::array<std::string, 2> comments{
        label + " wheel for pool " + std::to_string(shape.pool) + ": " +
            std::to_string(wheel.ticket_count()) + " tickets by annealing single tickets.",
        "command: " + given.record({{"moves", std::to_string(made)}})};
    // With a budget of 1,000,000 moves and a wheel found at move 120,000, the recorded command
    // says 120000.
    save_wheel(given.text("out"), wheel, comments);
}

// A smaller wheel is kept at once and written at most every few seconds (a long descent finds
// hundreds), and always at the end.
class found_wheels {
  public:
    // Keeps references to the options and the progress line, so both must outlive this object; the
    // shape is copied.
    found_wheels(const options& given, const cover_shape& shape, command_line::progress_line& shown)
        : given_(given), shape_(shape), shown_(shown) {}

    std::optional<std::size_t> best() const {
        if (tickets_.empty()) return std::nullopt;
        return tickets_.size();
    }

    // Takes over whatever it is given without comparing sizes, so the caller must report only
    // improvements. The tickets are copied because the write may come long after the call.
    void found(std::span<const point_set> tickets, std::uint64_t made) {
        tickets_.assign(tickets.begin(), tickets.end());
        made_ = made;
        written_ = false;
        write_if_due();
    }

    void write_if_due() {
        // After a write at second 10, wheels found at 12 and 14 wait, and the first call past 15
        // writes only the latter.
        if (clock::now() - last_write_ > std::chrono::seconds(5)) write();
    }

    void write() {
        // written_ starts out true and turns false with each new wheel, so repeated calls neither
        // write an empty wheel nor the same one twice.
        if (written_ || tickets_.empty()) return;
        write_found(given_, shape_, tickets_, made_);
        last_write_ = clock::now();
        // Set only after write_found returns: if that throws, the wheel still counts as unwritten.
        written_ = true;
        // Clears the progress display first so that the message does not run into it.
        shown_.clear();
        std::cerr << given_.text("label") << ' ' << shape_.pool << ": " << tickets_.size()
                  << " tickets at move " << made_ << '\n';
    }

  private:
    using clock = std::chrono::steady_clock;
    const options& given_;
    cover_shape shape_;
    command_line::progress_line& shown_;
    std::vector<point_set> tickets_;
    std::uint64_t made_ = 0;
    bool written_ = true;
    clock::time_point last_write_{};
};

int run_anneal(std::span<const std::string> args) {
    const options given("anneal", anneal_options, args);
    const auto& label = given.text("label");
    const auto shape = shape_of(label, given.integer("pool"));
    // The values are matched to the settings' fields by position, so their order here must follow
    // the declarations.
    const ticket_search_settings settings{
        {given.integer("tabu"), on_off(given, "repair"), ticket_choice_of(given.text("choice"))},
        {given.real("temperature"), given.count("moves"), 0},
        given.integer("samples")};
    const auto how =
        given.given("derive") ? derivation_of(given.text("derive")) : derivation::delete_point;
    const auto start = start_tickets(shape, label, optional_text(given, "start"), how);
    // The clock starts once the start wheel is ready, so reading and deriving it does not count
    // against the time limit.
    const auto began = std::chrono::steady_clock::now();
    const auto seconds = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    };
    // 0 stands for no limit, so giving 0 seconds has the same effect as leaving the option out.
    const double limit = given.given("seconds") ? given.real("seconds") : 0.0;
    command_line::progress_line shown(label + " " + std::to_string(shape.pool) + " moves");
    found_wheels found(given, shape, shown);
    // The search asks whether to stop once every stop_interval moves.
    std::uint64_t asked = 0;
    const auto progress = search_tickets(
        shape, start, settings, given.count("seed"),
        [&](std::span<const point_set> tickets, std::uint64_t made) { found.found(tickets, made); },
        [&] {
            // Also called here, so that a wheel held back by the five seconds is written even when
            // no further one turns up.
            found.write_if_due();
            // The move count is worked out from the number of calls: the first shows 0, the third
            // twice stop_interval.
            shown.show(asked++ * stop_interval, settings.plan.moves, found.best());
            return limit > 0 && seconds() > limit;
        });
    // Writes the last wheel if it is still held back; without this a wheel found in the final
    // seconds would be lost.
    found.write();
    shown.clear();
    std::cout << label << ' ' << shape.pool << ": best " << progress.best_size
              << " tickets at move " << progress.moves_at_best << "; " << progress.moves
              << " moves in " << seconds() << " s\n";
    return 0;
}

std::string anneal_usage() {
    return describe_options(anneal_options);
}

}  // namespace

// The same table drives parsing, the usage text and this entry, so an option's name, default and
// check are changed in one place.
subcommand anneal_command() {
    return {"anneal",
            "anneal single tickets at a fixed temperature, descending on every covered wheel",
            anneal_usage, run_anneal, anneal_options};
}

}  // namespace wheelwright::search
