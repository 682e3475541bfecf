#!/usr/bin/env bash
# Installs the Debian packages the build needs, and any named as arguments; calls apt-get only when
# something is missing.
set -euo pipefail
packages=(
    cmake ninja-build pkg-config g++ clang lld ccache clang-format
    libgtest-dev libgmock-dev libbenchmark-dev
    libsdl2-dev libgl-dev libgl1-mesa-dri libegl-mesa0
    libopenal-dev libsndfile1-dev
    libavformat-dev libavcodec-dev libavutil-dev libswscale-dev libswresample-dev
    xvfb xauth
    libpng-dev
    jq
    "$@"
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    sudo_cmd=""
    [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
    $sudo_cmd apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
