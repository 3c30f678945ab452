# Installing the program as a desktop program, and its Debian package.
#
#   <prefix>/bin/tarnbeck                  link to the program
#   <prefix>/lib/tarnbeck/                 the program, the shared library of its code, its console
#                                          runner and its browser library, which it looks for beside
#                                          itself
#   <prefix>/share/tarnbeck/               the shipped Templates and Keywords (found from the
#                                          program's folder as ../../share/tarnbeck)
#   <prefix>/share/doc/tarnbeck/help/      the help pages (the program has them built in)
#   <prefix>/share/applications, mime/packages, icons/hicolor, metainfo, man/man1
#
# The runner stays out of bin/: another system command has its name.
set(TARNBECK_PROGRAM_DIR lib/tarnbeck)
set(TARNBECK_ID com.kestrelon.Tarnbeck)
set(TARNBECK_DESKTOP_DIR ${CMAKE_SOURCE_DIR}/resources/desktop)
# The day this version was made (AppStream metadata, manual page).
set(TARNBECK_RELEASE_DATE 2025-06-01)

install(TARGETS tarnbeck runcon RUNTIME DESTINATION ${TARNBECK_PROGRAM_DIR})
# The program's code is one shared library beside the program; the program and the browser library
# find it there.
install(TARGETS tarnbeck_program tarnbeck_browser LIBRARY DESTINATION ${TARNBECK_PROGRAM_DIR})
set_target_properties(tarnbeck tarnbeck_browser PROPERTIES INSTALL_RPATH "$ORIGIN")
install(CODE "file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
file(CREATE_LINK ../${TARNBECK_PROGRAM_DIR}/tarnbeck \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/tarnbeck\" SYMBOLIC)")

install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/seed/ DESTINATION share/tarnbeck)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/help/ DESTINATION share/doc/tarnbeck/help)

install(FILES ${TARNBECK_DESKTOP_DIR}/${TARNBECK_ID}.desktop DESTINATION share/applications)
install(FILES ${TARNBECK_DESKTOP_DIR}/${TARNBECK_ID}.mime.xml DESTINATION share/mime/packages
        RENAME ${TARNBECK_ID}.xml)
install(FILES ${TARNBECK_DESKTOP_DIR}/icons/${TARNBECK_ID}.svg DESTINATION share/icons/hicolor/scalable/apps)
foreach(size 16 22 24 32 48 64 128 256)
    install(FILES ${TARNBECK_DESKTOP_DIR}/icons/${TARNBECK_ID}-${size}.png
            DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${TARNBECK_ID}.png)
endforeach()
configure_file(${TARNBECK_DESKTOP_DIR}/${TARNBECK_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/${TARNBECK_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${TARNBECK_ID}.metainfo.xml DESTINATION share/metainfo)
configure_file(${TARNBECK_DESKTOP_DIR}/tarnbeck.1.in ${CMAKE_BINARY_DIR}/tarnbeck.1 @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/tarnbeck.1 DESTINATION share/man/man1)

# cpack -G DEB (in the build folder): tarnbeck_<version>_<arch>.deb, its dependencies read from the
# binaries. The menu entry, the file types and the icons are registered by the desktop's own
# packages when their folders change.
set(CPACK_PACKAGE_NAME tarnbeck)
set(CPACK_PACKAGE_VENDOR Kestrelon)
set(CPACK_PACKAGE_CONTACT "Kestrelon <tarnbeck@kestrelon.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor for web pages and web projects")
set(CPACK_PACKAGE_DESCRIPTION "Tarnbeck colours HTML, CSS, JavaScript, Perl and Java as they are typed,
inserts tags through wizards, makes new pages from templates and keeps snippets in a keyword
library. Web projects group the pages of a site; the on-board browser previews a page as it is
edited.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded by the toolkit, not linked: the display plugins.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, hicolor-icon-theme")
include(CPack)
