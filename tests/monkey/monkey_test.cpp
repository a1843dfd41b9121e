// SPDX-License-Identifier: MIT
// Random-event testing of the whole application on the simulated platform: a long seeded stream
// of presses, keys, focus changes, clock steps and advert events, with the app's invariants
// checked after every event. A failure names the seed and the events up to the first broken
// invariant, which replay it exactly.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ads/ad_unit.h"
#include "ads/interstitial_adverts.h"
#include "ads/sim/sim_advertising_service.h"
#include "engine/coupon.h"
#include "lifecycle/app_lifecycle.h"
#include "tests/app/app_on_sim.h"

namespace wheelwright::tests {
namespace {

using sim::advert_fill;

// Drives one simulated run of the app after another from a single seeded generator. The monkey
// draws an event, notes it in the history, snapshots what the app shows and counts, applies the
// event to its world, and then compares the state after it with the snapshot. The checks make
// sense only straight after apply, which fills the before-values, the last event and the flags
// they read. When the app exits, a new world is built and the stream goes on from the same
// generator, so the seed fixes the whole sequence.
enum class event_kind {
    press,
    key_back,
    key_menu,
    key_other,
    activate,
    deactivate,
    small_step,
    long_step,
    frozen,  // the event loop stands still while the clock runs on, as on a phone in the background
    advert_fill_change,
    advert_close,
    stray_dismissal,
};

// One shape serves every kind, and fields a kind has no use for keep their defaults. next_event
// fills the fields by position, as in {long_step, {}, 900000}, so their order matters. The control
// name is borrowed text, and the history keeps it until the run ends.
struct event {
    event_kind kind;
    std::string_view control = {};  // for presses
    long milliseconds = 0;          // for clock steps
    advert_fill fill = advert_fill::loads;
};

std::string describe(const event& e) {
    switch (e.kind) {
        case event_kind::press:
            return "press " + std::string(e.control);
        case event_kind::key_back:
            return "Back";
        case event_kind::key_menu:
            return "Menu";
        case event_kind::key_other:
            return "another key";
        case event_kind::activate:
            return "activate";
        case event_kind::deactivate:
            return "deactivate";
        case event_kind::small_step:
        case event_kind::long_step:
            return "advance " + std::to_string(e.milliseconds) + " ms";
        case event_kind::frozen:
            return "frozen for " + std::to_string(e.milliseconds) + " ms";
        case event_kind::advert_fill_change:
            return e.fill == advert_fill::loads   ? "adverts load"
                   : e.fill == advert_fill::fails ? "adverts fail"
                                                  : "adverts never load";
        case event_kind::advert_close:
            return "the user closes the advert";
        case event_kind::stray_dismissal:
            return "a dismissal without a show";
    }
    return "?";
}

// Every button of every screen: presses on those of the screens not shown, and on a hidden one,
// must do nothing.
std::vector<std::string_view> every_button() {
    std::vector<std::string_view> names;
    for (const control_row& row : control_table) {
        if (row.role == control_role::button) names.push_back(row.name);
    }
    return names;
}

// One run of the application, from its start to its exit.
struct world {
    // Members are built in the order of their declaration, not of this list: sim needs layout,
    // service needs the clock of sim, adverts needs service, and app needs sim, adverts and
    // lifecycle. Moving a declaration can hand a constructor a member that does not exist yet.
    explicit world(std::uint64_t seed)
        : sim(4, layout, random_values(seed)),
          service(sim.clock(), std::chrono::milliseconds{1500}),
          adverts(service, std::string(ad_unit_id)),
          app(sim.as_platform(), adverts, lifecycle) {
        // start shows the first screen and runs its entry at once, so it waits for the body, where
        // every member is built.
        sim.screens().start();
    }

    // Static because it runs while the first members are still being built. The same seed gives
    // the same 257 values in [0, 1), so a run's draws can be repeated.
    static std::vector<double> random_values(std::uint64_t seed) {
        std::mt19937_64 rng(seed);
        std::vector<double> values(257);
        for (auto& v : values)
            v = std::uniform_real_distribution<>(0.0, 1.0)(rng);
        return values;
    }

    std::vector<sim::control_placement> layout = app_layout();
    sim::sim_platform sim;
    sim::sim_advertising_service service;
    interstitial_adverts adverts;
    app_lifecycle lifecycle{sim.as_platform()};
    wheel_app app;
};

class monkey {
  public:
    explicit monkey(std::uint64_t seed) : seed_(seed), rng_(seed), controls_(every_button()) {
        fresh_start();
    }

    // Runs `count` events; answers the failure, with the replay, or nothing.
    std::optional<std::string> run(long count) {
        for (long i = 0; i < count; ++i) {
            const event e = next_event();
            // Recorded before it is applied, so the event that breaks an invariant is the last one
            // in the report.
            history_.push_back(e);
            apply(e);
            // The check comes before the fresh start, which would throw away both the world and
            // the history that a report needs.
            if (auto broken = check()) return report(*broken);
            if (world_->sim.exited()) fresh_start();
        }
        return std::nullopt;
    }

  private:
    event next_event() {
        // The thresholds are cumulative, so each share is the gap to the one before: presses take
        // rolls 0 to 54 (55 in 100), Back takes 55 to 58 (4 in 100), and stray dismissals take
        // what is left, 98 and 99. Raising one threshold takes its share from the next kind.
        const int roll = pick(100);
        if (roll < 55)
            return {event_kind::press, controls_[std::size_t(pick(int(controls_.size())))]};
        if (roll < 59) return {event_kind::key_back};
        if (roll < 63) return {event_kind::key_menu};
        if (roll < 65) return {event_kind::key_other};
        if (roll < 69) return {event_kind::activate};
        if (roll < 72) return {event_kind::deactivate};
        // pick(2000) gives 0 to 1999, so a small step lasts 1 to 2000 ms and is never empty.
        if (roll < 85) return {event_kind::small_step, {}, 1 + pick(2000)};
        if (roll < 89) {
            // The bound given to pick must equal the length of the array, here and for the freezes
            // below.
            const long jumps[] = {7000, 7001, 900000, 899000, 1000000};
            return {event_kind::long_step, {}, jumps[pick(5)]};
        }
        if (roll < 90) {
            const long freezes[] = {300000, 899000, 900000, 3600000};
            return {event_kind::frozen, {}, freezes[pick(4)]};
        }
        if (roll < 92) return {event_kind::advert_fill_change, {}, 0, advert_fill(pick(3))};
        if (roll < 98) return {event_kind::advert_close};
        return {event_kind::stray_dismissal};
    }

    // The advert service's own drivers and the freeze reach the app without the sim.
    static bool delivered_by_device(event_kind kind) {
        return kind != event_kind::frozen && kind != event_kind::advert_fill_change &&
               kind != event_kind::advert_close && kind != event_kind::stray_dismissal;
    }

    // Answers 0 to n - 1 and needs n to be at least 1. The standard fixes the output of the engine
    // but not of the distributions, so a seed repeats its events only with the same standard
    // library.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    void fresh_start() {
        history_.clear();
        // The old world is destroyed first; otherwise make_unique would build the new one while
        // the old one still stood.
        world_.reset();
        world_ = std::make_unique<world>(rng_());
        ++runs_;
    }

    void apply(const event& e) {
        auto& w = *world_;
        // What fell due while the loop stood still runs at the next event the device delivers.
        if (e.kind == event_kind::frozen) catch_up_pending_ = true;
        // Read before the flag is cleared, so the first device event after a freeze still counts
        // as catching up. Over freeze, advert close, press, Back the pending flag ends as true,
        // true, false, false, and catching_up_ is true, true, true, false.
        catching_up_ = catch_up_pending_;
        if (delivered_by_device(e.kind)) catch_up_pending_ = false;
        before_ = snapshot();
        press_ran_ = false;
        requests_before_ = w.service.requests();
        initialisations_before_ = w.service.initialisations();
        dismissal_delivered_ = false;
        switch (e.kind) {
            case event_kind::press:
                // False when the sim refused the press, for instance for a button of another
                // screen; check_clicks then expects no click.
                press_ran_ = w.sim.press(e.control);
                break;
            case event_kind::key_back:
                w.sim.key_down(key::back);
                break;
            case event_kind::key_menu:
                w.sim.key_down(key::menu);
                break;
            case event_kind::key_other:
                w.sim.key_down(key::other);
                break;
            case event_kind::activate:
                w.sim.activate();
                break;
            case event_kind::deactivate:
                w.sim.deactivate();
                break;
            case event_kind::small_step:
            case event_kind::long_step:
                w.sim.advance(std::chrono::milliseconds{e.milliseconds});
                break;
            case event_kind::frozen:
                w.sim.freeze_for(std::chrono::milliseconds{e.milliseconds});
                break;
            case event_kind::advert_fill_change:
                w.service.set_fill(e.fill);
                break;
            case event_kind::advert_close:
                dismissal_delivered_ = w.service.user_closes();
                break;
            case event_kind::stray_dismissal:
                w.service.stray_dismissal();
                dismissal_delivered_ = true;
                break;
        }
        last_ = e;
    }

    struct state_snapshot {
        int shown = 0;
        int clicks = 0;
        int ticket = 0;
        bool exited = false;
    };

    state_snapshot snapshot() {
        auto& w = *world_;
        return {w.sim.screens().shown(), w.sim.sound().plays(cling), w.app.state().ticket,
                w.sim.exited()};
    }

    std::optional<std::string> check() {
        using invariant = std::optional<std::string> (monkey::*)();
        // The first broken invariant ends the round. check_selection leads because
        // check_ticket_line later uses num as an offset into nos, and by then num is known to be 7
        // to 59.
        for (const invariant holds :
             {&monkey::check_selection, &monkey::check_clicks, &monkey::check_wiring,
              &monkey::check_options, &monkey::check_results, &monkey::check_adverts,
              &monkey::check_lifecycle, &monkey::check_after_exit}) {
            if (auto broken = (this->*holds)()) return broken;
        }
        return std::nullopt;
    }

    std::optional<std::string> check_selection() {
        const auto& sel = world_->app.state().sel;
        if (sel.i_gar < 0 || sel.i_gar > 2) return "i_gar left 0..2";
        if (sel.num < 7 || sel.num > 59) return "num left 7..59";
        return std::nullopt;
    }

    // Seven buttons click on every press that reaches them; the page buttons only on a change.
    std::optional<std::string> check_clicks() {
        const auto now = snapshot();
        const int clicks = now.clicks - before_.clicks;
        if (last_.kind != event_kind::press) {
            return clicks == 0 ? std::nullopt
                               : std::optional<std::string>("a click without a press");
        }
        const bool pages = last_.control == control::bde || last_.control == control::biz;
        // A press that was refused expects 0 clicks. For a page button the ticket decides: a move
        // from 10 to 15 expects 1 click, staying at 10 expects 0. Other buttons expect 1.
        const int expected = !press_ran_ ? 0 : pages ? int(now.ticket != before_.ticket) : 1;
        if (clicks != expected) {
            return "press of " + std::string(last_.control) + " clicked " + std::to_string(clicks) +
                   " times, expected " + std::to_string(expected);
        }
        return std::nullopt;
    }

    std::optional<std::string> check_wiring() {
        for (const control_row& row : control_table) {
            if (row.role != control_role::button) continue;
            // Handlers on a button add up, so one registered again on a later visit to a screen
            // would make a single press act twice.
            if (world_->sim.controls().button_at(row.name).handler_count() > 1) {
                return std::string(row.name) + " carries more than one press handler";
            }
        }
        return std::nullopt;
    }

    std::optional<std::string> check_options() {
        auto& w = *world_;
        if (w.sim.screens().shown() != options_screen_number) return std::nullopt;
        const auto& sel = w.app.state().sel;
        const bool has_wheel = find_wheel(sel.label(), sel.num).has_value();
        if (w.sim.visible(control::boton_play) != has_wheel) {
            return "boton_play visible is not the same as a wheel existing";
        }
        return std::nullopt;
    }

    std::optional<std::string> check_results() {
        auto& w = *world_;
        const auto& s = w.app.state();
        if (w.sim.screens().shown() != results_screen_number || s.map.empty()) return std::nullopt;
        // The sign needs its own test because -5 % 5 is 0 too. If page_count answers 3, the
        // tickets 0, 5 and 10 pass, and 15 is past the last page.
        if (s.ticket % 5 != 0 || s.ticket < 0 || s.ticket >= page_count(s.map.size()) * 5) {
            return "ticket " + std::to_string(s.ticket) + " is not the start of a page";
        }
        if (w.sim.text(control::numticket) != coupon_header(s.ticket, s.map.size())) {
            return "the header does not match the page";
        }
        // This compares the screen with the engine's own page, so an error in coupon_page would
        // show on both sides. check_ticket_line therefore judges each filled line by rules of its
        // own.
        const auto expected = coupon_page(s.map, s.nos, s.ticket);
        for (std::size_t i = 0; i < 5; ++i) {
            const auto& line = w.sim.text(control::lines[i]);
            if (line != expected[i]) return "line l" + std::to_string(i) + " is not its ticket";
            if (!line.empty()) {
                if (auto bad = check_ticket_line(line, s)) return bad;
            }
        }
        return std::nullopt;
    }

    // Five distinct ascending numbers of the pool, two blanks between them.
    static std::optional<std::string> check_ticket_line(const std::string& line,
                                                        const flow_state& s) {
        std::istringstream in(line);
        std::vector<int> numbers;
        // Extraction skips blanks of any length and stops at the first thing that is not a number,
        // so the count alone proves little. A line with a single blank between 3 and 11 still
        // yields five numbers, and only the rebuilt text differs.
        for (int n; in >> n;)
            numbers.push_back(n);
        if (numbers.size() != 5) return "a line does not hold five numbers: " + line;
        std::string rebuilt;  // built here, not by the app's own formatter
        for (const int n : numbers)
            rebuilt += (rebuilt.empty() ? "" : "  ") + std::to_string(n);
        if (rebuilt != line) return "a line is not its numbers with two blanks between: " + line;
        for (std::size_t i = 1; i < 5; ++i) {
            if (numbers[i] <= numbers[i - 1]) return "a line repeats a number: " + line;
        }
        // Only the first num entries of nos are the pool. With num at 7, a number found at index 7
        // or later counts as foreign. nos must hold at least num entries.
        const auto pool_end = s.nos.begin() + s.sel.num;
        for (const int n : numbers) {
            if (std::find(s.nos.begin(), pool_end, n) == pool_end) {
                return "a line holds " + std::to_string(n) + ", which is not in the pool";
            }
        }
        return std::nullopt;
    }

    // Each close of an advert, and each stray dismissal, makes exactly one new request.
    std::optional<std::string> check_adverts() {
        auto& w = *world_;
        const int requests = w.service.requests() - requests_before_;
        // Each splash entry initialises the service once and requests once; each close of an
        // advert, once the handler is in place, requests once more; nothing else requests.
        const int splash_entries = w.service.initialisations() - initialisations_before_;
        const int closes = dismissal_delivered_ && w.adverts.haslistenerads() ? 1 : 0;
        // Equality catches a missing request as well as a surplus one. An event with no splash
        // entry and no close must leave the count as it was.
        if (requests != splash_entries + closes) {
            return std::to_string(requests) + " requests after " + std::to_string(splash_entries) +
                   " splash entries and " + std::to_string(closes) + " closes";
        }
        if (w.service.dismissal_handlers() > 1) return "the dismissal handler is registered twice";
        return std::nullopt;
    }

    // The run ends only through Back on the splash screen or at the end of the countdown, which
    // only a step of the clock can reach; and leaving the front silences every sound.
    std::optional<std::string> check_lifecycle() {
        auto& w = *world_;
        if (last_.kind == event_kind::deactivate && !w.sim.exited() && w.sim.sound().sounding()) {
            return "a sound plays on after the app left the front";
        }
        if (before_.exited || !w.sim.exited()) return std::nullopt;
        const bool back_on_splash =
            last_.kind == event_kind::key_back && before_.shown == splash_screen_number;
        const bool clock =
            last_.kind == event_kind::small_step || last_.kind == event_kind::long_step;
        // After a freeze the countdown can be overdue, so the next device event of whatever kind
        // may end the app: a freeze of 900000 ms followed by a press is accepted.
        if (!back_on_splash && !clock && !catching_up_)
            return "the app ended on " + describe(last_);
        return std::nullopt;
    }

    // Once the app has exited, nothing more happens in that run.
    std::optional<std::string> check_after_exit() {
        if (!before_.exited) return std::nullopt;
        const auto now = snapshot();
        if (now.shown != before_.shown || now.clicks != before_.clicks ||
            now.ticket != before_.ticket) {
            return "something ran after the exit";
        }
        return std::nullopt;
    }

    std::string report(const std::string& broken) {
        std::ostringstream out;
        out << "seed " << seed_ << ", run " << runs_ << ": " << broken << "\nafter "
            << history_.size() << " events of that run:";
        for (const auto& e : history_)
            out << "\n  " << describe(e);
        return out.str();
    }

    std::uint64_t seed_;
    // Feeds both the events and the seeds of the worlds, so one draw more or less changes
    // everything after it.
    std::mt19937_64 rng_;
    std::vector<std::string_view> controls_;
    std::unique_ptr<world> world_;
    std::vector<event> history_;
    event last_{event_kind::key_other};
    state_snapshot before_;
    bool press_ran_ = false;
    bool catch_up_pending_ = false;  // the loop froze, and no device event has come since
    bool catching_up_ = false;       // this event is the first the device delivers after a freeze
    bool dismissal_delivered_ = false;
    int requests_before_ = 0;
    int initialisations_before_ = 0;
    int runs_ = 0;
};

long events_per_seed() {
    // The variable sets the events for each seed, not for the whole suite. Text that does not
    // start with a number gives 0 from atol, and run then applies no events.
    const char* set = std::getenv("WHEELWRIGHT_MONKEY_EVENTS");
    return set ? std::atol(set) : 5000;
}

class Monkey : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(Monkey, KeepsEveryInvariantOverARandomStreamOfEvents) {
    monkey m(GetParam());
    const auto failure = m.run(events_per_seed());
    // The message is evaluated only when the expectation fails, so the optional is dereferenced
    // only when it holds a report.
    EXPECT_FALSE(failure) << *failure;
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::Values(1, 2, 3, 20261223),
                         [](const auto& row) { return "seed_" + std::to_string(row.param); });

}  // namespace
}  // namespace wheelwright::tests
