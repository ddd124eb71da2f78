set(KIVORA_COMMON_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp>)

set(KIVORA_EMPTY_SOURCE "${CMAKE_BINARY_DIR}/empty.cpp")
file(CONFIGURE OUTPUT "${KIVORA_EMPTY_SOURCE}" CONTENT "")
add_library(kivora_pch STATIC "${KIVORA_EMPTY_SOURCE}")
target_precompile_headers(kivora_pch PRIVATE ${KIVORA_COMMON_HEADERS})

# Makes FOLDER, and nothing beside it, includable as "NAME/..." by TARGET and by whatever links it.
function(kivora_expose target folder)
  cmake_path(GET folder FILENAME name)
  set(root "${CMAKE_BINARY_DIR}/include/${name}")
  file(MAKE_DIRECTORY "${root}")
  file(CREATE_LINK "${folder}" "${root}/${name}" SYMBOLIC)
  target_include_directories(${target} PUBLIC "${root}")
endfunction()

# A library of every source under FOLDER except main.cpp.
function(kivora_library target folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${target} STATIC ${sources} "${KIVORA_EMPTY_SOURCE}")
  kivora_expose(${target} "${folder}")
endfunction()

function(kivora_layer name)
  cmake_parse_arguments(ARG "STANDARD_LIBRARY_ONLY" "" "ON;USES" ${ARGN})
  kivora_library(kivora_${name} "${CMAKE_SOURCE_DIR}/src/${name}")
  list(TRANSFORM ARG_ON PREPEND kivora_)
  target_link_libraries(kivora_${name} PUBLIC ${ARG_ON} ${ARG_USES})
  if(NOT ARG_STANDARD_LIBRARY_ONLY)
    target_precompile_headers(kivora_${name} REUSE_FROM kivora_pch)
  endif()
endfunction()

function(kivora_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINKS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${KIVORA_PROGRAM_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS})
  target_precompile_headers(${name} REUSE_FROM kivora_pch)
endfunction()
