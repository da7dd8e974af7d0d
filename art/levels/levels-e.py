"""Layouts 96 to 101 and the second stage 219: the last boards of the game.

    python3 art/levels/levels-e.py 96            # compose, check and write that layout (and arrange it)
    python3 art/levels/levels-e.py --check 96    # only report faults, and the sketch's solution if it finds one
    python3 art/levels/levels-e.py 96 --verify   # then replay in the real physics, else search there
    python3 art/levels/levels-e.py 96 --sketch   # an SVG and PNG of the layout in the temporary folder

The helpers (bars between two points, shared and locked screws, plates hung at their balance) and the running
of the level tool come from levels-d.py; the board model from levels_c_board.py. Positions are board units, x
right and y up; the layer picks a plate's colour.
"""

import importlib.util
import math
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from levels_c_board import ROOT, Board, Layout, centroid, crowded, sketch, write  # noqa: E402

_spec = importlib.util.spec_from_file_location("levels_d", os.path.join(HERE, "levels-d.py"))
D = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(D)

screw, bar, locked, hang, hang_deep, polar = D.screw, D.bar, D.locked, D.hang, D.hang_deep, D.polar
ORANGE, GREEN, BROWN, RED, TURQUOISE, PINK, BLUE, YELLOW, CRIMSON, VIOLET, WALNUT, AMBER, TANGERINE = range(7, 20)
NORMAL, HARD, SUPER_HARD = D.NORMAL, D.HARD, D.SUPER_HARD
RED_LOCK, BLUE_LOCK = D.RED_LOCK, D.BLUE_LOCK

LAYOUTS = {}
SKETCHES = os.path.join(tempfile.gettempdir(), "levels-e")


def layout(number, level_type=NORMAL):
    def register(make):
        LAYOUTS[number] = (make, level_type)
        return make

    return register


def centred(L, kind, x, y, angle, layer, scale=1.0):
    """A plate placed so that its centre of mass, not its outline's origin, lies at (x, y)."""
    probe = L.plate(kind, x, y, angle, layer, scale=scale)
    c = centroid(probe.poly)
    L.plates.pop()
    return L.plate(kind, round(2 * x - c[0], 3), round(2 * y - c[1], 3), angle, layer, scale=scale)


def along(a, b, f):
    return round(a[0] + (b[0] - a[0]) * f, 3), round(a[1] + (b[1] - a[1]) * f, 3)


# --- the layouts ----------------------------------------------------------------------------------------------


@layout(96)
def peacock(L):
    # A peacock showing its tail: seven feathers fanned out behind it, each with its eye, the body and head in
    # front, its legs on the path; flowers either side, a branch of blossom and the full moon over it. The top
    # feather's eye is locked; its key lies under the body, where the body falls.
    L.plate("I10", 0, -5.05, 0, BROWN, sx=0.96, sy=1)  # the path
    screw(L, -4.2, -5.05)
    screw(L, 4.2, -5.05)
    fan = (0.0, -1.6)
    for k, theta in enumerate((12, 38, 64, 90, 116, 142, 168)):
        cx, cy = polar(3.0, theta)
        L.plate("SPECIAL_7", round(fan[0] + cx, 3), round(fan[1] + cy, 3), theta, TURQUOISE if k % 2 == 0 else GREEN)
        inner = tuple(round(v, 3) for v in (fan[0] + polar(2.1, theta)[0], fan[1] + polar(2.1, theta)[1]))
        outer = tuple(round(v, 3) for v in (fan[0] + polar(3.9, theta)[0], fan[1] + polar(3.9, theta)[1]))
        screw(L, *inner)
        if theta == 90:
            locked(L, *outer, RED_LOCK, (0.0, -4.05))
        else:
            screw(L, *outer)
        L.plate("CIRCLE_2", outer[0], outer[1], 0, VIOLET if k % 2 == 0 else YELLOW, scale=0.34)  # its eye
    L.plate("Water", 0, -2.0, 0, BLUE, sx=0.75, sy=1.0)  # the body, its neck rising to a point
    screw(L, 0, -1.8)
    for side in (-1, 1):
        top, foot = (0.4 * side, -2.7), (0.85 * side, -4.3)
        bar(L, top, foot, ORANGE)  # a leg
        screw(L, *top)
        screw(L, *foot)
    L.plate("CIRCLE_2", 0, 0.5, 0, TURQUOISE, scale=0.36)  # the head, on the top feather's inner screw
    for x, layer in ((-3.5, RED), (3.5, CRIMSON)):
        flower = L.plate("SPECIAL_35", x, -3.75, 0, layer, scale=0.42)
        hang(L, flower, 0.1)
    bar(L, (-4.3, 4.4), (-0.6, 4.8), WALNUT)  # the branch
    screw(L, -4.3, 4.4)
    screw(L, -0.6, 4.8)
    for x, layer in ((-3.4, PINK), (-2.2, TANGERINE), (-1.0, PINK)):
        blossom = L.plate("SPECIAL_8", x, 3.55, 0, layer, scale=0.36)
        hang(L, blossom, 0.1)
    L.plate("CIRCLE_3", 3.5, 4.2, 0, AMBER, scale=0.5)  # the full moon
    screw(L, 3.5, 4.2)
    L.hole(0.9, 5.3)
    L.hole(2.4, 5.3)
    L.hole(4.3, 2.6)
    L.hole(0, -3.25)  # under the body
    L.hole(-4.2, 2.4, ad=True)
    L.hole(1.4, 3.6)  # a fourth free hole, so that a hasty player is not cornered at once


@layout(97)
def airship(L):
    # An airship over the mountains: the long envelope with its porthole, a fin above and below its tail and
    # the propeller behind it, the gondola on two ropes, moored by a line to a mast on the hillside; two
    # snow-capped peaks, a balloon far off, the sun and two clouds. A peak's screw is locked; its key
    # lies where the left cloud falls.
    L.plate("I10", 0, -5.05, 0, GREEN, sx=0.96, sy=1)  # the meadow
    screw(L, -4.2, -5.05)
    screw(L, 4.2, -5.05)
    for x, y, s, layer, lock in ((-2.2, -3.3, 1.3, BLUE, True), (1.9, -3.45, 1.15, TURQUOISE, False)):
        peak = L.plate("TRIANGLE_2", x, y, 0, layer, scale=s)
        left, right = peak.place((-0.8, -0.75)), peak.place((0.8, -0.75))
        if lock:
            locked(L, round(left[0], 3), round(left[1], 3), RED_LOCK, (-3.9, 3.5))
        else:
            screw(L, round(left[0], 3), round(left[1], 3))
        screw(L, round(right[0], 3), round(right[1], 3))
        cap = L.plate("TRIANGLE_1", x, round(y + 1.87 * s - 0.62, 3), 0, YELLOW, scale=0.5)  # its snow
        hang(L, cap, 0.08)
    env = (0.3, 2.4)
    L.plate("SPECIAL_7", env[0], env[1], 0, ORANGE, sx=1.55, sy=1.25)  # the envelope: 5.2 by 2.0
    screw(L, -1.2, 2.4)
    screw(L, 1.7, 2.4)
    L.plate("CIRCLE_2", 0.25, 2.55, 0, AMBER, scale=0.36)  # a porthole
    screw(L, 0.25, 2.55)
    for y, turn in ((3.5, 0), (1.3, 180)):
        fin = L.plate("TRIANGLE_1", -1.9, y, turn, CRIMSON, scale=0.6)
        hang(L, fin, 0.06)
    prop = L.plate("SPECIAL_6_1", -2.95, 2.4, 0, PINK, scale=0.65)
    hang_deep(L, prop)
    left, right = (-0.4, 0.05), (1.5, 0.05)
    bar(L, (-1.2, 2.4), left, WALNUT, width=0.8)  # the ropes
    bar(L, (1.7, 2.4), right, WALNUT, width=0.8)
    L.plate("SPECIAL_4", 0.4, -0.05, 0, BROWN, sx=0.6, sy=0.8)  # the gondola
    screw(L, *left)
    screw(L, *right)
    mast = (3.9, -1.2)
    bar(L, (3.9, -3.4), mast, RED)  # the mooring mast
    screw(L, 3.9, -3.4)
    screw(L, *mast)
    bar(L, mast, (2.4, 2.4), TANGERINE, width=0.8)  # the mooring line, to the nose
    screw(L, 2.4, 2.4)
    L.plate("SPECIAL_12", 3.7, 4.6, 0, TANGERINE, scale=0.38)  # the sun
    screw(L, 3.7, 4.6)
    for x, y in ((-3.6, 4.7), (2.2, 4.3)):
        cloud = L.plate("Cloud_1", x, y, 0, PINK, scale=0.45)
        hang_deep(L, cloud)
    L.hole(-1.3, 5.3)
    L.hole(0.4, 5.3)
    L.hole(4.3, 3.0)
    L.hole(0.5, -0.2)  # behind the gondola
    L.hole(4.1, 0.9)  # a fourth free hole, so that a hasty player is not cornered at once
    balloon = L.plate("Heart", -3.5, 0.3, 180, VIOLET, scale=0.42)  # a balloon far off
    hang(L, balloon, 0.1)
    L.hole(-4.2, 2.2, ad=True)


@layout(98)
def chandelier(L):
    # A chandelier over a laid table: the ceiling rose and chain, the brass hub, four curved arms on two tiers,
    # each with its cup, candle and flame, crystal drops under the hub and the lower cups; under it the table
    # on its legs with a vase of flowers and two glasses. An arm's screw is locked; its key lies where a
    # crystal falls.
    rose = L.plate("HalfCircle", 0, 5.1, 180, WALNUT, scale=0.6)  # the ceiling rose
    top = hang(L, rose, 0.05)
    top = L.screws[top][:2]
    hub = (0.0, 1.6)
    bar(L, top, (0.0, 2.15), BROWN)  # the chain
    screw(L, 0.0, 2.15)
    L.plate("CIRCLE_3", hub[0], hub[1], 0, AMBER, scale=0.62)  # the hub
    screw(L, 0.0, 3.4)
    ends = []
    for side in (-1, 1):
        # The lower arm from the hub, the upper from the chain.
        for root, end, layer in (((0.45 * side, 1.35), (3.45 * side, 0.5), ORANGE),
                                 ((0.0, 3.4), (2.1 * side, 2.55), RED if side < 0 else CRIMSON)):
            bar(L, root, end, layer, width=0.9)
            if side > 0 and layer == ORANGE:
                locked(L, *root, BLUE_LOCK, (0.1, -1.2))
            else:
                screw(L, *root)
            screw(L, *end)
            ends.append((end, layer))
    for (x, y), layer in ends:
        L.plate("HalfCircle", x, y - 0.05, 180, YELLOW, scale=0.5)  # the cup, on the arm's end
        candle = L.plate("RECTANGLE_3X4", x, y + 1.05, 0, PINK, sx=0.28, sy=0.32)
        hang(L, candle, 0.3)
        flame = L.plate("Water", x, y + 2.3, 0, TANGERINE, scale=0.36)
        hang_deep(L, flame)
    for x, y in ((0.0, 0.25), (-3.45, -0.75), (3.45, -0.75)):
        drop = L.plate("SPECIAL_33", x, y, 0, TURQUOISE, scale=0.3)  # a crystal
        hang(L, drop, 0.15)
    L.plate("I10", 0, -3.0, 0, GREEN, sx=0.9, sy=0.9)  # the table top, under its cloth
    for x in (-3.6, 3.6):
        bar(L, (x, -3.0), (x, -5.0), WALNUT)  # a leg, on the top's screw
        screw(L, x, -3.0)
        screw(L, x, -5.0)
    vase = L.plate("SPECIAL_19", -1.6, -1.95, 0, BLUE, scale=0.42)  # the vase
    hang_deep(L, vase)
    for x, y, layer in ((-2.05, -0.55, VIOLET), (-1.15, -0.4, RED)):
        flower = L.plate("SPECIAL_35", x, y, 0, layer, scale=0.3)
        hang(L, flower, 0.05)
    for x in (1.1, 2.0):
        glass = L.plate("SPECIAL_19", x, -2.05, 180, VIOLET, scale=0.34)  # a glass
        hang(L, glass, 0.1)
    L.hole(-1.25, 5.2)
    L.hole(1.25, 5.2)
    L.hole(4.2, 3.6)
    L.hole(0.0, -3.3)  # under the table top
    L.hole(-4.2, 3.6, ad=True)
    L.hole(1.7, -4.5)  # a fourth free hole, so that a hasty player is not cornered at once


@layout(219, SUPER_HARD)
def cathedral(L):
    # A cathedral's west front, the game's last board: the great portal and its door, the rose window over it
    # (eight panes of glass in two colours round a flower) under the roof's gable; the aisles' walls either
    # side with a window and a pinnacle; two towers of two storeys, each with two lancet windows, a door,
    # battlements, a spire and a pennant over it. A pane and a tower are locked; their keys lie where the
    # pennants fall.
    L.plate("I10", 0, -5.05, 0, GREEN, sx=0.96, sy=1)  # the close
    screw(L, -4.3, -5.05)
    screw(L, 4.3, -5.05)
    for side in (-1, 1):
        x = 2.2 * side
        L.plate("RECTANGLE_3X5", x, -2.3, 0, BROWN, sx=0.3, sy=0.95)  # an aisle's wall beside the nave
        screw(L, x, -4.0)
        screw(L, x, -0.6)
        aisle = L.plate("SPECIAL_19", x, -2.3, 0, YELLOW, scale=0.3)  # its window
        hang(L, aisle, 0.08)
        pinnacle = L.plate("TRIANGLE_1", x, 0.55, 0, VIOLET, scale=0.4)
        hang(L, pinnacle, 0.08)
    L.plate("SPECIAL_23", 0, -3.65, 0, WALNUT, scale=0.8)  # the portal
    screw(L, -0.95, -3.55)
    screw(L, 0.95, -3.55)
    door = L.plate("SPECIAL_19", 0, -4.0, 0, TANGERINE, scale=0.42)  # the door, in the arch
    hang(L, door, 0.1)
    rose = (0.0, -0.55)
    # No stone ring behind the panes: a ring pinned by all of them could never come free.
    for k in range(8):
        q = polar(1.25, 22.5 + 45 * k)
        at = (round(rose[0] + q[0], 3), round(rose[1] + q[1], 3))
        if k == 3:
            locked(L, *at, RED_LOCK, (-2.55, 3.95))
        else:
            screw(L, *at)
        L.plate("CIRCLE_2", at[0], round(at[1] - 0.08, 3), 0, BLUE if k % 2 == 0 else AMBER, scale=0.52)  # a pane
    heart = L.plate("SPECIAL_35", rose[0], rose[1], 0, RED, scale=0.4)  # the flower at its heart
    hang(L, heart, 0.08)
    apex = (0.0, 3.75)
    for side in (-1, 1):
        eave = (1.95 * side, 1.75)
        bar(L, eave, apex, ORANGE if side < 0 else CRIMSON, width=1.0)  # the gable's roof line
        screw(L, *eave)
    screw(L, *apex)
    for side in (-1, 1):
        x = 3.4 * side
        # A tower in two storeys, each on the screws of its window and of the one above or the door below: a
        # whole tower hanging from its foot would topple across the board.
        L.plate("RECTANGLE_3X4", x, 0.0, 0, TURQUOISE, sx=0.5, sy=0.72)
        L.plate("RECTANGLE_3X4", x, -3.05, 0, BROWN, sx=0.5, sy=0.72)
        if side > 0:
            locked(L, x, 0.85, BLUE_LOCK, (2.55, 3.95))
        else:
            screw(L, x, 0.85)
        for y in (-0.45, -2.45):
            lancet = L.plate("SPECIAL_19", x, y, 0, PINK, scale=0.36)
            hang(L, lancet, 0.1)
        tower_door = L.plate("SPECIAL_19", x, -3.95, 0, VIOLET, scale=0.34)
        hang(L, tower_door, 0.1)
        crown = L.plate("Crown", x, 1.8, 0, AMBER, scale=0.42)  # its battlements
        hang(L, crown, 0.12)
        spire = L.plate("TRIANGLE_1", x, 3.0, 0, CRIMSON, scale=0.62)
        hang(L, spire, 0.1)
        pennant = L.plate("TRIANGLE_1", x - 0.4 * side, 4.85, 90 * side, TANGERINE, scale=0.42)
        hang_deep(L, pennant)
    L.hole(-1.6, 5.3)
    L.hole(1.6, 5.3)
    L.hole(-1.9, 3.3)
    L.hole(0.0, -2.95)  # behind the portal's top
    L.hole(1.9, 3.3, ad=True)


@layout(99)
def birdcage(L):
    # A birdcage in the parlour: the chain from its hook, the domed top, four bars standing on the base, a
    # canary inside and its seed cup; a cat on the rug below, watching, a fern in a pot on its stand
    # and a framed picture on the wall. The cage's bars share the screws of its top and base, so it comes apart
    # bar by bar. A bar's foot is locked; its key lies where the picture falls.
    bar(L, (0, 5.0), (0, 3.45), BROWN, width=0.9)  # the chain, from its hook
    screw(L, 0, 5.0)
    L.plate("HalfCircle", 0, 2.6, 0, AMBER, scale=1.3)  # the cage's dome
    screw(L, 0, 3.45)
    # The dome holds the chain and the outer bars, the base all four bars' feet; the inner bars stand on their
    # own screws under the dome.
    for k, x in enumerate((-1.2, -0.4, 0.4, 1.2)):
        top = 1.95 if abs(x) > 1 else 1.3
        bar(L, (x, top), (x, -2.15), YELLOW if k % 2 == 0 else ORANGE, width=0.65)  # a bar
        screw(L, x, top)
        if k == 1:
            locked(L, x, -2.15, RED_LOCK, (3.65, 0.6))
        else:
            screw(L, x, -2.15)
    L.plate("I5", 0, -2.15, 0, RED, scale=0.8)  # the base
    # Inside the cage there is no room between the bars: the canary and its cup hang on the bars' screws.
    bird = centred(L, "Water", -0.4, 0.55, -90, TANGERINE, scale=0.42)  # the canary
    hang_deep(L, bird)
    cup = L.plate("HalfCircle", 0.4, -1.1, 180, VIOLET, scale=0.5)  # its seed cup
    hang(L, cup, 0.05)
    L.plate("I10", 0, -5.05, 0, CRIMSON, sx=0.96, sy=1)  # the rug
    screw(L, -4.3, -5.05)
    screw(L, 4.3, -5.05)
    L.plate("SPECIAL_24", 2.6, -3.7, 0, ORANGE, scale=0.7)  # the cat's head, staring
    for x in (2.08, 3.12):
        L.plate("CIRCLE_2", x, -3.45, 0, GREEN, scale=0.52)  # an eye, on a screw of the head
        screw(L, x, -3.45)
    screw(L, 2.6, -4.25)
    pot = L.plate("SPECIAL_19", -3.3, -2.2, 180, BROWN, scale=0.5)  # the fern's pot
    hang_deep(L, pot)
    L.plate("I3", -3.3, -3.85, 90, WALNUT, scale=0.65)  # its stand
    screw(L, -3.3, -3.45)
    screw(L, -3.3, -4.3)
    for k, (x, y, turn) in enumerate(((-3.9, -0.7, 30), (-3.3, -0.35, 0), (-2.7, -0.7, -30))):
        leaf = L.plate("SPECIAL_7", x, y, 90 + turn, GREEN if k != 1 else TURQUOISE, scale=0.42)  # a frond
        hang_deep(L, leaf)
    L.plate("SQUARE_3X3", 3.65, 2.6, 0, PINK, sx=0.55, sy=0.65)  # the picture's frame
    screw(L, 3.17, 3.22)
    screw(L, 4.13, 1.98)
    flower = L.plate("SPECIAL_35", 3.65, 2.6, 0, BLUE, scale=0.28)  # a flower in the picture
    hang(L, flower, 0.05)
    L.hole(-1.6, 5.2)
    L.hole(1.6, 5.2)
    L.hole(-3.8, 3.2)
    L.hole(0.35, -3.3)  # under the base
    L.hole(3.9, 4.6, ad=True)


@layout(100)
def bouquet(L):
    # A bouquet in a bowl on the table: six flowers on long stems fanned out from the bowl (a rose, a
    # sunflower, a peony, two tulips and a star lily), leaves on the outer stems, a ribbon round the bowl, a
    # butterfly and a fallen leaf. Each flower holds its stem's top, so a stem let go at its foot swings from its flower. A stem's foot is locked; its key lies where a butterfly falls.
    L.plate("I10", 0, -5.05, 0, BROWN, sx=0.96, sy=1)  # the table
    screw(L, -4.3, -5.05)
    screw(L, 4.3, -5.05)
    L.plate("HalfEgg", 0, -3.35, 180, BLUE, scale=1.3)  # the bowl
    flowers = ((-3.75, 0.75, "SPECIAL_35", RED, 0.46), (-2.9, 2.85, "SPECIAL_8", PINK, 0.46),
               (-1.75, 4.5, "SPECIAL_22", CRIMSON, 0.4), (1.75, 4.5, "SPECIAL_22", TANGERINE, 0.4),
               (2.9, 2.85, "Star", VIOLET, 0.36), (3.75, 0.75, "SPECIAL_12", AMBER, 0.4))
    # The stems' feet stand just over the bowl's rim: a bowl pinned by all six could never fall.
    feet = tuple((x, -1.7) for x in (-1.55, -0.93, -0.31, 0.31, 0.93, 1.55))
    for k, ((x, y, kind, layer, size), foot) in enumerate(zip(flowers, feet)):
        bar(L, foot, (x, y), TURQUOISE if k in (1, 4) else GREEN, width=0.7)  # a stem
        if k == 3:
            locked(L, *foot, RED_LOCK, (4.05, -3.55))
        else:
            screw(L, *foot)
        centred(L, kind, x, round(y - 0.08, 3), 0, layer, scale=size)  # its flower
        screw(L, x, y)
    for side in (-1, 1):
        for f, turn in ((0.22, 35), (0.62, -20)):
            foot, top = feet[0 if side < 0 else 5], flowers[0 if side < 0 else 5][:2]
            q = along(foot, top, f)
            leaf = centred(L, "SPECIAL_7", round(q[0] + 0.85 * side, 3), round(q[1] - 0.2, 3), turn * side,
                           GREEN if f < 0.5 else TURQUOISE, scale=0.5)
            hang_deep(L, leaf)
    butterfly = L.plate("TWO_CIRCLE", 4.05, -2.15, 90, ORANGE, scale=0.5)
    hang_deep(L, butterfly)
    bar(L, (-1.0, -3.95), (1.0, -3.95), YELLOW, width=0.8)  # the ribbon round the bowl
    screw(L, -1.0, -3.95)
    screw(L, 1.0, -3.95)
    fallen = L.plate("SPECIAL_7", 3.0, -4.1, 10, WALNUT, scale=0.4)  # a fallen leaf
    hang_deep(L, fallen)
    L.hole(0.0, 5.2)
    L.hole(-3.9, 4.6)
    L.hole(3.9, 4.6)
    L.hole(0.0, -4.3)  # in the bowl
    L.hole(0.0, 3.4, ad=True)


@layout(101)
def octopus(L):
    # An octopus over the sea bed: its round head, two eyes over the roots of four tentacles reaching out and
    # down, each curled at its tip; bubbles rising beside it, two fish, a starfish, a shell and weed on the sand.
    # A tentacle let go at its tip swings down from its root. An eye is locked; its key lies where a bubble
    # falls.
    L.plate("Wave_1", 0, -4.85, 0, AMBER, sx=2.05, sy=0.6)  # the sand
    screw(L, -4.2, -4.95)
    screw(L, 4.2, -4.95)
    L.plate("HalfEgg", 0, 2.55, 0, RED, scale=1.25)  # the head
    # The head is held by its tentacles' roots alone, and nothing else stands under it: when it drops, the
    # screws below it must be few, and only as many holes are ever free as the layout has.
    tops = ((-1.35, 1.55), (-0.55, 1.75), (0.55, 1.75), (1.35, 1.55))
    tips = ((-3.6, -1.3), (-2.3, -2.55), (2.3, -2.55), (3.6, -1.3))
    for k, (top, tip) in enumerate(zip(tops, tips)):
        bar(L, top, tip, PINK if k % 2 == 0 else CRIMSON, width=0.7)  # a tentacle
        if k == 1:
            locked(L, *top, BLUE_LOCK, (-3.55, 0.45))
        else:
            screw(L, *top)
        screw(L, *tip)
        L.plate("CIRCLE_2", tip[0], round(tip[1] - 0.08, 3), 0, VIOLET if k in (0, 3) else BLUE, scale=0.42)  # its tip
        if k in (1, 2):
            L.plate("CIRCLE_2", top[0], round(top[1] - 0.08, 3), 0, YELLOW, scale=0.42)  # an eye, over a root
    for y, r in ((1.0, 0.36), (2.5, 0.42), (4.1, 0.5)):
        bubble = L.plate("CIRCLE_2", -3.0, y, 0, TURQUOISE, scale=r)
        hang(L, bubble, 0.08)
    for x, y, flip, layer in ((3.1, 3.9, -1, ORANGE), (3.0, 1.2, 1, TANGERINE)):
        fish = L.plate("SPECIAL_7_1", x, y, 0, layer, sx=-0.68 * flip, sy=0.68)
        c = centroid(fish.poly)
        screw(L, round(c[0] + 0.5 * flip, 3), round(c[1], 3))
        screw(L, round(c[0] - 0.7 * flip, 3), round(c[1] - 0.05, 3))
    star = L.plate("Star", -3.9, -3.35, 0, BLUE, scale=0.36)
    hang(L, star, 0.0)
    shell = L.plate("HalfCircle", 3.4, -3.55, 0, BROWN, scale=0.55)  # a shell
    hang(L, shell, 0.05)
    for x, layer in ((-2.0, GREEN), (2.0, WALNUT)):
        weed = L.plate("SPECIAL_25", x, -3.5, 0, layer, scale=0.42)  # a frond of weed
        hang(L, weed, 0.1)
    L.hole(-1.5, 5.2)
    L.hole(1.5, 5.2)
    L.hole(4.2, 2.6)
    L.hole(3.95, -3.85)  # under the shell
    L.hole(-4.2, 4.8, ad=True)


# --- running ---------------------------------------------------------------------------------------------------


def build(number):
    make, level_type = LAYOUTS[number]
    L = Layout(number, level_type)
    make(L)
    return L


def main(args):
    check_only = "--check" in args
    numbers = [int(a) for a in args if a.isdigit()] or sorted(LAYOUTS)
    os.makedirs(SKETCHES, exist_ok=True)
    for number in numbers:
        L = build(number)
        faults = L.problems() + D.notches(L) + crowded(L)
        print(f"Level_{number}: {len(L.plates)} plates, {len(L.screws)} screws, {len(L.holes)} holes, "
              f"{len({p.layer for p in L.plates})} layers", flush=True)
        for fault in faults:
            print("  fault:", fault, flush=True)
        if "--columns" in args:
            print("\n".join(D.columns(L)))
            continue
        if "--sketch" in args:
            svg = os.path.join(SKETCHES, f"{number}.svg")
            sketch(L, svg)
            subprocess.run(["rsvg-convert", svg, "-o", svg[:-3] + "png"], check=False)
        if faults:
            continue
        moves = None
        if "--plan" in args:
            board = Board(L)
            moves = board.plan(width=30)
            print(f"  sketch: {len(moves)} moves" if moves else "  sketch: no solution", flush=True)
        if check_only:
            continue
        solution = os.path.join(ROOT, "tools", "levels", "solutions", f"Level_{number}.json")
        stored = open(solution).read() if os.path.exists(solution) else None
        write(L, moves or [])
        if stored and not moves:
            # A solution proven in the real physics is kept until a new one is found.
            with open(solution, "w") as f:
                f.write(stored)
        # Saved as the level maker saves it, plates sorted under their layers.
        D.tool("arrange", number)
        if "--verify" not in args:
            continue
        ok, lines = D.tool("check", number)
        D.report(lines, "stored")
        if not ok:
            ok, lines = D.tool("solve", number)
            D.report(lines, "solver")


if __name__ == "__main__":
    main(sys.argv[1:])
