"""Letter puzzle: the difficulty panel and the wood grain of the picture board."""
from kit import *


def difficulty_panel():
    # The game puts the check boxes at (15, 0) and (305, 0) with a 200 x 200 touch square
    # around each, so each half is one choice: its label right of the box, its picture below.
    w, h = 497, 255
    b = panel(2, 2, 493, 251, 18, "#ffffff", PURPLE, 5)
    b += line("M248 46 V228", lighter(PURPLE, 0.7), 3, ' stroke-dasharray="2 9"')
    for x0, stars, word, tint in [(10, 1, "Easy", lighter(GREEN, 0.75)), (300, 3, "Hard", lighter(CORAL, 0.75))]:
        b += rrect(x0 + 10, 44, 172, 188, 22, tint)
        b += text(x0 + 38, 25, word, 22, "#3d3160", anchor="start")
        if stars == 1:
            b += star(x0 + 96, 143, 58, YELLOW, darker(ORANGE, 0.85), 7) + face(x0 + 96, 150, 62)
        else:
            for i, (dx, dy, r) in enumerate([(-48, 20, 27), (0, -6, 36), (48, 20, 27)]):
                b += star(x0 + 96 + dx, 143 + dy, r, YELLOW, darker(ORANGE, 0.85), 5)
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
