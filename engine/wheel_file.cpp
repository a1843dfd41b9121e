// SPDX-License-Identifier: MIT
#include "engine/wheel_file.h"

#include <array>
#include <charconv>
#include <map>

#include "engine/quoted_excerpt.h"

namespace wheelwright {
namespace {

using ticket = std::array<std::uint8_t, 5>;

// The words are views into the line, so the text read must outlive them. Runs of blanks give no
// empty words, and counting '\r' as a blank lets files with CRLF line ends read the same.
std::vector<std::string_view> split_words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const auto start = line.find_first_not_of(" \t\r", at);
        if (start == std::string_view::npos) break;
        const auto end = line.find_first_of(" \t\r", start);
        words.push_back(line.substr(start, end - start));
        at = end == std::string_view::npos ? line.size() : end;
    }
    return words;
}

// The whole word must be the number: "12x" stops early and is refused, as is a value too large for
// int. "-3" does pass, so callers check the range themselves.
std::optional<int> parse_number(std::string_view word) {
    int value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc{} || end != word.data() + word.size()) return std::nullopt;
    return value;
}

// Reads the file line by line; the first fault ends the reading.
class wheel_reader {
  public:
    explicit wheel_reader(std::string_view file_name) : file_(file_name) {}

    wheel_file_result read(std::string_view text);

  private:
    bool read_line(std::string_view line);
    bool read_header(const std::vector<std::string_view>& words);
    bool read_ticket_count(const std::vector<std::string_view>& words);
    bool read_order(const std::vector<std::string_view>& words);
    bool read_ticket(const std::vector<std::string_view>& words);
    bool check_ticket_against_earlier(const ticket& t);
    bool check_complete();
    // Returns false so that a check can end with 'return fail(...)'. The error takes the current
    // line_, which must therefore be right before the call.
    bool fail(std::string what) {
        error_ = wheel_file_error{file_, line_, std::move(what)};
        return false;
    }

    std::string file_;
    int line_ = 0;
    std::optional<wheel_record> wheel_;
    std::optional<int> declared_tickets_;
    // Kept because a wrong count shows only at the end of the file, yet is reported at the
    // 'tickets' line.
    int declared_line_ = 0;
    std::map<ticket, int> seen_;  // ticket -> line where it stands
    // The ticket just before, for the order test; seen_ is sorted by ticket and cannot tell which
    // came last.
    std::optional<ticket> previous_;
    std::optional<wheel_file_error> error_;
};

// Serves one text per reader, since the fields are not reset between calls.
wheel_file_result wheel_reader::read(std::string_view text) {
    // Some editors put a byte-order mark before the first word; said plainly, it is quickly
    // removed, whereas the word it spoils would be reported as a missing header.
    if (text.starts_with("\xEF\xBB\xBF")) {
        line_ = 1;
        fail("the file begins with a UTF-8 byte-order mark; save it without one");
        return {std::nullopt, error_};
    }
    std::size_t at = 0;
    while (at <= text.size()) {
        const auto end = text.find('\n', at);
        const auto line =
            text.substr(at, end == std::string_view::npos ? text.size() - at : end - at);
        ++line_;
        if (!read_line(line)) return {std::nullopt, error_};
        if (end == std::string_view::npos) break;
        at = end + 1;
    }
    if (!check_complete()) return {std::nullopt, error_};
    return {std::move(wheel_), std::nullopt};
}

bool wheel_reader::read_line(std::string_view line) {
    const auto words = split_words(line);
    if (words.empty() || words.front().starts_with('#')) return true;
    const auto keyword = words.front();
    if (keyword == "wheel") return read_header(words);
    if (keyword == "tickets") return read_ticket_count(words);
    if (keyword == "order") return read_order(words);
    // Whatever is not a keyword counts as a ticket. A misspelt keyword thus gets one of these two
    // messages at first, and later a complaint from read_ticket about its word count or a bad
    // token.
    if (!wheel_) return fail("the file must begin with 'wheel LABEL POOL'");
    if (!declared_tickets_) return fail("'tickets N' must come before the first ticket");
    return read_ticket(words);
}

bool wheel_reader::read_header(const std::vector<std::string_view>& words) {
    if (wheel_) return fail("a second 'wheel' line; a file holds one wheel");
    if (words.size() != 3) return fail("expected 'wheel LABEL POOL'");
    if (!guarantee_of(words[1])) {
        return fail("unknown guarantee label " + quoted_excerpt(words[1]) +
                    "; expected 2/5, 3/5 or 4/5 (or t/p for a design on part of a pool)");
    }
    const auto pool = parse_number(words[2]);
    if (!pool) return fail("bad token " + quoted_excerpt(words[2]) + "; the pool size is a number");
    // The upper bound also keeps every position small enough for the single byte it is stored in.
    if (*pool < 5 || *pool > 59)
        return fail("pool size " + std::to_string(*pool) + " is outside 5..59");
    wheel_ = wheel_record{std::string(words[1]), *pool, {}, false, line_};
    return true;
}

bool wheel_reader::read_ticket_count(const std::vector<std::string_view>& words) {
    if (!wheel_) return fail("the file must begin with 'wheel LABEL POOL'");
    if (declared_tickets_) return fail("a second 'tickets' line");
    if (words.size() != 2) return fail("expected 'tickets N'");
    const auto count = parse_number(words[1]);
    if (!count)
        return fail("bad token " + quoted_excerpt(words[1]) + "; the ticket count is a number");
    if (*count < 1) return fail("a wheel holds at least one ticket");
    declared_tickets_ = *count;
    declared_line_ = line_;
    return true;
}

bool wheel_reader::read_order(const std::vector<std::string_view>& words) {
    if (!wheel_) return fail("the file must begin with 'wheel LABEL POOL'");
    if (words.size() != 2 || words[1] != "as-stored") return fail("expected 'order as-stored'");
    // Tickets already read would have been held to lexicographic order, so the exemption has to be
    // known before the first.
    if (!seen_.empty()) return fail("'order' must come before the first ticket");
    wheel_->keeps_stored_order = true;
    return true;
}

bool wheel_reader::read_ticket(const std::vector<std::string_view>& words) {
    if (words.size() != 5) {
        return fail("a ticket holds 5 positions; this line has " + std::to_string(words.size()));
    }
    ticket t{};
    for (std::size_t i = 0; i < 5; ++i) {
        const auto position = parse_number(words[i]);
        if (!position)
            return fail("bad token " + quoted_excerpt(words[i]) + "; positions are numbers");
        // Tested on the int, before the narrowing below: 300 cast to one byte would become 44 and
        // could pass as a position.
        if (*position < 1 || *position > wheel_->pool) {
            return fail("position " + std::to_string(*position) + " is outside 1.." +
                        std::to_string(wheel_->pool));
        }
        t[i] = static_cast<std::uint8_t>(*position);
        // Strict ascent rules out repeated positions and leaves each set of five just one
        // spelling, so the lookup in seen_ finds a duplicate by plain comparison.
        if (i > 0 && t[i] <= t[i - 1])
            return fail("the positions of a ticket must ascend strictly");
    }
    if (!check_ticket_against_earlier(t)) return false;
    // Appended only after all checks, so positions grows by whole tickets and ticket_count() stays
    // exact.
    wheel_->positions.insert(wheel_->positions.end(), t.begin(), t.end());
    return true;
}

// Looks among all earlier tickets, because in a file with its stored order a duplicate need not be
// next to its twin. Equal tickets are caught first, so the order test only has to refuse smaller
// ones: 1 2 3 5 6 may follow 1 2 3 4 9, but not the reverse.
bool wheel_reader::check_ticket_against_earlier(const ticket& t) {
    if (const auto it = seen_.find(t); it != seen_.end()) {
        return fail("duplicate ticket; the same ticket stands on line " +
                    std::to_string(it->second));
    }
    if (!wheel_->keeps_stored_order && previous_ && t < *previous_) {
        return fail("ticket out of lexicographic order; it must come after the one before it");
    }
    seen_.emplace(t, line_);
    previous_ = t;
    return true;
}

bool wheel_reader::check_complete() {
    if (!wheel_) return fail("no 'wheel LABEL POOL' line; the file is empty or truncated");
    if (!declared_tickets_) return fail("no 'tickets N' line");
    const auto found = wheel_->ticket_count();
    if (found != static_cast<std::size_t>(*declared_tickets_)) {
        // Moves the report back from the end of the file to the declaration.
        line_ = declared_line_;
        return fail("wrong ticket count: 'tickets " + std::to_string(*declared_tickets_) +
                    "' but the file holds " + std::to_string(found));
    }
    return true;
}

}  // namespace

std::string wheel_file_error::message() const {
    return file + ":" + std::to_string(line) + ": " + what;
}

std::optional<int> minimum_match_of(std::string_view label) {
    if (label == "2/5") return 2;
    if (label == "3/5") return 3;
    if (label == "4/5") return 4;
    return std::nullopt;
}

// For p = 5 only the catalogue's labels pass, so "1/5" is refused although "1/4" is accepted;
// "4/3" fails because t exceeds p. Characters other than digits give values outside the ranges
// tested, so they need no check of their own.
std::optional<guarantee_label> guarantee_of(std::string_view label) {
    if (label.size() != 3 || label[1] != '/') return std::nullopt;
    const int match = label[0] - '0';
    const int draw = label[2] - '0';
    if (draw == 5) {
        const auto catalogue_match = minimum_match_of(label);
        if (!catalogue_match) return std::nullopt;
        return guarantee_label{*catalogue_match, 5};
    }
    if (draw < 1 || draw > 4 || match < 1 || match > draw) return std::nullopt;
    return guarantee_label{match, draw};
}

wheel_file_result parse_wheel_file(std::string_view text, std::string_view file_name) {
    return wheel_reader(file_name).read(text);
}

// A comment must be a single line, as only its start gets the "# " that makes the reader skip it.
// The order of the parts matters too: read_line refuses a ticket before the header and count, and
// read_order refuses to follow a ticket.
std::string format_wheel_file(const wheel_record& wheel, std::span<const std::string> comments) {
    std::string text;
    for (const auto& line : comments)
        text += "# " + line + "\n";
    text += "wheel " + wheel.label + " " + std::to_string(wheel.pool) + "\n";
    text += "tickets " + std::to_string(wheel.ticket_count()) + "\n";
    if (wheel.keeps_stored_order) text += "order as-stored\n";
    // Takes whole groups of five only, matching the number that ticket_count() put on the
    // 'tickets' line.
    for (std::size_t at = 0; at + 5 <= wheel.positions.size(); at += 5) {
        for (std::size_t i = 0; i < 5; ++i)
            text += std::to_string(wheel.positions[at + i]) + (i < 4 ? " " : "\n");
    }
    return text;
}

}  // namespace wheelwright
