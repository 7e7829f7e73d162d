"""A rig as the game's skeleton format holds it: bones, slots, pictures and animations.

Animations are built with `Anim`: each channel is a list of keys (time, values..., ease),
the ease running from that key to the next. Values are what the format stores: turns and
moves added to the set-up pose, scales multiplied with it. Times in seconds, rig units.
"""

import json

EASES = ("linear", "in", "out", "inout", "step")


def _n(value):
    value = round(float(value), 3)
    return int(value) if value == int(value) else value


class Anim:
    """One animation: keyed bone channels and slot picture swaps."""

    def __init__(self, length, ease="inout"):
        self.length = length
        self.ease = ease
        self.bones = {}
        self.slots = {}

    def _keys(self, bone, channel, keys, width):
        out = []
        for key in keys:
            key = list(key)
            ease = key.pop() if isinstance(key[-1], str) else self.ease
            if len(key) != 1 + width or ease not in EASES:
                raise ValueError(f"{bone}.{channel}: bad key {key}")
            if key[0] > self.length + 1e-9:
                raise ValueError(f"{bone}.{channel}: key at {key[0]} after the end")
            out.append([_n(v) for v in key] + ([] if ease == "linear" else [ease]))
        times = [k[0] for k in out]
        if times != sorted(times):
            raise ValueError(f"{bone}.{channel}: keys out of order")
        self.bones.setdefault(bone, {})[channel] = out
        return self

    def turn(self, bone, *keys):
        """Keys (t, degrees clockwise[, ease]), added to the set-up turn."""
        return self._keys(bone, "turn", keys, 1)

    def move(self, bone, *keys):
        """Keys (t, dx, dy[, ease]), added to the set-up position (y up)."""
        return self._keys(bone, "move", keys, 2)

    def scale(self, bone, *keys):
        """Keys (t, sx, sy[, ease]), multiplied with the set-up scale."""
        return self._keys(bone, "scale", keys, 2)

    def show(self, slot, *keys):
        """Keys (t, picture or None): the slot shows that picture from t on."""
        times = [t for t, _ in keys]
        if times != sorted(times) or times[-1] > self.length + 1e-9:
            raise ValueError(f"{slot}: bad keys {keys}")
        self.slots[slot] = [[_n(t), p] for t, p in keys]
        return self

    def json(self):
        out = {"length": _n(self.length)}
        if self.bones:
            out["bones"] = self.bones
        if self.slots:
            out["slots"] = self.slots
        return out


class Rig:
    """A plan of Tobi's kit (bones, slots, pictures) with its animations and atlas."""

    def __init__(self, name, plan, animations):
        self.name = name
        self.plan = plan
        self.animations = animations

    def skeleton(self, placed):
        """The .json text; placed maps a picture to (centre x, centre y) in its bone's space."""
        bones = []
        for b in self.plan.bones:
            entry = {"name": b.name}
            if b.parent:
                entry["parent"] = b.parent
                entry["at"] = [_n(b.x), _n(b.y)]
                if abs(b.turn) > 1e-6:
                    entry["turn"] = _n(b.turn)
            bones.append(entry)
        slots = [{"name": n, "bone": b, "show": s} for n, b, s in self.plan.slots]
        pictures = {
            name: {"region": name, "at": [_n(x), _n(y)]}
            for name, (x, y) in placed.items()
        }
        data = {
            "rig": 1,
            "size": list(self.plan.size),
            "bones": bones,
            "slots": slots,
            "pictures": pictures,
            "animations": {name: a.json() for name, a in self.animations.items()},
        }
        return _dump(data)


def _dump(data):
    return _text(data, 0) + "\n"


def _scalar_list(value):
    return isinstance(value, list) and all(
        not isinstance(v, (list, dict)) for v in value
    )


def _flat(value):
    """Written on one line: a list of plain values or of such lists (a channel's keys), or
    a small object of plain values and plain lists (a bone, a slot, a picture)."""
    if isinstance(value, list):
        return all(_scalar_list(v) or not isinstance(v, (list, dict)) for v in value)
    if isinstance(value, dict):
        return all(
            _scalar_list(v) or not isinstance(v, (list, dict)) for v in value.values()
        )
    return True


def _text(value, depth):
    # Small lists and objects of plain values on one line (a key list, a bone), the rest
    # one entry a line, so diffs stay readable. Keys keep the order they were written in.
    if _flat(value) and depth > 0:
        return json.dumps(value, ensure_ascii=False)
    pad, inner = " " * depth, " " * (depth + 1)
    if isinstance(value, dict):
        items = [
            f"{inner}{json.dumps(k)}: {_text(v, depth + 1)}" for k, v in value.items()
        ]
        return "{\n" + ",\n".join(items) + f"\n{pad}}}"
    items = [inner + _text(v, depth + 1) for v in value]
    return "[\n" + ",\n".join(items) + f"\n{pad}]"
