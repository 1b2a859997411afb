# The Debian package of the installed tree (`make package`, or `cpack -G DEB`
# in the build folder). It installs under /usr and depends on the Qt runtime
# libraries the programs link, never on the -dev packages.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME faldoran)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "re-activation of planes of weakness under a stress state")
# The summary is the synopsis line; this is the long description under it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Faldoran shows on an equal-area net which planes of weakness slip before\n"
    "intact rock fails under a given stress regime, depth and pore-fluid\n"
    "pressure. It holds the desktop program faldoran, the command-line tool\n"
    "faldoran-cli and, where it was built, the Python module faldoran.")
string(REPLACE ";" "" CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Faldoran developers <faldoran@localhost>")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

# The libraries' packages from the binaries themselves where dpkg-shlibdeps
# is there (dpkg-dev); otherwise the Qt runtime packages by name. The
# captions and labels are drawn in Liberation Sans.
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6widgets6, libqt6gui6, libqt6svg6, libqt6core6, libc6, libstdc++6, libgcc-s1, libtbb12, fonts-liberation")
endif()
if(FALDORAN_PYTHON_MODULE)
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "python3, python3-numpy")
endif()

include(CPack)
