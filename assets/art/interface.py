"""Assets/Interface: the interface sheet, the shared backdrop and small controls."""
from kit import *

NAV = ORANGE


def card_frame(color):
    # Ring around a 110 x 184 window; the picture shows through the window.
    outer = "M0.5 16 A15.5 15.5 0 0 1 16 0.5 H104 A15.5 15.5 0 0 1 119.5 16 V175 A15.5 15.5 0 0 1 104 190.5 H16 A15.5 15.5 0 0 1 0.5 175 Z"
    inner = "M5 15 A11 11 0 0 1 16 3.5 H104 A11 11 0 0 1 115 15 V176 A11 11 0 0 1 104 187.5 H16 A11 11 0 0 1 5 176 Z"
    return (path(outer + " " + inner, color, extra=' fill-rule="evenodd"')
            + line(outer, darker(color), 1.2)
            + line(inner, "#fff", 1.2, ' stroke-opacity="0.8"'))


def pagination_arrow(direction):
    d = "M17 3 L4 13.5 L17 24" if direction < 0 else "M5 3 L18 13.5 L5 24"
    return line(d, darker(NAV), 9) + line(d, NAV, 5.5)


def dot(on):
    if on:
        return circle(7, 7, 5.6, NAV, darker(NAV), 1.8) + circle(5.5, 5.2, 1.6, "#fff", extra=' fill-opacity="0.6"')
    return circle(7, 7, 5.4, "#fff", "#b7a9d6", 1.8)


def more_apps_pill():
    inner = box(icon_grid(), 123 / 2 - 14, 2.5, 25)
    return pill_button(123, 35, TANGERINE, inner)


sheet("Assets/Interface/ui", [
    ("button-back", 42, 42, round_button(42, NAV, icon_arrow())),
    ("button-home", 42, 42, round_button(42, NAV, icon_house(door=darker(NAV, 0.85)))),
    ("button-info", 42, 42, round_button(42, CYAN, icon_info())),
    ("button-language", 120, 41, pill_button(120, 41, PURPLE)),
    ("button-like", 42, 42, round_button(42, CORAL, icon_heart())),
    ("button-more-apps", 123, 35, more_apps_pill()),
    ("button-music-off", 42, 42, round_button(42, "#a39cb8", icon_note() + icon_slash(CORAL))),
    ("button-music-on", 42, 42, round_button(42, GREEN, icon_note())),
    ("button-next", 42, 42, round_button(42, NAV, icon_arrow(direction=1))),
    ("button-pagination-left", 22, 27, pagination_arrow(-1)),
    ("button-pagination-off", 14, 14, dot(False)),
    ("button-pagination-on", 14, 14, dot(True)),
    ("button-pagination-right", 22, 27, pagination_arrow(1)),
    ("home-1", 120, 191, card_frame(ORANGE)),
    ("home-2", 120, 191, card_frame(CORAL)),
    ("home-3", 120, 191, card_frame(CYAN)),
    ("home-4", 120, 191, card_frame(GREEN)),
    ("shadow-panel", 52, 52, rrect(2, 3, 48, 48, 12, INK, extra=' fill-opacity="0.25"')
     + rrect(2, 1, 48, 47, 12, CREAM, darker(CREAM, 0.8), 2)),
])


def cloud(cx, cy, s, alpha=0.9):
    parts = [(0, 0, 1), (-0.9, 0.3, 0.68), (0.95, 0.28, 0.72), (0.42, -0.32, 0.72), (-0.42, -0.2, 0.62)]
    puffs = "".join(ellipse(cx + dx * s, cy + dy * s, r * s, r * s * 0.88, "#fff") for dx, dy, r in parts)
    flat = rrect(cx - 1.5 * s, cy + 0.1 * s, 3 * s, 0.75 * s, 0.37 * s, "#fff")
    return f'<g opacity="{alpha}">{puffs}{flat}</g>'


def hill(w, h, base, amp, waves, phase, color):
    pts = [f"M0 {h}"]
    for i in range(0, 61):
        x = w * i / 60
        y = base - amp * math.sin(i / 60 * math.pi * waves + phase)
        pts.append(f"L{x:.1f} {y:.1f}")
    pts.append(f"L{w} {h} Z")
    return path(" ".join(pts), color)


def backdrop(w, h):
    defs = ('<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#a9e0f4"/><stop offset="0.55" stop-color="#d6f1fb"/>'
            '<stop offset="1" stop-color="#eefadf"/></linearGradient>'
            '<radialGradient id="glow"><stop offset="0" stop-color="#fffbe6" stop-opacity="0.95"/>'
            '<stop offset="1" stop-color="#fffbe6" stop-opacity="0"/></radialGradient>')
    b = f'<rect width="{w}" height="{h}" fill="url(#sky)"/>'
    # a soft glow high in the middle, away from the corners where buttons sit
    b += ellipse(w * 0.5, h * 0.12, w * 0.32, h * 0.42, "url(#glow)")
    b += cloud(w * 0.27, h * 0.22, 34, 0.85) + cloud(w * 0.74, h * 0.15, 26, 0.8) + cloud(w * 0.55, h * 0.38, 17, 0.55)
    b += hill(w, h, h * 0.72, h * 0.05, 2.2, 0.3, "#d3f0bb")
    b += hill(w, h, h * 0.79, h * 0.045, 1.6, 2.2, "#bfe8a2")
    b += hill(w, h, h * 0.87, h * 0.035, 2.8, 4.0, "#acdf8c")
    return b, defs


body, defs = backdrop(1124, 576)
image("Assets/Interface/bg.png", 1124, 576, body, ALL3, defs)


def spinner():
    b = ""
    colors = [ORANGE, GREEN, CYAN, PURPLE, MAGENTA, CORAL, TANGERINE, YELLOW]
    for i in range(8):
        a = math.radians(i * 45 - 90)
        r = 3.2 + i * 0.55
        b += circle(32 + 22 * math.cos(a), 32 + 22 * math.sin(a), r, colors[i], "#fff", 1.6)
    return b


image("Assets/Interface/loading.png", 64, 64, spinner())
image("Assets/Interface/checkmark.png", 22, 17,
      line("M3.5 9 L9 14 L18.5 3.5", darker(GREEN), 6) + line("M3.5 9 L9 14 L18.5 3.5", GREEN, 3.4))
image("Assets/Interface/close.png", 40, 39, round_button(39, CORAL, icon_cross(), cx=20, cy=19.5))
image("Assets/Interface/check-off.png", 25, 25, rrect(2, 2, 21, 21, 6, "#fff", "#9f8fc7", 2.4))
image("Assets/Interface/check-on.png", 25, 25,
      rrect(2, 2, 21, 21, 6, GREEN, darker(GREEN), 2.4) + box(icon_check(sw=16), 2.5, 2.5, 20))
image("Assets/Interface/settings.png", 55, 55,
      round_button(55, PURPLE, icon_gear(hole=PURPLE)))


def pointing_hand():
    # white glove pointing right; fingertip at the right end
    ink = INK
    b = rrect(1.5, 14, 16, 22, 5, CYAN, darker(CYAN), 2)                        # cuff
    b += path("M16 12 C22 7 34 8 40 11 L86 12.5 C93 13 93 22 86 22.5 L55 23"
              " C58 26 58 31 54 32 C58 34 57 40 52 41 C54 44 51 47 47 46 L26 45"
              " C19 45 15 40 15 34 Z", "#fff", ink, 2.2)
    b += line("M55 23 L44 23 M54 32 L44 32 M51 40.5 L43 40", ink, 1.6, ' stroke-opacity="0.6"')
    return b


image("Assets/Interface/pointing-tip.png", 95, 46, pointing_hand())
