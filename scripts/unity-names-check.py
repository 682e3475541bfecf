#!/usr/bin/env python3
"""Fails when two sources of one folder declare the same file-local name.

The unity build batches each folder's sources together (cmake/UnityGroups.cmake), and a folder's
batches are cut again when it grows, so any two sources of a folder may meet in one batch. The
names are read as scripts/unity_names.py reads them; an alias may be declared again for the same
meaning. The fuzz targets are programs of one source each and are left out.
usage: scripts/unity-names-check.py [FOLDER...]   (default: the whole project)
"""
import collections
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from unity_names import names  # noqa: E402

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def folders(tops):
    found = collections.defaultdict(list)
    for top in tops:
        for folder, _, files in os.walk(os.path.join(root, top)):
            rel = os.path.relpath(folder, root)
            if rel.split(os.sep)[0] in ("build", "fuzz") or "/." in "/" + rel:
                continue
            found[rel] += sorted(os.path.join(rel, f) for f in files if f.endswith(".cpp"))
    return found


def clashes(files):
    """Each clashing name with the sources that declare it."""
    declared = collections.defaultdict(set)
    meanings = collections.defaultdict(set)
    for f in files:
        for name in names(os.path.join(root, f)):
            bare = name.split(" = ")[0]
            declared[bare].add(f)
            meanings[bare].add(name)
    return {n: sorted(fs) for n, fs in declared.items()
            if len(fs) > 1 and (len(meanings[n]) > 1 or " = " not in next(iter(meanings[n])))}


def main():
    tops = sys.argv[1:] or ["src", "tests", "tools", "bench"]
    bad = 0
    for folder, files in sorted(folders(tops).items()):
        for name, fs in sorted(clashes(files).items()):
            print("%s: %s declared in %s" % (folder, name, ", ".join(os.path.basename(f) for f in fs)))
            bad += 1
    if bad:
        sys.exit("%d file-local names declared twice in one folder: rename all but one" % bad)


if __name__ == "__main__":
    main()
