# Third-party libraries, all from the packages in scripts/packages.txt.
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)

# Each becomes the target PkgConfig::<module>.
foreach(module
    fmt libpcre2-8 icu-uc
    yaml-cpp sqlite3 libcurl
    sdl2 SDL2_image glesv2 freetype2 fontconfig imgui stb
    bullet openal
    libcrypto zlib muparser freexl minizip pugixml)
  pkg_check_modules(${module} REQUIRED QUIET IMPORTED_TARGET ${module})
endforeach()

find_library(BOX2D_LIBRARY box2d REQUIRED)
find_library(TINYEXR_LIBRARY tinyexr REQUIRED)
