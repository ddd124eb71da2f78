# Runs last in every installation: notes what it wrote, for the uninstall target, beside what the same user installed
# into the same prefix before. A staged installation is left to the package that is made of it.
cmake_policy(VERSION 3.25)
# CMake writes its own list of the files next, and cannot replace one that another user's installation left. Since
# the note below keeps what the uninstall target needs, an old list can go.
if(CMAKE_INSTALL_COMPONENT)
  file(REMOVE "${kivora_build}/install_manifest_${CMAKE_INSTALL_COMPONENT}.txt")
else()
  file(REMOVE "${kivora_build}/install_manifest.txt")
endif()

if(NOT "$ENV{DESTDIR}" STREQUAL "")
  return()
endif()

execute_process(COMMAND id -u OUTPUT_VARIABLE user OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
string(MD5 key "${kivora_prefix}")
set(record "${kivora_installs}/${user}-${key}.txt")

set(file ${CMAKE_INSTALL_MANIFEST_FILES})
set(folder ${kivora_made_folders})
# The index is ours if this installation or an earlier one into the same prefix made it.
set(index)
if(kivora_made_index AND EXISTS "${kivora_handler_index}")
  set(index "${kivora_handler_index}")
endif()
if(EXISTS "${record}")
  file(STRINGS "${record}" lines)
  foreach(line IN LISTS lines)
    if(line MATCHES "^(file|folder|index) (.*)$")
      list(APPEND ${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
    endif()
  endforeach()
endif()

set(text "prefix ${kivora_prefix}\n")
foreach(kind file folder index)
  list(REMOVE_DUPLICATES ${kind})
  foreach(path IN LISTS ${kind})
    string(APPEND text "${kind} ${path}\n")
  endforeach()
endforeach()
file(WRITE "${record}" "${text}")
