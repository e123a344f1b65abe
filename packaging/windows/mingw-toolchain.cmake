# Cross-compiling for 64-bit Windows with Debian's MinGW-w64.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)

# The -posix compilers: the unsuffixed ones may be the win32-threads variant, without std::thread.
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Qt 6.8 compiles with -fstack-protector-strong, and mingw-w64 10's runtime lacks the
# __stack_chk_fail and __stack_chk_guard it calls: GCC's libssp has them, linked statically so
# that no libssp-0.dll is deployed. The rest is CMake's own list for MinGW.
foreach(lang C CXX)
  set(CMAKE_${lang}_STANDARD_LIBRARIES "-lkernel32 -luser32 -lgdi32 -lwinspool -lshell32 -lole32 \
-loleaut32 -luuid -lcomdlg32 -ladvapi32 -Wl,-Bstatic -lssp -Wl,-Bdynamic" CACHE STRING "")
endforeach()

# Source paths relative in what the compiler writes into the binaries (__FILE__), so that no
# shipped file names the folders it was built in.
foreach(lang C CXX)
  string(APPEND CMAKE_${lang}_FLAGS_INIT
    " -ffile-prefix-map=${CMAKE_SOURCE_DIR}/= -ffile-prefix-map=${CMAKE_BINARY_DIR}/=")
endforeach()
