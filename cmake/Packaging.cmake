# SPDX-License-Identifier: LGPL-2.1-or-later
# The Debian package: what `cmake --install` puts in place, nothing else.
# `cpack -G DEB` in the build folder makes it; lintian finds no fault in it.

# The manual page and the changelog, compressed as Debian keeps them.
find_program(QUELT_GZIP gzip REQUIRED)
set(quelt_compressed_docs)
foreach(doc resources/man/quelt.1 resources/desktop/changelog)
  get_filename_component(name ${doc} NAME)
  set(compressed ${CMAKE_BINARY_DIR}/doc/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
    COMMAND sh -c "${QUELT_GZIP} -9 -n -c \"$1\" >\"$2\"" sh ${PROJECT_SOURCE_DIR}/${doc} ${compressed}
    DEPENDS ${PROJECT_SOURCE_DIR}/${doc} VERBATIM)
  list(APPEND quelt_compressed_docs ${compressed})
endforeach()
add_custom_target(quelt_docs ALL DEPENDS ${quelt_compressed_docs})
install(FILES ${CMAKE_BINARY_DIR}/doc/quelt.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_BINARY_DIR}/doc/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_PACKAGE_NAME quelt)
set(CPACK_PACKAGE_VENDOR "The quelt developers")
set(CPACK_PACKAGE_CONTACT "The quelt developers <quelt@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "front-end window of an emulator product")
# Lines of at most 80 characters, as Debian's tools show them.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "A main window with a black display area and a menu bar, and dialogs for"
  "graphics, sound and motion-video settings and for two memory card slots,"
  "each built at start-up from a window description kept as data. On X11 and"
  "Wayland, with the classic window frame where a compositor draws none."
  "It emulates nothing, reads nothing from outside and saves nothing.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY quelt)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# An emulator's front end, as Debian files emulators.
set(CPACK_DEBIAN_PACKAGE_SECTION otherosfs)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the Qt and C++ libraries the program links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The menus and file dialogs of Wayland desktops need Qt's Wayland plugin;
# the program runs without it on X11.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)

include(CPack)
