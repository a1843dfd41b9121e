// SPDX-License-Identifier: MIT
// wheelwright-wheels: a look into the wheel catalogue from the command line. The commands and
// their arguments are the table `commands` below; `--help` prints it.
//
// Exit status: 0 done, 1 a wheel failed its check or a file or the output could not be read or
// written, 2 the command line was wrong (with the usage on standard error).

#include <array>
#include <charconv>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/catalogue.h"
#include "engine/catalogue_check.h"
#include "engine/catalogue_keys.h"
#include "engine/coupon.h"
#include "engine/guarantee_check.h"
#include "engine/odds_display.h"
#include "engine/quoted_excerpt.h"
#include "engine/wheel_file.h"
#include "engine/wheel_narrowing.h"
#include "engine/wheel_odds.h"
#include "platform/system_random_source.h"
#include "tools/command_line/output_file.h"
#include "tools/command_line/program.h"

namespace {

using namespace wheelwright;
using arguments = std::vector<std::string>;  // the command's own words, after its name

// A wrong command line: exit 2, with the usage.
using command_line::usage_error;

// A right command line that cannot be carried out (an unreadable or faulty file): exit 1.
using failure = std::runtime_error;

std::string ticket_positions(wheel_pattern pattern, std::size_t ticket) {
    std::string text;
    for (std::size_t i = 0; i < 5; ++i) {
        text += (i ? " " : "") + std::to_string(pattern[ticket * 5 + i]);
    }
    return text;
}

int pool_argument(const std::string& text) {
    int pool = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), pool);
    if (ec != std::errc{} || end != text.data() + text.size()) {
        throw usage_error{"pool size " + quoted_excerpt(text) + " is not a whole number"};
    }
    return pool;
}

wheel_pattern wheel_argument(const arguments& args) {
    const auto pool = pool_argument(args[1]);
    const auto found = find_wheel(args[0], pool);
    if (!found) {
        throw usage_error{"the catalogue holds no wheel " + quoted_excerpt(args[0]) +
                          " with pool " + std::to_string(pool)};
    }
    return *found;
}

// The text of a file, or why it cannot be read (it may not even end, as a device).
std::optional<std::string> read_file(const std::string& path, std::string& why) {
    try {
        return command_line::read_bounded(path);
    } catch (const command_line::file_error& e) {
        why = e.what();
        return std::nullopt;
    }
}

std::string wheel_summary(std::string_view label, int pool, std::size_t tickets) {
    return std::string(label) + ' ' + std::to_string(pool) + " (" + std::to_string(tickets) +
           (tickets == 1 ? " ticket)" : " tickets)");
}

int dump(const arguments&) {
    for (const auto& entry : wheel_catalogue()) {
        std::cout << entry.label << ' ' << entry.pool << ':';
        for (std::size_t t = 0; t < entry.ticket_count(); ++t) {
            std::cout << (t ? "; " : " ") << ticket_positions(entry.pattern, t);
        }
        std::cout << '\n';
    }
    return 0;
}

bool check_built_in(const catalogue_entry& entry) {
    const int t = minimum_match_of(entry.label).value_or(0);
    const auto hole = first_uncovered_draw(t, entry.pool, entry.pattern);
    std::cout << (hole ? "FAIL " : "PASS ")
              << wheel_summary(entry.label, entry.pool, entry.ticket_count());
    if (hole) {
        std::cout << ": draw";
        for (const auto p : *hole)
            std::cout << ' ' << int{p};
        std::cout << " meets no ticket in " << t << " positions";
    }
    std::cout << '\n';
    return !hole;
}

// A file is judged by the compiler's own rule, so whatever passes here also builds.
bool check_file(const std::string& path) {
    std::string why;
    const auto text = read_file(path, why);
    if (!text) {
        std::cout << "FAIL " << why << '\n';
        return false;
    }
    const auto result = read_catalogue_wheel(*text, path);
    if (result.error) {
        std::cout << "FAIL " << result.error->message() << '\n';
        return false;
    }
    const auto& wheel = *result.wheel;
    std::cout << "PASS " << path << ": "
              << wheel_summary(wheel.label, wheel.pool, wheel.ticket_count()) << '\n';
    return true;
}

int check(const arguments& files) {
    bool all_pass = true;
    if (files.empty()) {
        for (const auto& entry : wheel_catalogue())
            all_pass = check_built_in(entry) && all_pass;
    }
    for (const auto& file : files)
        all_pass = check_file(file) && all_pass;
    return all_pass ? 0 : 1;
}

void print_odds(std::string_view label, const wheel_odds& odds) {
    const auto line = [](const std::string& what, std::uint64_t draws) {
        std::cout << "# " << what << ": " << draws << " of " << all_draws << " draws, 1 in "
                  << one_in(draws) << '\n';
    };
    line("all five drawn in the pool", odds.draws_in_pool);
    std::cout << "# " << prize_heading << '\n';
    for (const auto& row : prize_rows(minimum_match_of(label).value_or(0), odds))
        std::cout << "#   " << row.text << " (" << row.draws << " of " << odds.draws_in_pool
                  << ")\n";
    line(std::to_string(minimum_match_of(label).value_or(0)) + " or more on one ticket",
         odds.draws_with_match);
}

int show(const arguments& args) {
    const auto pattern = wheel_argument(args);
    print_odds(args[0], find_entry(args[0], pool_argument(args[1]))->odds);
    for (std::size_t t = 0; t < pattern.size() / 5; ++t)
        std::cout << ticket_positions(pattern, t) << '\n';
    return 0;
}

int draw(const arguments& args) {
    const auto pattern = wheel_argument(args);
    system_random_source random;
    const auto nos = shuffled_draw_order(random);
    for (int ticket = 0;; ticket += tickets_per_page) {
        std::cout << coupon_header(ticket, pattern.size()) << '\n';
        for (const auto& line : coupon_page(pattern, nos, ticket)) {
            if (!line.empty()) std::cout << "  " << line << '\n';
        }
        if (!has_next_page(ticket, pattern.size())) return 0;
    }
}

int narrow(const arguments& args) {
    const auto text = command_line::read_bounded(args[0]);
    const auto result = read_catalogue_wheel(text, args[0]);
    if (result.error) throw failure{result.error->message()};
    const auto& wider = *result.wheel;
    const int pool = pool_argument(args[1]);
    if (!is_catalogue_key(wider.label, pool) || pool >= wider.pool) {
        throw usage_error{"the new pool must be one of the catalogue's for " + wider.label +
                          " and smaller than " + std::to_string(wider.pool)};
    }
    const auto narrowed = narrow_wheel(wider.positions, pool);
    if (!meets_guarantee(*minimum_match_of(wider.label), pool, narrowed))
        throw failure{"the narrowed wheel lost its guarantee"};
    const std::vector<std::string> comments{
        "Narrowed from the wheel for a pool of " + std::to_string(wider.pool) + " (" +
        std::to_string(wider.ticket_count()) + " tickets): positions above " +
        std::to_string(pool) + " replaced ticket by ticket."};
    std::cout << format_wheel_file({wider.label, pool, narrowed, false, 0}, comments);
    return 0;
}

struct command {
    std::string_view name;
    std::string_view form;  // the arguments as the usage shows them
    std::size_t fewest;     // words after the name
    std::size_t most;
    int (*run)(const arguments&);
    std::string_view what;
};

constexpr std::size_t any_number = static_cast<std::size_t>(-1);

constexpr command commands[] = {
    {"dump", "", 0, 0, dump, "every wheel on one line, in label then pool order"},
    {"check", "[FILE...]", 0, any_number, check,
     "verify each wheel file as the compiler does, or the built-in catalogue"},
    {"show", "LABEL POOL", 2, 2, show,
     "the odds of one wheel as comment lines, then its tickets, one per line"},
    {"draw", "LABEL POOL", 2, 2, draw,
     "draw a pool at random and print every coupon page of that wheel"},
    {"narrow", "FILE POOL", 2, 2, narrow,
     "the wheel of FILE made into one for a smaller pool, as a data file"},
};

// The words of a command after its name: `--help` anywhere, "--" before a word that looks like an
// option, and as many words as the command takes.
arguments words_of(const command& c, std::span<const std::string> given) {
    const command_line::option_values values(c.name, {}, given, 0, given.size());
    const auto& words = values.words();
    if (words.size() >= c.fewest && words.size() <= c.most) return words;
    const std::string name(c.name);
    if (c.most == 0)
        throw usage_error(name + " takes no arguments; " + std::to_string(words.size()) + " given");
    throw usage_error(name + " takes " + std::string(c.form) + "; " + std::to_string(words.size()) +
                      (words.size() == 1 ? " argument" : " arguments") + " given");
}

template <std::size_t I>
int run_command(std::span<const std::string> args) {
    return commands[I].run(words_of(commands[I], args));
}

std::string no_more_help() {
    return {};
}

template <std::size_t... I>
auto command_entries(std::index_sequence<I...>) {
    return std::array{
        command_line::command_entry{commands[I].name,
                                    commands[I].form,
                                    commands[I].what,
                                    no_more_help,
                                    run_command<I>,
                                    {},
                                    commands[I].form.find("FILE") != std::string_view::npos}...};
}

}  // namespace

int main(int argc, char** argv) {
    const auto entries = command_entries(std::make_index_sequence<std::size(commands)>());
    const command_line::program info{
        "wheelwright-wheels", WHEELWRIGHT_VERSION,
        "A look into the wheel catalogue of Wheelwright: its wheels, their checks and odds.",
        entries};
    return command_line::run_program(info, arguments(argv + 1, argv + argc));
}
