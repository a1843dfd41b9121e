# SPDX-License-Identifier: MIT
# Runs the wheel compiler on one faulty fixture and expects a refusal naming the right line.
# The fixture states what it expects in a comment: "# refused at line N: TEXT".
file(STRINGS ${FIXTURE} expectation REGEX "^# refused at line [0-9]+: ")
if(NOT expectation)
    message(FATAL_ERROR "${FIXTURE} states no expectation")
endif()
string(REGEX REPLACE "^# refused at line ([0-9]+): (.*)$" "\\1" line "${expectation}")
string(REGEX REPLACE "^# refused at line ([0-9]+): (.*)$" "\\2" text "${expectation}")

execute_process(COMMAND ${COMPILER} --root ${ROOT} ${FIXTURE}
    RESULT_VARIABLE result ERROR_VARIABLE output OUTPUT_VARIABLE ignored)
file(RELATIVE_PATH shown ${ROOT} ${FIXTURE})
if(result EQUAL 0)
    message(FATAL_ERROR "the compiler accepted ${shown}")
endif()
string(FIND "${output}" "${shown}:${line}: ${text}" at)
if(at EQUAL -1)
    message(FATAL_ERROR "expected '${shown}:${line}: ${text}...', got: ${output}")
endif()
