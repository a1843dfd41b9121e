// SPDX-License-Identifier: MIT
#include "tools/search/permutation_group.h"

#include <charconv>
#include <stdexcept>

#include "engine/quoted_excerpt.h"
#include "tools/command_line/output_file.h"
#include "tools/search/finite_field.h"

namespace wheelwright::search {
namespace {

// Turns a group name into generators, each a table holding the image of every point of the pool.
// group_generators strips a trailing power and calls itself on the rest, then hands the name to
// the cyclic, affine, psl or file builder. The first three start from the identity and overwrite
// only the points they use, after need_points has confirmed that these exist. Names and file lines
// are cut up by split_on, which keeps empty pieces and returns views, so the text must outlive
// them.
std::vector<std::string_view> split_on(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t at = 0;
    while (true) {
        const auto end = text.find(separator, at);
        parts.push_back(text.substr(at, end == std::string_view::npos ? end : end - at));
        if (end == std::string_view::npos) return parts;
        at = end + 1;
    }
}

// The whole word must be a number: an empty word, "12x" and a value too large for int are all
// refused. Zero passes, so callers set their own lower limits.
int number_in(std::string_view word, std::string_view name) {
    int value = 0;
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (ec != std::errc{} || end != word.data() + word.size() || value < 0) {
        throw std::invalid_argument("group '" + std::string(name) + "': '" + std::string(word) +
                                    "' is not a number");
    }
    return value;
}

permutation identity(int degree) {
    permutation p(static_cast<std::size_t>(degree));
    for (int i = 0; i < degree; ++i)
        p[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    return p;
}

// Builders call this before they write images, because those writes index the table up to used -
// 1. With psl:47, which uses 48 points, a pool of 47 is refused.
void need_points(int degree, int used, std::string_view name) {
    if (used > degree) {
        throw std::invalid_argument("group '" + std::string(name) + "' needs " +
                                    std::to_string(used) + " points, the pool has " +
                                    std::to_string(degree));
    }
}

std::vector<permutation> cyclic_generators(int degree, const std::vector<std::string_view>& parts,
                                           std::string_view name) {
    // The count includes the word "cyclic" itself, so "cyclic:13:3:2:rotate" has the full five
    // pieces.
    if (parts.size() < 2 || parts.size() > 5)
        throw std::invalid_argument("bad group " + std::string(name));
    const int q = number_in(parts[1], name);
    // A missing multiplier or copy count falls back to 1, which means no multiplier generator and
    // a single copy.
    const int multiplier = parts.size() > 2 ? number_in(parts[2], name) : 1;
    const int copies = parts.size() > 3 ? number_in(parts[3], name) : 1;
    const bool rotate = parts.size() > 4;
    if (rotate && parts[4] != "rotate")
        throw std::invalid_argument("bad group " + std::string(name));
    if (q < 2 || copies < 1) throw std::invalid_argument("bad group " + std::string(name));
    need_points(degree, q * copies, name);
    // Applies one map of 0..q-1 inside every copy at once. With q = 5 and two copies, point 7 is x
    // = 2 of copy 1, so x -> x + 1 sends it to 5 + 3 = 8.
    auto on_copies = [&](auto image_in_copy) {
        auto p = identity(degree);
        for (int c = 0; c < copies; ++c)
            for (int x = 0; x < q; ++x)
                p[static_cast<std::size_t>(c) * static_cast<std::size_t>(q) +
                  static_cast<std::size_t>(x)] =
                    static_cast<std::uint8_t>(c * q + image_in_copy(x));
        return p;
    };
    std::vector<permutation> generators{on_copies([q](int x) { return (x + 1) % q; })};
    if (multiplier > 1) {
        generators.push_back(on_copies([q, multiplier](int x) { return (x * multiplier) % q; }));
        // Multiplying by a number that shares a factor with q is not one-to-one: with q = 6 and
        // multiplier 2 both 0 and 3 go to 0. Testing the finished table catches this without
        // computing a divisor.
        if (!is_permutation(generators.back()))
            throw std::invalid_argument("group '" + std::string(name) +
                                        "': the multiplier is no unit");
    }
    // With one copy the rotation would be the identity, so it is left out.
    if (rotate && copies > 1) {
        auto p = identity(degree);
        for (int c = 0; c < copies; ++c)
            for (int x = 0; x < q; ++x)
                p[static_cast<std::size_t>(c) * static_cast<std::size_t>(q) +
                  static_cast<std::size_t>(x)] =
                    static_cast<std::uint8_t>(((c + 1) % copies) * q + x);
        generators.push_back(p);
    }
    return generators;
}

// Applies `image` to the first `used` points and leaves the rest fixed. `image` must stay below
// `used`, or the table would no longer be a permutation.
template <typename Image>
permutation on_points(int degree, int used, Image image) {
    auto p = identity(degree);
    for (int x = 0; x < used; ++x)
        p[static_cast<std::size_t>(x)] = static_cast<std::uint8_t>(image(x));
    return p;
}

std::vector<permutation> affine_generators(int degree, const std::vector<std::string_view>& parts,
                                           std::string_view name) {
    if (parts.size() != 3) throw std::invalid_argument("bad group " + std::string(name));
    const finite_field field(number_in(parts[1], name));
    const int q = field.size();
    const int order = number_in(parts[2], name);
    // The non-zero elements form a cyclic group of q - 1 elements, so an element of the wanted
    // order exists only if that order divides q - 1.
    if (order < 1 || (q - 1) % order != 0)
        throw std::invalid_argument("group '" + std::string(name) + "': no unit of that order");
    need_points(degree, q, name);
    // For affine:13:3 the exponent is 12 / 3 = 4; the cube of that power is the 12th power of the
    // primitive element, which is 1.
    const int a = field.power_of_primitive((q - 1) / order);
    std::vector<permutation> generators{
        on_points(degree, q, [&](int x) { return field.add(x, 1); })};
    // In a field of p^e elements the translations by 1 alone reach only the prime field.
    generators.push_back(
        on_points(degree, q, [&](int x) { return field.add(x, field.primitive()); }));
    // Order 1 makes a equal to 1, and multiplying by it would only add the identity.
    if (order > 1)
        generators.push_back(on_points(degree, q, [&](int x) { return field.multiply(x, a); }));
    return generators;
}

std::vector<permutation> psl_generators(int degree, const std::vector<std::string_view>& parts,
                                        std::string_view name) {
    if (parts.size() != 2) throw std::invalid_argument("bad group " + std::string(name));
    const finite_field field(number_in(parts[1], name));
    const int q = field.size();
    // The field's elements are numbered 0..q-1, so the next index, q, stands for the point at
    // infinity and one more point is needed than the field has.
    const int infinity = q;
    need_points(degree, q + 1, name);
    // The factor has to be a square: for odd q, multiplying by a non-square gives a map outside
    // PSL(2,q), and the group, and with it the orbits, could grow.
    const int square = field.multiply(field.primitive(), field.primitive());
    const int minus_one = field.negative(1);
    return {
        on_points(degree, q + 1, [&](int x) { return x == infinity ? x : field.add(x, 1); }),
        on_points(degree, q + 1,
                  [&](int x) { return x == infinity ? x : field.add(x, field.primitive()); }),
        on_points(degree, q + 1,
                  [&](int x) { return x == infinity ? x : field.multiply(x, square); }),
        on_points(degree, q + 1,
                  [&](int x) {
                      // The map x -> -1/x exchanges 0 and infinity. Both are settled before the
                      // field is asked for an inverse, which 0 does not have. For q = 7, x = 2 has
                      // inverse 4 and goes to -4 = 3.
                      if (x == infinity) return 0;
                      if (x == 0) return infinity;
                      return field.multiply(minus_one, field.inverse(x));
                  }),
    };
}

// One generator line: exactly `degree` images, each a number 1..degree, each once.
permutation generator_of_line(int degree, std::string_view line, const std::string& where) {
    permutation p;
    for (const auto word : split_on(line, ' ')) {
        // Several spaces in a row, or spaces at either end, leave empty pieces that hold no image.
        if (word.empty()) continue;
        int image = 0;
        const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), image);
        if (ec != std::errc{} || end != word.data() + word.size() || image < 1 || image > degree)
            throw std::invalid_argument(where + ": " + quoted_excerpt(word) + " is no point 1.." +
                                        std::to_string(degree));
        // Tested before the push, so the table never grows beyond `degree`, however long the line
        // is.
        if (p.size() == static_cast<std::size_t>(degree))
            throw std::invalid_argument(where + ": more than " + std::to_string(degree) +
                                        " images; a generator permutes the pool");
        // The file counts points from 1, the tables from 0.
        p.push_back(static_cast<std::uint8_t>(image - 1));
    }
    if (p.size() != static_cast<std::size_t>(degree))
        throw std::invalid_argument(where + ": " + std::to_string(p.size()) + " images, not " +
                                    std::to_string(degree) + "; a generator permutes the pool");
    // By now there are exactly `degree` images, all in range, so a repeated image is the only way
    // left to fail.
    if (!is_permutation(p))
        throw std::invalid_argument(where + ": a point is the image of two; not a permutation");
    return p;
}

std::vector<permutation> file_generators(int degree, std::string_view path) {
    const std::string name(path);
    // Kept in a local for the whole loop, because the lines are views into it.
    const auto text = command_line::read_bounded(name);
    std::vector<permutation> generators;
    int number = 0;
    for (auto line : split_on(text, '\n')) {
        // Counts skipped lines too, so the number in a message is the line's real place in the
        // file.
        ++number;
        // Drops the carriage return of a file with CRLF line ends, which would otherwise stick to
        // the last image and make it unreadable.
        if (line.ends_with('\r')) line.remove_suffix(1);
        // A final newline leaves an empty last piece, which is skipped here as well. '#' marks a
        // comment only as the first character of the line.
        if (line.find_first_not_of(" \t") == std::string_view::npos || line.front() == '#')
            continue;
        // Words are split at spaces only, so a tab would end up inside a word; refusing it here
        // gives a clearer message.
        if (line.find('\t') != std::string_view::npos)
            throw std::invalid_argument(name + ":" + std::to_string(number) +
                                        ": images are separated by spaces");
        generators.push_back(generator_of_line(degree, line, name + ":" + std::to_string(number)));
    }
    if (generators.empty())
        throw std::invalid_argument(name +
                                    ": no generator; a group file holds one permutation "
                                    "of the pool a line");
    return generators;
}

// Sends every entry through p once per round, so after k rounds entry x holds the image of x under
// p applied k times. For x -> x + 1 mod 5 and k = 2 that is x + 2. p itself is only read.
permutation power_of(const permutation& p, int k) {
    auto result = identity(static_cast<int>(p.size()));
    for (int i = 0; i < k; ++i)
        for (auto& image : result)
            image = p[image];
    return result;
}

}  // namespace

// The range test comes first because `hit` is indexed by the image. As many images as points, all
// in range and none repeated, must reach every point.
bool is_permutation(const permutation& p) {
    std::vector<bool> hit(p.size(), false);
    for (const auto image : p) {
        if (image >= p.size() || hit[image]) return false;
        hit[image] = true;
    }
    return true;
}

std::vector<permutation> group_generators(int degree, std::string_view name) {
    // Also keeps every image small enough for the 8-bit entries of a permutation.
    if (degree < 1 || degree > 64) throw std::invalid_argument("groups act on 1 to 64 points");
    // No generators means the trivial group, in which every point stays where it is.
    if (name == "none") return {};
    // Searching from the right peels off the last power first, so "cyclic:13^2^3" takes cubes of
    // squares, that is sixth powers. A file name is exempt because its path may itself contain
    // '^'.
    if (const auto hat = name.rfind('^');
        hat != std::string_view::npos && !name.starts_with("file:")) {
        const int k = number_in(name.substr(hat + 1), name);
        if (k < 1) throw std::invalid_argument("group '" + std::string(name) + "': bad power");
        auto generators = group_generators(degree, name.substr(0, hat));
        // Powers can span a smaller group: cyclic:12^3 turns x + 1 into x + 3, whose orbits on the
        // 12 points have four points each.
        for (auto& g : generators)
            g = power_of(g, k);
        return generators;
    }
    if (name.starts_with("file:")) return file_generators(degree, name.substr(5));
    // split_on returns at least one piece, so parts[0] exists even for an empty name, which then
    // ends in the error below.
    const auto parts = split_on(name, ':');
    if (parts[0] == "cyclic") return cyclic_generators(degree, parts, name);
    if (parts[0] == "affine") return affine_generators(degree, parts, name);
    if (parts[0] == "psl") return psl_generators(degree, parts, name);
    throw std::invalid_argument("unknown group '" + std::string(name) +
                                "'; expected none, cyclic:..., affine:..., psl:... or file:...");
}

}  // namespace wheelwright::search
