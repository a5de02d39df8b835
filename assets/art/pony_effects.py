"""The pony games' effects sheet (Assets/Tuvenna/Games/Fx/FX): a seven-frame sparkle
burst with which the washing tools come and go, and the particles of the pony bursts.
Everything is white, with light grey shading only: the game tints it."""
from kit import *

LIGHT = "#ececf2"
BURST = 96


def twinkle(cx, cy, r, alpha=1.0):
    """A four-pointed sparkle."""
    k = r * 0.22
    d = (f"M{cx:.1f} {cy - r:.1f} Q{cx + k:.1f} {cy - k:.1f} {cx + r:.1f} {cy:.1f} "
         f"Q{cx + k:.1f} {cy + k:.1f} {cx:.1f} {cy + r:.1f} Q{cx - k:.1f} {cy + k:.1f} {cx - r:.1f} {cy:.1f} "
         f"Q{cx - k:.1f} {cy - k:.1f} {cx:.1f} {cy - r:.1f} Z")
    return path(d, "#fff", extra=f' fill-opacity="{alpha:.2f}"')


def sparkle_burst(t):
    """Frame t in 0..1: a flash in the middle, then a ring of sparkles flying out and fading."""
    c = BURST / 2
    b = ""
    if t < 0.6:
        flash = 1 - t / 0.6
        b += circle(c, c, 8 + 30 * t, LIGHT, extra=f' fill-opacity="{0.55 * flash:.2f}"')
        b += twinkle(c, c, 16 + 26 * (1 - abs(t - 0.25) * 2), flash)
    for i in range(8):
        a = math.radians(i * 45 + 22.5 * (i % 2))
        rr = 10 + 34 * math.sqrt(t)
        size = (8 if i % 2 == 0 else 5.5) * (1.15 - 0.75 * t)
        alpha = 1 - max(0.0, t - 0.45) / 0.55 * 0.85
        b += twinkle(c + rr * math.cos(a), c + rr * math.sin(a), size, alpha)
    for i in range(10):
        a = math.radians(i * 36 + 12)
        rr = 16 + 28 * t
        b += circle(c + rr * math.cos(a), c + rr * math.sin(a), 2.4 * (1 - 0.7 * t), LIGHT if i % 2 else "#fff",
                    extra=f' fill-opacity="{1 - 0.8 * t:.2f}"')
    return b


def soft_disc(size):
    defs = ('<radialGradient id="d"><stop offset="0.55" stop-color="#fff"/>'
            '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>')
    return f'<defs>{defs}</defs>' + circle(size / 2, size / 2, size / 2, "url(#d)")


def white_star(w, h):
    R = min(w, h) / 2 * 0.92
    return star(w / 2, h / 2 + R * 0.08, R, "#fff", ratio=0.5)


frames = [(f"ex{i}", BURST, BURST, sparkle_burst((i - 1) / 6)) for i in range(1, 8)]
frames += [
    ("heart", 24, 22, path(heart_d(12, 11.5, 7.4), "#fff", LIGHT, 1.6)),
    ("particle-circle", 34, 34, soft_disc(34)),
    ("particle-star-small", 40, 42, white_star(40, 42)),
]
sheet("Assets/Tuvenna/Games/Fx/FX", frames)
