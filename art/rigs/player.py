"""Reads an exported rig (.json, .atlas, page) and plays it as the game's rules say.

A second reading of the format, apart from the code that wrote it, so that the preview
shows what the game will show: tracks applied in ascending order, each setting outright
the channels it keys; a finished one-shot leaves its pose; queued entries start when the
one before has played its full length (a loop: its first cycle).
"""

import base64
import json
import math
import os


def ease(kind, u):
    if kind == "step":
        return 0.0
    if kind == "in":
        return u**3
    if kind == "out":
        return 1 - (1 - u) ** 3
    if kind == "inout":
        return 4 * u**3 if u < 0.5 else 1 - (-2 * u + 2) ** 3 / 2
    return u


def sample(keys, t):
    """Values of a bone channel at time t (held before the first and after the last key)."""
    if t <= keys[0][0]:
        return _values(keys[0])
    for a, b in zip(keys, keys[1:]):
        if t < b[0]:
            kind = a[-1] if isinstance(a[-1], str) else "linear"
            u = ease(kind, (t - a[0]) / (b[0] - a[0]) if b[0] > a[0] else 1.0)
            return [x + (y - x) * u for x, y in zip(_values(a), _values(b))]
    return _values(keys[-1])


def _values(key):
    return [v for v in key[1:] if not isinstance(v, str)]


def shown(keys, t):
    picture = keys[0][1]
    for time, name in keys:
        if time <= t + 1e-9:
            picture = name
    return picture


class Skeleton:
    def __init__(self, folder, name):
        with open(os.path.join(folder, name + ".json")) as f:
            self.data = json.load(f)
        with open(os.path.join(folder, name + ".atlas")) as f:
            self.atlas = json.load(f)
        with open(os.path.join(folder, self.atlas["page"]), "rb") as f:
            self.page_png = f.read()
        w, h = _png_size(self.page_png)
        self.page_size = (w, h)
        self.bones = self.data["bones"]
        self.slots = self.data["slots"]
        self.pictures = self.data["pictures"]
        self.animations = self.data["animations"]

    def setup(self):
        """A pose: bone -> [turn, dx, dy, sx, sy] added/multiplied, slot -> picture."""
        return {
            "bones": {b["name"]: [0.0, 0.0, 0.0, 1.0, 1.0] for b in self.bones},
            "slots": {s["name"]: s.get("show") for s in self.slots},
        }

    def apply(self, pose, name, t):
        """Sets every channel the animation keys to its value at time t."""
        anim = self.animations[name]
        for bone, channels in anim.get("bones", {}).items():
            state = pose["bones"][bone]
            if "turn" in channels:
                state[0] = sample(channels["turn"], t)[0]
            if "move" in channels:
                state[1], state[2] = sample(channels["move"], t)
            if "scale" in channels:
                state[3], state[4] = sample(channels["scale"], t)
        for slot, keys in anim.get("slots", {}).items():
            pose["slots"][slot] = shown(keys, t)

    def world(self, pose):
        """Bone frames in SVG space (y down) as 2x3 matrices."""
        frames = {}
        for b in self.bones:
            turn, dx, dy, sx, sy = pose["bones"][b["name"]]
            sb = b.get("scale", [1, 1])
            at = b.get("at", [0, 0])
            m = _local(
                at[0] + dx, at[1] + dy, b.get("turn", 0) + turn, sb[0] * sx, sb[1] * sy
            )
            frames[b["name"]] = _mul(frames[b["parent"]], m) if "parent" in b else m
        return frames

    def svg(self, pose, page_id="page"):
        """The posed skeleton as SVG elements; needs `defs()` in the same document."""
        frames = self.world(pose)
        out = []
        for slot in self.slots:
            name = pose["slots"].get(slot["name"])
            if not name:
                continue
            pic = self.pictures[name]
            x, y, w, h = self.atlas["regions"][pic["region"]]
            at = pic.get("at", [0, 0])
            ps = pic.get("scale", [1, 1])
            m = _mul(
                frames[slot["bone"]],
                _local(at[0], at[1], pic.get("turn", 0), ps[0], ps[1]),
            )
            m = _mul(m, (1, 0, 0, 1, -w / 2, -h / 2))
            out.append(
                f'<g transform="matrix({" ".join(f"{v:.4f}" for v in m)})">'
                f'<svg width="{w}" height="{h}" viewBox="{x} {y} {w} {h}" overflow="hidden">'
                f'<use href="#{page_id}"/></svg></g>'
            )
        return "".join(out)

    def defs(self, page_id="page"):
        data = base64.b64encode(self.page_png).decode()
        w, h = self.page_size
        return f'<image id="{page_id}" width="{w}" height="{h}" href="data:image/png;base64,{data}"/>'


def _png_size(data):
    return int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big")


def _local(x, y, turn, sx, sy):
    r = math.radians(turn)
    c, s = math.cos(r), math.sin(r)
    return (c * sx, s * sx, -s * sy, c * sy, x, -y)


def _mul(p, q):
    a, b, c, d, e, f = p
    A, B, C, D, E, F = q
    return (
        a * A + c * B,
        b * A + d * B,
        a * C + c * D,
        b * C + d * D,
        a * E + c * F + e,
        b * E + d * F + f,
    )


class Player:
    """Tracks of queued entries, stepped frame by frame as the game's runtime steps them."""

    def __init__(self, skeleton):
        self.sk = skeleton
        self.pose = skeleton.setup()
        self.tracks = {}
        self.now = 0.0

    def set(self, track, name, loop=False):
        self.tracks[track] = [[name, loop, self.now, self.now]]

    def add(self, track, name, loop=False):
        queue = self.tracks.setdefault(track, [])
        queue.append([name, loop, self.now, None])
        if len(queue) == 1:
            queue[0][3] = self.now

    def clear(self):
        self.tracks = {}

    def to_setup(self):
        self.pose = self.sk.setup()

    def step(self, t):
        """Advances to time t and applies every track."""
        self.now = t
        for track in sorted(self.tracks):
            queue = self.tracks[track]
            while queue:
                name, loop, added, start = queue[0]
                length = self.sk.animations[name]["length"]
                done = start + length
                if t < done - 1e-9 or (loop and len(queue) == 1):
                    break
                self.sk.apply(self.pose, name, length)
                queue.pop(0)
                if queue:
                    queue[0][3] = max(done, queue[0][2])
            if queue:
                name, loop, _, start = queue[0]
                length = self.sk.animations[name]["length"]
                local_t = t - start
                if loop:
                    local_t = math.fmod(local_t, length)
                self.sk.apply(self.pose, name, min(local_t, length))
