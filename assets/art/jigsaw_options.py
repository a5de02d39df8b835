"""The jigsaw chooser's pink picture frame and its options dialog: the panel, the grid-size
highlight, the check marks, the close button and the eight word labels."""
from kit import *

PINK = "#ff6fae"
SET = "Assets/jigsaw/Settings/"


def pink_frame():
    # 297 x 223, a candy-pink frame round a transparent window; the thumbnail shows through
    # from (5, 5), and the clip mask trims the outer edge and rounds the corners.
    fw, fh = 297, 223
    outer = f"M29 6 H{fw - 29} A23 23 0 0 1 {fw - 6} 29 V{fh - 29} A23 23 0 0 1 {fw - 29} {fh - 6}" \
            f" H29 A23 23 0 0 1 6 {fh - 29} V29 A23 23 0 0 1 29 6 Z"
    inner = f"M30 18 H{fw - 30} A12 12 0 0 1 {fw - 18} 30 V{fh - 30} A12 12 0 0 1 {fw - 30} {fh - 18}" \
            f" H30 A12 12 0 0 1 18 {fh - 30} V30 A12 12 0 0 1 30 18 Z"
    b = path(outer + " " + inner, PINK, extra=' fill-rule="evenodd"')
    b += line(outer, darker(PINK, 0.7), 3)
    b += line(inner, darker(PINK, 0.62), 3)
    b += line(f"M32 11 H{fw - 60}", "#fff", 3.5, ' stroke-opacity="0.55"')
    return b


def panel(w=532, h=427):
    b = rrect(6, 14, w - 12, h - 18, 40, darker(ORANGE, 0.5), extra=' fill-opacity="0.5"')
    b += rrect(6, 6, w - 12, h - 18, 40, CREAM, darker(ORANGE, 0.8), 7)
    b += rrect(24, 80, w - 48, h - 112, 26, lighter(ORANGE, 0.8), lighter(ORANGE, 0.45), 3)
    b += shine(110, 30, 60, 10, 0.5, -4)
    return b


def highlight(w=150, h=48):
    return rrect(3, 3, w - 6, h - 6, (h - 6) / 2, lighter(CYAN, 0.55), darker(CYAN, 0.85), 3)


def check(on, s=48):
    b = rrect(4, 4, s - 8, s - 8, 10, "#fff", darker(ORANGE, 0.75) if on else darker(CREAM, 0.6), 4)
    if on:
        b += line(f"M{s * 0.26:g} {s * 0.52:g} L{s * 0.44:g} {s * 0.7:g} L{s * 0.76:g} {s * 0.3:g}", GREEN, 7)
    return b


def word(w, h, s, size=None):
    # `size` in pixels; by default the lettering fills the label's height.
    size = size or h * 0.8
    return text(w / 2, h / 2 + size * 0.36, s, size, INK, "#fff", size * 0.15)


# The four row labels come in different heights but are drawn at one scale: one letter
# size for all, so the rows read alike.
ROW_LETTERS = 27


image(
    "Assets/Interface/slider-big-pink.png", 297, 223, pink_frame())
image(SET + "panel.png", 532, 427, panel())
image(SET + "selected-option-bg.png", 150, 48, highlight())
image(SET + "check-on.png", 48, 48, check(True))
image(SET + "check-off.png", 48, 48, check(False))
image(SET + "close-button.png", 51, 53, round_button(51, CORAL, icon_cross()))
for label in ("3x3", "4x3", "4x4", "5x4"):
    image(SET + label + ".png", 65, 34, word(65, 34, label))
for label, w, h in (("Background", 206, 40), ("Border", 119, 32), ("Autosnap", 162, 38), ("Hint", 75, 33)):
    image(SET + label + ".png", w, h, word(w, h, label, ROW_LETTERS))
