"""Plays one driver script in a folder of its own and compares the run with its replay.

Usage: check.py DRIVER SCRIPT             compare the run with SCRIPT's .trace beside it
       check.py --record DRIVER SCRIPT [SHOTS]
                                          write the .trace again from this run, if it
                                          reached its level's end (the shots are kept in
                                          SHOTS when it is given)

The driver runs in a new temporary folder, so the script's shots land there and are thrown
away with it. The replay, NAME.trace beside NAME.txt, holds every answer of the run: a line a
command (the command, the answer's time and scene, and for a shot the digest of its pixels),
then a line for each event that came with the answer and for each node a `nodes` listed.
Paths of this machine are written as <data>, <tmp>, <source> and <home>. A failing diff
shows each run of one repeated event as a line with its count and its first and last time;
the replay itself keeps every line.
A shot's digest holds for the drawing libraries of the system the game is built for (its
software GL driver and font renderer, as installed by scripts/packages).

Besides the replay, the run must reach its level's end: the level's phase-complete burst was
heard while the level ran, the level's own closing events came, and the last answer shows the
scene the script ends in. Every command must be answered, none with an error, no asset may be
missing and every shot must be a picture.
"""

import difflib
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
    "fruit-lost-and-replayed": End(
        "Phase2_fruitsColllection",
        "LevelScreen",
        (
            ("effect", "bomb blast.mp3"),
            ("effect", "AW LEVEL FAILED .mp3"),
            ("effect", "WELL DONE .mp3"),
        ),
    ),
    "fruit-won-then-next": End("Phase2_fruitsColllection", "phase3"),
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
    "vegetables-lost-and-replayed": End(
        "Phase4_fruitCuttiing",
        "LevelScreen",
        (
            ("log", "level Failed"),
            ("log", "level Complated"),
            ("effect", "AW THAT'S A BOMB .mp3"),
            ("effect", "AW LEVEL FAILED .mp3"),
        ),
    ),
    "vegetables-won-then-next": End(
        "Phase4_fruitCuttiing", "Phase5_cakeDecoration", (("log", "level Complated"),)
    ),
    "cake-to-the-end": End("Phase5_cakeDecoration", "Phase5_cakeDecoration"),
    "oven-to-the-end": End("phase7", "Phase9_PizzaMaker"),
    "kitchen-every-choice": End(
        "phase3",
        "LevelScreen",
        (("effect", "AW EVERYTHING IS VERY CLEAN AND TIDY.mp3"),),
    ),
    "oven-every-choice": End("phase7", "Phase5_cakeDecoration"),
    "pizza-to-the-end": End("Phase9_PizzaMaker", "Phase9_PizzaMaker"),
    "cake-again": End(
        "Phase5_cakeDecoration", "LevelScreen", (("log", "Delete item"),)
    ),
    "pizza-again": End("Phase9_PizzaMaker", "phase10", (("log", "close"),)),
    "cake-back": End("Phase5_cakeDecoration", "Phase4_fruitCuttiing"),
    "pizza-back": End("Phase9_PizzaMaker", "phase7"),
    "dressup-to-the-end": End(
        "phase10",
        "phase10",
        (("log", "Image Captured Successfully"), ("java", "SaveImageAndroidJNI")),
    ),
    "chef-cleaning-choices": End(
        "Phase1_chefCleaning",
        "MainScreen",
        (("effect", "HEY YOU ALL CLEAN NOW .mp3"),),
    ),
    "dressup-menu": End("phase10", "Phase9_PizzaMaker"),
}

PNG = b"\x89PNG\r\n\x1a\n"
SOURCE = os.path.dirname(
    os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
)
CONTEXT = 3  # lines of context around a difference
SHOWN = 40  # lines of a failing diff shown at most


class Run(NamedTuple):
    commands: list
    answers: list
    trace: list  # the replay's lines
    found: list  # what keeps the run from its level's end


def play(driver, script, folder):
    """Plays SCRIPT in FOLDER (its shots land there)."""
    name = os.path.splitext(os.path.basename(script))[0]
    with open(script) as f:
        commands = [line for line in f.read().splitlines() if line.strip()]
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
    found = [f"exit {run.returncode}: {run.stderr[-2000:]}"] if run.returncode else []
    answers = [json.loads(line) for line in run.stdout.splitlines()]
    end = ENDS.get(name)
    if end is None:
        found.append(f"no end is known for {name}: add it to ENDS")
    else:
        found += check_answers(end, commands, answers)
    for command in commands:
        if command.startswith("shot "):
            found += check_shot(os.path.join(folder, command[5:]))
    places = {
        data: "<data>",
        folder: "<tmp>",
        os.path.realpath(folder): "<tmp>",
        SOURCE: "<source>",
        tempfile.gettempdir(): "<tmp>",
        os.path.expanduser("~"): "<home>",
    }
    return Run(commands, answers, replay(commands, answers, places), found)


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


def replay(commands, answers, places):
    """The replay's lines: a command's line, then its events and nodes, indented."""
    # The longest path first, so a folder inside another is named by its own token.
    order = sorted((p for p in places if p and p != os.sep), key=len, reverse=True)

    def text(value):
        for path in order:
            value = value.replace(path, places[path])
        return json.dumps(value, ensure_ascii=False)

    lines = []
    for command, answer in zip(commands, answers):
        if "error" in answer:
            lines.append(f"{command} -- error {text(answer['error'])}")
            continue
        line = f"{command} -- {answer['time']:.3f} {answer['scene']}"
        if "digest" in answer:
            line += f" picture {answer['digest']}"
        lines.append(line)
        lines += [f"  {event_line(e, text)}" for e in answer.get("events", [])]
        lines += [f"  {node_line(n, text)}" for n in answer.get("nodes", [])]
    return lines


def event_line(event, text):
    line = f"{event['t']:.3f} {event['kind']} {text(event['name'])}"
    kind = event["kind"]
    if kind in ("effect", "stop"):
        line += f" id={event['id']}"
    if kind == "effect" and event["loop"]:
        line += " loop"
    if kind == "volume":
        line += f" value={event['value']}"
    if kind == "animation":
        line += f" track={event['track']}"
    if kind == "java":
        line += " args=[" + ", ".join(text(a) for a in event["args"]) + "]"
    return line


def node_line(node, text):
    shown = text(node["text"]) if "text" in node else text(node.get("file", ""))
    box = " ".join(f"{round(v, 1):g}" for v in node["box"])
    seen = "visible" if node["visible"] else "hidden"
    return f"node {node['kind']} {shown} box=[{box}] opacity={node['opacity']} {seen}"


def trace_path(script):
    return os.path.splitext(script)[0] + ".trace"


def header(script):
    name = os.path.splitext(os.path.basename(script))[0]
    return [
        f"# The replay of {name}.txt; after an intended change, read the diff of",
        f"# scripts/record-replays {name}",
    ]


def grouped(lines):
    """The lines with each run of one repeated event (the same but for its time) as one line
    that gives its count and its first and last time: a per-item debug line comes thousands of
    times, and a diff of it line by line hides the first difference that matters."""
    shown = []
    i = 0
    while i < len(lines):
        key = untimed(lines[i])
        j = i + 1
        while key is not None and j < len(lines) and untimed(lines[j]) == key:
            j += 1
        if j - i > 1:
            first, last = lines[i].split()[0], lines[j - 1].split()[0]
            shown.append(f"  {first}..{last} {key} ({j - i} lines)")
        else:
            shown.append(lines[i])
        i = j
    return shown


def untimed(line):
    """An event line without its time, or None for any other line."""
    if not line.startswith("  "):
        return None
    time, _, rest = line[2:].partition(" ")
    try:
        float(time)
    except ValueError:
        return None
    return rest


def differences(script, lines):
    """A short diff of the first lines that differ from the kept replay, or nothing."""
    path = trace_path(script)
    name = os.path.splitext(os.path.basename(script))[0]
    if not os.path.exists(path):
        return [
            f"no replay {os.path.basename(path)}: record it with scripts/record-replays {name}"
        ]
    with open(path) as f:
        kept = f.read().splitlines()
    made = header(script) + lines
    if kept == made:
        return []
    diff = list(
        difflib.unified_diff(
            grouped(kept),
            grouped(made),
            f"{name}.trace (kept)",
            f"{name} (this run)",
            n=CONTEXT,
            lineterm="",
        )
    )
    first = next(
        i for i, (a, b) in enumerate(zip(kept + [None], made + [None])) if a != b
    )
    command = next(
        (
            kept[i]
            for i in range(min(first, len(kept)) - 1, -1, -1)
            if not kept[i].startswith(("  ", "#"))
        ),
        None,
    )
    shown = [f"the run differs from {name}.trace at its line {first + 1}"]
    if command is not None:
        shown.append(f"in the answer to: {command}")
    shown += diff[:SHOWN]
    if len(diff) > SHOWN:
        shown.append(f"... and {len(diff) - SHOWN} more lines of diff")
    shown.append(
        f"if the change is intended: scripts/record-replays {name}, and read the diff"
    )
    return shown


def main():
    args = sys.argv[1:]
    record = args[:1] == ["--record"]
    if record:
        args = args[1:]
    driver, script = (os.path.abspath(path) for path in args[:2])
    shots = args[2] if record and len(args) > 2 else None
    with tempfile.TemporaryDirectory(prefix="plumbakery-drive-") as folder:
        run = play(driver, script, folder)
        if shots:
            for command in run.commands:
                if command.startswith("shot ") and os.path.exists(
                    os.path.join(folder, command[5:])
                ):
                    os.replace(
                        os.path.join(folder, command[5:]),
                        os.path.join(shots, command[5:]),
                    )
    found = list(run.found)
    if record and found:
        found.append(f"{os.path.basename(trace_path(script))} is left as it was")
    elif record:
        with open(trace_path(script), "w") as f:
            f.write("\n".join(header(script) + run.trace) + "\n")
    else:
        found += differences(script, run.trace)
    for line in found:
        print(line)
    verdict = "recorded" if record else "matches its replay"
    print(f"{os.path.basename(script)}: {'FAILED' if found else verdict}")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
