#!/usr/bin/env python3
"""Finds the sources that cannot share a unity batch and lists them in cmake/UnityAlone.cmake.

Builds the given targets in a unity build directory, keeps going past errors, and marks every
source the compiler reported an error in to compile on its own; repeats until the build is clean
(a marked file moves the batch boundaries, so new neighbours can meet).
usage: scripts/unity-alone.py BUILD_DIR [TARGET...]
"""
import os
import re
import subprocess
import sys

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
listing = os.path.join(root, "cmake", "UnityAlone.cmake")
build = sys.argv[1]
targets = sys.argv[2:] or ["all"]
error = re.compile(r"^(/[^:]+\.cpp):\d+:\d+: error:")
header_error = re.compile(r"^(/[^:]+\.h):\d+:\d+: error:")
# With a compiler launcher that only checks syntax nothing links: only compile errors count.
syntax_only = os.environ.get("SYNTAX_ONLY") == "1"

def read_list():
    if not os.path.exists(listing):
        return []
    return re.findall(r"^\s+(\S+\.cpp)$", open(listing).read(), re.M)

def write_list(files):
    with open(listing, "w") as out:
        out.write("# Sources whose file-local names clash with a neighbour's in a unity batch: each\n"
                  "# compiles on its own. Written by scripts/unity-alone.py.\n"
                  "set(KOVBEX_UNITY_ALONE\n")
        for f in sorted(set(files)):
            out.write("    %s\n" % f)
        out.write(")\n")

for round_ in range(12):
    subprocess.run(["cmake", build], cwd=root, check=True, stdout=subprocess.DEVNULL)
    jobs = os.environ.get("JOBS", str(os.cpu_count()))
    goals = targets
    if syntax_only:
        # Only the batches can clash; the sources that compile alone already did before.
        listed = subprocess.run(["ninja", "-C", build, "-t", "targets", "all"], cwd=root,
                                stdout=subprocess.PIPE, text=True, check=True).stdout
        goals = [l.split(":")[0] for l in listed.splitlines() if "/Unity/unity_" in l.split(":")[0]]
    result = subprocess.run(["ninja", "-C", build, "-k", "0", "-j", jobs] + goals, cwd=root,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    bad = set()
    for line in result.stdout.splitlines():
        m = error.match(line)
        if m:
            bad.add(os.path.relpath(m.group(1), root))
    print("round %d: %d sources with errors, exit %d" % (round_, len(bad), result.returncode),
          flush=True)
    for line in result.stdout.splitlines():
        if header_error.match(line):
            print(line)
    if not bad:
        if result.returncode != 0 and not syntax_only:
            print(result.stdout[-3000:])
            sys.exit(1)
        sys.exit(0)
    already = set(read_list())
    if bad <= already:
        print(result.stdout[-3000:])
        sys.exit("errors in sources that already compile alone")
    write_list(already | bad)
sys.exit("no clean build after 12 rounds")
