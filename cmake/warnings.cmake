# SPDX-License-Identifier: MIT
# Every target of ours builds with the same strict warnings. In our presets (dev, ci, asan) a
# warning is a build failure; a plain build by someone else, perhaps on a newer compiler with
# warnings we have never seen, shows them and goes on.
option(WHEELWRIGHT_WARNINGS_AS_ERRORS "Fail the build on any compiler warning" OFF)
set(wheelwright_warning_flags -Wall -Wextra -Wpedantic -Wconversion -Wshadow
    $<$<BOOL:${WHEELWRIGHT_WARNINGS_AS_ERRORS}>:-Werror>)

function(wheelwright_warnings target)
    target_compile_options(${target} PRIVATE ${wheelwright_warning_flags})
endfunction()

# The same warnings for some source files only, in a target whose generated code trips them.
function(wheelwright_source_warnings)
    set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_OPTIONS ${wheelwright_warning_flags})
endfunction()
