#!/usr/bin/env python3
"""Runs CTest with the arguments given, for a build under the sanitizers.

At the end of a program, the leak checker stops every thread from a helper process of its own to scan their memory.
Now and then that helper crashes in the checker's own code ("LeakSanitizer has encountered a fatal error"), whatever
the program did. A test that failed only so is run once more; any other failure, or a second crash, fails the run.

Usage: run_tests.py CTEST-COMMAND... --test-dir DIR [CTEST-OPTIONS...]
"""

import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

CHECKER_CRASH = "LeakSanitizer has encountered a fatal error"


def failed_tests(results):
    """The failed tests of a JUnit file, each with whether the checker's crash alone explains it."""
    for case in ElementTree.parse(results).getroot().iter("testcase"):
        if case.get("status") in ("run", "disabled", "notrun"):
            continue
        output = case.findtext("system-out") or ""
        yield case.get("name"), CHECKER_CRASH in output


def main(command):
    with tempfile.TemporaryDirectory() as folder:
        results = Path(folder) / "results.xml"
        code = subprocess.call(command + ["--output-junit", str(results)])
        if code == 0 or not results.exists():
            return code
        failed = list(failed_tests(results))
    if not failed or not all(crashed for _, crashed in failed):
        return code
    names = [name for name, _ in failed]
    print(f"The leak checker itself crashed at the end of {', '.join(names)}; running them once more.", flush=True)
    return subprocess.call(command + ["--rerun-failed"])


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
