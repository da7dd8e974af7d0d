"""Layouts 71 and 213, the two stages of level 70: a tractor at work in the field, then a carousel at the fair.

    python3 art/levels/levels-f.py 71             # compose, check and solve that layout, and write it
    python3 art/levels/levels-f.py --check 71     # only the faults, the model's moves and the careless rate
    python3 art/levels/levels-f.py 71 --sketch    # also a quick picture in the temporary folder

The helpers (bars between two points, shared and locked screws, plates hung at their balance) come from
levels-d.py, the board model from levels_c_board.py. Positions are board units, x right and y up; the layer
picks a plate's colour. A solution is searched in the model first; the level tool replays it in the real
physics and searches its own where the model's moves do not hold there.
"""

import importlib.util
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
NORMAL, HARD = D.NORMAL, D.HARD
RED_LOCK, BLUE_LOCK = D.RED_LOCK, D.BLUE_LOCK

LAYOUTS = {}
SKETCHES = os.path.join(tempfile.gettempdir(), "levels-f")


def layout(number, level_type=NORMAL):
    def register(make):
        LAYOUTS[number] = (make, level_type)
        return make

    return register


# --- the layouts ----------------------------------------------------------------------------------------------


@layout(71)
def tractor(L):
    # A tractor at work in the field: the big rear wheel under the cab, the small front wheel under the bonnet,
    # the exhaust pipe puffing smoke, a headlamp, a hay bale by the road and the sun over it all. The cab's
    # lower screw is locked; its key lies where the highest puff of smoke falls.
    L.plate("I10", 0, -5.05, 0, GREEN, sx=0.96, sy=1)  # the field
    screw(L, -4.2, -5.05)
    screw(L, 4.2, -5.05)
    L.plate("CIRCLE_4", -2.2, -2.9, 0, BROWN, scale=0.85)  # the rear wheel
    screw(L, -3.1, -2.9)
    screw(L, -1.3, -2.9)
    L.plate("CIRCLE_2", -2.2, -2.9, 0, YELLOW, scale=0.5)  # its hub
    screw(L, -2.2, -2.9)
    L.plate("CIRCLE_3", 2.4, -3.7, 0, BROWN, scale=0.6)  # the front wheel
    L.plate("CIRCLE_2", 2.4, -3.7, 0, YELLOW, scale=0.36)  # its hub
    screw(L, 2.4, -3.7)
    L.plate("RECTANGLE_3X5", 1.35, -1.9, 90, RED, sx=0.85, sy=0.5)  # the bonnet
    screw(L, -0.1, -1.9)
    screw(L, 2.9, -1.9)
    L.plate("CIRCLE_2", 2.9, -1.9, 0, AMBER, scale=0.4)  # the headlamp, on the bonnet's screw
    L.plate("RECTANGLE_3X4", -2.1, 0.3, 0, RED, sx=0.9, sy=0.8)  # the cab
    screw(L, -2.9, 1.2)
    locked(L, -1.3, -0.6, RED_LOCK, (3.6, 0.2))
    window = L.plate("SQUARE_2X2", -2.1, 0.55, 0, TURQUOISE, scale=0.6)
    hang(L, window, 0.05)
    bar(L, (-3.5, 2.25), (-0.7, 2.25), CRIMSON, width=0.9)  # the cab's roof
    screw(L, -3.5, 2.25)
    screw(L, -0.7, 2.25)
    bar(L, (1.9, -1.55), (1.9, 0.8), WALNUT, width=0.8)  # the exhaust pipe
    screw(L, 1.9, -1.55)
    screw(L, 1.9, 0.8)
    for x, y, r in ((2.65, 1.85, 0.4), (3.1, 3.0, 0.5), (3.6, 4.35, 0.6)):
        puff = L.plate("CIRCLE_2", x, y, 0, PINK, scale=r)  # a puff of smoke
        hang(L, puff, 0.0)
    sun = L.plate("SPECIAL_12", -3.4, 4.45, 0, TANGERINE, scale=0.42)
    hang(L, sun, 0.0)
    bale = L.plate("CIRCLE_2", 4.0, -3.9, 0, AMBER, scale=0.55)  # a hay bale
    hang(L, bale, 0.0)
    L.hole(-1.0, 5.2)
    L.hole(1.0, 5.2)
    L.hole(1.0, -1.9)  # under the bonnet
    L.hole(-4.3, 2.8, ad=True)


@layout(213, HARD)
def carousel(L):
    # A carousel at the fair by night: the turntable on the grass, the mirrored column at its heart, four brass
    # poles with their seats riding up and down, the striped canopy with its scalloped rim, lamps and a star on
    # top; pennants at the rim's ends, two balloons on their strings and the moon. An outer pole and an inner
    # one are locked; their keys lie where the balloons fall.
    L.plate("I10", 0, -5.05, 0, GREEN, sx=0.96, sy=1)  # the grass
    screw(L, -3.9, -5.05)
    screw(L, 3.9, -5.05)
    bar(L, (-3.6, -3.9), (3.6, -3.9), ORANGE, width=0.9)  # the turntable
    screw(L, -3.6, -3.9)
    screw(L, 3.6, -3.9)
    L.plate("RECTANGLE_3X5", 0, -1.2, 0, BROWN, sx=0.36, sy=1.0)  # the column
    screw(L, 0, -3.0)
    screw(L, 0, 0.6)
    L.plate("CIRCLE_2", 0, -1.3, 0, TURQUOISE, scale=0.42)  # its mirror
    locked(L, 0, -1.3, BLUE_LOCK, (4.15, -2.2))
    for side in (-1, 1):
        top, foot = (2.6 * side, 0.95), (2.6 * side, -3.1)
        bar(L, top, foot, YELLOW, width=0.8)  # an outer pole
        screw(L, *top)
        if side < 0:
            locked(L, *foot, RED_LOCK, (-4.15, -2.2))
        else:
            screw(L, *foot)
        L.plate("SPECIAL_9", 2.6 * side, round(-0.75 - 0.211 * 0.55, 3), 0, RED if side < 0 else CRIMSON,
                scale=0.55)  # its seat, its centre of mass on the pole's screw
        screw(L, 2.6 * side, -0.75)
        top, foot = (1.3 * side, 0.8), (1.3 * side, -2.9)
        bar(L, top, foot, AMBER, width=0.8)  # an inner pole
        screw(L, *top)
        screw(L, *foot)
        L.plate("SPECIAL_9", 1.3 * side, round(-2.1 - 0.211 * 0.55, 3), 0, PINK if side < 0 else VIOLET,
                scale=0.55)  # its seat
        screw(L, 1.3 * side, -2.1)
    bar(L, (-3.1, 1.6), (3.1, 1.6), BLUE, width=0.9)  # the canopy's rim
    screw(L, -1.9, 1.6)
    screw(L, 1.9, 1.6)
    apex = (0.0, 4.3)
    for side in (-1, 1):
        eave = (2.9 * side, 2.3)
        bar(L, eave, apex, RED if side < 0 else CRIMSON, width=0.9)  # a slope of the canopy, on the ridge screw
        L.plate("CIRCLE_2", eave[0], eave[1], 0, YELLOW, scale=0.36)  # a lamp at the eave
        screw(L, *eave)
    screw(L, *apex)
    star = L.plate("Star", 0, 4.95, 0, TANGERINE, scale=0.26)
    hang(L, star, 0.0)
    for side in (-1, 1):
        pennant = L.plate("TRIANGLE_1", 3.45 * side, 0.75, 180, TURQUOISE, scale=0.42)
        hang(L, pennant, 0.1)
        x = 4.25 * side
        balloon = L.plate("Water", x, 3.7, 180, PINK if side < 0 else VIOLET, scale=0.4)
        top = hang(L, balloon, 0.15)
        top = L.screws[top][:2]
        bar(L, top, (x, 1.5), BROWN, width=0.7)  # its string, from the balloon's screw, behind it
        screw(L, x, 1.5)
    moon = L.plate("CIRCLE_3", -2.7, 4.7, 0, AMBER, scale=0.36)
    hang(L, moon, 0.0)
    L.hole(-1.2, 5.25)
    L.hole(1.5, 5.25)
    L.hole(2.9, 4.3)
    L.hole(0, -3.9)  # under the turntable
    L.hole(0, 3.25)  # under the canopy's ridge, where the star falls
    L.hole(4.3, -0.8)
    L.hole(-4.3, -0.8, ad=True)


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
        board = Board(L)
        print("  free holes at the start:", board.free_holes(board.start), flush=True)
        moves = None
        for width in (30, 100):
            moves = board.plan(width=width)
            if moves:
                break
        if moves is None:
            st = board.stuck
            print("  no solution in the model; stuck with", sorted(st.present), "free", board.free_holes(st))
            svg = os.path.join(SKETCHES, f"{number}_stuck.svg")
            sketch(L, svg, st, board)
            subprocess.run(["rsvg-convert", svg, "-o", svg[:-3] + "png"], check=False)
        else:
            print(f"  {len(moves)} moves in the model; careless player wins {board.greedy_rate():.0%} there",
                  flush=True)
        if check_only:
            continue
        solution = os.path.join(ROOT, "tools", "levels", "solutions", f"Level_{number}.json")
        stored = open(solution).read() if os.path.exists(solution) else None
        write(L, moves or [])
        # Saved as the level maker saves it, plates sorted under their layers.
        D.tool("arrange", number)
        ok = False
        if stored:
            with open(solution, "w") as f:
                f.write(stored)
            ok, lines = D.tool("check", number)
            D.report(lines, "stored")
        if not ok and moves:
            write(L, moves)
            D.tool("arrange", number)
            ok, lines = D.tool("check", number)
            D.report(lines, "model")
        if not ok:
            ok, lines = D.tool("solve", number)
            D.report(lines, "solver")


if __name__ == "__main__":
    main(sys.argv[1:])
