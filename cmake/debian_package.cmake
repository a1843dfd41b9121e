# SPDX-License-Identifier: MIT
# `cpack -G DEB` in a build folder: a Debian 12 package of the desktop install.
set(CPACK_PACKAGE_NAME wheelwright)
set(CPACK_PACKAGE_VENDOR "The Wheelwright developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Lottery wheels for the 5-from-59 game")
set(CPACK_PACKAGE_DESCRIPTION
    "Spreads a pool of numbers over tickets that guarantee a match of two, three\nor four when all five numbers drawn lie in the pool.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY wheelwright)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The package is for players: no debugging symbols, whatever the build type.
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(WHEELWRIGHT_PACKAGE_CONTACT "The Wheelwright developers <maintainers@wheelwright.invalid>"
    CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${WHEELWRIGHT_PACKAGE_CONTACT})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The Qt libraries the program and its audio module link come from dpkg-shlibdeps. What it loads at run time does
# not show in its links: the QML modules its layouts import (the layouts themselves are
# compiled in; these are the modules a full walk through the screens loads from disk), the X11
# platform plugin, and, recommended, Wayland's and the monospaced font of the ticket lines.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qml6-module-qtqml, qml6-module-qtquick, qml6-module-qtquick-layouts, qml6-module-qtqml-workerscript, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-dejavu-core")

include(CPack)
