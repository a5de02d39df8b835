"""Letter puzzle: the difficulty panel and the wood grain of the picture board."""
from kit import *


def difficulty_panel():
    w, h = 497, 255
    b = panel(2, 8, 493, 245, 26, "#ffffff", PURPLE, 5)
    # check boxes sit at panel (15, 0) and (305, 0); labels to their right
    for x, stars, word in [(45, 1, "Easy"), (335, 3, "Hard")]:
        for i in range(stars):
            b += star(x + 56 + (i - (stars - 1) / 2) * 38, 96 - (10 if stars == 3 and i == 1 else 0), 19, YELLOW, darker(ORANGE, 0.85), 3)
        b += text(x + 56, 160, word, 34, "#3d3160", anchor="middle")
    b += line("M248 40 V225", lighter(PURPLE, 0.7), 3, ' stroke-dasharray="2 9"')
    return b


def wood():
    defs = ('<filter id="w" x="0" y="0" width="100%" height="100%">'
            '<feTurbulence type="fractalNoise" baseFrequency="0.0018 0.035" numOctaves="4" seed="11"/>'
            '<feColorMatrix type="matrix" values="0 0 0 0 0.62  0 0 0 0 0.62  0 0 0 0 0.62  2.4 0 0 0 -0.85"/>'
            '</filter>')
    return '<rect width="2048" height="2048" fill="#ffffff"/><rect width="2048" height="2048" filter="url(#w)"/>', defs


image("Assets/Quorvel/diff.png", 496.25, 255, difficulty_panel())
body, defs = wood()
image("Assets/wood-pattern.png", 2048, 2048, body, ("",), defs)
