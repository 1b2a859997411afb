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
# The maintainer named in the package: whoever builds a release sets it
# (-DFALDORAN_PACKAGE_MAINTAINER="Name <address>").
set(FALDORAN_PACKAGE_MAINTAINER "Faldoran developers <faldoran@users.noreply.github.com>"
    CACHE STRING "The Debian package's Maintainer field")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${FALDORAN_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

# The libraries' packages from the binaries themselves where dpkg-shlibdeps
# is there (dpkg-dev); otherwise the Qt runtime packages by name. The
# windows and the picture's captions are drawn in Liberation Sans, the
# figures, labels and Mohr diagrams in DejaVu Sans (its Greek letters).
#
# GDAL and PROJ are opened with dlopen (spreadsheets and map files by the
# programs, by soname; the local frame and GeoJSON by the maps module), so
# dpkg-shlibdeps cannot see the programs need them: their runtime packages
# are named here, found from the library files the build uses (dpkg -S),
# or, without dpkg, by Debian's rule lib<name><soversion> (libgdal32,
# libproj25).
function(faldoran_runtime_package out library fallback)
  find_library(FALDORAN_${out}_FILE ${library})
  set(package "")
  if(FALDORAN_${out}_FILE)
    file(REAL_PATH "${FALDORAN_${out}_FILE}" real)
    find_program(DPKG_QUERY dpkg-query)
    if(DPKG_QUERY)
      execute_process(COMMAND ${DPKG_QUERY} -S "${real}" OUTPUT_VARIABLE owner ERROR_QUIET RESULT_VARIABLE failed)
      if(NOT failed AND owner MATCHES "^([a-z0-9][a-z0-9.+-]*)(:[a-z0-9]+)?:")
        set(package "${CMAKE_MATCH_1}")
      endif()
    endif()
    if(NOT package)
      get_filename_component(name "${real}" NAME)
      if(name MATCHES "^lib([a-z0-9_]+)\\.so\\.([0-9]+)")
        set(package "lib${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
      endif()
    endif()
  endif()
  if(NOT package)
    set(package "${fallback}")
  endif()
  set(${out} "${package}" PARENT_SCOPE)
endfunction()
faldoran_runtime_package(gdal_package gdal libgdal32)
faldoran_runtime_package(proj_package proj libproj25)
set(map_packages "${gdal_package}, ${proj_package}")
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${map_packages}, fonts-liberation, fonts-dejavu-core")
else()
  faldoran_runtime_package(csv_package csv libcsv3)
  faldoran_runtime_package(freexl_package freexl libfreexl1)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6widgets6, libqt6gui6, libqt6svg6, libqt6core6, libc6, libstdc++6, libgcc-s1, libtbb12, zlib1g, ${csv_package}, ${freexl_package}, ${map_packages}, fonts-liberation, fonts-dejavu-core")
endif()
if(FALDORAN_PYTHON_MODULE)
  # The module is built for one Python (its file name carries the version
  # tag): the package installs only beside that Python, where it loads,
  # rather than install a module that a newer Python would not see.
  math(EXPR next_minor "${FALDORAN_PYTHON_VERSION_MINOR} + 1")
  set(python_major_minor "${FALDORAN_PYTHON_VERSION_MAJOR}.${FALDORAN_PYTHON_VERSION_MINOR}")
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS
         ", python3 (>= ${python_major_minor}), python3 (<< ${FALDORAN_PYTHON_VERSION_MAJOR}.${next_minor})")
  set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "python3-numpy")
endif()

include(CPack)
