# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made by cpack -G DEB in a build folder
# (scripts/make-package.sh): what the install rules put under /usr, with the
# copyright file and the changelog Debian's tools look for.
include(GNUInstallDirs)

set(TOURBELIN_MAINTAINER "The Tourbelin developers <tourbelin@users.noreply.github.com>"
    CACHE STRING "The package's Maintainer field")

# Debian wants changelogs compressed at the highest level, without the name
# and time that would make two builds differ.
find_program(GZIP_EXECUTABLE gzip REQUIRED)
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog)
add_custom_command(
    OUTPUT ${changelog}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/packaging/changelog ${changelog}
    COMMAND ${GZIP_EXECUTABLE} -9nf ${changelog}
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
    COMMENT "Compressing the changelog"
    VERBATIM)
add_custom_target(tourbelin_changelog ALL DEPENDS ${changelog}.gz)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/tourbelin)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${changelog}.gz DESTINATION ${doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tourbelin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tourbelin developers")
set(CPACK_PACKAGE_CONTACT ${TOURBELIN_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "gas of particles in a container, for physics classes")
# The long description as Debian shows it: lines of less than 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Tourbelin shows pupils a closed container of gas as a cloud of moving"
    "particles. They choose the number of particles (20 to 200), raise or lower"
    "their speed, and watch a temperature gauge, a pressure gauge and the count"
    "of hits on a surface every five seconds. A second screen, the catalogue,"
    "shows the fifteen titles of the collection as picture tiles with a short"
    "description of each."
    ""
    "The interface is in French. The program fills the screen, shows its pixels"
    "enlarged on projectors of 3840 x 2160 and more, and can also run in a"
    "window.")

# Installed with DESTDIR under the final prefix, so that what the install
# rules write (the desktop entry's Exec) names /usr and not the staging folder.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The faces the program names, fc-cache, and fontconfig's library, which the
# program loads only while it looks faces up (so dpkg-shlibdeps does not see it).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, fontconfig, libfontconfig1")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
