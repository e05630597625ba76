#!/usr/bin/env python3
"""Counts the sources a build folder still has to compile.

    scripts/build-pending.py BUILD_DIR

Reads the folder's compile_commands.json and counts the entries whose object
file is missing or older than its source. Headers are not looked at, so this
is a floor, good for telling a built folder from an empty or stale one and
for estimating how long its build will take. (ninja -n cannot tell: the
folder's globs make every dry run stop at "Re-running CMake".)
"""

import json
import os
import shlex
import sys


def object_of(entry):
    """The object file an entry writes: its "output", or what follows -o."""
    if entry.get("output"):
        return entry["output"]
    args = entry.get("arguments") or shlex.split(entry.get("command", ""))
    for i, arg in enumerate(args[:-1]):
        if arg == "-o":
            return args[i + 1]
    return None


def pending(build_dir):
    try:
        with open(os.path.join(build_dir, "compile_commands.json"), encoding="utf-8") as f:
            entries = json.load(f)
    except (OSError, ValueError):
        return None
    count = 0
    for e in entries:
        directory = e.get("directory", build_dir)
        output = object_of(e)
        if not output:
            count += 1
            continue
        obj = os.path.join(directory, output)
        src = os.path.join(directory, e.get("file", ""))
        try:
            if os.path.getmtime(obj) < os.path.getmtime(src):
                count += 1
        except OSError:
            count += 1
    return count


if __name__ == "__main__":
    n = pending(sys.argv[1] if len(sys.argv) > 1 else "build")
    print(-1 if n is None else n)
