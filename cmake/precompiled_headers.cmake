# SPDX-License-Identifier: MIT
# The headers that nearly every file of a kind includes (the C++ library's, GoogleTest's, Qt's)
# are parsed once per build and kind, not once per file: on two processors their parsing was
# most of a build's time. Each kind has a holder, an object library of one empty file that the
# build writes, whose precompiled header the targets of that kind reuse. A precompiled header is used only by a
# compilation with the same flags and the same macros where its headers look at them: the
# holder takes its flags from the same libraries and warnings as its users, and with
# -Winvalid-pch in our presets' -Werror a user that drifts apart fails the build instead of
# quietly parsing everything again. It changes no code: every file still includes what it uses,
# and clang-tidy reads the compile database without it (scripts/check-style.sh), so a file that
# leans on it fails there. Our presets turn it on; a plain build goes without, as the compiler
# would (GCC 12 forgets in a precompiled header that libstdc++ is a system header, and shows
# its false warnings from inside inlined library code as the file's own: see
# wheelwright_skip_precompiled_headers).
option(WHEELWRIGHT_PRECOMPILED_HEADERS "Parse the common headers once per kind of target" OFF)

set(wheelwright_pch_std
    <algorithm> <array> <chrono> <cstdint> <functional> <map> <memory> <optional> <span>
    <stdexcept> <string> <string_view> <vector>)
# kind: the headers, then the libraries that give a user of that kind its flags and macros
set(wheelwright_pch_kinds std gtest qt qt_test)
set(wheelwright_pch_headers_std ${wheelwright_pch_std})
set(wheelwright_pch_libraries_std "")
set(wheelwright_pch_headers_gtest ${wheelwright_pch_std} <gtest/gtest.h>)
set(wheelwright_pch_libraries_gtest GTest::gtest)
set(wheelwright_pch_headers_qt ${wheelwright_pch_std} <QGuiApplication> <QQuickItem> <QQuickWindow>)
set(wheelwright_pch_libraries_qt Qt6::Quick)
set(wheelwright_pch_headers_qt_test ${wheelwright_pch_headers_qt} <QTest>)
set(wheelwright_pch_libraries_qt_test Qt6::Quick Qt6::Test)

# Gives target the precompiled headers of kind (one of wheelwright_pch_kinds). Qt Test's macros
# name the folder of the target, so a qt_test holder serves the targets of its own folder only.
function(wheelwright_precompiled_headers target kind)
    if(NOT WHEELWRIGHT_PRECOMPILED_HEADERS)
        return()
    endif()
    if(NOT kind IN_LIST wheelwright_pch_kinds)
        message(FATAL_ERROR "wheelwright_precompiled_headers: no kind '${kind}'")
    endif()
    set(holder wheelwright_pch_${kind})
    if(NOT TARGET ${holder})
        set(empty ${CMAKE_BINARY_DIR}/precompiled_headers/${holder}.cpp)
        file(CONFIGURE OUTPUT ${empty} CONTENT "")
        add_library(${holder} OBJECT ${empty})
        target_link_libraries(${holder} PRIVATE ${wheelwright_pch_libraries_${kind}})
        target_precompile_headers(${holder} PRIVATE ${wheelwright_pch_headers_${kind}})
        wheelwright_warnings(${holder})
    endif()
    target_precompile_headers(${target} REUSE_FROM ${holder})
endfunction()

# A target of its own kind: its own headers, precompiled with its own flags.
function(wheelwright_own_precompiled_headers target)
    if(WHEELWRIGHT_PRECOMPILED_HEADERS)
        target_precompile_headers(${target} PRIVATE ${ARGN})
    endif()
endfunction()

# Files that are compiled on their own includes: GCC 12 reports a false -Warray-bounds from
# inside libstdc++'s string copy, which a precompiled header no longer marks as a system
# header, where they inline it (tests/app/app_on_sim.h's journal).
function(wheelwright_skip_precompiled_headers)
    set_source_files_properties(${ARGN} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()
