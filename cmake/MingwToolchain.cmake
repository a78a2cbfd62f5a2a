# Cross-builds the Windows programs on Debian with mingw-w64 (tools/build-windows). Only the
# posix threading model of Debian's mingw-w64 has std::mutex and std::thread.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The programs carry their C++ runtime and threads inside: nothing to ship beside them.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# The tests run under Wine, in a prefix of the build's own (tools/build-windows starts it).
find_program(TAVRIX_WINE wine64 wine REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${TAVRIX_WINE})
