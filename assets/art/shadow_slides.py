"""Shadow matching: slide 1's farmyard picture and its three items (a giraffe, a bunny and
a tractor), and the green frame of a slide's thumbnail in the chooser.

The items are drawn at their places' sizes in the theme's slide table, and the game fills
each of them black for its silhouette, so their outlines alone must say what they are:
ears, necks, wheels, nothing thin sticking out. The giraffe's rump and the bunny's head
share a corner of their boxes; their shapes keep out of each other's way there, so no two
silhouettes overlap. The picture keeps the places of the silhouettes plain (grass, sky).
"""
import math
import random

from kit import *

SLIDE = "Assets/Quorvel/slides/slide1/"
W, H = 1104, 768


# --- the picture ---------------------------------------------------------------------

def puff_cloud(cx, cy, s, alpha=0.92):
    parts = [(0, 0, 1), (-0.95, 0.3, 0.66), (0.95, 0.26, 0.7), (0.4, -0.36, 0.7), (-0.45, -0.22, 0.6)]
    puffs = "".join(ellipse(cx + dx * s, cy + dy * s, r * s, r * s * 0.86, "#fff") for dx, dy, r in parts)
    flat = rrect(cx - 1.55 * s, cy + 0.1 * s, 3.1 * s, 0.72 * s, 0.36 * s, "#fff")
    return f'<g opacity="{alpha}">{puffs}{flat}</g>'


def wave(base, amp, waves, phase, color, w=W, h=H, extra=""):
    pts = [f"M0 {h}"]
    for i in range(0, 81):
        x = w * i / 80
        y = base - amp * math.sin(i / 80 * math.pi * waves + phase)
        pts.append(f"L{x:.1f} {y:.1f}")
    pts.append(f"L{w} {h} Z")
    return path(" ".join(pts), color, extra=extra)


def barn(x, y, s):
    # A little red barn far away on the hill: a roof, a white-framed door, a hay window.
    red, edge = "#e0575a", darker("#e0575a", 0.7)
    b = path(f"M{x} {y + 40 * s} L{x + 45 * s} {y} L{x + 90 * s} {y + 40 * s} V{y + 95 * s} H{x} Z", red, edge, 3)
    b += path(f"M{x - 6 * s} {y + 44 * s} L{x + 45 * s} {y - 6 * s} L{x + 96 * s} {y + 44 * s}", "none", "#8a4a52", 9)
    b += rrect(x + 30 * s, y + 55 * s, 30 * s, 40 * s, 3, "#fff6df", edge, 2)
    b += line(f"M{x + 30 * s} {y + 55 * s} L{x + 60 * s} {y + 95 * s} M{x + 60 * s} {y + 55 * s} L{x + 30 * s} {y + 95 * s}",
              edge, 2.5)
    b += circle(x + 45 * s, y + 32 * s, 9 * s, "#ffd93b", edge, 2)
    return b


def tree(cx, base, s):
    trunk = rrect(cx - 9 * s, base - 70 * s, 18 * s, 72 * s, 6 * s, "#a8714a", darker("#a8714a", 0.75), 3)
    crown = "".join(circle(cx + dx * s, base - 100 * s + dy * s, r * s, "#6cc04a", darker("#6cc04a", 0.78), 3)
                    for dx, dy, r in [(-34, 10, 38), (34, 12, 36), (0, -22, 46)])
    crown += circle(cx, base - 100 * s, 40 * s, "#6cc04a")  # hides the inner outlines
    crown += shine(cx - 22 * s, base - 138 * s, 20 * s, 9 * s, 0.35, -25)
    apples = "".join(circle(cx + dx * s, base - 100 * s + dy * s, 6 * s, "#f0545c") for dx, dy in
                     [(-30, 8), (20, -20), (28, 18), (-8, 26), (-14, -36)])
    return trunk + crown + apples


def flower(x, y, color, r=7):
    petals = "".join(circle(x + r * math.cos(a), y + r * math.sin(a), r * 0.62, color)
                     for a in [i * 2 * math.pi / 5 - math.pi / 2 for i in range(5)])
    return line(f"M{x} {y + 4} L{x} {y + 16}", "#4f9a2e", 2.5) + petals + circle(x, y, r * 0.5, "#ffd93b")


def farmyard():
    defs = ('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#8fd6f2"/><stop offset="0.6" stop-color="#cdeefa"/>'
            '<stop offset="1" stop-color="#eefbe8"/></linearGradient>'
            '<radialGradient id="sun"><stop offset="0" stop-color="#fff3b0"/><stop offset="0.55" stop-color="#ffe36a"/>'
            '<stop offset="1" stop-color="#ffe36a" stop-opacity="0"/></radialGradient>'
            '<linearGradient id="grass" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#9ddc6e"/><stop offset="1" stop-color="#78c84f"/></linearGradient>')
    b = f'<rect width="{W}" height="{H}" fill="url(#sky)"/>'
    # The sun high on the right, away from the back button's corner.
    b += circle(905, 150, 95, "url(#sun)") + circle(905, 150, 46, "#ffe36a", "#f7c948", 4)
    b += puff_cloud(300, 150, 40) + puff_cloud(640, 110, 30, 0.85) + puff_cloud(1010, 260, 24, 0.75)
    # Hills far and near, the barn on the far one between the tractor and the giraffe.
    b += wave(420, 26, 2.4, 0.6, "#c9ecb0")
    b += barn(430, 322, 0.9)
    b += wave(470, 18, 1.7, 2.4, "#b4e394")
    b += wave(515, 14, 2.2, 4.1, "url(#grass)")
    # A sandy path winding towards the front.
    b += path("M470 520 C520 560 430 610 500 660 C560 700 520 740 560 768 H690 C650 730 700 690 640 650"
              " C580 610 650 560 560 518 Z", "#f3dfa8", "#e2c47e", 3)
    b += tree(1040, 520, 1.0) + tree(55, 540, 0.85)
    # Tufts and flowers on the grass, none where a silhouette stands.
    rng = random.Random(7)
    for _ in range(40):
        x, y = rng.uniform(20, 1090), rng.uniform(560, 750)
        if (110 < x < 405 and y < 560) or (540 < x < 960 and y < 640):
            continue
        b += line(f"M{x - 6:.0f} {y:.0f} L{x - 2:.0f} {y - 10:.0f} M{x:.0f} {y:.0f} L{x + 1:.0f} {y - 13:.0f}"
                  f" M{x + 6:.0f} {y:.0f} L{x + 3:.0f} {y - 9:.0f}", "#5fae3a", 2.5)
    for x, y, c in [(80, 640, PINKISH), (180, 700, "#fff"), (330, 680, "#ff9fb8"), (420, 735, "#fff"),
                    (760, 700, "#ff9fb8"), (880, 680, "#fff"), (990, 720, PINKISH), (1060, 630, "#fff"),
                    (240, 600, "#fff"), (1000, 600, "#ff9fb8")]:
        b += flower(x, y, c)
    return b, defs


# --- the items -----------------------------------------------------------------------

def giraffe():
    # 206 x 291, looking left: head up at the left, neck down to the body, four legs.
    body, edge = "#f7b733", darker("#f7b733", 0.68)
    spot = "#c77a2a"
    b = ""
    # Legs behind, then in front; hooves.
    for x, top in [(98, 220), (172, 216), (118, 224), (152, 222)]:
        b += rrect(x - 8, top, 16, 284 - top, 7, body, edge, 3.5)
        b += rrect(x - 9, 270, 18, 16, 5, "#7a4a2a", darker("#7a4a2a", 0.7), 2.5)
    # The tail, a short rope with a tuft, kept close to the rump.
    b += line("M186 186 C194 196 194 214 190 226", edge, 4)
    b += ellipse(190, 230, 6, 9, "#7a4a2a")
    # Body and neck.
    b += ellipse(136, 192, 56, 36, body, edge, 4)
    b += path("M56 62 C60 110 78 160 96 196 L134 174 C112 140 92 100 86 56 Z", body, edge, 4)
    b += ellipse(136, 192, 52, 32, body)  # joins the neck into the body
    b += path("M60 66 C64 110 82 160 100 190 L128 174 C108 140 90 100 84 60 Z", body)
    # The mane along the back of the neck.
    b += line("M88 60 C94 100 110 140 132 172", "#c77a2a", 7)
    # Spots.
    for cx, cy, rx, ry, rot in [(120, 180, 11, 8, 10), (150, 198, 10, 8, -15), (170, 178, 8, 6, 20),
                                (104, 206, 8, 6, 0), (136, 214, 7, 5, 0), (78, 120, 7, 9, 15),
                                (90, 150, 7, 8, -10), (70, 92, 6, 7, 10), (100, 176, 6, 5, 0)]:
        b += ellipse(cx, cy, rx, ry, spot, extra=f' fill-opacity="0.85" transform="rotate({rot} {cx} {cy})"')
    # Head: horns, ear, face with a lighter muzzle.
    for hx in (56, 72):
        b += line(f"M{hx} 34 L{hx + 2} 12", edge, 6) + circle(hx + 2, 11, 6, "#7a4a2a")
    b += ellipse(90, 40, 14, 7, body, edge, 3, ' transform="rotate(25 90 40)"')
    b += ellipse(56, 46, 34, 22, body, edge, 4, ' transform="rotate(-12 56 46)"')
    b += ellipse(32, 56, 20, 15, "#fde0a6", edge, 3)
    b += circle(26, 54, 2.6, "#7a4a2a") + circle(38, 58, 2.6, "#7a4a2a")
    b += ellipse(62, 38, 6.5, 7.5, "#fff", INK, 1.6)  # one eye, seen from the side
    b += circle(59.5, 38.5, 3.8, INK) + circle(58.5, 37, 1.4, "#fff")
    b += line("M28 66 Q38 72 48 66", "#a0602a", 2.5)
    b += shine(48, 30, 14, 5, 0.45, -20)
    return b


def bunny():
    # 252 x 296, sitting, looking left; the box's top-left corner stays empty for the
    # giraffe's rump beside it.
    fur, edge = "#d9a47a", darker("#d9a47a", 0.66)
    cream = "#fff1dc"
    pink = "#ff9fb8"
    b = ""
    # Ears, the far one first.
    b += ellipse(150, 52, 17, 48, fur, edge, 4, ' transform="rotate(14 150 52)"')
    b += ellipse(150, 56, 8, 36, pink, extra=' transform="rotate(14 150 56)"')
    b += ellipse(108, 50, 18, 50, fur, edge, 4, ' transform="rotate(-8 108 50)"')
    b += ellipse(108, 54, 9, 38, pink, extra=' transform="rotate(-8 108 54)"')
    # The fluffy tail, the body, the head.
    b += circle(222, 240, 24, "#fffaf2", darker(cream, 0.8), 3.5)
    b += ellipse(148, 226, 80, 64, fur, edge, 4)
    b += ellipse(124, 246, 42, 40, cream)  # the belly
    b += circle(122, 134, 52, fur, edge, 4)
    b += ellipse(98, 152, 28, 20, cream)  # the muzzle
    # Feet and the front paws.
    b += ellipse(98, 282, 30, 12, fur, edge, 3.5) + ellipse(196, 284, 30, 11, fur, edge, 3.5)
    b += ellipse(96, 242, 13, 20, fur, edge, 3) + ellipse(128, 246, 13, 20, fur, edge, 3)
    # Face: a big eye, a pink nose, a smile.
    b += ellipse(112, 120, 9, 11, "#fff", INK, 2) + circle(109, 122, 6, INK) + circle(107, 119, 2.2, "#fff")
    b += ellipse(78, 142, 7, 5.5, pink, darker(pink, 0.7), 2)
    b += line("M80 150 Q86 160 96 156", INK, 2.5)
    b += ellipse(120, 150, 9, 5, "#ff7a9a", extra=' fill-opacity="0.45"')
    b += shine(108, 96, 18, 7, 0.4, -25)
    return b


def tractor():
    # 283 x 291: a red tractor facing left, a big wheel at the back, a small one in front.
    red, edge = "#e8383d", darker("#e8383d", 0.68)
    tyre, tyre_edge = "#4a4058", "#2f2838"
    hub = "#ffd93b"
    b = ""
    # Exhaust pipe and the cab behind the hood.
    b += rrect(66, 70, 14, 90, 5, "#8f8aa0", darker("#8f8aa0", 0.7), 3)
    b += rrect(62, 64, 22, 12, 4, "#6d6880", darker("#6d6880", 0.7), 2.5)
    b += rrect(128, 28, 140, 16, 7, red, edge, 4)                     # roof
    b += rrect(138, 40, 12, 112, 4, red, edge, 3.5) + rrect(246, 40, 12, 112, 4, red, edge, 3.5)  # posts
    b += rrect(150, 46, 96, 70, 8, "#bfe9f7", darker("#bfe9f7", 0.7), 3)  # the window, glass all through
    b += line("M168 56 L196 88", "#fff", 6, ' stroke-opacity="0.7"')
    b += rrect(128, 112, 146, 60, 12, red, edge, 4)                    # cab body
    b += rrect(20, 132, 150, 62, 16, red, edge, 4)                     # hood
    b += rrect(30, 142, 24, 42, 6, "#c9c4d6", darker("#c9c4d6", 0.7), 2.5)  # the grille
    for gy in (150, 160, 170):
        b += line(f"M34 {gy} H50", darker("#c9c4d6", 0.6), 2)
    b += circle(70, 146, 9, "#fffbe6", "#e0b93a", 3)                   # headlight
    b += shine(88, 142, 30, 6, 0.4, -4) + shine(170, 34, 26, 4, 0.4, 0)
    # Wheels.
    for cx, cy, r in [(204, 216, 70), (62, 246, 42)]:
        b += circle(cx, cy, r, tyre, tyre_edge, 4)
        for k in range(12):  # tread bumps on the rim
            a = 2 * math.pi * k / 12
            b += circle(cx + (r - 2) * math.cos(a), cy + (r - 2) * math.sin(a), r * 0.09, tyre_edge)
        b += circle(cx, cy, r * 0.52, hub, darker(hub, 0.7), 3.5)
        b += circle(cx, cy, r * 0.18, darker(hub, 0.8))
        b += shine(cx - r * 0.2, cy - r * 0.25, r * 0.22, r * 0.08, 0.6, -30)
    return b


# --- the chooser's frame ---------------------------------------------------------------

def green_frame():
    # 297 x 223, a candy-green frame round a transparent window; the thumbnail shows
    # through from (6, 5). The chooser's clip mask trims the outer 5 units and rounds the
    # corners, so the rim starts inside that.
    fw, fh = 297, 223
    outer = f"M29 6 H{fw - 29} A23 23 0 0 1 {fw - 6} 29 V{fh - 29} A23 23 0 0 1 {fw - 29} {fh - 6}" \
            f" H29 A23 23 0 0 1 6 {fh - 29} V29 A23 23 0 0 1 29 6 Z"
    inner = f"M30 18 H{fw - 30} A12 12 0 0 1 {fw - 18} 30 V{fh - 30} A12 12 0 0 1 {fw - 30} {fh - 18}" \
            f" H30 A12 12 0 0 1 18 {fh - 30} V30 A12 12 0 0 1 30 18 Z"
    b = path(outer + " " + inner, GREEN, extra=' fill-rule="evenodd"')
    b += line(outer, darker(GREEN, 0.7), 3)
    b += line(inner, darker(GREEN, 0.62), 3)
    b += line(f"M32 11 H{fw - 60}", "#fff", 3.5, ' stroke-opacity="0.55"')  # the rim's gloss
    return b


body, defs = farmyard()
image(SLIDE + "Background.jpg", W, H, body, ALL3, defs)
image(SLIDE + "1.png", 206, 291, giraffe())
image(SLIDE + "2.png", 252, 296, bunny())
image(SLIDE + "3.png", 283, 291, tractor())
image("Assets/Interface/slider-big-green.png", 297, 223, green_frame())
