// SPDX-License-Identifier: MIT
// Reads pixels of a window on the X display, for checks of the real program from outside.
//   window_probe WINDOW watch X Y SECONDS   one line "TIME RRGGBB" for the first colour and
//                                           each change, polling as fast as the server answers,
//                                           for SECONDS
//   window_probe WINDOW bar Y               "TIME WIDTH": how many pixels at the left of row Y
//                                           differ from the row's rightmost pixel
//   window_probe WINDOW span Y SECONDS      "TIME WIDTH" for the first reading of row Y and
//                                           each change, polling as fast as the server answers:
//                                           WIDTH counts from the first to the last pixel that
//                                           differs from the row's leftmost one (0: none does)
//   window_probe WINDOW region X Y W H SECONDS
//                                           "TIME HASH" for the first reading of the rectangle
//                                           and each change of its pixels, polling as above
// TIME is the wall clock in seconds, as `date +%s.%N` prints it. WINDOW is an id, or
// name=TITLE for the mapped top-level window of that title, waited for as long as SECONDS allow
// (so that a watch started with the program sees its first frame).
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

double wall_seconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

struct free_reply {
    void operator()(void* p) const { std::free(p); }
};

// A row (or part of one) of the window as 0xRRGGBB values; empty if the window cannot be read.
std::vector<std::uint32_t> pixels(xcb_connection_t* x, xcb_window_t window, int left, int top,
                                  int width) {
    xcb_get_image_cookie_t cookie =
        xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<std::int16_t>(left),
                      static_cast<std::int16_t>(top), static_cast<std::uint16_t>(width), 1, ~0u);
    std::unique_ptr<xcb_get_image_reply_t, free_reply> reply(
        xcb_get_image_reply(x, cookie, nullptr));
    std::vector<std::uint32_t> out;
    if (!reply || reply->depth < 24) return out;
    const auto* data = reinterpret_cast<const std::uint32_t*>(xcb_get_image_data(reply.get()));
    const int length = xcb_get_image_data_length(reply.get()) / 4;
    for (int i = 0; i < length && i < width; ++i)
        out.push_back(data[i] & 0xffffffu);
    return out;
}

int window_width(xcb_connection_t* x, xcb_window_t window) {
    std::unique_ptr<xcb_get_geometry_reply_t, free_reply> geometry(
        xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr));
    return geometry ? geometry->width : 0;
}

std::string window_name(xcb_connection_t* x, xcb_window_t window) {
    std::unique_ptr<xcb_get_property_reply_t, free_reply> name(xcb_get_property_reply(
        x, xcb_get_property(x, 0, window, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
        nullptr));
    if (!name) return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(name.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(name.get())));
}

bool viewable(xcb_connection_t* x, xcb_window_t window) {
    std::unique_ptr<xcb_get_window_attributes_reply_t, free_reply> attributes(
        xcb_get_window_attributes_reply(x, xcb_get_window_attributes(x, window), nullptr));
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

// Qt makes more than one window of the title; the one on screen is the one mapped.
xcb_window_t find_window(xcb_connection_t* x, const std::string& title, double until) {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    while (wall_seconds() < until) {
        std::unique_ptr<xcb_query_tree_reply_t, free_reply> tree(
            xcb_query_tree_reply(x, xcb_query_tree(x, root), nullptr));
        if (!tree) return 0;
        const xcb_window_t* children = xcb_query_tree_children(tree.get());
        for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
            if (window_name(x, children[i]) == title && viewable(x, children[i]))
                return children[i];
    }
    return 0;
}

xcb_window_t window_of(xcb_connection_t* x, const std::string& given, double until) {
    const std::string prefix = "name=";
    if (given.starts_with(prefix)) return find_window(x, given.substr(prefix.size()), until);
    return static_cast<xcb_window_t>(std::strtoul(given.c_str(), nullptr, 0));
}

int watch(xcb_connection_t* x, xcb_window_t window, int px, int py, double end) {
    long long last = -1;
    while (wall_seconds() < end) {
        // Before the window is mapped there is nothing to read yet.
        const auto p = pixels(x, window, px, py, 1);
        if (!p.empty() && p[0] != last) {
            std::printf("%.6f %06x\n", wall_seconds(), p[0]);
            std::fflush(stdout);
            last = p[0];
        }
    }
    return 0;
}

// From the first to the last pixel of the row that differs from its leftmost pixel.
std::size_t span(const std::vector<std::uint32_t>& row) {
    std::size_t first = row.size();
    std::size_t last = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
        if (row[i] == row.front()) continue;
        first = std::min(first, i);
        last = i;
    }
    return first < row.size() ? last - first + 1 : 0;
}

int watch_span(xcb_connection_t* x, xcb_window_t window, int py, double end) {
    long long last = -1;
    const int width = window_width(x, window);
    while (wall_seconds() < end) {
        const double at = wall_seconds();
        const auto row = pixels(x, window, 0, py, width);
        if (row.empty()) continue;
        const auto now = static_cast<long long>(span(row));
        if (now != last) {
            std::printf("%.6f %lld\n", at, now);
            std::fflush(stdout);
            last = now;
        }
    }
    return 0;
}

// FNV-1a over the rectangle's pixels as the server sends them; 0 if it cannot be read.
std::uint64_t region_hash(xcb_connection_t* x, xcb_window_t window, const int (&box)[4]) {
    xcb_get_image_cookie_t cookie =
        xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<std::int16_t>(box[0]),
                      static_cast<std::int16_t>(box[1]), static_cast<std::uint16_t>(box[2]),
                      static_cast<std::uint16_t>(box[3]), ~0u);
    std::unique_ptr<xcb_get_image_reply_t, free_reply> reply(
        xcb_get_image_reply(x, cookie, nullptr));
    if (!reply) return 0;
    const std::uint8_t* data = xcb_get_image_data(reply.get());
    std::uint64_t hash = 14695981039346656037ull;
    for (int i = 0; i < xcb_get_image_data_length(reply.get()); ++i)
        hash = (hash ^ data[i]) * 1099511628211ull;
    return hash;
}

int watch_region(xcb_connection_t* x, xcb_window_t window, const int (&box)[4], double end) {
    std::uint64_t last = 0;
    while (wall_seconds() < end) {
        const double at = wall_seconds();
        const std::uint64_t now = region_hash(x, window, box);
        if (now != 0 && now != last) {
            std::printf("%.6f %016llx\n", at, static_cast<unsigned long long>(now));
            std::fflush(stdout);
            last = now;
        }
    }
    return 0;
}

int bar(xcb_connection_t* x, xcb_window_t window, int py) {
    const double at = wall_seconds();
    const auto row = pixels(x, window, 0, py, window_width(x, window));
    if (row.empty()) return 1;
    std::size_t width = 0;
    while (width < row.size() && row[width] != row.back())
        ++width;
    std::printf("%.6f %zu\n", at, width);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr,
                     "usage: window_probe WINDOW watch X Y SECONDS | WINDOW bar Y | "
                     "WINDOW span Y SECONDS | WINDOW region X Y W H SECONDS\n");
        return 2;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "window_probe: no X display\n");
        return 2;
    }
    const std::string what = argv[2];
    const bool timed = (what == "watch" && argc == 6) || (what == "span" && argc == 5) ||
                       (what == "region" && argc == 8);
    const double until = wall_seconds() + (timed ? std::atof(argv[argc - 1]) : 5);
    const xcb_window_t window = window_of(x, argv[1], until);
    int status = 2;
    if (window == 0)
        std::fprintf(stderr, "window_probe: no window %s\n", argv[1]);
    else if (what == "watch" && argc == 6)
        status = watch(x, window, std::atoi(argv[3]), std::atoi(argv[4]), until);
    else if (what == "span" && argc == 5)
        status = watch_span(x, window, std::atoi(argv[3]), until);
    else if (what == "region" && argc == 8)
        status = watch_region(
            x, window,
            {std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6])},
            until);
    else if (what == "bar" && argc == 4)
        status = bar(x, window, std::atoi(argv[3]));
    xcb_disconnect(x);
    return status;
}
