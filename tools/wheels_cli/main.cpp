// SPDX-License-Identifier: MIT
// wheelwright-wheels: a look into the wheel catalogue from the command line.
//   dump               every wheel on one line, in label then pool order
//   check [FILE...]    verify the given wheel files, or the built-in catalogue, exhaustively
//   show LABEL POOL    the tickets of one wheel, one per line
//   draw LABEL POOL    draw a pool at random and print every coupon page of that wheel
//   narrow FILE POOL   the wheel of FILE made into one for a smaller pool, as a data file

#include <charconv>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/catalogue.h"
#include "engine/coupon.h"
#include "engine/guarantee_check.h"
#include "engine/wheel_file.h"
#include "engine/wheel_narrowing.h"
#include "platform/system_random_source.h"

namespace {

using namespace wheelwright;

constexpr const char* usage =
    "usage: wheelwright-wheels dump | check [FILE...] | show LABEL POOL | draw LABEL POOL | narrow "
    "FILE POOL";

struct usage_error {
    std::string message;
};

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
        throw usage_error{"pool size '" + text + "' is not a whole number"};
    }
    return pool;
}

wheel_pattern wheel_argument(const std::vector<std::string>& args) {
    if (args.size() != 3) throw usage_error{std::string("expected LABEL POOL; ") + usage};
    const auto pool = pool_argument(args[2]);
    const auto found = find_wheel(args[1], pool);
    if (!found)
        throw usage_error{"the catalogue holds no wheel " + args[1] + " with pool " + args[2]};
    return *found;
}

int dump() {
    for (const auto& entry : wheel_catalogue()) {
        std::cout << entry.label << ' ' << entry.pool << ':';
        for (std::size_t t = 0; t < entry.ticket_count(); ++t) {
            std::cout << (t ? "; " : " ") << ticket_positions(entry.pattern, t);
        }
        std::cout << '\n';
    }
    return 0;
}

bool report_check(std::string_view label, int pool, wheel_pattern pattern) {
    const int t = minimum_match_of(label).value_or(0);
    const auto hole = first_uncovered_draw(t, pool, pattern);
    const auto tickets = pattern.size() / 5;
    std::cout << (hole ? "FAIL " : "PASS ") << label << ' ' << pool << " (" << tickets
              << (tickets == 1 ? " ticket)" : " tickets)");
    if (hole) {
        std::cout << ": draw";
        for (const auto p : *hole)
            std::cout << ' ' << int{p};
        std::cout << " meets no ticket in " << t << " positions";
    }
    std::cout << '\n';
    return !hole;
}

wheel_file_result read_wheel_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw usage_error{path + ": cannot be read"};
    std::ostringstream text;
    text << in.rdbuf();
    return parse_wheel_file(text.str(), path);
}

bool check_file(const std::string& path) {
    const auto result = read_wheel_file(path);
    if (result.error) {
        std::cout << "FAIL " << result.error->message() << '\n';
        return false;
    }
    return report_check(result.wheel->label, result.wheel->pool, result.wheel->positions);
}

int check(const std::vector<std::string>& args) {
    bool all_pass = true;
    if (args.size() == 1) {
        for (const auto& entry : wheel_catalogue()) {
            all_pass = report_check(entry.label, entry.pool, entry.pattern) && all_pass;
        }
    }
    for (std::size_t i = 1; i < args.size(); ++i)
        all_pass = check_file(args[i]) && all_pass;
    return all_pass ? 0 : 1;
}

int show(const std::vector<std::string>& args) {
    const auto pattern = wheel_argument(args);
    for (std::size_t t = 0; t < pattern.size() / 5; ++t)
        std::cout << ticket_positions(pattern, t) << '\n';
    return 0;
}

int draw(const std::vector<std::string>& args) {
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

int narrow(const std::vector<std::string>& args) {
    if (args.size() != 3) throw usage_error{std::string("expected FILE POOL; ") + usage};
    const auto result = read_wheel_file(args[1]);
    if (result.error) throw usage_error{result.error->message()};
    const auto& wider = *result.wheel;
    const int pool = pool_argument(args[2]);
    if (pool < 5 || pool >= wider.pool) {
        throw usage_error{"the new pool must be smaller than " + std::to_string(wider.pool)};
    }
    const auto narrowed = narrow_wheel(wider.positions, pool);
    const int t = minimum_match_of(wider.label).value_or(0);
    if (!meets_guarantee(t, pool, narrowed))
        throw usage_error{"the narrowed wheel lost its guarantee"};
    const std::vector<std::string> comments{
        "Narrowed from the wheel for a pool of " + std::to_string(wider.pool) + " (" +
        std::to_string(wider.ticket_count()) + " tickets): positions above " +
        std::to_string(pool) + " replaced ticket by ticket."};
    std::cout << format_wheel_file({wider.label, pool, narrowed, false, 0}, comments);
    return 0;
}

int run(const std::vector<std::string>& args) {
    if (args.empty()) throw usage_error{usage};
    const auto& command = args.front();
    if (command == "dump" && args.size() == 1) return dump();
    if (command == "check") return check(args);
    if (command == "show") return show(args);
    if (command == "draw") return draw(args);
    if (command == "narrow") return narrow(args);
    throw usage_error{"unknown command '" + command + "'; " + usage};
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const usage_error& e) {
        std::cerr << "wheelwright-wheels: " << e.message << '\n';
        return 2;
    }
}
