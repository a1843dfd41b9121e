# SPDX-License-Identifier: MIT
# What a phone build of the program needs: the package template with our manifest, Java helpers
# and icons, the package identity and SDK levels, and the Android-only sources. A phone build
# (a Qt for Android kit) packages with it; the desktop build's Android checks (tests/android)
# read the same identity and configure the same manifest.

set(WHEELWRIGHT_AD_APP_ID "ca-app-pub-0000000000000000~0000000000"
    CACHE STRING "Advertising application id for the manifest (ca-app-pub-NNNNNNNNNNNNNNNN~NNNNNNNNNN)")
set(WHEELWRIGHT_ANDROID_MIN_SDK 28 CACHE STRING "Lowest Android API level the package installs on")
set(WHEELWRIGHT_ANDROID_TARGET_SDK 35 CACHE STRING "Android API level the package targets")

set(WHEELWRIGHT_ANDROID_PACKAGE_NAME org.wheelwright.app)
# Version code from the project version: 1.2.3 becomes 10203.
math(EXPR WHEELWRIGHT_ANDROID_VERSION_CODE
     "${PROJECT_VERSION_MAJOR} * 10000 + ${PROJECT_VERSION_MINOR} * 100 + ${PROJECT_VERSION_PATCH}")

if(NOT WHEELWRIGHT_AD_APP_ID MATCHES "^[A-Za-z-]+[0-9]+~[0-9]+$")
    message(FATAL_ERROR "WHEELWRIGHT_AD_APP_ID '${WHEELWRIGHT_AD_APP_ID}' is not of the form ca-app-pub-NNNNNNNNNNNNNNNN~NNNNNNNNNN")
endif()

# The manifest with the build's advertising application id; the Qt for Android deployment
# fills in the rest (the -- %%INSERT_...%% -- values) when it packages.
function(wheelwright_android_manifest output)
    configure_file(${PROJECT_SOURCE_DIR}/android/AndroidManifest.xml.in ${output} @ONLY)
endfunction()

function(wheelwright_android_package target)
    # The template is copied into the build tree so that the manifest can carry the build's
    # advertising application id without a generated file in the sources. The stubs are the
    # build machine's stand-ins for the SDK's classes and must never reach a package.
    set(package_dir ${CMAKE_CURRENT_BINARY_DIR}/android-package)
    file(COPY ${PROJECT_SOURCE_DIR}/android/ DESTINATION ${package_dir}
         PATTERN "*.in" EXCLUDE PATTERN "stubs" EXCLUDE)
    wheelwright_android_manifest(${package_dir}/AndroidManifest.xml)

    set_target_properties(${target} PROPERTIES
        QT_ANDROID_PACKAGE_SOURCE_DIR ${package_dir}
        QT_ANDROID_PACKAGE_NAME ${WHEELWRIGHT_ANDROID_PACKAGE_NAME}
        QT_ANDROID_VERSION_NAME ${PROJECT_VERSION}
        QT_ANDROID_VERSION_CODE ${WHEELWRIGHT_ANDROID_VERSION_CODE}
        QT_ANDROID_MIN_SDK_VERSION ${WHEELWRIGHT_ANDROID_MIN_SDK}
        QT_ANDROID_TARGET_SDK_VERSION ${WHEELWRIGHT_ANDROID_TARGET_SDK}
        # Only the QML modules that our own layouts import are deployed, which keeps the APK small.
        QT_QML_ROOT_PATH "${PROJECT_SOURCE_DIR}/screens/qml;${PROJECT_SOURCE_DIR}/ads/qt;${PROJECT_SOURCE_DIR}/lifecycle")
    # The audio module is loaded, not linked, so the package is told to carry it (and, through
    # it, Qt Multimedia).
    set_property(TARGET ${target} APPEND PROPERTY QT_ANDROID_EXTRA_LIBS
                 $<TARGET_FILE:wheelwright_audio>)
endfunction()
