"""The mascot's celebration clips: every clip raises one "snd_" cue near its start
(the game plays the clip's own sound on it) and ends back in the rest pose."""

EASE = [0.25, 0, 0.75, 1]


def keys(kind, times_values):
    """Keys of one timeline: [(time, value)] with value an angle or (x, y)."""
    out = []
    for t, v in times_values:
        k = {"time": t, "curve": EASE}
        if kind == "rotate":
            k["angle"] = v
        else:
            k["x"], k["y"] = v
        out.append(k)
    return out


def clip(duration, bones, slots=None, cue="snd_cue"):
    anim = {"duration": duration,
            "bones": {b: {kind: keys(kind, tv) for kind, tv in tl.items()} for b, tl in bones.items()},
            "events": [{"time": 0.05, "name": cue}]}
    if slots:
        anim["slots"] = {s: {"attachment": [{"time": t, "name": n} for t, n in ks]} for s, ks in slots.items()}
    return anim


def arms(left, right):
    """Arm angles over time: left goes out with negative angles, right with positive."""
    return {"arm-l": {"rotate": left}, "arm-r": {"rotate": right}}


def merge(*parts):
    out = {}
    for p in parts:
        for bone, tl in p.items():
            out.setdefault(bone, {}).update(tl)
    return out


def jump(duration, height, squash=False):
    t = duration
    tl = {"root": {"translate": [(0, (0, 0)), (t * 0.15, (0, 0)), (t * 0.45, (0, height)), (t * 0.75, (0, 0)),
                                 (t, (0, 0))]}}
    if squash:
        tl["hips"] = {"scale": [(0, (1, 1)), (t * 0.15, (1.12, 0.86)), (t * 0.45, (0.92, 1.1)),
                                (t * 0.75, (1.12, 0.88)), (t, (1, 1))]}
    return tl


def clips():
    smile_open = {"mouth": [(0.1, "mouth-open"), (0.9, "mouth-smile")]}
    blink = {"eyes": [(0.6, "eyes-closed"), (0.75, "eyes-open")]}
    return {
        "clapping": clip(1.6, arms([(0, 0), (0.2, 70), (0.4, 40), (0.6, 70), (0.8, 40), (1.0, 70), (1.2, 40), (1.6, 0)],
                                   [(0, 0), (0.2, -70), (0.4, -40), (0.6, -70), (0.8, -40), (1.0, -70), (1.2, -40),
                                    (1.6, 0)]), smile_open),
        "dancing": clip(2.0, merge(
            {"root": {"translate": [(0, (0, 0)), (0.5, (-30, 0)), (1.0, (0, 0)), (1.5, (30, 0)), (2.0, (0, 0))]},
             "body": {"rotate": [(0, 0), (0.5, 10), (1.0, 0), (1.5, -10), (2.0, 0)]},
             "head": {"rotate": [(0, 0), (0.5, -8), (1.0, 0), (1.5, 8), (2.0, 0)]}},
            arms([(0, 0), (0.5, -120), (1.0, -40), (1.5, -120), (2.0, 0)],
                 [(0, 0), (0.5, 40), (1.0, 120), (1.5, 40), (2.0, 0)])), blink),
        "hooray": clip(1.5, merge(jump(1.5, 40), arms([(0, 0), (0.4, -160), (1.1, -160), (1.5, 0)],
                                                      [(0, 0), (0.4, 160), (1.1, 160), (1.5, 0)])), smile_open),
        "jumping 1": clip(0.9, merge(jump(0.9, 70), arms([(0, 0), (0.4, -140), (0.9, 0)],
                                                         [(0, 0), (0.4, 140), (0.9, 0)]))),
        "jumping 2": clip(0.9, merge(jump(0.9, 55, squash=True), arms([(0, 0), (0.4, -60), (0.9, 0)],
                                                                      [(0, 0), (0.4, 60), (0.9, 0)]))),
        "singing": clip(2.0, merge(
            {"head": {"rotate": [(0, 0), (0.5, 10), (1.0, -10), (1.5, 10), (2.0, 0)]}},
            arms([(0, 0), (0.5, -90), (1.5, -90), (2.0, 0)], [(0, 0), (0.5, 90), (1.5, 90), (2.0, 0)])),
            {"mouth": [(0.1, "mouth-open"), (0.5, "mouth-smile"), (0.7, "mouth-open"), (1.1, "mouth-smile"),
                       (1.3, "mouth-open"), (1.8, "mouth-smile")]}),
        "smilling": clip(1.0, {"head": {"rotate": [(0, 0), (0.5, 12), (1.0, 0)]},
                               "body": {"scale": [(0, (1, 1)), (0.5, (1.04, 0.97)), (1.0, (1, 1))]}},
                         {"eyes": [(0.2, "eyes-closed"), (0.8, "eyes-open")]}),
        "thank you": clip(1.6, merge(
            {"body": {"scale": [(0, (1, 1)), (0.5, (1, 0.9)), (1.1, (1, 0.9)), (1.6, (1, 1))]},
             "head": {"translate": [(0, (0, 0)), (0.5, (0, -14)), (1.1, (0, -14)), (1.6, (0, 0))]}},
            arms([(0, 0), (0.5, 30), (1.1, 30), (1.6, 0)], [(0, 0), (0.5, -30), (1.1, -30), (1.6, 0)])),
            {"eyes": [(0.5, "eyes-closed"), (1.1, "eyes-open")]}),
        "yes1": clip(0.8, merge({"body": {"rotate": [(0, 0), (0.3, -6), (0.8, 0)]}},
                                arms([(0, 0), (0.8, 0)], [(0, 0), (0.25, 150), (0.45, 110), (0.6, 150), (0.8, 0)]))),
        "yes 2": clip(0.8, merge(jump(0.8, 25), arms([(0, 0), (0.3, -150), (0.5, -110), (0.8, 0)],
                                                     [(0, 0), (0.3, 150), (0.5, 110), (0.8, 0)]))),
        "hello": clip(1.8, merge({"head": {"rotate": [(0, 0), (0.4, 8), (1.4, 8), (1.8, 0)]}},
                                 arms([(0, 0), (1.8, 0)], [(0, 0), (0.3, 150), (0.6, 120), (0.9, 150), (1.2, 120),
                                                           (1.5, 150), (1.8, 0)])), smile_open),
        "hmm": clip(1.8, merge({"head": {"rotate": [(0, 0), (0.5, -14), (1.3, -14), (1.8, 0)]}},
                               arms([(0, 0), (0.5, -130), (1.3, -130), (1.8, 0)], [(0, 0), (1.8, 0)])),
                    {"eyes": [(0.7, "eyes-closed"), (0.9, "eyes-open")]}),
    }
