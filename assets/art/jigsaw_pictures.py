"""The jigsaw's pictures: for each, a background street scene (1024 x 768), a foreground
object laid out from its own size, and the chooser's thumbnail, composed here from the
other two. Another picture is one more entry in PICTURES."""
from kit import *

PUZZLES = "Assets/Quorvel/Jigsaw/Puzzles/"
THUMBS = "Assets/Quorvel/Jigsaw/Thumbs/"
PICTURE_W, PICTURE_H = 1024, 768
THUMB_W, THUMB_H = 1024 / 3.63, 768 / 3.63   # 283 x 212 once rounded up

ROAD_TOP = 548   # the bus's wheels stand on the road just below it


# --- the bus --------------------------------------------------------------------

BUS_W, BUS_H = 640, 400
TYRE = "#4d4660"


def wheel(cx, cy, r):
    b = circle(cx, cy, r, TYRE, darker(TYRE, 0.7), 7)
    b += circle(cx, cy, r * 0.52, "#e4e8f0", "#9aa2b5", 5)
    b += circle(cx, cy, r * 0.18, "#9aa2b5")
    for i in range(5):
        a = math.radians(i * 72 - 90)
        b += circle(cx + r * 0.34 * math.cos(a), cy + r * 0.34 * math.sin(a), 4, "#9aa2b5")
    b += shine(cx - r * 0.32, cy - r * 0.36, r * 0.2, r * 0.1, 0.3, -35)
    return b


def window(x, y, w, h, r=20):
    glass = "#cdeffb"
    b = rrect(x, y, w, h, r, glass, darker(RED, 0.62), 7)
    b += path(f"M{x + 12:g} {y + h - 14:g} L{x + w * 0.55:g} {y + 10:g} L{x + w * 0.8:g} {y + 10:g} "
              f"L{x + 26:g} {y + h - 14:g} Z", "#fff", extra=' fill-opacity="0.55"')
    return b


def bus():
    edge = darker(RED, 0.62)
    b = ""
    # Body: a tall rounded box, the front at the right a little rounder.
    b += path("M64 34 H560 Q616 34 622 96 L628 300 Q630 336 594 336 H44 Q14 336 14 304 "
              "V86 Q14 34 64 34 Z", RED, edge, 8)
    b += path("M40 300 H600 Q620 300 622 316 Q622 336 594 336 H44 Q18 336 16 316 Z",
              darker(RED, 0.85))                                    # the lower skirt, in shade
    b += rrect(130, 16, 300, 26, 12, ORANGE, darker(ORANGE, 0.7), 6)  # the route sign on the roof
    b += shine(150, 58, 90, 12, 0.35, -3)
    # A sunny stripe along the side.
    b += rrect(16, 226, 606, 24, 6, YELLOW, darker(YELLOW, 0.75), 4)
    # Three big side windows and the door.
    for x in (44, 150, 256):
        b += window(x, 74, 92, 118)
    b += rrect(366, 72, 100, 234, 18, darker(RED, 0.8), edge, 7)   # door frame
    b += window(376, 84, 36, 120, 12) + window(420, 84, 36, 120, 12)
    b += line("M416 214 V296", edge, 5)
    # The windscreen, with the bus's eyes looking ahead.
    b += path("M492 74 H560 Q600 74 606 120 L612 196 Q612 204 604 204 H492 Q484 204 484 196 "
              "V82 Q484 74 492 74 Z", "#cdeffb", edge, 7)
    b += eyes(548, 136, 56, 24, look=(0.35, 0.05))
    # The smiling front, a rosy cheek and a headlight.
    b += cheeks(566, 270, 60, 11)
    b += smile(566, 262, 56, open_=True, sw=5)
    b += circle(612, 236, 14, "#fff7c2", darker(YELLOW, 0.6), 5)
    b += rrect(590, 306, 44, 24, 10, "#d9dde8", "#8d93a6", 5)        # bumpers
    b += rrect(4, 306, 40, 24, 10, "#d9dde8", "#8d93a6", 5)
    # Round wheels, the tyres' foot on the bottom of the picture's road line.
    b += path("M86 336 A66 66 0 0 1 218 336 Z", darker(RED, 0.55))     # wheel arches
    b += path("M432 336 A66 66 0 0 1 564 336 Z", darker(RED, 0.55))
    b += wheel(152, 336, 58) + wheel(498, 336, 58)
    return b


# --- the street ------------------------------------------------------------------

def house(x, w, h, wall, roof, door):
    top = ROAD_TOP - 34 - h
    b = rrect(x, top, w, h + 4, 10, wall, darker(wall, 0.8), 5)
    b += path(f"M{x - 16:g} {top + 8:g} L{x + w / 2:g} {top - w * 0.42:g} L{x + w + 16:g} {top + 8:g} Z",
              roof, darker(roof, 0.75), 6)
    cols = 2 if w < 150 else 3
    gap = w / (cols + 1)
    for row in range(int(h // 95)):
        for c in range(cols):
            wx, wy = x + gap * (c + 1) - 17, top + 26 + row * 86
            if wy + 44 > top + h - 70:
                continue
            b += rrect(wx, wy, 34, 42, 8, "#d8f3ff", darker(wall, 0.7), 4)
            b += line(f"M{wx + 17:g} {wy + 3:g} V{wy + 39:g} M{wx + 3:g} {wy + 21:g} H{wx + 31:g}",
                      darker(wall, 0.7), 3)
    b += rrect(x + w / 2 - 22, top + h - 66, 44, 70, 14, door, darker(door, 0.7), 4)
    b += circle(x + w / 2 + 10, top + h - 30, 3.5, darker(door, 0.55))
    return b


def tree(cx, base, r, leaf):
    b = rrect(cx - 11, base - r * 1.2, 22, r * 1.2, 8, "#a8713f", "#7d532c", 4)
    b += circle(cx, base - r * 1.55, r, leaf, darker(leaf, 0.75), 5)
    b += circle(cx - r * 0.55, base - r * 1.2, r * 0.62, leaf, darker(leaf, 0.75), 5)
    b += circle(cx + r * 0.55, base - r * 1.2, r * 0.62, leaf, darker(leaf, 0.75), 5)
    b += circle(cx, base - r * 1.3, r * 0.7, leaf)   # hides the seams inside the crown
    b += shine(cx - r * 0.35, base - r * 1.95, r * 0.34, r * 0.18, 0.35, -25)
    return b


def cloud(cx, cy, s):
    b = ""
    for dx, dy, r in ((-40, 8, 28), (-8, -10, 38), (34, 4, 30), (0, 14, 30)):
        b += circle(cx + dx * s, cy + dy * s, r * s, "#fff")
    return group(b, extra=' opacity="0.92"')


STREET_DEFS = ('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
               '<stop offset="0" stop-color="#8fd6f4"/><stop offset="1" stop-color="#e4f7fd"/></linearGradient>')


def street():
    b = rrect(0, 0, PICTURE_W, PICTURE_H, 0, "url(#sky)")
    # The sun, away from the corners, and a few soft clouds.
    b += circle(300, 118, 74, "#ffe98a", extra=' fill-opacity="0.45"')
    b += circle(300, 118, 54, YELLOW, darker(YELLOW, 0.85), 5)
    b += shine(284, 100, 20, 10, 0.5, -25)
    b += cloud(560, 100, 1.1) + cloud(820, 170, 0.85) + cloud(140, 250, 0.7)
    # Distant hills behind the town.
    b += path("M0 470 Q160 360 330 430 Q520 340 700 420 Q870 350 1024 410 V560 H0 Z", "#a9dd8a")
    # The houses and trees along the far pavement.
    b += house(40, 150, 230, "#ffd1a6", CORAL, BLUE)
    b += tree(238, ROAD_TOP - 30, 46, GREEN)
    b += house(300, 170, 300, "#fff1b8", PURPLE, GREEN)
    b += house(510, 140, 210, "#c9ecff", TANGERINE, CORAL)
    b += tree(694, ROAD_TOP - 30, 52, darker(GREEN, 0.9))
    b += house(756, 160, 270, "#ffd6ec", CYAN, ORANGE)
    b += tree(964, ROAD_TOP - 30, 40, GREEN)
    # Pavement, kerb, the road and the near verge.
    b += rrect(0, ROAD_TOP - 36, PICTURE_W, 36, 0, "#e9dcc6")
    b += line(" ".join(f"M{x} {ROAD_TOP - 36} V{ROAD_TOP}" for x in range(64, PICTURE_W, 128)), "#d3c3a8", 3)
    b += rrect(0, ROAD_TOP - 6, PICTURE_W, 10, 0, "#cfc4b2")
    b += rrect(0, ROAD_TOP, PICTURE_W, 150, 0, "#8c8aa0")
    b += line(" ".join(f"M{x} {ROAD_TOP + 96} H{x + 70}" for x in range(30, PICTURE_W, 140)), "#f4f1e6", 10)
    b += rrect(0, ROAD_TOP + 150, PICTURE_W, PICTURE_H - ROAD_TOP - 150, 0, "#98d777")
    b += rrect(0, ROAD_TOP + 150, PICTURE_W, 8, 0, "#86c566")
    return b


# --- the pictures ------------------------------------------------------------------

# name: (background body, its defs, object body, object size, object's top-left in the picture)
PICTURES = {
    "01": (street(), STREET_DEFS, bus(), (BUS_W, BUS_H), (137, 194)),
}

review = []
for name, (bg, bg_defs, obj, (ow, oh), (ox, oy)) in PICTURES.items():
    image(PUZZLES + name + "_bg.jpg", PICTURE_W, PICTURE_H, bg, ALL3, bg_defs)
    image(PUZZLES + name + ".png", ow, oh, obj)
    composed = bg + group(obj, ox, oy)
    image(THUMBS + name + ".jpeg", THUMB_W, THUMB_H,
          group(composed, s=math.ceil(THUMB_W) / PICTURE_W, sy=math.ceil(THUMB_H) / PICTURE_H), BASE_HD, bg_defs)
    review.append((name, PICTURE_W, PICTURE_H, f"<defs>{bg_defs}</defs>" + composed))
# Each whole picture as the child will rebuild it, for review only (work folder).
sheet("jigsaw-pictures-review", review, variants=("",), extra={"pack": False})
