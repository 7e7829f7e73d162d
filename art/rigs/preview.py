#!/usr/bin/env python3
"""preview.py [rig names...]: strips of frames of every animation of Tobi's exported rigs,
and of the chains the scenes play, into art/out/rigs/ (not part of the export).

It reads the files in assets/ as the game would (player.py) and draws them with
rsvg-convert. Guides: the head rig shows where a cap lands (face bone + (-10, 290), a
300 x 260 box with its brim in the lowest 40 rows) and the napkin spots; the whole chef
shows the 200 x 100 basket at bone "Basket" + (-10, -10), which the game draws over him.
"""

import os
import subprocess
import sys

ART = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ASSETS = os.path.join(os.path.dirname(ART), "assets")
OUT = os.path.join(ART, "out", "rigs")
sys.path.insert(0, ART)

from rigs.player import Player, Skeleton  # noqa: E402

# Cell of one frame: width, height, origin of the rig in the cell (SVG), drawing scale.
CELLS = {
    "Tobi_Pan_Face": (300, 480, 150, 400, 0.8),
    "Tobi_Pan": (340, 720, 170, 690, 0.5),
    "Tobi_Pan_Main_Screen": (320, 560, 160, 520, 0.6),
}
FRAMES = 8
STEP = 1 / 60


def guides(name, sk, pose, basket=False):
    frames = sk.world(pose)
    if name == "Tobi_Pan_Face":
        e, f = frames["face"][4], frames["face"][5]
        cap = f'<rect x="{e - 10 - 150:.1f}" y="{f - 290 - 130:.1f}" width="300" height="260" fill="none" stroke="#4b86c9" stroke-dasharray="6 4" stroke-width="2"/>'
        brim = f'<line x1="{e - 160:.1f}" x2="{e + 140:.1f}" y1="{f - 160:.1f}" y2="{f - 160:.1f}" stroke="#4b86c9" stroke-width="2"/>'
        spots = "".join(
            f'<circle cx="{e + dx:.1f}" cy="{f - 50:.1f}" r="6" fill="none" stroke="#6cc24a" stroke-width="2"/>'
            for dx in (-60, 60)
        )
        return cap + brim + spots
    if basket and "Basket" in frames:
        # The game's basket: 200 x 100 at the bone + (-10, -10), front rim at 45, over him.
        x, y = frames["Basket"][4] - 10 - 100, frames["Basket"][5] + 10 - 50
        return (
            f'<g transform="translate({x:.1f} {y:.1f})" opacity="0.8">'
            '<path d="M 4 30 H 196 L 180 96 Q 178 100 172 100 H 28 Q 22 100 20 96 Z" fill="#e7b983" stroke="#5a3423" stroke-width="5" stroke-linejoin="round"/>'
            '<path d="M 0 55 H 200" stroke="#c98f52" stroke-width="4"/></g>'
        )
    return ""


def strip(name, sk, poses, labels, path, columns=None, basket=False):
    w, h, ox, oy, scale = CELLS[name]
    columns = columns or len(poses)
    rows = (len(poses) + columns - 1) // columns
    cw, ch = w * scale, h * scale
    body = []
    for i, (pose, label) in enumerate(zip(poses, labels)):
        x, y = (i % columns) * cw, (i // columns) * ch
        body.append(
            f'<g transform="translate({x:.1f} {y:.1f})">'
            f'<rect width="{cw - 2:.1f}" height="{ch - 2:.1f}" fill="#fbf1dc"/>'
            f'<line x1="0" x2="{cw:.1f}" y1="{oy * scale:.1f}" y2="{oy * scale:.1f}" stroke="#e0c9a0" stroke-width="2"/>'
            f'<g transform="translate({ox * scale:.1f} {oy * scale:.1f}) scale({scale})">{sk.svg(pose)}{guides(name, sk, pose, basket)}</g>'
            f'<text x="6" y="16" font-family="Quicksand" font-weight="700" font-size="14" fill="#5a3423">{label}</text></g>'
        )
    svg = (
        f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
        f'width="{columns * cw:.0f}" height="{rows * ch:.0f}"><defs>{sk.defs()}</defs>{"".join(body)}</svg>'
    )
    os.makedirs(os.path.dirname(path), exist_ok=True)
    subprocess.run(
        ["rsvg-convert", "-f", "png", "-o", path], input=svg.encode(), check=True
    )
    return path


def animation_strip(name, sk, anim):
    length = sk.animations[anim]["length"]
    poses, labels = [], []
    for i in range(FRAMES):
        t = length * i / (FRAMES - 1)
        pose = sk.setup()
        sk.apply(pose, anim, t)
        poses.append(pose)
        labels.append(f"{anim} {t:.2f}")
    basket = anim.startswith("Remove_Basket")
    return strip(
        name, sk, poses, labels, os.path.join(OUT, name, f"{anim}.png"), basket=basket
    )


def play(name, sk, script, times, label):
    """script: (time, call, args) on a Player; frames at `times`."""
    player = Player(sk)
    events = sorted(script, key=lambda e: e[0])
    poses, labels, t, k = [], [], 0.0, 0
    for at in sorted(times):
        while t <= at + 1e-9:
            while k < len(events) and events[k][0] <= t + 1e-9:
                getattr(player, events[k][1])(*events[k][2:])
                k += 1
            player.step(t)
            t += STEP
        poses.append(
            {
                "bones": {b: list(v) for b, v in player.pose["bones"].items()},
                "slots": dict(player.pose["slots"]),
            }
        )
        labels.append(f"{label} {at:.1f}")
    return poses, labels


def chains(name, sk):
    out = []
    every = lambda start, end, gap, call, *args: [
        (start + i * gap, call, *args) for i in range(int((end - start) / gap) + 1)
    ]
    if name == "Tobi_Pan_Main_Screen":
        chain = [(2.0, "add", k, a) for k, a in enumerate(TITLE_CHAIN, 1)]
        script = [(0, "set", 1, "idle")] + chain
        out.append(("title_chain", script, [2 + 0.35 * i for i in range(20)]))
    if name == "Tobi_Pan":
        chain = lambda at: [(at, "add", k, a) for k, a in enumerate(IDLE_CHAIN, 1)]
        out.append(
            (
                "idle_chain",
                [(0, "set", 1, "idle")] + chain(2.0),
                [2 + 0.4 * i for i in range(16)],
            )
        )
        jump = [(0, "set", 1, "down_West_happy"), (0, "add", 2, "Happy_jump")] + chain(
            0.45
        )
        out.append(("jump_reaction", jump, [0.2 * i for i in range(16)]))
        clap = [(0, "set", 1, "down_West_happy")] + [
            (0, "add", k, f"Clapping_Step_{k - 1}") for k in (2, 3, 4)
        ]
        clap += [(0, "add", 5, "happy")] + chain(0.45)
        out.append(("clap_reaction", clap, [0.4 * i for i in range(16)]))
        basket = every(0, 6, 2.0, "add", 1, "Remove_Basket_idle")
        bomb = [
            (3.0, "clear"),
            (3.0, "add", 1, "Remove_Basket_Bomb_Step_2"),
            (3.0, "add", 2, "Remove_Basket_Bomb_Step_3"),
        ]
        out.append(("bomb", basket + bomb, [3 + 0.2 * i for i in range(16)]))
        walk = [
            (0, "set", 1, "Remove_Basket_idle", True),
            (1, "clear"),
            (1, "set", 2, "Remove_Basket_Left_Walk_up"),
        ]
        walk += [
            (2, "clear"),
            (2, "set", 1, "Remove_Basket_Arround_Right"),
            (3, "clear"),
            (3, "set", 2, "Remove_Basket_Right_Walk_up"),
        ]
        out.append(("walk_and_turn", walk, [1 + 0.125 * i for i in range(24)]))
    if name == "Tobi_Pan_Face":
        phase1 = [(0, "add", 1, "idle_Lipsing")] + every(0, 9, 3.0, "add", 1, "idle")
        phase1 += [
            (4.0, "set", 1, "Close_mouth_Step_1"),
            (4.0, "add", 2, "Close_mouth_Step_2", True),
        ]
        phase1 += [
            (4.2, "set", 1, "Close_mouth_Step_1"),
            (4.4, "set", 1, "Close_mouth_Step_1"),
        ]
        phase1 += [
            (6.5, "add", 1, "idle_Angry_Step_1"),
            (6.5, "add", 2, "idle_Angry_Step_2"),
        ]
        out.append(("cleaning", phase1, [0.5 * i for i in range(20)]))
        phase10 = [
            (0, "set", 1, "idle_Lipsing", True),
            (2.0, "add", 1, "idle"),
        ] + every(4, 12, 2.0, "add", 1, "idle")
        phase10 += [
            (4.0, "add", 0, "right_idle_happy"),
            (4.0, "add", 0, "down_idle_happy"),
            (8.0, "add", 0, "idle_sad"),
        ]
        out.append(("dressup", phase10, [0.5 * i for i in range(24)]))
    for label, script, times in out:
        poses, labels = play(name, sk, script, times, label)
        basket = label in ("bomb", "walk_and_turn")
        strip(
            name,
            sk,
            poses,
            labels,
            os.path.join(OUT, name, f"_{label}.png"),
            columns=8,
            basket=basket,
        )


TITLE_CHAIN = ["Lipsing_Step_1", "Lipsing_Step_2", "Lipsing_Step_3", "idle", "idle", "idle", "up_West_happy", "idle", "idle", "Happy_jump", "idle", "down_West_happy"]  # fmt: skip
IDLE_CHAIN = ["idle", "idle", "idle", "idle", "left_idle_happy", "idle", "idle", "idle", "up_East_happy", "idle", "idle", "idle", "up_idle_happy", "idle", "idle", "idle"]  # fmt: skip


def main(wanted):
    for name in CELLS:
        if wanted and name not in wanted:
            continue
        sk = Skeleton(ASSETS, name)
        for anim in sk.animations:
            if not wanted or name in wanted:
                animation_strip(name, sk, anim)
        chains(name, sk)
        print(f"{name}: {len(sk.animations)} strips in {os.path.join(OUT, name)}")


if __name__ == "__main__":
    main(set(sys.argv[1:]))
