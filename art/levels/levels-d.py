"""Layouts 72 to 101 and the second stages 214 to 219: places and journeys.

    python3 art/levels/levels-d.py 95 72        # compose, check and solve those layouts, and write them
    python3 art/levels/levels-d.py --check 95   # only report faults and the careless player's rate
    python3 art/levels/levels-d.py 95 --verify  # then save, replay in the real physics, else solve there
    python3 art/levels/levels-d.py 95 --sketch  # an SVG and PNG of each layout in /tmp

Each layout is drawn here as a picture: positions in board units (x right, y up), one colour per layer (the
layer picks the plate's colour). A solution is searched in the sketch of the board in levels_c_board.py; the
real physics has the last word: the level tool replays it at three paces, and searches its own where the
sketch's moves fail there.
"""

import math
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levels_c_board import ROOT, Board, Layout, centroid, sketch, write  # noqa: E402

TOOL = os.path.join(ROOT, "build", "release", "bin", "cindervale-levels")

# Layers by colour name, so that a picture reads as colours.
ORANGE, GREEN, BROWN, RED, TURQUOISE, PINK, BLUE, YELLOW, CRIMSON, VIOLET, WALNUT, AMBER, TANGERINE = range(7, 20)
NORMAL, HARD, SUPER_HARD = 0, 1, 2
RED_LOCK, BLUE_LOCK = 1, 2

LAYOUTS = {}


def layout(number, level_type=NORMAL):
    def register(make):
        LAYOUTS[number] = (make, level_type)
        return make

    return register


def polar(r, degrees):
    a = math.radians(degrees)
    return r * math.cos(a), r * math.sin(a)


def screw(L, x, y, lock=0, key=None):
    """The screw at (x, y); one that is already there is shared, so that it holds every plate through it."""
    for i, s in enumerate(L.screws):
        if math.dist(s[:2], (x, y)) < 1e-3:
            return i
    return L.screw(x, y, lock, key)


def bar(L, kind, a, b, layer, sx=1.0):
    """A bar from a to b (its screw ends), the outline's own length picked by kind."""
    x, y = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
    angle = round(math.degrees(math.atan2(b[1] - a[1], b[0] - a[0])), 3)
    return L.plate(kind, x, y, angle, layer, sx=sx, sy=sx)


def hang(L, plate, dy=0.0):
    """One screw at the plate's centre of mass (raised by dy, so that it hangs below it)."""
    c = centroid(plate.poly)
    return screw(L, round(c[0], 3), round(c[1] + dy, 3))


# --- the layouts ----------------------------------------------------------------------------------------------


@layout(95)
def castle(L):
    # A castle: a curtain wall on the ground, two round-roofed towers at its ends, the keep between them with its
    # gate, battlements along its top and a turret over it; a flag flies on each roof.
    ground = -4.75
    L.plate("I10", 0, ground, 0, ORANGE, sx=0.92, sy=1)
    for side in (-1, 1):
        x = 3.55 * side
        L.plate("RECTANGLE_3X5", x, -2.0, 0, GREEN, sx=0.6, sy=1.2)
        screw(L, x, ground)
        screw(L, x, 0.35)
        L.plate("CIRCLE_2", x, -1.6, 0, YELLOW, scale=0.42)  # a window
        screw(L, x, -1.6)
        roof = L.plate("TRIANGLE_2", x, 1.95, 0, RED, scale=0.62)
        hang(L, roof, 0.15)
        screw(L, x + 0.55 * side, 1.45)
        # The flag hangs from one screw in its cloth beside the pole, straight above its centre of mass.
        flag = L.plate("SPECIAL_31", x - 0.775 * side, 4.13, 0, VIOLET, sx=-0.5 * side, sy=0.5)
        hang(L, flag, 0.3)
    L.plate("SQUARE_4X4", 0, -2.55, 0, BROWN, sx=1.05, sy=1.05)
    screw(L, -1.45, -4.0)
    screw(L, 1.45, -1.1)
    L.plate("SPECIAL_23", 0, -3.8, 0, TANGERINE, scale=0.55)  # the gate
    screw(L, -0.75, -4.0)
    screw(L, 0.7, -3.5)
    for x in (-1.5, -0.5, 0.5, 1.5):
        L.plate("SQUARE_2X2", x, -0.1, 0, TURQUOISE, scale=0.45)
        screw(L, x, -0.1)
    L.plate("RECTANGLE_3X4", 0, 1.65, 0, BLUE, sx=0.55, sy=0.6)
    screw(L, -0.4, 0.85)
    screw(L, 0.4, 2.45)
    top = L.plate("TRIANGLE_1", 0, 3.55, 0, CRIMSON, scale=0.7)
    hang(L, top, 0.1)
    L.hole(-1.6, 5.2)
    L.hole(1.6, 5.2)
    L.hole(-1.55, 2.0)
    L.hole(0, -2.4)  # behind the keep
    L.hole(1.55, 2.0, ad=True)


@layout(72)
def pirate_ship(L):
    # A pirate ship under sail: the hull with its portholes on the waves, two masts with two sails each, a
    # crow's nest and a flag on the main mast, a bowsprit with its jib, and the anchor hung at the bow. The hull's
    # stern screw is locked; its key lies where the fore topsail falls.
    deck = -1.9
    L.plate("SPECIAL_4", 0.1, -2.75, 0, WALNUT, sx=1.55, sy=1.3)
    for x in (-2.65, -0.25, 2.2):
        L.plate("CIRCLE_2", x, -2.75, 0, YELLOW, scale=0.36)
        screw(L, x, -2.75)
    screw(L, -3.3, -2.1, RED_LOCK, (5.3, 1.05))
    screw(L, 3.6, -2.2)
    for x, scale in ((-2.45, 0.85), (2.35, 0.85)):
        L.plate("Wave", x, -4.55, 0, BLUE, sx=scale, sy=0.8)
        screw(L, x - 1.3, -4.55)
        screw(L, x + 1.3, -4.55)
    # Masts stand on the deck: each one's foot screw holds the hull too.
    for x, top in ((-1.5, 3.3), (1.0, 4.4)):
        L.plate("I8", x, (deck + top) / 2 - 0.3, 90, BROWN, sx=1, sy=(top - deck + 0.3) / 7.84)
        screw(L, x, deck - 0.35)
        screw(L, x, top - 0.4)
    for x, y, w in ((-1.5, 1.85, 0.75), (-1.5, -0.15, 0.85), (1.0, 2.7, 0.8), (1.0, 0.35, 0.9)):
        L.plate("RECTANGLE_3X4", x, y, 0, AMBER, sx=w, sy=0.42)
        screw(L, x - 0.75 * w, y + 0.2)
        screw(L, x + 0.75 * w, y - 0.2)
    L.plate("U", 1.0, 4.0, 0, RED, scale=0.55)  # the crow's nest
    flag = L.plate("SPECIAL_31", 1.55, 4.75, 0, VIOLET, sx=0.35, sy=0.3)
    screw(L, 1.05, 4.8)
    L.plate("I4", 3.55, -0.75, 50, GREEN, sx=0.8, sy=0.8)  # the bowsprit
    screw(L, 3.05, -1.35)
    screw(L, 4.05, -0.15)
    L.plate("TRIANGLE_1", 3.0, 0.85, -20, PINK, scale=0.75)  # the jib
    hang(L, L.plates[-1], 0.1)
    anchor = L.plate("SPECIAL_26", 4.1, -3.3, 0, TURQUOISE, scale=0.27)
    screw(L, 4.1, -2.75)
    L.hole(-3.6, 5.2)
    L.hole(-1.8, 5.3)
    L.hole(3.6, 4.6)
    L.hole(0.1, -2.0)  # under the deck
    L.hole(-3.9, 1.0, ad=True)


# --- running ---------------------------------------------------------------------------------------------------


def tool(*args):
    run = subprocess.run([TOOL, *map(str, args)], capture_output=True, text=True, cwd=ROOT)
    return run.returncode == 0, (run.stdout + run.stderr).strip().splitlines()


def build(number):
    make, level_type = LAYOUTS[number]
    L = Layout(number, level_type)
    make(L)
    return L


def main(args):
    check_only = "--check" in args
    numbers = [int(a) for a in args if a.isdigit()] or sorted(LAYOUTS)
    for number in numbers:
        L = build(number)
        faults = L.problems()
        print(f"Level_{number}: {len(L.plates)} plates, {len(L.screws)} screws, {len(L.holes)} holes, "
              f"{len({p.layer for p in L.plates})} layers")
        for fault in faults:
            print("  fault:", fault)
        if "--sketch" in args:
            sketch(L, f"/tmp/lvd4/{number}.svg")
            os.system(f"rsvg-convert /tmp/lvd4/{number}.svg -o /tmp/lvd4/{number}.png")
        if faults:
            continue
        board = Board(L)
        print("  free holes at the start:", board.free_holes(board.start))
        moves = None
        for width in (30, 100):
            moves = board.plan(width=width)
            if moves:
                break
        if moves is None:
            st = board.stuck
            print("  no solution in the sketch; stuck with", sorted(st.present), "free", board.free_holes(st))
            sketch(L, f"/tmp/lvd4/{number}_stuck.svg", st, board)
            os.system(f"rsvg-convert /tmp/lvd4/{number}_stuck.svg -o /tmp/lvd4/{number}_stuck.png")
            if check_only or "--verify" not in args:
                continue
        else:
            print(f"  solved in {len(moves)} moves in the sketch; careless player wins {board.greedy_rate():.0%}")
        if check_only:
            continue
        solution = os.path.join(ROOT, "tools", "levels", "solutions", f"Level_{number}.json")
        stored = open(solution).read() if os.path.exists(solution) else None
        write(L, moves or [])
        if "--verify" not in args:
            continue
        tool("arrange", number)
        # A solution proven in the real physics is tried first, then the sketch's, then the tool's own search.
        ok = False
        if stored:
            with open(solution, "w") as f:
                f.write(stored)
            ok, lines = tool("check", number)
            report(lines, "stored")
            if not ok and moves:
                write(L, moves)
        if not ok and moves:
            ok, lines = tool("check", number)
            report(lines, "sketch")
        if not ok:
            ok, lines = tool("solve", number)
            report(lines, "solver")


def report(lines, what):
    shown = [line for line in lines if line.startswith("Level_") or "board as left" in line]
    print(f"  {what}: " + "\n    ".join(shown))

if __name__ == "__main__":
    main(sys.argv[1:])
