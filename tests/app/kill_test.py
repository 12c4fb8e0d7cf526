#!/usr/bin/env python3
"""The campaign, killed again and again: every restart loads what was last saved, and the game can still be finished.

Usage: kill_test.py DRIVER [--kills N] [--seed N] [--longest SECONDS]
       kill_test.py DRIVER --purchases

With --purchases, each purchase and claim below is made again and again on a fresh data folder, and each time the
game is killed right after one more file was written, until it is killed no more. After each kill the game is started
again, and what it loads must be the state before the purchase or the state after it, with nothing in between: no
price without its effect, no effect without its price, and no mark that would let it be bought twice. Then those whose
effect or mark is kept in the preferences are tried while the preference file cannot be opened.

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
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

LEVEL_KEY = 1594891052  # the string hash of "level"
PREFERENCES_KEY = -684957336  # of "preferences", the save's copy of them
WON_LINE = re.compile(r"^\s*(\d+)-(\d+)\s+\d+\s+\d+\s+\d+ %\s+\S+\s+\d+\s+\d+\s+\d+$")
LOADED_LINE = re.compile(r"^level = (\{.*\})$")
CITIES = 3
PLAY = "start\nprint save level\ncampaign\n"
FINISHED = f"expect pref CityComplete {CITIES}\nexpect save level WorldIndex {CITIES - 1}\n"


class Failure(Exception):
    pass


class Purchase:
    """A purchase made by `actions` after `setup`, and what `watched` shows before it (any of a list) and after it.
    `options` are the driver's for the purchase."""

    def __init__(self, name, setup, actions, watched, before, after, options=()):
        self.name, self.setup, self.actions = name, setup, actions
        self.watched, self.before, self.after = watched, before, after
        self.options = list(options)


COINS = ("save", "currency:0", "amount")
MENU = "pref tutorial_played_main_play_button 1\npref tutorial_played_main_menu_progression 1\n"
# The first level, won and its page left open. The script then ends as a quit does: Ctrl+C or the window closed.
WON = 'tap "PLAY"\nexpect scene Game\nwait 1\npad Up 1.5\nwait 5\npad Up 5\nexpect text "LEVEL 1-1"\n'
LEVEL = ("save", "level", "LevelIndex")
FREE_MARK = ("pref", "tutorial_played_level_complete_button")
PURCHASES = [
    Purchase("an ability level, paid from the save and kept in the preferences",
             MENU + "pref AbilityUnlock 1\npref Ability_5_Purchase 4\nsave currency:0 {\"amount\": 2600}\n",
             'tap "Abilities"\ntap "Storm"\ntap "UPGRADE 2500"\nexpect pref Ability_5_Purchase 5\n',
             [COINS, ("pref", "Ability_5_Purchase")], [("100", "4")], ("100", "5")),
    Purchase("the track's abilities, which unlock every ability and mark the entry",
             MENU + 'pref tutorial_played_mission_mainmenu_button 1\n'
             'save Experience {"CurrentLevel": 6, "CurrentExperiencePoints": 720}\nsave currency:0 {"amount": 400}\n',
             'tap "Track"\nwait 1\ntap "Lavel : 4  AbllityUpg/Buy"\nexpect pref AbilityUnlock 1\n',
             [COINS, ("pref", "AbilityUnlock"), ("pref", "Ability_0_Purchase"), ("pref", "Lavel : 4  AbllityUpg")],
             [("400", "none", "none", "none")], ("300", "1", "1", "1")),
    Purchase("a character upgrade on the track, paid and marked",
             MENU + 'pref tutorial_played_mission_mainmenu_button 1\n'
             'save Experience {"CurrentLevel": 6, "CurrentExperiencePoints": 720}\nsave currency:0 {"amount": 400}\n',
             'tap "Track"\nwait 1\ntap "Lavel : 2  CharacterUpg/Buy"\nexpect save Character_scout UpgradeLevel 1\n',
             [COINS, ("save", "Character_scout", "UpgradeLevel"), ("pref", "Lavel : 2  CharacterUpg")],
             [("400", "0", "none")], ("350", "1", "1")),
    Purchase("a daily reward, claimed in the preferences and paid into the save",
             MENU, "tap Daily\ntap CLAIM\nexpect save currency:0 amount 100\nwait 1\n",
             [COINS, ("pref", "reward_claimed_1")], [("0", "none")], ("100", "1")),
    Purchase("a gear slot level, paid from the save and kept in the gear record",
             MENU + 'save currency:0 {"amount": 250}\npref git {"i":[{"i":2001,"lv":1,"r":0,"ss":[1],"gt":1}]}\n',
             'tap "Gear Tab"\ntap "Gear Grid/Rusty Revolver"\ntap "EQUIP"\nexpect text "EQUIPPED"\n'
             'tap "Weapon Slot"\ntap "Enhance"\nexpect save currency:0 amount 50\nwait 1\n',
             [COINS, ("pref", "git", "wsl")], [("250", "none"), ("250", "0")], ("50", "1")),
 Purchase("the track's equipment chest, whose gear is granted with the price",
             MENU + 'pref tutorial_played_mission_mainmenu_button 1\n'
             'save Experience {"CurrentLevel": 6, "CurrentExperiencePoints": 720}\nsave currency:0 {"amount": 400}\n',
             'tap "Track"\nwait 1\ntap "Lavel : 5  Equipment/Buy"\nbackground\ntap "OPEN"\nexpect pref ClaimChest 1\n',
             [COINS, ("pref", "Lavel : 5  Equipment"), ("pref", "ClaimChest"), ("pref", "git", "#i")],
             [("400", "none", "none", "none"), ("400", "none", "none", "0")], ("265", "1", "1", "4")),
    Purchase("the free offer of the store, whose coins fly while the game is saved",
             MENU + 'save currency:0 {"amount": 250}\n',
             'tap Store\ntap "FREE"\nbackground\nexpect save currency:0 amount 350\n',
             [COINS, ("save", "TimerProduct_free_coins", "value", "?")], [("250", "none"), ("250", "0")],
             ("350", "set")),
    Purchase("a chest opened by its last video, its gear granted with the count",
             MENU + "pref AdUnlock_chest_1 1\n", 'tap "Rewards"\nwait 1\ntap "Chest 1/Watch"\ntap "GET REWARD"\n'
             'expect text "NEW GEAR!"\nwait 1\n',
             [("pref", "AdUnlock_chest_1"), ("pref", "git", "#i")], [("1", "none"), ("1", "0")], ("2", "5")),
    Purchase("the coins of the video button, paid with its cooldown",
             MENU, 'tap "Rewards"\nwait 1\ntap "Watch Ad"\ntap "GET REWARD"\nexpect save currency:0 amount 300\n',
             [COINS, ("pref", "NextAdTime", "?")], [("0", "none")], ("300", "set")),
    Purchase("a won level whose page is left by quitting, its coins paid once",
             MENU + "pref tutorial_played_level_complete_button 1\n", WON + 'expect text "Continue"\n',
             [COINS, LEVEL], [("0", "0")], ("120", "1"), ["--input", "gamepad"]),
    Purchase("a won level whose page loses focus and is then left by quitting",
             MENU + "pref tutorial_played_level_complete_button 1\n", WON + 'expect text "Continue"\nbackground\n',
             [COINS, LEVEL], [("0", "0")], ("120", "1"), ["--input", "gamepad"]),
    Purchase("the first level's free bonus, paid with the mark that it was had",
             MENU, WON + 'wait 1\npad A 0.05\nexpect scene Menu\n',
             [COINS, LEVEL, FREE_MARK], [("0", "0", "none"), ("120", "1", "none")], ("240", "1", "1"),
             ["--input", "gamepad"]),
]


def observe(driver, data, watched):
    """What a restarted game loads for each watched (kind, key), (kind, key, field of its JSON), (kind, key, "#" and a
    list of its JSON: its length) or any of these and "?": whether it is set at all."""
    script = "start\n" + "".join(f"print {kind} \"{key}\"\n" for kind, key, *_ in watched)
    result = subprocess.run(driver_command(driver, data, 1), input=script, stdout=subprocess.PIPE,
                            stderr=subprocess.STDOUT, text=True)
    if result.returncode != 0:
        raise Failure(f"the restart failed:\n{result.stdout[-3000:]}")
    printed = dict(line.split(" = ", 1) for line in result.stdout.splitlines() if " = " in line)
    values = []
    for kind, key, *field in watched:
        value = printed[key]
        if field == ["?"]:
            value = "none" if value == "none" else "set"
        elif field and field[0].startswith("#"):
            value = str(len(json.loads(value).get(field[0][1:], []))) if value != "none" else "none"
        elif field:
            value = str(json.loads(value).get(field[0], "none")) if value != "none" else "none"
            if field[1:] == ["?"]:
                value = "none" if value in ("none", "0") else "set"
        values.append(value)
    return tuple(values)


def kill_at_every_write(driver, purchase):
    """Kills the game after its first write, then after its second, and so on; checks each restart."""
    script = "start\n" + purchase.actions
    writes = 0
    with tempfile.TemporaryDirectory() as folder:
        laid = Path(folder) / "laid"
        setup = subprocess.run(driver_command(driver, laid, 1), input=purchase.setup, stdout=subprocess.PIPE,
                               stderr=subprocess.STDOUT, text=True)
        if setup.returncode != 0:
            raise Failure(f"{purchase.name}: the data cannot be laid down:\n{setup.stdout[-3000:]}")
        while True:
            writes += 1
            data = Path(folder) / f"data{writes}"
            shutil.copytree(laid, data)
            command = driver_command(driver, data, 1)
            command[-1:-1] = ["--kill-after-write", str(writes)] + purchase.options
            run = subprocess.run(command, input=script, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            killed = run.returncode == -signal.SIGKILL
            if not killed and run.returncode != 0:
                raise Failure(f"{purchase.name}: the run failed:\n{run.stdout[-3000:]}")
            seen = observe(driver, data, purchase.watched)
            wanted = purchase.before + [purchase.after] if killed else [purchase.after]
            if seen not in wanted:
                raise Failure(f"{purchase.name}: killed after write {writes}, the game loads {seen}, "
                              f"which is neither {purchase.before} nor {purchase.after}")
            if not killed:
                return writes - 1


# Each purchase and claim whose effect or mark is kept in the preferences, tried while their file cannot be opened.
UNOPENABLE_SETUP = (MENU + "pref tutorial_played_mission_mainmenu_button 1\nsave currency:0 {\"amount\": 400}\n"
                    'save Experience {"CurrentLevel": 6, "CurrentExperiencePoints": 720}\nstart\n')
REFUSED = 'expect text "This cannot be kept while your progress cannot be saved."\nwait 3.5\n'
UNOPENABLE_TRIES = ('allow error "cannot be opened"\nstart\ntap "Track"\nwait 1\n'
                    f'tap "Lavel : 2  CharacterUpg/Buy"\n{REFUSED}tap "Lavel : 4  AbllityUpg/Buy"\n{REFUSED}'
                    f'tap "Lavel : 5  Equipment/Buy"\n{REFUSED}tap "Home"\ntap Daily\ntap CLAIM\n{REFUSED}tap Close\n'
                    f'tap "Rewards"\nwait 1\ntap "Watch Ad"\n{REFUSED}')
UNOPENABLE_WATCHED = [COINS, ("save", "Character_scout", "UpgradeLevel"), ("pref", "Lavel : 2  CharacterUpg"),
                      ("pref", "AbilityUnlock"), ("pref", "ClaimChest"), ("pref", "reward_claimed_1"),
                      ("pref", "NextAdTime")]
NOBODY = ["setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"]


def check_unopenable_preferences(driver):
    """Over two starts with a preference file that may not be opened, nothing kept there is sold or paid; once the
    file may be opened again, the game is as it was. Permissions do not stop root, so it plays as nobody then."""
    if os.geteuid() != 0 or not shutil.which(NOBODY[0]):
        print("The unopenable preferences are skipped: they need root and setpriv.")
        return
    with tempfile.TemporaryDirectory() as folder:
        os.chmod(folder, 0o777)
        data = Path(folder) / "data"
        laid = subprocess.run(driver_command(driver, data, 1), input=UNOPENABLE_SETUP, stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, text=True)
        if laid.returncode != 0:
            raise Failure(f"the unopenable preferences: the data cannot be laid down:\n{laid.stdout[-3000:]}")
        before = observe(driver, data, UNOPENABLE_WATCHED)
        os.chmod(data, 0o777)
        for file in data.iterdir():
            os.chmod(file, 0o666)
        os.chmod(data / "preferences.json", 0)
        for start in range(2):
            run = subprocess.run(NOBODY + driver_command(driver, data, 1), input=UNOPENABLE_TRIES,
                                 stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            if run.returncode != 0:
                raise Failure(f"the unopenable preferences, start {start + 1}:\n{run.stdout[-3000:]}")
        os.chmod(data / "preferences.json", 0o644)
        after = observe(driver, data, UNOPENABLE_WATCHED)
        if after != before:
            raise Failure(f"with unopenable preferences the game went from {before} to {after}")
    print("with unopenable preferences nothing was sold or paid over two starts", flush=True)


def main_purchases(driver):
    for purchase in PURCHASES:
        kills = kill_at_every_write(driver, purchase)
        print(f"{purchase.name}: killed after each of {kills} writes, whole every time", flush=True)
    check_unopenable_preferences(driver)
    print(f"kill_test: {len(PURCHASES)} purchases held")


def read_json(path, what):
    try:
        return json.loads(path.read_text())
    except (OSError, UnicodeDecodeError, ValueError) as error:
        raise Failure(f"the {what} is not whole: {error}") from error


def saved_progress(data):
    """(world, level, cities built) as the files in the data folder hold them; zeros for a fresh folder."""
    world = level = 0
    copy = {}
    save_path = data / "save"
    if save_path.exists():
        save = read_json(save_path, "save file")
        if not {"version", "checksum", "content"} <= save.keys():
            raise Failure(f"the save file lacks a part: {sorted(save.keys())}")
        for container in save["content"].get("saveObjects", []):
            if container["hash"] == LEVEL_KEY:
                record = json.loads(container["json"])
                world, level = record.get("WorldIndex", 0), record.get("LevelIndex", 0)
            elif container["hash"] == PREFERENCES_KEY:
                copy = json.loads(container["json"])
    preferences = {}
    preferences_path = data / "preferences.json"
    if preferences_path.exists():
        preferences = read_json(preferences_path, "preference file")
        if not isinstance(preferences, dict):
            raise Failure("the preference file is not a JSON object")
    # As the game does at its start: preferences that were not written with the save are taken from its copy.
    if copy and copy.get("SaveGeneration") != preferences.get("SaveGeneration"):
        preferences = copy
    return world, level, preferences.get("CityComplete", 0)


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
        if "--purchases" in sys.argv[2:]:
            main_purchases(sys.argv[1])
        else:
            main()
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        sys.exit(1)
