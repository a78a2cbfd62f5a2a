# What the Windows build links: stb's headers (libstb-dev) for the block encoder, and GoogleTest
# built from the sources that Debian's googletest package ships. No Qt, FreeImage, ICU or libheif:
# the Windows build makes only the libraries and programs that need none of them.

# stb's headers hold no system header of their own; only they, not the rest of /usr/include, are
# put on the cross compiler's path.
find_path(STB_INCLUDE_DIR stb/stb_dxt.h PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(stb_root ${CMAKE_BINARY_DIR}/stb-include)
file(MAKE_DIRECTORY ${stb_root})
file(CREATE_LINK ${STB_INCLUDE_DIR}/stb ${stb_root}/stb SYMBOLIC)
add_library(Stb::Stb INTERFACE IMPORTED GLOBAL)
set_target_properties(Stb::Stb PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${stb_root})

if(TAVRIX_TESTS)
  set(TAVRIX_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "Debian's googletest sources")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
  add_subdirectory(${TAVRIX_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  include(GoogleTest)
endif()
