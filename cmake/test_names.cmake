# SPDX-License-Identifier: MIT
# The GoogleTest programs' tests in CTest, named exactly as GoogleTest names them. A row of a
# value-parameterised suite is told by the name its name generator gives it: CMake would
# otherwise add the printed value, which for a struct without a printer is its raw bytes.
function(wheelwright_discover_tests target)
    gtest_discover_tests(${target} NO_PRETTY_VALUES ${ARGN})
endfunction()
