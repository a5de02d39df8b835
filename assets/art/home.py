"""Assets/Quorvel/Interface: the pictures of the five home cards (110 x 184)."""
from kit import *

W, H = 109.2, 183.75
FOLDER = "Assets/Quorvel/Interface/"


def glyph(ch, x, y, size, fill, outline=None, sw=None, attrs=""):
    outline = outline or darker(fill, 0.7)
    sw = sw if sw is not None else size * 0.07
    return (f'<text x="{x:g}" y="{y:g}" font-family="Andika" font-weight="bold" font-size="{size:g}" '
            f'text-anchor="middle" fill="{fill}" stroke="{outline}" stroke-width="{sw:g}" '
            f'stroke-linejoin="round" paint-order="stroke"{attrs}>{ch}</text>')


def ground(top, bottom):
    defs = (f'<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')
    return '<rect width="110" height="184" fill="url(#g)"/>', defs


def sparkle(x, y, r, color="#fff"):
    return path(f"M{x} {y - r} Q{x} {y} {x + r} {y} Q{x} {y} {x} {y + r} Q{x} {y} {x - r} {y} Q{x} {y} {x} {y - r} Z",
                color)


def puzzle_card():
    b, defs = ground("#efe4ff", "#d9c8ff")
    defs += ('<clipPath id="p1"><path d="M0 0 H55 L48 112 H0 Z"/></clipPath>'
             '<clipPath id="p2"><path d="M55 0 H110 V112 H48 Z"/></clipPath>'
             '<clipPath id="p3"><rect y="112" width="110" height="80"/></clipPath>')
    b += glyph("A", 55, 126, 100, "#cdbbf3", "#bba6ea", 3)  # the recess the pieces fly into
    # one piece already home, two still flying in towards their places
    b += glyph("A", 55, 126, 100, ORANGE, attrs=' clip-path="url(#p1)"')
    for clip, (dx, dy, rot, cx, cy) in [("p2", (16, -18, 10, 72, 80)), ("p3", (-4, 22, -7, 55, 118))]:
        piece = f'<g clip-path="url(#{clip})">{glyph("A", 55, 126, 100, ORANGE)}</g>'
        b += f'<g transform="translate({dx} {dy}) rotate({rot} {cx} {cy})">{piece}</g>'
    b += line("M93 34 q6 -6 12 -4 M91 26 q4 -8 10 -8", "#fff", 2.2) + line("M14 170 q-2 6 0 10 M22 172 q0 5 3 8", "#fff", 2.2)
    b += sparkle(18, 34, 7) + sparkle(92, 150, 6) + sparkle(90, 30, 4) + sparkle(22, 160, 5)
    b += star(80, 166, 6, YELLOW) + star(26, 20, 5, CORAL)
    return b, defs


def slicing_card():
    b, defs = ground("#d5f3ff", "#a9e2f7")
    defs += ('<clipPath id="top"><path d="M0 0 H110 V70 L0 118 Z"/></clipPath>'
             '<clipPath id="bot"><path d="M0 118 L110 70 V184 H0 Z"/></clipPath>')
    b += group(glyph("B", 55, 136, 112, GREEN), -4, -7, rot=-4, extra=' clip-path="url(#top)"')
    b += group(glyph("B", 55, 136, 112, GREEN), 5, 8, rot=3, extra=' clip-path="url(#bot)"')
    b += line("M-4 128 Q50 100 114 62", "#fff", 7, ' stroke-opacity="0.55"')
    b += line("M-4 128 Q50 100 114 62", "#fff", 2.5)
    for x, y, r in [(20, 115, 5), (45, 101, 4), (72, 86, 6), (97, 70, 4)]:
        b += sparkle(x, y - 10, r) + sparkle(x + 6, y + 10, r * 0.6, YELLOW)
    return b, defs


def soup_card():
    b, defs = ground("#fff1dc", "#ffd9b8")
    # steam
    for x in (38, 56, 74):
        b += line(f"M{x} 78 q-7 -10 0 -20 q7 -10 0 -20", "#fff", 4, ' stroke-opacity="0.85"')
    # spoon behind the rim
    b += group(rrect(-5, -46, 10, 72, 5, "#d9dde8", "#9aa1b8", 2) + ellipse(0, -54, 13, 17, "#e6e9f1", "#9aa1b8", 2),
               86, 118, rot=28)
    b += ellipse(55, 112, 46, 13, "#ffbf3c", darker(CORAL), 2.6)
    for ch, x, y, c, r in [("a", 32, 118, PURPLE, -12), ("b", 56, 113, CYAN, 8), ("c", 79, 119, MAGENTA, -6)]:
        b += group(glyph(ch, 0, 0, 30, c, sw=2), x, y, rot=r)
    b += path("M9 112 H101 C99 146 82 164 55 164 C28 164 11 146 9 112 Z", CORAL, darker(CORAL), 2.8)
    b += shine(30, 128, 11, 5, 0.4, 30)
    b += rrect(30, 162, 50, 8, 4, darker(CORAL, 0.85), darker(CORAL), 2)
    b += "".join(circle(24 + 20 * i, 140, 3.2, "#fff", extra=' fill-opacity="0.7"') for i in range(4))
    return b, defs


def shadows_card():
    b, defs = ground("#4b3a8f", "#7a5bc7")
    defs += ('<filter id="glow" x="-50%" y="-50%" width="200%" height="200%">'
             '<feGaussianBlur stdDeviation="4"/></filter>')
    for i in range(14):
        x, y = (i * 37) % 104 + 3, (i * 53) % 176 + 4
        b += circle(x, y, 0.9 + (i % 3) * 0.5, "#fff", extra=' fill-opacity="0.7"')
    for ch, x, y, c, size in [("C", 36, 70, CYAN, 60), ("d", 74, 118, MAGENTA, 58), ("e", 40, 164, ORANGE, 48)]:
        b += line(f"M{x - 44} {y - size * 0.3} H{x - 12}", c, 4, ' stroke-opacity="0.5"')
        b += line(f"M{x - 36} {y - size * 0.12} H{x - 14}", c, 3, ' stroke-opacity="0.35"')
        b += glyph(ch, x, y, size, c, c, 6, ' filter="url(#glow)" opacity="0.9"')
        b += glyph(ch, x, y, size, lighter(c, 0.75), "#fff", 2)
    return b, defs


def memory_card():
    b, defs = ground("#e3f8d8", "#bfe9ad")
    colors = [ORANGE, CYAN, CORAL, PURPLE, GREEN, MAGENTA]
    for i in range(6):
        cx, cy = 30 + 50 * (i % 2), 36 + 56 * (i // 2)
        c = colors[i]
        if i == 3:
            # the open box: lid tipped back, a letter with a face inside
            b += rrect(cx - 20, cy - 14, 40, 38, 7, "#fff7e6", darker(c), 2.4)
            b += glyph("a", cx, cy + 16, 34, ORANGE, sw=2)
            b += eyes(cx - 1, cy - 2, 10, 3.6) + smile(cx - 1, cy + 6, 7, sw=1.4)
            b += group(rrect(-22, -8, 44, 12, 5, c, darker(c), 2.4), cx, cy - 22, rot=-24)
            continue
        b += rrect(cx - 20, cy - 14, 40, 38, 7, c, darker(c), 2.4)
        b += rrect(cx - 23, cy - 20, 46, 13, 5, lighter(c, 0.25), darker(c), 2.4)
        b += circle(cx, cy + 7, 5.5, "#fff", extra=' fill-opacity="0.85"')
        b += text(cx, cy + 10.5, "?", 10, darker(c))
    return b, defs


for name, fn in [("home-1", puzzle_card), ("home-2", soup_card), ("home-3", shadows_card),
                 ("home-4", memory_card), ("home-5", slicing_card)]:
    body, defs = fn()
    image(FOLDER + name + ".png", W, H, body, defs=defs)
