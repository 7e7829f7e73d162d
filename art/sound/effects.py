"""Every effect that is not a chime: taps, wipes, sprays, plops, the loops and the blast.

Each recipe returns samples at 44.1 kHz; `make` levels it, softens its ends and encodes it.
Loops are built from periodic parts only (FFT-shaped noise, whole cycles of every tone and
wobble), so their last sample runs straight into their first.
"""

from pathlib import Path

import numpy as np

import shaping
import synth as s

EFFECT_DB = -21.0  # a little under the voices (-17)
BITRATE = 96


def button_click():
    ping = s.tone(0.09, 2200, ((1, 1.0), (1.55, 0.5))) * s.decay(0.09, 0.008, 0.0015)
    tick = s.band_noise(0.09, 2000, 7000, 11) * s.decay(0.09, 0.003, 0.0008) * 0.6
    release = s.tone(0.06, 1600) * s.decay(0.06, 0.006, 0.0015) * 0.4
    # 15 ms of room: MP3 smears a sharp click a few ms earlier (pre-echo).
    return s.place(0.14, [(0.015, ping + tick), (0.047, release)])


def soft_tap():
    body = s.glide(0.14, 480, 360) * s.decay(0.14, 0.025, 0.003)
    thump = s.band_noise(0.14, 100, 900, 12) * s.decay(0.14, 0.006, 0.001) * 0.4
    return s.place(0.16, [(0.003, body + thump)])


def popup_whoosh():
    whoosh = s.swept_noise(0.42, lambda t: 500 * 6 ** (t / 0.42), 1.2, 13) * s.swell(
        0.42, 0.7, 1.5
    )
    pop = s.glide(0.06, 500, 950) * s.decay(0.06, 0.015, 0.004) * 1.5
    return s.place(0.5, [(0.0, whoosh), (0.34, pop)])


def towel():
    strokes = np.abs(np.sin(np.pi * s.times(0.7) / 0.7 * 3)) ** 1.5
    cloth = (
        s.band_noise(0.7, 700, 5000, 14, tilt=-2)
        * strokes
        * s.flutter(0.7, 60, 15, 0.4)
    )
    return cloth * s.swell(0.7, 0.3, 0.5)


def floor_cleaner():
    swish = (
        s.swept_noise(0.5, lambda t: 900 - 700 * t, 1.5, 16)
        * s.swell(0.5, 0.35)
        * s.flutter(0.5, 35, 17, 0.5)
    )
    wobble = np.sin(2 * np.pi * 28 * s.times(0.16)) * 0.03
    squeak = np.sin(
        2
        * np.pi
        * np.cumsum(1700 * (1 + wobble) * 1.25 ** (s.times(0.16) / 0.16))
        / shaping.RATE
    )
    squeak = (squeak + 0.3 * np.sin(2 * squeak)) * s.swell(0.16, 0.3) * 0.5
    return s.place(0.75, [(0.0, swish), (0.5, squeak)])


def spray():
    puff = s.band_noise(0.5, 2500, 12000, 18, tilt=-1)
    envelope = np.minimum(1, s.times(0.5) / 0.015) * np.exp(-s.times(0.5) / 0.16)
    return puff * envelope


def thread_pull():
    zip_ = s.swept_noise(0.5, lambda t: 1400 * 3 ** (t / 0.5), 0.6, 19) * s.swell(
        0.5, 0.75, 1.2
    )
    friction = s.triangle_glide(0.5, 170, 320) * s.swell(0.5, 0.75, 1.2) * 0.25
    return s.place(0.55, [(0.0, zip_ + friction)])


def plate_plop():
    plop = s.glide(0.2, 380, 140, 0.5) * s.decay(0.2, 0.07, 0.004)
    clink = (
        s.tone(0.3, 2600, ((1, 1.0), (1.58, 0.6), (2.42, 0.4)))
        * s.decay(0.3, 0.06, 0.001)
        * 0.15
    )
    return s.place(0.45, [(0.0, plop), (0.02, clink)])


def shock_loop():
    seconds = 1.0  # 100 Hz and 8 Hz both fit whole cycles
    t = s.times(seconds)
    buzz = sum(np.sin(2 * np.pi * 100 * n * t) / n for n in range(1, 12)) * (
        0.8 + 0.2 * np.sin(2 * np.pi * 8 * t)
    )
    buzz = np.tanh(1.5 * buzz) * 0.5
    crackle = np.zeros(len(t))
    spark = s.band_noise(0.006, 2000, 9000, 21) * s.decay(0.006, 0.0015, 0.0003) * 0.6
    for start in (s.rng(22).random(24) * len(t)).astype(int):
        crackle[
            (start + np.arange(len(spark))) % len(t)
        ] += spark  # wraps round: the loop has no seam
    return buzz + crackle


def gas_loop():
    seconds = 2.0
    hiss = s.band_noise(seconds, 150, 5000, 23, tilt=-3)
    return hiss * (0.9 + 0.1 * np.sin(2 * np.pi * 3 * s.times(seconds)))


def extinguisher_loop():
    seconds = 2.0
    rush = s.band_noise(seconds, 400, 11000, 24, tilt=-1.5)
    return rush * (0.92 + 0.08 * np.sin(2 * np.pi * 5 * s.times(seconds)))


def blast():
    seconds = 1.3
    rumble = s.swept_noise(seconds, lambda t: 150 + 900 * np.exp(-t / 0.12), 2.0, 25)
    body = (
        rumble
        * np.minimum(1, s.times(seconds) / 0.03)
        * np.exp(-s.times(seconds) / 0.3)
    )
    thump = s.glide(seconds, 90, 40, 0.4) * s.decay(seconds, 0.25, 0.03) * 1.2
    gaps = 0.05 + 0.12 * s.rng(26).random(
        6
    )  # debris settling at uneven times, ever softer
    crackles = [
        (
            0.1 + when,
            s.band_noise(0.03, 1000, 5000, 27 + k)
            * s.decay(0.03, 0.006)
            * 0.3
            * 0.8**k,
        )
        for k, when in enumerate(np.cumsum(gaps))
    ]
    return s.place(seconds, [(0.0, body + thump)] + crackles)


def fruit_plop():
    return s.place(
        0.26, [(0.0, s.glide(0.24, 520, 220, 0.5) * s.decay(0.24, 0.045, 0.004))]
    )


def cutting():
    swish = s.swept_noise(0.2, lambda t: 2000 * 3 ** (t / 0.2), 1.0, 31) * s.swell(
        0.2, 0.6, 1.5
    )
    thunk = s.glide(0.2, 200, 140) * s.decay(0.2, 0.03, 0.002)
    knock = s.band_noise(0.2, 200, 2500, 32) * s.decay(0.2, 0.008, 0.001) * 0.5
    snick = s.band_noise(0.05, 4000, 10000, 33) * s.decay(0.05, 0.003, 0.0005) * 0.3
    return s.place(0.5, [(0.0, swish * 0.6), (0.2, thunk + knock), (0.2, snick)])


def heart_lost():
    first = s.triangle_glide(0.2, 660, 440) * s.swell(0.2, 0.1, 0.7)
    second = s.triangle_glide(0.3, 520, 300) * s.swell(0.3, 0.1, 0.7)
    return s.place(0.6, [(0.0, first), (0.25, second)])


def brush():
    strokes = []
    for k in range(4):
        centre = 3000 if k % 2 else 2200
        stroke = s.swept_noise(
            0.55, lambda t, c=centre: c * (1 + 0.3 * t), 1.8, 40 + k
        ) * s.swell(0.55, 0.4, 1.2)
        strokes.append((k * 0.48, stroke))
    return s.place(2.0, strokes)


def piping():
    t = s.times(2.0)
    cream = s.band_noise(2.0, 150, 1500, 50, tilt=-3) * s.flutter(2.0, 12, 51, 0.6)
    squelches = [
        (0.1 + 0.45 * k, s.glide(0.18, 240, 420) * s.swell(0.18, 0.5) * 0.5)
        for k in range(4)
    ]
    return s.place(2.0, [(0.0, cream * np.minimum(1, t / 0.1))] + squelches)


def squirts():
    parts = []
    for k in range(3):
        squirt = s.swept_noise(
            0.5, lambda t: 500 * 3 ** (t / 0.5), 1.2, 60 + k
        ) * s.swell(0.5, 0.15, 1.0)
        tone = s.glide(0.3, 300, 520) * s.swell(0.3, 0.3) * 0.35
        parts += [(0.05 + 0.65 * k, squirt), (0.08 + 0.65 * k, tone)]
    return s.place(2.0, parts)


def claps():
    one = sum(
        s.place(
            0.2,
            [
                (
                    0.009 * k,
                    s.band_noise(0.2, 700, 3000, 70 + k)
                    * s.decay(0.2, 0.02 if k == 2 else 0.004),
                )
            ],
        )
        for k in range(3)
    )
    clapped = s.place(
        2.3, [(0.02 + 0.36 * n, one * (1.0 if n % 2 == 0 else 0.85)) for n in range(6)]
    )
    return shaping.sox(clapped, "reverb", 25, 50, 30)


# file: (recipe, level in dB, loops)
EFFECTS = {
    "Other button.mp3": (button_click, EFFECT_DB, False),
    "tap button.mp3": (soft_tap, EFFECT_DB - 1, False),
    "open window pop Up.mp3": (popup_whoosh, EFFECT_DB - 1, False),
    "towel.mp3": (towel, EFFECT_DB - 1, False),
    "floor-cleaner.mp3": (floor_cleaner, EFFECT_DB - 1, False),
    "Spray.mp3": (spray, EFFECT_DB - 1, False),
    "thread in button.mp3": (thread_pull, EFFECT_DB - 2, False),
    "dirt put in plate.mp3": (plate_plop, EFFECT_DB, False),
    "shock.mp3": (shock_loop, EFFECT_DB - 3, True),
    "Gas stove sound.mp3": (gas_loop, EFFECT_DB - 9, True),
    "Fire Extinguisher spray.mp3": (extinguisher_loop, EFFECT_DB - 2, True),
    "bomb blast.mp3": (blast, EFFECT_DB - 2, False),
    "fruit pick to basket.mp3": (fruit_plop, EFFECT_DB - 1, False),
    "Cutting.mp3": (cutting, EFFECT_DB, False),
    "heart.mp3": (heart_lost, EFFECT_DB - 1, False),
    "color spread.mp3": (brush, EFFECT_DB - 4, False),
    "Flower toppings.mp3": (piping, EFFECT_DB - 3, False),
    "toppings fill color.mp3": (squirts, EFFECT_DB - 3, False),
    "4. BOY CLAP.mp3": (claps, EFFECT_DB - 1, False),
}

FILES = list(EFFECTS)
LOOPS = [file for file, (_, _, loops) in EFFECTS.items() if loops]


def render(file):
    recipe, level, loops = EFFECTS[file]
    signal = recipe()
    if loops:
        # Scaled only: a limiter or a fade would break the seam, so the loop must fit as it is.
        scaled = signal * 10 ** ((level - shaping.active_rms_db(signal)) / 20)
        if shaping.peak_db(scaled) > shaping.PEAK_DB:
            raise ValueError(f"{file}: loop too peaky to level without limiting")
        return scaled
    return shaping.fade(
        shaping.set_level(shaping.fade(signal, 0.003, 0.03), level), 0.003, 0.03
    )


def make(file, assets):
    shaping.encode_mp3(render(file), Path(assets) / file, BITRATE)
