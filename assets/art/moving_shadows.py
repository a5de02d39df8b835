"""Moving shadows: the dusk backdrop, the wooden tray tile and the white plate of the outline cache."""
import math
import random

from kit import *

FOLDER = "Assets/Quorvel/MovingShadows/"


def dusk(w, h):
    # Dark enough that an added white glow and a golden letter both stand out; the lanes
    # (y 70 to 310) stay plain sky, the top-left corner (the back button) stays empty.
    defs = ('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#141437"/><stop offset="0.45" stop-color="#272256"/>'
            '<stop offset="0.78" stop-color="#4b2f66"/><stop offset="1" stop-color="#6e3a63"/></linearGradient>'
            '<radialGradient id="horizon" cx="0.5" cy="1" r="0.7">'
            '<stop offset="0" stop-color="#e98a6a" stop-opacity="0.55"/>'
            '<stop offset="1" stop-color="#e98a6a" stop-opacity="0"/></radialGradient>'
            '<radialGradient id="moonglow"><stop offset="0" stop-color="#fff4c8" stop-opacity="0.35"/>'
            '<stop offset="1" stop-color="#fff4c8" stop-opacity="0"/></radialGradient>')
    b = f'<rect width="{w}" height="{h}" fill="url(#sky)"/>'
    b += ellipse(w * 0.42, h * 0.98, w * 0.62, h * 0.5, "url(#horizon)")
    rnd = random.Random(7)
    for _ in range(70):
        x, y = rnd.uniform(0, w), rnd.uniform(0, h * 0.62)
        if x < 140 and y < 110:
            continue  # the back button's corner
        r = rnd.choice([0.8, 1.0, 1.2, 1.6])
        b += circle(x, y, r, "#fff6dc", extra=f' fill-opacity="{rnd.uniform(0.35, 0.8):.2f}"')
    for x, y in [(230, 40), (470, 150), (880, 95), (640, 250)]:
        b += sparkle(x, y, 4.5)
    # a crescent moon high on the right
    mx, my = 620, 58
    b += circle(mx, my, 70, "url(#moonglow)")
    b += path(f"M{mx - 4} {my - 26} A26 26 0 1 0 {mx + 22} {my + 12} A21 21 0 1 1 {mx - 4} {my - 26} Z",
              "#fff0bd", "#f1d98f", 2)
    # rolling hills at the foot, behind the tray
    b += hill(w, h, h * 0.72, 18, 1.7, 0.4, "#3a2c5e")
    b += hill(w, h, h * 0.8, 14, 2.4, 2.1, "#2c2350")
    b += hill(w, h, h * 0.88, 10, 3.1, 4.3, "#221c42")
    return b, defs


def sparkle(x, y, r):
    return path(f"M{x} {y - r} Q{x} {y} {x + r} {y} Q{x} {y} {x} {y + r} Q{x} {y} {x - r} {y} Q{x} {y} {x} {y - r} Z",
                "#fff6dc", extra=' fill-opacity="0.85"')


def hill(w, h, top, amp, waves, phase, fill):
    pts = [f"M0 {h}"]
    for i in range(0, 57):
        x = w * i / 56
        pts.append(f"L{x:.1f} {top + amp * math.sin(phase + waves * math.pi * x / w):.1f}")
    pts.append(f"L{w} {h} Z")
    return path(" ".join(pts), fill)


def tray_tile(n=128):
    # Two walnut boards with a lighter lip along the top edge. Every line runs with the
    # tile's period across, so the tile repeats without a seam; it is stretched to about
    # 0.15 of the screen's width by 120, so nothing in it may need a true square.
    wood, dark, light = "#7a4a2b", "#5e361d", "#93603a"
    b = f'<rect width="{n}" height="{n}" fill="{wood}"/>'
    b += f'<rect width="{n}" height="11" fill="#b57a49"/><rect y="11" width="{n}" height="4" fill="{dark}"/>'
    b += f'<rect y="3" width="{n}" height="2" fill="#d39a66" fill-opacity="0.7"/>'
    for y0, amp, shade in [(26, 2.0, dark), (38, 1.5, light), (52, 2.5, dark), (80, 2.0, light),
                           (94, 1.8, dark), (108, 2.4, light), (118, 1.5, dark)]:
        d = "M0 %.2f" % y0 + "".join(
            f" L{x:.1f} {y0 + amp * math.sin(2 * math.pi * x / n * 2 + y0):.2f}" for x in range(0, n + 1, 4))
        b += line(d, shade, 1.6, ' stroke-opacity="0.55"')
    # the seam between the boards and their staggered joints
    b += f'<rect y="66" width="{n}" height="3" fill="{dark}"/><rect y="69" width="{n}" height="1.5" fill="{light}"/>'
    b += f'<rect x="0" y="15" width="2.5" height="51" fill="{dark}"/>'
    b += f'<rect x="{n / 2:g}" y="70" width="2.5" height="{n - 70}" fill="{dark}"/>'
    # a knot on each board
    b += ellipse(86, 40, 7, 3.2, dark, extra=' fill-opacity="0.6"') + ellipse(86, 40, 3, 1.3, light)
    b += ellipse(24, 98, 6, 2.8, dark, extra=' fill-opacity="0.6"') + ellipse(24, 98, 2.6, 1.2, light)
    return b


body, defs = dusk(1124, 576)
image(FOLDER + "bg.png", 1124, 576, body, ALL3, defs)
image(FOLDER + "pattern.png", 128, 128, tray_tile())
image(FOLDER + "fill.png", 64, 64, '<rect width="64" height="64" fill="#ffffff"/>')
