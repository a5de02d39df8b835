"""Parents' page, privacy page and slide view art (common/Images/parents and friends).

Panels are drawn from their hot-spot tables: a hot spot is given in panel units
with the origin at the middle of the top edge, and the button art sits exactly there.
"""
from kit import *

P = "common/Images/parents/"
TAB = [("info", CYAN, icon_info), ("heart", CORAL, icon_heart), ("plus", GREEN, icon_plus),
       ("more", PURPLE, icon_dots)]
PANEL_INK = "#3d3160"


def logo(w, h):
    letters = "Quorvel"
    colors = [ORANGE, GREEN, CORAL, PURPLE, TANGERINE, CYAN, MAGENTA]
    size = h * 0.66
    step = w * 0.124
    x0 = w * 0.45 - step * 3
    b = ""
    for i, ch in enumerate(letters):
        c = colors[i]
        y = h * 0.78 + (-1) ** i * h * 0.04
        b += (f'<text x="{x0 + i * step:g}" y="{y:g}" font-family="Andika" font-weight="bold" font-size="{size:g}" '
              f'text-anchor="middle" fill="{c}" stroke="#fff" stroke-width="{size * 0.16:g}" stroke-linejoin="round" '
              f'paint-order="stroke" transform="rotate({(-1) ** i * 4} {x0 + i * step:g} {y:g})">{ch}</text>')
    b += star(w * 0.925, h * 0.36, h * 0.14, YELLOW, darker(ORANGE, 0.8), h * 0.03)
    return b


def button_art(cx, cy, w, h, color, label, icon=None):
    """A pill button centred on a hot spot, icon at its left, label in white."""
    inner = ""
    size = min(h * 0.62, 28)
    if icon:
        inner += box(icon(), cx - w / 2 + h * 0.25, cy - size / 2 - h * 0.03, size)
    tx = cx + (size * 0.5 if icon else 0)
    inner += text(tx, cy + h * 0.16, label, min(h * 0.46, 22), "#fff", darker(color, 0.6), 2.5)
    return group(pill_button(w, h, color), cx - w / 2, cy - h / 2) + inner


def page_panel(w, h):
    return panel(1, 1, w - 2, h - 2, 22, "#ffffff", "#9fd7ee", 3)


def kids():
    w, h = 528, 239
    b = page_panel(w, h)
    b += text(w / 2, 42, "Learning letters through play", 24, PANEL_INK)
    for i, line_ in enumerate(["Little ones rebuild each letter of their", "alphabet, hear its name and watch it dance.",
                               "No reading needed, no time limits, no scores."]):
        b += text(w / 2, 78 + 24 * i, line_, 17, "#5d5580", weight="normal")
    for i, (ch, c) in enumerate(zip("AbC", [ORANGE, GREEN, CORAL])):
        b += (f'<text x="{60 + 36 * i}" y="{196 - 8 * (i % 2)}" font-family="Andika" font-weight="bold" font-size="44" '
              f'text-anchor="middle" fill="{c}" stroke="{darker(c, 0.7)}" stroke-width="3" paint-order="stroke">{ch}</text>')
    b += button_art(w / 2 + 45, 190, 140, 30, CYAN, "Contact us", icon_mail)
    return b


def card_button(x, y, w, h, color, icon=None, label="", icon_size=40, label_size=20, extra=""):
    """A rounded candy card with a darker lip: a button as big as its hot spot."""
    lip = 5
    b = rrect(x, y + lip, w, h - lip, 18, darker(color, 0.62))
    b += rrect(x, y, w, h - lip, 18, color, darker(color), 3)
    b += rrect(x + 14, y + 7, w - 28, 14, 7, "#fff", extra=' fill-opacity="0.28"')
    b += extra
    if icon:
        b += box(icon(), x + w / 2 - icon_size / 2, y + (h - lip) * 0.42 - icon_size / 2, icon_size)
    if label:
        b += text(x + w / 2, y + h - lip - 14, label, label_size, "#fff", darker(color, 0.6), 2.5)
    return b


def review():
    w, h = 458, 179
    b = page_panel(w, h)
    cx = w / 2 - 140  # hot spot centre (-140, 85), 200 x 179: the whole card is the button
    stars = "".join(star(cx + (i - 2) * 25, 104, 10, YELLOW, darker(ORANGE, 0.85), 2) for i in range(5))
    b += card_button(cx - 76, 14, 152, 154, CORAL, label="Rate us", label_size=24,
                     extra=path(heart_d(cx, 58, 28), "#fff") + stars)
    b += text(318, 66, "Enjoying the game?", 24, PANEL_INK)
    for i, t in enumerate(["A review helps other", "parents find a game", "their child will love."]):
        b += text(318, 100 + 22 * i, t, 16, "#5d5580", weight="normal")
    return b


def store():
    w, h = 538, 199
    b = page_panel(w, h)
    colors = [ORANGE, GREEN, CORAL, PURPLE, CYAN, MAGENTA]
    for i, c in enumerate(colors):
        x, y = 30 + 62 * (i % 3), 28 + 62 * (i // 3)
        b += rrect(x, y, 52, 52, 12, c, darker(c), 3) + shine(x + 16, y + 12, 12, 5, 0.35, -15)
        b += star(x + 26, y + 28, 12, "#fff")
    b += text(394, 62, "Our apps", 30, PANEL_INK)
    b += text(394, 94, "More games for little learners", 16, "#5d5580", weight="normal")
    b += button_art(w / 2 + 125, 199 - 25, 286, 46, GREEN, "Our apps", icon_grid)
    return b


def connect():
    w, h = 488, 175
    b = page_panel(w, h)
    # mail spot centred (-135, 120), 135 x 120; social spot centred (125, 50), 135 x 120
    mx, sx = w / 2 - 135, w / 2 + 125
    b += text(mx, 42, "Say hello!", 26, PANEL_INK)
    b += card_button(mx - 63, 66, 126, 102, CYAN, icon_mail, "Write to us", 44, 17)
    b += card_button(sx - 63, 8, 126, 100, PURPLE, icon_chat, "Follow us", 44, 17)
    b += text(sx, 138, "We read every message", 15, "#5d5580", weight="normal")
    b += text(sx, 158, "and answer soon.", 15, "#5d5580", weight="normal")
    return b


image(P + "logo.png", 184.5, 76.5, logo(185, 77))
image(P + "slidebg.png", 219, 45, rrect(2, 2, 215, 41, 20.5, "#fff", "#9fd7ee", 3, ' fill-opacity="0.9"'))
for name, color, icon in TAB:
    image(P + f"{name}.png", 33, 33, circle(16.5, 16.5, 15, "#eef6fb", "#9fd7ee", 2) + box(icon("#8fb9cc"), 7.5, 7.5, 18))
    image(P + f"{name}-on.png", 33, 33, circle(16.5, 16.5, 15, color, darker(color), 2) + box(icon(), 7.5, 7.5, 18))
image(P + "btnback.png", 45, 45, round_button(45, ORANGE, icon_arrow()))
image(P + "kids.png", 528, 239, kids())
image(P + "ManageConsent.png", 147.5, 25,
      pill_button(148, 25, "#8f86ad") + text(74, 16, "Manage consent", 12, "#fff", weight="bold"))
image(P + "review.png", 458, 179, review())
image(P + "store.png", 538, 199, store())
image(P + "connect.png", 488, 175, connect())
image("common/Images/close.png", 42, 42, round_button(42, CORAL, icon_cross()))
image("common/Images/check.png", 19, 18, line("M3 9.5 L8 14.5 L16 4", darker(GREEN), 5.5) + line("M3 9.5 L8 14.5 L16 4", GREEN, 3))
image(P + "prev.png", 24.75, 24.75, round_button(25, CYAN, icon_chevron(direction=-1)))
image(P + "next.png", 24.75, 24.75, round_button(25, CYAN, icon_chevron(direction=1)))
image(P + "pg-inactive.png", 12, 12, circle(6, 6, 4.8, "#fff", "#9fd7ee", 1.6))
image(P + "pg-active.png", 12, 12, circle(6, 6, 4.8, CYAN, darker(CYAN), 1.6))


def example_banner(w, h, title, color, glyphs):
    b = rrect(1, 1, w - 2, h - 2, h * 0.08, lighter(color, 0.7), darker(color), 3)
    for i, (ch, c) in enumerate(zip(glyphs, [ORANGE, GREEN, CORAL])):
        b += (f'<text x="{w * 0.1 + i * h * 0.17:g}" y="{h * 0.68:g}" font-family="Andika" font-weight="bold" '
              f'font-size="{h * 0.34:g}" text-anchor="middle" fill="{c}" stroke="#fff" stroke-width="{h * 0.03:g}" '
              f'paint-order="stroke">{ch}</text>')
    b += text(w * 0.66, h * 0.45, title, h * 0.12, darker(color, 0.55))
    b += text(w * 0.66, h * 0.64, "Example app", h * 0.09, darker(color, 0.45), weight="normal")
    b += rrect(w - h * 0.38, h * 0.08, h * 0.3, h * 0.1, h * 0.05, "#fff")
    b += text(w - h * 0.23, h * 0.155, "EXAMPLE", h * 0.055, darker(color, 0.5))
    return b


image("common/Images/moreapps/banner1.png", 614.4, 300, example_banner(615, 300, "Counting Garden", GREEN, "123"))
image("common/Images/moreapps/banner2.png", 614.4, 300, example_banner(615, 300, "Shape Parade", PURPLE, "◆●▲"))
