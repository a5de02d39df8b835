"""The jumping game's sheet (Assets/Tuvenna/Games/Jumping/Jumping) and its night sky.

The pony and the unicorn waiting at the finish are poses of the pony rig. The pony runs
to the right, so its frames are the rig mirrored, hooves on the bottom edge (the game
stands it on the stones' top edges by its frame). The stepping stones are drawn at their
place on the track: anchored at their top centre, so their walkable top is the top edge.
The cloud stones are near-white, for the game tints them.
"""
import math
import random

from kit import *
from home import sparkle
from pony_pose import named, pose, fit

FOLDER = "Assets/Tuvenna/Games/Jumping/"
PONY = 100
STONE_W, STONE_H = 100, 60


def pony(name):
    return fit(named(name), PONY, PONY, pad=2, align=(0.5, 1), flip=True)


def end_unicorn():
    # Waits facing the pony, head up, happy.
    return fit(named("happy"), 110, 120, pad=3, align=(0.5, 1))


# --- stones ------------------------------------------------------------------------------

BALLOONS = [["#ff6f9a", "#ffd23b", "#6fc8ff"], ["#b07cf0", "#7ee07a", "#ff9a4a"], ["#ff5a5a", "#ff9ad0", "#63cdf2"]]


def balloon(cx, cy, rx, ry, color):
    ink = darker(color, 0.68)
    b = path(f"M{cx - 3} {cy + ry + 3} L{cx} {cy + ry - 1} L{cx + 3} {cy + ry + 3} Z", color, ink, 1.4)
    b += ellipse(cx, cy, rx, ry, color, ink, 2.4)
    return b + shine(cx - rx * 0.35, cy - ry * 0.45, rx * 0.28, ry * 0.18, 0.6, -30)


def balloon_stone(k):
    # Three balloons tied under a little board: the pony stands on the board.
    b = ""
    for i, (x, c) in enumerate(zip((24, 50, 76), BALLOONS[k])):
        b += line(f"M{x} 14 Q{x + (3 if i % 2 else -3)} 22 {x} 30", "#8a7aa6", 1.6)
        b += balloon(x, 40, 14, 16, c)
    b += rrect(3, 2, 94, 12, 6, "#f7d3a0", darker("#f7d3a0", 0.66), 2.6)
    b += line("M10 6 H60", "#fff", 2.4, ' stroke-opacity="0.6"')
    return b


def cloud_stone(k):
    blobs = ([(22, 26, 18), (46, 22, 20), (72, 24, 19), (86, 34, 12), (52, 38, 18), (16, 38, 12)] if k == 0 else
             [(20, 28, 16), (40, 20, 16), (62, 21, 18), (82, 28, 15), (50, 38, 17), (28, 40, 12), (76, 42, 11)])
    ink = "#d3d8e8"
    b = "".join(circle(x, y, r + 2.4, ink) for x, y, r in blobs)
    b += "".join(circle(x, y, r, "#ffffff") for x, y, r in blobs)
    b += "".join(circle(x - r * 0.3, y - r * 0.35, r * 0.35, "#ffffff") for x, y, r in blobs[:3])
    b += "".join(circle(x + 2, y + r * 0.45, r * 0.45, "#eef0f7") for x, y, r in blobs[3:])
    return b


def rainbow_stone():
    b = ""
    colours = [RED, ORANGE, YELLOW, GREEN, BLUE, PURPLE]
    for i, c in enumerate(colours):
        b += rrect(4, 2 + 6 * i, 92, 7, 3.5, c)
    b += rrect(4, 2, 92, 36, 8, "none", darker(PURPLE, 0.7), 2.4)
    # cloud puffs holding up each end
    for x in (10, 90):
        b += circle(x, 42, 11, "#fff", "#c9cfe0", 2) + circle(x + (8 if x < 50 else -8), 48, 8, "#fff", "#c9cfe0", 2)
        b += circle(x, 42, 10, "#fff")
    return b + line("M10 5 H70", "#fff", 2, ' stroke-opacity="0.55"')


# --- the rest of the sheet ---------------------------------------------------------------

def rescue_balloons():
    w, h = 100, 110
    b = ""
    spots = [(24, 30, "#ff6f9a"), (50, 20, "#ffd23b"), (76, 30, "#6fc8ff"), (36, 52, "#7ee07a"), (64, 52, "#b07cf0")]
    for x, y, _ in spots:
        b += line(f"M{x} {y + 18} Q{(x + 50) / 2 + 4} {(y + 100) / 2} 50 106", "#7a6a96", 1.6)
    for x, y, c in spots:
        b += balloon(x, y, 15, 18, c)
    return w, h, b


def life(full):
    w, h = 36, 32
    if full:
        return w, h, path(heart_d(18, 17, 15), "#ff5a8a", darker("#ff5a8a", 0.7), 2.6) + shine(11, 10, 4, 2.4, 0.7, -30)
    return w, h, path(heart_d(18, 17, 15), "#e7e0ef", "#a99bbd", 2.6) + path(heart_d(18, 17, 8), "#d4cbe0")


def hop_button(hops):
    # A round-cornered button with one or two arcs of a hop, each with its arrow head.
    w, h = 110, 90
    col = CYAN if hops == 1 else MAGENTA
    b = rrect(3, 7, w - 6, h - 10, 22, darker(col, 0.75))
    b += rrect(3, 3, w - 6, h - 10, 22, col, darker(col, 0.62), 3)
    b += shine(30, 14, 18, 5, 0.45, -6)
    spans = [(22, 88)] if hops == 1 else [(14, 54), (54, 96)]
    for x0, x1 in spans:
        top = 20 if hops == 1 else 30
        d = f"M{x0} 64 Q{(x0 + x1) / 2} {top - 10} {x1} 64"
        b += line(d, darker(col, 0.55), 9) + line(d, "#fff", 5.5)
        b += path(f"M{x1 - 7} 56 L{x1 + 3} 68 L{x1 - 10} 67 Z", "#fff", darker(col, 0.55), 1.6)
        b += circle(x0, 66, 3.6, "#fff")
    return w, h, b


BAR_W, BAR_H = 260, 26
FILL_W, FILL_H = 257, 24


def bar_base():
    b = rrect(1.5, 1.5, BAR_W - 3, BAR_H - 3, (BAR_H - 3) / 2, "#3a2e66", "#1e1840", 3)
    return b + rrect(6, 6, BAR_W - 12, BAR_H - 12, (BAR_H - 12) / 2, "#4c3f80")


def bar_fill():
    defs = ('<linearGradient id="bf" x1="0" y1="0" x2="1" y2="0"><stop offset="0" stop-color="#ff7cc8"/>'
            '<stop offset="0.5" stop-color="#ffd23b"/><stop offset="1" stop-color="#63cdf2"/></linearGradient>')
    b = f'<defs>{defs}</defs>' + rrect(2, 2, FILL_W - 4, FILL_H - 4, (FILL_H - 4) / 2, "url(#bf)", "#6a4fb0", 1.6)
    return b + rrect(10, 5, FILL_W - 30, 4.5, 2.2, "#fff", extra=' fill-opacity="0.55"')


def bar_target():
    w, h = 24, 34
    b = rrect(10.5, 2, 3, 31, 1.5, "#8a6a4a")
    for i in range(2):
        for j in range(3):
            b += rrect(13.5 + 5 * i, 3 + 5 * j, 5, 5, 0, INK if (i + j) % 2 == 0 else "#fff")
    return w, h, b


def bar_unicorn():
    # The unicorn's head in a badge, riding on the end of the fill.
    from pony_rig import HEAD_SLOTS
    s = 44
    head = pose(only=HEAD_SLOTS, face={"eyes": "eyes-happy", "mouth": "mouth-open"})
    return s, s, circle(22, 22, 20.5, "#fff", "#a45be0", 3) + group(fit(head, s - 10, s - 10, pad=0), 5, 5)


def frames():
    f = [("baloons",) + rescue_balloons()]
    f += [("bar-base", BAR_W, BAR_H, bar_base()), ("bar-progress", FILL_W, FILL_H, bar_fill()),
          ("bar-target",) + bar_target(), ("bar-unicorn",) + bar_unicorn()]
    f.append(("end-unicorn", 110, 120, end_unicorn()))
    f += [("life-empty",) + life(False), ("life-full",) + life(True)]
    f.append(("one_jump",) + hop_button(1))
    f += [(f"p-baloon{k + 1}", STONE_W, STONE_H, balloon_stone(k)) for k in range(3)]
    f += [(f"p-cloud{k + 1}", STONE_W, STONE_H, cloud_stone(k)) for k in range(2)]
    f.append(("p-rainbow", STONE_W, STONE_H, rainbow_stone()))
    f.append(("two_jumps",) + hop_button(2))
    f += [("z-pony-1", PONY, PONY, pony("stand")), ("z-pony-2", PONY, PONY, pony("jump"))]
    return f


sheet(FOLDER + "Jumping", frames())


# --- the night sky -----------------------------------------------------------------------

def night_sky():
    w, h = 2400, 576
    defs = ('<linearGradient id="n" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#1d1a4f"/>'
            '<stop offset="0.6" stop-color="#3b3684"/><stop offset="1" stop-color="#6c5fb0"/></linearGradient>')
    b = f'<defs>{defs}</defs><rect width="{w}" height="{h}" fill="url(#n)"/>'
    g = random.Random(26)
    b += circle(300, 110, 52, "#fff6c8") + circle(322, 96, 46, "#27225e")   # a crescent moon
    for _ in range(22):   # soft clouds drifting by
        cx, cy, s = g.uniform(80, 2320), g.uniform(260, 540), g.uniform(0.6, 1.5)
        b += group("".join(ellipse(x, y, rx, ry, "#8d84cc", extra=' fill-opacity="0.35"')
                           for x, y, rx, ry in [(-50, 8, 40, 20), (-8, -6, 46, 28), (40, 4, 40, 22), (0, 14, 74, 16)]),
                   cx, cy, s)
    for _ in range(70):
        b += circle(g.uniform(0, w), g.uniform(0, h * 0.8), g.uniform(0.8, 2.2), "#fff", extra=' fill-opacity="0.8"')
    return w, h, b


def star_tile(side, count, seed, big):
    # Seamless: every star is drawn at its place and at its copies one tile over.
    g = random.Random(seed)
    b = ""
    for _ in range(count):
        x, y = g.uniform(0, side), g.uniform(0, side)
        r = g.uniform(big * 0.5, big)
        kind = g.random()
        for dx in (-side, 0, side):
            for dy in (-side, 0, side):
                if kind < 0.35:
                    b += star(x + dx, y + dy, r, "#fff6b0")
                elif kind < 0.7:
                    b += sparkle(x + dx, y + dy, r, "#ffffff")
                else:
                    b += circle(x + dx, y + dy, r * 0.35, "#ffffff")
    return side, side, b


for name, (w, h, body) in [("background.png", night_sky()), ("stars-pattern.png", star_tile(128, 9, 1, 9)),
                           ("stars-pattern1.png", star_tile(256, 10, 2, 16))]:
    image(FOLDER + name, w, h, body, variants=("",) if name == "background.png" else BASE_HD)
