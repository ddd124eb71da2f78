# The game looks for its files in ../share/kivora from where it lies, so the build folder and an installation have
# the same shape and either can be moved.
configure_file(content/config.json "${CMAKE_BINARY_DIR}/share/kivora/config.json" COPYONLY)

# Each user's installations are noted here, one file a user and prefix, so that the uninstall target undoes exactly
# what the same user installed, also after an installation with sudo and another without. The folder is the user's, so
# that a note that sudo wrote does not keep the build folder from being removed.
set(KIVORA_INSTALLS "${CMAKE_BINARY_DIR}/installs")
file(MAKE_DIRECTORY "${KIVORA_INSTALLS}")
install(CODE "set(kivora_build [==[${CMAKE_BINARY_DIR}]==])
set(kivora_installs [==[${KIVORA_INSTALLS}]==])
include([==[${CMAKE_CURRENT_LIST_DIR}/InstallStart.cmake]==])" ALL_COMPONENTS)

install(TARGETS kivora DESTINATION bin)
install(DIRECTORY "${CMAKE_BINARY_DIR}/share/kivora" DESTINATION share PATTERN ".*" EXCLUDE)
# What the desktop's menus and software centres read, which the tests install alone.
install(SCRIPT cmake/InstallDesktopEntry.cmake COMPONENT desktop)
install(FILES content/art/ui/app_icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME kivora.svg
        COMPONENT desktop)
install(DIRECTORY "${CMAKE_BINARY_DIR}/share/icons/hicolor" DESTINATION share/icons COMPONENT desktop)
install(FILES packaging/com.vexaqu.kivora.metainfo.xml DESTINATION share/metainfo COMPONENT desktop)

install(SCRIPT cmake/InstallRecord.cmake ALL_COMPONENTS)
# The uninstall is a script of its own, which sudo runs without the build system: run as root, that would bring the
# build up to date first and leave its files root's.
file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/uninstall.cmake" @ONLY CONTENT [===[
# Removes what the user who runs it installed from this build: cmake [-DPREFIX=FOLDER] -P uninstall.cmake, with sudo
# for what was installed with sudo.
set(INSTALLS [==[@KIVORA_INSTALLS@]==])
include([==[@CMAKE_CURRENT_LIST_DIR@/Uninstall.cmake]==])
]===])
add_custom_target(uninstall COMMAND "${CMAKE_COMMAND}" -P "${CMAKE_BINARY_DIR}/uninstall.cmake" VERBATIM)
