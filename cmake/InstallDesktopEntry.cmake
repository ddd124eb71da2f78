# Runs during the installation, because only then is the prefix known. The entry names the game by its full path: a
# desktop ignores an entry whose program is not on its own search path.
cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
cmake_path(APPEND prefix bin kivora OUTPUT_VARIABLE program)
cmake_path(APPEND prefix share applications OUTPUT_VARIABLE applications)

# Quoted only when it must be, since xdg-open on its own does not understand quotes.
if(program MATCHES "[^-+./0-9A-Z_a-z]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" program "${program}")
  string(REPLACE "\\" "\\\\" program "${program}")
  string(REPLACE "%" "%%" program "${program}")
  set(program "\"${program}\"")
endif()

configure_file("${CMAKE_CURRENT_LIST_DIR}/../packaging/kivora.desktop.in" "$ENV{DESTDIR}${applications}/kivora.desktop"
               @ONLY NO_SOURCE_PERMISSIONS)
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${applications}/kivora.desktop")

# Desktops look link handlers up in an index. Whoever stages a package updates that later.
find_program(update_index update-desktop-database)
if(update_index AND "$ENV{DESTDIR}" STREQUAL "")
  execute_process(COMMAND "${update_index}" "${applications}")
endif()
