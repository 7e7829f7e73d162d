"""check.py [--transcribe]: measures every exported sound and fails on what a child would hear wrong.

Each MP3 is decoded as the game decodes it (mpg123, gapless: lame's delay and padding removed), then
measured: length, peak, RMS, active RMS (loudness), silence before and after. It fails for a
missing file, a silent voice line, a clipped file, a line longer than its scene allows (story lines
4 s), a countdown word off its beat by more than 0.15 s, uneven loudness, and a loop with a seam.
With --transcribe, a speech recogniser (pocketsphinx) writes down a sample of lines, as a measure
of how clearly they are spoken; it never fails the check.
"""

import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

import export  # noqa: F401 (puts this folder on the path and picks an interpreter with numpy)
import numpy as np

import effects
import shaping
import voice

ASSETS = export.ASSETS
CLIP_DB = -1.0
SILENT_DB = -40.0
STORY_LIMIT = 4.0
BEAT_TOLERANCE = 0.15
VOICE_SPREAD_DB = 1.5  # every line within this of the voices' level
MUSIC_UNDER_DB = (10.0, 14.0)  # the tune sits this far under the voices
STORY_FILES = {line.file for line in voice.LINES if line.seconds == voice.STORY_SECONDS}
LOOPS = set(effects.LOOPS) | {export.MUSIC_FILE}


def decode(path):
    """Samples as the game hears them; sox (which keeps the padding) if mpg123 is missing."""
    if not shutil.which("mpg123"):
        return shaping.read_wav(path)
    with tempfile.TemporaryDirectory() as folder:
        wav = Path(folder) / "decoded.wav"
        subprocess.run(["mpg123", "-q", "-w", str(wav), str(path)], check=True)
        return shaping.read_wav(wav)


def silence_ends(signal, threshold_db=-50.0):
    """Seconds of near-silence before the first and after the last audible sample."""
    loud = np.flatnonzero(np.abs(shaping.mono(signal)) > 10 ** (threshold_db / 20))
    if not len(loud):
        return len(signal) / shaping.RATE, 0.0
    return loud[0] / shaping.RATE, (len(signal) - 1 - loud[-1]) / shaping.RATE


def onsets(signal, block=0.01, gap=0.25):
    """Start times of the separate words: blocks within 30 dB of the loudest, after a pause."""
    levels = shaping.block_levels(signal, block)
    loud = levels > levels.max() - 30
    starts, quiet_for = [], gap
    for index, is_loud in enumerate(loud):
        if is_loud and quiet_for >= gap:
            starts.append(index * block)
        quiet_for = 0.0 if is_loud else quiet_for + block
    return starts


def seam(signal):
    """The jump from the last sample to the first, against the largest steps inside (1 is as
    large as the top 0.1 %), and the RMS in dB of the 50 ms before and after the wrap.
    """
    samples = shaping.mono(signal)
    steps = np.abs(np.diff(samples))
    jump = abs(samples[0] - samples[-1]) / max(np.percentile(steps, 99.9), 1e-9)
    edges = [
        10 * np.log10(max(np.mean(part**2), 1e-12))
        for part in (samples[-2205:], samples[:2205])
    ]
    return jump, edges


def loop_problems(file, signal, level):
    """A loop must not click, fall silent or (for a steady noise) step in level at its wrap."""
    jump, (before, after) = seam(signal)
    found = [f"loop jumps at its wrap ({jump:.1f})"] if jump > 1.5 else []
    if min(before, after) < level - 20:
        found.append(f"gap at the wrap ({before:.0f}, {after:.0f} dB)")
    if file in effects.LOOPS and abs(before - after) > 3:
        found.append(f"level steps at the wrap ({before:.0f}, {after:.0f} dB)")
    return found


def kind(file):
    if file in voice.FILES:
        return "voice"
    return "music" if file == export.MUSIC_FILE else "effect"


def limit_of(file):
    line = next((line for line in voice.LINES if line.file == file), None)
    return line.seconds if line else None


def problems(file, signal, level):
    """What is wrong with one file, as short phrases."""
    found = []
    length = len(signal) / shaping.RATE
    if shaping.peak_db(signal) >= CLIP_DB:
        found.append(f"peak {shaping.peak_db(signal):.1f} dB clips")
    if kind(file) == "voice":
        if level < SILENT_DB or shaping.peak_db(signal) < -30:
            found.append("silent")
        elif abs(level - voice.LEVEL_DB) > VOICE_SPREAD_DB:
            found.append(f"loudness {level:.1f}, not {voice.LEVEL_DB:.0f} dB")
        if signal.ndim != 1:
            found.append("not mono")
    if file in STORY_FILES and length > STORY_LIMIT:
        found.append(f"story line {length:.2f} s over {STORY_LIMIT} s")
    limit = limit_of(file)
    if limit and length > limit:
        found.append(f"{length:.2f} s over its {limit} s")
    if file == voice.COUNTDOWN_FILE:
        found += countdown_problems(signal)
    if kind(file) == "effect" and level > voice.LEVEL_DB:
        found.append(f"effect louder than the voices ({level:.1f} dB)")
    if (
        kind(file) == "music"
        and not MUSIC_UNDER_DB[0] <= voice.LEVEL_DB - level <= MUSIC_UNDER_DB[1]
    ):
        found.append(f"music {voice.LEVEL_DB - level:.1f} dB under the voices")
    if file in LOOPS:
        found += loop_problems(file, signal, level)
    elif max(np.abs(shaping.mono(signal))[[0, -1]]) > 10 ** (-40 / 20):
        found.append("hard start or end")
    return found


def countdown_problems(signal):
    heard = onsets(signal)
    beats = [start for _, start in voice.COUNTDOWN]
    if len(heard) != len(beats):
        return [f"countdown: {len(heard)} words heard at {heard}"]
    late = [(h, b) for h, b in zip(heard, beats) if abs(h - b) > BEAT_TOLERANCE]
    return [f"countdown word at {h:.2f} s, beat {b} s" for h, b in late]


def measure(file):
    """One row of the table: the measurements, then the problems (or the countdown's beats)."""
    path = ASSETS / file
    if not path.exists():
        return [file, kind(file)] + [""] * 6 + ["missing"]
    signal = decode(path)
    level = shaping.active_rms_db(signal)
    rms = 10 * np.log10(max(np.mean(shaping.mono(signal) ** 2), 1e-12))
    before, after = silence_ends(signal)
    numbers = [len(signal) / shaping.RATE, shaping.peak_db(signal), rms, level]
    cells = [f"{number:.2f}" for number in numbers[:1]]
    cells += [f"{number:.1f}" for number in numbers[1:]]
    cells += [f"{before:.2f}", f"{after:.2f}"]
    found = problems(file, signal, level)
    if found:
        return [file, kind(file)] + cells + ["FAIL " + "; ".join(found)]
    if file == voice.COUNTDOWN_FILE:
        beats = " ".join(f"{start:.2f}" for start in onsets(signal))
        return [file, kind(file)] + cells + [f"words at {beats} s"]
    return [file, kind(file)] + cells + [""]


def transcribe(files):
    """Word error rate of the recogniser on some lines: a rough measure of clear speech."""
    if not shutil.which("pocketsphinx_continuous"):
        print("pocketsphinx_continuous not installed: no transcription")
        return
    errors = words = 0
    for file in files:
        line = next(line for line in voice.LINES if line.file == file)
        with tempfile.TemporaryDirectory() as folder:
            wav = Path(folder) / "line.wav"
            shaping.run("sox", "-R", "-D", ASSETS / file, "-r", 16000, "-b", 16, wav)
            heard = shaping.run(
                "pocketsphinx_continuous", "-infile", wav, "-logfn", "/dev/null"
            ).strip()
        said = plain_words(line.text)
        wrong = edit_distance(said, plain_words(heard))
        errors, words = errors + wrong, words + len(said)
        print(f"  {line.voice:8s} said: {line.text:45s} heard: {heard}")
    print(
        f"transcription: {errors} word errors in {words} words ({100 * errors / max(words, 1):.0f}%)"
    )


def plain_words(text):
    return "".join(c if c.isalnum() or c in " '" else " " for c in text.lower()).split()


def edit_distance(said, heard):
    row = list(range(len(heard) + 1))
    for i, word in enumerate(said, 1):
        previous, row[0] = row[0], i
        for j, other in enumerate(heard, 1):
            previous, row[j] = row[j], min(
                row[j] + 1, row[j - 1] + 1, previous + (word != other)
            )
    return row[-1]


def main(arguments):
    rows = [measure(file) for file in export.ALL]
    header = ["file", "kind", "s", "peak", "rms", "active", "lead", "tail", "notes"]
    widths = [
        max(len(str(row[i])) for row in rows + [header]) for i in range(len(header) - 1)
    ]
    for row in [header] + rows:
        print(
            "  ".join(str(cell).ljust(width) for cell, width in zip(row, widths))
            + "  "
            + row[-1]
        )
    failed = [row for row in rows if row[-1].startswith(("FAIL", "missing"))]
    print(f"{len(rows) - len(failed)} passed, {len(failed)} failed")
    if "--transcribe" in arguments:
        transcribe(
            [line.file for line in voice.LINES if not line.file[0].isdigit()][::4]
        )
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
