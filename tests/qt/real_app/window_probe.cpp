// SPDX-License-Identifier: MIT
// Reads pixels of a window on the X display, for checks of the real program from outside.
//   window_probe WINDOW watch X Y SECONDS   one line "TIME RRGGBB" for the first colour and
//                                           each change, polling as fast as the server answers,
//                                           for SECONDS
//   window_probe WINDOW bar Y               "TIME WIDTH": how many pixels at the left of row Y
//                                           differ from the row's rightmost pixel
// TIME is the wall clock in seconds, as `date +%s.%N` prints it. WINDOW is an id, or
// name=TITLE for the mapped top-level window of that title, waited for as long as SECONDS allow
// (so that a watch started with the program sees its first frame).
#include <xcb/xcb.h>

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
        std::fprintf(stderr, "usage: window_probe WINDOW watch X Y SECONDS | WINDOW bar Y\n");
        return 2;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "window_probe: no X display\n");
        return 2;
    }
    const std::string what = argv[2];
    const double until = wall_seconds() + (what == "watch" && argc == 6 ? std::atof(argv[5]) : 5);
    const xcb_window_t window = window_of(x, argv[1], until);
    int status = 2;
    if (window == 0)
        std::fprintf(stderr, "window_probe: no window %s\n", argv[1]);
    else if (what == "watch" && argc == 6)
        status = watch(x, window, std::atoi(argv[3]), std::atoi(argv[4]), until);
    else if (what == "bar" && argc == 4)
        status = bar(x, window, std::atoi(argv[3]));
    xcb_disconnect(x);
    return status;
}
