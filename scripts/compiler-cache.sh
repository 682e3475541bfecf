# Sourced by the build scripts: compile through ccache, with paths taken relative to the
# project folder so that every clone of the project on this machine shares one cache.
KOVBEX_CMAKE_CACHE=()
if command -v ccache > /dev/null; then
    export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-10G}"
    # The test programs use a precompiled header, which ccache caches only with these.
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
    KOVBEX_CMAKE_CACHE=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
