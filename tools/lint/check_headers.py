#!/usr/bin/env python3
"""Checks that the build compiles every header under src/, so that none can break unnoticed."""

import sys

sys.dont_write_bytecode = True
from sources import INCLUDE_ROOTS, ROOT, reach_of

LIST = "tests/content/unused_headers.cpp"


def find_uncompiled():
    compiled = set()
    for folder in INCLUDE_ROOTS:
        for source in folder.rglob("*.cpp"):
            compiled |= reach_of(source)
    return sorted(set((ROOT / "src").rglob("*.h")) - compiled)


if __name__ == "__main__":
    headers = find_uncompiled()
    for header in headers:
        print(f"{header.relative_to(ROOT)}: nothing compiles it; use it, or list it in {LIST}", file=sys.stderr)
    sys.exit(1 if headers else 0)
