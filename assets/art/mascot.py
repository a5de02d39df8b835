"""Part images of the skeletal mascot, a friendly bear cub standing upright.

Rendered to the work folder only: the atlas and rig that ship them come with
the engine's skeleton format.
"""
from kit import *

FUR = "#e39a4c"
FUR_INK = darker(FUR, 0.62)
BELLY = "#ffe7c4"
PAW = "#c97a3a"


def head():
    b = circle(75, 68, 60, FUR, FUR_INK, 5)
    b += ellipse(75, 92, 32, 24, BELLY, FUR_INK, 3)
    b += ellipse(75, 80, 10, 7, "#4a2c2a") + shine(72, 78, 4, 2, 0.6, 0)
    b += shine(52, 30, 18, 8, 0.3, -25)
    return b


def ear():
    return circle(22, 22, 19, FUR, FUR_INK, 4) + circle(22, 23, 10, "#f6b8a8")


def body():
    b = path("M60 4 C96 4 114 40 114 84 C114 118 92 136 60 136 C28 136 6 118 6 84 C6 40 24 4 60 4 Z", FUR, FUR_INK, 5)
    b += ellipse(60, 88, 34, 38, BELLY)
    return b


def arm():
    return (rrect(6, 2, 28, 76, 14, FUR, FUR_INK, 4) + circle(20, 76, 14, FUR, FUR_INK, 4)
            + ellipse(20, 79, 7, 6, "#f6b8a8"))


def leg():
    return (rrect(10, 0, 30, 50, 14, FUR, FUR_INK, 4) + ellipse(26, 56, 22, 12, FUR, FUR_INK, 4)
            + ellipse(28, 56, 10, 6, "#f6b8a8"))


parts("character-parts", [
    ("head", 150, 130, head()),
    ("ear", 44, 44, ear()),
    ("body", 120, 140, body()),
    ("arm", 40, 92, arm()),
    ("leg", 50, 70, leg()),
    ("tail", 40, 40, circle(20, 20, 16, BELLY, FUR_INK, 4)),
    ("eyes-open", 80, 34, eyes(40, 17, 40, 13, look=(0, 0.1))),
    ("eyes-closed", 80, 34, line("M8 18 Q20 8 32 18 M48 18 Q60 8 72 18", INK, 5)),
    ("mouth-smile", 50, 26, smile(25, 6, 34, sw=4.5)),
    ("mouth-open", 50, 34, smile(25, 4, 40, True, sw=4)),
])
