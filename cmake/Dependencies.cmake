find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

# Platform libraries: only the real backends link these.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(OPENAL REQUIRED IMPORTED_TARGET openal)
pkg_check_modules(SNDFILE REQUIRED IMPORTED_TARGET sndfile)
pkg_check_modules(FFMPEG REQUIRED IMPORTED_TARGET libavformat libavcodec libavutil libswscale libswresample)
find_package(OpenGL REQUIRED COMPONENTS OpenGL)

if(KOVBEX_TESTS)
    find_package(GTest REQUIRED)
    find_package(benchmark REQUIRED)
endif()
