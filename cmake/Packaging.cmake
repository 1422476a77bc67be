# The Debian package: what `cmake --install` puts in place, nothing else.
# `cpack -G DEB` in the build folder makes it.
set(CPACK_PACKAGE_NAME quelt)
set(CPACK_PACKAGE_VENDOR "The quelt developers")
set(CPACK_PACKAGE_CONTACT "The quelt developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "front-end window of an emulator product")
set(CPACK_PACKAGE_DESCRIPTION
    "A main window with a black display area and a menu bar, and dialogs for graphics, sound and \
motion-video settings and for two memory card slots, each built at start-up from a window \
description kept as data. It emulates nothing, reads nothing from outside and saves nothing.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY quelt)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the Qt and C++ libraries the program links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The menus and file dialogs of Wayland desktops need Qt's Wayland plugin;
# the program runs without it on X11.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)

include(CPack)
