"""The background tune, the title jingle and every chime and sparkle, composed here as scores.

The tune is 24 bars in C major at 112 beats a minute (51.4 s): a tune of eight bars (A), a second
of eight (B), and A again with a turnaround that leads back to the first bar. It is rendered with
a few seconds of extra time so that its last notes and the reverb ring out, and that tail is
added onto the start: played in a loop, the end flows into the start with no gap and no click.
"""

import numpy as np

import midi
import shaping

MUSIC_DB = -29.0  # about 12 dB under the voices
TEMPO = 112
BARS = 24

MELODY, GLOCK, CHORDS, PAD, BASS = 0, 1, 2, 3, 4

NOTE_STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def pitch(name):
    """'C4' is 60, 'F#5' is 78."""
    step = NOTE_STEPS[name[0]] + name.count("#") - name.count("b")
    return 12 * (int(name.lstrip("CDEFGAB#b")) + 1) + step


def phrase(text):
    """'E5/.5 G5/.5 r/1' as (pitch or None, beats) pairs."""
    notes = []
    for word in text.split():
        name, beats = word.split("/")
        notes.append((None if name == "r" else pitch(name), float(beats)))
    return notes


TUNE_A = [
    "E5/.5 G5/.5 C6/1 B5/.5 A5/.5 G5/1",
    "A5/1.5 G5/.5 E5/1 C5/1",
    "F5/.5 A5/.5 C6/1 A5/.5 F5/.5 A5/1",
    "G5/1.5 F5/.5 E5/.5 D5/.5 D5/1",
    "E5/.5 G5/.5 C6/1 D6/.5 C6/.5 G5/1",
    "A5/1 C6/1 E5/1 A5/1",
]
A_ENDING = ["F5/1 A5/1 G5/.5 A5/.5 B5/1", "C6/3 r/1"]
A_TURNAROUND = ["F5/1 A5/1 G5/.5 A5/.5 B5/1", "C6/2 G5/.5 E5/.5 D5/1"]
TUNE_B = [
    "A5/1 A5/.5 G5/.5 F5/1 A5/1",
    "G5/1 B5/1 D6/1.5 B5/.5",
    "G5/1 E5/.5 G5/.5 B5/1 G5/1",
    "A5/2 E5/1 r/1",
    "F5/.5 F5/.5 A5/1 D6/1 C6/1",
    "B5/1 A5/.5 G5/.5 D5/1 G5/1",
    "E5/1 G5/1 C6/1 E6/1",
    "D6/1.5 C6/.5 B5/1 G5/1",
]
MELODY_BARS = TUNE_A + A_ENDING + TUNE_B + TUNE_A + A_TURNAROUND

CHORD_NOTES = {
    "C": ("C", "E", "G"),
    "Am": ("A", "C", "E"),
    "F": ("F", "A", "C"),
    "G": ("G", "B", "D"),
    "Dm": ("D", "F", "A"),
    "Em": ("E", "G", "B"),
    "G7": ("G", "B", "F"),
}
A_CHORDS = ["C", "Am", "F", "G", "C", "Am", "Dm G", "C"]
B_CHORDS = ["F", "G", "Em", "Am", "Dm", "G", "C", "G7"]
CHORD_BARS = A_CHORDS + B_CHORDS + A_CHORDS[:7] + ["C G"]


def voicing(chord, octave):
    """Close position from the root upwards, starting in the given octave."""
    notes, result = CHORD_NOTES[chord], []
    for name in notes:
        value = pitch(f"{name}{octave}")
        while result and value <= result[-1]:
            value += 12
        result.append(value)
    return result


def bar_chords(bar):
    """The chords of a bar with their start beat and length: one chord, or two of two beats."""
    names = CHORD_BARS[bar].split()
    length = 4 / len(names)
    return [(name, index * length, length) for index, name in enumerate(names)]


def tune_score():
    score = midi.Score(TEMPO)
    score.instrument(MELODY, 73, volume=100, pan=60, reverb=50)  # flute
    score.instrument(
        GLOCK, 8, volume=70, pan=76, reverb=60
    )  # celesta doubling the tune
    score.instrument(
        CHORDS, 12, volume=80, pan=44, reverb=40
    )  # marimba on the off-beats
    score.instrument(PAD, 48, volume=45, pan=80, reverb=60)  # strings, soft
    score.instrument(BASS, 32, volume=95, pan=64, reverb=20)  # acoustic bass
    score.instrument(midi.DRUMS, 0, volume=50, pan=70, reverb=30)
    for bar in range(BARS):
        add_melody(score, bar)
        add_accompaniment(score, bar)
    score.end(BARS * 4 + 8)
    return score


def add_melody(score, bar):
    beat, doubled = bar * 4, bar >= 16  # the celesta joins for the return of A
    for note, beats in phrase(MELODY_BARS[bar]):
        if note is not None:
            accent = 86 if beat % 4 == 0 else 74
            score.note(MELODY, note, beat, beats * 0.95, accent)
            if doubled or 8 <= bar < 16 and beat % 2 == 0:
                score.note(GLOCK, note + 12, beat, beats, 52)
        beat += beats


def add_accompaniment(score, bar):
    start = bar * 4
    for name, offset, length in bar_chords(bar):
        root = pitch(f"{CHORD_NOTES[name][0]}2")
        fifth = root + 7
        score.note(BASS, root, start + offset, 0.9, 92)
        score.note(
            BASS,
            fifth if length == 4 else root + 12,
            start + offset + length / 2,
            0.9,
            80,
        )
        for off_beat in np.arange(offset + 0.5, offset + length, 1.0):
            score.chord(CHORDS, voicing(name, 4), start + off_beat, 0.4, 62)
        if bar >= 8:
            score.chord(PAD, voicing(name, 3), start + offset, length, 40)
    for eighth in range(8):  # a soft shaker keeps the step light
        score.note(midi.DRUMS, 70, start + eighth / 2, 0.25, 38 if eighth % 2 else 50)


def fold_loop(signal, length):
    """Adds what rings past `length` samples onto the start, so the loop closes seamlessly."""
    looped = signal[:length].copy()
    tail = signal[length:]
    while len(tail):
        part = tail[:length]
        looped[: len(part)] += part
        tail = tail[length:]
    return looped


def music():
    score = tune_score()
    played = midi.render(score, stereo=True, room=0.6)
    length = int(round(score.seconds(BARS * 4) * shaping.RATE))
    return shaping.set_level(fold_loop(played, length), MUSIC_DB)
