# SPDX-License-Identifier: MIT
# `cpack -G DEB` in a build folder: two Debian 12 packages of the desktop install, one per
# install component: `wheelwright` (component app) and `wheelwright-tools` (component tools).
# Included last by desktop/CMakeLists.txt, once every component has its install rules.
#
# Neither package has maintainer scripts. CPack would write ldconfig calls into postinst and
# postrm for any shared object in /usr/lib or a folder directly under it; the audio module is
# loaded by its path from the program, so it lies one level deeper (lib/<multiarch>/wheelwright)
# where no such call is made, and nothing is left for `apt-get remove` to keep (no `rc` state).
set(CPACK_PACKAGE_NAME wheelwright)
set(CPACK_PACKAGE_VENDOR "The Wheelwright developers")
set(CPACK_PACKAGE_INSTALL_DIRECTORY wheelwright)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The packages are for players: no debugging symbols, whatever the build type.
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING IGNORE)

set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${WHEELWRIGHT_PACKAGE_CONTACT})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs and the audio module link come from dpkg-shlibdeps.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# Each package's description: its summary line, then the long text (no summary of the whole
# project is set, so CPack prepends none).
set(CPACK_DEBIAN_APP_PACKAGE_NAME wheelwright)
set(CPACK_DEBIAN_APP_DESCRIPTION "Lottery wheels for the 5-from-59 game
Spreads a pool of numbers over tickets that guarantee a match of two, three
or four when all five numbers drawn lie in the pool.")
# What the program loads at run time does not show in its links: the QML modules its layouts
# import (the layouts themselves are compiled in; these are the modules a full walk through the
# screens loads from disk), the X11 platform plugin, and, recommended, Wayland's and the
# monospaced font of the ticket lines.
set(CPACK_DEBIAN_APP_PACKAGE_DEPENDS
    "qml6-module-qtqml, qml6-module-qtquick, qml6-module-qtquick-layouts, qml6-module-qtqml-workerscript, qt6-qpa-plugins")
set(CPACK_DEBIAN_APP_PACKAGE_RECOMMENDS "qt6-wayland, fonts-dejavu-core")

set(CPACK_DEBIAN_TOOLS_PACKAGE_NAME wheelwright-tools)
set(CPACK_DEBIAN_TOOLS_DESCRIPTION "Command-line tools of the Wheelwright lottery wheels
wheelwright-wheels lists, shows, checks and draws the wheels of the
Wheelwright catalogue, and narrows a wheel to a smaller pool;
wheelwright-search finds such wheels (annealing, greedy completion, covers by
group orbits, designs on parts of the pool) and reruns the recorded searches
that built the catalogue.")
# The orbit covers run cbc, and long searches are campaigns of commands for GNU parallel.
set(CPACK_DEBIAN_TOOLS_PACKAGE_SUGGESTS "coinor-cbc, parallel")

include(CPack)
