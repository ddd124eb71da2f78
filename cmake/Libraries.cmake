find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)

pkg_check_modules(Platform REQUIRED IMPORTED_TARGET sdl2 x11 egl libcurl fmt tomlplusplus icu-uc icu-i18n libcrypto zlib)
pkg_check_modules(Engine REQUIRED IMPORTED_TARGET glesv2 freetype2 fontconfig openal sndfile libpng)
pkg_check_modules(Bake REQUIRED IMPORTED_TARGET librsvg-2.0 cairo fluidsynth libebur128)

# One precompiled header can serve every target only if they all compile with the same definitions.
add_compile_definitions(_REENTRANT FMT_SHARED TOML_HEADER_ONLY=0 TOML_SHARED_LIB=1)
add_compile_options(-pthread)
set_target_properties(PkgConfig::Bake PROPERTIES INTERFACE_COMPILE_OPTIONS "")
link_libraries(Threads::Threads)
