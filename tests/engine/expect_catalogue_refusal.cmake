# SPDX-License-Identifier: MIT
# Runs the wheel compiler on the catalogue's own files with one of them left out (LEAVE_OUT, a
# file name in engine/wheels/) or one more added (ADD, a path), and expects a refusal whose
# message holds TEXT (and TEXT2, TEXT3 when given: every fault of the set is named in one run).
file(GLOB wheels ${ROOT}/engine/wheels/*.wheels)
list(SORT wheels)
if(LEAVE_OUT)
    list(FIND wheels ${ROOT}/engine/wheels/${LEAVE_OUT} at)
    if(at EQUAL -1)
        message(FATAL_ERROR "engine/wheels/${LEAVE_OUT} does not exist, so it cannot be left out")
    endif()
    list(REMOVE_AT wheels ${at})
endif()
if(ADD)
    list(APPEND wheels ${ADD})
endif()

execute_process(COMMAND ${COMPILER} --root ${ROOT} ${wheels}
    RESULT_VARIABLE result ERROR_VARIABLE output OUTPUT_VARIABLE ignored)
if(result EQUAL 0)
    message(FATAL_ERROR "the compiler accepted the set")
endif()
foreach(text IN ITEMS "${TEXT}" "${TEXT2}" "${TEXT3}")
    string(FIND "${output}" "${text}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "expected '${text}', got: ${output}")
    endif()
endforeach()
