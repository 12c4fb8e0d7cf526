#!/usr/bin/env python3
"""Checks that includes under src/ point only downwards, and that the libraries stay inside the engine."""

import functools
import re
import sys

sys.dont_write_bytecode = True
from sources import ROOT, includes_of, reach_of, resolve

SOURCES = ROOT / "src"

# Lowest first. The folders of one entry may include each other.
LAYERS = ["engine", "core", "tween", "ui", "platform", "economy", "gear", "run player enemies", "menu", "content", "app"]
RANK = {folder: rank for rank, layer in enumerate(LAYERS) for folder in layer.split()}

ENGINE_LIBRARIES = re.compile(
    r"SDL|GLES\d?/|GL/|EGL/"
    r"|bullet/|btBullet|Bullet(Collision|Dynamics)/|LinearMath/"
    r"|recastnavigation/|Recast|Detour"
    r"|AL/|alc?\.h$|alext\.h$|ft2build\.h$|freetype2?/|nlohmann/"
)


def folder_of(file):
    """The folder of src/ that holds a file, or None for a file outside src/."""
    return file.relative_to(SOURCES).parts[0] if file.is_relative_to(SOURCES) else None


@functools.cache
def library_behind(header):
    """An engine-only library that comes along with a header of the project, if there is one."""
    for file in sorted(reach_of(header)):
        for _, name in includes_of(file):
            if ENGINE_LIBRARIES.match(name):
                return name
    return None


def fault_of_include(file, name):
    folder = folder_of(file)
    included = resolve(name, file.parent)
    if included and folder_of(included) is None:
        return f"src/ may not include {name} from outside it"

    # A header that does not exist yet is judged by its name.
    target = folder_of(included) if included else name.split("/")[0]
    if RANK.get(target, 0) > RANK[folder]:
        return f"{folder}/ may not include {name}, which lies in a higher layer"

    if folder != "engine" and ENGINE_LIBRARIES.match(name):
        return f"only engine/ may include {name}"
    if folder != "engine" and included and target == "engine" and library_behind(included):
        return f"{name} is private to engine/, because it brings in {library_behind(included)}"
    return None


def find_faults():
    for file in sorted([*SOURCES.rglob("*.h"), *SOURCES.rglob("*.cpp")]):
        shown = file.relative_to(ROOT)
        if folder_of(file) not in RANK:
            yield f"{shown}: lies in none of the layers"
            continue
        for line, name in includes_of(file):
            if fault := fault_of_include(file, name):
                yield f"{shown}:{line}: {fault}"


if __name__ == "__main__":
    faults = list(find_faults())
    for fault in faults:
        print(fault, file=sys.stderr)
    sys.exit(1 if faults else 0)
