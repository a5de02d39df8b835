"""Letter slicing: the four friendly animals thrown among the letters, the dark streak a
cut leaves, and the cut mask that shows one side of the cut on each half."""
from kit import *

ANIMAL = 135  # drawn 135 x 135; the body fills the square so its physics box fits it


def frog():
    c, ink = GREEN, darker(GREEN, 0.6)
    b = ellipse(67.5, 84, 56, 42, c, ink, 5)                    # head and body in one
    for x in (38, 97):                                          # eye bumps on top
        b += circle(x, 46, 22, c, ink, 5)
    b += ellipse(67.5, 92, 56, 34, c)                           # hides the bumps' lower outline
    b += shine(34, 84, 14, 7, 0.35, -30)
    b += ellipse(67.5, 104, 30, 16, lighter(c, 0.55))           # pale belly
    for x in (38, 97):
        b += ellipse(x, 45, 12.5, 14, "#fff", ink, 2.5)
        b += circle(x + 2, 47, 7, INK) + circle(x + 4.5, 43.5, 2.6, "#fff")
    b += cheeks(67.5, 84, 78, 8)
    b += smile(67.5, 80, 44, True, ink, 3.5)
    return b


def chick():
    c, ink = YELLOW, darker(ORANGE, 0.62)
    b = path("M60 20 q4 -14 10 -2 q5 -12 9 2", c, ink, 4)            # tuft
    b += ellipse(67.5, 76, 52, 54, c, ink, 5)
    for s in (-1, 1):                                                 # little wings
        b += ellipse(67.5 + s * 47, 86, 12, 20, darker(c, 0.93), ink, 4,
                     f' transform="rotate({s * -25} {67.5 + s * 47} 86)"')
    b += ellipse(67.5, 80, 47, 49, c)
    b += shine(44, 46, 18, 9, 0.45, -25)
    b += eyes(67.5, 62, 34, 11, look=(0, 0.15))
    b += cheeks(67.5, 84, 62, 7)
    b += path("M55 80 L80 80 L67.5 96 Z", ORANGE, darker(ORANGE, 0.7), 3.5)  # beak
    b += path("M50 126 l-8 6 M50 126 l0 7 M50 126 l8 6 M85 126 l-8 6 M85 126 l0 7 M85 126 l8 6",
              "none", ORANGE, 4)
    return b


def piglet():
    c = "#ffa9c4"
    ink = darker("#e8708f", 0.75)
    b = ""
    for s in (-1, 1):                                                # ears
        b += path(f"M{67.5 + s * 24} 34 L{67.5 + s * 50} 14 L{67.5 + s * 46} 52 Z", c, ink, 5)
    b += circle(67.5, 74, 54, c, ink, 5)
    b += shine(42, 44, 18, 8, 0.45, -25)
    b += eyes(67.5, 58, 44, 11, look=(0, 0.1))
    b += cheeks(67.5, 82, 86, 8)
    b += ellipse(67.5, 88, 22, 16, "#ff86aa", ink, 3.5)             # snout
    b += ellipse(60, 88, 4, 6, ink) + ellipse(75, 88, 4, 6, ink)
    b += smile(67.5, 110, 22, False, ink, 3.5)
    return b


def kitten():
    c, ink = TANGERINE, darker(TANGERINE, 0.6)
    b = ""
    for s in (-1, 1):                                                # ears with pink insides
        b += path(f"M{67.5 + s * 18} 36 L{67.5 + s * 48} 8 L{67.5 + s * 52} 56 Z", c, ink, 5)
        b += path(f"M{67.5 + s * 28} 36 L{67.5 + s * 44} 20 L{67.5 + s * 46} 46 Z", "#ffc1cf")
    b += ellipse(67.5, 78, 56, 50, c, ink, 5)
    b += path("M52 32 q15 10 31 0", "none", darker(c, 0.85), 5)      # forehead stripes
    b += path("M60 28 v12 M75 28 v12", "none", darker(c, 0.85), 4)
    b += shine(40, 52, 18, 8, 0.4, -20)
    b += ellipse(67.5, 98, 30, 20, lighter(c, 0.6))                  # muzzle
    b += eyes(67.5, 66, 46, 12, look=(0.1, 0.1))
    b += cheeks(67.5, 88, 92, 8)
    b += path("M61 88 L74 88 L67.5 95 Z", "#ff7f9c", ink, 2.5)      # nose
    b += smile(61, 98, 13, False, ink, 3) + smile(74, 98, 13, False, ink, 3)
    for s in (-1, 1):                                                 # whiskers
        b += line(f"M{67.5 + s * 30} 94 l{s * 28} -6 M{67.5 + s * 30} 101 l{s * 28} 3", ink, 2.5)
    return b


for n, draw in enumerate([frog, chick, piglet, kitten], 1):
    image(f"Assets/Images/Animals/{n}.png", ANIMAL, ANIMAL, draw())


def streak():
    """Dark on transparent for the multiply blend: a blade mark that swells just left of
    its middle and tapers to points at both ends."""
    w, h = 150, 19
    outer = f"M1 {h / 2:g} Q40 1 70 2.2 Q120 4 149 {h / 2:g} Q120 15 70 16.8 Q40 18 1 {h / 2:g} Z"
    core = f"M8 {h / 2:g} Q44 5 70 5.8 Q112 7 142 {h / 2:g} Q112 12 70 13.2 Q44 14 8 {h / 2:g} Z"
    return path(outer, "#3b2347", extra=' fill-opacity="0.55"') + path(core, "#2a1530", extra=' fill-opacity="0.9"')


image("Assets/Images/slice.png", 150, 19, streak())

# White above a horizontal line through the centre, black below, with a black border.
# Turned by the cut angle and by that angle plus 180, two copies show the two sides of one
# cut; at the game's scale of 0.5 the white half covers any letter up to 240 units across.
MASK, BORDER = 512, 8
image("Assets/Images/Masks/cutmask.png", MASK, MASK,
      rrect(0, 0, MASK, MASK, 0, "#000") + rrect(BORDER, BORDER, MASK - 2 * BORDER, MASK / 2 - BORDER, 0, "#fff"),
      variants=ALL3)
