"""What the lint scripts know about the source tree: where it is and what includes what."""

import functools
import re
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
INCLUDE_ROOTS = [ROOT / "src", ROOT / "tools", ROOT / "tests"]
INCLUDE_LINE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*[<"]([^>"]+)[>"]', re.MULTILINE)


@functools.cache
def includes_of(file):
    """The (line number, included name) pairs of a file."""
    text = file.read_text(encoding="utf-8")
    return [(text.count("\n", 0, match.start()) + 1, match[1]) for match in INCLUDE_LINE.finditer(text)]


@functools.cache
def resolve(name, including_folder):
    """The project's file that an included name stands for, or None for anything else."""
    for folder in [including_folder, *INCLUDE_ROOTS]:
        if (folder / name).is_file():
            return (folder / name).resolve()
    return None


@functools.cache
def reach_of(file):
    """The file and every file of the project that it includes, directly or not."""
    found = {file}
    waiting = [file]
    while waiting:
        current = waiting.pop()
        for _, name in includes_of(current):
            included = resolve(name, current.parent)
            if included and included not in found:
                found.add(included)
                waiting.append(included)
    return frozenset(found)
