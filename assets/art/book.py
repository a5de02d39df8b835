"""The book mascot, its brows and its 13-frame lip-sync mouth sheet."""
from kit import *

COVER = CYAN
MOUTH_INK = "#5a2340"
MOUTH_IN = "#a8264a"
TONGUE = "#ff7d93"
TEETH = "#ffffff"


def book_body():
    # Anchored at the middle of the bottom edge (87, 242); brows at (109, 57), mouth at (112, 167).
    ink = darker(COVER, 0.55)
    b = ""
    for x in (60, 114):  # legs with round shoes
        b += rrect(x - 5, 214, 10, 18, 4, "#6d5a8c") + ellipse(x + 2, 234, 15, 7.5, CORAL, darker(CORAL), 2.5)
    b += path("M31 16 H156 C162 16 166 20 166 26 V206 C166 212 162 216 156 216 H31 Z", "#fffdf4", "#c9bfa8", 2.5)  # pages
    for y in range(40, 206, 22):
        b += line(f"M158 {y} H165", "#d8ceb6", 1.5)
    b += path("M14 8 H150 C157 8 161 12 161 19 V203 C161 210 157 214 150 214 H14 C9 214 6 211 6 206 V16 C6 11 9 8 14 8 Z",
              COVER, ink, 3.5)  # cover
    b += path("M6 16 C6 11 9 8 14 8 H28 V214 H14 C9 214 6 211 6 206 Z", darker(COVER, 0.85), ink, 3.5)  # spine
    for y in (34, 188):
        b += line(f"M11 {y} H24", lighter(COVER, 0.5), 3)
    b += shine(58, 30, 22, 7, 0.3, -8)
    # arms: one waving, one on the hip, with round mittens
    for d, (hx, hy) in [("M158 122 C167 110 167 98 163 88", (161, 80)), ("M28 130 C12 138 10 152 20 162", (21, 164))]:
        b += line(d, ink, 13) + line(d, COVER, 7.5)
        b += circle(hx, hy, 9, "#fff", "#6d5a8c", 2.5) + circle(hx - 7, hy + 3, 4, "#fff", "#6d5a8c", 2)
    # a bookmark ribbon peeking out at the top
    b += path("M128 4 H140 V30 L134 25 L128 30 Z", CORAL, darker(CORAL), 2)
    # face: eyes between the brows and the mouth
    b += eyes(109, 98, 44, 17, look=(0.1, 0.15))
    b += "".join(ellipse(112 + s * 41, 130, 10, 6, "#ff6f91", extra=' fill-opacity="0.75"') for s in (-1, 1))
    return b


def brows():
    return (line("M6 13 Q20 3 34 9", INK, 6) + line("M53 9 Q67 3 81 13", INK, 6))


image("Assets/Quorvel/Book/Book.png", 173.25, 241.25, book_body())
image("Assets/Quorvel/Book/EyeBrows.png", 87, 19, brows())


def lips(d, fill=MOUTH_IN, sw=5):
    return path(d, fill, MOUTH_INK, sw)


def teeth_top(x0, x1, y, h):
    return rrect(x0, y, x1 - x0, h, h * 0.4, TEETH)


def viseme(name):
    cx, cy = 75, 42
    if name == "aei":
        return (lips("M28 24 Q75 14 122 24 Q118 80 75 80 Q32 80 28 24 Z")
                + teeth_top(44, 106, 22, 12) + ellipse(75, 68, 26, 9, TONGUE))
    if name == "bigSmile":
        return lips("M20 30 Q75 44 130 30 Q118 70 75 70 Q32 70 20 30 Z") + teeth_top(36, 114, 34, 11) \
            + line("M20 30 Q14 26 12 22 M130 30 Q136 26 138 22", MOUTH_INK, 5)
    if name == "bmp":
        return line("M34 44 Q75 50 116 44", MOUTH_INK, 8) + line("M40 40 Q75 34 110 40", "#d9577a", 5)
    if name == "cdgnkstxyz":
        return lips("M32 34 Q75 28 118 34 Q112 58 75 58 Q38 58 32 34 Z") + teeth_top(40, 110, 33, 9) \
            + rrect(44, 46, 62, 8, 3, TEETH)
    if name == "ch-j-sh":
        return lips("M46 30 Q75 20 104 30 Q114 48 104 62 Q75 72 46 62 Q36 48 46 30 Z") \
            + teeth_top(52, 98, 32, 9) + rrect(54, 52, 42, 7, 3, TEETH)
    if name == "default-1":
        return line("M34 38 Q75 60 116 38", MOUTH_INK, 7)
    if name == "fv":
        return lips("M34 40 Q75 30 116 40 Q110 62 75 62 Q40 62 34 40 Z") + teeth_top(46, 104, 34, 14) \
            + line("M38 52 Q75 44 112 52", "#d9577a", 6)
    if name == "l":
        return lips("M30 28 Q75 18 120 28 Q116 76 75 76 Q34 76 30 28 Z") + teeth_top(46, 104, 26, 10) \
            + path("M58 72 Q60 40 75 36 Q90 40 92 72 Z", TONGUE)
    if name == "lightSmile":
        return line("M30 36 Q75 66 120 36", MOUTH_INK, 7) + line("M30 36 Q26 32 26 28 M120 36 Q124 32 124 28", MOUTH_INK, 5)
    if name == "o":
        return ellipse(75, 44, 22, 28, MOUTH_IN, MOUTH_INK, 5) + ellipse(75, 60, 12, 6, TONGUE)
    if name == "r":
        return lips("M46 32 Q75 24 104 32 Q110 50 100 60 Q75 68 50 60 Q40 50 46 32 Z") + teeth_top(54, 96, 32, 8)
    if name == "th":
        return lips("M34 34 Q75 26 116 34 Q110 62 75 62 Q40 62 34 34 Z") + teeth_top(44, 106, 32, 9) \
            + ellipse(75, 46, 20, 8, TONGUE)
    if name == "uqw":
        return ellipse(75, 44, 14, 16, MOUTH_IN, MOUTH_INK, 5) + line("M63 44 h24", MOUTH_INK, 2)
    raise KeyError(name)


PLACES = {"aei": (2, 2), "bigSmile": (154, 2), "bmp": (306, 2), "cdgnkstxyz": (2, 89), "ch-j-sh": (154, 89),
          "default-1": (306, 89), "fv": (2, 176), "l": (2, 263), "lightSmile": (2, 350), "o": (154, 176),
          "r": (306, 176), "th": (154, 263), "uqw": (306, 263)}
ORDER = sorted(PLACES, key=lambda n: (n + ".png").encode())
ALIASES = {"aei": "aei", "bmp": "bmp", "cdgnkstxyz": "cdgknsxyz", "ch-j-sh": "j", "fv": "fv", "l": "l",
           "o": "o", "r": "r", "th": "ht", "uqw": "quw"}
CHEERS = [("cheer1", "weldoone", 1100), ("cheer2", "niceone", 1200), ("cheer3", "yuurook", 988),
          ("cheer4", "clevewook", 1337), ("cheer5", "ssuuerduupeer", 1572), ("cheer6", "youhvainprood", 1500),
          ("cheer7", "rajon", 1100), ("cheer8", "ilajkit", 1100), ("cheer9", "juarguud", 1100),
          ("cheer10", "verigud", 1200), ("cheer11", "najsgoin", 1200), ("cheer12", "hajfajv", 900),
          ("cheer13", "waytogo", 1100), ("cheer14", "juareincredible", 2000), ("cheer15", "keepitup", 1400)]

aliases = {letter: ORDER.index(frame) + 1 for frame, letters in ALIASES.items() for letter in letters}
sheet("Assets/Quorvel/Book/mouth", [(n, 150, 85, viseme(n)) for n in ORDER], variants=BASE_HD,
      fixed=PLACES, size=(458, 437),
      extra={"aliases": dict(sorted(aliases.items())),
             "restFrames": [ORDER.index(n) + 1 for n in ("bigSmile", "default-1", "lightSmile")],
             "cheers": [{"name": n, "word": w, "time": t} for n, w, t in CHEERS]})
