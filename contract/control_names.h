// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>

#include "contract/screen_table.h"

namespace wheelwright {

// The names under which the layouts place the controls that the entries and handlers use.
namespace control {
// Each name in this namespace also has its row in control_table below. A new name needs a row
// there too, or whatever is checked against or built from the table will not know the control.
inline constexpr std::string_view logo = "logo";
inline constexpr std::string_view bp = "bp";
inline constexpr std::string_view numeros = "numeros";
inline constexpr std::string_view garantia = "garantia";
inline constexpr std::string_view tickets = "tickets";
inline constexpr std::string_view boton_play = "boton_play";
inline constexpr std::string_view odds_pool = "odds_pool";
inline constexpr std::string_view odds_match = "odds_match";
inline constexpr std::string_view odds_prize_heading = "odds_prize_heading";
// The table names these one by one by index, so a longer array needs further rows as well as a
// larger size.
inline constexpr std::array<std::string_view, 3> odds_prizes = {"odds_prize_0", "odds_prize_1",
                                                                "odds_prize_2"};
inline constexpr std::string_view g_menos = "g_menos";
inline constexpr std::string_view g_mas = "g_mas";
inline constexpr std::string_view n_menos = "n_menos";
inline constexpr std::string_view n_mas = "n_mas";
inline constexpr std::string_view numticket = "numticket";
// One name for each line of a coupon page, in page order. The five matches tickets_per_page in
// engine/coupon.h, but nothing here ties the two numbers together, so they have to change
// together.
inline constexpr std::array<std::string_view, 5> lines = {"l0", "l1", "l2", "l3", "l4"};
inline constexpr std::string_view bde = "bde";
inline constexpr std::string_view biz = "biz";
inline constexpr std::string_view bmenu = "bmenu";
inline constexpr std::string_view bshare = "bshare";
inline constexpr std::string_view share_status = "share_status";
inline constexpr std::string_view ticket_swipe = "ticket_swipe";
// The only control whose row carries screen 0, as it belongs to no single screen.
inline constexpr std::string_view barra_para_salir = "barra_para_salir";
}  // namespace control

// A drag surface reports how far a pointer moved across it.
enum class control_role { text, button, object, drag_surface };

// Every named control with its screen (0: on every screen), for the layouts to be checked
// against and for simulated layouts to be built from.
struct control_row {
    // A view that owns nothing: the rows refer to the string literals behind the constants above,
    // which live as long as the program. A row built from a temporary string would dangle.
    std::string_view name;
    control_role role;
    // One of the numbers from contract/screen_table.h, or 0. Picking the controls of one screen
    // must accept both: the results screen has 12 rows of its own and, with the row for 0, 13
    // controls.
    int screen;
};

// Rows are grouped by screen in sequence: 1 for the splash screen, 1 for the title, 14 for the
// options, 12 for the results and 1 for every screen, 29 together. The size must follow each added
// or removed row. One row too many does not compile, but one too few does: the last element is
// then filled with an empty name, the role text and screen 0.
inline constexpr std::array<control_row, 29> control_table{{
    {control::logo, control_role::object, splash_screen_number},
    {control::bp, control_role::button, title_screen_number},
    {control::numeros, control_role::text, options_screen_number},
    {control::garantia, control_role::text, options_screen_number},
    {control::tickets, control_role::text, options_screen_number},
    {control::boton_play, control_role::button, options_screen_number},
    {control::odds_pool, control_role::text, options_screen_number},
    {control::odds_match, control_role::text, options_screen_number},
    {control::odds_prize_heading, control_role::text, options_screen_number},
    {control::odds_prizes[0], control_role::text, options_screen_number},
    {control::odds_prizes[1], control_role::text, options_screen_number},
    {control::odds_prizes[2], control_role::text, options_screen_number},
    {control::g_menos, control_role::button, options_screen_number},
    {control::g_mas, control_role::button, options_screen_number},
    {control::n_menos, control_role::button, options_screen_number},
    {control::n_mas, control_role::button, options_screen_number},
    {control::numticket, control_role::text, results_screen_number},
    {control::lines[0], control_role::text, results_screen_number},
    {control::lines[1], control_role::text, results_screen_number},
    {control::lines[2], control_role::text, results_screen_number},
    {control::lines[3], control_role::text, results_screen_number},
    {control::lines[4], control_role::text, results_screen_number},
    {control::bde, control_role::button, results_screen_number},
    {control::biz, control_role::button, results_screen_number},
    {control::bmenu, control_role::button, results_screen_number},
    {control::bshare, control_role::button, results_screen_number},
    {control::share_status, control_role::text, results_screen_number},
    {control::ticket_swipe, control_role::drag_surface, results_screen_number},
    {control::barra_para_salir, control_role::object, 0},
}};

}  // namespace wheelwright
