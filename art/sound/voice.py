"""Every voice line of the game: a narrator and Tobi, both spoken by one synthetic voice.

Festival reads the text and writes full-context phonetic labels; hts_engine turns the labels into
speech. Speed, pitch and vocal-tract size are set inside hts_engine, so the waveform is never
stretched or pitch-shifted afterwards and stays clear. Each line is then trimmed, levelled and
written as a mono 44.1 kHz MP3.
"""

import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np

import shaping

# Where Debian's festvox-us-slt-hts package installs the voice.
MODEL = "/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice"
LEVEL_DB = -17.0  # active RMS of every line: all lines equally loud
BITRATE = 64
# A recording named after a line ("WOW .wav" for "WOW .mp3") is used in place of the synthetic voice.
RECORDINGS = Path(__file__).resolve().parent / "recordings"


@dataclass(frozen=True)
class Voice:
    speed: float  # hts_engine's rate: above 1 is faster
    semitones: float  # added to the model's pitch
    liveliness: float  # weight of the pitch variance: above 1 is a more sing-song voice
    alpha: float  # all-pass constant; the model's own is 0.45, smaller sounds like a smaller speaker


VOICES = {
    "narrator": Voice(speed=0.95, semitones=2, liveliness=1.8, alpha=0.45),
    # A smaller speaker (alpha 0.42) sounded more like a child but a recogniser missed a third
    # more of its words; pitch alone makes Tobi the higher voice.
    "boy": Voice(speed=1.0, semitones=7, liveliness=1.8, alpha=0.45),
}

# Words the lexicon lacks or says flatly; phones of Festival's US English set.
LEXICON = {
    "hmm": "(((hh ah m) 1))",
    "mmph": "(((m ah m f) 1))",
}

STORY_SECONDS = 3.9  # story and start lines: the next line follows 4.0 s later
SHORT_SECONDS = 2.4  # praise lines: their cooldowns are 2.5 s and more
MARGIN = 0.03  # room left under a stated length


@dataclass(frozen=True)
class Line:
    file: str
    voice: str
    text: str
    seconds: float = SHORT_SECONDS  # longest allowed length
    muffled: bool = False  # spoken through a towel


def story(file, text, seconds=STORY_SECONDS):
    return Line(file, "narrator", text, seconds)


def said(file, text, seconds=SHORT_SECONDS):
    return Line(file, "narrator", text, seconds)


def boy(file, text, seconds=SHORT_SECONDS, muffled=False):
    return Line(file, "boy", text, seconds, muffled)


LINES = [
    # The story of each level, then the line that starts its play.
    story(
        "HE HAS TO WEAR A CLEAN UNIFORM BEFORE THE COMPETITION.mp3",
        "He has to wear a clean uniform for the competition.",
    ),
    story("aw you need to clean your self.mp3", "Aw, you need to clean yourself up."),
    story(
        "he needs to collect fruits and vegetables for the competition.mp3",
        "He needs fruits and vegetables for the competition.",
    ),
    # Said 2 s before the countdown, so kept short: the level is about fruit.
    story(
        "TIME TO COLLECT VEGETABLES AND FRUITS .mp3", "Time to collect the fruits!", 2.0
    ),
    story(
        "HE NEEDS TO CLEAN THE COOKING AREA FIRST.mp3",
        "He needs to clean the cooking area first.",
    ),
    story("TIME TO CLEAN THE DIRTY KITCHEN.mp3", "Time to clean the dirty kitchen!"),
    story(
        "HEY THAT ROUND WAS SUCCESSFUL TIME TO COLLECT INGREDIENTS FOR THE NEXT ROUND .mp3",
        "Great round! Now let's collect food for the next one.",
    ),
    story(
        "you need to saw your cutting skill.mp3",
        "You need to show your cutting skills!",
    ),
    story(
        "TIME TO GARNUISH AND DECORATE THE CAKE TO GET MORE POINTS .mp3",
        "Time to garnish and decorate the cake, for more points!",
    ),
    story("TIME TO DECORATE THE CAKE.mp3", "Time to decorate the cake!"),
    story(
        "AW THE OVEN IS BROKEN AND NEED TO FIX IT UP BEFORE COOKING.mp3",
        "Aw, the oven is broken! Fix it before cooking.",
    ),
    story(
        "ow the oven needs repairing and cleaning.mp3",
        "Oh, the oven needs repairing and cleaning.",
    ),
    story(
        "THE PIZZA LOOKS AMAZING BUT NEED TO GARNISH AND DECORATE IT.mp3",
        "The pizza looks amazing! Now let's garnish and decorate it.",
    ),
    story("TIME TO GARNISH THE PIZZA.mp3", "Time to garnish the pizza!", 2.0),
    story(
        "HEY HE IS THE WINNER OF THE COMPETITION SO NEED TO DRESS HIM UP .mp3",
        "Hey, he won the competition! Let's dress him up.",
    ),
    story("TIME TO GET READY.mp3", "Time to get ready!"),
    # Tasks and their endings.
    said("TIME TO FIX THE WIRES .mp3", "Time to fix the wires!", 3.0),
    said("STITCH THE BUTTON .mp3", "Stitch the button.", 3.0),
    said("HEY YOU ALL CLEAN NOW .mp3", "Hey, you're all clean now!", 3.0),
    said(
        "AW EVERYTHING IS VERY CLEAN AND TIDY.mp3",
        "Ah, everything is so clean and tidy!",
        3.0,
    ),
    said("WELL DONE .mp3", "Well done!"),
    said("LEVEL COMPLETED  .mp3", "Level completed!"),
    said("AW LEVEL FAILED .mp3", "Aw, level failed.", 3.0),
    said("AW THAT'S A BOMB .mp3", "Aw, that's a bomb!"),
    said("BETTER LUCK NEXT TIME .mp3", "Better luck next time!"),
    # Praise.
    said("BEAUTIFUL.mp3", "Beautiful!"),
    said("CORRECT .mp3", "Correct!"),
    said("FABULOUS .mp3", "Fabulous!"),
    said("GOOD 1.mp3", "Good!"),
    said("GOOD 1 .mp3", "Good one!"),
    said("GOOD CHOICE.mp3", "Good choice!"),
    said("GOOD GOING .mp3", "Good going!"),
    said("GOOD JOB .mp3", "Good job!"),
    said("GREAT .mp3", "Great!"),
    said("GREAT CHOICE .mp3", "Great choice!"),
    said("GREAT GOING .mp3", "Great going!"),
    said("HEY I LOVE THAT .mp3", "Hey, I love that!"),
    said("HEY I LOVE THIS 1 .mp3", "Hey, I love this one!"),
    said("HEY THAT'S SMART .mp3", "Hey, that's smart!"),
    said("HEY YOU ARE READY NOW .mp3", "Hey, you are ready now!"),
    said("I LOVED IT.mp3", "I love it!"),
    said("LOVELY CHOICE .mp3", "Lovely choice!"),
    said("LOVING IT .mp3", "Loving it!"),
    said("NICE 1 .mp3", "Nice!"),
    said("SO BEAUTIFUL.mp3", "So beautiful!"),
    said("SO CUTE .mp3", "So cute!"),
    said("SO SMART .mp3", "So smart!"),
    said("SUPER COOL .mp3", "Super cool!"),
    said("SUPERB .mp3", "Superb!"),
    said("SUPERB.mp3", "Superb!"),
    said("THAT'S AWESOM .mp3", "That's awesome!"),
    said("THAT'S AWESOME .mp3", "That's awesome!"),
    said("THAT'S BETTER .mp3", "That's better!"),
    said("THAT'S CORRECT .mp3", "That's correct!"),
    said("THAT'S LOVELY .mp3", "That's lovely!"),
    said("THAT'S PERFECT .mp3", "That's perfect!"),
    said("THAT'S SUITS YOU .mp3", "That suits you!"),
    said("THAT'S VERY NICE .mp3", "That's very nice!"),
    said("TOO GOOD .mp3", "Too good!"),
    said("UN BELIEVABLE .mp3", "Unbelievable!"),
    said("VERY BEAUTIFUL .mp3", "Very beautiful!"),
    said("VERY CLEVER .mp3", "Very clever!"),
    said("VERY NICE .mp3", "Very nice!"),
    said("YOU DID IT .mp3", "You did it!"),
    said("YOU DOING A NICE JOB .mp3", "You're doing a nice job!"),
    said("sWONDERFUL.mp3", "Wonderful!"),
    said("AHA .mp3", "Aha!"),
    # Slicing praise: the scene holds each line for its own length.
    said("VERY GOOD .mp3", "Very good!", 1.1),
    said("TERRIFIC.mp3", "Terrific!", 0.9),
    said("WOW .mp3", "Wow!", 0.9),
    said("WONDERFUL .mp3", "Wonderful!", 0.9),
    said("AMAZING .mp3", "Amazing!", 1.15),
    said("YESS.mp3", "Yes!", 0.9),
    # Tobi himself.
    boy("1. LET'S MAKE A CAKE - BOY SPEAK .mp3", "Let's make a cake!"),
    boy("EXTRA - BOY SPEAK.mp3", "La la, dee dee doo!", 1.6),
    boy("2. FACE CLEAN .mp3", "Mmph, mmph!", 1.2, muffled=True),
    boy("3. WHEN BUTTON SELECT .mp3", "Uh oh!", 1.2),
    boy("4. SPRAY ON BOY .mp3", "Hey!", 1.0),
    boy("3. BREAK LEFT .mp3", "Whoa!", 1.5),
    boy("4. BREAK RIGHT.mp3", "Whee!", 1.5),
    boy("5. BOY EYE ROTATE 1.mp3", "Ooh?", 1.2),
    boy("BOY EYE ROTATE 1.mp3", "Hmm?", 1.2),
    boy("BOY EYE ROTATE 2.mp3", "Ooh!", 1.2),
    boy("BOY EYE ROTATE 3.mp3", "Aha!", 1.2),
    boy("BOY EYE ROTATE 4.mp3", "Oh!", 1.2),
    boy("1. FRUIT COLLECT.mp3", "Yay!", 1.2),
    boy("5. BOMB COLLECT .mp3", "Ouch!", 1.2),
    boy("6 . WHEN GET UP.mp3", "Phew!", 1.0),
    boy("2. BOY JUMP.mp3", "Yippee!", 1.5),
    boy("3. BOY DANCE.mp3", "La la la!", 1.2),
    boy("WOW I LOVE THIS 1 .mp3", "Wow, I love this one!"),
    boy("THAT'S MY FAVORITE .mp3", "That's my favorite!"),
    boy("SO FRESH .mp3", "So fresh!"),
    boy("VERY FRESH .mp3", "Very fresh!"),
    boy("HMM WILL LOVE IT .mp3", "Yum, I will love it!"),
    boy("HMM LOVING IT.mp3", "Yum, I love it!"),
    boy("HMM DELICIOUS .mp3", "Yum, delicious!"),
    boy("IT LOOKS YUMMY .mp3", "It looks yummy!"),
    boy("SO YUMMY .mp3", "So yummy!"),
]

# The countdown: each word starts on its beat, in seconds from the start of the file.
COUNTDOWN_FILE = "321 go.mp3"
COUNTDOWN = [("Three!", 0.0), ("Two!", 1.1), ("One!", 2.2), ("Go!", 3.3)]
COUNTDOWN_VOICE = "narrator"

FILES = [line.file for line in LINES] + [COUNTDOWN_FILE]


def labels(text, path):
    """Festival's full-context labels of a text, the input hts_engine speaks from."""
    quoted = text.replace("\\", "").replace('"', "")
    words = "".join(
        f'(lex.add.entry \'("{word}" nil {phones}))\n'
        for word, phones in LEXICON.items()
    )
    shaping.run(
        "festival",
        "--pipe",
        stdin=f"""(voice_cmu_us_slt_arctic_hts)
{words}(hts_dump_feats (utt.synth (Utterance Text "{quoted}")) hts_feats_list "{path}")""",
    )


def synthesise(voice, speed, label_file, folder):
    """One pass of hts_engine at a given speed, as float samples at 44.1 kHz, high-passed."""
    raw = Path(folder) / "raw.wav"
    settings = {
        "-m": MODEL,
        "-r": f"{speed:.2f}",
        "-fm": voice.semitones,
        "-jf": voice.liveliness,
        "-a": voice.alpha,
        "-g": -6,  # dB: keeps loud syllables from clipping before the line is levelled
    }
    options = [word for pair in settings.items() for word in pair]
    shaping.run("hts_engine", *options, "-ow", raw, label_file)
    return shaping.sox(shaping.read_wav(raw), "highpass", 80)


def trim(signal, before=0.02, after=0.04):
    """Cuts the silence around the speech, keeping a breath of room at each end."""
    loud = np.flatnonzero(np.abs(signal) > 0.004 * np.abs(signal).max())
    start = max(0, loud[0] - int(0.01 * shaping.RATE))
    end = min(len(signal), loud[-1] + int(0.03 * shaping.RATE))
    room = np.zeros(int(before * shaping.RATE)), np.zeros(int(after * shaping.RATE))
    return np.concatenate(
        [room[0], shaping.fade(signal[start:end], 0.005, 0.02), room[1]]
    )


def speak(voice_name, text, seconds, muffled=False):
    """The line as samples, sped up in small steps until it fits in `seconds`."""
    voice = VOICES[voice_name]
    with tempfile.TemporaryDirectory() as folder:
        label_file = Path(folder) / "line.lab"
        labels(text, label_file)
        speed = voice.speed
        while speed <= 1.45:
            signal = trim(synthesise(voice, speed, label_file, folder))
            if len(signal) <= (seconds - MARGIN) * shaping.RATE:
                if muffled:
                    signal = shaping.sox(signal, "lowpass", 900, "lowpass", 1400)
                return signal, speed
            speed += 0.03
    raise ValueError(f"too long for {seconds} s even when fast: {text}")


def countdown():
    """Three, two, one, go: each word synthesised alone and placed so that it is heard on its beat
    (where its level comes within 30 dB of its loudest); the first starts as early as it can.
    """
    parts = []
    for word, beat in COUNTDOWN:
        signal, _ = speak(COUNTDOWN_VOICE, word, 1.1)
        signal = shaping.set_level(signal, LEVEL_DB)
        early = int((shaping.heard_from(signal) - beat - 0.03) * shaping.RATE)
        # The first word: drop the room before it, keep 30 ms of its soft start.
        if early > 0:
            signal = shaping.fade(signal[early:], 0.01, 0.0)
        parts.append(
            (signal, max(0, int((beat - shaping.heard_from(signal)) * shaping.RATE)))
        )
    result = np.zeros(parts[-1][1] + len(parts[-1][0]))
    for signal, offset in parts:
        result[offset : offset + len(signal)] += signal
    return result


def recorded(file):
    """A recorded take of the line, trimmed like a synthetic one, or None."""
    path = RECORDINGS / (Path(file).stem + ".wav")
    if not path.exists():
        return None
    return trim(shaping.sox(shaping.mono(shaping.read_wav(path)), "highpass", 80))


def samples(file):
    """The line's samples, and a note if it had to be sped up to fit its length."""
    recording = recorded(file)
    if recording is not None:
        return recording, None
    if file == COUNTDOWN_FILE:
        return countdown(), None
    line = next(line for line in LINES if line.file == file)
    signal, speed = speak(line.voice, line.text, line.seconds, line.muffled)
    usual = VOICES[line.voice].speed
    if speed > usual + 1e-6:
        return (
            signal,
            f"{file}: spoken at {speed / usual:.2f} x its voice's speed to fit",
        )
    return signal, None


def make(file, assets):
    """Writes one voice line into the assets folder; returns the note of `samples`."""
    signal, note = samples(file)
    level = shaping.set_level(signal, LEVEL_DB)
    shaping.encode_mp3(level, Path(assets) / file, BITRATE)
    return note
