# The Debian package of the module, pyrolume_<version>_<arch>.deb, made by
# `cpack --config CPackConfig.cmake` from the install rules: the program in
# /usr/libexec/xscreensaver, the pane description, the presets, the manual page.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pyrolume)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Quillmark <pyrolume@example.org>")
set(CPACK_PACKAGE_VENDOR Quillmark)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://pyrolume.example.org/)
# The shared libraries' packages, found by dpkg-shlibdeps; the daemon that runs it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xscreensaver)
set(CPACK_DEBIAN_PACKAGE_ENHANCES xscreensaver)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "bursts of coloured particles for XScreenSaver")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Pyrolume draws endless bursts of coloured particles that start on a ring or a
spiral, wait in the core, then fly outward and leave soft glowing trails. This
is its XScreenSaver module, with the nineteen shipped presets; it reads the
preset files and the settings file of the Windows saver.")
include(CPack)
