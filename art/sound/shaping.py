"""Shared steps of every sound: reading and writing samples, levels, fades and MP3 encoding.

Signals are numpy float64 arrays in -1..1 at RATE, shape (n,) for mono or (n, 2) for stereo.
Every step is deterministic, so the same sources give the same bytes.
"""

import subprocess
import tempfile
import wave
from pathlib import Path

import numpy as np

RATE = 44100
PEAK_DB = (
    -1.5
)  # ceiling before encoding; MP3 decoding can overshoot by a few tenths of a dB


def run(*command, stdin=None):
    """Runs a tool, its output hidden unless it fails."""
    result = subprocess.run(
        [str(word) for word in command], input=stdin, text=True, capture_output=True
    )
    if result.returncode != 0:
        raise RuntimeError(f"{command[0]} failed: {result.stderr.strip()[-800:]}")
    return result.stdout


def read_wav(path):
    """Any WAV that sox reads, as float samples at RATE (channels kept)."""
    with tempfile.TemporaryDirectory() as folder:
        raw = Path(folder) / "samples.f32"
        channels = int(run("soxi", "-c", path))
        # -R: sox seeds its dither and noise the same way every run.
        run("sox", "-R", "-D", path, "-t", "f32", "-r", RATE, raw)
        data = np.fromfile(raw, dtype="<f4").astype(np.float64)
    return data.reshape(-1, channels) if channels > 1 else data


def write_wav(signal, path):
    """16-bit WAV, rounded without dither so that the bytes repeat."""
    channels = 1 if signal.ndim == 1 else signal.shape[1]
    pcm = np.round(np.clip(signal, -1.0, 1.0) * 32767.0).astype("<i2")
    with wave.open(str(path), "wb") as out:
        out.setnchannels(channels)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(pcm.tobytes())


def sox(signal, *effects):
    """Passes a signal through a chain of sox effects (filters, reverb ...)."""
    with tempfile.TemporaryDirectory() as folder:
        source, shaped = Path(folder) / "in.wav", Path(folder) / "out.wav"
        write_float_wav(signal, source)
        run(
            "sox",
            "-R",
            "-D",
            source,
            "-e",
            "floating-point",
            "-b",
            32,
            shaped,
            *effects,
        )
        return read_wav(shaped)


def write_float_wav(signal, path):
    """32-bit float WAV for steps between tools, so that nothing is rounded twice."""
    channels = 1 if signal.ndim == 1 else signal.shape[1]
    raw = Path(str(path) + ".f32")
    signal.astype("<f4").tofile(raw)
    run(
        "sox",
        "-t",
        "f32",
        "-r",
        RATE,
        "-c",
        channels,
        raw,
        "-e",
        "floating-point",
        "-b",
        32,
        path,
    )
    raw.unlink()


def mono(signal):
    return signal if signal.ndim == 1 else signal.mean(axis=1)


def block_levels(signal, block=0.02):
    """RMS in dBFS of each 20 ms block of the mono mix."""
    samples = mono(signal)
    size = int(RATE * block)
    count = max(1, len(samples) // size)
    blocks = (
        samples[: count * size].reshape(count, size)
        if len(samples) >= size
        else samples.reshape(1, -1)
    )
    power = np.mean(blocks**2, axis=1)
    return 10 * np.log10(np.maximum(power, 1e-12))


def heard_from(signal, block=0.01, below_db=30.0):
    """Seconds until a sound is heard: its first 10 ms block within 30 dB of its loudest."""
    levels = block_levels(signal, block)
    return np.flatnonzero(levels > levels.max() - below_db)[0] * block


def active_rms_db(signal):
    """Loudness as heard: the RMS of the blocks within 30 dB of the loudest, so that pauses and tails
    do not make a short line seem quieter than a long one."""
    levels = block_levels(signal)
    gate = max(levels.max() - 30.0, -70.0)
    power = 10 ** (levels[levels > gate] / 10)
    return 10 * np.log10(power.mean())


def peak_db(signal):
    return 20 * np.log10(max(np.abs(signal).max(), 1e-9))


def limit(signal, ceiling_db=PEAK_DB, attack=0.002, release=0.06):
    """Brick-wall limiter: a gain that dips just before a peak and recovers over `release` seconds.
    Only the few loudest syllables or hits are touched; the gain never jumps, so it never clicks.
    """
    ceiling = 10 ** (ceiling_db / 20)
    level = np.abs(signal) if signal.ndim == 1 else np.abs(signal).max(axis=1)
    wanted = np.minimum(1.0, ceiling / np.maximum(level, 1e-9))
    hold = max(1, int(attack * RATE))
    # Look ahead: every sample takes the smallest gain wanted within `hold` samples either side.
    padded = np.concatenate([np.ones(hold), wanted, np.ones(hold)])
    windows = np.lib.stride_tricks.sliding_window_view(padded, 2 * hold + 1)
    gain = windows.min(axis=1)
    gain = _smooth_release(gain, release)
    gain = np.minimum(gain, wanted)
    return signal * _per_sample(gain, signal)


def _smooth_release(gain, release):
    """Lets the gain rise back slowly (one-pole) while falls stay instant; runs per 1 ms step."""
    step = RATE // 1000
    coarse = (
        gain[: len(gain) // step * step].reshape(-1, step).min(axis=1)
        if len(gain) >= step
        else gain[:1]
    )
    factor = np.exp(-1.0 / (release * 1000))
    smoothed = np.empty_like(coarse)
    current = 1.0
    for index, value in enumerate(coarse):
        current = value if value < current else value + (current - value) * factor
        smoothed[index] = current
    fine = np.repeat(smoothed, step)
    fine = np.concatenate([fine, np.full(len(gain) - len(fine), smoothed[-1])])
    return np.convolve(fine, np.ones(step) / step, mode="same")


def set_level(signal, target_db, ceiling_db=PEAK_DB):
    """Scales to the target loudness (active RMS), then limits the peaks under the ceiling."""
    scaled = signal * 10 ** ((target_db - active_rms_db(signal)) / 20)
    return limit(scaled, ceiling_db)


def fade(signal, fade_in=0.005, fade_out=0.02):
    """Raised-cosine ends, so that no sound starts or stops with a click."""
    result = signal.copy()
    count_in = min(len(result), int(fade_in * RATE))
    count_out = min(len(result), int(fade_out * RATE))
    if count_in:
        result[:count_in] *= _per_sample(_rise(count_in), result)
    if count_out:
        result[-count_out:] *= _per_sample(_rise(count_out)[::-1], result)
    return result


def _rise(count):
    return 0.5 - 0.5 * np.cos(np.linspace(0, np.pi, count))


def _per_sample(gain, signal):
    return gain if signal.ndim == 1 else gain[:, None]


def encode_mp3(signal, path, bitrate=64):
    """Constant-bitrate MP3 at 44.1 kHz. lame writes its delay and padding into the header, so a
    gapless decoder gives back exactly these samples: loops stay seamless."""
    with tempfile.TemporaryDirectory() as folder:
        source = Path(folder) / "out.wav"
        write_wav(signal, source)
        mode = "m" if signal.ndim == 1 else "j"
        options = ["--silent", "--cbr", "-b", bitrate, "-m", mode, "-q", 2]
        run("lame", *options, source, path)
