"""export.py [NAME ...]: writes the game's sounds into assets/.

With no name, every sound. A name is a file of assets/ ("WOW .mp3") or a group: sound (all of
them), voices, effects, chimes, music, title. Names that are not sounds belong to the other
exporters and are passed over. The same sources give the same bytes.

Needs festival, festvox-us-slt-hts, htsengine, sox with MP3 support, lame, fluidsynth,
fluid-soundfont-gm and numpy.
"""

import os
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

try:
    import numpy  # noqa: F401 (checked here so the error is plain)
except ImportError:
    # Debian's python3-numpy is installed for the system interpreter, which may not be first on PATH.
    SYSTEM_PYTHON = "/usr/bin/python3"
    if os.path.exists(SYSTEM_PYTHON) and os.path.realpath(
        sys.executable
    ) != os.path.realpath(SYSTEM_PYTHON):
        os.execv(SYSTEM_PYTHON, [SYSTEM_PYTHON, *sys.argv])
    sys.exit("export.py needs numpy (Debian: python3-numpy)")

sys.path.insert(0, str(Path(__file__).resolve().parent))

import chimes  # noqa: E402
import effects  # noqa: E402
import music  # noqa: E402
import shaping  # noqa: E402
import voice  # noqa: E402

ASSETS = Path(__file__).resolve().parents[2] / "assets"
MUSIC_FILE = "MUSIC.mp3"
MUSIC_BITRATE = 128
CHIME_BITRATE = 96
WORKERS = 3  # the work is done by festival, hts_engine and fluidsynth processes; three at a time

GROUPS = {
    "voices": voice.FILES,
    "effects": effects.FILES,
    "chimes": chimes.FILES,
    "music": [MUSIC_FILE],
    "title": [MUSIC_FILE, "fennimo.mp3", "Other button.mp3", "particle 1.mp3"],
}
ALL = voice.FILES + effects.FILES + chimes.FILES + [MUSIC_FILE]
GROUPS["sound"] = ALL
ALIASES = {"voice": "voices", "effect": "effects", "chime": "chimes", "sounds": "sound"}


def chosen(names):
    """The files the names ask for, in the order of ALL; unknown names are another exporter's."""
    if not names:
        return list(ALL)
    wanted = set()
    for name in names:
        group = GROUPS.get(ALIASES.get(name.lower(), name.lower()))
        if group:
            wanted.update(group)
        elif name in ALL:
            wanted.add(name)
    return [file for file in ALL if file in wanted]


def make(file):
    """Writes one file; returns a note for a voice line that had to be sped up to fit, else None."""
    if file in voice.FILES:
        return voice.make(file, ASSETS)
    if file in effects.FILES:
        effects.make(file, ASSETS)
    elif file in chimes.FILES:
        shaping.encode_mp3(chimes.chime(file), ASSETS / file, CHIME_BITRATE)
    else:
        shaping.encode_mp3(music.music(), ASSETS / file, MUSIC_BITRATE)
    return None


def main(names):
    files = chosen(names)
    if not files:
        return
    ASSETS.mkdir(exist_ok=True)
    with ThreadPoolExecutor(WORKERS) as pool:
        notes = [note for note in pool.map(make, files) if note]
    print(f"sound: {len(files)} files written to assets/")
    for note in notes:
        print(f"  {note}")


if __name__ == "__main__":
    main(sys.argv[1:])
