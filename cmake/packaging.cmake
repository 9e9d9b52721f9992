# SPDX-License-Identifier: MIT
# The Debian package of the program, made by a plain `cpack` in a Release build directory
# (scripts/package adds the checks: desktop files, lintian). It installs under /usr what
# `cmake --install` installs under its prefix, plus the documents Debian asks of every package.

set(PX_PACKAGE_MAINTAINER "Parabolix Studio developers <developers@parabolix.invalid>"
    CACHE STRING "Maintainer field of the Debian package")

# Directories made by the install get the usual 0755, whatever the umask of the one who builds.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# Debian wants the manual page and the changelog compressed, with no time stamp in the archive
# so that the package is the same at every build.
find_program(PX_GZIP gzip REQUIRED)
set(px_docs ${PROJECT_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${px_docs})
# The manual page names the version: it is written from its template first.
configure_file(app/parabolix-studio.1.in ${PROJECT_BINARY_DIR}/app/parabolix-studio.1 @ONLY)
foreach(doc ${PROJECT_BINARY_DIR}/app/parabolix-studio.1 ${PROJECT_SOURCE_DIR}/packaging/changelog)
    get_filename_component(name ${doc} NAME)
    add_custom_command(OUTPUT ${px_docs}/${name}.gz
        COMMAND ${CMAKE_COMMAND} -E copy ${doc} ${px_docs}/${name}
        COMMAND ${PX_GZIP} -9nf ${px_docs}/${name}
        DEPENDS ${doc}
        VERBATIM)
endforeach()
add_custom_target(px_packaging_docs ALL
    DEPENDS ${px_docs}/parabolix-studio.1.gz ${px_docs}/changelog.gz)

install(FILES ${px_docs}/parabolix-studio.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES packaging/copyright ${px_docs}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME parabolix-studio)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Parabolix Studio developers")
set(CPACK_PACKAGE_CONTACT ${PX_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PX_STRIP ${CMAKE_STRIP})
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian-strip.cmake)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS ${CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS})

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${PX_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries come from dpkg-shlibdeps; the fonts are the substitutes the windows ask for by
# name, which no library link reveals.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# With the print system's lp command, a print queue that refuses the page is reported; with
# Qt's Wayland plug-in the windows open natively on a Wayland desktop, not through XWayland;
# with Qt's own translations its standard buttons and context menus speak the desktop's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "cups-client, qt6-wayland, qt6-translations-l10n")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "explorer of the quadratic equation for the classroom")
# The summary is the synopsis line; this is the extended description below it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Parabolix Studio teaches the quadratic equation y = a·x² + b·x + c. The
student sets the three coefficients with scroll bars or by typing a number,
and the program redraws the graph on two axes, with zoom, computes the two
roots, real or complex, and writes the equation in factored form.

Explanations of the forms of the equation, the roots and the factors open
at a click; help topics come from a small text file, and the window can be
printed.")

include(CPack)
