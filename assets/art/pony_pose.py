"""Poses the pony rig of `pony_rig.py` and places a pose in a picture.

    p = pose(rot={"head": -10}, face={"eyes": "eyes-happy", "mouth": "mouth-open"})
    image(path, w, h, fit(p, w, h))                 # scaled to fit the frame, centred
    sheet frames: at(p, w, h, origin=(w / 2, h / 2))  # rig units 1:1, rig origin placed

A pose turns bones by degrees added to their rest rotation (`rot`), shifts their pivots
(`move`), scales them (`scale`), swaps a slot's attachment (`face`: eyes, mouth) and
leaves slots out (`hide`) or keeps only some (`only`, e.g. HEAD_SLOTS for the head
alone). `joint(p, bone)` tells where a bone's pivot lands, for pictures that place
other things (an accessory, a plate) against the pony. Named poses for the games'
pictures are in POSES.
"""
import math

from kit import group
from pony_rig import BONES, PARTS, SLOTS, HEAD_SLOTS


def _mul(m, n):
    a, b, c, d, e, f = m
    A, B, C, D, E, F = n
    return (a * A + c * B, b * A + d * B, a * C + c * D, b * C + d * D, a * E + c * F + e, b * E + d * F + f)


def _local(x, y, deg, sx=1, sy=1):
    r = math.radians(deg)
    cs, sn = math.cos(r), math.sin(r)
    return (cs * sx, sn * sx, -sn * sy, cs * sy, x, y)


def _apply(m, x, y):
    a, b, c, d, e, f = m
    return a * x + c * y + e, b * x + d * y + f


class Pose:
    def __init__(self, body, bounds, world):
        self.body = body        # svg in rig units
        self.bounds = bounds    # (x0, y0, x1, y1) in rig units
        self.world = world      # bone -> affine matrix


def pose(rot=None, move=None, scale=None, face=None, hide=(), only=None):
    rot, move, scale, face = rot or {}, move or {}, scale or {}, face or {}
    for name in list(rot) + list(move) + list(scale):
        if name not in dict((b[0], b) for b in BONES):
            raise KeyError(f"pony: no bone {name}")
    world = {}
    for name, parent, (x, y), rest in BONES:
        dx, dy = move.get(name, (0, 0))
        sx, sy = scale.get(name, (1, 1))
        m = _local(x + dx, y + dy, rest + rot.get(name, 0), sx, sy)
        world[name] = _mul(world[parent], m) if parent else m
    body, x0, y0, x1, y1 = "", math.inf, math.inf, -math.inf, -math.inf
    for slot, bone, attachment in SLOTS:
        if slot in hide or (only is not None and slot not in only):
            continue
        svg, (bx0, by0, bx1, by1) = PARTS[face.get(slot, attachment)]
        m = world[bone]
        body += f'<g transform="matrix({" ".join(f"{v:.4f}" for v in m)})">{svg}</g>'
        for px, py in [(bx0, by0), (bx1, by0), (bx0, by1), (bx1, by1)]:
            wx, wy = _apply(m, px, py)
            x0, y0, x1, y1 = min(x0, wx), min(y0, wy), max(x1, wx), max(y1, wy)
    return Pose(body, (x0, y0, x1, y1), world)


def joint(p, bone, x=0, y=0):
    """Where a point of a bone (its pivot by default) lies in rig units."""
    return _apply(p.world[bone], x, y)


def at(p, w, h, origin, s=1, flip=False):
    """The pose with the rig origin at `origin` of a w x h picture, scaled by s."""
    sx = -s if flip else s
    return group(p.body, origin[0], origin[1], sx, s)


def fit(p, w, h, pad=3, align=(0.5, 0.5), flip=False, most=None):
    """The pose scaled to fit the picture inside `pad` (at most `most` times), placed by
    `align` (0 0 top left, 0.5 0.5 centred, 0.5 1 standing on the bottom edge)."""
    x0, y0, x1, y1 = p.bounds
    s = min((w - 2 * pad) / (x1 - x0), (h - 2 * pad) / (y1 - y0))
    if most:
        s = min(s, most)
    bw, bh = (x1 - x0) * s, (y1 - y0) * s
    left = pad + (w - 2 * pad - bw) * align[0]
    top = pad + (h - 2 * pad - bh) * align[1]
    ox = left + (x1 * s if flip else -x0 * s)
    return at(p, w, h, (ox, top - y0 * s), s, flip)


def placed(p, w, h, pad=3, align=(0.5, 0.5), flip=False, most=None):
    """What `fit` does, as (scale, rig origin in the picture), for placing things beside."""
    x0, y0, x1, y1 = p.bounds
    s = min((w - 2 * pad) / (x1 - x0), (h - 2 * pad) / (y1 - y0))
    if most:
        s = min(s, most)
    bw, bh = (x1 - x0) * s, (y1 - y0) * s
    left = pad + (w - 2 * pad - bw) * align[0]
    top = pad + (h - 2 * pad - bh) * align[1]
    return s, (left + (x1 * s if flip else -x0 * s), top - y0 * s)


def gallop(t):
    """The running stride at t in 0..1: legs reach and gather, the body rocks."""
    a = 2 * math.pi * t
    front, back = math.sin(a), math.sin(a + 2.2)
    return {
        "rot": {"leg-fn": -38 * front, "shin-fn": max(0, 46 * math.sin(a + 1.2)),
                "leg-ff": -38 * math.sin(a - 0.5), "shin-ff": max(0, 46 * math.sin(a + 0.7)),
                "leg-bn": 34 * back, "shin-bn": -max(0, 40 * math.sin(a + 3.2)),
                "leg-bf": 34 * math.sin(a + 1.7), "shin-bf": -max(0, 40 * math.sin(a + 2.7)),
                "body": 4 * math.sin(a + 0.6), "head": -4 * math.sin(a + 1.4),
                "tail": 12 * math.sin(a + 2), "mane": 6 * math.sin(a + 2.4)},
        "move": {"body": (0, -6 * abs(math.sin(a)))},
    }


def _merge(*ds):
    out = {}
    for d in ds:
        for k, v in d.items():
            out.setdefault(k, {}).update(v)
    return out


# Poses the pictures of the pony games use.
POSES = {
    "stand": {},
    "happy": {"face": {"eyes": "eyes-happy", "mouth": "mouth-open"}, "rot": {"head": -6, "tail": -8}},
    "eat": {"rot": {"neck": -30, "head": -26, "mane": -4}, "face": {"mouth": "mouth-chew"}},
    "jump": {"rot": {"body": 14, "leg-fn": 58, "shin-fn": -104, "leg-ff": 46, "shin-ff": -96,
                     "leg-bn": -48, "shin-bn": -12, "leg-bf": -40, "shin-bf": -8, "head": -16, "tail": -20,
                     "neck": -4},
             "face": {"mouth": "mouth-open"}},
    "gallop": gallop(0.15),
    "sad": {"rot": {"neck": -10, "head": -16, "tail": 18}, "face": {"eyes": "eyes-shut", "mouth": "mouth-sad"}},
}


def named(name, **more):
    settings = _merge(POSES[name], {k: v for k, v in more.items() if isinstance(v, dict)})
    rest = {k: v for k, v in more.items() if not isinstance(v, dict)}
    return pose(**settings, **rest)
