"""A small score type, written as a standard MIDI file and played by fluidsynth.

Times and lengths are in beats; pitches are MIDI note numbers (60 is middle C); programs are
General MIDI instrument numbers counted from 0; channel 9 is the drum kit.
"""

import struct
import tempfile
from dataclasses import dataclass, field
from pathlib import Path

import shaping

# Where Debian's fluid-soundfont-gm package installs the General MIDI sound font.
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
TICKS = 480  # per beat
DRUMS = 9


@dataclass
class Score:
    tempo: float  # beats a minute
    events: list = field(default_factory=list)  # (tick, order, bytes)

    def seconds(self, beats):
        return beats * 60.0 / self.tempo

    def instrument(self, channel, program, volume=100, pan=64, reverb=40, chorus=0):
        """Sets a channel's instrument and mix before its first note."""
        for controller, value in ((7, volume), (10, pan), (91, reverb), (93, chorus)):
            self._add(0, 0, bytes([0xB0 | channel, controller, value]))
        if channel != DRUMS:
            self._add(0, 0, bytes([0xC0 | channel, program]))

    def note(self, channel, pitch, start, length, velocity=80):
        """One note; it ends a hair early so a repeated pitch attacks again."""
        on, off = self._tick(start), self._tick(start + length) - 4
        self._add(on, 2, bytes([0x90 | channel, pitch, velocity]))
        self._add(max(off, on + 1), 1, bytes([0x80 | channel, pitch, 0]))

    def chord(self, channel, pitches, start, length, velocity=70):
        for pitch in pitches:
            self.note(channel, pitch, start, length, velocity)

    def end(self, beats):
        """A silent event that keeps the player running until `beats`, so tails ring out."""
        self._add(self._tick(beats), 3, bytes([0xB0, 110, 0]))

    def _tick(self, beats):
        return int(round(beats * TICKS))

    def _add(self, tick, order, data):
        self.events.append((tick, order, data))

    def midi_bytes(self):
        """Format 0: one track holding every channel, events in time order."""
        microseconds = int(round(60_000_000 / self.tempo))
        track = bytearray(
            _length(0) + b"\xff\x51\x03" + microseconds.to_bytes(3, "big")
        )
        now = 0
        for tick, _, data in sorted(
            self.events, key=lambda event: (event[0], event[1])
        ):
            track += _length(tick - now) + data
            now = tick
        track += _length(0) + b"\xff\x2f\x00"
        header = b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS)
        return header + b"MTrk" + struct.pack(">I", len(track)) + bytes(track)


def _length(value):
    """MIDI's variable-length number: seven bits a byte, high bit set on all but the last."""
    groups = [value & 0x7F]
    value >>= 7
    while value:
        groups.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(groups))


def render(score, stereo=True, room=0.5):
    """Plays the score through fluidsynth into float samples at 44.1 kHz (a silent start is kept)."""
    with tempfile.TemporaryDirectory() as folder:
        song, played = Path(folder) / "score.mid", Path(folder) / "played.wav"
        song.write_bytes(score.midi_bytes())
        # Float output: fluidsynth dithers 16-bit output with noise, which would change the bytes.
        settings = {
            "-g": 0.5,
            "-r": shaping.RATE,
            "-O": "float",
            "-T": "wav",
            "-o": f"synth.reverb.room-size={room}",
        }
        options = [word for pair in settings.items() for word in pair]
        shaping.run("fluidsynth", "-ni", "-q", *options, "-F", played, SOUND_FONT, song)
        signal = shaping.read_wav(played)
    return signal if stereo else shaping.mono(signal)
