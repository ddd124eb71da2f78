# The game looks for its files in ../share/kivora from where it lies, so the build folder and an installation have
# the same shape and either can be moved.
configure_file(content/config.json "${CMAKE_BINARY_DIR}/share/kivora/config.json" COPYONLY)

install(TARGETS kivora DESTINATION bin)
install(DIRECTORY "${CMAKE_BINARY_DIR}/share/kivora" DESTINATION share PATTERN ".*" EXCLUDE)
# What the desktop's menus and software centres read, which the tests install alone.
install(SCRIPT cmake/InstallDesktopEntry.cmake COMPONENT desktop)
install(FILES content/art/ui/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME kivora.svg
        COMPONENT desktop)
install(DIRECTORY "${CMAKE_BINARY_DIR}/share/icons/hicolor" DESTINATION share/icons COMPONENT desktop)
install(FILES packaging/com.vexaqu.kivora.metainfo.xml DESTINATION share/metainfo COMPONENT desktop)
