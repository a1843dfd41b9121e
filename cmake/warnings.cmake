# SPDX-License-Identifier: MIT
# Every target of ours builds with the same strict warnings; a warning is a build failure.
function(wheelwright_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wconversion -Wshadow -Werror)
endfunction()
