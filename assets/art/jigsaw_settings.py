"""The jigsaw's settings components: the corner gear, the switch window's panel and its
close button, and the size picker's button, ring, option disc and grid labels. The disc
and the labels are white, for the tint."""
from kit import *

COMMON = "Assets/jigsaw/Common/"
SIZES = "Assets/Images/Common/"

# The gear of the interface's settings button, at the corner's smaller size.
image(COMMON + "buttons/settings.png", 38, 38, round_button(38, PURPLE, icon_gear(hole=PURPLE)))


def switch_panel(w, h):
    # a dark violet board, so the white row labels and the switches read on it
    ground = "#5b3f86"
    b = panel(1, 1, w - 2, h - 2, 18, ground, darker(ground, 0.6), 3)
    b += rrect(12, 14, w - 24, 10, 5, "#fff", extra=' fill-opacity="0.12"')
    return b


image(COMMON + "settings_bg.png", 247.5, 196.5, switch_panel(248, 197))
image(COMMON + "pl_close.png", 25.33, 25.33, round_button(26, CORAL, icon_cross()))


def size_button(w, h):
    # a wooden sign with a light plate where the grid label sits (tinted dark brown)
    wood = "#d7964a"
    b = rrect(2, 5, w - 4, h - 8, 16, darker(wood, 0.6))
    b += rrect(2.5, 2.5, w - 5, h - 10, 16, wood, darker(wood, 0.6), 3)
    b += rrect(16, 19, w - 32, h - 40, 9, CREAM, darker(wood, 0.7), 2)
    b += shine(w * 0.3, 10, w * 0.22, 4, 0.35, 0)
    for cx in (10, w - 10):
        b += circle(cx, h / 2 - 3, 3, darker(wood, 0.65))
    return b


image(SIZES + "button-size.png", 97, 74, size_button(97, 74))
image(SIZES + "circle-big.png", 200, 200,
      circle(100, 100, 96, "#fff", "#fff", 6, ' fill-opacity="0.25"')
      + circle(100, 100, 70, "none", "#fff", 4, ' stroke-opacity="0.7"'))
image(SIZES + "circle.png", 50, 50,
      circle(25, 26.5, 23, "#d4d4d4") + circle(25, 24.5, 23, "#fff", "#e6e6e6", 2)
      + shine(18, 13, 9, 4, 0.5))

for label in ("3x2", "3x3", "4x3", "4x4", "5x4"):
    cols, rows = label.split("x")
    image(SIZES + label + ".png", 31, 13,
          text(15.5, 11.6, f"{cols}×{rows}", 13.5, "#fff"), variants=ALL3)
