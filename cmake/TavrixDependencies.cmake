# Third-party libraries, all from Debian's packages.
find_package(Threads REQUIRED)

# The Windows build (cmake/MingwToolchain.cmake) has only what mingw-w64 and Debian's sources give.
if(WIN32)
  include(TavrixWindowsDependencies)
  return()
endif()

find_package(Qt6 REQUIRED COMPONENTS Widgets Concurrent)

# tavrix_import_library(target header library): an imported target for a library that ships
# neither a CMake package nor a usable pkg-config file, found by its header and its library.
function(tavrix_import_library target header library)
  string(MAKE_C_IDENTIFIER ${target} id)
  find_path(${id}_INCLUDE_DIR ${header} REQUIRED)
  find_library(${id}_LIBRARY ${library} REQUIRED)
  add_library(${target} UNKNOWN IMPORTED GLOBAL)
  set_target_properties(${target} PROPERTIES
    IMPORTED_LOCATION ${${id}_LIBRARY}
    INTERFACE_INCLUDE_DIRECTORIES ${${id}_INCLUDE_DIR})
endfunction()

tavrix_import_library(FreeImage::FreeImage FreeImage.h freeimage)
# Debian's libsquish.pc names an empty prefix (-I/include), which CMake refuses on an imported
# target.
tavrix_import_library(Squish::Squish squish.h squish)

# FreeImage reads TIFF through the system's libtiff, whose messages go to standard error unless
# its handlers are replaced.
find_package(TIFF REQUIRED)

# The picture decoder's own: libheif (libheif-dev) reads HEIC and AVIF with Debian's HEVC and AV1
# decoders, libseccomp (libseccomp-dev) confines it.
find_package(PkgConfig REQUIRED)
pkg_check_modules(Heif REQUIRED IMPORTED_TARGET libheif)
pkg_check_modules(Seccomp REQUIRED IMPORTED_TARGET libseccomp)
# Clips (videos, APNG) decode through FFmpeg (libavformat-dev, libavcodec-dev, libswscale-dev,
# libavutil-dev) and animated WebP through libwebpdemux (libwebp-dev), in the decoder only.
# The Windows build goes without them for now (its decoder says clips need the Linux build).
if(NOT WIN32)
  pkg_check_modules(FFmpeg REQUIRED IMPORTED_TARGET libavformat libavcodec libswscale libavutil)
  pkg_check_modules(WebpDemux REQUIRED IMPORTED_TARGET libwebpdemux libwebp)
endif()

# stb (libstb-dev), built from its headers: the DXT block encoder of stb_dxt.h and the BMP decoder
# of stb_image.h.
find_path(STB_INCLUDE_DIR stb/stb_dxt.h REQUIRED)
add_library(Stb::Stb INTERFACE IMPORTED GLOBAL)
set_target_properties(Stb::Stb PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${STB_INCLUDE_DIR})

if(TAVRIX_TESTS)
  find_package(Qt6 REQUIRED COMPONENTS Test)
  find_package(GTest REQUIRED)
  find_package(benchmark REQUIRED)
  # Pictures that claim other sizes need their checksums made again.
  find_package(ZLIB REQUIRED)
  include(GoogleTest)
endif()
