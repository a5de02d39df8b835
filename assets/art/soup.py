"""The letter soup: the plate of tomato soup seen from above, its bubbles, the spoon (dry
and with soup in its scoop), the mask that drains the wet scoop, and the thought bubbles
and cloud the asking book thinks the letter in.

The soup is a deep tomato red so that the pale yellow letters ("ffd067") floating on it
read at a glance; its flecks stay small and dark enough not to compete with them.
"""
import math
import random

from kit import *

SOUP = "#c2341c"
SOUP_DEEP = "#9e2713"
SOUP_LIGHT = "#cf4327"
PORCELAIN = "#fffaf0"
RIM_EDGE = "#d9c9ad"
BAND = CYAN

# The plate (683 x 600); its centre is the bowl's origin, the letter spots reach about
# 208 across and 202 up and down from it, and the letters stand some 25 beyond.
PW, PH = 683, 600
CX, CY = PW / 2, PH / 2


def plate():
    rng = random.Random(22)
    defs = (f'<radialGradient id="soup" cx="0.42" cy="0.4" r="0.62">'
            f'<stop offset="0" stop-color="{SOUP_LIGHT}"/><stop offset="0.7" stop-color="{SOUP}"/>'
            f'<stop offset="1" stop-color="{SOUP_DEEP}"/></radialGradient>'
            f'<radialGradient id="rim" cx="0.45" cy="0.42" r="0.6">'
            f'<stop offset="0.75" stop-color="{PORCELAIN}"/><stop offset="1" stop-color="#efe4cf"/></radialGradient>')
    b = ellipse(CX + 6, CY + 8, 334, 290, "#000", extra=' fill-opacity="0.12"')  # shadow on the table
    b += ellipse(CX, CY, 334, 290, "url(#rim)", RIM_EDGE, 4)  # the flat rim
    b += ellipse(CX, CY, 318, 275, "none", BAND, 5, ' stroke-opacity="0.55"')
    b += "".join(circle(CX + 318 * math.cos(a), CY + 275 * math.sin(a), 5, BAND, extra=' fill-opacity="0.55"')
                 for a in [i * math.pi / 12 for i in range(24)])
    b += ellipse(CX, CY, 284, 256, "#eadcc2")  # the well's slope, in the rim's shade
    b += ellipse(CX, CY, 270, 244, "url(#soup)", SOUP_DEEP, 3)  # the soup
    # Soft swirls and oil drops on the surface, and a few herb flecks.
    for rx, ry, rot in [(170, 120, -18), (105, 70, 25)]:
        b += ellipse(CX - 8, CY - 4, rx, ry, "none", SOUP_LIGHT, 7,
                     f' stroke-opacity="0.45" stroke-dasharray="90 60" transform="rotate({rot} {CX} {CY})"')
    for _ in range(26):
        a, d = rng.uniform(0, 2 * math.pi), rng.uniform(20, 230)
        x, y = CX + d * math.cos(a), CY + d * 0.9 * math.sin(a)
        b += circle(x, y, rng.uniform(3, 7), "#d65a36", extra=' fill-opacity="0.6"')
    for _ in range(18):
        a, d = rng.uniform(0, 2 * math.pi), rng.uniform(30, 235)
        x, y = CX + d * math.cos(a), CY + d * 0.9 * math.sin(a)
        b += ellipse(x, y, 3.2, 1.6, "#3f7a2a", extra=f' transform="rotate({rng.uniform(0, 180):.0f} {x:.1f} {y:.1f})"')
    b += ellipse(CX, CY, 270, 244, "none", "#000", 10, ' stroke-opacity="0.10"')  # where soup meets the slope
    b += shine(CX - 205, CY - 205, 70, 16, 0.6, -38)  # porcelain gloss, upper left
    return b, defs


def bubble(w=22, h=17):
    # A glossy little soup bubble: lighter than the soup, a darker edge, a bright dot.
    return (ellipse(w / 2, h / 2, w / 2 - 1.2, h / 2 - 1.2, "#ea6a45", SOUP_DEEP, 1.6)
            + ellipse(w / 2, h / 2 + 1.5, w / 2 - 4, h / 2 - 4.5, "#f58a64", extra=' fill-opacity="0.7"')
            + ellipse(w * 0.36, h * 0.34, 3.2, 2.2, "#fff", extra=' fill-opacity="0.85"'))


# The spoon (376 x 108.75): the scoop's centre at 0.15 of the width and half the height
# (56.4, 54.4), the handle to the right. A cheerful blue plastic spoon, so that the yellow
# letter it lifts stands out on it.
SW, SH = 376, 108.75
SX, SY = 0.15 * SW, 0.5 * SH
SPOON = BLUE
SPOON_EDGE = darker(BLUE, 0.6)


def spoon_shape():
    neck = (f"M{SX + 44:g} {SY - 14:g} C{SX + 80:g} {SY - 10:g} {SX + 110:g} {SY - 13:g} {SX + 140:g} {SY - 13:g} "
            f"H{SW - 18:g} C{SW - 4:g} {SY - 13:g} {SW - 4:g} {SY + 13:g} {SW - 18:g} {SY + 13:g} "
            f"H{SX + 140:g} C{SX + 110:g} {SY + 13:g} {SX + 80:g} {SY + 10:g} {SX + 44:g} {SY + 14:g} Z")
    b = path(neck, SPOON, SPOON_EDGE, 3.5)
    b += line(f"M{SX + 150:g} {SY - 5:g} H{SW - 24:g}", lighter(SPOON, 0.55), 4)  # handle gloss
    b += circle(SW - 26, SY, 4.5, darker(SPOON, 0.8))  # the hole at the end of the handle
    b += ellipse(SX, SY, 52, 50, SPOON, SPOON_EDGE, 3.5)  # the scoop
    b += ellipse(SX + 2, SY + 2, 42, 40, darker(SPOON, 0.85))  # its hollow
    return b


def spoon(wet=False):
    b = spoon_shape()
    if wet:
        b += ellipse(SX + 2, SY + 2, 40, 38, SOUP, SOUP_DEEP, 2)
        b += ellipse(SX - 8, SY - 6, 22, 14, SOUP_LIGHT, extra=' fill-opacity="0.8"')
        b += circle(SX + 20, SY + 16, 4, "#e8774f")
        b += path(f"M{SX + 36:g} {SY + 30:g} q4 10 0 14 q-4 -4 0 -14 Z", SOUP, SOUP_DEEP, 1.2)  # a drip
    b += shine(SX - 18, SY - 24, 16, 7, 0.55, -25)
    return b


# The mask of the wet spoon, drawn at a quarter of its size (4 mask pixels to a unit), its
# centre 150 units left of the scoop's centre: white over the soup in the scoop, a soft
# edge, black everywhere else. Sliding it a further 50 units left shows less and less soup.
MW, MH = 1728, 480
MASK_X = -150


def spoon_mask():
    cx, cy = MW / 2 - MASK_X * 4 + 2 * 4, MH / 2 + 2 * 4  # over the hollow at (SX + 2, SY + 2)
    defs = ('<radialGradient id="soft"><stop offset="0.8" stop-color="#fff"/>'
            '<stop offset="1" stop-color="#000"/></radialGradient>')
    return rrect(0, 0, MW, MH, 0, "#000") + ellipse(cx, cy, 48 * 4, 46 * 4, "url(#soft)"), defs


def thought_bubble(w=62, h=46):
    return (ellipse(w / 2, h / 2 + 1.5, w / 2 - 3, h / 2 - 3.5, "#b9add9", extra=' fill-opacity="0.55"')
            + ellipse(w / 2, h / 2, w / 2 - 3, h / 2 - 3.5, "#fff", "#9b8fc9", 3)
            + shine(w * 0.34, h * 0.32, w * 0.12, h * 0.08, 0.9, -25))


# The thought cloud (236.6 x 186.9): puffs around a wide calm middle where the letter
# stands at a quarter of its size (up to about 85 across and 125 high).
CW, CH = 236.6, 186.9


def cloud():
    cx, cy = CW / 2, CH / 2
    # Every puff stays clear of the edges (|dx| + r <= 108, down to 84 below the middle),
    # the top further in: at the widest screens the cloud reaches the top edge.
    puffs = [(0, -40, 34), (-46, -32, 30), (46, -32, 30), (-74, 0, 32), (74, 0, 32),
             (-50, 42, 34), (50, 42, 34), (0, 48, 36), (-30, 8, 50), (30, 8, 50), (0, 4, 58)]
    shade = "".join(circle(cx + x, cy + y + 3, r, "#b9add9") for x, y, r in puffs)
    outline = "".join(circle(cx + x, cy + y, r, "#9b8fc9", "#9b8fc9", 7) for x, y, r in puffs)
    body = "".join(circle(cx + x, cy + y, r, "#fff") for x, y, r in puffs)
    return (group(shade, extra=' opacity="0.5"') + outline + body
            + shine(cx - 50, cy - 50, 16, 7, 0.9, -25))


_plate, _plate_defs = plate()
image("Assets/Quorvel/Soup/soup.png", PW, PH, _plate, defs=_plate_defs)
image("Assets/Quorvel/Soup/soupbubble.png", 21.75, 16.25, bubble())
image("Assets/Quorvel/Soup/spoon.png", SW, SH, spoon(False))
image("Assets/Quorvel/Soup/spoon-dipped.png", SW, SH, spoon(True))
_mask, _mask_defs = spoon_mask()
# A soft mask needs no detail: one file, which every screen takes.
image("Assets/Quorvel/Soup/spoon-mask.png", MW, MH, _mask, variants=("",), defs=_mask_defs)
image("Assets/Quorvel/Soup/dialog-bubble.png", 62, 46, thought_bubble())
image("Assets/Quorvel/Soup/dialog.png", CW, CH, cloud())
