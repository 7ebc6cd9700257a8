# What `cmake --install` and the Debian package (cpack -G DEB) put under the prefix: the
# program, its window module where the program looks for it (../lib/vant from bin), the
# desktop entry, the icons, the AppStream metainfo and the manual page. The fonts are
# compiled into the program, so no data files go with it.

set(VANT_APP_ID org.orvaldex.vant)

install(TARGETS vant RUNTIME DESTINATION bin)
install(TARGETS vant_sdl LIBRARY DESTINATION ${VANT_MODULE_DIR})

install(FILES data/desktop/${VANT_APP_ID}.desktop DESTINATION share/applications)
configure_file(data/desktop/${VANT_APP_ID}.metainfo.xml
  ${CMAKE_BINARY_DIR}/install/${VANT_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/install/${VANT_APP_ID}.metainfo.xml DESTINATION share/metainfo)
foreach(size 16 32 48 64 128 256)
  install(FILES data/desktop/icons/${size}x${size}.png
    DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${VANT_APP_ID}.png)
endforeach()
install(FILES data/desktop/icons/vant.svg
  DESTINATION share/icons/hicolor/scalable/apps RENAME ${VANT_APP_ID}.svg)
configure_file(data/vant.1.in ${CMAKE_BINARY_DIR}/install/vant.1 @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/install/vant.1 DESTINATION share/man/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vant)
set(CPACK_PACKAGE_VENDOR "The Orvaldex team")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "The Orvaldex VANT menu system on a virtual PC")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Orvaldex team")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_STRIP_FILES ON)
# The libraries the program and its module link, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL draws the window's title bar itself where the compositor leaves it to the program (GNOME,
# Weston): through libdecor, which needs one of its plugins.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libdecor-0-plugin-1-cairo")
include(CPack)
