# SPDX-License-Identifier: MIT
# Runs the configure-time check of the ad-unit identifier on VALUE, as a configure would.
execute_process(
    COMMAND ${CMAKE_COMMAND} -DWHEELWRIGHT_AD_UNIT_ID=${VALUE} -P ${MODULE}
    RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(VERDICT STREQUAL "accepted" AND NOT result EQUAL 0)
    message(FATAL_ERROR "'${VALUE}' was refused: ${err}")
elseif(VERDICT STREQUAL "refused")
    if(result EQUAL 0)
        message(FATAL_ERROR "'${VALUE}' was accepted")
    endif()
    string(REGEX REPLACE "[ \n]+" " " err "${err}")  # CMake wraps long messages
    if(NOT err MATCHES "WHEELWRIGHT_AD_UNIT_ID '.*' is malformed: ")
        message(FATAL_ERROR "the refusal does not say what is wrong: ${err}")
    endif()
endif()
