# Installs what the desktop reads into a fresh folder and checks it as the desktop would: the AppStream description
# validates, each icon is a PNG of its size, and the entry handles the game's links. Then installs the whole game into a
# new folder and into one that other programs use, and checks that uninstalling leaves both as they were, with no link
# handed to an entry that is gone, and no list of what it removed in the build. cmake -DBUILD=FOLDER -DPREFIX=FOLDER -P
# CheckInstall.cmake
cmake_policy(VERSION 3.25)
find_program(update_index update-desktop-database REQUIRED)
set(root "${PREFIX}")
file(REMOVE_RECURSE "${root}")
file(MAKE_DIRECTORY "${root}")

function(install_into prefix)
  execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" ${ARGN} --prefix "${prefix}" OUTPUT_QUIET
                  COMMAND_ERROR_IS_FATAL ANY)
endfunction()
function(uninstall_from prefix)
  execute_process(COMMAND "${CMAKE_COMMAND}" "-DINSTALLS=${BUILD}/installs" "-DPREFIX=${prefix}" -P
                          "${CMAKE_CURRENT_LIST_DIR}/../../cmake/Uninstall.cmake"
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
endfunction()
# Every entry that the index of link handlers names is there; `index` gets the index.
function(check_handlers applications)
  set(index)
  if(EXISTS "${applications}/mimeinfo.cache")
    file(READ "${applications}/mimeinfo.cache" index)
  endif()
  string(REGEX MATCHALL "[^=;\n]+\\.desktop" entries "${index}")
  foreach(entry IN LISTS entries)
    if(NOT EXISTS "${applications}/${entry}")
      message(FATAL_ERROR "${applications}/mimeinfo.cache hands links to ${entry}, which is gone")
    endif()
  endforeach()
  set(index "${index}" PARENT_SCOPE)
endfunction()
function(list_tree folder)
  file(GLOB_RECURSE tree LIST_DIRECTORIES true RELATIVE "${folder}" "${folder}/*")
  list(SORT tree)
  set(tree "${tree}" PARENT_SCOPE)
endfunction()

set(PREFIX "${root}/desktop")
install_into("${PREFIX}" --component desktop)

execute_process(COMMAND appstreamcli validate --no-net "${PREFIX}/share/metainfo/com.vexaqu.kivora.metainfo.xml"
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the metainfo file does not validate")
endif()

foreach(size 16 22 24 32 48 64 128 256 512)
  set(icon "${PREFIX}/share/icons/hicolor/${size}x${size}/apps/kivora.png")
  if(NOT EXISTS "${icon}")
    message(FATAL_ERROR "no ${size}x${size} icon")
  endif()
  # The signature, then the header chunk's length and name, then the width and the height.
  file(READ "${icon}" header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 0 32 start)
  string(SUBSTRING "${header}" 32 16 dimensions)
  math(EXPR expected "(${size} << 32) | ${size}" OUTPUT_FORMAT HEXADECIMAL)
  string(REPLACE "0x" "" expected "${expected}")
  string(LENGTH "${expected}" length)
  math(EXPR padding "16 - ${length}")
  string(REPEAT "0" ${padding} zeros)
  if(NOT start STREQUAL "89504e470d0a1a0a0000000d49484452" OR NOT dimensions STREQUAL "${zeros}${expected}")
    message(FATAL_ERROR "${icon} is not a PNG of ${size} x ${size} pixels")
  endif()
endforeach()
foreach(file share/icons/hicolor/scalable/apps/kivora.svg share/applications/kivora.desktop)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "${file} is missing")
  endif()
endforeach()
check_handlers("${PREFIX}/share/applications")
if(NOT index MATCHES "\nx-scheme-handler/vexaqu-kivora=kivora\\.desktop;")
  message(FATAL_ERROR "the entry is not in the index of link handlers:\n${index}")
endif()
uninstall_from("${PREFIX}")
if(EXISTS "${PREFIX}")
  list_tree("${PREFIX}")
  message(FATAL_ERROR "uninstalling what the desktop reads leaves ${tree}")
endif()

# A folder that the installation makes goes again, with those it made above the prefix.
set(new "${root}/new place/usr")
install_into("${new}")
install_into("${new}")
uninstall_from("${new}")
if(EXISTS "${root}/new place")
  list_tree("${root}/new place")
  message(FATAL_ERROR "uninstalling leaves ${tree}")
endif()
# CMake's list of what was installed, which sudo would have written as root's.
if(EXISTS "${BUILD}/install_manifest.txt")
  message(FATAL_ERROR "uninstalling leaves the list of what it removed")
endif()

# In a folder that other programs use, their files and their link handlers stay, and the index is as before.
set(shared "${root}/shared place")
file(MAKE_DIRECTORY "${shared}/bin")
file(WRITE "${shared}/share/icons/hicolor/48x48/apps/other.png" "")
file(WRITE "${shared}/share/applications/other.desktop" "[Desktop Entry]
Type=Application
Name=Other
Exec=other %u
MimeType=x-scheme-handler/other;
")
execute_process(COMMAND "${update_index}" "${shared}/share/applications" COMMAND_ERROR_IS_FATAL ANY)
list_tree("${shared}")
set(before "${tree}")
check_handlers("${shared}/share/applications")
set(index_before "${index}")
install_into("${shared}")
uninstall_from("${shared}")
list_tree("${shared}")
if(NOT tree STREQUAL before)
  message(FATAL_ERROR "uninstalling from a shared folder leaves ${tree}\ninstead of ${before}")
endif()
check_handlers("${shared}/share/applications")
if(NOT index STREQUAL index_before)
  message(FATAL_ERROR "the index of link handlers is not as before:\n${index}")
endif()
