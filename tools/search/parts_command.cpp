// SPDX-License-Identifier: MIT
// `parts`: a wheel from designs on the parts of a split pool, and `plane`: the projective plane
// of order 4 as the pair design on 21 points that such splits use.

#include <array>
#include <iostream>

#include "tools/search/command_line.h"
#include "tools/search/part_split.h"
#include "tools/search/projective_plane.h"
#include "tools/search/subcommands.h"
#include "tools/search/wheel_io.h"

namespace wheelwright::search {
namespace {

// Makes wheels by construction instead of search: one command joins stored designs on the parts of
// a split pool, the other takes the lines of a projective plane. run_parts checks the split, loads
// one design per part and joins their tickets; run_plane computes its tickets directly. Both
// finish in write_design, which proves the result before saving it, so the construction's argument
// is not relied on alone.
constexpr std::array<option_spec, 5> parts_options{{
    {"label", "", true, false, "guarantee of the whole, e.g. 2/5 (or t/p for a larger part)"},
    {"pool", "", true, false, "pool size: the parts' points add up to it", false, whole_number},
    {"split", "", true, false, "the parts as POINTS:DRAW,..., e.g. 26:3,22:3"},
    {"designs", "tools/search/parts", true, false, "folder of part designs T_D_NN.wheels"},
    {"out", "", false, false, "wheel file to write"},
}};

// `how` completes the sentence "N tickets ..." in both the file's comment and the printed line, so
// it must read on from there, without a final full stop.
void write_design(const std::string& out, const std::string& label, int pool,
                  std::span<const point_set> tickets, const std::string& how,
                  const std::string& command) {
    const auto wheel = record_of(label, pool, tickets);
    // Tested before save_wheel, so tickets that miss the guarantee are never written. The word in
    // the message follows the label: "2/5" is a wheel, "2/2" a design.
    if (!proves(wheel))
        throw wheel_io_error("the " + label + (label.ends_with("/5") ? " wheel" : " design") +
                             " for pool " + std::to_string(pool) + " fails its proof; not written");
    const std::array<std::string, 2> comments{
        label + (label.ends_with("/5") ? " wheel" : " design") + " for pool " +
            std::to_string(pool) + ": " + std::to_string(wheel.ticket_count()) + " tickets " + how +
            ".",
        command};
    save_wheel(out, wheel, comments);
    std::cout << label << ' ' << pool << ": " << wheel.ticket_count() << " tickets " << how << '\n';
}

int run_parts(std::span<const std::string> args) {
    const options given("parts", parts_options, args);
    const auto& label = given.text("label");
    const auto shape = shape_of(label, given.integer("pool"));
    const auto parts = parse_split(given.text("split"));
    // The parts must fill the pool exactly, as join_parts numbers positions from their sizes:
    // 26:3,22:3 fits a pool of 48 and no other.
    int points = 0;
    for (const auto& part : parts)
        points += part.points;
    if (points != shape.pool)
        throw usage_error("the parts hold " + std::to_string(points) + " points, the pool " +
                          std::to_string(shape.pool));
    // Refused before any design is loaded, since no choice of part designs could then be relied on
    // to meet every draw.
    if (!split_serves(parts, shape.draw_size))
        throw usage_error("a draw of " + std::to_string(shape.draw_size) +
                          " can miss every part's draw size in that split");
    std::vector<std::vector<point_set>> designs;
    std::string from;
    // Appends to `designs` in the order of `parts`, which join_parts needs to give each design its
    // own offset.
    for (const auto& part : parts) {
        const auto part_guarantee = part_label(shape.minimum_match, part);
        const auto path = part_design_path(given.text("designs"), shape.minimum_match, part);
        const auto design = load_wheel(path);
        // The path alone does not settle what a file holds. For a part 26:3 of a 2/5 wheel the
        // loaded design itself must say 2/3 and pool 26; a design for other sizes would put
        // tickets in the wrong positions.
        if (design.label != part_guarantee || design.pool != part.points)
            throw wheel_io_error(std::string(path)
                                     .append(" is no ")
                                     .append(part_guarantee)
                                     .append(" design for pool ")
                                     .append(std::to_string(part.points)));
        designs.push_back(tickets_of(design));
        // Builds the provenance text, one "POINTS:DRAW (tickets)" per part joined by " + ", so the
        // wheel's comment tells which designs it came from.
        from += (from.empty() ? "" : " + ") + std::to_string(part.points) + ":" +
                std::to_string(part.draw_size) + " (" + std::to_string(design.ticket_count()) + ")";
    }
    write_design(given.text("out"), label, shape.pool, join_parts(parts, designs),
                 "from designs on parts " + from, "command: " + given.record());
    return 0;
}

constexpr std::array<option_spec, 2> plane_options{{
    {"order", "4", true, false, "the plane's order q; its lines must hold five points (q = 4)",
     false, whole_number},
    {"out", "", false, false, "design file to write"},
}};

int run_plane(std::span<const std::string> args) {
    const options given("plane", plane_options, args);
    const int q = given.integer("order");
    // A line of a plane of order q has q + 1 points and each line becomes a ticket, so only q = 4
    // fits tickets of five.
    if (q + 1 != ticket_size) throw usage_error("lines of five points need order 4");
    // For q = 4 this is 16 + 4 + 1 = 21, the pool the design is proved for.
    const int points = q * q + q + 1;
    // The label 2/2 asks that every pair of points lie together in some ticket, which the lines do
    // because two points always share a line.
    write_design(given.text("out"), "2/2", points, projective_plane_lines(q),
                 "as the lines of the projective plane of order " + std::to_string(q),
                 "command: " + given.record());
    return 0;
}

std::string parts_usage() {
    return describe_options(parts_options);
}

std::string plane_usage() {
    return describe_options(plane_options);
}

}  // namespace

subcommand parts_command() {
    return {"parts", "a wheel from designs on the parts of a split pool", parts_usage, run_parts,
            parts_options};
}

subcommand plane_command() {
    return {"plane", "the projective plane of order 4: a pair design of 21 tickets on 21 points",
            plane_usage, run_plane, plane_options};
}

}  // namespace wheelwright::search
