# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: everything `cmake --install` installs, under /usr, packed by CPack's
# DEB generator (scripts/package.sh runs it). Its dependencies are found by dpkg-shlibdeps
# from the libraries the programs really link, plus the Qt platform plugins that the editor
# loads at run time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ziru-ladder)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "ZIRU Ladder Editor developers")
set(CPACK_PACKAGE_CONTACT "${ZIRU_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "ladder diagram editor for LX7 programmable relays")
set(CPACK_PACKAGE_DESCRIPTION
    "The ZIRU Ladder Editor programs the LX7 family of small programmable relays:
draw the relay's program as a ladder diagram, set its function blocks, design
what its display shows, check the program, simulate it on screen, download it
to the relay over a serial port and print it, in English or in Turkish.
.
The package holds the editor (ziru-ladder), the command-line tool (ziru) and
an emulated relay on a pseudo-terminal (lx7-emulator).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION electronics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${ZIRU_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

# Debian wants the manual pages and the changelog compressed, and a changelog at all: the
# install rules keep the plain pages (`man` reads both); the package's tree gets its own.
set(ZIRU_DEB_VERSION "${PROJECT_VERSION}-${CPACK_DEBIAN_PACKAGE_RELEASE}")
execute_process(COMMAND date -R -u -d "${ZIRU_RELEASE_DATE}"
    OUTPUT_VARIABLE ZIRU_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE)
configure_file(${PROJECT_SOURCE_DIR}/data/debian/changelog.in
    ${CMAKE_BINARY_DIR}/data/changelog.Debian @ONLY)
set(CPACK_ZIRU_CHANGELOG ${CMAKE_BINARY_DIR}/data/changelog.Debian)
set(CPACK_ZIRU_DOCDIR ${ZIRU_INSTALL_DOCDIR})
set(CPACK_ZIRU_MANDIR ${CMAKE_INSTALL_MANDIR})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian_tree.cmake)

include(CPack)
