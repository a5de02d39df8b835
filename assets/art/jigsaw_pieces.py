"""The jigsaw's board art: for every grid the 64 piece shapes and their 64 shadings, all cut
from one tab curve, and the frames, the tray and the placement star.

A piece image is the cell plus n/2 on every side (n the grid's tab allowance), drawn in
exactly those units (the file's pixels are that size rounded up, stretched back when drawn),
so a flat side lies on the cell edge and a tab on one piece is the very curve of the blank
on its neighbour. Sides go top, right, bottom, left; 1 is a tab, -1 a blank, 0 flat.
"""
import itertools

from kit import *

GRIDS = {  # label: (columns, rows, node)
    "3x3": (3, 3, 30),
    "4x3": (4, 3, 30),
    "4x4": (4, 4, 25),
    "5x4": (5, 4, 25),
}
BOARD_W, BOARD_H = 520, 390
TAB_HEIGHT = 0.9     # of the allowance n/2: the shading's soft edge stays inside the image too
TAB_SPREAD = 1.75    # how wide the knob is for its height

# The knob as cubic segments in (along, out) units of the tab height, centred on 0: a neck
# that narrows, then a round head. Symmetric, so the curve reads the same from either end.
KNOB = [
    ((-0.95, 0.0), (-0.30, 0.0), (-0.22, 0.16), (-0.32, 0.36)),
    (None, (-0.55, 0.80), (-0.36, 1.0), (0.0, 1.0)),
    (None, (0.36, 1.0), (0.55, 0.80), (0.32, 0.36)),
    (None, (0.22, 0.16), (0.30, 0.0), (0.95, 0.0)),
]


def grid_sizes(label):
    cols, rows, node = GRIDS[label]
    n = node * 1.3
    cw, ch = BOARD_W / cols, BOARD_H / rows
    return n, cw, ch, cw + n, ch + n


def side_path(x0, y0, x1, y1, sign, t):
    """The side from (x0, y0) to (x1, y1), the outside on its left hand (the walk is
    clockwise); sign 1 bulges out, -1 in, 0 stays straight. Returns path commands after
    the start point."""
    if sign == 0:
        return f" L{x1:.4f} {y1:.4f}"
    length = math.hypot(x1 - x0, y1 - y0)
    ux, uy = (x1 - x0) / length, (y1 - y0) / length
    ox, oy = uy, -ux                     # outward normal of a clockwise walk (y down)
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2

    def at(a, o):
        a *= t * TAB_SPREAD
        o *= t * sign
        return f"{mx + ux * a + ox * o:.4f} {my + uy * a + oy * o:.4f}"

    out = f" L{at(*KNOB[0][0])}"
    for seg in KNOB:
        out += f" C{at(*seg[1])} {at(*seg[2])} {at(*seg[3])}"
    return out + f" L{x1:.4f} {y1:.4f}"


def piece_path(edges, n, cw, ch):
    top, right, bottom, left = edges
    t = n / 2 * TAB_HEIGHT
    a, b = n / 2, n / 2
    c, d = a + cw, b + ch
    return (f"M{a:.4f} {b:.4f}" + side_path(a, b, c, b, top, t) + side_path(c, b, c, d, right, t)
            + side_path(c, d, a, d, bottom, t) + side_path(a, d, a, b, left, t) + " Z")


def exact_image(path, w, h, body, defs=""):
    """An image drawn at w x h units whose file is w x h rounded up: the drawing keeps the
    exact units and is stretched to the file."""
    W, H = math.ceil(w - 1e-9), math.ceil(h - 1e-9)
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" '
           f'viewBox="0 0 {w:.4f} {h:.4f}" preserveAspectRatio="none"><defs>{defs}</defs>{body}</svg>')
    IMAGES.append({"path": path, "w": W, "h": H, "svg": svg, "variants": BASE_HD})


def shading(d, n):
    """Light from the upper left, shade at the lower right, a pale rim: all inside the shape."""
    s = n / 39          # the bevel follows the grid's scale
    k = 2.2 * s
    defs = (f'<clipPath id="c"><path d="{d}"/></clipPath>'
            f'<filter id="b" x="-20%" y="-20%" width="140%" height="140%">'
            f'<feGaussianBlur stdDeviation="{1.6 * s:.3f}"/></filter>')
    body = (f'<g clip-path="url(#c)">'
            f'<g filter="url(#b)">'
            f'<path d="{d}" transform="translate({k:.3f} {k:.3f})" fill="none" stroke="#fff" '
            f'stroke-opacity="0.55" stroke-width="{2 * k:.3f}"/>'
            f'<path d="{d}" transform="translate({-k:.3f} {-k:.3f})" fill="none" stroke="#2a1d3a" '
            f'stroke-opacity="0.42" stroke-width="{2 * k:.3f}"/></g>'
            f'<path d="{d}" fill="none" stroke="#fff8ec" stroke-opacity="0.8" stroke-width="{1.6 * s:.3f}"/>'
            f'</g>')
    return body, defs


def edge_sets(cols, rows):
    """Every edge record a grid of cols x rows can give, by the board's edge rule."""
    seen = set()
    for i, j in itertools.product(range(1, rows + 1), range(1, cols + 1)):
        for signs in itertools.product((1, -1), repeat=4):
            top, right, bottom, left = signs
            if i == 1: top = 0
            if j == 1: left = 0
            if i == rows: bottom = 0
            if j == cols: right = 0
            seen.add((top, right, bottom, left))
    return sorted(seen)


def file_name(edges):
    return "puzzle_" + "_".join(str(e) for e in edges) + ".png"


tiled_review = []
for label, (cols, rows, node) in GRIDS.items():
    n, cw, ch, pw, ph = grid_sizes(label)
    shapes = []
    for edges in edge_sets(cols, rows):
        d = piece_path(edges, n, cw, ch)
        exact_image(f"Assets/jigsaw/pieces/{label}/{file_name(edges)}", pw, ph, f'<path d="{d}" fill="#fff"/>')
        body, defs = shading(d, n)
        exact_image(f"Assets/jigsaw/effect/{label}/{file_name(edges)}", pw, ph, body, defs)
    # The whole grid tiled with shaded pieces of random sides, for review (work folder).
    rnd = __import__("random").Random(7)
    rights, bottoms = {}, {}
    body, defs = f'<rect width="{BOARD_W + n}" height="{BOARD_H + n}" fill="#d7c4b9"/>', ""
    for i in range(1, rows + 1):
        for j in range(1, cols + 1):
            top, right, bottom, left = (rnd.choice((1, -1)) for _ in range(4))
            if j > 1: left = -rights[(i, j - 1)]
            if i > 1: top = -bottoms[(i - 1, j)]
            if i == 1: top = 0
            if j == 1: left = 0
            if i == rows: bottom = 0
            if j == cols: right = 0
            rights[(i, j)], bottoms[(i, j)] = right, bottom
            d = piece_path((top, right, bottom, left), n, cw, ch)
            hue = [CORAL, ORANGE, GREEN, CYAN, PURPLE, TANGERINE][(i + j) % 6]
            sb, sd = shading(d, n)
            sb = sb.replace('id="c"', f'id="c{i}_{j}"').replace("url(#c)", f"url(#c{i}_{j})")
            sd = sd.replace('id="c"', f'id="c{i}_{j}"').replace('id="b"', f'id="b{i}_{j}"')
            sb = sb.replace("url(#b)", f"url(#b{i}_{j})")
            defs += sd
            body += group(f'<path d="{d}" fill="{lighter(hue, 0.3)}"/>' + sb, cw * (j - 1), ch * (i - 1))
    tiled_review.append((f"tiled-{label}", BOARD_W + n, BOARD_H + n, f"<defs>{defs}</defs>" + body))
sheet("jigsaw-grids-tiled-review", tiled_review, variants=("",), extra={"pack": False})


# --- frames, tray and star ---------------------------------------------------------

image("Assets/jigsaw/panel.png", 535, 405, rrect(0, 0, 535, 405, 22, "#fff"))
image("Assets/jigsaw/panel-end.png", 535, 405, rrect(0, 0, 535, 405, 30, "#fff"))
image("Assets/jigsaw/Common/star.png", 32, 32,
      star(16, 16.8, 15.5, "#fff", "#e9e9ef", 1.5, ratio=0.48))

TRAY_DEFS = ('<linearGradient id="tray" x1="0" y1="0" x2="1" y2="0">'
             f'<stop offset="0" stop-color="{LILAC}"/><stop offset="1" stop-color="#f4eeff"/></linearGradient>')
image("Assets/Interface/scroll-base.png", 148, 384,
      rrect(0, 0, 148, 384, 0, "url(#tray)")
      + rrect(0, 0, 5, 384, 0, darker(LILAC, 0.85))              # a soft edge facing the board
      + rrect(5, 0, 3, 384, 0, "#fff", extra=' fill-opacity="0.7"'), BASE_HD, TRAY_DEFS)
image("Assets/Interface/slider-bg.png", 8, 256, rrect(0.5, 0.5, 7, 255, 3.5, "#d8cdee", "#bfb0de", 1))
image("Assets/Interface/scroll-handle.png", 7, 42, rrect(0.5, 0.5, 6, 41, 3, PURPLE, darker(PURPLE, 0.75), 1))
SHADOW_DEFS = ('<radialGradient id="blob" cx="0.5" cy="0.5" r="0.5">'
               '<stop offset="0" stop-color="#4a3566" stop-opacity="0.55"/>'
               '<stop offset="0.6" stop-color="#4a3566" stop-opacity="0.25"/>'
               '<stop offset="1" stop-color="#4a3566" stop-opacity="0"/></radialGradient>')
image("Assets/Interface/jigsaw-shadow.png", 110, 110, rrect(0, 0, 110, 110, 0, "url(#blob)"), BASE_HD, SHADOW_DEFS)
