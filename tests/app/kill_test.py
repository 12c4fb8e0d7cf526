#!/usr/bin/env python3
"""The campaign, killed again and again: every restart loads what was last saved, and the game can still be finished.

Usage: kill_test.py DRIVER [--kills N] [--seed N] [--longest SECONDS]

The driver plays the campaign on one data folder and is sent SIGKILL at random moments. After each kill the save file
and the preference file must be whole, and progress must not have gone back. The restart must load the file as it is,
and nothing may have been moved aside as unreadable. Of the levels that the campaign had left before the kill, all but
the last must be in the save: a level's save is written while the menu opens, so only the latest may still have been on
its way. A campaign that ends between two kills is checked, and the next one starts afresh. When the kills are done,
the campaign under way is played to its end.
"""

import argparse
import json
import os
import random
import re
import shlex
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

LEVEL_KEY = 1594891052  # the string hash of "level"
WON_LINE = re.compile(r"^\s*(\d+)-(\d+)\s+\d+\s+\d+\s+\d+ %\s+\S+\s+\d+\s+\d+\s+\d+$")
LOADED_LINE = re.compile(r"^level = (\{.*\})$")
CITIES = 3
PLAY = "start\nprint save level\ncampaign\n"
FINISHED = f"expect pref CityComplete {CITIES}\nexpect save level WorldIndex {CITIES - 1}\n"


class Failure(Exception):
    pass


def read_json(path, what):
    try:
        return json.loads(path.read_text())
    except (OSError, UnicodeDecodeError, ValueError) as error:
        raise Failure(f"the {what} is not whole: {error}") from error


def saved_progress(data):
    """(world, level, cities built) as the files in the data folder hold them; zeros for a fresh folder."""
    world = level = 0
    save_path = data / "save"
    if save_path.exists():
        save = read_json(save_path, "save file")
        if not {"version", "checksum", "content"} <= save.keys():
            raise Failure(f"the save file lacks a part: {sorted(save.keys())}")
        for container in save["content"].get("saveObjects", []):
            if container["hash"] == LEVEL_KEY:
                record = json.loads(container["json"])
                world, level = record.get("WorldIndex", 0), record.get("LevelIndex", 0)
    cities = 0
    preferences_path = data / "preferences.json"
    if preferences_path.exists():
        preferences = read_json(preferences_path, "preference file")
        if not isinstance(preferences, dict):
            raise Failure("the preference file is not a JSON object")
        cities = preferences.get("CityComplete", 0)
    return world, level, cities


def check_nothing_moved_aside(data):
    # A run killed before the game made its data folder has left nothing at all.
    if not data.exists():
        return
    aside = sorted(path.name for path in data.iterdir() if ".unreadable" in path.name)
    if aside:
        raise Failure(f"files were moved aside as unreadable: {aside}")


def driver_command(driver, data, seed):
    emulator = shlex.split(os.environ.get("EMULATOR", ""))
    return emulator + [driver, "--data", str(data), "--seed", str(seed), "-"]


def run_until_killed(command, script, delay, log):
    """Runs the driver for `delay` seconds and kills it; gives its output and whether it ended before the kill."""
    process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, text=True)
    try:
        output, _ = process.communicate(script, timeout=delay)
        return output, process.returncode
    except subprocess.TimeoutExpired:
        process.send_signal(signal.SIGKILL)
        output, _ = process.communicate()
        return output, None


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("driver")
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=int(time.time()))
    parser.add_argument("--longest", type=float, default=3.0, help="the longest run before a kill, in seconds")
    options = parser.parse_args()
    chance = random.Random(options.seed)
    print(f"kill_test: seed {options.seed}, {options.kills} kills", flush=True)

    with tempfile.TemporaryDirectory() as folder:
        log_path = Path(folder) / "log"
        campaigns = 1
        data = Path(folder) / f"data{campaigns}"
        before = deepest = saved_progress(data)
        with open(log_path, "w") as log:
            def fail(message):
                log.flush()
                raise Failure(f"{message}\n{log_path.read_text()[-3000:]}")

            kill = 0
            while kill < options.kills:
                kill += 1
                delay = chance.uniform(0.0, options.longest)
                seed = chance.randrange(1, 1000)
                output, code = run_until_killed(driver_command(options.driver, data, seed), PLAY, delay, log)
                if code is not None and (code != 0 or "campaign:" not in output):
                    fail(f"the run before kill {kill} ended by itself with code {code}:\n{output}")

                loaded = [json.loads(m.group(1)) for m in map(LOADED_LINE.match, output.splitlines()) if m]
                if loaded and (loaded[0]["WorldIndex"], loaded[0]["LevelIndex"]) != before[:2]:
                    fail(f"the run before kill {kill} loaded {loaded[0]} while the file held {before}")
                won = [(int(m.group(1)) - 1, int(m.group(2)) - 1)
                       for m in map(WON_LINE.match, output.splitlines()) if m]

                after = saved_progress(data)
                check_nothing_moved_aside(data)
                if after < before:
                    fail(f"after kill {kill} progress went back from {before} to {after}")
                if len(won) >= 2 and after[:2] < won[-2]:
                    fail(f"after kill {kill} the save holds {after}, though level {won[-2]} was left well before it")
                deepest = max(deepest, after)
                if code is None:
                    print(f"kill {kill:3} after {delay:4.2f} s: {len(won)} levels won, saved {after}", flush=True)
                    before = after
                    continue

                if after[2] != CITIES:
                    fail(f"campaign {campaigns} ended with {after[2]} cities built")
                print(f"campaign {campaigns} ended, saved {after}; the next one starts", flush=True)
                kill -= 1
                campaigns += 1
                data = Path(folder) / f"data{campaigns}"
                before = saved_progress(data)

            finish = subprocess.run(driver_command(options.driver, data, 1), input=PLAY + FINISHED,
                                    stdout=subprocess.PIPE, stderr=log, text=True)
            check_nothing_moved_aside(data)
            if finish.returncode != 0 or "campaign:" not in finish.stdout:
                fail(f"the campaign cannot be finished after the kills:\n{finish.stdout}")
        print(finish.stdout.splitlines()[-1])
        print(f"kill_test: {options.kills} kills over {campaigns} campaigns, the deepest save {deepest}; "
              "the last campaign was finished")

if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
