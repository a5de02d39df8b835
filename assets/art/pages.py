"""Info scene, parental gates, info panel and the more-apps badge and page."""
from kit import *
import interface
import parents

INK2 = "#5d5580"


def white_icon(w, h, icon):
    s = min(w, h)
    return box(icon(), (w - s) / 2, (h - s) / 2, s)


# --- info scene -------------------------------------------------------------------
S = "common/Images/scene-info/"
body, defs = interface.backdrop(1124, 576)
image(S + "main-bg.png", 1124, 576, body, ALL3, defs)
image(S + "logo.png", 121, 53, parents.logo(121, 53))
image(S + "button-bg.png", 25, 25, circle(12.5, 12.5, 11.5, "#fff"))
image(S + "btn-moreapps.png", 20, 18, white_icon(20, 18, icon_grid))
image(S + "btn-rate.png", 21, 20, white_icon(21, 20, icon_heart))
image(S + "btn-info.png", 5, 18, circle(2.5, 2.5, 2.2, "#fff") + rrect(0.5, 6, 4, 12, 2, "#fff"))
image(S + "btn-connect.png", 22, 20, white_icon(22, 20, icon_mail))
image(S + "arrow-next.png", 15, 23, line("M4 3 L12 11.5 L4 20", darker(ORANGE), 6) + line("M4 3 L12 11.5 L4 20", ORANGE, 3.5))
image(S + "arrow-prev.png", 15, 23, line("M11 3 L3 11.5 L11 20", darker(ORANGE), 6) + line("M11 3 L3 11.5 L11 20", ORANGE, 3.5))
image(S + "button-home.png", 41, 36, round_button(36, ORANGE, icon_house(door=darker(ORANGE, 0.85)), cx=20.5, cy=18))


def info_page(w, h, title, lines, extra=""):
    b = parents.page_panel(w, h) + text(w / 2, 34, title, 22, parents.PANEL_INK)
    for i, t in enumerate(lines):
        b += text(w / 2, 62 + 20 * i, t, 14, INK2, weight="normal")
    return b + extra


image(S + "review.png", 251.25, 189.75, info_page(252, 190, "Rate us", ["Enjoying the game?", "Tell other parents!"],
      "".join(star(126 + (i - 2) * 28, 118, 11, YELLOW, darker(ORANGE, 0.85), 2.5) for i in range(5))
      + group(pill_button(110, 30, CORAL) + text(55, 20, "Rate us", 15, "#fff", darker(CORAL, 0.6), 2), 71, 145)))
# The contact button of the about page is drawn by the scene over its touch area, which
# keeps its place when the picture moves on wide screens: the bottom band stays clear.
image(S + "about.png", 321.75, 225, info_page(322, 225, "About", [
    "Children rebuild letters from pieces,", "hear their names and watch them dance.",
    "Made for ages 3 to 6.", "Questions? Write to us."],
    "".join(f'<text x="{24 + 17 * i}" y="{38 - 5 * (i % 2)}" font-family="Andika" font-weight="bold" font-size="22" '
            f'text-anchor="middle" fill="{c}" stroke="{darker(c, 0.7)}" stroke-width="1.5" paint-order="stroke">{ch}</text>'
            for i, (ch, c) in enumerate(zip("abc", [ORANGE, GREEN, CORAL])))
    + star(294, 30, 11, YELLOW, darker(ORANGE, 0.85), 2)))
# two 90 x 90 touch areas 25 below the top: mail from 125 left of the centre line, social from 15 right of it
image(S + "connect.png", 250.5, 144.75, parents.page_panel(251, 145)
      + round_button(70, CYAN, icon_mail(), 125.5 - 125 + 45, 25 + 42) + text(45.5, 132, "Mail us", 15, parents.PANEL_INK)
      + round_button(70, PURPLE, icon_chat(), 125.5 + 15 + 45, 25 + 42) + text(185.5, 132, "Follow us", 15, parents.PANEL_INK))
colors = [ORANGE, GREEN, CORAL, PURPLE, CYAN, MAGENTA, TANGERINE]
names = ["Counting Garden", "Shape Parade", "Color Splash", "Animal Sounds", "Tiny Builders", "Music Box", "Puzzle Zoo"]
glyphs = ["123", "◆●▲", "●●●", "moo", "■▲■", "♪♫♪", "ABC"]
for i in range(7):
    image(S + f"appdata/banner{i + 1}.png", 204.8, 100,
          parents.example_banner(205, 100, names[i], colors[i], glyphs[i]))

# --- parental gates ---------------------------------------------------------------
V2 = "common/Images/V2/"
image(V2 + "parental-panel.png", 249.5, 315, panel(2, 2, 246, 311, 24, "#ffffff", PURPLE, 4))
image(V2 + "parental-title.png", 213, 36.5,
      pill_button(213, 37, PURPLE) + text(106.5, 24, "Ask a grown-up", 19, "#fff", darker(PURPLE, 0.6), 2))
image(V2 + "close.png", 35.4, 36.6, round_button(35, CORAL, icon_cross(), cx=18, cy=18.5))
image(V2 + "parental-number.png", 48.5, 49.5,
      rrect(2, 3, 45, 45, 12, "#d9d4e8") + rrect(2, 1.5, 45, 44, 12, "#ffffff", "#c9c1de", 2.5))
G = "common/Images/parent-gate/"


def padlock(cx, cy, s):
    """A padlock about 2s wide, its body's centre at (cx, cy)."""
    ink = darker(ORANGE, 0.6)
    b = line(f"M{cx - s * 0.52} {cy - s * 0.3} V{cy - s * 0.75} A{s * 0.52} {s * 0.52} 0 0 1 {cx + s * 0.52} "
             f"{cy - s * 0.75} V{cy - s * 0.3}", "#b9c3cf", s * 0.22)
    b += line(f"M{cx - s * 0.52} {cy - s * 0.3} V{cy - s * 0.75} A{s * 0.52} {s * 0.52} 0 0 1 {cx + s * 0.52} "
              f"{cy - s * 0.75} V{cy - s * 0.3}", "#e6ebf1", s * 0.1)
    b += rrect(cx - s, cy - s * 0.55 + s * 0.08, 2 * s, s * 1.5, s * 0.28, darker(ORANGE, 0.62))
    b += rrect(cx - s, cy - s * 0.55, 2 * s, s * 1.5, s * 0.28, ORANGE, darker(ORANGE), s * 0.07)
    b += shine(cx - s * 0.5, cy - s * 0.32, s * 0.4, s * 0.14, 0.4)
    b += circle(cx, cy + s * 0.05, s * 0.2, ink) + rrect(cx - s * 0.08, cy + s * 0.1, s * 0.16, s * 0.42, s * 0.08, ink)
    return b


def key(x, y, s):
    """A key lying to the right of its bow at (x, y)."""
    c, ink = YELLOW, darker(ORANGE, 0.75)
    b = circle(x, y, s * 0.5, c, ink, s * 0.08) + circle(x, y, s * 0.2, "#fff", ink, s * 0.06)
    b += path(f"M{x + s * 0.45} {y - s * 0.13} H{x + s * 1.9} V{y + s * 0.13} H{x + s * 1.75} V{y + s * 0.45} "
              f"H{x + s * 1.5} V{y + s * 0.13} H{x + s * 1.3} V{y + s * 0.35} H{x + s * 1.08} V{y + s * 0.13} "
              f"H{x + s * 0.45} Z", c, ink, s * 0.08)
    return b


# The question and the answers stand right of the panel's centre and below it (the gate
# places them there): a band with the lock above them, clear of both rows.
image(G + "parent_lock.png", 538, 366,
      panel(2, 2, 534, 362, 30, "#ffffff", CYAN, 5) + rrect(24, 24, 490, 318, 20, "none", lighter(CYAN, 0.5), 2.5,
                                                           ' stroke-dasharray="2 8"')
      + rrect(40, 38, 458, 142, 22, lighter(CYAN, 0.86)) + padlock(150, 118, 46) + key(300, 112, 44)
      + "".join(star(x, y, r, YELLOW, darker(ORANGE, 0.85), 2.5) for x, y, r in
                [(440, 70, 12), (470, 118, 8), (420, 150, 9), (72, 70, 8), (232, 64, 7)]))
image(G + "pl_close.png", 42, 42, round_button(42, CORAL, icon_cross()))
image(G + "answer-button.png", 92, 60, pill_button(92, 60, ORANGE))
image(G + "button_error.png", 44, 44, circle(22, 22, 19, "#fff", RED, 4) + box(icon_cross(RED, 16), 7, 7, 30))

# --- info panel -----------------------------------------------------------------------
V = V2 + "Parents/"
# The slides show from 68 to 300 down the picture, the tabs below them: a band above the
# slides under the close button, and a soft strip behind the tabs.
image(V + "panel.png", 500.5, 350, panel(2, 2, 497, 346, 28, "#ffffff", CYAN, 5)
      + rrect(12, 11, 477, 50, 18, lighter(CYAN, 0.86))
      + "".join(circle(40 + 26 * i, 36, 5 - (i % 2) * 1.5, [ORANGE, GREEN, CORAL, PURPLE][i % 4]) for i in range(6))
      + rrect(150, 302, 200, 38, 19, lighter(CYAN, 0.9)))
# The panel's slide box shows about the top 227 of the picture's 239: the card ends above that.
about = parents.page_panel(424, 222) + text(212, 38, "About this game", 22, parents.PANEL_INK)
for i, t in enumerate(["Your child rebuilds letters from pieces, hears each",
                       "letter's name and sees it come alive and dance.",
                       "Made for ages 3 to 6: no reading, no timers, no scores."]):
    about += text(212, 66 + 20 * i, t, 14, INK2, weight="normal")
about += text(212, 136, "Thank you for playing with us!", 15, parents.PANEL_INK)
for i, (ch, c) in enumerate(zip("AbCd", [ORANGE, GREEN, CORAL, PURPLE])):
    x = 152 + 40 * i
    about += rrect(x - 17, 156 + 4 * (i % 2), 34, 36, 9, lighter(c, 0.7), c, 2.5)
    about += text(x, 184 + 4 * (i % 2), ch, 26, c, darker(c, 0.7), 1.5)
about += star(92, 176, 11, YELLOW, darker(ORANGE, 0.85), 2) + star(332, 176, 11, YELLOW, darker(ORANGE, 0.85), 2)
image(V + "aboutUs.png", 424, 239, about)
image(V + "like-art.png", 173.5, 219,
      path(heart_d(87, 100, 62), CORAL, darker(CORAL), 5) + shine(62, 72, 16, 8, 0.5, -30)
      + "".join(star(87 + (i - 1) * 48, 196, 16, YELLOW, darker(ORANGE, 0.85), 3) for i in range(3)))
image(V + "likeOrReview.png", 178.5, 118,
      pill_button(179, 60, CORAL) + text(89, 38, "Rate us", 24, "#fff", darker(CORAL, 0.6), 2)
      + "".join(star(89 + (i - 2) * 30, 92, 12, YELLOW, darker(ORANGE, 0.85), 2.5) for i in range(5)))
image(V + "contact-image.png", 328.5, 131.5,
      round_button(100, CYAN, icon_mail(), 90, 66) + round_button(100, PURPLE, icon_chat(), 238, 66))
image(V + "mail.png", 160, 67.5, pill_button(160, 68, CYAN) + box(icon_mail(), 12, 16, 30) + text(94, 40, "Contact us", 17, "#fff", darker(CYAN, 0.6), 2))
image(V + "fb.png", 173, 70, pill_button(173, 70, PURPLE) + box(icon_chat(), 14, 17, 30) + text(102, 42, "Follow us", 18, "#fff", darker(PURPLE, 0.6), 2))
for name, color, icon in [("info", CYAN, icon_info), ("heart", CORAL, icon_heart), ("like", GREEN, icon_mail)]:
    image(V + f"buttons/{name}-on.png", 34, 34, circle(17, 17, 15.5, color, darker(color), 2) + box(icon(), 8, 8, 18))
    image(V + f"buttons/{name}-off.png", 34, 34, circle(17, 17, 15.5, "#eef6fb", "#9fd7ee", 2) + box(icon("#8fb9cc"), 8, 8, 18))

# --- more-apps badge and page -----------------------------------------------------------


def badge():
    # The app icon shows through a round window: a radius-26 circle at (3.6, 3) of the badge
    # drawn at the usual 1.25 scale, so 20.8 units round (23.7, 23.2) in the picture.
    cx, cy, r = 23.7, 23.2, 20.8
    pill = "M24 6 H89 A16.5 16.5 0 0 1 89 39 H24 Z"
    b = (f'<mask id="hole"><rect width="107" height="46" fill="#fff"/>{circle(cx, cy, r, "#000")}</mask>'
         f'<g mask="url(#hole)">{path(pill, TANGERINE, darker(TANGERINE), 2.5)}</g>')
    b += rrect(48, 9, 40, 7, 3.5, "#fff", extra=' fill-opacity="0.3"')
    b += box(icon_grid(), 57, 9.5, 27)
    b += circle(cx, cy, r + 1.2, "none", "#fff", 3.5) + circle(cx, cy, r + 2.8, "none", darker(TANGERINE), 1.5)
    return b


image(V2 + "more-apps.png", 107, 45.5, badge())
for i in range(6):
    c = colors[i]
    image(V2 + f"icons/app{i + 1}.png", 132, 132,
          f'<rect width="132" height="132" fill="{lighter(c, 0.55)}"/>' + circle(66, 66, 44, c, darker(c), 5)
          + box([icon_play, icon_heart, icon_note, icon_grid, icon_check, icon_chat][i](), 36, 36, 60)
          + circle(104, 26, 10, "#fff", extra=' fill-opacity="0.6"'))
M = V2 + "MoreApps/"
# The icon stands 5 above the frame's centre: its window is at the top, a lip below it.
image(M + "icon-frame.png", 144, 145,
      path("M14 0.5 H130 A13.5 13.5 0 0 1 143.5 14 V131 A13.5 13.5 0 0 1 130 144.5 H14 A13.5 13.5 0 0 1 0.5 131 V14 "
           "A13.5 13.5 0 0 1 14 0.5 Z M17 4 A9 9 0 0 0 8 13 V122.5 A9 9 0 0 0 17 131.5 H127 A9 9 0 0 0 136 122.5 V13 "
           "A9 9 0 0 0 127 4 Z", "#ffffff", "#9fd7ee", 1.5, ' fill-rule="evenodd"')
      + rrect(40, 136, 64, 4, 2, "#cfe9f5"))
spin = "".join(circle(19.5 + 14 * math.cos(math.radians(i * 45)), 20 + 14 * math.sin(math.radians(i * 45)), 2 + i * 0.35,
                      "#fff", extra=f' fill-opacity="{0.3 + i * 0.09:.2f}"') for i in range(8))
image(V2 + "loading-white.png", 38.75, 39.75, spin)


def blob_d(cx, cy, r, seed, n=12, wobble=0.28):
    import random
    rnd = random.Random(seed)
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        rr = r * (1 - wobble / 2 + rnd.random() * wobble)
        pts.append((cx + rr * math.cos(a), cy + rr * 0.62 * math.sin(a)))
    mids = [((pts[i][0] + pts[(i + 1) % n][0]) / 2, (pts[i][1] + pts[(i + 1) % n][1]) / 2) for i in range(n)]
    d = f"M{mids[-1][0]:.1f} {mids[-1][1]:.1f}"
    for i in range(n):
        d += f" Q{pts[i][0]:.1f} {pts[i][1]:.1f} {mids[i][0]:.1f} {mids[i][1]:.1f}"
    return d + " Z"


def splat(w, h, seed, color, flip=False):
    b = path(blob_d(w * 0.36, h * 0.34, w * 0.42, seed), color)
    b += path(blob_d(w * 0.3, h * 0.3, w * 0.26, seed + 1), lighter(color, 0.3))
    for x, y, r in [(0.8, 0.3, 0.07), (0.9, 0.55, 0.04), (0.62, 0.78, 0.05), (0.2, 0.86, 0.035)]:
        b += circle(w * x, h * y, w * r, color)
    return group(b, w, h, -1, -1) if flip else b


image(M + "splat.png", 1024, 20, path("M0 0 H1024 V8 " + " ".join(
    f"Q{1024 - 32 * i - 16} {18 if i % 2 else 12} {1024 - 32 * (i + 1)} 8" for i in range(32)) + " Z", lighter(CYAN, 0.35)))
image(M + "spat-top.png", 230, 99.5, splat(230, 100, 3, lighter(CYAN, 0.2)))
image(M + "spat-bottom.png", 230, 99.5, splat(230, 100, 5, lighter(MAGENTA, 0.35), True))


def figure(w, h, color, glyph):
    b = path(f"M{w * 0.5} {h * 0.06} C{w * 0.95} {h * 0.06} {w * 0.98} {h * 0.5} {w * 0.92} {h * 0.96} H{w * 0.08} "
             f"C{w * 0.02} {h * 0.5} {w * 0.05} {h * 0.06} {w * 0.5} {h * 0.06} Z", color, darker(color), 3)
    return b + face(w / 2, h * 0.48, w * 0.7)


image(M + "fig1.png", 68, 72.5, figure(68, 73, GREEN, "a"))
image(M + "fig2.png", 86, 91.5, figure(86, 92, ORANGE, "b"))
image(M + "fig3.png", 63.5, 63.5, figure(64, 64, PURPLE, "c"))
image(M + "btn-back.png", 42.5, 42.5, round_button(43, ORANGE, icon_arrow()))
image(M + "pg-inactive.png", 13, 15, circle(6.5, 7.5, 5.2, ORANGE, darker(ORANGE), 1.8))
image(M + "pg-active.png", 13, 15, circle(6.5, 7.5, 5.2, "#fff", "#b7a9d6", 1.8))
image(M + "btn-prev.png", 42, 47.5, round_button(42, CYAN, icon_chevron(direction=-1), cy=24))
image(M + "btn-next.png", 42, 47.5, round_button(42, CYAN, icon_chevron(direction=1), cy=24))
