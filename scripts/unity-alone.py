#!/usr/bin/env python3
"""Groups the sources that cannot share CMake's default unity batch; writes cmake/UnityAlone.cmake.

A source whose file-local names (anonymous namespace, static, macros, using-directives, test
names) clash with a neighbour's is listed; the listed sources go into groups in which no two
declare the same name (so no overload of one file's helper can silently change another's call
either). The script builds the given targets in a unity build directory, keeps going past errors,
lists each source the compiler reported an error in, and takes a listed source that still fails
in its group out to compile on its own; it repeats until the build is clean.
usage: scripts/unity-alone.py [--regroup] BUILD_DIR [TARGET...]
"""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from unity_names import names  # noqa: E402

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
listing = os.path.join(root, "cmake", "UnityAlone.cmake")
group_size = 16
# Paths are absolute inside a batch, relative to the build folder for a source built on its own.
error = re.compile(r"^([^:\s]+\.cpp):\d+:\d+: error:")
header_error = re.compile(r"^(\S+\.h):\d+:\d+: error:")
included = re.compile(r"^In file included from ([^:\s]+\.cpp):\d+:")


def read_list():
    """The listed groups and the sources listed to compile alone."""
    if not os.path.exists(listing):
        return [], set()
    text = open(listing).read()
    groups = [re.findall(r"(\S+\.cpp)", body)
              for body in re.findall(r"set\(KOVBEX_UNITY_GROUP_\w+\n(.*?)\)", text, re.S)]
    alone_block = re.search(r"set\(KOVBEX_UNITY_ALONE\n(.*?)\)", text, re.S)
    alone = set(re.findall(r"(\S+\.cpp)", alone_block.group(1))) if alone_block else set()
    return groups, alone


def folder(path):
    # Files only ever share a target with files of the same program.
    parts = path.split("/")
    return "/".join(parts[:2]) if parts[0] in ("tests", "tools") else parts[0]


def place(groups, files):
    """Adds each file to the first group of its folder that has room and shares no name with it;
    the groups already there keep their files, so a rerun changes no batch it does not have to."""
    placed = []
    for g in groups:
        if g:
            found = [names(os.path.join(root, f)) for f in g]
            placed.append({"folder": folder(g[0]), "files": list(g), "names": set().union(*found)})
    for f in sorted(files):
        mine = names(os.path.join(root, f))
        for g in placed:
            if (g["folder"] == folder(f) and len(g["files"]) < group_size and
                    not (g["names"] & mine)):
                g["files"].append(f)
                g["names"] |= mine
                break
        else:
            placed.append({"folder": folder(f), "files": [f], "names": set(mine)})
    return [g["files"] for g in placed]


def write_list(groups, alone):
    groups = [g for g in groups if g]
    with open(listing, "w") as out:
        out.write("# Sources whose file-local names clash with a neighbour's in a default unity batch, in\n"
                  "# groups without a clash, and those that compile on their own. Written by\n"
                  "# scripts/unity-alone.py.\n")
        out.write("set(KOVBEX_UNITY_GROUPS\n")
        for i in range(len(groups)):
            out.write("    listed%d\n" % i)
        out.write(")\n")
        for i, files in enumerate(groups):
            out.write("set(KOVBEX_UNITY_GROUP_listed%d\n" % i)
            for f in files:
                out.write("    %s\n" % f)
            out.write(")\n")
        out.write("set(KOVBEX_UNITY_ALONE\n")
        for f in sorted(alone):
            out.write("    %s\n" % f)
        out.write(")\n")


def main():
    args = [a for a in sys.argv[1:] if a != "--regroup"]
    build = args[0]
    targets = args[1:] or ["all"]
    groups, alone = read_list()
    if "--regroup" in sys.argv:
        # Start again from names alone, the sources that had to compile alone included.
        groups, alone = place([], set(f for g in groups for f in g) | alone), set()
        write_list(groups, alone)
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
                bad.add(os.path.relpath(os.path.join(root, build, m[1]), root))
            including = None
        print("round %d: %d sources with errors, exit %d" % (round_, len(bad), result.returncode),
              flush=True)
        if not bad:
            if result.returncode != 0:
                print(result.stdout[-3000:])
                sys.exit(1)
            return
        if bad <= alone:
            print(result.stdout[-3000:])
            sys.exit("errors in sources that already compile alone")
        listed = set(f for g in groups for f in g)
        alone |= bad & listed
        groups = place([[f for f in g if f not in alone] for g in groups], bad - listed - alone)
        write_list(groups, alone)
    sys.exit("no clean build after 12 rounds")


if __name__ == "__main__":
    main()
