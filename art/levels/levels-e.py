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
from levels_c_board import ROOT, Board, Layout, centroid, sketch, write  # noqa: E402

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


@layout(97)
def airship(L):
    # An airship over the mountains: the long envelope with its portholes, a fin above and below its tail and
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
    for x in (-0.4, 0.3, 1.0):
        L.plate("CIRCLE_2", x, 2.55, 0, AMBER, scale=0.33)  # a porthole
        screw(L, x, 2.55)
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
    L.hole(0.3, 1.75)  # under the envelope
    balloon = L.plate("Heart", -3.5, 0.5, 180, VIOLET, scale=0.42)  # a balloon far off, and its basket
    hang(L, balloon, 0.1)
    basket = L.plate("SQUARE_2X2", -3.5, -0.65, 0, WALNUT, scale=0.32)
    hang(L, basket, 0.0)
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
        faults = L.problems() + D.notches(L)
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
