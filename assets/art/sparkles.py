"""Kit images: balloons, stars, miss marks, gloss, and the celebration and emitter sprites."""
from kit import *

# Balloons are drawn in their own colours (never tinted).
for i, color in enumerate([RED, TANGERINE, YELLOW, GREEN, BLUE, PURPLE], 1):
    ink = darker(color, 0.68)
    b = line("M42.5 92 C38 100 47 104 42 112", "#8a7aa6", 2)
    b += path("M38 88 L47 88 L44.5 83 L40.5 83 Z", color, ink, 2)
    b += path("M42.5 84 C16 84 4 58 4 40 C4 18 21 3 42.5 3 C64 3 81 18 81 40 C81 58 69 84 42.5 84 Z", color, ink, 3)
    b += shine(26, 26, 9, 15, 0.45, 25) + circle(22, 48, 3.5, "#fff", extra=' fill-opacity="0.35"')
    image(f"Assets/Quorvel/baloons/baloon{i}.png", 85, 112.5, b)


def white_star(size, ratio=0.5):
    R = size / 2 * 0.9
    return star(size / 2, size / 2 + R * 0.06, R, "#fff", ratio=ratio)


image("common/Images/star.png", 32, 32, white_star(32))
image("Assets/Images/star.png", 16, 16, white_star(16))
image("Assets/Images/glitter.png", 64, 64,
      path("M32 2 Q35 29 62 32 Q35 35 32 62 Q29 35 2 32 Q29 29 32 2 Z", "#fff")
      + circle(32, 32, 7, "#fff"))
image("Assets/Images/CleanUp/glitter.png", 32, 32,
      path("M16 1 Q17.5 14.5 31 16 Q17.5 17.5 16 31 Q14.5 17.5 1 16 Q14.5 14.5 16 1 Z", "#fff"))

image("Assets/Images/emptyX.png", 30, 30, rrect(2, 2, 26, 26, 8, "#fff", "#b7a9d6", 2.5, ' fill-opacity="0.7"')
      + box(icon_cross("#d8cfe8", 13), 3, 3, 24))
image("Assets/Images/X.png", 30, 30, box(icon_cross(darker(RED, 0.7), 24), 1, 1, 28) + box(icon_cross(RED, 15), 1, 1, 28))

image("Assets/Images/fx/gradient_overlay.png", 320, 320,
      '<rect width="320" height="320" fill="url(#gl)"/>', defs=(
          '<linearGradient id="gl" x1="0" y1="0" x2="1" y2="1"><stop offset="0" stop-color="#fff" stop-opacity="0.85"/>'
          '<stop offset="0.5" stop-color="#fff" stop-opacity="0.15"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>'
          '</linearGradient>'))


def rays(size, n=16):
    c = size / 2
    defs = ('<radialGradient id="r"><stop offset="0.1" stop-color="#fff8c8" stop-opacity="0.95"/>'
            '<stop offset="1" stop-color="#fff8c8" stop-opacity="0"/></radialGradient>')
    d = ""
    for i in range(n):
        a0, a1 = math.radians(i * 360 / n - 360 / n / 4), math.radians(i * 360 / n + 360 / n / 4)
        d += f"M{c} {c} L{c + c * math.cos(a0):.1f} {c + c * math.sin(a0):.1f} L{c + c * math.cos(a1):.1f} {c + c * math.sin(a1):.1f} Z "
    return path(d, "url(#r)"), defs


def smiley():
    ink = darker(ORANGE, 0.55)
    return (circle(84.5, 84, 78, YELLOW, ink, 6) + shine(58, 46, 26, 12, 0.5, -30)
            + eyes(84.5, 68, 48, 14, look=(0, 0.1)) + cheeks(84.5, 100, 100, 10)
            + smile(84.5, 100, 70, True, ink, 6))


for folder, size in [("common/Images/fx/", 384), ("Assets/Images/Fx/", 576)]:
    body, defs = rays(size)
    image(folder + "rays.png", size, size, body, defs=defs)
    image(folder + "smiley.png", 169, 168, smiley())


def soft_puff(size, alpha):
    defs = (f'<radialGradient id="p"><stop offset="0" stop-color="#fff" stop-opacity="{alpha}"/>'
            '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>')
    return circle(size / 2, size / 2, size / 2, "url(#p)"), defs


body, defs = soft_puff(40, 0.6)
image("Assets/Images/foam.png", 40, 40, body, defs=defs)
image("Assets/Images/Kids/swollen-streak.png", 59.5, 7.5, line("M4 3.75 H55.5", "#fff", 5, ' stroke-opacity="0.9"'))
image("Assets/Images/Diagnosis/Cold/FeverDrop.png", 8, 14, path("M4 1 C6 5 7.5 8 7.5 10 A3.5 3.5 0 0 1 0.5 10 C0.5 8 2 5 4 1 Z", "#d8f3ff"))
image("Assets/Images/Diagnosis/Teeth/Tools/foam.png", 64, 64,
      circle(32, 32, 29, "#fff", "#dfe8f2", 3, ' fill-opacity="0.85"') + shine(22, 20, 9, 5, 0.9, -30))
for i in range(1, 8):
    body, defs = soft_puff(32, 0.4 + 0.08 * i)
    blobs = "".join(circle(16 + 7 * math.cos(a), 16 + 7 * math.sin(a), 6, "#fff", extra=' fill-opacity="0.35"')
                    for a in [j * 2 * math.pi / (2 + i % 4) + i for j in range(2 + i % 4)])
    image(f"Assets/Images/CleanUp/puffs/p{i}.png", 32, 32, body + blobs, defs=defs)
