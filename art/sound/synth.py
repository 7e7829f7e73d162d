"""Building blocks of the effects: noises, tones, glides and envelopes as numpy arrays.

Times are in seconds, frequencies in Hz, levels linear. Noises come from numpy's generator with a
fixed seed per effect, so every export makes the same samples.
"""

import numpy as np

from shaping import RATE


def times(seconds):
    return np.arange(int(round(seconds * RATE))) / RATE


def rng(seed):
    return np.random.default_rng(seed)


def band_mask(freqs, low, high, edge=0.3):
    """1 between low and high, falling off smoothly over `edge` octaves either side."""
    octave = np.log2(np.maximum(freqs, 1.0))
    lo, hi = np.log2(low), np.log2(high)
    rise = np.clip((octave - (lo - edge)) / edge, 0, 1)
    fall = np.clip(((hi + edge) - octave) / edge, 0, 1)
    return (0.5 - 0.5 * np.cos(np.pi * rise)) * (0.5 - 0.5 * np.cos(np.pi * fall))


def band_noise(seconds, low, high, seed, tilt=0.0):
    """Noise shaped in one FFT, so it is periodic: played in a loop it has no seam.
    `tilt` in dB an octave (negative: darker)."""
    count = int(round(seconds * RATE))
    spectrum = np.fft.rfft(rng(seed).standard_normal(count))
    freqs = np.fft.rfftfreq(count, 1 / RATE)
    slope = (np.maximum(freqs, 20) / 1000.0) ** (tilt / 6.02)
    shaped = np.fft.irfft(spectrum * band_mask(freqs, low, high) * slope, count)
    return shaped / np.sqrt(np.mean(shaped**2))


def swept_noise(seconds, centre, width, seed):
    """Noise whose band follows centre(t), `width` octaves wide: whooshes, swishes, zips.
    Built frame by frame (1024 samples, hop 256) and overlap-added with a Hann window.
    """
    size, hop = 1024, 256
    count = int(round(seconds * RATE))
    out = np.zeros(count + size)
    window = np.hanning(size)
    freqs = np.fft.rfftfreq(size, 1 / RATE)
    generator = rng(seed)
    for start in range(0, count, hop):
        middle = centre((start + size / 2) / RATE)
        mask = band_mask(
            freqs, middle * 2 ** (-width / 2), middle * 2 ** (width / 2), 0.4
        )
        spectrum = (
            generator.standard_normal(len(freqs))
            + 1j * generator.standard_normal(len(freqs))
        ) * mask
        out[start : start + size] += np.fft.irfft(spectrum, size) * window
    out = out[size // 2 : size // 2 + count]
    return out / max(np.sqrt(np.mean(out**2)), 1e-9)


def glide(seconds, start_hz, end_hz, curve=1.0):
    """A sine whose pitch moves from start_hz to end_hz (exponentially, bent by `curve`)."""
    t = times(seconds)
    progress = (t / max(seconds, 1e-9)) ** curve
    freq = start_hz * (end_hz / start_hz) ** progress
    return np.sin(2 * np.pi * np.cumsum(freq) / RATE)


def tone(seconds, hz, partials=((1, 1.0),)):
    """A steady tone from (multiple, weight) partials."""
    t = times(seconds)
    return sum(
        weight * np.sin(2 * np.pi * hz * multiple * t) for multiple, weight in partials
    )


def triangle_glide(seconds, start_hz, end_hz):
    """A softer, toy-like tone than a sine: odd harmonics falling as 1/n²."""
    t = times(seconds)
    freq = start_hz * (end_hz / start_hz) ** (t / seconds)
    phase = 2 * np.pi * np.cumsum(freq) / RATE
    return sum(
        ((-1) ** k) * np.sin((2 * k + 1) * phase) / (2 * k + 1) ** 2 for k in range(4)
    )


def decay(seconds, tau, attack=0.002):
    """A hit: a short rise, then an exponential fall with time constant tau."""
    t = times(seconds)
    return np.minimum(1.0, t / attack) * np.exp(-t / tau)


def swell(seconds, peak_at=0.5, power=1.0):
    """Up from 0 and back to 0, at its top at `peak_at` of the way."""
    t = times(seconds) / seconds
    rise = np.sin(0.5 * np.pi * np.clip(t / peak_at, 0, 1))
    fall = np.cos(0.5 * np.pi * np.clip((t - peak_at) / (1 - peak_at), 0, 1))
    return (rise * fall) ** power


def place(total, parts):
    """Mixes (start seconds, signal) parts into one signal `total` seconds long."""
    out = np.zeros(int(round(total * RATE)))
    for start, part in parts:
        offset = int(round(start * RATE))
        length = min(len(part), len(out) - offset)
        out[offset : offset + length] += part[:length]
    return out


def flutter(seconds, rate_hz, seed, depth=0.5):
    """A slow random wobble of loudness around 1 (rough cloth, bubbling cream)."""
    steps = max(2, int(seconds * rate_hz) + 2)
    points = rng(seed).random(steps)
    wobble = np.interp(times(seconds), np.linspace(0, seconds, steps), points)
    return 1 - depth + depth * 2 * wobble
