# SPDX-License-Identifier: MIT
# A command-line tool's manual page, made by help2man from the tool's own help text, and its
# bash completion, written by the tool from its option tables: both at build time, so neither can
# drift from the program. They install with the tools' package component.
include(GNUInstallDirs)
find_program(WHEELWRIGHT_HELP2MAN help2man REQUIRED)
find_program(WHEELWRIGHT_GZIP gzip REQUIRED)

function(wheelwright_tool_documents target summary)
    set(page ${CMAKE_CURRENT_BINARY_DIR}/${target}.1)
    set(completion ${CMAKE_CURRENT_BINARY_DIR}/${target}.bash)
    add_custom_command(
        OUTPUT ${page}.gz
        COMMAND ${WHEELWRIGHT_HELP2MAN} --no-info --section 1 --name ${summary}
                --help-option=--help-all --version-option=--version --output ${page}
                ./$<TARGET_FILE_NAME:${target}>
        COMMAND ${WHEELWRIGHT_GZIP} -9nf ${page}
        # help2man runs the program through a shell, unquoted: named from its own folder, a
        # build folder with a blank in its path still works.
        WORKING_DIRECTORY $<TARGET_FILE_DIR:${target}>
        DEPENDS ${target}
        COMMENT "Writing the manual page of ${target}"
        VERBATIM)
    add_custom_command(
        OUTPUT ${completion}
        COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:${target}> -DOUTPUT=${completion}
                -P ${PROJECT_SOURCE_DIR}/cmake/write_completion.cmake
        DEPENDS ${target} ${PROJECT_SOURCE_DIR}/cmake/write_completion.cmake
        COMMENT "Writing the bash completion of ${target}"
        VERBATIM)
    add_custom_target(${target}_documents ALL DEPENDS ${page}.gz ${completion})
    set_property(TARGET ${target} PROPERTY WHEELWRIGHT_COMPLETION ${completion})
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT tools)
    install(FILES ${completion} DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
            RENAME ${target} COMPONENT tools)
endfunction()
