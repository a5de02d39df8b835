"""The washing game's sheet (Assets/Tuvenna/Games/Cleaning/Cleaning): the unicorn, what
dirties her and what cleans her, the progress bar and the three accessories.

The unicorn is the pony rig at rest, rig units 1:1, the rig origin in the middle of the
frame: the game places her by her centre and her items by rig units. The accessories
are drawn at the size they show on her (the game scales her by 1.25, them not at all).
"""
import math
import random

from kit import *
from pony_pose import pose, at
import pony_rig as rig

FOLDER = "Assets/Tuvenna/Games/Cleaning/Cleaning"
UNICORN_W, UNICORN_H = 372, 368
ON_UNICORN = 1.25   # the unicorn's scale in the game, at which the accessories are drawn

rnd = random.Random(24)


def unicorn():
    return at(pose(), UNICORN_W, UNICORN_H, (UNICORN_W / 2, UNICORN_H / 2))


# --- dirt -------------------------------------------------------------------------------

LEAF_COLOURS = ["#8fd13a", "#f7b52b", "#ef7a35", "#d9543f", "#f2cf2e", "#7cbf3a", "#e8923a", "#c96a3a", "#b8d43a"]


def leaf(kind, color):
    ink = darker(color, 0.62)
    c = 18
    if kind == 0:    # an oval leaf with its stalk
        b = path(f"M{c} 3 C30 8 33 22 {c} 33 C3 22 6 8 {c} 3 Z", color, ink, 2.4)
        b += line(f"M{c} 7 V34", ink, 1.8) + line(f"M{c} 16 L25 11 M{c} 22 L11 17 M{c} 26 L24 21", ink, 1.4)
    elif kind == 1:  # a five-lobed maple leaf
        pts = []
        for i in range(10):
            a = math.radians(-90 + i * 36)
            r = 15 if i % 2 == 0 else 7.5
            pts.append(f"{c + r * math.cos(a):.1f},{16 + r * math.sin(a):.1f}")
        b = path("M" + " L".join(pts) + " Z", color, ink, 2.4)
        b += line(f"M{c} 16 V34", ink, 1.8) + line(f"M{c} 16 L9 12 M{c} 16 L27 12", ink, 1.3)
    else:            # a round leaf
        b = circle(c, 15, 12, color, ink, 2.4) + line(f"M{c} 8 V34", ink, 1.8)
        b += line(f"M{c} 14 L12 10 M{c} 19 L25 14", ink, 1.3)
    return b + shine(c - 5, 10, 4, 2, 0.45, -30)


def splat(cx, cy, r, seed, spikes=9):
    g = random.Random(seed)
    pts = []
    for i in range(spikes * 2):
        a = 2 * math.pi * i / (spikes * 2)
        rr = r * (g.uniform(0.82, 1.05) if i % 2 == 0 else g.uniform(0.6, 0.78))
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d = f"M{pts[0][0]:.1f} {pts[0][1]:.1f}"
    for i in range(len(pts)):
        p1, p2 = pts[(i + 1) % len(pts)], pts[(i + 2) % len(pts)]
        d += f" Q{p1[0]:.1f} {p1[1]:.1f} {(p1[0] + p2[0]) / 2:.1f} {(p1[1] + p2[1]) / 2:.1f}"
    return d + " Z"


MUD = "#8a5a32"


def stain(i):
    size = [46, 52, 40, 56, 44, 50, 42, 54][i - 1]
    c = size / 2
    b = path(splat(c, c, c * 0.78, i * 7), MUD, darker(MUD, 0.72), 2.2)
    g = random.Random(i)
    for _ in range(3):   # drips flung around
        a = g.uniform(0, 2 * math.pi)
        rr = c * g.uniform(0.82, 0.92)
        b += circle(c + rr * math.cos(a), c + rr * math.sin(a), g.uniform(2, 3.4), MUD)
    b += ellipse(c - c * 0.25, c - c * 0.28, c * 0.22, c * 0.12, lighter(MUD, 0.35), extra=' fill-opacity="0.7"')
    b += circle(c + c * 0.2, c + c * 0.15, c * 0.1, darker(MUD, 0.8), extra=' fill-opacity="0.6"')
    return size, b


FOAM_EDGE = "#cfe3f5"


def foam(i):
    g = random.Random(100 + i)
    w, h = 44, 38
    n = 3 + i % 4
    blobs = [(w / 2 + g.uniform(-10, 10), h / 2 + g.uniform(-7, 7), g.uniform(7, 11)) for _ in range(n)]
    b = "".join(circle(x, y, r + 1.6, FOAM_EDGE) for x, y, r in blobs)
    b += "".join(circle(x, y, r, "#fff") for x, y, r in blobs)
    b += "".join(circle(x - r * 0.35, y - r * 0.35, r * 0.28, "#eef7ff") for x, y, r in blobs[:2])
    return w, h, b


def drop(w, h):
    d = f"M{w / 2:g} 1 C{w * 0.8:g} {h * 0.38:g} {w - 1:g} {h * 0.58:g} {w - 1:g} {h * 0.7:g} A{w / 2 - 1:g} {w / 2 - 1:g} 0 0 1 1 {h * 0.7:g} C1 {h * 0.58:g} {w * 0.2:g} {h * 0.38:g} {w / 2:g} 1 Z"
    return path(d, "#6ccbf5", "#3a98d0", 1.6) + ellipse(w * 0.36, h * 0.62, w * 0.12, h * 0.13, "#fff", extra=' fill-opacity="0.8"')


def puff(i):
    w, h = 44, 32
    shapes = [[(12, 20, 9), (22, 14, 11), (32, 19, 9), (24, 22, 8)],
              [(10, 18, 8), (19, 12, 9), (29, 14, 10), (35, 21, 7), (21, 22, 8)],
              [(13, 16, 10), (27, 15, 12), (22, 23, 8)]][i - 1]
    b = "".join(circle(x, y, r, "#fff", extra=' fill-opacity="0.75"') for x, y, r in shapes)
    b += "".join(circle(x - r * 0.3, y - r * 0.3, r * 0.4, "#fff", extra=' fill-opacity="0.6"') for x, y, r in shapes[:2])
    return w, h, b


# --- the tools --------------------------------------------------------------------------

BLOWER = CORAL


def blower():
    # A round blower with a nozzle to the right; the air stream leaves the nozzle at
    # about (84, 49) of the 96 x 80 picture (the game puts the stream at (45, -10) of its
    # centre at the unicorn's scale).
    ink = darker(BLOWER)
    b = rrect(22, 50, 20, 30, 8, darker(BLOWER, 0.85), ink, 3)                     # handle
    b += rrect(46, 36, 42, 26, 9, lighter(CYAN, 0.1), darker(CYAN), 3)             # nozzle
    b += rrect(84, 33, 10, 32, 5, darker(CYAN, 0.9), darker(CYAN), 3)              # its rim
    b += circle(36, 40, 30, BLOWER, ink, 3.5)
    b += circle(36, 40, 17, lighter(BLOWER, 0.55), ink, 2.5)
    for k in range(3):                                                             # the fan
        a = math.radians(k * 120 + 20)
        b += ellipse(36 + 8 * math.cos(a), 40 + 8 * math.sin(a), 8, 4.5, "#fff",
                     extra=f' transform="rotate({math.degrees(a):.0f} {36 + 8 * math.cos(a):.1f} {40 + 8 * math.sin(a):.1f})"')
    b += circle(36, 40, 4, ink)
    b += shine(22, 20, 10, 5, 0.5, -30)
    return b


def air_stream():
    w, h = 160, 44
    b = ""
    for y0, y1, sw, op in [(10, 4, 5, 0.9), (22, 22, 6, 1), (34, 40, 5, 0.9), (16, 12, 3, 0.7), (28, 33, 3, 0.7)]:
        b += line(f"M2 {y0 + (22 - y0) * 0.6:g} Q{w * 0.5:g} {(y0 + y1) / 2:g} {w - 4:g} {y1:g}", "#fff", sw,
                  f' stroke-opacity="{op}"')
    for x, y, r in [(60, 10, 3), (96, 30, 3.5), (128, 14, 2.5), (140, 36, 3)]:
        b += circle(x, y, r, "#fff", extra=' fill-opacity="0.8"')
    return w, h, b


SPONGE = "#ffd84a"


def sponge():
    w, h = 84, 62
    ink = darker("#f2a516", 0.85)
    b = rrect(4, 14, w - 8, h - 18, 14, darker(SPONGE, 0.88), ink, 3)
    b += rrect(4, 6, w - 8, h - 20, 14, SPONGE, ink, 3)
    for x, y, r in [(20, 20, 4.5), (38, 16, 3), (56, 22, 5), (68, 14, 3), (30, 32, 3.5), (50, 36, 3), (66, 34, 4),
                    (14, 36, 2.6)]:
        b += ellipse(x, y, r, r * 0.8, darker(SPONGE, 0.78))
    b += shine(22, 10, 12, 3.5, 0.6, -4)
    # a little foam on its top
    b += circle(26, 7, 6, "#fff", FOAM_EDGE, 1.5) + circle(36, 5, 7, "#fff", FOAM_EDGE, 1.5) + circle(47, 8, 5, "#fff", FOAM_EDGE, 1.5)
    return w, h, b


def bubble():
    s = 32
    defs = ('<radialGradient id="bb" cx="0.4" cy="0.35" r="0.65"><stop offset="0.5" stop-color="#fff" stop-opacity="0.15"/>'
            '<stop offset="0.8" stop-color="#a8e4ff" stop-opacity="0.6"/><stop offset="1" stop-color="#f5a8e6" stop-opacity="0.95"/>'
            '</radialGradient>')
    b = f'<defs>{defs}</defs>' + circle(16, 16, 14.5, "url(#bb)", "#7cc8ec", 1.8)
    b += ellipse(10.5, 10, 4.5, 2.6, "#fff", extra=' fill-opacity="0.9" transform="rotate(-35 10.5 10)"')
    b += circle(21, 22, 1.6, "#fff", extra=' fill-opacity="0.7"')
    return s, s, b


CLOUD = "#dfe9f7"


def cloud(w, h, color=CLOUD, ink="#8ea7cf"):
    blobs = [(w * 0.27, h * 0.6, h * 0.3), (w * 0.45, h * 0.4, h * 0.36), (w * 0.66, h * 0.45, h * 0.32),
             (w * 0.8, h * 0.62, h * 0.24), (w * 0.5, h * 0.66, h * 0.28), (w * 0.17, h * 0.7, h * 0.2)]
    b = "".join(circle(x, y, r + 2.2, ink) for x, y, r in blobs)
    b += rrect(w * 0.12, h * 0.6, w * 0.76, h * 0.3, h * 0.15, ink)
    b += "".join(circle(x, y, r, color) for x, y, r in blobs)
    b += rrect(w * 0.12 + 2.2, h * 0.6 + 2, w * 0.76 - 4.4, h * 0.3 - 4.4, h * 0.13, color)
    return b


def rain_cloud():
    w, h = 140, 92
    b = cloud(w, h)
    b += shine(w * 0.38, h * 0.24, 14, 5, 0.7, -20)
    b += line(f"M{w * 0.38:g} {h * 0.55:g} q5 5 10 0 M{w * 0.56:g} {h * 0.55:g} q5 5 10 0", "#5b6f9a", 3)
    b += cheeks(w * 0.5 + 1, h * 0.66, w * 0.34, 4.5)
    b += smile(w * 0.5 + 1, h * 0.66, 10, sw=2.6, ink="#5b6f9a")
    return w, h, b


SUN = "#ffd23b"


def sun():
    s = 92
    ink = darker("#f59e0b", 0.85)
    b = circle(46, 46, 42, SUN, ink, 3.5)
    b += circle(46, 46, 33, lighter(SUN, 0.35))
    b += shine(30, 24, 14, 6, 0.6, -30)
    b += eyes(46, 40, 26, 7, look=(0, 0.1), ink="#8a4a12") + cheeks(46, 54, 42, 5.5)
    b += smile(46, 54, 18, open_=True, ink="#8a4a12", sw=2.4)
    return s, s, b


def sun_ring():
    s = 152
    c = s / 2
    defs = ('<radialGradient id="sg"><stop offset="0.4" stop-color="#fff1a8" stop-opacity="0.95"/>'
            '<stop offset="1" stop-color="#ffd23b" stop-opacity="0"/></radialGradient>')
    b = f'<defs>{defs}</defs>' + circle(c, c, c, "url(#sg)")
    for i in range(12):
        a = math.radians(i * 30)
        r0, r1 = 50, 72 if i % 2 == 0 else 64
        b += line(f"M{c + r0 * math.cos(a):.1f} {c + r0 * math.sin(a):.1f} L{c + r1 * math.cos(a):.1f} {c + r1 * math.sin(a):.1f}",
                  "#ffb52b", 7)
        b += line(f"M{c + r0 * math.cos(a):.1f} {c + r0 * math.sin(a):.1f} L{c + r1 * math.cos(a):.1f} {c + r1 * math.sin(a):.1f}",
                  "#ffe27a", 3.5)
    return s, s, b


# --- the progress bar -------------------------------------------------------------------

BAR_W, BAR_H = 240, 28
FILL_W, FILL_H = 237, 25


def bar_base():
    b = rrect(1.5, 1.5, BAR_W - 3, BAR_H - 3, (BAR_H - 3) / 2, "#fff6e8", darker(CREAM, 0.62), 3)
    b += rrect(6, 6, BAR_W - 12, BAR_H - 12, (BAR_H - 12) / 2, "#f1e2cb")
    return b


def bar_fill():
    defs = ('<linearGradient id="bf" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#9be15d"/>'
            '<stop offset="1" stop-color="#4fbf3a"/></linearGradient>')
    b = f'<defs>{defs}</defs>' + rrect(3, 2.5, FILL_W - 6, FILL_H - 5, (FILL_H - 5) / 2, "url(#bf)", "#3f9a2e", 1.6)
    b += rrect(10, 5, FILL_W - 26, 5, 2.5, "#fff", extra=' fill-opacity="0.5"')
    return b


def bar_target():
    w, h = 34, 36
    return star(w / 2, h / 2 + 1, 15, YELLOW, darker(ORANGE, 0.8), 3) + shine(12, 12, 4, 2, 0.7, -30)


ICON = 46


def badge(inner, rim):
    c = ICON / 2
    return (circle(c, c + 1.5, c - 2, darker(rim, 0.7)) + circle(c, c, c - 3, "#fff", rim, 3.5)
            + inner + shine(c - 8, c - 12, 7, 3, 0.5, -25))


def bar_icons():
    blow = group(blower(), 7, 10, 0.33)
    sp = group(sponge()[2], 6, 10, 0.4)
    rn = group(rain_cloud()[2], 4, 8, 0.27) + line("M14 34 l-2 5 M23 34 l-2 5 M32 34 l-2 5", "#3a98d0", 2.4)
    su = group(sun()[2], 8, 8, 0.33)
    return [("bar-blow", badge(blow, CORAL)), ("bar-rain", badge(rn, CYAN)),
            ("bar-sponge", badge(sp, ORANGE)), ("bar-sun", badge(su, YELLOW))]


# --- the accessories ---------------------------------------------------------------------

def saddle_cloth():
    # Hangs from under the saddle down her side.
    w, h = 104, 126
    col, ink = "#c86ff0", darker("#c86ff0", 0.68)
    d = ("M8 8 Q52 -2 96 8 L98 98 Q91 112 82 100 Q74 114 66 102 Q58 116 50 102 Q42 114 34 102 Q26 114 18 100 "
         "Q10 112 4 98 Z")
    b = path(d, col, ink, 3.2)
    b += line("M12 92 Q20 104 26 96 Q34 106 42 96 Q50 106 58 96 Q66 106 74 96 Q82 104 92 92", YELLOW, 3.4)
    b += rrect(12, 26, 80, 10, 5, lighter(col, 0.4))
    b += star(52, 64, 17, YELLOW, darker(ORANGE, 0.8), 2.6)
    b += shine(28, 44, 10, 4, 0.45, -20)
    return w, h, b


def saddle():
    w, h = 104, 62
    leather, ink = "#ff8a5c", darker("#ff8a5c", 0.62)
    b = path("M6 34 Q52 18 98 34 L94 52 Q52 40 10 52 Z", darker(leather, 0.85), ink, 3)          # flaps
    b += path("M14 34 Q14 10 30 10 Q40 24 52 24 Q64 24 72 14 Q86 4 92 30 Q52 20 14 34 Z",
              leather, ink, 3)                                                                   # seat
    b += circle(30, 10, 7, lighter(leather, 0.3), ink, 2.6)                                     # pommel
    b += line("M20 31 Q52 20 86 28", "#fff", 2.2, ' stroke-opacity="0.55"')
    b += rrect(46, 40, 12, 20, 4, "#c9c9d9", "#7f7f99", 2.2)                                    # stirrup strap
    b += circle(52, 56, 4, "#fff", "#7f7f99", 2)
    return w, h, b


def flower(cx, cy, r, petal, centre=YELLOW):
    ink = darker(petal, 0.7)
    b = "".join(circle(cx + r * 0.62 * math.cos(math.radians(a)), cy + r * 0.62 * math.sin(math.radians(a)), r * 0.5,
                       petal, ink, 1.8) for a in range(0, 360, 72))
    b += "".join(circle(cx + r * 0.62 * math.cos(math.radians(a)), cy + r * 0.62 * math.sin(math.radians(a)), r * 0.5 - 1,
                        petal) for a in range(0, 360, 72))
    return b + circle(cx, cy, r * 0.38, centre, darker(ORANGE, 0.8), 1.6)


def flower_crown():
    # A wreath across the top of her head, rising towards her ear.
    w, h = 96, 64
    b = line("M8 50 Q48 28 88 14", "#5aa83a", 6) + line("M8 50 Q48 28 88 14", "#8fd13a", 3)
    for x, y, a in [(20, 46, -30), (46, 34, 20), (70, 22, -40), (84, 20, 30)]:
        b += ellipse(x, y, 7, 3.5, "#7cc23a", "#4f8f2c", 1.4, f' transform="rotate({a} {x} {y})"')
    b += flower(14, 46, 12, "#ff8fc8") + flower(38, 36, 13, "#ffd84a", "#ff8a5c")
    b += flower(62, 26, 13, "#7fd8ff") + flower(84, 16, 11, "#c99bff")
    return w, h, b


def frames():
    f = [("Unicorn", UNICORN_W, UNICORN_H, unicorn())]
    for i in range(1, 10):
        f.append((f"leaf-00{i}", 36, 36, leaf((i - 1) % 3, LEAF_COLOURS[i - 1])))
    for i in range(1, 9):
        s, b = stain(i)
        f.append((f"stain{i}", s, s, b))
    for i in range(1, 10):
        w, h, b = foam(i)
        f.append((f"foam{i}", w, h, b))
    f += [("rain-drop1", 16, 22, drop(16, 22)), ("rain-drop2", 13, 18, drop(13, 18))]
    for i in range(1, 4):
        w, h, b = puff(i)
        f.append((f"blow-p{i}", w, h, b))
    w, h, b = air_stream()
    f += [("blow", 96, 80, blower()), ("blow-eff", w, h, b)]
    w, h, b = sponge()
    f.append(("sponge", w, h, b))
    f.append(("bubble",) + bubble())
    f.append(("rain",) + rain_cloud())
    f.append(("sun",) + sun())
    f.append(("sun-lumiska",) + sun_ring())
    f += [("bar-base", BAR_W, BAR_H, bar_base()), ("bar-progress", FILL_W, FILL_H, bar_fill()),
          ("bar-target", 34, 36, bar_target())]
    f += [(n, ICON, ICON, b) for n, b in bar_icons()]
    f.append(("uacc1",) + saddle_cloth())
    f.append(("uacc2",) + flower_crown())
    f.append(("uacc3",) + saddle())
    return f


sheet(FOLDER, frames())
