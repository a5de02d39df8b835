"""Assets/Interface: the memory game's lidded box (the open box and its lid)."""
from kit import *

BOX_W, BOTTOM_H, LID_H = 120.6, 148.4, 150.4
SHELL = CYAN
INSIDE = "#43396e"   # deep plum, so the bright letters stand out in front of it
R = 14


def box_bottom():
    w, h = BOX_W, BOTTOM_H
    sw = 3.5
    x0, y0, x1, y1 = sw / 2 + 0.5, sw / 2 + 0.5, w - sw / 2 - 0.5, h - sw / 2 - 0.5
    b = rrect(x0, y0 + 1.5, x1 - x0, y1 - y0 - 1.5, R, darker(SHELL, 0.62))          # lip below
    b += rrect(x0, y0, x1 - x0, y1 - y0 - 2, R, SHELL, darker(SHELL), sw)             # the shell
    # The inside in perspective: back wall, two side walls and the floor.
    ix0, iy0, ix1, iy1 = 11, 11, w - 11, h - 14     # the opening
    bx0, by0, bx1, by1 = 24, 22, w - 24, h - 38     # the back wall
    walls = rrect(ix0, iy0, ix1 - ix0, iy1 - iy0, 8, INSIDE)
    walls += path(f"M{ix0} {iy0} L{bx0} {by0} L{bx0} {by1} L{ix0} {iy1} Z", lighter(INSIDE, 0.12))
    walls += path(f"M{ix1} {iy0} L{bx1} {by0} L{bx1} {by1} L{ix1} {iy1} Z", lighter(INSIDE, 0.12))
    walls += path(f"M{ix0} {iy1} L{bx0} {by1} L{bx1} {by1} L{ix1} {iy1} Z", lighter(INSIDE, 0.28))
    walls += path(f"M{ix0} {iy0} L{bx0} {by0} L{bx1} {by0} L{ix1} {iy0} Z", darker(INSIDE, 0.8))
    walls += rrect(bx0, by0, bx1 - bx0, by1 - by0, 3, INSIDE)
    # A few soft dots on the back wall, like a night sky behind the letter.
    for cx, cy, r in [(36, 36, 1.6), (86, 44, 1.3), (60, 30, 1.1), (40, 84, 1.2), (82, 92, 1.5), (70, 66, 1.0)]:
        walls += circle(cx, cy, r, "#fff", extra=' fill-opacity="0.35"')
    b += f'<g clip-path="url(#opening)">{walls}</g>'
    b += rrect(ix0, iy0, ix1 - ix0, iy1 - iy0, 8, "none", darker(SHELL, 0.55), 2.5)  # the rim
    b += shine(26, 7, 12, 3, 0.45, 0)
    return b, f'<clipPath id="opening">{rrect(ix0, iy0, ix1 - ix0, iy1 - iy0, 8, "#fff")}</clipPath>'


def box_lid():
    w, h = BOX_W, LID_H
    sw = 3.5
    x0, y0, x1, y1 = sw / 2 + 0.5, sw / 2 + 0.5, w - sw / 2 - 0.5, h - sw / 2 - 0.5
    b = rrect(x0, y0 + 3, x1 - x0, y1 - y0 - 3, R, darker(SHELL, 0.62))               # lip below
    b += rrect(x0, y0, x1 - x0, y1 - y0 - 4, R, SHELL, darker(SHELL), sw)              # the lid
    b += rrect(10, 10, w - 20, h - 26, 9, lighter(SHELL, 0.18), darker(SHELL, 0.85), 2)  # the raised panel
    b += shine(30, 20, 16, 5, 0.45, -8)
    # Hinges on the left, where the lid folds away; a knob on the right, where it is pulled.
    for hy in (26, h - 40):
        b += rrect(0.5, hy, 9, 15, 3, darker(SHELL, 0.7), darker(SHELL, 0.5), 1.2)
    b += circle(w - 15, h / 2 - 2, 6.5, YELLOW, darker(YELLOW, 0.7), 2) + circle(w - 17, h / 2 - 4.5, 2, "#fff",
                                                                                extra=' fill-opacity="0.7"')
    # A big friendly star: something is hidden in here.
    cx, cy = w / 2 - 2, h / 2 - 4
    b += star(cx, cy + 2, 30, darker(YELLOW, 0.72), darker(YELLOW, 0.72), 7)
    b += star(cx, cy, 30, YELLOW, darker(YELLOW, 0.78), 5)
    b += shine(cx - 8, cy - 10, 7, 3.5, 0.6, -30)
    return b


bottom, opening = box_bottom()
image("Assets/Interface/box-bottom.png", BOX_W, BOTTOM_H, bottom, defs=opening)
image("Assets/Interface/box-top.png", BOX_W, LID_H, box_lid())
