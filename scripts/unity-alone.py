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
header_error = re.compile(r"^(\S+\.h):\d+:\d+: error:")
included = re.compile(r"^In file included from (/[^:]+\.cpp):\d+:")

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
    result = subprocess.run(["ninja", "-C", build, "-k", "0", "-j", jobs] + targets, cwd=root,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    bad = set()
    including = None
    for line in result.stdout.splitlines():
        # An error in a header counts against the source of the batch that included it.
        if line.startswith("In file included from "):
            m = included.match(line)
            including = m.group(1) if m else including
            continue
        m = error.match(line) or (header_error.match(line) and including and [None, including])
        if m:
            bad.add(os.path.relpath(m[1], root))
        including = None
    print("round %d: %d sources with errors, exit %d" % (round_, len(bad), result.returncode),
          flush=True)
    if not bad:
        if result.returncode != 0:
            print(result.stdout[-3000:])
            sys.exit(1)
        sys.exit(0)
    already = set(read_list())
    if bad <= already:
        print(result.stdout[-3000:])
        sys.exit("errors in sources that already compile alone")
    write_list(already | bad)
sys.exit("no clean build after 12 rounds")
