"""Drawing kit shared by every art module: palette, SVG shapes, icons, faces.

Every image is an SVG document in base pixel units; the rasteriser scales it
for the "-hd" and "-ipadhd" variants, so shapes never depend on the variant.
"""
import math

# Bright colours of the letters and the interface; outlines are darker shades.
ORANGE = "#fbae24"
GREEN = "#7dcb21"
CORAL = "#f0545c"
PURPLE = "#b03cd3"
TANGERINE = "#f77129"
CYAN = "#13bed7"
MAGENTA = "#ed20c9"
BLUE = "#3f7ce8"
YELLOW = "#ffd93b"
RED = "#e8383d"
WHITE = "#ffffff"
INK = "#4a3566"      # outline and ink for faces and text on light ground
SKY = "#bfe9f7"
CREAM = "#fff6df"
MINT = "#d5f5d0"
PINKISH = "#ffd9e8"
LILAC = "#e8dcff"

# --- registry ---------------------------------------------------------------

IMAGES = []   # dicts: path, w, h, svg, variants, tags
SHEETS = []   # dicts: path, frames [(name, w, h, svg, trim)], variants, fixed, extra

BASE_HD = ("", "-hd")
ALL3 = ("", "-hd", "-ipadhd")


def image(path, w, h, body, variants=BASE_HD, defs=""):
    """Registers an image of base pixel size w x h (rounded up) drawn by body."""
    W, H = math.ceil(w - 1e-9), math.ceil(h - 1e-9)
    IMAGES.append({"path": path, "w": W, "h": H,
                   "svg": document(W, H, body, defs), "variants": variants})


def sheet(path, frames, variants=ALL3, fixed=None, size=None, extra=None):
    """Registers a sheet; frames are (name, w, h, svg_body[, trim]) tuples."""
    out = []
    for f in frames:
        name, w, h, body = f[:4]
        trim = f[4] if len(f) > 4 else False
        W, H = math.ceil(w), math.ceil(h)
        out.append({"name": name, "w": W, "h": H, "svg": document(W, H, body), "trim": trim})
    SHEETS.append({"path": path, "frames": out, "variants": variants,
                   "fixed": fixed, "size": size, "extra": extra or {}})


def parts(folder, frames):
    """Registers loose part images rendered to the work folder only (not shipped yet)."""
    sheet(folder, frames, variants=ALL3, extra={"pack": False})


def document(w, h, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}"><defs>{defs}</defs>{body}</svg>')


# --- colour -----------------------------------------------------------------

def _rgb(c):
    c = c.lstrip("#")
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def _hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(v))):02x}" for v in rgb)


def darker(c, f=0.72):
    return _hex([v * f for v in _rgb(c)])


def lighter(c, f=0.45):
    return _hex([v + (255 - v) * f for v in _rgb(c)])


# --- shapes -----------------------------------------------------------------

def _style(fill, stroke, sw, extra=""):
    s = f'fill="{fill}"'
    if stroke and sw:
        s += f' stroke="{stroke}" stroke-width="{sw:g}" stroke-linejoin="round" stroke-linecap="round"'
    return s + extra


def rrect(x, y, w, h, r, fill, stroke=None, sw=0, extra=""):
    return f'<rect x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" rx="{r:g}" {_style(fill, stroke, sw, extra)}/>'


def circle(cx, cy, r, fill, stroke=None, sw=0, extra=""):
    return f'<circle cx="{cx:g}" cy="{cy:g}" r="{r:g}" {_style(fill, stroke, sw, extra)}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=None, sw=0, extra=""):
    return f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" {_style(fill, stroke, sw, extra)}/>'


def path(d, fill, stroke=None, sw=0, extra=""):
    return f'<path d="{d}" {_style(fill, stroke, sw, extra)}/>'


def line(d, stroke, sw, extra=""):
    return (f'<path d="{d}" fill="none" stroke="{stroke}" stroke-width="{sw:g}" '
            f'stroke-linecap="round" stroke-linejoin="round"{extra}/>')


def group(body, tx=0, ty=0, s=1, sy=None, rot=0, extra=""):
    t = f"translate({tx:g} {ty:g})"
    if rot:
        t += f" rotate({rot:g})"
    if s != 1 or (sy is not None and sy != s):
        t += f" scale({s:g} {s if sy is None else sy:g})"
    return f'<g transform="{t}"{extra}>{body}</g>'


def box(body, x, y, size):
    """Places an icon drawn in a 100 x 100 box into a square of `size` at (x, y)."""
    return group(body, x, y, size / 100)


def text(x, y, s, size, fill, stroke=None, sw=0, anchor="middle", family="Andika", weight="bold"):
    st = ""
    if stroke:
        st = f' stroke="{stroke}" stroke-width="{sw:g}" stroke-linejoin="round" paint-order="stroke"'
    return (f'<text x="{x:g}" y="{y:g}" font-family="{family}" font-weight="{weight}" '
            f'font-size="{size:g}" text-anchor="{anchor}" fill="{fill}"{st}>{s}</text>')


def star_points(cx, cy, R, r, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        rad = R if i % 2 == 0 else r
        pts.append(f"{cx + rad * math.cos(a):.2f},{cy + rad * math.sin(a):.2f}")
    return "M" + " L".join(pts) + " Z"


def star(cx, cy, R, fill, stroke=None, sw=0, ratio=0.5, extra=""):
    """A five-point star with rounded tips (the round join of its outline)."""
    return path(star_points(cx, cy, R, R * ratio), fill, stroke or fill, sw or R * 0.18, extra)


def heart_d(cx, cy, s):
    """Heart path of width about 2s centred near (cx, cy)."""
    return (f"M{cx:g} {cy + s * 0.9:g} C{cx - s * 1.5:g} {cy - s * 0.05:g} {cx - s * 0.95:g} {cy - s * 1.05:g} "
            f"{cx:g} {cy - s * 0.45:g} C{cx + s * 0.95:g} {cy - s * 1.05:g} {cx + s * 1.5:g} {cy - s * 0.05:g} "
            f"{cx:g} {cy + s * 0.9:g} Z")


def gear_d(cx, cy, R, teeth=8, depth=0.22):
    pts = []
    steps = teeth * 4
    for i in range(steps):
        a = 2 * math.pi * i / steps
        rad = R if (i % 4) in (0, 1) else R * (1 - depth)
        pts.append(f"{cx + rad * math.cos(a):.2f},{cy + rad * math.sin(a):.2f}")
    return "M" + " L".join(pts) + " Z"


def shine(cx, cy, rx, ry, alpha=0.35, rot=-20):
    """Soft white highlight that makes a flat shape read as a toy."""
    return (f'<ellipse cx="{cx:g}" cy="{cy:g}" rx="{rx:g}" ry="{ry:g}" fill="#fff" '
            f'fill-opacity="{alpha}" transform="rotate({rot} {cx:g} {cy:g})"/>')


# --- icons, drawn in a 100 x 100 box ------------------------------------------

def icon_arrow(fill="#fff", direction=-1):
    d = "M72 50 H30 M50 27 L27 50 L50 73" if direction < 0 else "M28 50 H70 M50 27 L73 50 L50 73"
    return line(d, fill, 15)


def icon_chevron(fill="#fff", direction=-1):
    d = "M60 24 L34 50 L60 76" if direction < 0 else "M40 24 L66 50 L40 76"
    return line(d, fill, 16)


def icon_house(fill="#fff", door=None):
    b = path("M50 19 L83 48 H73 V80 H27 V48 H17 Z", fill, fill, 7)
    if door:
        b += rrect(43, 58, 14, 24, 5, door)
    return b


def icon_info(fill="#fff"):
    return circle(50, 27, 9, fill) + rrect(42, 42, 16, 40, 7, fill)


def icon_heart(fill="#fff"):
    return path(heart_d(50, 50, 27), fill, fill, 5)


def icon_note(fill="#fff"):
    head = lambda x, y: ellipse(x, y, 12, 9.5, fill, extra=f' transform="rotate(-22 {x} {y})"')
    return (head(33, 72) + head(69, 64) + rrect(38, 26, 7, 47, 3, fill) + rrect(74, 18, 7, 47, 3, fill)
            + path("M38 24 L81 15 L81 29 L38 38 Z", fill, fill, 4))


def icon_slash(color, fill="#fff"):
    return line("M24 24 L76 76", fill, 19) + line("M24 24 L76 76", color, 10)


def icon_grid(fill="#fff"):
    return "".join(rrect(22 + 31 * (i % 2), 22 + 31 * (i // 2), 25, 25, 7, fill) for i in range(4))


def icon_play(fill="#fff"):
    return path("M38 26 L74 50 L38 74 Z", fill, fill, 12)


def icon_replay(fill="#fff"):
    return line("M72 58 A24 24 0 1 1 66 31", fill, 12) + path("M56 20 L78 24 L71 45 Z", fill, fill, 6)


def icon_check(fill="#fff", sw=14):
    return line("M24 53 L42 71 L77 30", fill, sw)


def icon_cross(fill="#fff", sw=15):
    return line("M30 30 L70 70 M70 30 L30 70", fill, sw)


def icon_mail(fill="#fff", ink=None):
    return (rrect(16, 28, 68, 46, 9, fill)
            + line("M22 35 L50 56 L78 35", ink or "#000", 6, ' stroke-opacity="0.25"'))


def icon_plus(fill="#fff"):
    return line("M50 24 V76 M24 50 H76", fill, 16)


def icon_dots(fill="#fff"):
    return "".join(circle(26 + 24 * i, 50, 9, fill) for i in range(3))


def icon_gear(fill="#fff", hole=None):
    return path(gear_d(50, 50, 40, 8, 0.24), fill, fill, 5) + circle(50, 50, 13, hole or "#000")


def icon_chat(fill="#fff"):
    return path("M20 26 H80 V64 H48 L32 78 V64 H20 Z", fill, fill, 12)


# --- buttons --------------------------------------------------------------------

def round_button(size, color, icon, cx=None, cy=None):
    """A round candy button: darker lip below, outline, highlight, white icon."""
    cx = size / 2 if cx is None else cx
    cy = size / 2 if cy is None else cy
    sw = max(1.5, size * 0.055)
    r = size / 2 - sw / 2 - size * 0.02
    lip = size * 0.05
    body = circle(cx, cy + lip * 0.5, r, darker(color, 0.62))
    body += circle(cx, cy - lip * 0.5, r - sw * 0.3, color, darker(color), sw)
    body += shine(cx - r * 0.28, cy - r * 0.5, r * 0.5, r * 0.22, 0.35)
    isz = r * 1.2
    body += box(icon, cx - isz / 2, cy - lip * 0.5 - isz / 2, isz)
    return body


def pill_button(w, h, color, inner=""):
    sw = max(1.5, h * 0.07)
    lip = h * 0.07
    r = (h - sw - lip) / 2
    x, y = sw / 2 + 0.5, sw / 2 + 0.5
    body = rrect(x, y + lip, w - sw - 1, h - sw - lip - 1, r, darker(color, 0.62))
    body += rrect(x, y, w - sw - 1, h - sw - lip - 1, r, color, darker(color), sw)
    body += rrect(x + r * 0.6, y + sw * 0.8, w - sw - 1 - r * 1.2, (h - lip) * 0.22, (h - lip) * 0.11,
                  "#fff", extra=' fill-opacity="0.28"')
    return body + inner


def panel(x, y, w, h, r, color=CREAM, edge=None, sw=None):
    sw = sw if sw is not None else max(2, min(w, h) * 0.03)
    edge = edge or darker(color, 0.7)
    return (rrect(x, y + sw, w, h - sw, r, darker(edge, 0.85), extra=' fill-opacity="0.35"')
            + rrect(x + sw / 2, y + sw / 2, w - sw, h - sw * 1.6, r, color, edge, sw))


# --- faces --------------------------------------------------------------------

def eyes(cx, cy, gap, r, look=(0.15, 0.1), ink=INK):
    out = ""
    for s in (-1, 1):
        x = cx + s * gap / 2
        out += ellipse(x, cy, r * 0.82, r, "#fff", ink, r * 0.18)
        out += circle(x + look[0] * r, cy + look[1] * r, r * 0.5, ink)
        out += circle(x + look[0] * r + r * 0.18, cy + look[1] * r - r * 0.2, r * 0.17, "#fff")
    return out


def smile(cx, cy, w, open_=False, ink=INK, sw=None):
    sw = sw or w * 0.12
    if open_:
        d = f"M{cx - w / 2:g} {cy:g} Q{cx:g} {cy + w * 0.85:g} {cx + w / 2:g} {cy:g} Z"
        return path(d, "#b8324a", ink, sw) + ellipse(cx, cy + w * 0.3, w * 0.18, w * 0.08, "#ff8aa0")
    return line(f"M{cx - w / 2:g} {cy:g} Q{cx:g} {cy + w * 0.55:g} {cx + w / 2:g} {cy:g}", ink, sw)


def cheeks(cx, cy, gap, r):
    return "".join(ellipse(cx + s * gap / 2, cy, r, r * 0.6, "#ff7a9a", extra=' fill-opacity="0.45"')
                   for s in (-1, 1))


def face(cx, cy, size, open_=False, ink=INK):
    return (eyes(cx, cy - size * 0.12, size * 0.42, size * 0.13, ink=ink)
            + cheeks(cx, cy + size * 0.1, size * 0.7, size * 0.09)
            + smile(cx, cy + size * 0.12, size * 0.32, open_, ink, size * 0.05))
