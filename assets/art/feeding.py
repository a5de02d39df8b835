"""The feeding game's art (Assets/Tuvenna/Games/Feeding): its sheet (the unicorn at the
table, her eyes and mouths, the chef, six foods and their buttons, plate and table, the
clock and the bar, the hanging lamp), the warm kitchen behind, the pie's mask and brush.

The unicorn faces the child here, so her head and body are drawn from the rig's parts
and colours turned to the front: the game sets her eyes and mouth as sprites on the
head, two eyes side by side. The role frames are named so that the byte-wise sort of
the names puts each on the number the game asks for (chef 10-14, eyes 17-19, mouths
26-32).
"""
import math

from kit import *
import pony_rig as rig

FOLDER = "Assets/Tuvenna/Games/Feeding/"
SHEET = FOLDER + "Feeding"

WOOD = "#d98f4e"
WOOD_INK = darker(WOOD, 0.62)
CLOTH = "#ff8a8a"


# --- the unicorn, front on ---------------------------------------------------------------

def u_head():
    # 170 x 180, the neck at (85, 144): the pivot the game turns her head about.
    ink, coat = rig.COAT_INK, rig.COAT
    b = ""
    # mane locks behind the head, either side
    b += path("M30 70 C6 96 10 140 30 168 C40 140 40 110 52 86 Z", rig.LOCKS[0], rig.LOCK_INK, 3)
    b += path("M140 70 C164 96 160 140 140 168 C130 140 130 110 118 86 Z", rig.LOCKS[1], rig.LOCK_INK, 3)
    b += group(rig.ear(rig.COAT_SHADE), 44, 62, 1.1, rot=-28)
    b += group(rig.ear(), 126, 62, 1.1, rot=28)
    b += ellipse(85, 104, 58, 52, coat, ink, 4.5)
    b += ellipse(85, 146, 42, 28, rig.MUZZLE, ink, 3.5)
    b += ellipse(85, 120, 54, 26, coat)                     # the cheeks run into the muzzle
    b += ellipse(64, 140, 3.4, 4.6, darker(ink, 0.8)) + ellipse(106, 140, 3.4, 4.6, darker(ink, 0.8))
    b += ellipse(46, 126, 11, 7, rig.BLUSH, extra=' fill-opacity="0.5"')
    b += ellipse(124, 126, 11, 7, rig.BLUSH, extra=' fill-opacity="0.5"')
    b += group(rig.horn(), 85, 58, 0.9)
    b += group(rig.forelock(), 92, 62, 1.0)
    b += shine(60, 72, 16, 6, 0.6, -18)
    return 170, 180, b


def u_body():
    # 150 x 120: shoulders and chest, the front hooves resting forward on the table's edge.
    ink, coat = rig.COAT_INK, rig.COAT
    b = path("M14 120 C10 70 36 34 75 32 C114 34 140 70 136 120 Z", coat, ink, 4.5)
    b += path("M48 40 C44 20 60 4 75 4 C90 4 106 20 102 40 Z", coat, ink, 4)        # the neck
    b += path("M50 44 C60 54 90 54 100 44", coat)
    b += path("M58 62 C66 76 84 76 92 62 C86 86 64 86 58 62 Z", rig.COAT_SHADE)     # chest
    for x in (36, 114):
        b += rrect(x - 15, 70, 30, 46, 14, coat, ink, 3.2)
        b += rrect(x - 17, 98, 34, 20, 8, rig.HOOF, rig.HOOF_INK, 3.2)
        b += line(f"M{x - 10} 104 H{x + 6}", "#fff", 2.2, ' stroke-opacity="0.5"')
    b += shine(46, 50, 14, 5, 0.5, -30)
    return 150, 120, b


def eye(kind):
    # 28 x 32, drawn as her right eye (the game mirrors it for the left); lashes outward.
    if kind == "open":
        b = ellipse(14, 17, 11, 13.5, "#fff", INK, 2.4)
        b += ellipse(13, 19, 7.5, 9.5, rig.IRIS) + ellipse(13, 20, 4.2, 5.4, INK)
        b += circle(10.5, 15, 2.8, "#fff") + circle(16, 24, 1.3, "#fff")
        b += line("M23 9 q3 -2 4 -6 M25 13 q2 -1 3 -4", INK, 2)
    elif kind == "wink":
        b = line("M3 18 Q14 26 25 18", INK, 3.2) + line("M24 18 q2 -1 4 -4 M22 21 q3 0 5 -2", INK, 2)
    else:   # smile
        b = line("M3 20 Q14 6 25 20", INK, 3.4) + line("M24 17 q2 -2 3 -6 M21 13 q2 -3 2 -6", INK, 2)
    return b


def mouth(kind):
    # 48 x 30 on the muzzle.
    lip, inside, tongue = darker(rig.COAT_INK, 0.7), "#c2416b", "#ff9ab8"
    if kind == "bite":
        return ellipse(24, 15, 12, 11, inside, lip, 2.4) + ellipse(24, 21, 7, 3.5, tongue) + rrect(17, 5, 14, 4, 2, "#fff")
    if kind in ("chew1", "chew2", "chew3"):
        dx = {"chew1": -4, "chew2": 0, "chew3": 4}[kind]
        b = path(f"M{10 + dx} 14 Q{24 + dx} {24 if kind == 'chew2' else 20} {38 + dx} 14", "none", lip, 2.8)
        b += ellipse(12 + dx if dx <= 0 else 36 + dx, 14, 4, 3, rig.BLUSH, extra=' fill-opacity="0.7"')
        return b
    if kind == "spare":
        return ellipse(24, 15, 6, 5, inside, lip, 2.2)
    if kind == "lick":
        return line("M10 12 Q24 22 38 12", lip, 2.8) + path("M28 15 Q36 26 42 16 Q36 14 28 15 Z", tongue, lip, 1.8)
    return line("M12 12 Q24 22 36 12", lip, 2.8)   # resting smile


# --- the chef --------------------------------------------------------------------------

SKIN = "#ffd2b0"
SKIN_INK = darker(SKIN, 0.62)
JACKET = "#ffffff"
JACKET_INK = "#9a8fb8"
SCARF = CORAL


def chef(arms):
    """140 x 180, standing on the bottom edge; `arms` give the two hands' places."""
    (lx, ly), (rx, ry) = arms
    b = ""
    for sx, (hx, hy) in ((50, (lx, ly)), (90, (rx, ry))):   # sleeves behind the body
        b += line(f"M{sx} 112 Q{(sx + hx) / 2} {min(hy, 112) + 10} {hx} {hy}", JACKET_INK, 20)
        b += line(f"M{sx} 112 Q{(sx + hx) / 2} {min(hy, 112) + 10} {hx} {hy}", JACKET, 15)
        b += circle(hx, hy, 9, SKIN, SKIN_INK, 2.6)
    b += path("M36 180 C30 140 40 106 70 104 C100 106 110 140 104 180 Z", JACKET, JACKET_INK, 3.4)
    b += path("M50 130 H90 L94 180 H46 Z", lighter(CYAN, 0.55), darker(CYAN, 0.8), 2.6)   # apron
    for y in (118, 134, 150):
        b += circle(70, y, 2.6, JACKET_INK)
    b += path("M54 104 Q70 118 86 104 L80 98 Q70 106 60 98 Z", SCARF, darker(SCARF), 2.4)
    b += circle(70, 78, 24, SKIN, SKIN_INK, 3)
    b += circle(45, 80, 6, SKIN, SKIN_INK, 2.4) + circle(95, 80, 6, SKIN, SKIN_INK, 2.4)
    b += eyes(70, 74, 9, 3.2)
    b += cheeks(70, 84, 15, 4)
    b += path("M56 88 Q63 82 70 88 Q77 82 84 88 Q78 94 70 90 Q62 94 56 88 Z", "#8a5a32", darker("#8a5a32"), 1.6)
    b += smile(70, 94, 12)
    # the tall hat
    b += rrect(48, 44, 44, 14, 5, "#fff", JACKET_INK, 3)
    b += path("M50 46 C36 44 32 22 46 16 C48 4 64 0 70 8 C78 0 94 4 94 16 C108 22 104 44 90 46 Z",
              "#fff", JACKET_INK, 3)
    b += line("M62 44 V30 M78 44 V30", JACKET_INK, 2)
    return b


CHEF_POSES = {
    "chef-a": ((26, 40), (114, 40)),     # both arms up
    "chef-b": ((40, 140), (116, 52)),    # one arm up
    "chef-c": ((26, 120), (114, 120)),   # spare: arms out low
    "chef-d": ((56, 140), (84, 140)),    # at rest, hands on the apron
    "chef-e": ((20, 80), (120, 80)),     # arms wide
}


# --- foods, plate and buttons ------------------------------------------------------------

def apple():
    b = path("M40 18 C56 8 74 20 70 40 C68 58 54 68 40 62 C26 68 12 58 10 40 C6 20 24 8 40 18 Z",
             RED, darker(RED), 3)
    b += line("M40 18 Q42 8 46 4", "#7a4a26", 3.4)
    b += path("M44 10 Q56 2 62 10 Q52 16 44 10 Z", GREEN, darker(GREEN), 2)
    return b + shine(26, 30, 7, 4, 0.6, -30)


def carrot():
    b = path("M22 20 Q40 14 54 24 L24 66 Q16 60 22 20 Z", TANGERINE, darker(TANGERINE), 3,
             ' transform="rotate(-20 40 40)"')
    b += line("M30 30 l8 3 M28 42 l8 3 M26 54 l6 2", darker(TANGERINE), 2, ' transform="rotate(-20 40 40)"')
    for d in ("M46 18 Q48 2 56 4 Q52 12 50 20", "M50 20 Q62 8 70 14 Q60 16 52 24", "M44 18 Q38 4 44 2 Q46 10 48 18"):
        b += path(d + " Z", GREEN, darker(GREEN), 2)
    return b


def cake():
    b = path("M10 40 L70 24 L70 62 L10 62 Z", "#ffe9b8", "#c9995a", 3)
    b += path("M10 40 L70 24 L70 36 L10 50 Z", "#ff9ac8", darker("#ff9ac8"), 2.4)
    b += line("M10 54 L70 44", "#ff9ac8", 4)
    b += circle(58, 20, 7, RED, darker(RED), 2) + line("M58 13 q2 -6 6 -8", "#7a4a26", 2)
    return b


def cookie():
    b = circle(40, 38, 27, "#e0a862", "#a8723a", 3)
    for x, y in [(30, 28), (48, 26), (54, 42), (36, 46), (28, 40), (44, 54)]:
        b += ellipse(x, y, 3.6, 3, "#6b3e1e")
    return b + shine(28, 22, 8, 3, 0.5, -30)


def strawberry():
    b = path("M40 64 C20 54 10 36 16 24 C24 14 56 14 64 24 C70 36 60 54 40 64 Z", RED, darker(RED), 3)
    for x, y in [(28, 30), (40, 28), (52, 30), (32, 42), (46, 42), (40, 54)]:
        b += ellipse(x, y, 1.6, 2.4, YELLOW)
    b += path("M24 20 L34 14 L40 6 L46 14 L56 20 L44 22 L40 28 L36 22 Z", GREEN, darker(GREEN), 2)
    return b


def corn():
    b = path("M30 8 C44 4 52 20 50 40 C48 58 42 66 36 66 C28 64 24 52 24 36 C24 20 24 10 30 8 Z",
             YELLOW, darker(ORANGE), 3)
    for y in range(16, 62, 8):
        b += line(f"M27 {y} H50", darker(ORANGE, 0.9), 1.4, ' stroke-opacity="0.7"')
    b += path("M36 66 C18 60 10 40 16 22 C22 40 28 52 40 62 Z", GREEN, darker(GREEN), 2.4)
    b += path("M36 66 C52 62 62 44 58 26 C52 44 46 54 34 62 Z", GREEN, darker(GREEN), 2.4)
    return b


FOODS = [apple, carrot, cake, cookie, strawberry, corn]
BUTTON_COLOURS = [CORAL, ORANGE, MAGENTA, TANGERINE, RED, GREEN]


def food_button(k):
    col = BUTTON_COLOURS[k]
    b = rrect(4, 8, 112, 80, 18, darker(col, 0.7))
    b += rrect(4, 3, 112, 80, 18, "#fff", darker(col, 0.75), 4)
    b += rrect(11, 10, 98, 66, 13, lighter(col, 0.7))
    return b + group(FOODS[k](), 24, 6, 0.9)


def plate():
    return (ellipse(55, 17, 53, 12, "#e8e4f4", "#9a8fb8", 3) + ellipse(55, 15, 36, 7, "#fff")
            + line("M24 12 Q55 4 86 12", "#fff", 2, ' stroke-opacity="0.8"'))


def table():
    # Seen from the front and a little above: the top is a deep band, the plates stand on
    # it 35 below its far edge at the game's scale, and the unicorn and the chef, standing
    # behind, are hidden below their waists.
    w, h = 460, 260
    b = path("M10 2 H450 L460 62 H0 Z", lighter(WOOD, 0.25), WOOD_INK, 4)   # the top
    b += line("M24 14 H436", "#fff", 3, ' stroke-opacity="0.5"')
    b += rrect(0, 58, 460, 202, 10, CLOTH, darker(CLOTH, 0.7), 4)          # cloth front
    for x in range(18, 460, 48):
        b += rrect(x, 60, 24, 190, 0, "#fff", extra=' fill-opacity="0.45"')
    b += path("M0 248 " + " ".join(f"Q{x + 20} 264 {x + 40} 248" for x in range(0, 460, 40)) + " V260 H0 Z",
              darker(CLOTH, 0.85))
    return w, h, b


# --- clock and bar ---------------------------------------------------------------------

def clock_base():
    b = circle(50, 54, 44, darker(ORANGE, 0.7))
    b += circle(50, 50, 44, ORANGE, darker(ORANGE, 0.7), 4)
    b += circle(50, 50, 35, "#fff", darker(ORANGE, 0.7), 2.4)
    for i in range(12):
        a = math.radians(i * 30)
        r0 = 28 if i % 3 else 25
        b += line(f"M{50 + r0 * math.sin(a):.1f} {50 - r0 * math.cos(a):.1f} L{50 + 32 * math.sin(a):.1f} "
                  f"{50 - 32 * math.cos(a):.1f}", INK, 2.6 if i % 3 == 0 else 1.6)
    b += rrect(42, 0, 16, 8, 3, darker(ORANGE, 0.8))
    return b + shine(34, 22, 10, 4, 0.5, -30)


def clock_arrow():
    return path("M5 0 L9 36 Q9 43 5 43 Q1 43 1 36 Z", INK) + circle(5, 39.6, 3.4, CORAL, INK, 1.4)


BAR_W, BAR_H, FILL_W, FILL_H = 260, 26, 257, 24


def bar_base():
    return rrect(1, 1, BAR_W - 2, BAR_H - 2, 12, "#f2f2f2", "#bdbdbd", 2)


def bar_fill():
    return rrect(0, 2, FILL_W, FILL_H - 4, 10, GREEN, darker(GREEN), 2) + rrect(6, 5, FILL_W - 12, 5, 2.5, "#fff",
                                                                                    extra=' fill-opacity="0.45"')


def bar_target():
    return rrect(4, 1, 16, 32, 6, CORAL, darker(CORAL), 2.6) + rrect(8, 5, 4, 20, 2, "#fff", extra=' fill-opacity="0.5"')


def progress_chef():
    b = circle(22, 23.5, 19, darker(CYAN, 0.7)) + circle(22, 22, 19, "#fff", CYAN, 3)
    b += rrect(13, 24, 18, 7, 2.5, "#fff", JACKET_INK, 2)
    b += path("M14 25 C6 24 6 12 13 10 C15 4 21 4 22 8 C25 4 31 4 31 10 C38 12 38 24 30 25 Z", "#fff", JACKET_INK, 2)
    return b


def progress_star():
    return star(20, 21, 18, YELLOW, darker(ORANGE, 0.8), 2.6) + shine(15, 14, 4, 2, 0.6, -30)


def top_light():
    w, h = 320, 160
    defs = ('<radialGradient id="glow" cx="0.5" cy="0.4" r="0.5"><stop offset="0" stop-color="#fff3b0" '
            'stop-opacity="0.9"/><stop offset="1" stop-color="#fff3b0" stop-opacity="0"/></radialGradient>')
    b = f'<defs>{defs}</defs><ellipse cx="160" cy="100" rx="160" ry="60" fill="url(#glow)"/>'
    b += line("M160 0 V50", "#6b4e3a", 4)
    b += path("M110 100 C110 70 130 50 160 50 C190 50 210 70 210 100 Z", CORAL, darker(CORAL), 4)
    b += path("M110 100 H210", darker(CORAL), 5)
    b += ellipse(160, 104, 20, 10, "#fff6c8", "#f2c84a", 2)
    return w, h, b + shine(138, 70, 12, 5, 0.5, -30)


# --- the sheet ---------------------------------------------------------------------------

def frames():
    f = [("bar-base", BAR_W, BAR_H, bar_base()), ("bar-progress", FILL_W, FILL_H, bar_fill()),
         ("bar-target", 24, 34, bar_target())]
    # Sized so that six buttons fit across the narrowest screen (about 680 units wide)
    # and the row of four plates stands on the table.
    f += [(f"bf{k + 1}", 96, 72, group(food_button(k), s=0.8)) for k in range(6)]
    f += [(name, 140, 180, chef(arms)) for name, arms in CHEF_POSES.items()]
    f += [("clock-arrow", 10, 44, clock_arrow()), ("clock-base", 100, 100, clock_base())]
    f += [("eye-a", 28, 32, eye("open")), ("eye-b", 28, 32, eye("wink")), ("eye-c", 28, 32, eye("smile"))]
    f += [(f"f{k + 1}", 64, 56, group(FOODS[k](), s=0.8)) for k in range(6)]
    for name, kind in [("mouth-a", "bite"), ("mouth-b", "chew1"), ("mouth-c", "chew2"), ("mouth-d", "chew3"),
                       ("mouth-e", "spare"), ("mouth-f", "lick"), ("mouth-g", "rest")]:
        f.append((name, 48, 30, mouth(kind)))
    f += [("plate", 90, 25, group(plate(), s=90 / 110)), ("progress-chef", 44, 44, progress_chef()),
          ("progress-star", 40, 40, progress_star())]
    f.append(("table",) + table())
    f.append(("topLight",) + top_light())
    f.append(("u-body",) + u_body())
    f.append(("u-head",) + u_head())
    return f


sheet(SHEET, frames(), variants=BASE_HD)


# --- the kitchen, the pie's mask and brush ------------------------------------------------

def kitchen():
    w, h = 2048, 768
    defs = ('<linearGradient id="wall" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffe3b8"/>'
            '<stop offset="1" stop-color="#ffd09a"/></linearGradient>'
            '<radialGradient id="warm" cx="0.5" cy="0.1" r="0.6"><stop offset="0" stop-color="#fff6d8" '
            'stop-opacity="0.8"/><stop offset="1" stop-color="#fff6d8" stop-opacity="0"/></radialGradient>')
    b = f'<rect width="{w}" height="{h}" fill="url(#wall)"/>'
    for x in range(0, w, 64):   # soft stripes of wallpaper
        b += rrect(x, 0, 28, 470, 0, "#fff", extra=' fill-opacity="0.18"')
    # tiles behind the worktop
    b += rrect(0, 470, w, 298, 0, "#d8f0f0")
    for y in range(470, 768, 48):
        b += line(f"M0 {y} H{w}", "#b8dcdc", 3)
    for x in range(0, w, 48):
        b += line(f"M{x} 470 V768", "#b8dcdc", 3)
    b += rrect(0, 458, w, 20, 0, lighter(WOOD, 0.2), WOOD_INK, 4)
    # a window with curtains, either side of the middle
    for cx in (560, 1488):
        b += rrect(cx - 140, 110, 280, 240, 16, "#bfe9f7", WOOD_INK, 8)
        b += line(f"M{cx} 110 V350 M{cx - 140} 230 H{cx + 140}", WOOD_INK, 6)
        b += ellipse(cx - 60, 180, 40, 16, "#fff", extra=' fill-opacity="0.8"')
        b += path(f"M{cx - 160} 96 Q{cx - 110} 230 {cx - 150} 370 L{cx - 96} 370 Q{cx - 120} 230 {cx - 60} 96 Z",
                  CLOTH, darker(CLOTH, 0.7), 4)
        b += path(f"M{cx + 160} 96 Q{cx + 110} 230 {cx + 150} 370 L{cx + 96} 370 Q{cx + 120} 230 {cx + 60} 96 Z",
                  CLOTH, darker(CLOTH, 0.7), 4)
        b += rrect(cx - 176, 86, 352, 14, 7, WOOD, WOOD_INK, 3)
    # shelves with jars and pots at the far sides
    for x0 in (80, 1760):
        b += rrect(x0, 250, 220, 16, 4, WOOD, WOOD_INK, 4)
        for i, col in enumerate([CORAL, YELLOW, CYAN]):
            jx = x0 + 20 + i * 70
            b += rrect(jx, 190, 50, 60, 12, lighter(col, 0.5), darker(col), 4)
            b += rrect(jx - 4, 182, 58, 14, 5, darker(col, 0.85), darker(col), 3)
    # a row of hanging pans, little hearts and stars on the wall
    for i, x in enumerate(range(880, 1180, 100)):
        b += line(f"M{x} 40 V70", "#6b4e3a", 4) + circle(x, 100, 30 - i * 3, "#c9c9d9", "#7f7f99", 5)
    for x, y, s in [(300, 400, 18), (1750, 380, 16), (1000, 330, 14)]:
        b += path(heart_d(x, y, s), "#ff9ab8", extra=' fill-opacity="0.7"')
    b += f'<rect width="{w}" height="{h}" fill="url(#warm)"/>'
    return w, h, b, defs


w, h, body, defs = kitchen()
image(FOLDER + "Background.png", w, h, body, variants=ALL3, defs=defs)
image(FOLDER + "brush.png", 32, 32,
      '<circle cx="16" cy="16" r="14" fill="url(#soft)"/>', variants=("",),
      defs='<radialGradient id="soft"><stop offset="0.5" stop-color="#fff"/>'
           '<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>')
image(FOLDER + "mask.jpg", 320, 320, '<rect width="320" height="320" fill="#000"/>'
      '<circle cx="160" cy="160" r="150" fill="#fff"/>', variants=("",))
