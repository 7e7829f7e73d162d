"""Plays one driver script in a folder of its own and checks that it reached its level's end.

Usage: check.py DRIVER SCRIPT

The driver runs in a new temporary folder, so the script's shots land there and are thrown
away with it. A script has reached its end when its level's phase-complete burst was heard
while the level ran, the level's own closing events came, and the last answer shows the scene
the script ends in. Every command must be answered, none with an error, no asset may be
missing and every shot must be a picture.
"""

import json
import os
import subprocess
import sys
import tempfile
from typing import NamedTuple


class End(NamedTuple):
    level: str  # the level's scene
    last: str  # the scene of the last answer
    closing: tuple = ()  # (kind, name) events that come only with the level's end


ENDS = {
    "chef-cleaning-to-the-end": End(
        "Phase1_chefCleaning",
        "Phase2_fruitsColllection",
        (("effect", "HEY YOU ALL CLEAN NOW .mp3"),),
    ),
    "fruit-to-the-end": End("Phase2_fruitsColllection", "Phase2_fruitsColllection"),
    "kitchen-to-the-end": End(
        "phase3",
        "Phase4_fruitCuttiing",
        (("effect", "AW EVERYTHING IS VERY CLEAN AND TIDY.mp3"),),
    ),
    "vegetables-to-the-end": End(
        "Phase4_fruitCuttiing",
        "Phase4_fruitCuttiing",
        (("log", "level Complated"), ("effect", "LEVEL COMPLETED  .mp3")),
    ),
    "cake-to-the-end": End("Phase5_cakeDecoration", "Phase5_cakeDecoration"),
    "oven-to-the-end": End("phase7", "Phase9_PizzaMaker"),
    "pizza-to-the-end": End("Phase9_PizzaMaker", "Phase9_PizzaMaker"),
    "cake-again": End("Phase5_cakeDecoration", "LevelScreen", (("log", "Delete item"),)),
    "pizza-again": End("Phase9_PizzaMaker", "phase10", (("log", "close"),)),
    "dressup-to-the-end": End(
        "phase10",
        "phase10",
        (("log", "Image Captured Successfully"), ("java", "SaveImageAndroidJNI")),
    ),
}

PNG = b"\x89PNG\r\n\x1a\n"


def problems(driver, script):
    name = os.path.splitext(os.path.basename(script))[0]
    end = ENDS.get(name)
    if end is None:
        return [f"no end is known for {name}: add it to ENDS"]
    with open(script) as f:
        commands = [line for line in f.read().splitlines() if line.strip()]
    with tempfile.TemporaryDirectory(prefix="plumbakery-drive-") as folder:
        data = os.path.join(folder, "data")
        os.mkdir(data)
        run = subprocess.run(
            [driver, "--data", data],
            input="\n".join(commands) + "\n",
            capture_output=True,
            text=True,
            cwd=folder,
            timeout=600,
        )
        found = (
            [f"exit {run.returncode}: {run.stderr[-2000:]}"] if run.returncode else []
        )
        answers = [json.loads(line) for line in run.stdout.splitlines()]
        found += check_answers(end, commands, answers)
        for command in commands:
            if command.startswith("shot "):
                found += check_shot(os.path.join(folder, command[5:]))
    return found


def check_answers(end, commands, answers):
    found = []
    if len(answers) != len(commands):
        found.append(f"{len(commands)} commands, {len(answers)} answers")
    for command, answer in zip(commands, answers):
        if "error" in answer:
            found.append(f"{command!r}: {answer['error']}")
    events = [(a["scene"], e) for a in answers for e in a.get("events", [])]
    for _, e in events:
        if e["kind"] == "missing":
            found.append(f"missing: {e['name']}")
    bursts = [
        e for scene, e in events if scene == end.level and e["name"] == "particle 2.mp3"
    ]
    if not bursts:
        found.append(f"no phase-complete burst while {end.level} ran")
    for kind, name in end.closing:
        if not any(e["kind"] == kind and e["name"] == name for _, e in events):
            found.append(f"no {kind} {name!r}")
    if answers and answers[-1].get("scene") != end.last:
        found.append(f"ends in {answers[-1].get('scene')}, not {end.last}")
    return found


def check_shot(path):
    try:
        with open(path, "rb") as f:
            return [] if f.read(8) == PNG else [f"{path} is not a PNG"]
    except OSError:
        return [f"no shot {os.path.basename(path)}"]


def main():
    driver, script = (os.path.abspath(path) for path in sys.argv[1:3])
    found = problems(driver, script)
    for line in found:
        print(line, file=sys.stderr)
    print(f"{os.path.basename(script)}: {'FAILED' if found else 'reached its end'}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
