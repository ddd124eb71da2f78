# Runs first in every installation: notes which of the folders that it writes into are missing, since those are the
# ones that the uninstall target may take away again, and whether the desktop's index of link handlers is there.
cmake_policy(VERSION 3.25)
cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE kivora_prefix)
string(REGEX REPLACE "(.)/+$" "\\1" kivora_prefix "${kivora_prefix}")
set(kivora_root "$ENV{DESTDIR}${kivora_prefix}")

# Where Install.cmake and InstallDesktopEntry.cmake put files, and the folders inside the two trees copied whole.
set(folders bin share/applications share/metainfo share/icons/hicolor/scalable/apps)
foreach(tree share/kivora share/icons/hicolor)
  list(APPEND folders "${tree}")
  file(GLOB_RECURSE inside LIST_DIRECTORIES true RELATIVE "${kivora_build}/${tree}" "${kivora_build}/${tree}/*")
  foreach(entry IN LISTS inside)
    if(IS_DIRECTORY "${kivora_build}/${tree}/${entry}")
      list(APPEND folders "${tree}/${entry}")
    endif()
  endforeach()
endforeach()

set(kivora_made_folders)
foreach(folder IN LISTS folders)
  cmake_path(APPEND kivora_root "${folder}" OUTPUT_VARIABLE path)
  # The folder and those above it, up to one that exists.
  while(NOT IS_DIRECTORY "${path}" AND NOT path IN_LIST kivora_made_folders)
    list(APPEND kivora_made_folders "${path}")
    cmake_path(GET path PARENT_PATH parent)
    if(parent STREQUAL path)
      break()
    endif()
    set(path "${parent}")
  endwhile()
endforeach()

cmake_path(APPEND kivora_root share applications mimeinfo.cache OUTPUT_VARIABLE kivora_handler_index)
if(EXISTS "${kivora_handler_index}")
  set(kivora_made_index OFF)
else()
  set(kivora_made_index ON)
endif()
