"""The running game's sheet (Assets/Tuvenna/Games/Running/Running) and its road, sky and
hills.

The pony's frames are poses of the pony rig, mirrored to run to the right, all in one
130 x 110 box with the hooves on one line, so that the sprite does not jump between
frames: 16-22 a hop, 23-28 one stride of the gallop (looping smoothly into 23 again),
29 standing, 30 dizzy with stars round its head. 13-15 are empty, so the pony starts at
16. The road's three lanes lie where the game puts the pony and the obstacles.
"""
import math
import random

from kit import *
from home import sparkle
from pony_pose import named, pose, gallop, fit, placed, joint, at

FOLDER = "Assets/Tuvenna/Games/Running/"
PW, PH = 130, 110


# One scale and one rig origin for every frame: placed by the standing pose.
SCALE, ORIGIN = placed(named("stand"), PW, PH, pad=8, align=(0.5, 1), flip=True)


def pony(p):
    return at(p, PW, PH, ORIGIN, SCALE, flip=True)


def hop_pose(t):
    # From gathering (0) through the top (0.5) to landing (1).
    a = math.sin(math.pi * t)
    jump = {"body": 14, "leg-fn": 58, "shin-fn": -104, "leg-ff": 46, "shin-ff": -96,
            "leg-bn": -48, "shin-bn": -12, "leg-bf": -40, "shin-bf": -8, "head": -16, "tail": -20, "neck": -4}
    return pose(rot={k: v * a for k, v in jump.items()}, move={"body": (0, -18 * a)},
                face={"mouth": "mouth-open"} if a > 0.5 else {})


def dizzy():
    p = named("sad", face={"eyes": "eyes-shut", "mouth": "mouth-open"})
    body = pony(p)
    s, (ox, oy) = SCALE, ORIGIN
    hx, hy = joint(p, "head", 0, -60)
    cx, cy = ox - hx * s, oy + hy * s
    for i in range(3):   # stars circling round its head
        a = math.radians(i * 120 - 30)
        body += star(cx + 26 * math.cos(a), cy - 6 + 8 * math.sin(a), 7, YELLOW, darker(ORANGE, 0.8), 1.6)
    return body


def buttons(up):
    w, h = 110, 90
    col = GREEN if up else ORANGE
    b = rrect(3, 7, w - 6, h - 10, 22, darker(col, 0.75))
    b += rrect(3, 3, w - 6, h - 10, 22, col, darker(col, 0.62), 3)
    b += shine(30, 14, 18, 5, 0.45, -6)
    d = "M55 18 L82 48 L66 48 L66 70 L44 70 L44 48 L28 48 Z" if up else "M55 72 L82 42 L66 42 L66 20 L44 20 L44 42 L28 42 Z"
    b += path(d, "#fff", darker(col, 0.55), 3)
    return w, h, b


def princess():
    w, h = 100, 140
    dress = "#ff8fc8"
    b = path("M50 56 L82 132 Q50 140 18 132 Z", dress, darker(dress, 0.7), 3)
    b += path("M50 56 L64 90 Q50 94 36 90 Z", lighter(dress, 0.35))
    b += line("M38 66 Q24 80 30 96 M62 66 Q76 80 70 96", "#ffd9c2", 6) + line("M38 66 Q24 80 30 96 M62 66 Q76 80 70 96", darker("#ffd9c2", 0.8), 1.4)
    b += path("M32 30 Q30 60 40 64 L60 64 Q70 60 68 30 Z", "#f2b24a", darker("#f2b24a", 0.7), 2.4)   # hair
    b += circle(50, 36, 18, "#ffe4d2", darker("#ffd9c2", 0.75), 2.4)
    b += eyes(50, 34, 14, 3.2) + cheeks(50, 40, 22, 3) + smile(50, 41, 10, ink=INK, sw=2)
    b += path("M34 22 L38 8 L44 18 L50 4 L56 18 L62 8 L66 22 Z", YELLOW, darker(ORANGE, 0.8), 2)   # crown
    b += circle(50, 12, 2.4, "#ff5a8a")
    return w, h, b


def finish_line():
    w, h = 48, 310
    b = rrect(0, 0, w, h, 4, "#fff", "#4a3566", 2)
    for r in range(int(h / 12) + 1):
        for c in range(4):
            if (r + c) % 2 == 0:
                b += f'<rect x="{c * 12}" y="{r * 12}" width="12" height="{min(12, h - r * 12)}" fill="#4a3566"/>'
    return w, h, b


def log():
    w, h = 110, 56
    wood, ink = "#b4783f", darker("#b4783f", 0.62)
    b = rrect(14, 8, 90, 40, 18, wood, ink, 3)
    b += line("M28 20 H84 M34 34 H92", darker(wood, 0.8), 2.4)
    b += ellipse(18, 28, 14, 20, "#e8c08a", ink, 3) + ellipse(18, 28, 8, 12, "none", darker(wood, 0.85), 2)
    b += ellipse(18, 28, 3, 4.5, darker(wood, 0.85))
    b += ellipse(72, 8, 6, 4, GREEN, darker(GREEN, 0.7), 1.6)
    return w, h, b


def stones():
    w, h = 100, 64
    g = "#a9a4b8"
    b = ""
    for x, y, rx, ry, c in [(30, 40, 26, 20, g), (68, 42, 28, 21, darker(g, 0.92)), (50, 26, 22, 18, lighter(g, 0.2))]:
        b += ellipse(x, y, rx, ry, c, darker(g, 0.62), 3) + shine(x - rx * 0.35, y - ry * 0.4, rx * 0.3, ry * 0.16, 0.5, -25)
    return w, h, b


def star_frame():
    s = 56
    return s, s, star(28, 30, 25, YELLOW, darker(ORANGE, 0.8), 3) + shine(20, 20, 6, 3, 0.7, -30)


def star_glow():
    s = 96
    defs = ('<radialGradient id="sg"><stop offset="0.2" stop-color="#fff6b0" stop-opacity="0.9"/>'
            '<stop offset="1" stop-color="#ffd93b" stop-opacity="0"/></radialGradient>')
    return s, s, f'<defs>{defs}</defs>' + circle(48, 48, 48, "url(#sg)")


def bar():
    base = rrect(1.5, 1.5, 297, 25, 12.5, "#ffffff", "#8a8aa0", 3)
    defs = ('<linearGradient id="rf" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffb3e0"/>'
            '<stop offset="1" stop-color="#e45fb0"/></linearGradient>')
    fill = f'<defs>{defs}</defs>' + rrect(1.5, 1.5, 291, 21, 10.5, "url(#rf)", "#b0418a", 1.6)
    fill += rrect(10, 4.5, 260, 4, 2, "#fff", extra=' fill-opacity="0.55"')
    end = rrect(10.5, 2, 3, 33, 1.5, "#8a6a4a")
    for i in range(2):
        for j in range(3):
            end += rrect(13.5 + 5 * i, 3 + 5 * j, 5, 5, 0, INK if (i + j) % 2 == 0 else "#fff")
    from pony_rig import HEAD_SLOTS
    head = pose(only=HEAD_SLOTS, face={"eyes": "eyes-happy", "mouth": "mouth-open"})
    icon = circle(25, 25, 23, "#fff", "#e45fb0", 3) + group(fit(head, 38, 38, pad=0, flip=True), 6, 6)
    return base, fill, end, icon


def frames():
    base, fill, end, icon = bar()
    f = [("btn-down",) + buttons(False), ("btn-up",) + buttons(True), ("end-princess",) + princess(),
         ("finishline",) + finish_line(), ("obs-Log",) + log(), ("obs-Stones",) + stones(),
         ("progress-bg", 300, 28, base), ("progress-end", 24, 36, end), ("progress-fg", 294, 24, fill),
         ("progress-unicorn", 50, 50, icon), ("star-glow",) + star_glow(), ("star",) + star_frame()]
    f += [(f"u-spare{i}", 2, 2, "") for i in range(1, 4)]
    poses = [hop_pose(t) for t in (0.1, 0.25, 0.4, 0.55, 0.7, 0.85, 1.0)]
    poses += [pose(**gallop(i / 6)) for i in range(6)]
    f += [(f"z-pony-{i + 1:02d}", PW, PH, pony(p)) for i, p in enumerate(poses)]
    f += [("z-pony-14", PW, PH, pony(named("stand"))), ("z-pony-15", PW, PH, dizzy())]
    return f


sheet(FOLDER + "Running", frames())


# --- the road, the sky and the hills -----------------------------------------------------

def road():
    # Three lanes, the pony's at 10, 130 and 250 of the road's 354.6 (here times 512/354.6).
    s = 512
    k = s / 354.6
    b = f'<rect width="{s}" height="{s}" fill="#e9c98f"/>'
    b += f'<rect y="0" width="{s}" height="{14 * k:.1f}" fill="#8fd45a"/>'
    b += f'<rect y="{14 * k:.1f}" width="{s}" height="6" fill="#c9a46a"/>'
    for lane_edge in (120, 240):   # dashed lines between the lanes
        y = lane_edge * k + 40
        for x in range(0, s, 128):
            b += rrect(x + 24, y, 80, 8, 4, "#fff", extra=' fill-opacity="0.75"')
    g = random.Random(9)
    for _ in range(40):   # pebbles, drawn with their copies one tile over
        x, y, r = g.uniform(0, s), g.uniform(40, s - 10), g.uniform(2, 5)
        for dx in (-s, 0, s):
            b += ellipse(x + dx, y, r * 1.4, r, "#d4b078")
    return s, s, b


def gradient():
    w, h = 32, 512
    defs = ('<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#7fcff5"/>'
            '<stop offset="1" stop-color="#e4f7ff"/></linearGradient>')
    return w, h, f'<defs>{defs}</defs><rect width="{w}" height="{h}" fill="url(#g)"/>'


def hills():
    # Seamless from side to side: every shape is a whole period of the tile. The game
    # stretches the strip to twice the height above the road (and a little more), so the
    # hills stand in the tile's upper half, their foot a little above its middle; the
    # lower half lies behind the road.
    s = 512
    b = ""
    far = "M0 300 " + " ".join(f"Q{x + 64} {230 if (x // 128) % 2 == 0 else 260} {x + 128} 300" for x in range(0, s, 128))
    # Filled without an outline, so the tile's side edges draw no seam; the tops are inked.
    b += path(far + f" L{s} {s} L0 {s} Z", "#bfe6b4") + line(far, "#9fd19a", 3)
    near = "M0 380 " + " ".join(f"Q{x + 128} 300 {x + 256} 380" for x in range(0, s, 256))
    b += path(near + f" L{s} {s} L0 {s} Z", "#9edb6a") + line(near, darker("#9edb6a", 0.8), 3)
    for x in (90, 346):   # a round tree on each near hill
        b += rrect(x - 5, 300, 10, 50, 4, "#a8774a") + circle(x, 292, 26, "#6fc25a", darker("#6fc25a", 0.72), 3)
    c = ""
    for x, y in [(40, 40), (300, 70)]:
        c += group("".join(ellipse(a, c, rx, ry, "#fff", extra=' fill-opacity="0.9"')
                           for a, c, rx, ry in [(-30, 6, 26, 14), (0, -4, 30, 20), (30, 4, 26, 14)]), x, y)
    return s, s, group(b, 0, -150) + c


for name, (w, h, body) in [("road-node.png", road()), ("gradient.png", gradient()),
                           ("background-pattern.png", hills())]:
    image(FOLDER + name, w, h, body)
