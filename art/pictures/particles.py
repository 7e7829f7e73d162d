"""Particle pictures, the two completion bursts and the small language table.

Particle pictures are drawn pale or white so that the burst's colours tint them.
"""

from kit import palette as p
from kit.export import Text
from kit.shapes import star as star_shape
from kit.shapes import shaded
from kit.sparkle import confetti, twinkle
from kit.svg import Doc, group


def star_picture():
    """particle_star.png: a chunky white star with a brown outline, tinted by the burst."""
    doc = Doc(64, 64)
    shape = star_shape(32, 34, 28, inner=0.5, roundness=0.35)
    doc.add(shaded(doc, shape, p.WHITE, dark="#e8dccb", width=3.5, glossy=0.8))
    return doc


def confetti_picture():
    """particle_confetti.png: a yellow star with three paper strips, for the big burst."""
    doc = Doc(64, 64)
    doc.add(confetti(12, 14, 16, 7, p.PINK, rotate=-30))
    doc.add(confetti(52, 16, 16, 7, p.TEAL, rotate=40))
    doc.add(confetti(50, 52, 16, 7, p.BLUE, rotate=-20))
    doc.add(confetti(12, 50, 7, 7, p.GREEN))
    shape = star_shape(31, 33, 20, inner=0.5, roundness=0.35)
    doc.add(shaded(doc, shape, p.YELLOW, width=3, glossy=0.7))
    return doc


def glint_picture():
    """particle_glint.png: a soft white four-point sparkle."""
    doc = Doc(48, 48)
    doc.add(group(twinkle(24, 24, 22, p.WHITE), twinkle(24, 24, 10, p.WHITE)))
    return doc


def plist(values):
    """A property list of one dictionary, keys in the order given."""
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<plist version="1.0">',
        "<dict>",
    ]
    for key, value in values.items():
        lines.append(f"  <key>{key}</key>")
        lines.append("  " + _value(value))
    lines += ["</dict>", "</plist>", ""]
    return "\n".join(lines)


def _value(value):
    if isinstance(value, bool):
        return "<true/>" if value else "<false/>"
    if isinstance(value, int):
        return f"<integer>{value}</integer>"
    if isinstance(value, float):
        return f"<real>{value:g}</real>"
    if isinstance(value, str):
        return f"<string>{value}</string>"
    return "<array>" + "".join(_value(v) for v in value) + "</array>"


# A small gold burst: about 75 units out from the point (150 across), gone in under a second.
TOOL_COMPLETION = {
    "texture": "particle_star.png",
    "emitFor": 0.1,
    "capacity": 14,
    "rate": 0.0,
    "life": 0.6,
    "lifeSpread": 0.15,
    "direction": 90.0,
    "directionSpread": 180.0,
    "speed": 125.0,
    "speedSpread": 35.0,
    "gravity": [0.0, -120.0],
    "spawnSpread": [6.0, 6.0],
    "sizeStart": 30.0,
    "sizeStartSpread": 8.0,
    "sizeEnd": 10.0,
    "sizeEndSpread": 4.0,
    "spinStart": 0.0,
    "spinEnd": 200.0,
    "spinSpread": 90.0,
    "colourStart": [1.0, 0.88, 0.35, 1.0],
    "colourStartSpread": [0.0, 0.08, 0.2, 0.0],
    "colourEnd": [1.0, 0.75, 0.3, 0.0],
    "colourEndSpread": [0.0, 0.0, 0.0, 0.0],
    "additive": False,
}

# The level's cheer: confetti stars thrown out from the centre over the whole screen,
# falling back for about two seconds.
PHASE_COMPLETE = {
    "texture": "particle_confetti.png",
    "emitFor": 0.25,
    "capacity": 110,
    "rate": 0.0,
    "life": 1.8,
    "lifeSpread": 0.3,
    "direction": 90.0,
    "directionSpread": 180.0,
    "speed": 430.0,
    "speedSpread": 170.0,
    "gravity": [0.0, -320.0],
    "spawnSpread": [60.0, 60.0],
    "sizeStart": 52.0,
    "sizeStartSpread": 14.0,
    "sizeEnd": 34.0,
    "sizeEndSpread": 10.0,
    "spinStart": 0.0,
    "spinEnd": 540.0,
    "spinSpread": 360.0,
    "colourStart": [1.0, 1.0, 1.0, 1.0],
    "colourStartSpread": [0.0, 0.12, 0.2, 0.0],
    "colourEnd": [1.0, 1.0, 1.0, 0.0],
    "colourEndSpread": [0.0, 0.0, 0.0, 0.0],
    "additive": False,
}

# Texts by language index (0 English, 1 French, 2 German, 3 Spanish, 4 Italian,
# 5 Portuguese, 6 Dutch, 7 Russian, 8 Turkish, 9 Indonesian, 10 the app's own: English).
LANGUAGES = {
    "Play": ["Play", "Jouer", "Spielen", "Jugar", "Gioca", "Jogar", "Spelen", "Играть", "Oyna", "Main", "Play"],
    "Share": ["Share", "Partager", "Teilen", "Compartir", "Condividi", "Partilhar", "Delen", "Поделиться", "Paylaş", "Bagikan", "Share"],
    "Music": ["Music", "Musique", "Musik", "Música", "Musica", "Música", "Muziek", "Музыка", "Müzik", "Musik", "Music"],
    "Voice": ["Voice", "Voix", "Stimme", "Voz", "Voce", "Voz", "Stem", "Голос", "Ses", "Suara", "Voice"],
    "Well done": ["Well done!", "Bravo !", "Gut gemacht!", "¡Muy bien!", "Bravo!", "Muito bem!", "Goed zo!", "Молодец!", "Aferin!", "Bagus!", "Well done!"],
}  # fmt: skip


def language_table():
    lines = [
        '<?xml version="1.0" encoding="UTF-8"?>',
        '<plist version="1.0">',
        "<dict>",
    ]
    for key, texts in LANGUAGES.items():
        lines.append(f"  <key>{key}</key>")
        lines.append("  <array>")
        lines += [f"    <string>{text}</string>" for text in texts]
        lines.append("  </array>")
    lines += ["</dict>", "</plist>", ""]
    return "\n".join(lines)


def pictures():
    return {
        "particle_star.png": star_picture,
        "particle_confetti.png": confetti_picture,
        "particle_glint.png": glint_picture,
        "Tool_Completion_Particle.plist": lambda: Text(plist(TOOL_COMPLETION)),
        "PhaseCompleteParticle.plist": lambda: Text(plist(PHASE_COMPLETE)),
        "MultiLanguage.plist": lambda: Text(language_table()),
    }
