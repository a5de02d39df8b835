"""Assets/Quorvel/Games: the pictures of the games hub's four cards (110 x 184), each the
pony in the pose of its game."""
from kit import *
from home import ground, sparkle
from pony_pose import named, fit, placed, joint

W, H = 109.2, 183.75
FOLDER = "Assets/Quorvel/Games/"


def apple(x, y, r):
    return (circle(x, y, r, RED, darker(RED, 0.7), 1.8) + line(f"M{x} {y - r} q1 -4 3 -5", "#7a4a20", 1.8)
            + ellipse(x + 3.5, y - r - 1.5, 3.2, 1.6, GREEN, extra=f' transform="rotate(-25 {x + 3.5} {y - r - 1.5})"')
            + shine(x - r * 0.4, y - r * 0.4, r * 0.3, r * 0.15, 0.6, -30))


def feed_card():
    b, defs = ground("#fff1dc", "#ffd7c2")
    b += rrect(-4, 150, 118, 40, 6, "#f5c08f", darker("#f5c08f", 0.8), 2)          # the table
    p = named("eat")
    b += fit(p, W, 150, pad=4, align=(0.55, 1))
    s, (ox, oy) = placed(p, W, 150, pad=4, align=(0.55, 1))
    mx, my = joint(p, "head", -60, 20)                                            # her mouth
    bx, by = ox + mx * s - 4, min(150, oy + my * s + 14)
    b += ellipse(bx, by + 2, 22, 6, "#fff", "#b9a0d6", 1.8)                       # the plate
    b += apple(bx - 6, by - 5, 6) + ellipse(bx + 9, by - 3, 8, 3, ORANGE, darker(ORANGE, 0.7), 1.4)
    b += path(heart_d(20, 30, 7), "#ff7aa8", darker("#ff7aa8", 0.7), 1.6) + path(heart_d(90, 22, 5), "#ff9ab8")
    b += sparkle(86, 44, 5) + sparkle(14, 58, 4)
    return b, defs


def race_card():
    b, defs = ground("#d9f1ff", "#b8e3ff")
    b += path("M0 140 C40 128 70 132 110 124 L110 184 L0 184 Z", "#a5dd72", darker("#a5dd72", 0.78), 2)
    b += path("M0 158 C40 150 70 152 110 146 L110 184 L0 184 Z", "#f2d6a6", darker("#f2d6a6", 0.8), 2)
    # the finish flag
    b += rrect(92, 66, 3, 80, 1.5, "#8a6a4a")
    for i in range(3):
        for j in range(2):
            b += rrect(95 + 5 * i, 66 + 5 * j, 5, 5, 0, "#4a3566" if (i + j) % 2 == 0 else "#fff")
    p = named("gallop")
    b += fit(p, W - 14, 156, pad=4, align=(0.4, 1))
    for y in (104, 116, 128):
        b += line(f"M{96 - y % 7} {y} h12", "#fff", 3, ' stroke-opacity="0.9"')
    b += sparkle(18, 30, 6) + sparkle(60, 20, 4)
    return b, defs


def jump_card():
    b, defs = ground("#e4f6ff", "#bfe8ff")
    b += path("M0 150 C30 144 80 146 110 142 L110 184 L0 184 Z", "#8fd4f5", darker("#8fd4f5", 0.8), 2)   # water
    for x, w in [(4, 30), (74, 32)]:
        b += ellipse(x + w / 2, 152, w / 2, 7, "#c9c3d9", darker("#c9c3d9", 0.7), 2)                       # stones
    b += line("M38 160 q6 -3 12 0 M56 168 q6 -3 12 0", "#fff", 2.2)
    p = named("jump")
    b += fit(p, W, 128, pad=4, align=(0.5, 0.5))
    b += line("M10 120 Q30 96 46 106", "#fff", 2.6, ' stroke-dasharray="4 5" stroke-opacity="0.9"')
    b += sparkle(92, 28, 6) + sparkle(20, 22, 4) + star(80, 120, 5, YELLOW)
    return b, defs


def wash_card():
    b, defs = ground("#e6fbff", "#c3f0f7")
    p = named("happy")
    b += fit(p, W, 176, pad=4, align=(0.5, 1))
    for x, y, r in [(20, 40, 9), (86, 30, 7), (92, 62, 10), (14, 80, 6), (70, 14, 5), (40, 22, 4)]:
        b += circle(x, y, r, "#fff", "#8fd0ea", 1.4, ' fill-opacity="0.45"') + circle(x - r * 0.35, y - r * 0.35, r * 0.25, "#fff")
    # the sponge, scrubbing her side
    b += group(rrect(0, 0, 30, 20, 6, "#ffd84a", darker("#f2a516", 0.85), 1.8)
               + "".join(circle(x, y, 1.8, darker("#ffd84a", 0.78)) for x, y in [(7, 7), (15, 12), (22, 6), (10, 14)]),
               64, 124, rot=-12)
    b += "".join(circle(x, y, r, "#fff", "#cfe3f5", 1) for x, y, r in [(62, 122, 4), (70, 119, 5), (80, 121, 4)])
    return b, defs


for name, fn in [("card-feed", feed_card), ("card-race", race_card), ("card-jump", jump_card),
                 ("card-wash", wash_card)]:
    body, defs = fn()
    image(FOLDER + name + ".png", W, H, body, defs=defs)
