# SPDX-License-Identifier: MIT
# What a phone build of the program needs: the package template with our manifest, Java helpers
# and icons, the package identity and SDK levels, and the Android-only sources. Used only when
# CMake targets Android (a Qt for Android kit); the desktop build never reads this file.

set(WHEELWRIGHT_AD_APP_ID "ca-app-pub-0000000000000000~0000000000"
    CACHE STRING "Advertising application id for the manifest (ca-app-pub-NNNNNNNNNNNNNNNN~NNNNNNNNNN)")
set(WHEELWRIGHT_ANDROID_MIN_SDK 28 CACHE STRING "Lowest Android API level the package installs on")
set(WHEELWRIGHT_ANDROID_TARGET_SDK 35 CACHE STRING "Android API level the package targets")

if(NOT WHEELWRIGHT_AD_APP_ID MATCHES "^[A-Za-z-]+[0-9]+~[0-9]+$")
    message(FATAL_ERROR "WHEELWRIGHT_AD_APP_ID '${WHEELWRIGHT_AD_APP_ID}' is not of the form ca-app-pub-NNNNNNNNNNNNNNNN~NNNNNNNNNN")
endif()

function(wheelwright_android_package target)
    # The template is copied into the build tree so that the manifest can carry the build's
    # advertising application id without a generated file in the sources.
    set(package_dir ${CMAKE_CURRENT_BINARY_DIR}/android-package)
    file(COPY ${PROJECT_SOURCE_DIR}/android/ DESTINATION ${package_dir} PATTERN "*.in" EXCLUDE)
    configure_file(${PROJECT_SOURCE_DIR}/android/AndroidManifest.xml.in
                   ${package_dir}/AndroidManifest.xml @ONLY)

    # Version code from the project version: 1.2.3 becomes 10203.
    math(EXPR version_code
         "${PROJECT_VERSION_MAJOR} * 10000 + ${PROJECT_VERSION_MINOR} * 100 + ${PROJECT_VERSION_PATCH}")

    set_target_properties(${target} PROPERTIES
        QT_ANDROID_PACKAGE_SOURCE_DIR ${package_dir}
        QT_ANDROID_PACKAGE_NAME org.wheelwright.app
        QT_ANDROID_VERSION_NAME ${PROJECT_VERSION}
        QT_ANDROID_VERSION_CODE ${version_code}
        QT_ANDROID_MIN_SDK_VERSION ${WHEELWRIGHT_ANDROID_MIN_SDK}
        QT_ANDROID_TARGET_SDK_VERSION ${WHEELWRIGHT_ANDROID_TARGET_SDK}
        # Only the QML modules that our own layouts import are deployed, which keeps the APK small.
        QT_QML_ROOT_PATH "${PROJECT_SOURCE_DIR}/screens/qml;${PROJECT_SOURCE_DIR}/ads/qt;${PROJECT_SOURCE_DIR}/lifecycle")
endfunction()
