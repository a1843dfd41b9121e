# SPDX-License-Identifier: MIT
# Programs that run during the build (the wheel compiler, the click synthesiser) must run on the
# build machine. A native build makes them itself; a cross build (Android) takes them from a
# desktop build of this project named by WHEELWRIGHT_HOST_TOOLS, e.g. build/ci.
set(WHEELWRIGHT_HOST_TOOLS "" CACHE PATH "Desktop build folder whose host tools a cross build uses")

# Defines the executable `name` from `sources`, or, when cross-compiling, imports it from the
# host build at `relative_path`.
function(wheelwright_host_tool name relative_path)
    if(NOT CMAKE_CROSSCOMPILING)
        add_executable(${name} ${ARGN})
        wheelwright_warnings(${name})
        return()
    endif()
    set(location ${WHEELWRIGHT_HOST_TOOLS}/${relative_path})
    if(NOT EXISTS ${location})
        message(FATAL_ERROR "A cross build runs ${name} from the build machine: build the desktop "
                            "preset first (cmake --preset ci && cmake --build --preset ci) and pass "
                            "-DWHEELWRIGHT_HOST_TOOLS=<that build folder>; ${location} is missing")
    endif()
    add_executable(${name} IMPORTED GLOBAL)
    set_target_properties(${name} PROPERTIES IMPORTED_LOCATION ${location})
endfunction()
