#!/usr/bin/env bash
# Shows that a new source file builds in the unity build: a copy of the project gets an empty
# source in each of a few folders, and the unity batches that change with it are compiled. It also
# fails if a new file changes a batch of another folder. The copy is configured without
# sanitizers or optimisation and compiles nothing but the changed batches (and the precompiled
# headers they use), so it costs a few batches' compile time.
# usage: scripts/unity-probe.sh [FOLDER...]   (folders of src/; default: a few of different sizes)
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/compiler-cache.sh
source scripts/compiler-cache.sh
folders=("$@")
if [ ${#folders[@]} = 0 ]; then
    # A folder of one batch, two of two batches that need a third with one more source, and two
    # of one batch that keep it.
    folders=(src/arena/crowd src/modes/exhibition src/frontend/widgets src/match/actions
        src/editor/profile)
fi
probe=build/unity-probe
rm -rf "$probe"
mkdir -p "$probe/tree"
# The project as it stands, uncommitted changes included.
git ls-files -z --cached --others --exclude-standard -- CMakeLists.txt cmake src tools |
    tar --null -T - --ignore-failed-read -c 2> /dev/null | tar -x -C "$probe/tree"
configure() {
    CC=clang CXX=clang++ cmake -S "$probe/tree" -B "$probe/build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_CXX_FLAGS_DEBUG=-O0 -DKOVBEX_TESTS=OFF "${KOVBEX_CMAKE_CACHE[@]}" > /dev/null
}
configure
cp -r "$probe/build" "$probe/before"
for folder in "${folders[@]}"; do
    printf '// new\n' > "$probe/tree/$folder/UnityProbe.cpp"
done
configure
# The batches that differ, as the object files ninja builds from them.
changed=()
while read -r batch; do
    changed+=("${batch#"$probe/build/"}.o")
done < <(cd "$probe/build" && find . -path '*/Unity/unity_*.cxx' | sed 's|^\./||' | sort |
    while read -r f; do cmp -s "$f" "../before/$f" || echo "$probe/build/$f"; done)
status=0
for batch in "${changed[@]}"; do
    # unity_<folder>_<n>_cxx.cxx: each changed batch must be one of a probed folder.
    mine=0
    for folder in "${folders[@]}"; do
        key=$(echo "$folder" | tr -c 'A-Za-z0-9\n' '_')
        case "$batch" in *"/unity_${key}_"[0-9]*"_cxx.cxx.o") mine=1 ;; esac
    done
    if [ "$mine" = 0 ]; then
        echo "unity-probe: an empty source in ${folders[*]} changed $batch"
        status=1
    fi
done
echo "unity-probe: ${#changed[@]} batches change with an empty source in ${folders[*]}"
[ "$status" = 0 ] || exit 1
cmake --build "$probe/build" -- "${changed[@]}"
