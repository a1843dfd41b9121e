# SPDX-License-Identifier: MIT
# Every target of ours builds with the same strict warnings. In our presets (dev, ci, asan) a
# warning is a build failure; a plain build by someone else, perhaps on a newer compiler with
# warnings we have never seen, shows them and goes on.
option(WHEELWRIGHT_WARNINGS_AS_ERRORS "Fail the build on any compiler warning" OFF)

function(wheelwright_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wconversion -Wshadow
        $<$<BOOL:${WHEELWRIGHT_WARNINGS_AS_ERRORS}>:-Werror>)
endfunction()
