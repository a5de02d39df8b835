"""Game dialogs sheet (pause and completed) and the old periphery dialog images."""
from kit import *

PANEL = "#fff4d6"
EDGE = TANGERINE


def banner(w, h, word, color):
    # ribbon with folded ends and the word in white with a darker outline
    fold = h * 0.45
    b = path(f"M1 {h * 0.22:g} H{fold + 3:g} V{h - 1:g} H1 L{fold * 0.5:g} {h * 0.6:g} Z", darker(color, 0.8), darker(color, 0.6), 1.5)
    b += path(f"M{w - 1:g} {h * 0.22:g} H{w - fold - 3:g} V{h - 1:g} H{w - 1:g} L{w - fold * 0.5:g} {h * 0.6:g} Z",
              darker(color, 0.8), darker(color, 0.6), 1.5)
    b += rrect(fold * 0.7, 1, w - fold * 1.4, h * 0.8, h * 0.25, color, darker(color), 1.8)
    b += text(w / 2, h * 0.62, word, h * 0.58, "#fff", darker(color, 0.6), h * 0.12)
    return b


def dialog_button(w, h, color, icon):
    return round_button(w, color, icon, cx=w / 2, cy=h / 2)


def dialog_panel(w, h):
    b = panel(2, 2, w - 4, h - 4, 28, PANEL, EDGE, 5)
    b += rrect(14, 14, w - 28, h - 34, 18, "none", lighter(EDGE, 0.6), 2.5, ' stroke-dasharray="2 7"')
    return b


def slot_star(w, h):
    return star(w / 2, h / 2 + 3, min(w, h) / 2 - 4, "#f1e2c0", "#d9c49a", 4)


def full_star(w, h):
    R = min(w, h) / 2 - 4
    return (star(w / 2, h / 2 + 3, R, YELLOW, darker(ORANGE, 0.85), 4)
            + star(w / 2, h / 2 + 5, R * 0.55, ORANGE, extra=' fill-opacity="0.35"')
            + shine(w / 2 - R * 0.22, h / 2 - R * 0.2, R * 0.18, R * 0.1, 0.7, -30))


sheet("Assets/Interface/GameDialogs", [
    ("Completed", 171, 34, banner(171, 34, "Completed", GREEN)),
    ("Paused", 112, 27, banner(112, 27, "Paused", CYAN)),
    ("btn-play", 59, 61, dialog_button(59, 61, GREEN, icon_play())),
    ("btn-replay", 59, 61, dialog_button(59, 61, CYAN, icon_replay())),
    ("btn-tomenu", 59, 61, dialog_button(59, 61, ORANGE, icon_house(door=darker(ORANGE, 0.85)))),
    ("completedBg", 295, 267, dialog_panel(295, 267)),
    ("pausedbg", 295, 152, dialog_panel(295, 152)),
    ("star-empty", 85, 79, group(slot_star(81, 75), 2, 2), True),
    ("star-full", 81, 75, full_star(81, 75)),
])

image("Assets/Images/UI/panel-pause.png", 228, 263, dialog_panel(228, 263))
image("Assets/Images/star_empty.png", 59, 55, slot_star(59, 55))
image("Assets/Images/star_full.png", 59, 55, full_star(59, 55))
image("Assets/Images/UI/btn-home-big.png", 55, 55, round_button(55, ORANGE, icon_house(door=darker(ORANGE, 0.85))))
image("Assets/Images/UI/btn-replay-big.png", 55, 55, round_button(55, CYAN, icon_replay()))
image("Assets/Images/UI/btn-play-big.png", 100, 100, round_button(100, GREEN, icon_play()))
image("Assets/Images/UI/btn-close.png", 40, 40, round_button(40, CORAL, icon_cross()))
