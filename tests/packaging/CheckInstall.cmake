# Installs what the desktop reads into a fresh folder and checks it as the desktop would: the AppStream description
# validates, and each icon is a PNG of its size. cmake -DBUILD=FOLDER -DPREFIX=FOLDER -P CheckInstall.cmake
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --component desktop --prefix "${PREFIX}"
                OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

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
