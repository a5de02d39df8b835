"""The two effects sheets: burst frames and white particles that the game tints."""
from kit import *

LIGHT = "#e9e9ef"   # the only shading on tinted art: a light grey


def burst(w, h, t):
    """Burst frame t in 0..1: a star-shaped pop that grows into a thinning ring of puffs."""
    cx, cy = w / 2, h / 2
    R = min(w, h) / 2 - 2
    b = ""
    if t < 0.5:
        b += path(star_points(cx, cy, R * 0.98, R * (0.55 + 0.2 * t), 8, -90), "#fff", LIGHT, R * 0.08)
        b += circle(cx, cy, R * (0.38 - 0.4 * t), LIGHT)
    n = 10
    for i in range(n):
        a = math.radians(i * 360 / n + 18 * t)
        rr = R * (0.55 + 0.35 * t)
        pr = R * (0.2 - 0.12 * t)
        b += circle(cx + rr * math.cos(a), cy + rr * math.sin(a), max(1.5, pr), "#fff",
                    extra=f' fill-opacity="{1 - 0.6 * max(0, t - 0.5) * 2:.2f}"')
    if t >= 0.5:
        b += circle(cx, cy, R * (0.6 + 0.3 * t), "none", "#fff", R * 0.12 * (1.2 - t),
                    f' fill-opacity="0" stroke-opacity="{1.3 - t:.2f}"')
    return b


def soft_disc(size):
    defs = ('<radialGradient id="d"><stop offset="0.55" stop-color="#fff"/>'
            '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>')
    return f'<defs>{defs}</defs>' + circle(size / 2, size / 2, size / 2, "url(#d)")


def puff(w, h):
    b = "".join(circle(w * x, h * y, h * r, "#fff") for x, y, r in
                [(0.3, 0.62, 0.26), (0.5, 0.45, 0.34), (0.7, 0.58, 0.28), (0.42, 0.68, 0.24), (0.6, 0.7, 0.24)])
    return b + rrect(w * 0.14, h * 0.58, w * 0.72, h * 0.36, h * 0.18, "#fff")


def white_star(w, h, ratio=0.5):
    R = min(w, h) / 2 * 0.92
    return star(w / 2, h / 2 + R * 0.08, R, "#fff", ratio=ratio)


particles = [
    ("heart", 18, 18, path(heart_d(9, 9.6, 5.6), "#fff", "#fff", 1.5)),
    ("particle-circle", 34, 34, soft_disc(34)),
    ("particle-cloud", 59, 40, puff(59, 40)),
    ("particle-star-small", 54, 57, white_star(54, 57)),
    ("particle-star", 60, 60, white_star(60, 60, 0.42)),
]
bursts = [("ex1", 75, 74), ("ex2", 107, 103), ("ex3", 140, 140), ("ex4", 162, 161),
          ("ex5", 177, 175), ("ex6", 180, 173), ("ex7", 179, 176)]
frames = [(n, w, h, burst(w, h, i / 6), n != "ex7") for i, (n, w, h) in enumerate(bursts)]
sheet("Assets/Fx/FX", frames + particles)
sheet("Assets/Images/FX/FX", [p for p in particles if p[0] != "heart"])
