"""A review sheet of the pony rig's poses (build/contact-sheets/art/pony-poses.png): the
named poses, the head and body apart, and eight steps of the gallop. Not shipped."""
from kit import sheet, rrect
from pony_pose import POSES, named, pose, gallop, fit
from pony_rig import HEAD_SLOTS

S = 180
frames = [(name, S, S, fit(named(name), S, S, pad=6)) for name in POSES]
frames.append(("head-alone", S, S, fit(pose(only=HEAD_SLOTS), S, S, pad=6)))
frames.append(("body-alone", S, S, fit(pose(hide=HEAD_SLOTS), S, S, pad=6)))
frames.append(("mirrored", S, S, fit(named("happy"), S, S, pad=6, flip=True)))
for i in range(8):
    frames.append((f"gallop-{i + 1}", S, S, fit(pose(**gallop(i / 8)), S, S, pad=6)))
sheet("pony-poses", frames, variants=("",), extra={"pack": False})
