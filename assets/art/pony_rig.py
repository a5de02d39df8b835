"""The pony of the pony games, a little unicorn: drawn once as parts on a bone tree.

Every pony picture of the pony games is a pose of this rig (`pony_pose.py` poses it
and places the result in a frame); nothing here registers an image.

Rig units are those of the washing game's "Unicorn" frame: y grows downwards, the
origin is the middle of that frame, the pony faces left. Each part is drawn in the
units of its bone, the bone's pivot at (0, 0), as the rest pose shows it.
"""
from kit import *

COAT = "#fff6fb"
COAT_SHADE = "#f3dcef"          # far legs and the far ear: the same coat a step back
COAT_INK = "#c993bd"             # outline of the coat
MUZZLE = "#ffe6f1"
HOOF = "#b68be0"
HOOF_INK = darker(HOOF, 0.7)
HORN = "#ffd54a"
HORN_INK = darker("#f2a516", 0.8)
IRIS = "#7a4fc4"
BLUSH = "#ff8fb5"
# The mane's locks, back to front.
LOCKS = ["#a45be0", "#ff7cc8", "#63cdf2", "#ffb3e0"]
LOCK_INK = darker("#a45be0", 0.72)

SW = 4.5   # outline of the big parts
SW_S = 3.2  # outline of the small ones


# --- the bone tree ------------------------------------------------------------------
# name, parent, pivot in the parent's units at rest, rest rotation (degrees, clockwise)

BONES = [
    ("root", None, (0, 0), 0),
    ("body", "root", (15, 55), 0),
    ("neck", "body", (-78, -32), -8),
    ("head", "neck", (2, -84), 8),
    ("ear", "head", (12, -50), 18),
    ("ear-far", "head", (26, -42), 30),
    ("horn", "head", (-20, -58), -14),
    ("forelock", "head", (-6, -54), 0),
    ("mane", "neck", (24, -86), 0),
    ("tail", "body", (92, -22), 0),
    ("leg-fn", "body", (-52, 30), 0), ("shin-fn", "leg-fn", (0, 40), 0),
    ("leg-ff", "body", (-24, 34), 0), ("shin-ff", "leg-ff", (0, 40), 0),
    ("leg-bn", "body", (62, 30), 0), ("shin-bn", "leg-bn", (0, 40), 0),
    ("leg-bf", "body", (88, 28), 0), ("shin-bf", "leg-bf", (0, 40), 0),
]

BONE_NAMES = [b[0] for b in BONES]


# --- the parts, each in its bone's units --------------------------------------------

def union(shapes, fill, ink, sw):
    """Several shapes read as one: every outline first, then every fill over them."""
    outline = "".join(s.replace("FILL", ink).replace("STROKE", f' stroke="{ink}" stroke-width="{sw * 2:g}"')
                      for s in shapes)
    inside = "".join(s.replace("FILL", fill).replace("STROKE", "") for s in shapes)
    return outline + inside


def el(cx, cy, rx, ry, rot=0):
    t = f' transform="rotate({rot:g} {cx:g} {cy:g})"' if rot else ""
    return f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" fill="FILL"STROKE{t}/>'


def pd(d):
    return f'<path d="{d}" fill="FILL"STROKE stroke-linejoin="round"/>'


def torso():
    b = union([pd("M-92 8 C-98 -40 -50 -62 0 -60 C56 -58 100 -44 102 4 C104 48 66 62 4 62 "
                  "C-52 62 -88 50 -92 8 Z")], COAT, COAT_INK, SW / 2)
    b += shine(-42, -38, 34, 10, 0.55, -8)
    return b


def neck():
    fill = "M-30 12 C-30 -20 -26 -56 -20 -86 L24 -90 C26 -50 30 -10 34 8 Z"
    b = path(fill, COAT)
    b += line("M-30 10 C-30 -20 -26 -56 -20 -84", COAT_INK, SW)
    return b


def head_shape():
    return union([el(-18, -18, 50, 44), el(-56, 8, 34, 26, -8), el(-6, 6, 30, 28)], COAT, COAT_INK, SW / 2)


def head():
    b = head_shape()
    b += ellipse(-58, 10, 28, 20, MUZZLE, extra=' transform="rotate(-8 -58 10)"')
    b += ellipse(-78, 0, 3.4, 4.6, darker(COAT_INK, 0.8), extra=' transform="rotate(-20 -78 0)"')
    b += ellipse(-24, 8, 11, 7, BLUSH, extra=' fill-opacity="0.5"')
    b += shine(-34, -46, 18, 6, 0.7, -18)
    return b


def eye_open(look=(0, 0)):
    lx, ly = look
    b = ellipse(-30, -20, 13, 16, "#fff", INK, 2.6, ' transform="rotate(-6 -30 -20)"')
    b += ellipse(-32 + lx * 4, -17 + ly * 4, 9, 11.5, IRIS)
    b += ellipse(-32 + lx * 4, -15 + ly * 4, 5, 6.5, INK)
    b += circle(-35 + lx * 4, -22 + ly * 4, 3.4, "#fff") + circle(-29 + lx * 4, -11 + ly * 4, 1.6, "#fff")
    b += line("M-18 -30 q6 -4 8 -10 M-20 -24 q7 -1 11 -5", INK, 2.4)
    return b


def eye_happy():
    return line("M-42 -18 Q-30 -32 -18 -20", INK, 3.4) + line("M-18 -21 q6 -3 9 -8 M-21 -25 q5 -4 6 -9", INK, 2.2)


def eye_shut():
    return line("M-42 -16 Q-30 -10 -18 -16", INK, 3.2) + line("M-19 -16 q5 1 9 -2", INK, 2.2)


def mouth_smile():
    return line("M-72 18 Q-62 26 -50 20", darker(COAT_INK, 0.7), 2.6)


def mouth_open():
    d = "M-72 16 Q-61 34 -48 18 Q-60 22 -72 16 Z"
    return path(d, "#c2416b", darker(COAT_INK, 0.7), 2.2) + ellipse(-60, 24, 5, 2.6, "#ff9ab8")


def mouth_chew():
    return ellipse(-61, 20, 6, 4.4, "#c2416b", darker(COAT_INK, 0.7), 2.2)


def mouth_sad():
    return line("M-71 24 Q-62 16 -52 22", darker(COAT_INK, 0.7), 2.6)


def ear(fill=COAT):
    b = path("M-10 2 C-14 -14 -6 -30 2 -38 C10 -28 14 -14 10 2 Z", fill, COAT_INK, SW_S)
    b += path("M-5 -2 C-7 -12 -3 -22 2 -28 C6 -20 8 -12 5 -2 Z", "#ffc2dc")
    return b


def horn():
    b = path("M-11 2 L0 -58 L11 2 Q0 8 -11 2 Z", HORN, HORN_INK, SW_S)
    for y0 in (-8, -22, -36):
        k = 1 + y0 / 58
        b += line(f"M{-10 * k:g} {y0 + 2:g} L{10 * k:g} {y0 - 6:g}", HORN_INK, 2)
    b += line("M-3.5 -8 L-1 -40", "#fff", 2.4, ' stroke-opacity="0.7"')
    return b


def lock(d, color):
    return path(d, color, LOCK_INK, SW_S)


def forelock():
    b = lock("M-34 -2 C-40 -20 -20 -30 -2 -26 C12 -24 18 -12 10 -2 C2 -12 -10 -14 -18 -8 "
             "C-24 -4 -30 2 -34 -2 Z", LOCKS[1])
    b += lock("M-6 -4 C-4 -20 14 -24 24 -16 C30 -10 28 0 22 6 C18 -4 8 -8 -6 -4 Z", LOCKS[0])
    return b


def mane():
    b = lock("M-12 -4 C10 -8 30 10 28 34 C26 56 20 74 12 94 C4 76 -2 58 -6 40 C-10 24 -14 8 -12 -4 Z",
             LOCKS[0])
    b += lock("M-14 4 C4 2 20 18 18 40 C16 56 10 68 2 80 C-2 64 -8 52 -10 40 C-12 26 -16 14 -14 4 Z",
              LOCKS[1])
    b += lock("M-16 10 C-2 12 8 26 6 42 C4 52 0 58 -6 64 C-8 54 -12 46 -14 38 C-16 28 -18 18 -16 10 Z",
              LOCKS[2])
    b += line("M0 12 C10 22 14 36 10 52", "#fff", 2.2, ' stroke-opacity="0.6"')
    return b


def tail():
    b = lock("M-6 -6 C26 -22 66 -8 76 26 C84 54 70 84 48 100 C56 74 50 52 34 40 C20 30 4 28 -6 18 Z",
             LOCKS[0])
    b += lock("M-6 0 C20 -8 48 6 54 30 C60 52 50 72 34 86 C38 66 32 50 20 42 C10 36 0 32 -8 22 Z",
              LOCKS[1])
    b += lock("M-6 6 C12 4 30 16 32 34 C34 48 28 60 18 70 C18 56 14 46 4 40 C-2 36 -8 30 -8 22 Z",
              LOCKS[2])
    b += line("M14 4 C34 8 50 22 52 44", "#fff", 2.2, ' stroke-opacity="0.6"')
    return group(b, s=0.86)


def leg(fill=COAT):
    return rrect(-15, -8, 30, 54, 14, fill, COAT_INK, SW_S)


def shin(fill=COAT):
    b = rrect(-13, -8, 26, 42, 12, fill, COAT_INK, SW_S)
    b += rrect(-16, 26, 32, 18, 8, HOOF, HOOF_INK, SW_S)
    b += line("M-9 31 H6", "#fff", 2.2, ' stroke-opacity="0.5"')
    return b


# attachment name: (svg, bounds in the bone's units)
PARTS = {
    "torso": (torso(), (-98, -66, 108, 68)),
    "neck": (neck(), (-34, -92, 36, 14)),
    "head": (head(), (-94, -66, 36, 38)),
    "eyes-open": (eye_open(), (-46, -40, -14, 0)),
    "eyes-happy": (eye_happy(), (-46, -36, -6, -14)),
    "eyes-shut": (eye_shut(), (-46, -20, -8, -8)),
    "mouth-smile": (mouth_smile(), (-76, 14, -46, 28)),
    "mouth-open": (mouth_open(), (-76, 12, -44, 34)),
    "mouth-chew": (mouth_chew(), (-70, 14, -52, 26)),
    "mouth-sad": (mouth_sad(), (-74, 14, -50, 28)),
    "ear": (ear(), (-16, -42, 16, 6)),
    "ear-far": (ear(COAT_SHADE), (-16, -42, 16, 6)),
    "horn": (horn(), (-15, -62, 15, 10)),
    "forelock": (forelock(), (-44, -34, 32, 10)),
    "mane": (mane(), (-22, -14, 34, 98)),
    "tail": (tail(), (-11, -23, 76, 90)),
    "leg": (leg(), (-18, -10, 18, 48)),
    "leg-far": (leg(COAT_SHADE), (-18, -10, 18, 48)),
    "shin": (shin(), (-18, -10, 18, 46)),
    "shin-far": (shin(COAT_SHADE), (-18, -10, 18, 46)),
}

# Slots in drawing order, back to front: slot, bone, attachment at rest.
SLOTS = [
    ("tail", "tail", "tail"),
    ("leg-bf", "leg-bf", "leg-far"), ("shin-bf", "shin-bf", "shin-far"),
    ("leg-ff", "leg-ff", "leg-far"), ("shin-ff", "shin-ff", "shin-far"),
    ("torso", "body", "torso"),
    ("leg-bn", "leg-bn", "leg"), ("shin-bn", "shin-bn", "shin"),
    ("leg-fn", "leg-fn", "leg"), ("shin-fn", "shin-fn", "shin"),
    ("neck", "neck", "neck"),
    ("mane", "mane", "mane"),
    ("ear-far", "ear-far", "ear-far"),
    ("head", "head", "head"),
    ("eyes", "head", "eyes-open"),
    ("mouth", "head", "mouth-smile"),
    ("ear", "ear", "ear"),
    ("horn", "horn", "horn"),
    ("forelock", "forelock", "forelock"),
]

# Slots that make up the head, for pictures of the head alone (and the body without it).
HEAD_SLOTS = ("ear-far", "head", "eyes", "mouth", "ear", "horn", "forelock")
