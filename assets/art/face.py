"""Cartoon face parts worn by the letters (Assets/Quorvel/CartoonFace)."""
from kit import *

F = "Assets/Quorvel/CartoonFace/"
LID_SHADE = "#dcdce4"
MOUTH_INK = "#5a2340"
MOUTH_IN = "#a8264a"
TONGUE = "#ff7d93"


def eye_white():
    return (circle(95, 95, 88, "#fff", INK, 7)
            + path("M30 120 A70 70 0 0 0 160 120 A78 78 0 0 1 30 120 Z", "#e8ecf4"))


def iris(color):
    return (circle(64, 64, 60, color, darker(color, 0.7), 5)
            + circle(64, 64, 44, lighter(color, 0.18))
            + "".join(line(f"M{64 + 26 * math.cos(a):.1f} {64 + 26 * math.sin(a):.1f} L{64 + 44 * math.cos(a):.1f} {64 + 44 * math.sin(a):.1f}",
                           darker(color, 0.85), 3, ' stroke-opacity="0.5"') for a in [i * math.pi / 8 for i in range(16)])
            + circle(64, 64, 25, "#2a1d3a")
            + circle(48, 46, 13, "#fff") + circle(80, 82, 6, "#fff", extra=' fill-opacity="0.8"'))


def lid():
    return (path("M3 45 C8 6 126 6 131 45 Z", "#fff", LID_SHADE, 4)
            + line("M10 40 C20 12 114 12 124 40", LID_SHADE, 3, ' stroke-opacity="0.7"'))


def brow(w, h, kind):
    sw = h * 0.28
    if kind == 1:
        d = f"M{sw:g} {h * 0.78:g} Q{w * 0.5:g} {-h * 0.1:g} {w - sw:g} {h * 0.55:g}"
    elif kind == 2:
        d = f"M{sw:g} {h * 0.62:g} Q{w * 0.5:g} {h * 0.2:g} {w - sw:g} {h * 0.5:g}"
        sw = h * 0.42
    elif kind == 3:
        d = f"M{sw:g} {h * 0.85:g} L{w * 0.45:g} {h * 0.3:g} Q{w * 0.7:g} {h * 0.08:g} {w - sw:g} {h * 0.45:g}"
    else:
        d = f"M{sw:g} {h * 0.5:g} Q{w * 0.3:g} {h * 0.15:g} {w * 0.55:g} {h * 0.4:g} T{w - sw:g} {h * 0.45:g}"
    return line(d, LID_SHADE, sw + 4) + line(d, "#fff", sw)


def closed_smile(w, h):
    sw = min(h * 0.28, 14)
    return (line(f"M{sw:g} {sw:g} Q{w / 2:g} {h * 1.6 - sw * 2:g} {w - sw:g} {sw:g}", MOUTH_INK, sw))


def open_mouth(w, h, teeth=True, tongue=True, round_=False):
    sw = max(3, min(w, h) * 0.07)
    if round_:
        return ellipse(w / 2, h / 2, w / 2 - sw, h / 2 - sw, MOUTH_IN, MOUTH_INK, sw) + \
            ellipse(w / 2, h * 0.72, w * 0.22, h * 0.12, TONGUE)
    top = sw + h * 0.04
    d = f"M{sw:g} {top:g} Q{w / 2:g} {top + h * 0.12:g} {w - sw:g} {top:g} Q{w * 0.9:g} {h - sw:g} {w / 2:g} {h - sw:g} Q{w * 0.1:g} {h - sw:g} {sw:g} {top:g} Z"
    b = f'<clipPath id="m"><path d="{d}"/></clipPath>' + path(d, MOUTH_IN)
    inner = ""
    if teeth:
        inner += rrect(w * 0.18, 0, w * 0.64, top + h * 0.2, h * 0.08, "#fff")
    if tongue:
        inner += ellipse(w / 2, h * 0.95, w * 0.28, h * 0.32, TONGUE)
    b += f'<g clip-path="url(#m)">{inner}</g>' + path(d, "none", MOUTH_INK, sw)
    return b


MOUTHS = {
    1: (122, 44, lambda w, h: closed_smile(w, h)),
    2: (92, 34, lambda w, h: closed_smile(w, h)),
    3: (238, 90, lambda w, h: closed_smile(w, h) + line(f"M10 16 L4 6 M{w - 10} 16 L{w - 4} 6", MOUTH_INK, 8)),
    4: (238, 106, lambda w, h: open_mouth(w, h, tongue=False)),
    5: (232, 124, lambda w, h: open_mouth(w, h)),
    6: (166, 80, lambda w, h: open_mouth(w, h, teeth=False)),
    7: (46, 60, lambda w, h: open_mouth(w, h, round_=True)),
    8: (80, 36, lambda w, h: closed_smile(w, h)),
    9: (252, 144, lambda w, h: open_mouth(w, h)),
    10: (320, 198, lambda w, h: open_mouth(w, h)),
    11: (250, 224, lambda w, h: open_mouth(w, h, teeth=False)),
    12: (92, 48, lambda w, h: open_mouth(w, h, teeth=False)),
}


def mustache(color):
    ink = darker(color, 0.6) if color != "#ffffff" else "#b9bccb"
    d = ("M155 38 C138 16 104 14 84 36 C64 58 36 70 8 56 C18 92 60 110 100 96 C124 88 142 74 155 60 "
         "C168 74 186 88 210 96 C250 110 292 92 302 56 C274 70 246 58 226 36 C206 14 172 16 155 38 Z")
    return path(d, color, ink, 5) + line("M120 40 Q136 52 150 58 M190 40 Q174 52 160 58", ink, 3, ' stroke-opacity="0.5"')


def glasses():
    frame = CORAL
    b = ""
    for cx in (68, 194):
        b += circle(cx, 72, 56, "#fff", darker(frame), 15, ' fill-opacity="0.25"')
        b += circle(cx, 72, 56, "none", frame, 9, ' fill-opacity="0"')
        b += shine(cx - 20, 52, 18, 8, 0.55, -30)
    b += line("M118 58 Q131 44 144 58", darker(frame), 15) + line("M118 58 Q131 44 144 58", frame, 9)
    b += line("M14 52 L3 34 M248 52 L259 34", darker(frame), 10)
    return b


def glove():
    # a waving white glove, wrist at the lower left (anchor 0.1, 0.9)
    ink = "#6d5a8c"
    b = rrect(2, 196, 64, 50, 20, CYAN, darker(CYAN), 6, ' transform="rotate(-25 34 221)"')
    fingers = [(72, 30, -12), (106, 18, -3), (140, 26, 5), (170, 52, 12)]
    for x, y, rot in fingers:
        b += rrect(x - 17, y, 34, 110, 17, "#fff", ink, 6, f' transform="rotate({rot} {x} {y + 100})"')
    b += path("M40 120 C40 92 70 84 110 86 C160 88 196 110 192 160 C188 208 150 230 106 230 C70 230 40 206 40 170 Z",
              "#fff", ink, 6)
    b += rrect(26, 112, 34, 80, 17, "#fff", ink, 6, ' transform="rotate(-34 43 188)"')
    b += path("M52 134 C60 114 84 110 104 118", "#fff")
    b += line("M92 168 Q110 178 132 170", ink, 4, ' stroke-opacity="0.45"')
    return b


def feet():
    ink = darker(CORAL, 0.6)
    b = ""
    for s in (-1, 1):
        x = 128 + s * 58
        b += rrect(x - 13, 0, 26, 215, 12, "#6d5a8c")
        shoe = (f"M{x - 12} 140 C{x - 44} 142 {x - 30 + s * 40} 186 {x + s * 40} 210 "
                f"C{x + s * 100} 232 {x + s * 112} 290 {x + s * 40} 292 L{x - s * 40} 292 "
                f"C{x - s * 70} 292 {x - s * 66} 240 {x - s * 42} 214 Z")
        b += rrect(x - 60, 240, 120, 52, 26, CORAL, ink, 6)
        b += rrect(x - 60, 274, 120, 18, 9, "#fff", ink, 5)
        b += ellipse(x + s * 24, 256, 18, 8, "#fff", extra=' fill-opacity="0.4"')
        b += rrect(x - 24, 200, 48, 60, 22, CORAL, ink, 6)
        b += line(f"M{x - 12} 222 H{x + 12} M{x - 12} 236 H{x + 12}", "#fff", 5)
    return b


image(F + "eye.png", 190, 190, eye_white())
for name, color in [("blue", "#3b8ef0"), ("brown", "#9a5a2c"), ("green", "#3fb34a"), ("pink", "#f05aa8"),
                    ("yellow", "#f2b51b"), ("blue2", "#19c3e0")]:
    image(F + f"iris-{name}.png", 128, 128, iris(color))
image(F + "bottom-lid.png", 134, 45, lid())
for i, (w, h) in enumerate([(193, 77), (172, 50), (218, 108), (193, 77)], 1):
    image(F + f"eyebrow{i}.png", w, h, brow(w, h, i))
for i, (w, h, draw) in MOUTHS.items():
    image(F + f"mouth/mouth{i}.png", w, h, draw(w, h))
image(F + "mustache-white.png", 310, 120, mustache("#ffffff"))
image(F + "mustache-black.png", 310, 120, mustache("#3a2a2a"))
image(F + "prop-glasses.png", 262, 138, glasses())
image(F + "hand.png", 216, 256, glove())
image(F + "feet.png", 257, 299, feet())
