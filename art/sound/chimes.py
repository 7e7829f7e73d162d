"""The title jingle and every chime, twinkle and fanfare, each a few notes played by fluidsynth.

A chime is a list of (instrument, pitch, start beat, beats, velocity); at 120 beats a minute a
beat is half a second. Each one is rendered, cut at its length with a soft fade, and levelled.
"""

import midi
import shaping
from music import pitch

CHIME_DB = -21.0  # a little under the voices
JINGLE_DB = -19.0
TEMPO = 120

CELESTA, GLOCKENSPIEL, MUSIC_BOX, VIBRAPHONE, MARIMBA, TUBULAR_BELLS = (
    8,
    9,
    10,
    11,
    12,
    14,
)
HARP, BRASS, FRENCH_HORN, PIZZICATO, FLUTE = 46, 61, 60, 45, 73


def run_of(instrument, names, start, step, beats, velocity):
    """Notes one after another, `step` beats apart, each held `beats`."""
    return [
        (instrument, pitch(name), start + index * step, beats, velocity)
        for index, name in enumerate(names)
    ]


def together(instrument, names, start, beats, velocity):
    return [(instrument, pitch(name), start, beats, velocity) for name in names]


def transposed(notes, semitones):
    return [
        (instrument, note + semitones, start, beats, velocity)
        for instrument, note, start, beats, velocity in notes
    ]


def glissando(start, names, velocity=60):
    """A quick harp sweep, the sound of magic."""
    return run_of(HARP, names, start, 0.05, 1.0, velocity)


MAGIC = glissando(0, ["C5", "E5", "G5", "C6", "E6", "G6", "C7"]) + run_of(
    CELESTA, ["G6", "C7", "E7"], 0.4, 0.12, 1.2, 55
)

# file: (notes, length in seconds, level)
CHIMES = {
    "fennimo.mp3": (
        run_of(GLOCKENSPIEL, ["C5", "E5", "G5", "C6"], 0, 0.25, 0.5, 70)
        + run_of(PIZZICATO, ["C4", "E4", "G4", "C5"], 0, 0.25, 0.3, 60)
        + together(CELESTA, ["C6", "E6", "G6"], 1.0, 1.0, 72)
        + together(VIBRAPHONE, ["C5", "E5", "G5"], 1.0, 1.0, 60),
        1.5,
        JINGLE_DB,
    ),
    "particle 1.mp3": (
        run_of(GLOCKENSPIEL, ["G5", "C6"], 0, 0.2, 0.8, 70)
        + together(CELESTA, ["E6"], 0.2, 1.0, 50),
        0.9,
        CHIME_DB,
    ),
    "particle 2.mp3": (
        run_of(BRASS, ["G4", "C5", "E5"], 0, 0.33, 0.3, 64)
        + together(BRASS, ["G4", "C5", "E5", "G5"], 1.0, 1.6, 68)
        + run_of(GLOCKENSPIEL, ["G5", "C6", "E6"], 0, 0.33, 0.3, 60)
        + together(GLOCKENSPIEL, ["G6"], 1.0, 1.5, 62)
        + glissando(1.0, ["C6", "D6", "E6", "G6", "A6", "C7"], 50),
        2.4,
        CHIME_DB + 1,
    ),
    "cap selection sparkle.mp3": (
        run_of(CELESTA, ["C6", "E6", "G6", "C7"], 0, 0.1, 1.0, 64)
        + glissando(0, ["G5", "C6", "E6", "G6"], 45),
        1.1,
        CHIME_DB,
    ),
    "stove selection sparkle.mp3": (
        run_of(VIBRAPHONE, ["E6", "G6"], 0, 0.2, 1.2, 70)
        + run_of(GLOCKENSPIEL, ["E6", "G6"], 0, 0.2, 0.8, 50),
        1.0,
        CHIME_DB,
    ),
    "oven sparkle.mp3": (
        together(TUBULAR_BELLS, ["C5", "G5"], 0, 1.5, 56)
        + run_of(CELESTA, ["C6", "E6", "G6", "C7"], 0.25, 0.12, 1.0, 55),
        1.3,
        CHIME_DB,
    ),
    "texture sparkle.mp3": (
        run_of(MUSIC_BOX, ["G5", "E6", "C6", "G6"], 0, 0.15, 1.0, 72),
        1.1,
        CHIME_DB,
    ),
    "fruit sparkle.mp3": (
        run_of(GLOCKENSPIEL, ["E6", "G6"], 0, 0.1, 0.6, 62),
        0.6,
        CHIME_DB,
    ),
    "icing sparkle.mp3": (
        run_of(CELESTA, ["C7", "D7", "C7", "E7", "D7", "G7"], 0, 0.07, 0.6, 52),
        0.7,
        CHIME_DB,
    ),
    "vegetable sparkle 1.mp3": (
        run_of(MARIMBA, ["C5", "G5"], 0, 0.1, 0.5, 72)
        + run_of(GLOCKENSPIEL, ["C5", "G5"], 0, 0.1, 0.5, 50),
        0.6,
        CHIME_DB,
    ),
    "vegetable sparkle 2.mp3": (
        run_of(MARIMBA, ["E5", "C6"], 0, 0.1, 0.5, 72)
        + run_of(GLOCKENSPIEL, ["E5", "C6"], 0, 0.1, 0.5, 50),
        0.6,
        CHIME_DB,
    ),
    "vegetable sparkle 3.mp3": (
        run_of(MARIMBA, ["G5", "E6"], 0, 0.1, 0.5, 72)
        + run_of(GLOCKENSPIEL, ["G5", "E6"], 0, 0.1, 0.5, 50),
        0.6,
        CHIME_DB,
    ),
}

# One magic twinkle a piece of clothing, each a step higher.
for number, (piece, semitones) in enumerate(
    zip(["cap", "top", "bottom", "coat", "apron", "bow"], [0, 2, 4, 5, 7, 9]), 1
):
    CHIMES[f"{number}. sparkle for {piece}.mp3"] = (
        transposed(MAGIC, semitones - 5),
        1.3,
        CHIME_DB,
    )

FILES = list(CHIMES)


def chime(file):
    notes, seconds, level = CHIMES[file]
    score = midi.Score(TEMPO)
    channels = {}
    for instrument, *_ in notes:
        if instrument not in channels:
            channels[instrument] = len(channels)
            score.instrument(channels[instrument], instrument, volume=100, reverb=50)
    for instrument, note, start, beats, velocity in notes:
        score.note(channels[instrument], note, start, beats, velocity)
    score.end(seconds * TEMPO / 60 + 1)
    played = midi.render(score, stereo=False, room=0.4)[: int(seconds * shaping.RATE)]
    return shaping.set_level(shaping.fade(played, 0.002, min(0.3, seconds / 3)), level)
