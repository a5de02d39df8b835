"""Pictures that more than one game draws: the rounded side panel that holds an offered
item (shadow matching, the washing game's accessories) and the clip mask of a picture's
thumbnail window (shadow matching's chooser, the jigsaw's)."""
from kit import *

PANEL = 280


def shadow_panel():
    # A soft cream card with a deep rim: the item offered on it is the brightest thing there.
    s, r = PANEL, 46
    b = rrect(4, 10, s - 8, s - 12, r, darker(CREAM, 0.55), extra=' fill-opacity="0.45"')   # shadow below
    b += rrect(4, 4, s - 8, s - 12, r, CREAM, darker(ORANGE, 0.8), 6)
    b += rrect(20, 20, s - 40, s - 44, r - 14, lighter(ORANGE, 0.82), lighter(ORANGE, 0.5), 3)  # inner well
    b += shine(70, 34, 30, 8, 0.55, -8)
    return b


# Luminance clip of a thumbnail window: white shows, black hides, a black border all round.
CLIP_W, CLIP_H, CLIP_BORDER = 521, 391, 8


def thumb_clip():
    b = f'<rect width="{CLIP_W}" height="{CLIP_H}" fill="#000"/>'
    b += rrect(CLIP_BORDER, CLIP_BORDER, CLIP_W - 2 * CLIP_BORDER, CLIP_H - 2 * CLIP_BORDER, 42, "#fff")
    return b


image("Assets/Interface/shadow-panel.png", PANEL, PANEL, shadow_panel())
image("Assets/jigsaw/Common/thumb-clip.png", CLIP_W, CLIP_H, thumb_clip(), variants=("",))
