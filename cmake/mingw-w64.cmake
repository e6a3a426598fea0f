# Cross-builds the Windows program with Debian's mingw-w64 and runs its tests under wine.
# Usage: cmake -S . -B build-win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CORVINTA_MINGW_TRIPLET x86_64-w64-mingw32)

# The posix-thread compilers: the win32-thread ones lack std::mutex, which GoogleTest needs.
set(CMAKE_C_COMPILER ${CORVINTA_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${CORVINTA_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${CORVINTA_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${CORVINTA_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every program links the C and C++ run times statically, so it needs only the system's DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# ctest runs the test programs under wine; their exit codes pass through.
find_program(CORVINTA_WINE wine)
if(CORVINTA_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CORVINTA_WINE})
endif()
