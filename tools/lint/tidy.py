#!/usr/bin/env python3
"""Runs clang-tidy over src/ and tools/ on every core.

A file that came out clean is remembered in the user's cache folder, under a hash of its text, the project headers
it reaches, its compiler options and the checks. It is not looked at again until one of those changes, whichever
checkout it lies in.
"""

import argparse
import functools
import hashlib
import json
import os
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True
from sources import ROOT, reach_of

CLANG_TIDY = "clang-tidy-16"
CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "brakkan" / "tidy"


def language_options(command):
    """The options of a compiler command that decide what the code means. Warnings are the compiler's business."""
    words = shlex.split(command)
    options = []
    for index, word in enumerate(words):
        if word == "-isystem":
            options += words[index : index + 2]
        elif word.startswith(("-I", "-D", "-std=")):
            options.append(word)
    return options + ["-w"]


def find_units(build_folder, under):
    """Maps each compiled file below one of the given paths to its options."""
    units = {}
    for entry in json.loads((build_folder / "compile_commands.json").read_text()):
        file = Path(entry["file"]).resolve()
        if any(file.is_relative_to(path.resolve()) for path in under):
            units[file] = language_options(entry["command"])
    return units


@functools.cache
def digest_of(file):
    return hashlib.sha256(file.read_bytes()).hexdigest()


@functools.cache
def tool_version():
    return subprocess.run([CLANG_TIDY, "--version"], capture_output=True, text=True, check=True).stdout


def clean_mark_of(file, options):
    inputs = [tool_version(), digest_of(ROOT / ".clang-tidy"), *options]
    inputs += [f"{reached} {digest_of(reached)}" for reached in sorted(reach_of(file))]
    return CACHE / hashlib.sha256("\n".join(inputs).replace(str(ROOT), "").encode()).hexdigest()


def check(file, options, clean_mark):
    result = subprocess.run([CLANG_TIDY, "--quiet", file, "--", *options], capture_output=True, text=True)
    if result.returncode == 0:
        clean_mark.touch()
    else:
        print(result.stdout or result.stderr, flush=True)
    return result.returncode == 0


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("build_folder", type=Path, help="a configured build folder")
    parser.add_argument("paths", type=Path, nargs="*", default=[ROOT / "src", ROOT / "tools"], help="what to check")
    arguments = parser.parse_args()

    CACHE.mkdir(parents=True, exist_ok=True)
    units = find_units(arguments.build_folder, arguments.paths)
    if not units:
        sys.exit("clang-tidy: the build compiles none of these files")
    jobs = [(file, options, clean_mark_of(file, options)) for file, options in units.items()]
    jobs = [(file, options, mark) for file, options, mark in jobs if not mark.exists()]
    with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        faulty = list(pool.map(lambda job: check(*job), jobs)).count(False)

    print(f"clang-tidy: {len(units)} files, {len(units) - len(jobs)} unchanged, {faulty} with findings")
    return 1 if faulty else 0


if __name__ == "__main__":
    sys.exit(main())
