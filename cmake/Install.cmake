# What `cmake --install` puts under the prefix, a layout that works wherever the prefix is moved:
#
#   bin/cindervale                               finds its files from its own folder, ../share/cindervale
#   share/cindervale/assets/                     the baked art, sounds, tunes and fonts (no sources)
#   share/cindervale/data/                       layouts, levels and tables
#   share/applications/cindervale.desktop        the menu entry
#   share/icons/hicolor/{256x256,scalable}/apps  its icon
#   share/doc/cindervale/                        the README and the licences of the stock art and fonts
#
# The driver, the bench and the tools stay in the build folder.
include(GNUInstallDirs)
set(CV_DESKTOP_DIR ${CMAKE_SOURCE_DIR}/data/desktop)

# The icon, drawn once for the desktop and for the window itself.
add_custom_command(
  OUTPUT ${CV_ASSETS_DIR}/icon.png
  COMMAND cindervale-bake sprite ${CV_DESKTOP_DIR}/cindervale.svg ${CV_ASSETS_DIR}/icon.png --size 256x256
  DEPENDS ${CV_DESKTOP_DIR}/cindervale.svg cindervale-bake
  COMMENT "Drawing the icon"
  VERBATIM)
add_custom_target(cv_icon DEPENDS ${CV_ASSETS_DIR}/icon.png)
add_dependencies(cv_assets cv_icon)

install(TARGETS cindervale RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The release build keeps its debug information for the profiler; the installed game goes without it.
if(CMAKE_STRIP)
  set(cv_installed_game "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/cindervale")
  install(CODE "execute_process(COMMAND \"${CMAKE_STRIP}\" --strip-debug \"${cv_installed_game}\" COMMAND_ERROR_IS_FATAL ANY)")
endif()
install(DIRECTORY ${CV_ASSETS_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/cindervale/assets)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/cindervale/data
        PATTERN desktop EXCLUDE
        PATTERN gallery.txt EXCLUDE)
install(FILES ${CV_DESKTOP_DIR}/cindervale.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CV_ASSETS_DIR}/icon.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps
        RENAME cindervale.png)
install(FILES ${CV_DESKTOP_DIR}/cindervale.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
set(CV_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/cindervale)
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CV_DOC_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/art/licenses/ DESTINATION ${CV_DOC_DIR}/licenses)
