"""The daily challenge's layouts 301 to 324 (325 to 331 are in levels-daily-b.py): the calendar and everyday
things, one picture a day.

    python3 art/levels/levels-daily.py 301 302     # compose, check and solve those layouts, and write them
    python3 art/levels/levels-daily.py --check 301  # only the faults, the model's moves and the careless rate
    python3 art/levels/levels-daily.py 301 --sketch # also a quick picture in /tmp/daily_301.png

A daily level is a treat for players of any level: a medium board (16 to 26 plates), a clear picture, keys or
an ad hole on about half the days, and a careless player who wins about a third of the time. Each layout is
drawn here as a picture: positions in board units (x right, y up), and the layer picks the plate's colour, so
that each colour of a picture is one layer. A solution is searched in the sketch of the board in
levels_c_board.py; the level tool then replays it in the real physics (and searches its own where the sketch's
moves do not hold there), and the game's level proof has the last word.
"""

import json
import math
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levels_c_board import ROOT, Board, Layout, centroid, edge_distance, inside, sketch, write  # noqa: E402

TOOL = os.path.join(ROOT, "build", "release", "bin", "cindervale-levels")

# Layers by the colour they give a plate, bottom to top.
ORANGE, GREEN, BROWN, RED, TURQUOISE, PINK, BLUE, YELLOW, CRIMSON, VIOLET, WALNUT, AMBER, TANGERINE = range(7, 20)
RED_LOCK, BLUE_LOCK = 1, 2

LAYOUTS = {}


def layout(number):
    def register(make):
        LAYOUTS[number] = make
        return make

    return register


def polar(r, degrees):
    a = math.radians(degrees)
    return r * math.cos(a), r * math.sin(a)


def colours(**by_layer):
    """A layout whose plates take their colour from this table (layer name to colour value) rather than from
    their layer: still one colour to a layer, but the picture chooses it."""
    return {LAYER_NAMES[name]: value for name, value in by_layer.items()}


LAYER_NAMES = dict(orange=ORANGE, green=GREEN, brown=BROWN, red=RED, turquoise=TURQUOISE, pink=PINK, blue=BLUE,
                   yellow=YELLOW, crimson=CRIMSON, violet=VIOLET, walnut=WALNUT, amber=AMBER, tangerine=TANGERINE)
# Colour values (ObjectColor) by name.
C_ORANGE, C_GREEN, C_BROWN, C_RED, C_TURQUOISE, C_PINK, C_BLUE, C_YELLOW, C_CRIMSON, C_VIOLET, C_WALNUT, C_AMBER, \
    C_TANGERINE = range(7, 20)
COLOURS = {}


def spot(plate, x, y, clearance=0.33):
    """The point nearest (x, y) that lies inside the plate at least `clearance` from its edge, so that a screw
    there holds (a hole cut nearer the edge opens into a notch)."""
    best = None
    for i in range(-12, 13):
        for j in range(-12, 13):
            q = (x + i * 0.05, y + j * 0.05)
            if inside(q, plate.poly) and edge_distance(q, plate.poly) >= clearance:
                d = math.dist(q, (x, y))
                if best is None or d < best[0]:
                    best = (d, q)
    if best is None:
        raise ValueError(f"no room for a screw on {plate.kind} near {x:.2f}, {y:.2f}")
    return round(best[1][0], 3), round(best[1][1], 3)


def hang(L, plate, above=0.3):
    """One screw straight above the plate's centre of mass, so that it hangs at rest."""
    c = centroid(plate.poly)
    return L.screw(c[0], c[1] + above)


def hold(L, plate, above=0.3):
    """As hang, on a thin plate: the nearest point above its centre of mass where the screw holds."""
    c = centroid(plate.poly)
    x, y = spot(plate, c[0], c[1] + above, 0.3)
    if abs(x - c[0]) > 0.03 or y < c[1] + 0.05:
        raise ValueError(f"{plate.kind} at {plate.x}, {plate.y} cannot hang at rest from one screw")
    return L.screw(x, y)


@layout(301)
def birthday_cake(L):
    # A birthday cake of three tiers on its stand: cherries on the bottom tier, a band of cream over it, two
    # sugar dots on the middle tier, three candles with their flames on top, and a balloon on a string either
    # side. The screws keep to a few lanes, so that what falls from above finds its way down between them.
    L.plate("I10", 0, -4.9, 0, ORANGE, sx=0.92, sy=1)
    L.screw(-4.05, -4.9)
    L.screw(4.05, -4.9)
    L.plate("RECTANGLE_3X5", 0, -3.2, 0, BROWN, sx=2.5, sy=0.45)
    for x in (-2.4, 0, 2.4):
        L.plate("CIRCLE_2", x, -3.3, 0, CRIMSON, scale=0.45)
        L.screw(x, -3.3)
    # The cream's band slants between its crests: each screw sits in the middle of the band.
    L.plate("Wave", 0, -2.2, 0, YELLOW, sx=1.3, sy=0.75)
    L.screw(-2.4, -2.02)
    L.screw(2.4, -2.38)
    L.plate("RECTANGLE_3X5", 0, -1.1, 0, PINK, sx=1.85, sy=0.41)
    for x in (-2.4, 2.4):
        L.screw(x, -0.8)
    for x in (-0.65, 0.65):
        L.plate("CIRCLE_2", x, -1.2, 0, VIOLET, scale=0.4)
        L.screw(x, -1.2)
    L.plate("SQUARE_3X3", 0, 0.74, 0, TURQUOISE, sx=1.2, sy=0.54)
    L.screw(-0.65, 0.6)
    L.screw(0.65, 0.6)
    for x in (-1.35, 0, 1.35):
        L.plate("I3", x, 2.3, 90, BLUE, scale=0.62)
        L.screw(x, 2.75)
        flame = L.plate("SPECIAL_22", x, 3.85, 0, TANGERINE, scale=0.38)
        hang(L, flame, 0.25)
    for x, layer in ((-3.45, RED), (3.45, GREEN)):
        balloon = L.plate("Water", x, 3.3, 180, layer, scale=0.55)
        hang(L, balloon, 0.3)
        L.plate("I3", x, 1.75, 90, WALNUT, scale=0.45)
        L.screw(x, 2.1)
    L.hole(-2.4, 5.1)
    L.hole(-0.65, 5.2)
    L.hole(2.4, 5.1)
    L.hole(0, 0.1)  # under the top tier
    L.hole(-4.3, -2.6)
    L.hole(4.3, -2.6)


@layout(302)
def gift_box(L):
    # A gift box tied with ribbon: the box with its polka dots, a ribbon each way, the lid, a bow of two loops
    # round a knot, confetti and two stars. The ribbon's top screw is locked; its key lies where the right
    # star falls.
    L.plate("SQUARE_4X4", 0, -2.9, 0, RED, sx=1.4, sy=1.15)
    for x in (-1.4, 1.4):
        for y in (-1.75, -4.05):
            L.plate("CIRCLE_2", x, y, 0, TURQUOISE, scale=0.5)
            L.screw(x, y)
    L.plate("I7", 0, -2.9, 0, YELLOW, sx=0.8, sy=1)
    L.screw(-2.1, -2.9)
    L.screw(2.1, -2.9)
    L.plate("I6", 0, -2.4, 90, AMBER)
    L.screw(0, -4.7)
    L.plate("RECTANGLE_3X5", 0, -0.15, 0, CRIMSON, sx=2.05, sy=0.3)
    L.screw(-2.1, -0.15)
    L.screw(2.1, -0.15)
    L.screw(0, 0.1, lock=RED_LOCK, key=(3.3, 1.9))
    for x, angle in ((-1.0, 90), (1.0, -90)):
        loop = L.plate("Heart", x, 1.55, angle, YELLOW, scale=0.6)
        hang(L, loop, 0.3)
    L.plate("CIRCLE_2", 0, 1.3, 0, AMBER, scale=0.5)
    L.screw(0, 1.3)
    for x, layer in ((-3.3, VIOLET), (3.3, BLUE)):
        star = L.plate("Star", x, 4.3, 0, layer, scale=0.42)
        hang(L, star, 0.1)
    for x in (-0.7, 0.7):
        L.plate("CIRCLE_2", x, 3.6, 0, PINK, scale=0.45)
        L.screw(x, 3.6)
    for x in (-1.75, 1.75):
        L.plate("SQUARE_2X2", x, 4.6, 45, GREEN, scale=0.42)
        L.screw(x, 4.6)
    L.hole(-2.6, 5.3)
    L.hole(0, 5.3)
    L.hole(2.6, 5.3)
    L.hole(-4.35, -3.2)
    L.hole(4.35, -3.2)
    L.hole(-4.35, 0.8, ad=True)
    for x in (-1.05, 1.05):
        L.hole(x, 0.0)  # under the lid


@layout(303)
def pumpkin(L):
    # A carved pumpkin: two deep-orange side lobes behind the front one, its face, the stem, a leaf and a
    # curling vine; a black cat beside it, and a moon, two bats and two stars in the night sky.
    for x in (-2.5, 2.5):
        L.plate("CIRCLE_4", x, -2.7, 0, GREEN, sx=0.8, sy=0.9)
        L.screw(1.28 * x, -1.9)
        L.screw(1.28 * x, -3.6)
    L.plate("CIRCLE_4", 0, -2.6, 0, BROWN, sx=0.85, sy=1.0)
    for x in (-0.8, 0.8):
        eye = L.plate("TRIANGLE_1", x, -1.75, 0, RED, scale=0.5)
        hang(L, eye, 0.1)
    nose = L.plate("TRIANGLE_1", 0, -2.6, 0, RED, scale=0.42)
    hang(L, nose, 0.05)
    L.plate("HalfCircle", 0, -3.45, 180, TURQUOISE, scale=0.85)
    L.screw(-0.65, -3.25)
    L.screw(0.65, -3.25)
    L.plate("I3", 0, -0.1, 90, PINK, scale=0.7)
    L.screw(0, 0.45)
    leaf = L.plate("SPECIAL_7_1", 1.5, 0.35, 15, BLUE, scale=0.5)
    hang(L, leaf, 0.2)
    vine = L.plate("SPECIAL_16", -1.85, 0.45, -10, BLUE, scale=0.75)
    L.screw(*spot(vine, -3.1, 0.1, 0.29))
    L.screw(*spot(vine, -0.65, 0.85, 0.29))
    cat = L.plate("SPECIAL_24", -3.5, 1.35, 0, YELLOW, scale=0.6)
    L.screw(*spot(cat, cat.x - 0.5, cat.y + 0.3))
    L.screw(*spot(cat, cat.x + 0.5, cat.y + 0.3))
    moon = L.plate("Moon", -2.9, 3.8, 0, CRIMSON, scale=0.65)
    L.screw(*spot(moon, -3.5, 4.2))
    L.screw(*spot(moon, -2.6, 3.0))
    for kind, x, y, scale in (("Bat_1", 0.6, 3.0, 0.45), ("Bat_2", 3.1, 3.95, 0.42)):
        bat = L.plate(kind, x, y, 0, VIOLET, scale=scale)
        hang(L, bat, 0.15)
    for x, y in ((-0.9, 4.55), (1.55, 4.75)):
        star = L.plate("Star", x, y, 0, WALNUT, scale=0.3)
        hang(L, star, 0.05)
    L.hole(-2.4, 5.3)
    L.hole(3.0, 5.35)
    L.hole(0, -0.95)  # under the stem
    L.hole(-3.5, 0.85)  # under the cat
    L.hole(-2.85, 4.45)  # under the moon


COLOURS[303] = colours(green=C_TANGERINE, brown=C_ORANGE, red=C_WALNUT, turquoise=C_WALNUT, pink=C_BROWN,
                       blue=C_GREEN, yellow=C_VIOLET, crimson=C_YELLOW, violet=C_BLUE, walnut=C_YELLOW)


@layout(304)
def christmas_tree(L):
    # A Christmas tree with its star and baubles, on its trunk, two presents under it on the snow and
    # snowflakes falling about it. The trunk's screw is locked; its key lies under the upper left snowflake.
    L.plate("I10", 0, -5.0, 0, TURQUOISE, sx=0.92, sy=1)
    L.screw(-4.0, -5.0)
    L.screw(4.0, -5.0)
    trunk = L.plate("SQUARE_2X2", 0, -2.75, 0, BROWN, sx=0.6, sy=0.75)
    tree = L.plate("SPECIAL_25", 0, 0.45, 0, GREEN, scale=1.45)
    L.screw(0, -2.55, lock=RED_LOCK, key=(-3.7, 4.85))
    for x, y, layer in ((-1.45, -0.75, RED), (1.45, -0.75, BLUE), (0, -0.95, VIOLET), (-0.75, 0.65, BLUE),
                        (0.8, 0.75, VIOLET), (0, 2.2, RED)):
        L.plate("CIRCLE_2", x, y, 0, layer, scale=0.42)
        L.screw(*spot(tree, x, y, 0.3))
    star = L.plate("Star", 0, 3.95, 0, YELLOW, scale=0.45)
    hang(L, star, 0.1)
    for x, layer in ((-2.9, RED), (2.75, VIOLET)):
        box = L.plate("SQUARE_3X3" if x > 0 else "SQUARE_2X2", x, -4.0, 0, layer,
                      sx=0.65 if x > 0 else 0.75, sy=0.5 if x > 0 else 0.75)
        L.plate("I3", x, -4.0, 90, WALNUT, scale=0.5)
        L.screw(x, -3.7)
    for x, y in ((-3.7, 3.6), (3.6, 4.3), (-3.9, 0.7), (3.85, 1.3)):
        L.plate("ADD_4X4", x, y, 45, AMBER, scale=0.33)
        L.screw(x, y)
    L.hole(-2.0, 5.3)
    L.hole(2.0, 5.3)
    L.hole(-4.35, -2.4)
    L.hole(4.35, -2.4)
    L.hole(-2.9, -4.35)  # under the presents
    L.hole(2.75, -4.35)
    L.hole(0, -3.2)  # under the trunk
    L.hole(-1.6, -3.7)
    L.hole(0, 5.3, ad=True)


COLOURS[304] = colours(turquoise=C_BLUE, brown=C_BROWN, green=C_GREEN, red=C_RED, blue=C_BLUE, violet=C_VIOLET,
                       yellow=C_YELLOW, walnut=C_YELLOW, amber=C_TURQUOISE)


@layout(305)
def fireworks(L):
    # Fireworks over a hill: a great burst of eight rays round a star, a smaller burst of sparks, and two
    # rockets climbing on their flames.
    cx, cy = -1.0, 2.0
    star = L.plate("Star", cx, cy, 0, VIOLET, scale=0.45)
    hang(L, star, 0.1)
    for k in range(8):
        a = 45 * k
        x, y = polar(2.0, a)
        L.plate("I3", cx + x, cy + y, a, RED if k % 2 else YELLOW, scale=0.85)
        for r in (1.1, 2.9):
            x, y = polar(r, a)
            L.screw(cx + x, cy + y)
    bx, by = 2.9, 3.9
    L.plate("CIRCLE_2", bx, by, 0, TURQUOISE, scale=0.42)
    L.screw(bx, by)
    for k in range(6):
        x, y = polar(1.05, 60 * k + 30)
        L.plate("CIRCLE_2", bx + x, by + y, 0, PINK if k % 2 else BLUE, scale=0.4)
        L.screw(bx + x, by + y)
    for x, base in ((3.0, -1.3), (-3.75, -2.5)):
        L.plate("I3", x, base, 90, BLUE if x > 0 else TURQUOISE)
        L.screw(x, base + 0.9)
        L.screw(x, base - 0.9)
        nose = L.plate("TRIANGLE_1", x, base + 1.75, 0, CRIMSON, scale=0.45)
        hang(L, nose, 0.1)
        flame = L.plate("SPECIAL_22", x, base - 1.85, 180, AMBER, scale=0.36)
        hang(L, flame, 0.2)
    L.plate("Wave_1", 0, -4.75, 0, GREEN, sx=2.05, sy=0.8)
    for x in (-1.8, 1.6):
        L.screw(x, -4.85)
    L.hole(0.9, 5.3)
    L.hole(4.35, 1.3)
    L.hole(-4.4, 0.0)
    L.hole(0.4, -2.6)


COLOURS[305] = colours(violet=C_YELLOW, red=C_RED, yellow=C_YELLOW, turquoise=C_TURQUOISE, pink=C_PINK,
                       blue=C_BLUE, crimson=C_RED, amber=C_ORANGE, green=C_GREEN)


@layout(306)
def easter_egg(L):
    # A painted Easter egg in a basket: its two halves with a wavy band and dots above, a stripe and two
    # flowers below; two little eggs beside the basket and two spring flowers on their stems.
    top = L.plate("HalfEgg", 0, 0.4, 0, PINK, scale=1.6)
    bottom = L.plate("HalfCircle", 0, -2.38, 180, TURQUOISE, scale=1.53)
    L.plate("Wave", 0, -0.05, 0, YELLOW, sx=0.8, sy=0.75)
    L.screw(-1.48, 0.11)
    L.screw(1.48, -0.21)
    for x, y in ((-1.0, 1.25), (1.0, 1.25), (0, 1.95)):
        L.plate("CIRCLE_2", x, y, 0, VIOLET, scale=0.4)
        L.screw(x, y)
    L.plate("I5", 0, -2.0, 0, CRIMSON, sx=0.86, sy=1)
    L.screw(-1.7, -2.0)
    L.screw(1.7, -2.0)
    for x in (-0.9, 0.9):
        flower = L.plate("SPECIAL_35", x, -2.95, 0, YELLOW, scale=0.32)
        L.screw(*spot(flower, x, -2.9, 0.2))
    L.plate("U_5X4", 0, -3.75, 0, BROWN, sx=1.25, sy=0.62)
    L.screw(-2.62, -3.2)
    L.screw(2.62, -3.2)
    L.screw(0, -4.6)
    for x, layer in ((-3.95, VIOLET), (3.95, GREEN)):
        L.plate("CIRCLE_2", x, -4.3, 0, layer, scale=0.5, sx=0.5, sy=0.66)
        L.screw(x, -4.15)
        L.hole(x, -4.8)  # under the little egg
    for x, kind in ((-3.6, "SPECIAL_35"), (3.6, "SPECIAL_8")):
        L.plate("I3", x, 2.3, 90, GREEN, scale=0.8)
        L.screw(x, 1.6)
        L.hole(x, 2.28)  # under the stem
        flower = L.plate(kind, x, 3.95, 0, RED, scale=0.5)
        L.screw(x, 2.95)
        hang(L, flower, 0.15)
    L.hole(-1.8, 5.2)
    L.hole(1.8, 5.2)
    L.hole(0, 5.3, ad=True)
    L.hole(-4.3, -1.5)
    L.hole(0, -1.0)  # between the halves, under the band's middle


COLOURS[306] = colours(pink=C_PINK, turquoise=C_TURQUOISE, yellow=C_YELLOW, violet=C_VIOLET, crimson=C_BLUE,
                       brown=C_BROWN, green=C_GREEN, red=C_RED)


@layout(307)
def heart_box(L):
    # A heart-shaped box of chocolates: the box, its tray and five chocolates, a bow where the lobes meet,
    # and little hearts floating about it. The middle chocolate's screw is locked; its key lies under the
    # right-hand heart.
    box = L.plate("Heart", 0, -0.9, 0, RED, scale=2.0)
    L.plate("Heart", 0, -0.75, 0, PINK, scale=1.55)
    for x, y in ((-2.45, 0.35), (2.45, 0.35)):
        L.screw(*spot(box, x, y, 0.3))
    for x, y, kind, layer in ((-1.05, 0.2, "CIRCLE_2", BLUE), (1.05, 0.2, "CIRCLE_2", WALNUT),
                              (0, -0.8, "SQUARE_2X2", AMBER), (-0.65, -1.85, "SQUARE_2X2", WALNUT),
                              (0.65, -1.85, "CIRCLE_2", BLUE), (-1.55, -0.8, "CIRCLE_2", AMBER),
                              (1.55, -0.8, "SQUARE_2X2", BLUE)):
        L.plate(kind, x, y, 45 if kind == "SQUARE_2X2" else 0, layer, scale=0.52)
        if (x, y) == (0, -0.8):
            L.screw(x, y, lock=BLUE_LOCK, key=(4.2, -2.1))
        else:
            L.screw(x, y)
    for x, angle in ((-1.2, 20), (1.2, -20)):
        loop = L.plate("SPECIAL_7", x, 2.1, angle, YELLOW, scale=0.7)
        hold(L, loop, 0.2)
        L.hole(*spot(loop, 1.62 * x, 1.83, 0.25))  # under the loop's end
    L.plate("CIRCLE_2", 0, 1.85, 0, CRIMSON, scale=0.45)
    L.screw(0, 1.85)
    for x, y, layer in ((-3.7, 4.2, VIOLET), (3.6, 3.8, PINK), (-3.85, -4.5, VIOLET), (3.8, -4.2, PINK),
                         (-3.9, 1.0, PINK), (3.9, -1.6, VIOLET)):
        heart = L.plate("Heart", x, y, 0, layer, scale=0.5)
        hang(L, heart, 0.2)
        if (x, y) != (3.9, -1.6):
            L.hole(x, y - 0.45)  # under the heart
    L.hole(-1.6, 5.25)
    L.hole(1.2, 5.25)
    L.hole(3.9, 0.9, ad=True)


COLOURS[307] = colours(red=C_RED, pink=C_PINK, blue=C_BROWN, walnut=C_WALNUT, amber=C_ORANGE, yellow=C_YELLOW,
                       crimson=C_TANGERINE, violet=C_CRIMSON)


@layout(308)
def beach_umbrella(L):
    # A day at the beach: a striped umbrella on its slanting pole, a towel in its shade, an upturned bucket and a beach
    # ball, a starfish, the sea's waves and the sand with a shell and a starfish on it, and the sun between two clouds.
    canopy = L.plate("SPECIAL_9", -0.8, 2.7, 0, RED, scale=1.25)
    L.screw(*spot(canopy, -2.5, 2.4))
    L.screw(*spot(canopy, 0.9, 2.4))
    L.plate("CIRCLE_2", -0.8, 4.35, 0, ORANGE, scale=0.32)
    L.screw(-0.8, 4.35)
    L.plate("I7", -0.4, -0.45, 97.5, BROWN, scale=0.9)
    for d in (2.35, -2.35):
        x, y = polar(d, 97.5)
        L.screw(-0.4 + x, -0.45 + y)
    L.plate("I10", 0, -4.85, 0, YELLOW, sx=0.92, sy=1.5)
    for x in (-3.6, 3.6):
        L.screw(x, -4.85)
    L.plate("Wave", 0, -3.55, 0, BLUE, sx=1.7, sy=0.7)
    L.screw(-3.15, -3.38)
    L.screw(3.15, -3.72)
    L.plate("SQUARE_3X3", -2.9, -2.2, 0, GREEN, sx=1.0, sy=0.45)
    L.screw(-3.8, -2.2)
    L.screw(-2.0, -2.2)
    ball = L.plate("CIRCLE_3", 3.1, -1.7, 0, PINK, scale=0.6)
    L.plate("I3", 3.1, -1.7, 90, VIOLET, scale=0.62)
    L.screw(3.1, -1.35)
    bucket = L.plate("SPECIAL_2", 1.45, -2.15, 0, TURQUOISE, scale=0.62)
    hold(L, bucket, 0.15)
    star = L.plate("Star", -0.9, -2.2, 0, AMBER, scale=0.4)
    hang(L, star, 0.1)
    L.plate("SPECIAL_12", 3.4, 4.15, 0, ORANGE, scale=0.55)
    L.plate("CIRCLE_2", 3.4, 4.15, 0, AMBER, scale=0.55)
    L.screw(3.4, 4.15)
    for kind, x, y in (("Cloud", -3.25, 4.6), ("Cloud_1", 0.95, 4.85)):
        cloud = L.plate(kind, x, y, 0, TURQUOISE, scale=0.5)
        hold(L, cloud, 0.1)
    star = L.plate("Star", -1.9, -4.8, 0, CRIMSON, scale=0.36)
    hang(L, star, 0.05)
    shell = L.plate("SPECIAL_8", 1.2, -4.8, 0, WALNUT, scale=0.35)
    hold(L, shell, 0.05)
    L.hole(-0.8, 5.3)
    L.hole(2.1, 5.35)
    L.hole(-4.4, 1.0)
    L.hole(-2.9, -2.2)  # under the towel
    L.hole(3.1, -2.25)  # under the ball


COLOURS[308] = colours(red=C_RED, orange=C_ORANGE, brown=C_WALNUT, yellow=C_YELLOW, blue=C_BLUE, green=C_GREEN,
                       pink=C_PINK, violet=C_VIOLET, turquoise=C_TURQUOISE, amber=C_AMBER, walnut=C_PINK,
                       crimson=C_CRIMSON)


@layout(309)
def ice_cream(L):
    # An ice cream cone: two scoops with sprinkles and a cherry on its stalk; beside it two lollipops on their
    # sticks, and the sun.
    cone = L.plate("TRIANGLE_2", 0, -2.7, 180, BROWN, scale=1.1)
    L.screw(*spot(cone, -0.95, -1.85))
    L.screw(*spot(cone, 0.95, -1.85))
    L.screw(*spot(cone, 0, -3.7))
    low = L.plate("CIRCLE_3", 0, -0.55, 0, PINK, scale=0.85)
    top = L.plate("CIRCLE_3", 0, 1.25, 0, GREEN, scale=0.8)
    for x, y in ((-0.75, -0.95), (0.75, -0.95)):
        L.plate("CIRCLE_2", x, y, 0, YELLOW, scale=0.3)
        L.screw(x, y)
    for x, y in ((-0.6, 1.45), (0.6, 1.45)):
        L.plate("CIRCLE_2", x, y, 0, VIOLET, scale=0.3)
        L.screw(x, y)
    L.screw(0, 0.45)  # through both scoops
    L.plate("I3", 0.35, 2.95, 90, CRIMSON, scale=0.5)
    L.screw(0.35, 3.3)
    cherry = L.plate("CIRCLE_2", 0.1, 2.55, 0, RED, scale=0.5)
    L.screw(0.1, 2.6)
    for x, d in ((-3.4, 1), (3.35, -1)):
        L.plate("I6", x, -2.3, 90, TURQUOISE, scale=0.75)
        L.screw(x, -3.6)
        L.screw(x, -1.2)
        L.plate("DONUT_2", x, 0.75, 0, BLUE if x < 0 else ORANGE, scale=0.55)
        L.plate("CIRCLE_2", x, 0.75, 0, WALNUT, scale=0.5)
        L.screw(x, 0.75)
        L.screw(x, 0.75 + 0.78)
    sun = L.plate("SPECIAL_12", 3.3, 4.2, 0, AMBER, scale=0.45)
    L.screw(3.3, 4.2)
    L.hole(-2.0, 5.25)
    L.hole(0.9, 5.3)
    L.hole(-4.35, 3.0)
    L.hole(0, -2.75)  # under the cone
    L.hole(3.3, 3.55)  # under the sun
    L.hole(-3.4, -4.5, ad=True)


COLOURS[309] = colours(brown=C_AMBER, pink=C_PINK, green=C_TURQUOISE, yellow=C_YELLOW, violet=C_VIOLET, red=C_RED,
                       crimson=C_GREEN, amber=C_ORANGE, turquoise=C_BROWN, blue=C_BLUE, orange=C_RED,
                       walnut=C_YELLOW)


@layout(310)
def alarm_clock(L):
    # An alarm clock: the red case and its dial with four hour marks, the two hands on their pivot, two bells
    # and the handle on top, two feet, and two stars of the night it rings in. The minute hand's top screw is
    # locked; its key lies under the left star.
    cy = -0.6
    L.plate("CIRCLE_4", 0, cy, 0, RED, scale=1.35)
    L.plate("CIRCLE_4", 0, cy, 0, YELLOW, scale=1.1)
    for x, y in ((1.6, cy), (0, cy - 1.6), (-1.6, cy)):
        L.plate("CIRCLE_2", x, y, 0, BLUE, scale=0.4)
        L.screw(x, y)
    L.plate("CIRCLE_2", 0, cy + 1.6, 0, BLUE, scale=0.4)
    L.screw(0, cy + 1.6, lock=RED_LOCK, key=(-3.5, 1.4))
    L.plate("I4", 0, cy + 0.9, 90, WALNUT, scale=0.7)
    L.plate("I4", 0.55, cy, 0, CRIMSON, scale=0.7)
    L.plate("CIRCLE_2", 0, cy, 0, VIOLET, scale=0.32)
    L.screw(0, cy)
    for x in (-1.65, 1.65):
        bell = L.plate("HalfCircle", x, 2.2, 0, CRIMSON, scale=0.72)
        hang(L, bell, 0.2)
        foot = L.plate("TRIANGLE_1", x * 0.95, -3.5, 180, WALNUT, scale=0.42)
        hang(L, foot, 0.1)
    L.plate("I3", 0, 3.2, 0, WALNUT)
    L.screw(-0.9, 3.2)
    L.screw(0.9, 3.2)
    for x, y in ((-3.5, 3.4), (3.45, 3.9)):
        star = L.plate("Star", x, y, 0, AMBER, scale=0.34)
        hang(L, star, 0.05)
    L.hole(-2.1, 5.25)
    L.hole(0.4, 5.35)
    L.hole(2.2, 5.25)
    L.hole(-4.35, -1.6)
    L.hole(4.35, -1.6)
    L.hole(0, 3.2)  # under the handle
    L.hole(4.1, 1.2, ad=True)


COLOURS[310] = colours(red=C_RED, yellow=C_YELLOW, blue=C_BLUE, walnut=C_WALNUT, crimson=C_CRIMSON,
                       violet=C_VIOLET, amber=C_ORANGE)


@layout(311)
def snow_globe(L):
    # A snow globe on its wooden stand with a gold band: inside, a fir tree on its trunk, a snowman and a
    # snowflake; outside, snow falling in two columns and stars in the night sky. The snowman's head is locked;
    # its key lies in the open sky on the right.
    # Nothing may stay below the globe when it falls: the stand's and band's screws sit clear of its column.
    L.plate("I10", 0, -4.6, 0, WALNUT, sx=0.85, sy=1.8)
    L.screw(-3.2, -4.6)
    L.screw(3.2, -4.6)
    L.plate("I7", 0, -3.5, 0, AMBER, sx=1.0, sy=0.8)
    L.screw(-3.1, -3.5)
    L.screw(3.1, -3.5)
    L.plate("CIRCLE_4", 0, 0, 0, ORANGE, scale=1.45)
    L.screw(-2.1, -1.25)
    L.screw(2.1, -1.25)
    tree = L.plate("SPECIAL_25", -1.05, 0.1, 0, GREEN, scale=0.62)
    L.screw(*spot(tree, -1.05, 0.3, 0.3))
    L.plate("SQUARE_2X2", -1.05, -1.3, 0, BROWN, sx=0.32, sy=0.4)
    L.screw(-1.05, -1.3)
    L.plate("CIRCLE_2", 1.1, -1.0, 0, VIOLET, scale=0.62)
    L.screw(1.1, -1.0)
    L.plate("CIRCLE_2", 1.1, 0.15, 0, VIOLET, scale=0.44)
    L.screw(1.1, 0.25, lock=RED_LOCK, key=(2.8, 1.05))
    L.plate("ADD_4X4", 0.1, 1.85, 45, YELLOW, scale=0.3)
    L.screw(0.1, 1.85)
    for x in (-3.95, 3.95):
        for y, layer in ((3.0, PINK), (0.0, RED)):
            L.plate("ADD_4X4", x, y, 45, layer, scale=0.32)
            L.screw(x, y)
    for x, y in ((-3.0, 4.55), (3.0, 4.4)):
        star = L.plate("Star", x, y, 0, CRIMSON, scale=0.34)
        hang(L, star, 0.05)
    L.plate("ADD_4X4", -1.5, 4.75, 45, YELLOW, scale=0.3)
    L.screw(-1.5, 4.75)
    L.hole(-2.1, 5.3)
    L.hole(0.3, 5.35)
    L.hole(2.2, 5.3)
    for x in (-3.85, 0, 3.85):
        L.hole(x, -4.75)  # under the stand
    for x in (-1.6, 1.6):
        L.hole(x, -3.5)  # under the band


COLOURS[311] = colours(orange=C_TURQUOISE, walnut=C_WALNUT, amber=C_YELLOW, green=C_GREEN, brown=C_BROWN,
                       violet=C_VIOLET, red=C_BLUE, yellow=C_AMBER, pink=C_PINK, crimson=C_YELLOW)



@layout(312)
def potted_plant(L):
    # A potted plant on the sill: a terracotta pot with its rim, a tall stem with four leaves taken in turn
    # up it, a flower with a yellow heart at the top, a bee visiting, the sun and a cloud, and drops falling
    # from a watering that has just been. An ad hole waits low on the left.
    pot = L.plate("HalfCircle", 0, -4.05, 180, ORANGE, scale=1.55)
    L.screw(*spot(pot, -1.3, -3.9))
    L.screw(*spot(pot, 1.3, -3.9))
    L.plate("I8", 0, -0.3, 90, GREEN, scale=0.85)
    L.screw(0, -1.95)
    L.screw(0, 2.2)
    L.plate("I7", 0, -2.72, 0, TANGERINE, sx=0.8, sy=0.9)
    L.screw(-2.3, -2.62)
    L.screw(2.3, -2.62)
    for x, y, a in ((-1.2, -1.55, 150), (1.2, -0.6, 30), (-1.2, 0.45, 150), (1.2, 1.4, 30)):
        L.plate("SPECIAL_7", x, y, a, TURQUOISE, scale=0.62)
        L.screw(x, y)
    flower = L.plate("SPECIAL_35", 0, 3.75, 0, PINK, scale=0.78)
    L.plate("CIRCLE_2", 0, 3.75, 0, YELLOW, scale=0.5)
    L.screw(*centroid(flower.poly))
    L.plate("I3", 2.85, 3.45, 90, AMBER, scale=0.5)
    L.screw(2.85, 3.75)
    # a butterfly: each wing hangs from the screw at its middle
    for dx, a in ((-0.62, 45), (0.62, -45)):
        wing = L.plate("Heart", 2.85 + dx, 3.7, a, VIOLET, scale=0.45)
        L.screw(*centroid(wing.poly))
    sun = L.plate("CIRCLE_3", -3.55, 4.6, 0, RED, scale=0.6)
    L.screw(-3.55, 4.75)
    cloud = L.plate("Cloud_1", -1.95, 5.0, 0, BLUE, scale=0.55)
    hold(L, cloud, 0.1)
    for x, y in ((-3.6, 2.3), (-2.9, 0.8), (3.6, 1.0)):
        drop = L.plate("Water", x, y, 0, BLUE, scale=0.4)
        hang(L, drop, 0.1)
    L.hole(-4.3, -1.2, ad=True)
    L.hole(1.2, 5.3)
    for x in (-0.65, 0.65):
        L.hole(x, -4.65)  # in the pot
    L.hole(1.85, -0.25)  # under a leaf
    L.hole(-3.55, 4.1)  # under the sun


COLOURS[312] = colours(orange=C_TANGERINE, green=C_GREEN, tangerine=C_BROWN, turquoise=C_TURQUOISE, pink=C_PINK,
                       yellow=C_YELLOW, amber=C_WALNUT, violet=C_VIOLET, red=C_YELLOW, blue=C_BLUE)


@layout(313)
def lamp_post(L):
    # A street lamp on a winter evening: its post on a stepped foot, a crossbar with a lantern hanging from
    # either end, a ball on top; a bench beside it, a cat on the pavement, the moon and three stars. The right
    # lantern's screw is locked; its key lies where the cat falls.
    L.plate("I10", 0, -5.0, 0, WALNUT, sx=0.92, sy=1)
    L.screw(-4.05, -5.0)
    L.screw(4.05, -5.0)
    L.plate("RECTANGLE_3X4", -0.9, -4.2, 90, BROWN, sx=0.45, sy=0.4)
    L.screw(-1.65, -4.2)
    L.screw(-0.15, -4.2)
    L.plate("I10", -0.9, -0.45, 90, BLUE, sx=0.8, sy=0.75)
    L.screw(-0.9, -2.8)
    L.screw(-0.9, 1.2)
    L.plate("I6", -0.9, 3.1, 0, VIOLET, scale=0.8)
    L.screw(-0.9, 3.1)
    for x in (-2.95, 1.15):
        hood = L.plate("HalfCircle", x, 2.35, 0, CRIMSON, scale=0.55)
        L.screw(x, 2.35 + 0.1, lock=BLUE_LOCK if x > 0 else 0, key=(1.2, -3.05) if x > 0 else None)
        glass = L.plate("SQUARE_2X2", x, 1.3, 0, YELLOW, scale=0.62)
        L.screw(*centroid(glass.poly))
    L.plate("CIRCLE_2", -0.9, 4.1, 0, YELLOW, scale=0.45)
    L.screw(-0.9, 4.15)
    # the bench: its seat and back on two legs
    L.plate("I5", 2.6, -2.85, 0, ORANGE, scale=0.7)
    L.plate("I5", 2.6, -1.85, 0, AMBER, scale=0.7)
    L.screw(1.55, -1.85)
    L.screw(3.65, -1.85)
    for x in (1.65, 3.55):
        L.plate("I3", x, -3.55, 90, TURQUOISE, scale=0.6)
        L.screw(x, -2.85)
        L.screw(x, -3.85)
    L.plate("Cloud", -3.25, -3.85, 0, GREEN, scale=0.62)
    L.screw(-3.95, -3.95)
    L.screw(-2.55, -3.95)
    cat = L.plate("SPECIAL_24", -3.2, -2.2, 0, AMBER, scale=0.5)
    L.screw(*spot(cat, -3.2, -2.15))
    L.plate("Moon", 3.3, 4.3, 0, PINK, scale=0.55)
    L.screw(3.05, 4.3)
    for x, y in ((-3.6, 4.5), (1.2, 4.9), (3.9, 2.3)):
        star = L.plate("Star", x, y, 0, RED, scale=0.32)
        hang(L, star, 0.05)
    L.hole(-2.3, 5.3)
    L.hole(0.3, 5.35)
    L.hole(-4.3, 0.4, ad=True)
    L.hole(2.6, -2.85)  # under the seat
    L.hole(-0.9, -4.2)  # under the foot


COLOURS[313] = colours(walnut=C_WALNUT, brown=C_BROWN, blue=C_BLUE, violet=C_VIOLET, crimson=C_CRIMSON,
                       yellow=C_YELLOW, orange=C_RED, amber=C_TANGERINE, turquoise=C_BROWN, green=C_GREEN,
                       pink=C_YELLOW, red=C_AMBER)


@layout(314)
def sandcastle(L):
    # A sandcastle on the beach: its keep with a door and battlements, two towers with round windows and their
    # own battlements, a flag on top; a bucket and a spade beside it, the sun and a cloud, and a kite flying its tail. Each battlement waits for the tower under it to go.
    # the sand is held at its very ends, so that what falls from the castle finds nothing in its way
    L.plate("I10", 0, -4.85, 0, ORANGE, sx=0.95, sy=1.5)
    L.screw(-4.3, -4.85)
    L.screw(4.3, -4.85)
    keep = L.plate("SQUARE_3X3", 0, -2.85, 0, GREEN, scale=0.95)
    L.screw(-0.75, -2.15)
    L.screw(0.75, -2.15)
    door = L.plate("HalfEgg", 0, -3.6, 0, WALNUT, scale=0.48)
    L.screw(*spot(door, *centroid(door.poly), 0.3))
    for x in (-2.2, 2.2):
        L.plate("RECTANGLE_3X4", x, -2.55, 0, BROWN, sx=0.45, sy=0.85)
        L.screw(x, -3.75)
        L.plate("CIRCLE_2", x, -2.2, 0, VIOLET, scale=0.38)
        L.screw(x, -2.2)
        top = L.plate("Crown", x, -0.45, 0, AMBER, scale=0.45)
        L.screw(*spot(top, *centroid(top.poly), 0.3))
    top = L.plate("Crown", 0, -1.05, 0, TANGERINE, scale=0.6)
    L.screw(*spot(top, *centroid(top.poly), 0.3))
    L.plate("I3", 0, 0.35, 90, WALNUT, scale=0.55)
    L.screw(0, 0.65)
    pennant = L.plate("TRIANGLE_1", 0.62, 0.95, -90, RED, scale=0.42)
    L.screw(*centroid(pennant.poly))
    bucket = L.plate("SPECIAL_2", 3.5, -3.4, 0, BLUE, scale=0.6)
    hold(L, bucket, 0.1)
    L.plate("I3", -3.55, -2.45, 90, WALNUT, scale=0.6)
    L.screw(-3.55, -2.05)
    blade = L.plate("SQUARE_2X2", -3.55, -3.6, 0, RED, scale=0.45)
    L.screw(-3.55, -3.6)
    L.plate("CIRCLE_3", 2.9, 4.55, 0, YELLOW, scale=0.62)
    L.screw(2.9, 4.7)
    cloud = L.plate("Cloud_1", 0.1, 4.85, 0, TURQUOISE, scale=0.5)
    hold(L, cloud, 0.05)
    kite = L.plate("SPECIAL_33", -2.7, 3.3, 15, PINK, scale=0.5)
    L.screw(*spot(kite, *centroid(kite.poly), 0.3))
    L.plate("I4", -2.7, 1.35, 90, VIOLET, scale=0.45)
    L.screw(-2.7, 1.65)
    L.hole(-0.9, 2.6)
    L.hole(2.3, 2.2)
    L.hole(0, -2.6)  # behind the keep
    L.hole(2.9, 4.0)  # under the sun
    L.hole(-2.7, 2.6)  # under the kite


COLOURS[314] = colours(orange=C_YELLOW, green=C_ORANGE, walnut=C_WALNUT, brown=C_TANGERINE, violet=C_VIOLET,
                       amber=C_BROWN, tangerine=C_BROWN, red=C_RED, blue=C_BLUE, pink=C_PINK, crimson=C_CRIMSON,
                       yellow=C_YELLOW, turquoise=C_TURQUOISE)


@layout(315)
def paper_boat(L):
    # A paper boat on a pond after the rain: its folded hull with a flap at either end, its sail and a pennant
    # on a mast, the pond's ripple, two lily pads and a fish jumping; a rain cloud still dripping, a second
    # cloud and the sun coming out. The pennant's screw is locked; its key lies under the dripping cloud.
    L.plate("I10", 0, -4.9, 0, BLUE, sx=0.92, sy=1.4)
    L.screw(-4.05, -4.9)
    L.screw(4.05, -4.9)
    L.plate("Wave", 0, -3.55, 0, TURQUOISE, sx=1.45, sy=1.0)
    L.screw(-3.35, -3.42)
    L.screw(3.35, -3.68)
    hull = L.plate("SPECIAL_4", -0.15, -1.95, 0, YELLOW, scale=0.95)
    L.screw(*spot(hull, -1.65, -2.0))
    L.screw(*spot(hull, 1.65, -2.0))
    sail = L.plate("TRIANGLE_2", 0.1, 0.15, 0, PINK, scale=0.72)
    L.screw(*centroid(sail.poly))
    for x in (-2.0, 2.15):
        flap = L.plate("TRIANGLE_1", x, -0.75, 0, ORANGE, scale=0.5)
        L.screw(*centroid(flap.poly))
    L.plate("I3", 0.1, 2.55, 90, WALNUT, scale=0.5)
    L.screw(0.1, 2.85)
    pennant = L.plate("TRIANGLE_1", 0.75, 3.1, -90, RED, scale=0.38)
    c = centroid(pennant.poly)
    L.screw(*c, lock=RED_LOCK, key=(round(-2.6 - c[0], 3), round(3.15 - c[1], 3)))
    for x in (-2.8, 2.3):
        L.plate("CIRCLE_2", x, -4.75, 0, TANGERINE, scale=0.55)
        L.screw(x, -4.75)
    fish = L.plate("SPECIAL_7_1", 3.3, -1.1, 35, VIOLET, scale=0.45)
    L.screw(*centroid(fish.poly))
    cloud = L.plate("Cloud", -2.6, 4.4, 0, CRIMSON, scale=0.7)
    L.screw(*spot(cloud, -3.3, 4.4))
    L.screw(*spot(cloud, -1.8, 4.4))
    for x, y in ((-3.5, 2.9), (-1.7, 2.6), (-3.9, 1.2)):
        drop = L.plate("Water", x, y, 0, TURQUOISE, scale=0.36)
        hang(L, drop, 0.05)
    L.plate("CIRCLE_3", 3.5, 4.6, 0, AMBER, scale=0.6)
    L.screw(3.5, 4.75)
    cloud = L.plate("Cloud_1", 1.9, 4.95, 0, VIOLET, scale=0.5)
    hold(L, cloud, 0.05)
    L.hole(-0.4, 5.3)
    L.hole(4.2, 1.6)
    L.hole(-4.3, -1.8, ad=True)
    L.hole(3.5, 4.05)  # under the sun
    L.hole(0.1, -1.95)  # under the hull


COLOURS[315] = colours(blue=C_BLUE, turquoise=C_TURQUOISE, yellow=C_YELLOW, pink=C_PINK, orange=C_ORANGE,
                       walnut=C_WALNUT, red=C_RED, tangerine=C_GREEN, violet=C_VIOLET, crimson=C_BLUE, amber=C_AMBER)


@layout(316)
def postbox(L):
    # A postbox on the corner: its red body on a dark foot, a domed cap with a heart over it, for it is the
    # day of love letters; three letters flying in to it, each with its flap, a parcel tied with ribbon,
    # flowers in the grass, the sun and a cloud.
    L.plate("I10", 0, -4.95, 0, GREEN, sx=0.95, sy=1.1)
    L.screw(-4.3, -4.95)
    L.screw(4.3, -4.95)
    L.plate("RECTANGLE_3X4", 0, -4.2, 0, WALNUT, sx=0.9, sy=0.2)
    L.screw(-0.9, -4.2)
    L.screw(0.9, -4.2)
    L.plate("RECTANGLE_3X5", 0, -2.05, 0, RED, scale=0.8)
    L.screw(-0.5, -3.25)
    L.screw(0.5, -0.95)
    L.plate("HalfCircle", 0, 0.25, 0, CRIMSON, scale=0.85)
    L.screw(-0.75, 0.3)
    L.screw(0.75, 0.3)
    heart = L.plate("Heart", 0, 1.75, 0, AMBER, scale=0.42)
    L.screw(*centroid(heart.poly))
    for x, y in ((-3.1, 1.2), (-2.4, 3.6), (2.9, 2.6)):
        # the letter and its flap both hang from the one screw at their middles
        flap = L.plate("TRIANGLE_1", x, y, 180, TANGERINE, scale=0.42)
        c = centroid(flap.poly)
        L.plate("SQUARE_2X2", c[0], c[1], 0, YELLOW, sx=0.75, sy=0.5)
        L.screw(*c)
    # a parcel waiting beside it, tied with ribbon
    L.plate("SQUARE_3X3", 2.7, -3.45, 0, BROWN, scale=0.5)
    L.plate("ADD_4X4", 2.7, -3.45, 0, TURQUOISE, scale=0.36)
    L.screw(2.7, -3.45)
    for x in (-2.6, 4.0):
        flower = L.plate("SPECIAL_35", x, -3.6, 0, VIOLET, scale=0.36)
        L.screw(*centroid(flower.poly))
    L.plate("CIRCLE_3", -3.6, 4.65, 0, ORANGE, scale=0.6)
    L.screw(-3.6, 4.8)
    cloud = L.plate("Cloud", 1.6, 4.8, 0, BLUE, scale=0.55)
    L.screw(*spot(cloud, 1.0, 4.8))
    L.screw(*spot(cloud, 2.25, 4.8))
    L.hole(-0.6, 5.3)
    L.hole(4.25, 0.5)
    L.hole(-4.3, -1.6, ad=True)
    L.hole(-3.6, 4.1)  # under the sun
    L.hole(0, -4.3)  # under the foot


COLOURS[316] = colours(green=C_GREEN, walnut=C_WALNUT, red=C_RED, crimson=C_CRIMSON, amber=C_PINK, tangerine=C_ORANGE, yellow=C_YELLOW,
                       pink=C_PINK, violet=C_VIOLET, orange=C_YELLOW, blue=C_BLUE,
                       brown=C_BROWN, turquoise=C_TURQUOISE)


@layout(317)
def snow_globe(L):
    # A snow globe on the mantelpiece: the glass ball on its wooden base, snow drifted inside it, a fir tree and
    # a snowman, flakes still settling; a present on one side and a mug of cocoa on the other, and snowflakes
    # falling past the window behind.
    L.plate("I10", 0, -4.9, 0, ORANGE, sx=0.92, sy=1)
    L.screw(-4.05, -4.9)
    L.screw(4.05, -4.9)
    L.plate("RECTANGLE_3X5", 0, -2.85, 0, GREEN, sx=1.3, sy=0.3)
    L.screw(-1.2, -2.85)
    L.screw(1.2, -2.85)
    L.plate("CIRCLE_4", 0, 0.6, 0, BROWN, scale=1.4)
    L.plate("HalfCircle", 0, -0.75, 180, RED, scale=1.45)
    L.screw(-1.3, -0.6)
    L.screw(1.3, -0.6)
    tree = L.plate("TRIANGLE_2", -1.0, 0.9, 0, TURQUOISE, scale=0.7)
    hang(L, tree, 0.15)
    L.plate("CIRCLE_2", 1.1, 0.2, 0, PINK, scale=0.6)
    L.screw(1.1, 0.2)
    L.plate("CIRCLE_2", 1.1, 1.25, 0, BLUE, scale=0.42)
    L.screw(1.1, 1.25)
    flake = L.plate("Star", 0.2, 2.55, 0, CRIMSON, scale=0.3)
    hang(L, flake, 0.05)
    # the present and the mug either side of the globe
    L.plate("SQUARE_2X2", -3.35, -3.75, 0, YELLOW, scale=0.7)
    L.screw(-3.35, -3.75)
    bow = L.plate("HalfCircle", -3.35, -2.75, 0, AMBER, scale=0.38)
    hang(L, bow, 0.05)
    L.plate("SQUARE_2X2", 3.35, -3.8, 0, VIOLET, sx=0.6, sy=0.7)
    L.screw(3.35, -3.8)
    for x, y in ((-3.6, 4.5), (3.6, 4.3), (-3.9, 1.3), (3.9, 1.6)):
        flake = L.plate("Star", x, y, 0, WALNUT, scale=0.38)
        hang(L, flake, 0.05)
    L.hole(-1.6, 5.2)
    L.hole(1.6, 5.2)
    L.hole(4.3, -1.9, ad=True)
    L.hole(-4.3, -1.9)
    L.hole(0, 4.0)
    L.hole(4.3, 3.0)
    L.hole(-4.3, 3.0)
    L.hole(-4.3, 0.2)
    L.hole(0, -1.6)  # under the snow


COLOURS[317] = colours(orange=C_WALNUT, green=C_BROWN, brown=C_BLUE, red=C_TURQUOISE, turquoise=C_GREEN,
                       pink=C_YELLOW, blue=C_YELLOW, crimson=C_PINK, yellow=C_RED, violet=C_AMBER, walnut=C_PINK)



@layout(318)
def kettle(L):
    # A kettle on the stove coming to the boil: its round body, the lid with its knob, the side handle and the
    # spout, steam puffing from the spout; a cup on its saucer waiting beside it and a tea bag on its string.
    L.plate("I10", 0, -4.9, 0, ORANGE, sx=0.92, sy=1)
    L.screw(-4.05, -4.9)
    L.screw(4.05, -4.9)
    L.plate("CIRCLE_4", -0.6, -1.5, 0, GREEN, scale=1.15)
    L.screw(-1.9, -2.4)
    L.screw(0.7, -2.4)
    L.plate("HalfCircle", -0.6, 1.05, 0, BROWN, scale=0.8)
    L.screw(-1.3, 0.95)
    L.screw(0.1, 0.95)
    L.plate("CIRCLE_2", -0.6, 2.15, 0, RED, scale=0.38)
    L.screw(-0.6, 2.15)
    L.plate("U", -3.1, -1.3, 90, TURQUOISE, scale=0.95)
    L.screw(-3.45, -0.55)
    L.screw(-3.45, -2.05)
    spout = L.plate("TRIANGLE_1", 2.15, -0.9, -60, PINK, scale=0.75)
    L.screw(*centroid(spout.poly))
    L.plate("CIRCLE_2", -0.6, -1.2, 0, BLUE, scale=0.55)
    L.screw(-0.6, -1.2)
    for x, y, scale in ((2.9, 1.15, 0.42), (3.5, 2.7, 0.55), (2.7, 4.4, 0.45)):
        L.plate("CIRCLE_2", x, y, 0, YELLOW, scale=scale)
        L.screw(x, y)
    # the cup with a lemon slice over it
    L.plate("HalfCircle", 3.2, -3.35, 180, VIOLET, scale=0.6)
    L.screw(2.7, -3.2)
    L.screw(3.7, -3.2)
    L.plate("CIRCLE_2", 3.2, -2.35, 0, CRIMSON, scale=0.35)
    L.screw(3.2, -2.35)
    # the tea bag on its string
    L.plate("I3", -3.3, 3.9, 90, WALNUT, sx=0.4, sy=0.5)
    L.screw(-3.3, 4.35)
    L.plate("SQUARE_2X2", -3.3, 2.6, 0, AMBER, scale=0.55)
    L.screw(-3.3, 2.6)
    L.hole(0.9, 5.2)
    L.hole(4.3, -1.2)
    L.hole(-0.6, -3.2)  # under the kettle
    L.hole(-0.6, 0.35)  # under the lid


COLOURS[318] = colours(orange=C_WALNUT, green=C_RED, brown=C_CRIMSON, red=C_YELLOW, turquoise=C_BROWN,
                       pink=C_CRIMSON, blue=C_YELLOW, yellow=C_TURQUOISE, crimson=C_BLUE, violet=C_BLUE,
                       walnut=C_BROWN, amber=C_AMBER)


@layout(319)
def piano(L):
    # An upright piano in the parlour: the lower panel on its two legs, the keyboard with three black keys on
    # the upper panel, the lid with the music, a metronome and a vase of flowers on it; a stool in front and two
    # notes of a tune rising over it. A black key is locked; its key lies where the high note falls.
    L.plate("I10", 0, -4.9, 0, ORANGE, sx=0.92, sy=1)  # the floor
    L.screw(-4.05, -4.9)
    L.screw(4.05, -4.9)
    L.plate("RECTANGLE_3X5", 0, -3.35, 90, BROWN, sx=1.05, sy=0.55)  # the lower panel
    L.screw(-1.9, -3.35)
    L.screw(1.9, -3.35)
    for x in (-2.95, 2.95):
        L.plate("I4", x, -3.075, 90, WALNUT, scale=0.75)  # a leg, under the keyboard's end
        L.screw(x, -4.2)
    L.plate("I8", 0, -1.95, 0, YELLOW, scale=0.843)  # the keyboard, on the legs' tops
    L.screw(-2.95, -1.95)
    L.screw(2.95, -1.95)
    L.plate("RECTANGLE_3X5", 0, -0.35, 90, BROWN, sx=1.1, sy=0.7)  # the upper panel
    L.screw(-2.1, -0.35)
    L.screw(2.1, -0.35)
    for x in (-1.0, 0, 1.0):
        key = L.plate("SQUARE_2X2", x, -0.95, 0, VIOLET, scale=0.42)
        if x == 1.0:
            L.screw(x, -0.9, lock=RED_LOCK, key=(1.0 - x, 2.1 + 0.9))
        else:
            hang(L, key, 0.05)
    L.plate("I8", 0, 1.05, 0, WALNUT, scale=0.8)  # the lid
    L.screw(-2.8, 1.05)
    L.screw(2.8, 1.05)
    sheet = L.plate("RECTANGLE_3X4", -0.3, 2.0, 0, YELLOW, sx=0.45, sy=0.33)  # the music on its stand
    hang(L, sheet, 0.2)
    metronome = L.plate("TRIANGLE_1", 2.2, 2.0, 0, TANGERINE, scale=0.5)
    hang(L, metronome, 0.1)
    vase = L.plate("SPECIAL_19", -2.2, 1.95, 0, BLUE, scale=0.42)
    hang(L, vase, 0.1)
    flower = L.plate("SPECIAL_35", -2.2, 3.05, 0, PINK, scale=0.3)
    hang(L, flower, 0.05)
    L.plate("I4", 0, -3.0, 0, CRIMSON, scale=0.62)  # the stool's cushion
    L.screw(-0.93, -3.0)
    L.screw(0.93, -3.0)
    for x, y in ((-1.0, 3.5), (1.0, 3.1)):
        L.plate("CIRCLE_2", x, y, 0, VIOLET, scale=0.6)  # a note's head
        L.screw(x, y)
        L.plate("I3", x + 0.56, y + 0.85, 90, TURQUOISE, scale=0.72)  # its stem, hanging from its top
        L.screw(x + 0.56, y + 1.45)
    L.hole(-3.6, 5.1)
    L.hole(3.7, 5.1)
    L.hole(-4.2, -2.5)
    L.hole(4.2, -2.5)
    L.hole(0, -4.0)  # under the lower panel
    L.hole(0.2, 4.95)
    L.hole(3.9, 3.0, ad=True)


@layout(320)
def typewriter(L):
    # A typewriter on the desk with a letter half typed: the base, the sloping keyboard with four round keys,
    # the body, the roller with its knobs and the carriage lever, the sheet with two lines of type; a cup of
    # coffee, a pencil and two crumpled drafts beside it. A key is locked; its key lies where a draft falls.
    L.plate("I10", 0, -4.9, 0, ORANGE, sx=0.92, sy=1)  # the desk
    L.screw(-4.05, -4.9)
    L.screw(4.05, -4.9)
    L.plate("RECTANGLE_3X5", 0, -3.4, 90, BLUE, sx=1.2, sy=0.6)  # the base
    L.screw(-2.0, -3.4)
    L.screw(2.0, -3.4)
    L.plate("SPECIAL_4", 0, -1.9, 0, GREEN, sx=1.0, sy=0.9)  # the keyboard, held by its keys
    for x in (-1.8, -0.6, 0.6, 1.8):
        L.plate("CIRCLE_2", x, -1.95, 0, YELLOW, scale=0.38)  # a key
        if x == 0.6:
            L.screw(x, -1.95, lock=RED_LOCK, key=(-3.4 - x, -0.9 + 1.95))
        else:
            L.screw(x, -1.95)
    L.plate("RECTANGLE_3X5", 0, -0.65, 90, TURQUOISE, sx=1.0, sy=0.5)  # the body
    L.screw(-1.6, -0.7)
    L.screw(1.6, -0.7)
    L.plate("I8", 0, 0.1, 0, WALNUT, scale=0.914)  # the roller
    for x in (-3.2, 3.2):
        L.plate("CIRCLE_2", x, 0.1, 0, RED, scale=0.5)  # a knob, on the roller's end
        L.screw(x, 0.1)
    L.plate("I4", -3.3, 1.525, 46.0, CRIMSON, scale=0.72)  # the carriage lever
    L.screw(-3.95, 0.85)
    L.screw(-2.65, 2.2)
    L.plate("SQUARE_3X3", 0, 1.75, 0, YELLOW, sx=1.1, sy=1.1)  # the sheet, held by its lines of type
    for y in (2.55, 1.55):
        L.plate("I4", 0, y, 0, VIOLET, scale=0.7)  # a line of type
        L.screw(-0.95, y)
        L.screw(0.95, y)
    cup = L.plate("HalfCircle", 3.45, 1.55, 180, PINK, scale=0.55)  # a cup of coffee
    hang(L, cup, 0.1)
    L.plate("I5", 3.0, 4.3, 25, TANGERINE, scale=0.72)  # a pencil
    L.screw(3.0 - 0.95 * 0.906, 4.3 - 0.95 * 0.423)
    L.screw(3.0 + 0.95 * 0.906, 4.3 + 0.95 * 0.423)
    for x, y in ((-3.3, 4.0), (-2.0, 4.75)):
        ball = L.plate("CIRCLE_2", x, y, 0, PINK, scale=0.45)  # a crumpled draft
        L.screw(x, y)
    L.hole(-0.9, 5.2)
    L.hole(0.9, 5.2)
    L.hole(0.4, 4.2)
    L.hole(4.3, -1.0)
    L.hole(0, -3.4)  # under the base
    L.hole(4.3, 0.8, ad=True)


@layout(321)
def bookshelf(L):
    # A bookshelf in the study: two shelves between the sides on the floor, books standing and leaning on them,
    # a globe on its stand, a vase with a flower and a clock on top. A book is locked; its key lies where the
    # clock falls.
    L.plate("I10", 0, -4.9, 0, ORANGE, sx=0.92, sy=1)  # the floor
    L.screw(-4.05, -4.9)
    L.screw(4.05, -4.9)
    for x in (-3.4, 3.4):
        L.plate("I9", x, -0.75, 90, BROWN, scale=0.82)  # a side, standing on the floor
        L.screw(x, -3.6)
        L.screw(x, 1.9)
    for y in (-2.5, 0.9, 3.2):
        L.plate("I9", 0, y, 0, WALNUT, scale=0.8)  # a shelf, between the sides, and the top
        L.screw(-2.75, y)
        L.screw(2.75, y)
    books = ((-2.3, -1.4, RED), (-1.4, -1.4, BLUE), (-0.5, -1.4, GREEN), (1.6, -1.4, VIOLET),
             (-2.0, 1.99, YELLOW), (-1.1, 1.99, CRIMSON), (1.9, 1.99, TURQUOISE))
    for x, y, layer in books:
        book = L.plate("RECTANGLE_3X5", x, y, 0, layer, scale=0.3)
        if layer == GREEN:
            c = centroid(book.poly)
            L.screw(c[0], c[1] + 0.25, lock=RED_LOCK, key=(2.65 - c[0], -0.05 - c[1] - 0.25))
        else:
            hang(L, book, 0.25)
    leaning = L.plate("RECTANGLE_3X5", 0.55, -1.5, -22, PINK, scale=0.3)  # a book leaning on its neighbour
    hang(L, leaning, 0.25)
    L.plate("CIRCLE_3", 0.45, 2.6, 0, BLUE, scale=0.4)  # the globe
    L.screw(0.45, 2.6)
    stand = L.plate("TRIANGLE_1", 0.45, 1.62, 0, AMBER, scale=0.52)  # its stand
    hang(L, stand, 0.02)
    vase = L.plate("SPECIAL_19", -2.2, 4.1, 180, TANGERINE, scale=0.4)  # a vase on top
    hang(L, vase, 0.1)
    flower = L.plate("SPECIAL_35", -2.2, 5.0, 0, PINK, scale=0.3)  # its flower
    hang(L, flower, 0.05)
    clock = L.plate("CIRCLE_3", 2.3, 4.2, 0, AMBER, scale=0.42)  # a clock
    hang(L, clock, 0.0)
    L.hole(-0.6, 5.2)
    L.hole(0.8, 5.2)
    L.hole(4.3, 3.3)
    L.hole(1.0, -0.6)  # behind the books
    L.hole(-4.3, 3.3, ad=True)


@layout(322)
def picnic_basket(L):
    # A picnic on the grass: the blanket and its checks, the basket with its arched handle and a bottle in it, a
    # loaf leaning on it, two apples, a wedge of cheese and a cup on the blanket; the sun, a cloud and a butterfly
    # over them. An apple is locked; its key lies where the butterfly falls.
    L.plate("I10", 0, -4.95, 0, GREEN, sx=0.92, sy=1)  # the grass
    L.screw(-4.05, -4.95)
    L.screw(4.05, -4.95)
    L.plate("RECTANGLE_3X5", 0, -3.75, 90, RED, sx=1.5, sy=0.5)  # the blanket, held by its checks
    for x in (-2.7, -0.9, 0.9, 2.7):
        L.plate("SQUARE_2X2", x, -3.75, 0, YELLOW, scale=0.45)  # a check
        L.screw(x, -3.75)
    L.plate("SQUARE_3X3", -0.6, -1.95, 0, BROWN, sx=1.2, sy=0.7)  # the basket
    L.screw(-1.7, -2.3)
    L.screw(0.5, -1.75)
    handle = L.plate("SPECIAL_30", -0.6, -0.05, 0, WALNUT, scale=0.8)  # its handle
    L.screw(*spot(handle, -0.6 - 1.3, -0.45, 0.3))
    L.screw(*spot(handle, -0.6 + 1.3, -0.45, 0.3))
    bottle = L.plate("SPECIAL_19", -0.6, -0.45, 0, TURQUOISE, scale=0.4)  # a bottle, under the handle
    hang(L, bottle, 0.1)
    L.plate("I4", 1.6, -1.0, 80, AMBER, scale=0.8)  # a loaf, leaning on the basket
    L.screw(1.6 - 0.95 * 0.174, -1.0 - 0.95 * 0.985)
    L.screw(1.6 + 0.95 * 0.174, -1.0 + 0.95 * 0.985)
    for x in (2.6, 3.8):
        L.plate("CIRCLE_2", x, -2.5, 0, CRIMSON, scale=0.55)  # an apple
        if x > 3:
            L.screw(x, -2.5, lock=RED_LOCK, key=(-3.8 - x, -1.25 + 2.5))
        else:
            L.screw(x, -2.5)
    cheese = L.plate("TRIANGLE_1", -3.2, -2.55, 0, AMBER, scale=0.55)  # a wedge of cheese
    hang(L, cheese, 0.05)
    cup = L.plate("HalfCircle", 3.3, -0.75, 180, PINK, scale=0.65)  # a cup
    hang(L, cup, 0.12)
    sun = L.plate("SPECIAL_12", 3.3, 4.4, 0, TANGERINE, scale=0.4)
    hang(L, sun, 0.0)
    cloud = L.plate("Cloud_1", -2.6, 4.5, 0, BLUE, scale=0.5)
    L.screw(-3.05, 4.5)
    L.screw(-2.15, 4.5)
    butterfly = L.plate("TWO_CIRCLE", -3.8, 2.2, 90, VIOLET, scale=0.5)
    hang(L, butterfly, 0.0)
    L.hole(-0.6, 5.2)
    L.hole(1.0, 5.2)
    L.hole(1.6, 3.4)
    L.hole(4.3, 1.5)
    L.hole(-0.6, -2.7)  # in the basket
    L.hole(-4.3, 0.2, ad=True)


@layout(323)
def gumball_machine(L):
    # A gumball machine on the counter: the stand with its coin slot and crank, the collar, the glass globe held
    # by the gumballs inside it and its cap; gumballs spilled on the counter and two stars of delight. A gumball
    # is locked; its key lies where a star falls.
    L.plate("I10", 0, -4.9, 0, ORANGE, sx=0.92, sy=1)  # the counter
    L.screw(-4.05, -4.9)
    L.screw(4.05, -4.9)
    L.plate("RECTANGLE_3X4", 0, -3.5, 0, RED, sx=0.8, sy=0.6)  # the stand
    L.plate("CIRCLE_2", -0.65, -4.1, 0, YELLOW, scale=0.45)  # the crank
    L.screw(-0.65, -4.1)
    L.plate("SQUARE_2X2", 0.65, -2.8, 0, AMBER, scale=0.42)  # the coin slot
    L.screw(0.65, -2.8)
    L.plate("I4", 0, -1.95, 0, CRIMSON, scale=0.75)  # the collar
    L.screw(-0.95, -1.95)
    L.screw(0.95, -1.95)
    L.plate("CIRCLE_4", 0, 0.6, 0, TURQUOISE, scale=1.15)  # the globe, held by its gumballs
    balls = ((-1.0, -0.2, PINK), (0.5, -0.5, VIOLET), (1.1, 0.9, YELLOW), (-0.4, 1.6, BLUE))
    for x, y, layer in balls:
        L.plate("CIRCLE_2", x, y, 0, layer, scale=0.5)  # a gumball
        if layer == YELLOW:
            L.screw(x, y, lock=RED_LOCK, key=(3.6 - x, 1.4 - y))
        else:
            L.screw(x, y)
    cap = L.plate("HalfCircle", 0, 3.25, 0, CRIMSON, scale=0.6)  # the cap
    hang(L, cap, 0.1)
    for x, layer in ((-3.6, VIOLET), (-2.6, BLUE), (2.1, GREEN), (3.2, PINK)):
        ball = L.plate("CIRCLE_2", x, -4.0, 0, layer, scale=0.5)  # a gumball on the counter
        L.screw(x, -4.0)
    for x, y in ((-3.3, 3.9), (3.6, 3.6)):
        star = L.plate("Star", x, y, 0, TANGERINE, scale=0.3)
        hang(L, star, 0.0)
    L.hole(-1.5, 5.2)
    L.hole(1.5, 5.2)
    L.hole(-4.3, 1.0)
    L.hole(4.3, -1.0)
    L.hole(0, -3.5)  # under the stand
    L.hole(-4.3, -2.4, ad=True)


@layout(324)
def teddy_bear(L):
    # A teddy bear sitting on the rug: the round body with a heart on its tummy, the head with its ears, eyes,
    # muzzle and nose, paws and feet, a balloon on a string held in one paw; a stack of toy blocks beside it and
    # a star over it. An ear is locked; its key lies where the star falls.
    L.plate("I10", 0, -4.95, 0, TURQUOISE, sx=0.92, sy=1)  # the rug
    L.screw(-4.05, -4.95)
    L.screw(4.05, -4.95)
    L.plate("CIRCLE_4", 0, -2.3, 0, BROWN, scale=0.9)  # the body
    L.screw(-0.9, -2.0)
    L.screw(0.9, -2.0)
    heart = L.plate("Heart", 0, -2.8, 0, PINK, scale=0.55)  # on its tummy
    hang(L, heart, 0.15)
    L.plate("CIRCLE_4", 0, 0.6, 0, WALNUT, scale=0.75)  # the head, held by its eyes and nose
    L.plate("CIRCLE_2", 0, 0.2, 0, AMBER, scale=0.7)  # the muzzle
    L.plate("CIRCLE_2", 0, 0.35, 0, TANGERINE, scale=0.32)  # the nose
    L.screw(0, 0.35)
    for side in (-1, 1):
        L.plate("CIRCLE_2", 0.55 * side, 1.0, 0, TANGERINE, scale=0.36)  # an eye
        L.screw(0.55 * side, 1.0)
        L.plate("CIRCLE_2", 1.2 * side, 2.0, 0, BROWN, scale=0.6)  # an ear
        if side < 0:
            L.screw(1.2 * side, 2.0, lock=RED_LOCK, key=(-3.3 + 1.2, 0.5 - 2.0))
        else:
            L.screw(1.2 * side, 2.0)
        L.plate("CIRCLE_2", 2.0 * side, -1.5, 0, WALNUT, scale=0.65)  # a paw
        L.screw(2.0 * side, -1.5)
        L.plate("CIRCLE_3", 1.2 * side, -4.1, 0, WALNUT, scale=0.5)  # a foot
        L.screw(1.2 * side, -4.1)
    balloon = L.plate("Water", 3.0, 3.4, 180, RED, scale=0.5)
    hang(L, balloon, 0.15)
    L.plate("I8", 2.5, 1.093, 79.084, GREEN, scale=0.754)  # its string, from the paw to its screw
    for x, y, layer in ((-3.6, -4.0, BLUE), (-3.6, -2.95, YELLOW), (-3.55, -1.9, CRIMSON)):
        block = L.plate("SQUARE_2X2", x, y, 0, layer, scale=0.55)  # a toy block
        L.screw(x, y)
    star = L.plate("Star", -3.3, 4.3, 0, TANGERINE, scale=0.32)
    hang(L, star, 0.0)
    L.hole(-1.5, 5.2)
    L.hole(1.0, 5.2)
    L.hole(-3.6, 1.6)
    L.hole(4.3, -2.9)
    L.hole(0, -3.6)  # under the body
    L.hole(-4.3, 3.3, ad=True)


def notches(L):
    """Screws whose hole would open into a notch: cut within 0.25 of a plate's edge, or just outside it."""
    found = []
    for i, s in enumerate(L.screws):
        for j, p in enumerate(L.plates):
            d = edge_distance(s[:2], p.poly)
            if inside(s[:2], p.poly) and d < 0.25 or not inside(s[:2], p.poly) and d < 0.24:
                found.append(f"screw {i} lies {d:.2f} from plate {j}'s edge ({p.kind})")
    return found


def slack(L, board):
    """Room left when the plate with the most board holes under it is the last: every screw must then stand in a
    hole outside it. Below zero the layout cannot be cleared."""
    usable = len(board.points) - len(board.ads)
    return min(usable - len(cuts) - len(L.screws) for cuts in board.cut_points)


def recolour(number):
    if number not in COLOURS:
        return
    path = os.path.join(ROOT, "data", "levels", f"Level_{number}.json")
    with open(path) as f:
        data = json.load(f)
    for shape in data["shapeDatas"]:
        shape["isUsingTexture"] = True
        shape["objectColor"] = COLOURS[number].get(shape["layer"], shape["layer"])
    data["objectColor"] = sorted({shape["objectColor"] for shape in data["shapeDatas"]})
    with open(path, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def build(number):
    L = Layout(number, 0)
    LAYOUTS[number](L)
    return L


def tool(*args):
    run = subprocess.run([TOOL, *map(str, args)], capture_output=True, text=True, cwd=ROOT)
    return run.returncode == 0, (run.stdout + run.stderr).strip()


def main(args):
    check_only = "--check" in args
    numbers = [int(a) for a in args if a.isdigit()] or sorted(LAYOUTS)
    for number in numbers:
        L = build(number)
        faults = L.problems() + notches(L)
        print(f"Level_{number} ({LAYOUTS[number].__name__}): {len(L.plates)} plates, {len(L.screws)} screws, "
              f"{len(L.holes)} holes, layers {sorted({p.layer for p in L.plates})}")
        for fault in faults:
            print("  fault:", fault)
        if "--sketch" in args:
            sketch(L, f"/tmp/daily_{number}.svg")
            os.system(f"rsvg-convert /tmp/daily_{number}.svg -o /tmp/daily_{number}.png")
        if faults:
            continue
        board = Board(L)
        print("  free holes at the start:", board.free_holes(board.start), " slack:", slack(L, board))
        moves = None
        for width in (30, 100):
            moves = board.plan(width=width)
            if moves:
                break
        if moves is None:
            stuck = board.stuck
            print("  no solution in the sketch; stuck with plates", sorted(stuck.present), "free",
                  board.free_holes(stuck))
            sketch(L, f"/tmp/daily_{number}_stuck.svg", stuck, board)
            os.system(f"rsvg-convert /tmp/daily_{number}_stuck.svg -o /tmp/daily_{number}_stuck.png")
            if check_only:
                continue
            moves = []
        else:
            print(f"  {len(moves)} moves in the sketch; careless player wins {board.greedy_rate():.0%} there")
        if check_only:
            continue
        write(L, moves)
        recolour(number)
        # Stored as the level maker saves it, then replayed in the real physics; where the sketch's moves do not
        # hold there, the tool searches its own.
        tool("arrange", number)
        ok, text = tool("check", number) if moves else (False, "")
        print("  " + text.replace("\n", "\n  "))
        if not ok:
            ok, text = tool("solve", number, "--budget", 300)
            print("  " + text.replace("\n", "\n  "))


if __name__ == "__main__":
    main(sys.argv[1:])
