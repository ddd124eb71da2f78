# The game looks for its files in ../share/kivora from where it lies, so the build folder and an installation have
# the same shape and either can be moved.
configure_file(content/config.json "${CMAKE_BINARY_DIR}/share/kivora/config.json" COPYONLY)

install(TARGETS kivora DESTINATION bin)
install(DIRECTORY "${CMAKE_BINARY_DIR}/share/kivora" DESTINATION share)
install(FILES packaging/kivora.desktop DESTINATION share/applications)
# The icon borrows baked pictures, so it is taken out of the interface bundle.
install(CODE "
  execute_process(COMMAND \"$<TARGET_FILE:kivora>\" --write-icon \"${CMAKE_BINARY_DIR}/kivora.png\"
                  COMMAND_ERROR_IS_FATAL ANY)")
install(FILES "${CMAKE_BINARY_DIR}/kivora.png" DESTINATION share/icons/hicolor/512x512/apps)
