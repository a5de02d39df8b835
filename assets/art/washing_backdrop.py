"""The washing game's meadow (Assets/Tuvenna/Games/Cleaning/Background): the sky, a
distant hill, the front hills the unicorn stands on, flowers and shrubs for the
bottom corners. Calm and pastel; the corners where the controls sit stay plain.

The game draws the sky stretched to the screen and scales the hills to its width, so
those three are made at base size only; flowers and shrubs keep their size."""
import random

from kit import *

FOLDER = "Assets/Tuvenna/Games/Cleaning/Background/"
GRASS = "#9edb6a"
GRASS_INK = darker(GRASS, 0.78)
BASE = ("",)


def sky():
    w, h = 1024, 547
    defs = ('<linearGradient id="s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#8fd6f7"/>'
            '<stop offset="0.55" stop-color="#c9ecfb"/><stop offset="1" stop-color="#f4fbff"/></linearGradient>')
    b = f'<defs>{defs}</defs><rect width="{w}" height="{h}" fill="url(#s)"/>'
    for cx, cy, s in [(640, 70, 1.0), (900, 130, 0.7), (420, 150, 0.55)]:
        b += group("".join(ellipse(x, y, rx, ry, "#fff", extra=' fill-opacity="0.85"')
                           for x, y, rx, ry in [(-50, 8, 38, 20), (-10, -6, 44, 28), (40, 4, 40, 22), (0, 14, 70, 16)]),
                   cx, cy, s)
    return w, h, b


def distant_hill():
    w, h = 641, 336
    defs = ('<linearGradient id="d" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#b8e6c4"/>'
            '<stop offset="1" stop-color="#9fd8b4"/></linearGradient>')
    b = f'<defs>{defs}</defs>'
    b += path("M0 336 C60 220 200 40 330 30 C470 20 580 200 641 336 Z", "url(#d)", "#86c39e", 4)
    b += path("M250 70 C290 44 340 36 380 46 C350 48 300 60 262 84 Z", "#fff", extra=' fill-opacity="0.35"')
    return w, h, b


def front_hills():
    w, h = 1705, 884
    defs = ('<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#b3e67e"/>'
            '<stop offset="0.45" stop-color="#9edb6a"/><stop offset="1" stop-color="#86cc55"/></linearGradient>'
            '<linearGradient id="g2" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#c6ee95"/>'
            '<stop offset="1" stop-color="#a9df74"/></linearGradient>')
    b = f'<defs>{defs}</defs>'
    # the far band, a lighter green whose top is the picture's top edge
    b += path("M0 210 C180 120 360 4 620 0 C860 -4 980 120 1180 130 C1380 140 1520 60 1705 110 "
              "L1705 884 L0 884 Z", "url(#g2)", GRASS_INK, 5)
    # the meadow in front, where the unicorn stands
    b += path("M0 330 C260 250 520 300 820 280 C1100 262 1380 200 1705 250 L1705 884 L0 884 Z",
              "url(#g)", GRASS_INK, 5)
    g = random.Random(7)
    for _ in range(60):   # tufts of grass
        x, y = g.uniform(30, 1680), g.uniform(360, 860)
        s = 0.6 + (y - 360) / 500
        b += line(f"M{x - 8 * s:.0f} {y:.0f} q2 {-10 * s:.0f} {6 * s:.0f} {-16 * s:.0f} "
                  f"M{x:.0f} {y:.0f} q0 {-12 * s:.0f} {2 * s:.0f} {-20 * s:.0f} "
                  f"M{x + 8 * s:.0f} {y:.0f} q-2 {-10 * s:.0f} {-5 * s:.0f} {-15 * s:.0f}",
                  GRASS_INK, 3 * s, ' stroke-opacity="0.55"')
    for _ in range(26):   # little daisies far off
        x, y = g.uniform(40, 1660), g.uniform(300, 520)
        b += circle(x, y, 4, "#fff") + circle(x, y, 1.6, YELLOW)
    b += path("M120 300 C300 250 520 270 700 262", "#fff", extra=' fill-opacity="0"')
    b += line("M140 296 C320 262 520 280 700 268", "#fff", 6, ' stroke-opacity="0.35"')
    return w, h, b


def flower_head(x, y, r, color):
    ink = darker(color, 0.7)
    b = "".join(circle(x + r * 0.7 * math.cos(math.radians(a)), y + r * 0.7 * math.sin(math.radians(a)), r * 0.55,
                       color, ink, 1.6) for a in range(0, 360, 72))
    return b + circle(x, y, r * 0.42, YELLOW, darker(ORANGE, 0.8), 1.4)


def flowers():
    w, h = 463, 94
    g = random.Random(11)
    b = path("M0 94 C30 60 80 56 120 70 C170 50 230 48 280 66 C330 52 400 50 463 72 L463 94 Z", GRASS, GRASS_INK, 3)
    colours = ["#ff8fc8", "#ffd84a", "#7fd8ff", "#c99bff", "#ff9a6a"]
    for i in range(14):
        x = 18 + i * 31 + g.uniform(-6, 6)
        top = g.uniform(18, 46)
        b += line(f"M{x:.0f} 94 Q{x + g.uniform(-8, 8):.0f} {(94 + top) / 2:.0f} {x:.0f} {top:.0f}", "#5aa83a", 3)
        b += ellipse(x + 6, (94 + top) / 2 + 8, 7, 3, "#7cc23a", extra=f' transform="rotate(-30 {x + 6:.0f} {(94 + top) / 2 + 8:.0f})"')
        b += flower_head(x, top, g.uniform(8, 11), colours[i % len(colours)])
    return w, h, b


def bush(cx, cy, r, color, berries=()):
    ink = darker(color, 0.72)
    blobs = [(cx - r * 0.55, cy + r * 0.15, r * 0.6), (cx, cy - r * 0.2, r * 0.72), (cx + r * 0.55, cy + r * 0.1, r * 0.62),
             (cx, cy + r * 0.3, r * 0.6)]
    b = "".join(circle(x, y, rr + 2.5, ink) for x, y, rr in blobs)
    b += "".join(circle(x, y, rr, color) for x, y, rr in blobs)
    b += shine(cx - r * 0.3, cy - r * 0.55, r * 0.3, r * 0.12, 0.35, -20)
    for x, y, c in berries:
        b += circle(cx + x * r, cy + y * r, r * 0.08, c, darker(c, 0.7), 1.4)
    return b


def left_shrubs():
    w, h = 342, 252
    b = bush(110, 150, 100, "#6fc25a", [(-0.5, -0.1, "#ff6f8f"), (0.1, -0.4, "#ff6f8f"), (0.5, 0.1, "#ffd84a")])
    b += bush(250, 190, 70, "#86d06a", [(-0.3, -0.2, "#ffffff"), (0.3, 0.0, "#ff9ad0")])
    b += rrect(0, 230, w, 22, 10, "#78c95c")
    return w, h, b


def right_shrubs():
    w, h = 199, 272
    b = rrect(86, 120, 26, 152, 10, "#b98456", darker("#b98456", 0.7), 3)   # a little tree
    b += bush(100, 96, 86, "#7ccd62", [(-0.4, 0.1, "#ff6f6f"), (0.3, -0.3, "#ff6f6f"), (0.1, 0.35, "#ff6f6f")])
    b += bush(60, 226, 56, "#6fc25a", [(0.2, -0.2, "#ffd84a")])
    b += bush(160, 236, 44, "#86d06a")
    return w, h, b


for name, fn, variants in [("gradient.png", sky, BASE), ("distantHill.png", distant_hill, BASE),
                           ("hills-front.png", front_hills, BASE), ("leftbottom-flowers.png", flowers, BASE_HD),
                           ("left-shribs.png", left_shrubs, BASE_HD), ("right-shribs.png", right_shrubs, BASE_HD)]:
    w, h, body = fn()
    image(FOLDER + name, w, h, body, variants=variants)
