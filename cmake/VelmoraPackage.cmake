# The Debian package and the uninstall target. scripts/package.sh builds the package: it
# configures a build with the prefix /usr and the executables in /usr/games, as Debian wants
# for a package of the games section, and runs cpack there.
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "The Velmora developers")
set(CPACK_PACKAGE_CONTACT "${VELMORA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "nine-wheel video slot machine, played for play money")
set(CPACK_PACKAGE_DESCRIPTION
    "Velmora Video Slots is a single-player video slot machine for the desktop:
nine wheels in a three-by-three grid, eight pay lines, a progressive bell
pool, Cherry Roll and Bar Roll free spins, screen bonuses, Double or Nothing
(a high or low card game), Auto Spin, ten saved games, statistics, payoff
charts and sounds. All money in the game is play money.
.
The package also holds velmora-sim, which plays the machine headless and
reports its pay-back.")
if(VELMORA_HOMEPAGE)
  set(CPACK_PACKAGE_HOMEPAGE_URL "${VELMORA_HOMEPAGE}")
endif()
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # velmora_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The card game's rules text is laid out for Liberation Sans; other fonts clip it.
# SDL is loaded at run time (with the first sound), so the library scan does not see it; the game
# needs the version the build names (VELMORA_SDL_MINIMUM) or later.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, libsdl2-2.0-0 (>= ${VELMORA_SDL_MINIMUM})")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

# The copyright file and changelog a Debian package carries in its documentation folder; a plain
# install gets them too (the licence and the release notes).
set(VELMORA_DEB_DOC ${CMAKE_BINARY_DIR}/debian-doc)
file(MAKE_DIRECTORY ${VELMORA_DEB_DOC})
configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${VELMORA_DEB_DOC}/copyright @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in ${VELMORA_DEB_DOC}/changelog @ONLY)
find_program(GZIP gzip REQUIRED)
add_custom_command(
  OUTPUT ${VELMORA_DEB_DOC}/changelog.gz
  COMMAND ${GZIP} -9 -n -f -k ${VELMORA_DEB_DOC}/changelog
  DEPENDS ${VELMORA_DEB_DOC}/changelog
  COMMENT "Compressing the package changelog")
add_custom_target(velmora_deb_doc ALL DEPENDS ${VELMORA_DEB_DOC}/changelog.gz)
install(FILES ${VELMORA_DEB_DOC}/copyright ${VELMORA_DEB_DOC}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velmora)
# The package's member times are SOURCE_DATE_EPOCH, the build's own (cmake/VelmoraReproducible.cmake)
# unless the caller of cpack sets one, so the same commit gives the same package.
set(VELMORA_CPACK_CONFIG ${CMAKE_BINARY_DIR}/VelmoraCPackConfig.cmake)
file(WRITE ${VELMORA_CPACK_CONFIG}
     "if(\"\$ENV{SOURCE_DATE_EPOCH}\" STREQUAL \"\")\n"
     "  set(ENV{SOURCE_DATE_EPOCH} ${VELMORA_SOURCE_DATE_EPOCH})\n"
     "endif()\n")
set(CPACK_PROJECT_CONFIG_FILE ${VELMORA_CPACK_CONFIG})
include(CPack)

# cmake --build build --target uninstall: removes every file the last install wrote.
add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt
          -P ${PROJECT_SOURCE_DIR}/cmake/Uninstall.cmake
  COMMENT "Removing the installed files")
