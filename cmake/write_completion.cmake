# SPDX-License-Identifier: MIT
# Writes PROGRAM's bash completion (its `--completion bash`) to OUTPUT; a failure stops the build.
execute_process(COMMAND ${PROGRAM} --completion bash OUTPUT_FILE ${OUTPUT}.partial
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    file(REMOVE ${OUTPUT}.partial)
    message(FATAL_ERROR "${PROGRAM} --completion bash failed: ${result}")
endif()
file(RENAME ${OUTPUT}.partial ${OUTPUT})
