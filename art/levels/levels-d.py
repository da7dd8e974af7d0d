"""Layouts 72 to 101 and the second stages 214 to 219: places and journeys.

    python3 art/levels/levels-d.py 95 72        # compose, check and solve those layouts, and write them
    python3 art/levels/levels-d.py --check 95   # only report faults and the careless player's rate
    python3 art/levels/levels-d.py 95 --verify  # then save, replay in the real physics, else solve there
    python3 art/levels/levels-d.py 95 --sketch  # an SVG and PNG of each layout in the temporary folder
    python3 art/levels/levels-d.py --drafts     # with the compositions that do not clear yet

Each layout is drawn here as a picture: positions in board units (x right, y up), one colour per layer (the
layer picks the plate's colour). A solution is searched in the sketch of the board in levels_c_board.py; the
real physics has the last word: the level tool replays it at three paces, and searches its own where the
sketch's moves fail there.
"""

import math
import os
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levels_c_board import ROOT, Board, Layout, centroid, sketch, write  # noqa: E402

TOOL = os.path.join(ROOT, "build", "release", "bin", "cindervale-levels")

# Layers by colour name, so that a picture reads as colours.
ORANGE, GREEN, BROWN, RED, TURQUOISE, PINK, BLUE, YELLOW, CRIMSON, VIOLET, WALNUT, AMBER, TANGERINE = range(7, 20)
NORMAL, HARD, SUPER_HARD = 0, 1, 2
RED_LOCK, BLUE_LOCK = 1, 2

LAYOUTS = {}
# Compositions that do not clear in the real physics yet: written only when named or with --drafts.
DRAFTS = set()
SKETCHES = os.path.join(tempfile.gettempdir(), "levels-d")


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


def bar(L, a, b, layer, width=1.0):
    """A bar whose rounded ends are centred on a and b: the nearest length of bar, scaled evenly (a turned bar
    must not be stretched on one axis); width is about the scale wanted."""
    length = math.dist(a, b)
    n = min(13, max(3, round(length / width + 1)))
    x, y = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
    angle = round(math.degrees(math.atan2(b[1] - a[1], b[0] - a[0])), 3)
    scale = round(length / (n - 1), 4)
    return L.plate(f"I{n}", round(x, 3), round(y, 3), angle, layer, scale=scale)


def locked(L, x, y, lock, key_at):
    """A locked screw at (x, y) whose key lies at key_at on the board."""
    return screw(L, x, y, lock, (round(key_at[0] - x, 3), round(key_at[1] - y, 3)))


def hang_deep(L, plate):
    """One screw straight above the plate's centre of mass, at the first height where the hole it cuts lies
    clear of the plate's edge."""
    from levels_c_board import edge_distance, inside
    c = centroid(plate.poly)
    for k in range(60):
        q = (round(c[0], 3), round(c[1] + 0.02 * k, 3))
        if inside(q, plate.poly) and edge_distance(q, plate.poly) > 0.29:
            return screw(L, *q)
    raise ValueError(f"no place to hang {plate.kind}")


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
    # A pirate ship under sail on the sea: the hull with its stern cabin, two masts with two sails each, a
    # crow's nest and pennants, the forestay to the bowsprit with its jib; clouds over it. The stern screw is
    # locked; its key lies where the lower main sail falls.
    L.plate("SPECIAL_4", 0.1, -2.95, 0, BROWN, sx=1.5, sy=1.25)  # the hull
    locked(L, -3.0, -2.75, RED_LOCK, (2.0, -1.0))
    screw(L, 3.55, -2.45)
    L.plate("Wave_1", 0, -4.75, 0, BLUE, sx=2.05, sy=0.6)  # the sea, held beyond the hull's ends
    screw(L, -4.2, -4.9)
    screw(L, 4.2, -4.9)
    for x, y in ((-3.6, 3.2), (2.75, 4.55)):
        cloud = L.plate("Cloud_1", x, y, 0, YELLOW, scale=0.5)
        hang_deep(L, cloud)
    foot = -1.35
    for x, top in ((-1.8, 2.6), (0.6, 3.4)):
        bar(L, (x, foot), (x, top), WALNUT)  # a mast
        screw(L, x, foot)
        screw(L, x, top)
    # The sails fill with the wind, off their masts' middle: each on a screw through its mast and one in its
    # free corner.
    for x, y, w, layer in ((-1.8, 1.5, 0.75, AMBER), (-1.8, -0.2, 0.8, TANGERINE), (0.6, 2.1, 0.75, AMBER),
                           (0.6, 0.5, 0.85, TANGERINE)):
        L.plate("RECTANGLE_3X4", x + 0.55, y, 0, layer, sx=w, sy=0.4)
        screw(L, x, y + 0.2)
        if layer == AMBER and x > 0:
            screw(L, x + 1.1, round(3.4 - 1.1 * 3.85 / 3.5, 3))  # through the forestay
        else:
            screw(L, x + 1.1, y - 0.2)
    L.plate("HalfCircle", 0.6, 3.4, 180, RED, scale=0.6)  # the crow's nest, on the main mast's top screw
    for x, y in ((-1.8, 3.45), (0.6, 4.5)):
        pennant = L.plate("TRIANGLE_1", x - 0.45, y, 90, VIOLET, scale=0.5)
        hang(L, pennant, 0.05)
    bow = (4.1, -0.45)
    bar(L, (0.6, 3.4), bow, GREEN)  # the forestay
    bar(L, (3.0, -1.45), bow, CRIMSON)  # the bowsprit
    screw(L, 3.0, -1.45)
    screw(L, *bow)
    jib = L.plate("TRIANGLE_1", 2.85, 0.75, -20, PINK, scale=0.65)
    hang(L, jib, 0.1)
    cabin = L.plate("RECTANGLE_3X4", -3.1, -1.35, 0, TURQUOISE, sx=0.45, sy=0.3)  # the stern cabin
    hang(L, cabin, 0.15)
    L.hole(-3.6, 5.2)
    L.hole(-1.4, 5.3)
    L.hole(3.6, 4.6)
    L.hole(-0.9, -2.3)  # under the deck
    L.hole(-3.9, 1.5, ad=True)


@layout(73)
def aeroplane(L):
    # An aeroplane seen from above, flying up the board: the fuselage with its cockpit and propeller, two swept
    # wings with two engines each, the tailplane, a sun, two clouds and a flock of birds. Its engines' outer
    # screws are locked, their keys lying where the clouds fall.
    L.plate("I9", 0, 0.35, 90, BLUE)  # fuselage: its rounded ends' centres at y -3.65 and 4.35
    screw(L, 0, 3.35)
    screw(L, 0, -2.7)
    cockpit = L.plate("SPECIAL_19", 0, 2.35, 0, AMBER, scale=0.42)
    screw(L, 0, 2.65)
    L.plate("I4", 0, 4.95, 0, CRIMSON, scale=0.62)  # the propeller
    screw(L, -0.9, 4.95)
    screw(L, 0.9, 4.95)
    for side in (-1, 1):
        root, tip = (0.75 * side, 1.1), (4.0 * side, -0.35)
        bar(L, root, tip, GREEN, width=1.25)
        screw(L, *root)
        screw(L, *tip)
        for f, lock in ((0.38, 0), (0.7, 1)):
            x, y = root[0] + (tip[0] - root[0]) * f, root[1] + (tip[1] - root[1]) * f
            L.plate("CIRCLE_2", round(x, 3), round(y - 0.55, 3), 0, YELLOW, scale=0.42)
            if lock:
                locked(L, round(x, 3), round(y - 0.55, 3), RED_LOCK if side < 0 else BLUE_LOCK, (4.2 * side, -1.75))
            else:
                screw(L, round(x, 3), round(y - 0.55, 3))
        # A fin at each end of the tailplane.
        L.plate("TRIANGLE_1", 2.0 * side, -3.55, -90 * side, RED, scale=0.55)
        hang(L, L.plates[-1], 0.1)
    L.plate("I5", 0, -3.45, 0, TURQUOISE, scale=0.78)  # the tailplane
    screw(L, -1.2, -3.45)
    screw(L, 1.2, -3.45)
    sun = L.plate("SPECIAL_12", 3.55, 4.3, 0, ORANGE, scale=0.5)
    screw(L, 3.55, 4.3)
    for x, y in ((-3.3, 4.3), (3.0, 1.55)):
        L.plate("Cloud_1", x, y, 0, PINK, scale=0.7)
        screw(L, x - 0.6, y - 0.05)
        screw(L, x + 0.65, y + 0.1)
    for x, y in ((-2.6, -2.2), (2.7, -2.4)):
        L.plate("Cloud", x, y, 0, VIOLET, scale=0.45)
        hang(L, L.plates[-1], 0.05)
    L.hole(-1.7, 5.2)
    L.hole(1.7, 5.2)
    L.hole(-3.9, -4.6)
    L.hole(0, -0.9)  # under the fuselage
    L.hole(3.9, -4.6, ad=True)


@layout(74)
def submarine(L):
    # A submarine low over the sea floor: the long hull with three portholes, its conning tower and periscope,
    # the propeller and rudder at the stern, bubbles rising from it, fish above it, a starfish and weed on the
    # floor. The tower's screw is locked; its key lies where the right-hand fish falls.
    cy = -2.75
    L.plate("Wave_1", 0, -4.85, 0, GREEN, sx=2.05, sy=0.55)  # the sea floor
    screw(L, -4.1, -4.85)
    screw(L, 4.1, -4.85)
    L.plate("I8", 0.3, cy, 0, YELLOW, sx=1.0, sy=2.5)  # the hull: 7.84 long, 2.1 high
    for x in (-3.0, 3.6):
        screw(L, x, cy)
    for x in (-1.3, 0.3, 1.9):
        L.plate("CIRCLE_2", x, cy + 0.05, 0, TURQUOISE, scale=0.4)
        screw(L, x, cy + 0.05)
    L.plate("RECTANGLE_3X4", -0.4, cy + 1.55, 0, AMBER, sx=0.6, sy=0.45)  # the conning tower
    locked(L, -0.85, cy + 1.9, RED_LOCK, (3.3, 0.3))
    screw(L, 0.05, cy + 1.25)
    L.plate("L_4X2", 0.35, cy + 3.0, 0, WALNUT, sx=0.6, sy=-0.6)  # the periscope, its eyepiece ahead
    screw(L, 0.05, cy + 2.2)
    screw(L, 0.05, cy + 3.65)
    prop = L.plate("SPECIAL_6_1", -4.0, cy, 0, CRIMSON, sx=-0.5, sy=0.5)
    hang(L, prop, 0.0)
    L.plate("TRIANGLE_1", -3.3, cy + 1.15, 0, RED, scale=0.55)  # the rudder
    hang(L, L.plates[-1], 0.1)
    for x, y, r in ((-3.1, 0.3, 0.4), (-2.4, 1.4, 0.46), (-3.2, 2.6, 0.52)):
        L.plate("CIRCLE_2", x, y, 0, BLUE, scale=r)
        screw(L, x, y)
    for x, y, flip in ((2.7, 1.6, -1), (-0.4, 3.3, 1), (2.4, 4.6, -1), (-3.0, 4.7, 1)):
        fish = L.plate("SPECIAL_7_1", x, y, 0, PINK if flip > 0 else VIOLET, sx=-0.6 * flip, sy=0.6)
        c = centroid(fish.poly)
        screw(L, round(c[0] + 0.45 * flip, 3), round(c[1], 3))
        screw(L, round(c[0] - 0.65 * flip, 3), round(c[1] - 0.05, 3))
    star = L.plate("Star", 1.75, -0.35, 0, ORANGE, scale=0.4)
    hang(L, star, 0.0)
    L.hole(-1.4, 5.3)
    L.hole(0.8, 5.3)
    L.hole(4.2, 3.2)
    L.hole(-0.5, cy - 0.5)  # under the hull
    L.hole(-4.2, -0.9, ad=True)


@layout(75)
def space_station(L):
    # A space station: a truss across the board with four solar wings on two masts, the hub and its long
    # module, a capsule docked on top and a dish below; a ringed planet and stars about it. One screw of each
    # lower wing is locked; their keys lie where the upper wings fall.
    cy = 0.5
    L.plate("I10", 0, cy, 0, WALNUT, sx=0.92, sy=1)  # the truss
    screw(L, -4.1, cy)
    screw(L, 4.1, cy)
    for side in (-1, 1):
        x = 2.75 * side
        bar(L, (x, cy - 1.6), (x, cy + 1.75), GREEN)  # a mast
        screw(L, x, cy + 1.75)
        screw(L, x, cy - 1.6)
        # Each wing hangs on its mast's end and one screw of its own.
        for y, lock in ((cy + 1.55, 0), (cy - 1.3, 1)):
            wx = 3.5 * side
            L.plate("RECTANGLE_3X5", wx, y, 90, BLUE if y > cy else VIOLET, scale=0.48)
            outer = (round(wx + 0.75 * side, 3), round(y - 0.25 if y > cy else y + 0.25, 3))
            if lock:
                locked(L, *outer, RED_LOCK if side < 0 else BLUE_LOCK, (3.6 * side, cy - 3.0))
            else:
                screw(L, *outer)
    L.plate("SPECIAL_14", 0, cy, 0, AMBER, scale=0.9)  # the hub
    screw(L, -0.7, cy + 0.65)
    screw(L, 0.7, cy - 0.65)
    bar(L, (0, cy - 2.9), (0, cy + 2.6), TURQUOISE)  # the long module
    screw(L, 0.2, cy + 2.6)
    screw(L, -0.2, cy - 2.9)
    cap = L.plate("SPECIAL_19", 0, cy + 4.0, 0, RED, scale=0.55)
    hang(L, cap, 0.2)
    L.plate("HalfCircle", 0.0, cy - 3.55, 180, YELLOW, scale=0.6)  # the dish
    screw(L, -0.55, cy - 3.4)
    screw(L, 0.55, cy - 3.4)
    L.plate("CIRCLE_4", -3.3, -4.2, 0, ORANGE, scale=0.55)  # a planet, and its ring
    screw(L, -3.3, -4.2)
    bar(L, (-4.4, -4.5), (-2.2, -3.9), PINK, width=0.7)
    screw(L, -4.4, -4.5)
    screw(L, -2.2, -3.9)
    for x, y in ((3.6, 4.6), (-3.3, 4.3), (3.4, -4.4)):
        star = L.plate("Star", x, y, 0, TANGERINE, scale=0.32)
        hang(L, star, 0.0)
    L.hole(-1.7, 5.2)
    L.hole(1.7, 5.2)
    L.hole(1.9, -4.3)
    L.hole(-1.35, cy - 0.6)  # under the hub
    L.hole(4.2, 3.4, ad=True)


@layout(76)
def lantern_festival(L):
    # A lantern festival over the rooftops: two strings sagging across the night sky, round and diamond lanterns
    # hanging from them, the moon, and two houses below with lit windows. A lantern's screw on the lower string
    # is locked; its key lies where a lantern of the upper string falls.
    def string(y_end, y_mid, layers):
        left, mid, right = (-4.25, y_end), (0, y_mid), (4.25, y_end)
        bar(L, left, mid, layers[0])
        bar(L, mid, right, layers[1])
        for q in (left, mid, right):
            screw(L, *q)
        return left, mid, right

    def on(q0, q1, f):
        return round(q0[0] + (q1[0] - q0[0]) * f, 3), round(q0[1] + (q1[1] - q0[1]) * f, 3)

    left, mid, right = string(4.6, 3.9, (ORANGE, BROWN))
    for q, kind in ((on(left, mid, 0.5), "CIRCLE_2"), (mid, "SQUARE_2X2"), (on(mid, right, 0.5), "CIRCLE_2")):
        screw(L, *q)
        if kind == "CIRCLE_2":
            L.plate(kind, q[0], q[1] - 0.4, 0, CRIMSON, scale=0.75)
        else:
            L.plate(kind, q[0], q[1] - 0.35, 45, AMBER, scale=0.8)
    left, mid, right = string(1.7, 0.9, (GREEN, TURQUOISE))
    for k, f in enumerate((0.25, 0.75)):
        for half, (q0, q1) in enumerate(((left, mid), (mid, right))):
            q = on(q0, q1, f)
            if half == 0 and k == 1:
                locked(L, *q, RED_LOCK, (-2.3, -0.7))
            else:
                screw(L, *q)
            L.plate("CIRCLE_2" if k != half else "SQUARE_2X2", q[0], q[1] - (0.4 if k != half else 0.35),
                    0 if k != half else 45, PINK if k != half else YELLOW, scale=0.75 if k != half else 0.8)
    moon = L.plate("Moon", -3.55, -1.0, 0, VIOLET, scale=0.5)
    hang(L, moon, 0.25)
    for x, w in ((-1.9, 1.0), (2.2, 1.1)):
        L.plate("SQUARE_3X3", x, -3.85, 0, BLUE, sx=w, sy=0.8)  # a house
        screw(L, x - 0.85 * w, -4.35)
        screw(L, x + 0.85 * w, -3.35)
        L.plate("TRIANGLE_2", x, -1.95, 0, CRIMSON, sx=0.75 * w, sy=0.5)  # its roof
        screw(L, x - 0.6 * w, -2.2)
        screw(L, x + 0.6 * w, -2.2)
        L.plate("SQUARE_2X2", x, -3.75, 0, TANGERINE, scale=0.4)  # a lit window
        screw(L, x, -3.75)
    L.hole(-2.2, 5.35)
    L.hole(2.2, 5.35)
    L.hole(4.2, -1.2)
    L.hole(-1.9, -4.5)  # behind a house
    L.hole(0.1, -4.4, ad=True)


@layout(78)
def ferris_wheel(L):
    # A Ferris wheel at the fair: three spokes through one hub, a gondola hanging from each spoke's end, the
    # stand on the ground, a ticket booth, a tree and the sun. The top right gondola's screw is locked; its key
    # lies where the sun falls.
    hub = (0, 0.9)
    L.plate("I10", 0, -4.85, 0, ORANGE, sx=0.92, sy=1)  # the ground
    screw(L, -4.05, -4.85)
    screw(L, 4.05, -4.85)
    for side in (-1, 1):
        bar(L, hub, (2.55 * side, -4.7), BROWN if side < 0 else WALNUT)  # the stand's legs, on the hub's screw
        screw(L, 2.55 * side, -4.7)
    for k, layer in enumerate((GREEN, TURQUOISE, BLUE)):
        a = 30 + 60 * k
        ends = [polar(3.0, a), polar(3.0, a + 180)]
        bar(L, (hub[0] + ends[0][0], hub[1] + ends[0][1]), (hub[0] + ends[1][0], hub[1] + ends[1][1]), layer)
    screw(L, *hub)
    L.plate("CIRCLE_2", hub[0], hub[1], 0, CRIMSON, scale=0.6)
    for k in range(6):
        a = 30 + 60 * k
        x, y = polar(3.0, a)
        x, y = round(hub[0] + x, 3), round(hub[1] + y, 3)
        if k == 0:
            locked(L, x, y, RED_LOCK, (4.2, 3.15))
        else:
            screw(L, x, y)
        L.plate("HalfCircle", x, y - 0.2, 180, YELLOW if k % 2 else RED, scale=0.75)  # a gondola
    L.plate("SQUARE_2X2", 3.65, -3.45, 0, VIOLET, scale=0.8)  # the ticket booth
    screw(L, 3.3, -3.1)
    screw(L, 4.0, -3.8)
    L.plate("TRIANGLE_1", 3.65, -2.25, 0, PINK, scale=0.7)
    hang(L, L.plates[-1], 0.1)
    L.plate("SPECIAL_25", -3.6, -3.1, 0, GREEN, scale=0.6)  # a tree
    screw(L, -3.6, -2.45)
    screw(L, -3.6, -3.95)
    sun = L.plate("SPECIAL_12", 3.7, 4.55, 0, AMBER, scale=0.45)
    screw(L, 3.7, 4.55)
    L.hole(-1.6, 5.2)
    L.hole(0.6, 5.3)
    L.hole(-3.9, 4.6)
    L.hole(-1.4, -2.6)  # behind the stand
    L.hole(0, -3.6, ad=True)


@layout(77)
def treasure_chest(L):
    # An open treasure chest: the chest with two iron bands and its lock, the lid thrown back, gold coins, gems
    # and a crown heaped on it, and sparkles about it. The lock's screw is locked; its key lies where the lowest
    # sparkle falls.
    L.plate("RECTANGLE_3X5", 0, -3.0, 90, BROWN, sx=1.15, sy=0.95)  # the chest: 5.6 by 2.7
    for x in (-1.6, 1.6):  # the bands' screws hold the chest too
        L.plate("I3", x, -3.0, 90, WALNUT, sx=0.7, sy=0.86)  # an iron band
        screw(L, x, -2.2)
        screw(L, x, -3.85)
    L.plate("SQUARE_2X2", 0, -2.45, 0, YELLOW, scale=0.55)  # the lock
    locked(L, 0, -2.45, RED_LOCK, (-3.9, -1.5))
    L.plate("HalfCircle", 0, -1.0, 0, RED, sx=1.75, sy=0.9)  # the lid, thrown back
    screw(L, -1.9, -1.1)
    screw(L, 1.7, -0.85)
    # The heap: coins, gems and a crown.
    for x, y in ((-1.9, 0.5), (-0.75, 0.35), (0.9, 0.4), (1.3, 1.5)):
        L.plate("CIRCLE_2", x, y, 0, AMBER, scale=0.55)
        screw(L, x, y)
    L.plate("SPECIAL_33", 0.05, 1.55, 0, TURQUOISE, scale=0.42)  # a gem
    screw(L, 0.05, 1.9)
    screw(L, 0.05, 1.05)
    L.plate("SPECIAL_13", -2.5, 1.9, 0, VIOLET, scale=0.4)
    screw(L, -2.5, 1.9)
    crown = L.plate("Crown", -0.1, 3.2, 0, ORANGE, scale=0.9)
    screw(L, -0.9, 3.0)
    screw(L, 0.75, 3.0)
    L.plate("SPECIAL_33", 3.2, 2.5, -15, PINK, scale=0.55)  # a great gem
    screw(L, 3.05, 1.7)
    screw(L, 3.4, 3.3)
    for x, y in ((-3.6, 4.4), (2.1, 4.7), (-3.8, 0.2)):
        L.plate("Star", x, y, 0, TANGERINE, scale=0.32)
        hang(L, L.plates[-1], 0.0)
    L.hole(-1.6, 5.3)
    L.hole(0.3, 5.3)
    L.hole(3.9, -0.6)
    L.hole(-3.9, -4.6)
    L.hole(-0.6, -3.6)  # inside the chest
    L.hole(3.9, -4.7, ad=True)


@layout(79)
def circus_tent(L):
    # A circus tent: a roof of four stripes fanned from its top, a cap and a flag over them; the wall with two
    # stripes and the door; two balloons on ribbons and a lamp with a star either side. The door's screw is
    # locked; its key lies where a balloon falls.
    L.plate("I10", 0, -4.95, 0, ORANGE, sx=0.96, sy=1)  # the ground
    screw(L, -4.3, -4.95)
    screw(L, 4.3, -4.95)
    wall = -3.0
    L.plate("RECTANGLE_3X5", 0, wall, 90, YELLOW, sx=1.0, sy=0.85)  # the wall: 4.8 by 2.4
    for x in (-1.65, 1.65):
        L.plate("I3", x, wall, 90, PINK, scale=0.8)  # a stripe, hanging from its top
        screw(L, x, wall + 0.7)
    L.plate("SPECIAL_23", 0, -3.4, 0, VIOLET, scale=0.6)  # the door, its screws through the wall
    locked(L, 0.84, -3.8, RED_LOCK, (-2.9, 2.6))
    screw(L, -0.84, -3.8)
    apex = (0, 2.0)
    screw(L, *apex)
    # Each stripe on a layer of its own, none of them the layer of anything below it.
    for x, y, layer in ((-2.4, -1.05, RED), (-0.9, -1.2, AMBER), (0.9, -1.2, CRIMSON), (2.4, -1.05, TANGERINE)):
        bar(L, apex, (x, y), layer)
        screw(L, x, y)
    L.plate("TRIANGLE_1", apex[0], apex[1] - 0.05, 0, WALNUT, scale=0.45)  # the cap
    flag = L.plate("SPECIAL_31", 0.6, 3.55, 0, BLUE, sx=0.5, sy=0.5)
    hang(L, flag, 0.3)
    for side in (-1, 1):
        x, y = 2.9 * side, 4.5
        L.plate("CIRCLE_2", x, y, 0, PINK, scale=0.72)  # a balloon, its ribbon behind it
        screw(L, x, y)
        bar(L, (x, y), (3.95 * side, 2.55), TURQUOISE, width=0.8)
        screw(L, 3.95 * side, 2.55)
        pole = L.plate("I5", 3.75 * side, -2.55, 90, BROWN, scale=0.85)  # a lamp post, hanging from its top
        screw(L, 3.75 * side, -2.55 + 1.6 * 0.85)
        L.plate("Star", 3.75 * side, -2.55 + 1.6 * 0.85, 0, AMBER, scale=0.42)
    L.hole(-1.6, 5.2)
    L.hole(1.6, 5.2)
    L.hole(0.52, 0.2)  # under a stripe of the roof
    L.hole(3.9, 0.9, ad=True)


@layout(80)
def fountain(L):
    # A fountain in a park: the basin on its step with coins in its water, the stem and the upper bowl, its
    # spout, jets falling from the top to the bowl and from the bowl to the basin with a
    # drop at each end; two clouds and two trees. A coin's screw is locked; its key lies
    # where a cloud falls.
    L.plate("I10", 0, -5.0, 0, ORANGE, sx=0.9, sy=1)  # the step
    screw(L, -3.0, -5.0)
    screw(L, 3.0, -5.0)
    L.plate("HalfCircle", 0, -3.65, 180, BROWN, sx=2.2, sy=0.95)  # the basin
    L.plate("Wave_1", 0, -3.25, 0, BLUE, sx=1.35, sy=0.6)  # its water
    for side in (-1, 1):
        L.plate("CIRCLE_2", 1.9 * side, -3.4, 0, YELLOW, scale=0.5)  # a coin, through water and basin
        if side > 0:
            locked(L, 1.9 * side, -3.4, RED_LOCK, (3.6, 2.6))
        else:
            screw(L, 1.9 * side, -3.4)
    bar(L, (0, -2.35), (0, -0.8), RED)  # the stem
    screw(L, 0, -2.35)
    screw(L, 0, -0.8)
    L.plate("HalfCircle", 0, 0.3, 180, WALNUT, sx=1.25, sy=0.9)  # the upper bowl
    L.plate("Wave_1", 0, 0.55, 0, TURQUOISE, sx=0.75, sy=0.45)  # its water, on the bowl's screws
    screw(L, -1.2, 0.45)
    screw(L, 1.2, 0.45)
    spout = L.plate("SPECIAL_19", 0, 2.0, 0, AMBER, scale=0.42)
    hang(L, spout, 0.1)
    for side in (-1, 1):
        top, low = (0.6 * side, 3.0), (2.5 * side, 1.3)
        bar(L, top, low, VIOLET, width=0.7)  # a jet from the top into the bowl
        screw(L, *top)
        screw(L, *low)
        top, low = (2.45 * side, -0.05), (3.55 * side, -2.1)
        bar(L, top, low, TURQUOISE, width=0.75)  # a jet from the bowl into the basin
        screw(L, *top)
        screw(L, *low)
        L.plate("Water", low[0], low[1], 0, BLUE, scale=0.34)  # a drop on its end
        tree = L.plate("SPECIAL_25", 3.85 * side, -3.65, 0, GREEN, scale=0.48)
        hang(L, tree, 0.3)
    for x, y in ((-3.6, 3.1), (3.6, 3.7)):
        cloud = L.plate("Cloud_1", x, y, 0, PINK, scale=0.5)
        hang(L, cloud, 0.1)
    L.hole(-1.5, 5.0)
    L.hole(1.5, 5.0)
    L.hole(-3.9, 5.2)
    L.hole(0, -4.3)  # under the basin
    L.hole(3.9, 5.2, ad=True)


@layout(81)
def dragon_kite(L):
    # A dragon kite swooping over the hill: its horned head, a body of six discs joined by struts, a ribbon for
    # its tail; the hill below with two trees, the sun in the swoop and two clouds. A disc's screw is locked;
    # its key lies where the sun falls.
    L.plate("HalfCircle", 0, -4.55, 0, GREEN, sx=3.0, sy=1.1)  # the hill
    screw(L, -3.2, -4.85)
    screw(L, 3.2, -4.85)
    for x, y in ((-2.1, -3.0), (1.6, -2.85)):
        tree = L.plate("SPECIAL_25", x, y, 0, PINK, scale=0.45)  # a tree in blossom
        hang(L, tree, 0.3)
    L.plate("SQUARE_2X2", -0.25, -2.8, 0, BROWN, scale=0.75)  # a cottage on the hill, and its roof
    screw(L, -0.6, -3.1)
    screw(L, 0.1, -2.5)
    roof = L.plate("TRIANGLE_1", -0.25, -1.6, 0, RED, scale=0.55)
    hang(L, roof, 0.1)
    head = (-3.45, 3.75)
    L.plate("SPECIAL_24", head[0], head[1], 0, RED, scale=0.6)  # the head, its ears for horns
    screw(L, head[0] - 0.3, head[1] - 0.05)
    points = [(-3.05, 3.4)]
    for dx, dy in ((1.0, -1.25), (1.0, -1.25), (1.45, -0.6), (1.45, 0.6), (1.0, 1.25), (1.0, 1.25)):
        points.append((round(points[-1][0] + dx, 3), round(points[-1][1] + dy, 3)))
    screw(L, *points[0])
    for k, q in enumerate(points[1:]):
        L.plate("CIRCLE_2", q[0], q[1], 0, YELLOW if k % 2 else CRIMSON, scale=0.58)
        if k == 3:
            locked(L, *q, RED_LOCK, (0.4, 1.75))
        else:
            screw(L, *q)
    for k in range(len(points) - 1):
        bar(L, points[k], points[k + 1], TURQUOISE if k % 2 else VIOLET, width=0.8)  # a strut
    tail = points[-1]
    L.plate("I5", tail[0], tail[1] - 1.6 * 0.8, 90, BLUE, scale=0.8)  # the tail, hanging from the last disc
    sun = L.plate("SPECIAL_12", 0.4, 3.3, 0, AMBER, scale=0.42)
    screw(L, 0.4, 3.3)
    for x, y in ((-1.1, 4.6), (-3.5, -0.6)):
        cloud = L.plate("Cloud", x, y, 0, WALNUT, scale=0.42)
        hang(L, cloud, 0.12)
    L.hole(-2.8, 5.2)
    L.hole(1.6, 5.3)
    L.hole(2.6, 4.4)
    L.hole(0.0, -4.3)  # under the hill
    L.hole(-4.1, 1.6, ad=True)


@layout(82)
def city_gate(L):
    # A city gate at night: the gatehouse with its door, a tower either side with battlements, a pointed roof
    # and a flag, the city's arms over the gate, a torch either side of it, the full moon, a bat and three stars. A
    # tower's screw is locked; its key lies where the moon falls.
    L.plate("SPECIAL_23", 0, -3.55, 0, BROWN, scale=1.15)  # the gatehouse: its arch 1.1 wide
    for x, y in ((-1.4, -4.6), (1.4, -4.6), (0.0, -2.8)):
        screw(L, x, y)
    door = L.plate("RECTANGLE_3X4", 0, -4.45, 0, WALNUT, sx=0.36, sy=0.4)  # the door, in the arch
    hang(L, door, 0.15)
    for side in (-1, 1):
        x = 3.55 * side
        L.plate("RECTANGLE_3X5", x, -2.95, 0, BLUE, sx=0.55, sy=0.95)  # a tower: 1.55 by 4.55
        # Its screws on the side towards the gate, so that what falls on them tips off outwards.
        if side < 0:
            locked(L, x + 0.45, -1.45, BLUE_LOCK, (-1.2, 1.5))
        else:
            screw(L, x - 0.45, -1.45)
        screw(L, x - 0.45 * side, -4.4)
        crown = L.plate("Crown", x, -0.35, 0, TURQUOISE, scale=0.46)  # the battlements
        hang(L, crown, 0.15)
        roof = L.plate("TRIANGLE_2", x, 1.05, 0, RED, scale=0.5)
        hang(L, roof, 0.1)
        flag = L.plate("TRIANGLE_1", x, 2.7, -90 * side, PINK, scale=0.5)  # a pennant on the roof's top
        hang_deep(L, flag)
        torch = L.plate("Water", 1.75 * side, -1.55, 0, AMBER, scale=0.34)  # a torch's flame
        hang(L, torch, 0.05)
    arms = L.plate("Heart", 0, -1.3, 0, YELLOW, scale=0.5)  # the city's arms
    hang(L, arms, 0.1)
    moon = L.plate("CIRCLE_3", -1.2, 3.7, 0, ORANGE, scale=0.5)
    screw(L, -1.2, 3.7)
    bat = L.plate("Bat_1", 1.9, 3.4, 0, VIOLET, scale=0.5)
    hang_deep(L, bat)
    for x, y in ((1.0, 4.75), (-0.35, 2.1), (-2.7, 4.6)):
        star = L.plate("Star", x, y, 0, GREEN, scale=0.3)
        hang(L, star, 0.0)
    L.hole(-3.8, 5.2)
    L.hole(3.2, 5.3)
    L.hole(3.9, 3.8)
    L.hole(-1.2, 4.35)  # behind the moon
    L.hole(-3.9, 3.6, ad=True)


@layout(214, HARD)
def train_bridge(L):
    # A train crossing a truss bridge over a river: the truss's chords and diagonals share the screws of its
    # joints; the locomotive with its cab, funnel and smoke, two carriages on wheels at the top joints; the
    # banks at both ends, the river with a boat, the sun and a cloud. Two joints are locked; their keys lie
    # where the smoke and the sun fall.
    low, high = -0.9, 0.85
    bottom = [(-4.0 + 2.0 * k, low) for k in range(5)]
    top = [(-3.0 + 2.0 * k, high) for k in range(4)]
    for k, q in enumerate(bottom):
        if k == 2:
            locked(L, *q, RED_LOCK, (-1.3, 3.3))
        else:
            screw(L, *q)
    for k, q in enumerate(top):
        if k == 3:
            locked(L, *q, BLUE_LOCK, (4.2, 2.6))
        else:
            screw(L, *q)
    for k in range(4):
        bar(L, bottom[k], bottom[k + 1], BROWN if k % 2 else WALNUT)  # the bottom chord
    for k in range(3):
        bar(L, top[k], top[k + 1], RED if k % 2 else CRIMSON)  # the top chord
    for k in range(4):
        bar(L, bottom[k], top[k], ORANGE)  # the diagonals, rising
        bar(L, top[k], bottom[k + 1], AMBER)  # and falling
    for q in top:
        L.plate("CIRCLE_2", q[0], q[1], 0, TANGERINE, scale=0.5)  # a wheel on a joint
    # The train: two carriages, then the locomotive with its cab and funnel.
    for x in (-3.0, -1.0):
        L.plate("RECTANGLE_3X4", x + 0.0, 1.95, 90, PINK if x < -2 else TURQUOISE, sx=0.5, sy=0.42)
        screw(L, x - 0.4, 2.05)
        screw(L, x + 0.4, 1.85)
    L.plate("RECTANGLE_3X4", 1.95, 1.75, 90, GREEN, sx=0.78, sy=0.38)  # the boiler
    screw(L, 0.95, 1.75)
    screw(L, 3.0, 1.75)
    L.plate("SQUARE_2X2", 0.75, 2.7, 0, YELLOW, scale=0.7)  # the cab
    screw(L, 0.75, 2.85)
    funnel = L.plate("SPECIAL_2", 2.85, 2.75, 0, VIOLET, scale=0.45)
    hang(L, funnel, 0.1)
    for x, y, r in ((3.4, 3.6, 0.42), (1.6, 4.6, 0.5)):
        puff = L.plate("Cloud_1", x, y, 0, PINK, scale=r)  # smoke
        hang(L, puff, 0.08)
    # The banks, and the river between them.
    for side in (-1, 1):
        L.plate("RECTANGLE_3X4", 3.9 * side, -3.0, 0, GREEN, sx=0.3, sy=0.95)  # a bank: 0.85 by 3.6
        screw(L, 3.95 * side, -2.0)
        screw(L, 3.95 * side, -4.1)
    L.plate("Wave_1", 0, -4.75, 0, BLUE, sx=1.5, sy=0.6)  # the river
    screw(L, -2.9, -4.9)
    screw(L, 2.9, -4.9)
    boat = L.plate("SPECIAL_4", 0.2, -3.1, 0, VIOLET, scale=0.5)
    screw(L, -0.4, -3.1)
    screw(L, 0.8, -3.1)
    sun = L.plate("SPECIAL_12", -3.2, 4.0, 0, YELLOW, scale=0.45)
    screw(L, -3.2, 4.0)
    cloud = L.plate("Cloud", -1.0, 4.6, 0, PINK, scale=0.4)
    hang(L, cloud, 0.1)
    L.hole(-2.0, 5.3)
    L.hole(0.6, 5.3)
    L.hole(4.0, 5.0)
    L.hole(0.2, -3.3)  # under the boat
    L.hole(2.4, -2.8, ad=True)


@layout(83)
def tree_house(L):
    # A tree house: the trunk on the grass, a platform in its crown with a little house on it (a window, a
    # roof), a ladder up to it, a swing hanging from the platform, three clumps of leaves with apples, the
    # sun and a bird. The house's screw is locked; its key lies where an apple falls.
    L.plate("I10", 0, -5.0, 0, GREEN, sx=0.96, sy=1)  # the grass
    screw(L, -4.2, -5.0)
    screw(L, 4.2, -5.0)
    L.plate("RECTANGLE_3X5", 1.2, -2.45, 0, BROWN, sx=0.45, sy=1.0)  # the trunk: 1.25 by 4.8
    screw(L, 0.95, -4.1)
    screw(L, 1.45, -1.3)
    L.plate("I8", 0.6, 0.05, 0, WALNUT, scale=0.8)  # the platform: 6.3 long
    screw(L, -1.9, 0.05)
    screw(L, 3.1, 0.05)
    L.plate("SQUARE_3X3", -0.3, 1.25, 0, YELLOW, scale=0.62)  # the house
    locked(L, -0.75, 0.85, RED_LOCK, (3.6, 1.2))
    L.plate("CIRCLE_2", 0.1, 1.35, 0, VIOLET, scale=0.42)  # its window
    screw(L, 0.1, 1.35)
    roof = L.plate("TRIANGLE_2", -0.3, 2.75, 0, RED, scale=0.55)
    hang(L, roof, 0.1)
    ladder = L.plate("SPECIAL_27", -3.0, -2.7, -12, ORANGE, scale=0.7)  # the ladder, leaning on the platform
    for q in ((-0.9, -1.75), (0.9, 1.75)):  # in its rails
        screw(L, *(round(v, 3) for v in ladder.place(q)))
    for x in (2.2, 3.8):
        L.plate("I4", x, -1.75, 90, BROWN, scale=0.8)  # a rope of the swing
        screw(L, x, -0.55)
    L.plate("I3", 3.0, -2.95, 0, VIOLET, scale=0.8)  # its seat, on the ropes' ends
    screw(L, 2.2, -2.95)
    screw(L, 3.8, -2.95)
    for x, y in ((-2.3, 3.3), (0.9, 4.15), (3.3, 3.0)):
        L.plate("CIRCLE_3", x, y, 0, TURQUOISE, scale=0.6)  # leaves
        screw(L, x + 0.3, y - 0.3)
        L.plate("CIRCLE_2", x - 0.4, y + 0.3, 0, CRIMSON, scale=0.42)  # an apple
        screw(L, x - 0.4, y + 0.3)
    sun = L.plate("SPECIAL_12", -3.75, 4.65, 0, AMBER, scale=0.4)
    screw(L, -3.75, 4.65)
    bird = L.plate("Heart", -3.7, 0.9, 180, PINK, scale=0.4)
    hang_deep(L, bird)
    L.hole(-1.6, 5.3)
    L.hole(2.6, 5.3)
    L.hole(4.2, 1.6)
    L.hole(1.2, -3.0)  # behind the trunk
    L.hole(-4.2, -1.0, ad=True)


@layout(84)
def market_stall(L):
    # A market stall: the counter on its crates, two posts and the awning of red scallops; on the counter a
    # melon, apples, oranges, a pear and a bunch of grapes, and a lamp hanging from the awning. A crate's screw is locked; its key lies where the lamp falls.
    L.plate("I10", 0, -3.1, 0, BROWN, scale=0.86)  # the counter's top: 8.4 long
    screw(L, -3.4, -3.1)
    screw(L, 3.4, -3.1)
    for k, x in enumerate((-2.6, 0.0, 2.6)):
        L.plate("SQUARE_2X2", x, -4.45, 0, WALNUT, scale=0.85)  # a crate under it
        if k == 1:
            locked(L, x - 0.35, -4.45, RED_LOCK, (-1.2, -1.0))
        else:
            screw(L, x - 0.35, -4.45)
        screw(L, x + 0.35, -4.75)
    for x in (-4.1, 4.1):
        bar(L, (x, -2.35), (x, 2.35), ORANGE)  # a post
        screw(L, x, -2.35)
        screw(L, x, 2.35)
    for k in range(5):
        x = -2.8 + 1.4 * k
        L.plate("HalfCircle", x, 2.2, 180, RED if k % 2 else CRIMSON, scale=0.6)  # a scallop of the awning
        screw(L, x, 2.35)
    lamp = L.plate("SPECIAL_13", 0.0, 0.5, 0, AMBER, scale=0.4)  # a lantern under the awning
    hang_deep(L, lamp)
    melon = L.plate("CIRCLE_3", -2.5, -1.9, 0, GREEN, scale=0.55)
    screw(L, -2.5, -1.9)
    for x, layer in ((-1.2, PINK), (-0.35, TANGERINE), (0.5, PINK), (1.35, TANGERINE)):
        fruit = L.plate("CIRCLE_2", x, -2.25, 0, layer, scale=0.45)  # apples and oranges
        screw(L, x, -2.25)
    pear = L.plate("Water", 0.1, -1.3, 0, BLUE, scale=0.36)
    hang_deep(L, pear)
    grapes = L.plate("SPECIAL_35", 2.6, -1.95, 0, VIOLET, scale=0.4)
    hang_deep(L, grapes)
    L.hole(-1.9, 5.3)
    L.hole(1.9, 5.3)
    L.hole(3.9, 4.5)
    L.hole(0.35, -4.0)  # behind the middle crate
    L.hole(-3.9, 4.5, ad=True)


@layout(85)
def observatory(L):
    # An observatory on a hill at night: the building with its door and two round windows, the dome with its
    # telescope pointing out of the slit, a tree beside it; the moon, a ringed planet, a comet and stars over
    # it. The telescope's screw is locked; its key lies where the comet falls.
    L.plate("HalfCircle", 0, -4.6, 0, GREEN, sx=3.0, sy=1.0)  # the hill
    screw(L, -3.3, -4.9)
    screw(L, 3.3, -4.9)
    L.plate("RECTANGLE_3X4", -0.6, -2.6, 0, BROWN, sx=0.95, sy=0.72)  # the building: 2.65 by 2.75
    screw(L, -1.45, -3.5)
    screw(L, 0.25, -1.8)
    door = L.plate("RECTANGLE_3X4", -0.6, -3.35, 0, WALNUT, sx=0.3, sy=0.3)
    hang_deep(L, door)
    for x in (-1.45, 0.25):
        L.plate("CIRCLE_2", x, -2.25 if x < 0 else -3.05, 0, YELLOW, scale=0.38)  # a window
        screw(L, x, -2.25 if x < 0 else -3.05)
    L.plate("HalfCircle", -0.6, -0.6, 0, VIOLET, scale=0.85)  # the dome
    screw(L, -1.3, -0.85)
    screw(L, 0.1, -0.85)
    scope = bar(L, (-0.35, -0.3), (1.9, 1.35), TURQUOISE)  # the telescope
    locked(L, -0.35, -0.3, BLUE_LOCK, (2.3, 2.6))
    screw(L, 1.9, 1.35)
    tree = L.plate("SPECIAL_25", 2.6, -2.55, 0, TANGERINE, scale=0.5)
    hang_deep(L, tree)
    L.plate("CIRCLE_3", -2.9, 3.6, 0, AMBER, scale=0.6)  # the moon
    screw(L, -2.9, 3.6)
    L.plate("CIRCLE_2", 2.6, 4.1, 0, RED, scale=0.6)  # the planet, and its ring
    screw(L, 2.6, 4.1)
    bar(L, (1.55, 3.8), (3.65, 4.4), PINK, width=0.75)
    screw(L, 1.55, 3.8)
    screw(L, 3.65, 4.4)
    comet = L.plate("Water", 0.0, 3.6, 120, BLUE, scale=0.4)
    hang_deep(L, comet)
    for x, y in ((-3.7, 1.2), (-1.3, 1.7), (0.3, 5.0), (3.9, 1.9)):
        star = L.plate("Star", x, y, 0, CRIMSON, scale=0.3)
        hang(L, star, 0.0)
    L.hole(-1.4, 5.3)
    L.hole(1.5, 5.3)
    L.hole(-4.1, 4.9)
    L.hole(2.6, 3.45)  # behind the planet
    L.hole(4.1, -0.6, ad=True)


@layout(86)
def drawbridge(L):
    # A castle's drawbridge let down over the moat: the gate tower with its battlements, roof, pennant and
    # window; the bridge across to the far side, held by two chains from the tower; a tree there, the
    # sun and two clouds. The bridge's hinge screw is locked; its key lies where a cloud falls.
    L.plate("Wave_1", 0.3, -4.8, 0, BLUE, sx=1.9, sy=0.6)  # the moat
    screw(L, -3.6, -4.95)
    screw(L, 3.3, -4.95)
    L.plate("RECTANGLE_3X5", -3.3, -1.55, 0, BROWN, sx=0.55, sy=1.0)  # the tower: 1.55 by 4.8
    screw(L, -3.65, -2.3)
    screw(L, -2.9, 0.35)
    L.plate("CIRCLE_2", -3.3, -0.8, 0, YELLOW, scale=0.42)  # a window
    screw(L, -3.3, -0.8)
    crown = L.plate("Crown", -3.3, 1.25, 0, TURQUOISE, scale=0.46)
    hang_deep(L, crown)
    roof = L.plate("TRIANGLE_2", -3.3, 2.65, 0, RED, scale=0.5)
    hang(L, roof, 0.1)
    flag = L.plate("TRIANGLE_1", -3.3, 4.3, -90, PINK, scale=0.5)
    hang_deep(L, flag)
    hinge, tip = (-2.85, -3.55), (4.05, -3.55)
    bar(L, hinge, tip, ORANGE)  # the bridge, its hinge through the tower's foot
    locked(L, *hinge, RED_LOCK, (0.2, 1.5))
    screw(L, *tip)
    for top, end, layer in (((-2.85, -1.5), (1.45, -3.55), CRIMSON), ((-2.9, 0.35), tip, AMBER)):
        bar(L, top, end, layer, width=0.85)  # a chain
        screw(L, *top)
        screw(L, *end)
    tree = L.plate("SPECIAL_25", 3.65, -1.6, 0, TANGERINE, scale=0.55)
    hang_deep(L, tree)
    sun = L.plate("SPECIAL_12", 2.7, 4.2, 0, YELLOW, scale=0.45)
    screw(L, 2.7, 4.2)
    for x, y in ((0.2, 3.1), (-1.7, 4.8)):
        cloud = L.plate("Cloud_1", x, y, 0, VIOLET, scale=0.5)
        hang_deep(L, cloud)
    L.hole(-1.9, 2.4)
    L.hole(1.2, 5.3)
    L.hole(4.2, 2.5)
    L.hole(2.7, 3.5)  # behind the sun
    L.hole(-1.6, -1.8, ad=True)


@layout(215, SUPER_HARD)
def dragon(L):
    # A dragon on its hoard: the long body on two legs, the neck up to its horned head with an eye, fire
    # pouring from its mouth, two wings raised over its back, the tail curling down to the ground in three
    # bars with a spade at its tip; under it a heap of gold coins, a crown and a gem, and a star over it. Its
    # wings and a coin are locked; their keys lie where the fire and the star fall. A puzzle of shared screws:
    # the body's screws hold the legs, the neck and the tail.
    L.plate("I10", 0, -5.05, 0, WALNUT, sx=0.96, sy=1)  # the ground
    screw(L, -4.2, -5.05)
    screw(L, 4.2, -5.05)
    body_left, body_right = (-1.55, -1.0), (1.0, -1.0)
    L.plate("SPECIAL_7", -0.25, -1.0, 0, GREEN, sx=1.35, sy=1.3)  # the body: 4.55 by 2.05
    screw(L, *body_left)
    screw(L, *body_right)
    for x in (-1.0, 0.6):  # the legs, hanging from screws through the body
        bar(L, (x, -1.55), (x, -3.55), BROWN)
        screw(L, x, -1.55)
    head = (3.2, 2.35)
    bar(L, body_right, (2.95, 2.0), TURQUOISE)  # the neck
    screw(L, 2.95, 2.0)
    L.plate("SPECIAL_24", head[0], head[1], 0, RED, scale=0.6)  # the head, its ears for horns
    L.plate("CIRCLE_2", head[0] + 0.35, head[1] + 0.15, 0, BLUE, scale=0.35)  # the eye
    screw(L, head[0] + 0.35, head[1] + 0.15)
    for k, (x, y, turn) in enumerate(((3.9, 0.55, 180), (3.55, -0.95, 200))):
        flame = L.plate("SPECIAL_22", x, y, turn, CRIMSON if k else TANGERINE, scale=0.42)  # fire
        hang_deep(L, flame)
    for k, (x, turn, layer) in enumerate(((-1.6, 20, VIOLET), (0.0, -10, BLUE))):
        wing = L.plate("SPECIAL_5", x, 1.4, turn, layer, sx=0.75, sy=0.8)  # a wing, raised from the back
        low, high = (round(v, 3) for v in wing.place((0.9, -1.1))), (round(v, 3) for v in wing.place((0.55, 0.7)))
        locked(L, *low, RED_LOCK if k == 0 else BLUE_LOCK, (3.3, -2.0) if k == 0 else (1.1, 2.7))
        screw(L, *high)
    tail = [body_left, (-3.1, -2.2), (-3.9, -3.6), (-2.4, -4.1)]
    for k in range(len(tail) - 1):
        bar(L, tail[k], tail[k + 1], (ORANGE, PINK, BLUE)[k], width=0.8)  # the tail
        screw(L, *tail[k + 1])
    spade = L.plate("TRIANGLE_1", -1.75, -4.1, -90, RED, scale=0.45)
    hang_deep(L, spade)
    for k, x in enumerate((0.1, 1.1, 2.1, 3.1)):
        L.plate("CIRCLE_2", x, -4.3, 0, YELLOW, scale=0.5)  # gold
        if k == 2:
            locked(L, x, -4.3, RED_LOCK, (3.95, -2.15))
        else:
            screw(L, x, -4.3)
    crown = L.plate("Crown", 2.6, -3.45, 0, AMBER, scale=0.42)
    hang_deep(L, crown)
    gem = L.plate("SPECIAL_33", 3.95, -3.4, 0, VIOLET, scale=0.32)
    hang_deep(L, gem)
    for x, y in ((1.1, 3.7),):
        star = L.plate("Star", x, y, 0, CRIMSON, scale=0.3)
        hang(L, star, 0.0)
    L.hole(-1.4, 5.3)
    L.hole(0.9, 5.3)
    L.hole(3.9, 4.9)
    L.hole(-0.25, -1.6)  # under the body
    L.hole(-4.1, 1.2, ad=True)


@layout(87)
def viking_ship(L):
    # A viking ship on the sea: the long hull with round shields along its gunwale, the curled prow and stern, the mast
    # with its yard and a striped square sail, oars dipping into the waves; the sun and two clouds. A shield's
    # screw is locked; its key lies where a cloud falls.
    L.plate("Wave_1", 0, -4.75, 0, BLUE, sx=2.05, sy=0.6)  # the sea
    screw(L, -4.2, -4.9)
    screw(L, 4.2, -4.9)
    L.plate("SPECIAL_4", 0.0, -2.9, 0, BROWN, sx=1.45, sy=1.1)  # the hull
    screw(L, -2.9, -2.75)
    screw(L, 2.7, -2.75)
    for k, x in enumerate((-2.2, -1.1, 1.1, 2.2)):
        L.plate("CIRCLE_2", x, -1.55, 0, RED if k % 2 else YELLOW, scale=0.5)  # a shield on the gunwale
        if k == 2:
            locked(L, x, -1.55, RED_LOCK, (3.0, 2.2))
        else:
            screw(L, x, -1.55)
    for side in (-1, 1):
        curl = L.plate("SPECIAL_20", 3.75 * side, -1.35, 0, GREEN, sx=-0.55 * side, sy=0.55)  # prow and stern
        hang_deep(L, curl)
    bar(L, (0, -1.4), (0, 3.9), WALNUT)  # the mast
    screw(L, 0, -1.4)
    screw(L, 0, 3.9)
    L.plate("SQUARE_4X4", 0, 1.55, 0, ORANGE, sx=1.0, sy=0.62)  # the sail: 3.8 by 2.35
    for x in (-1.2, 0.0, 1.2):
        L.plate("I3", x, 1.55, 90, CRIMSON if x else PINK, scale=0.7)  # a stripe on it, from its top
        screw(L, x, 2.1)  # their screws hold the sail
    bar(L, (-2.2, 3.0), (2.2, 3.0), TURQUOISE)  # the yard
    screw(L, -2.2, 3.0)
    screw(L, 2.2, 3.0)
    for x in (-1.1, 1.1):
        end = (x - 0.6 if x < 0 else x + 0.6, -4.95)
        bar(L, (x, -1.55), end, AMBER, width=0.8)  # an oar, from a shield's screw into the sea
        screw(L, *end)
    sun = L.plate("SPECIAL_12", -3.3, 4.3, 0, TANGERINE, scale=0.45)
    screw(L, -3.3, 4.3)
    for x, y in ((3.0, 4.4), (-3.4, 1.8)):
        cloud = L.plate("Cloud_1", x, y, 0, VIOLET, scale=0.5)
        hang_deep(L, cloud)
    L.hole(-1.4, 5.3)
    L.hole(1.4, 5.3)
    L.hole(4.1, 2.4)
    L.hole(0.55, -3.3)  # under the hull
    L.hole(-4.1, 3.0, ad=True)


@layout(216, HARD)
def harbour_crane(L):
    # A harbour: the crane on the quay, its tower braced, the jib out over the water with a crate on its
    # cable, the weight at its back and the driver's cab; containers stacked on the quay and a bollard at its
    # edge; a cargo ship with three containers and a funnel on the sea; the sun and two clouds. The crate's
    # screw and a container's are locked; their keys lie where the jib swings and a cloud falls.
    L.plate("RECTANGLE_3X5", -2.6, -4.45, 90, BROWN, sx=0.88, sy=0.42)  # the quay: 4.2 by 1.2
    screw(L, -4.2, -4.45)
    screw(L, -1.0, -4.45)
    L.plate("Wave_1", 2.35, -4.75, 0, BLUE, sx=1.0, sy=0.6)  # the sea
    screw(L, 0.9, -4.95)
    screw(L, 3.8, -4.95)
    base, top = (-3.4, -3.35), (-3.4, 3.0)
    bar(L, base, top, RED)  # the crane's tower
    screw(L, *base)
    screw(L, *top)
    for x, y, layer in ((-2.3, -3.35, GREEN), (-1.35, -3.35, VIOLET), (-1.8, -2.35, CRIMSON)):
        L.plate("RECTANGLE_3X4", x, y, 90, layer, sx=0.24, sy=0.3)  # a container on the quay
        screw(L, x, y)
    bar(L, (-3.4, -1.2), (-2.3, -3.35), ORANGE)  # the tower's brace, down to a container's screw
    screw(L, -3.4, -1.2)
    tip = (2.6, 4.35)
    bar(L, top, tip, YELLOW)  # the jib
    screw(L, *tip)
    weight = L.plate("SQUARE_2X2", -4.2, 2.55, 0, WALNUT, scale=0.5)
    hang_deep(L, weight)
    L.plate("SQUARE_2X2", -2.5, 2.0, 0, TURQUOISE, scale=0.6)  # the cab
    screw(L, -2.5, 2.0)
    hook = (2.6, 1.35)
    bar(L, tip, hook, BROWN, width=0.8)  # the cable
    locked(L, *hook, RED_LOCK, (0.6, 2.6))
    L.plate("RECTANGLE_3X4", 2.6, 0.95, 90, PINK, sx=0.4, sy=0.5)  # the crate, on the hook
    L.plate("SPECIAL_4", 2.35, -3.55, 0, VIOLET, sx=0.75, sy=0.6)  # the ship
    screw(L, 1.3, -3.6)
    screw(L, 3.5, -3.45)
    for k, x in enumerate((1.3, 2.15, 3.0)):
        L.plate("RECTANGLE_3X4", x, -2.6, 90, (AMBER, CRIMSON, TANGERINE)[k], sx=0.22, sy=0.28)
        if k == 1:
            locked(L, x, -2.6, BLUE_LOCK, (4.0, 1.0))
        else:
            screw(L, x, -2.6)
    funnel = L.plate("SPECIAL_2", 3.8, -2.3, 0, RED, scale=0.5)
    hang_deep(L, funnel)
    L.plate("CIRCLE_2", -0.5, -3.6, 0, TURQUOISE, scale=0.38)  # a bollard
    screw(L, -0.5, -3.6)
    sun = L.plate("SPECIAL_12", -1.5, 4.2, 0, TANGERINE, scale=0.42)
    screw(L, -1.5, 4.2)
    for x, y in ((0.6, 1.2), (3.9, 2.6)):
        cloud = L.plate("Cloud_1", x, y, 0, GREEN, scale=0.45)
        hang_deep(L, cloud)
    L.hole(-0.2, 5.3)
    L.hole(1.9, 5.3)
    L.hole(4.1, 4.8)
    L.hole(-1.8, -3.95)  # under the containers
    L.hole(0.6, -1.5, ad=True)


@layout(88)
def fort(L):
    # A frontier fort: a palisade of pointed stakes on the grass tied by two rails, a watchtower behind it on two
    # thin legs with its platform, hut, roof and flag, a ladder leaning up to it, a lantern, the sun and two
    # clouds. A stake's screw is locked; its key lies where a cloud falls. The legs stand between the stakes'
    # screws, so that they drop clear of them.
    L.plate("I10", 0, -5.0, 0, GREEN, sx=0.96, sy=1)  # the grass
    screw(L, -4.2, -5.0)
    screw(L, 4.2, -5.0)
    tops = []
    for k in range(7):
        x = -3.6 + 1.2 * k
        stake = L.plate("ARROW", x, -3.35, 90, BROWN if k % 2 else WALNUT, scale=0.6)  # a stake
        c = centroid(stake.poly)
        q = (round(c[0], 3), round(c[1] + 0.35, 3))
        tops.append(q)
        if k == 4:
            locked(L, *q, RED_LOCK, (3.4, -0.3))
        else:
            screw(L, *q)
    bar(L, tops[0], tops[2], TURQUOISE, width=0.75)  # a rail, through three stakes
    bar(L, tops[4], tops[6], PINK, width=0.75)
    legs = (-1.8, 0.6)
    for x in legs:
        bar(L, (x, -1.6), (x, 1.2), ORANGE, width=0.75)  # a leg of the watchtower
        screw(L, x, -1.6)
    bar(L, (legs[0], 1.2), (legs[1], 1.2), RED, width=0.8)  # its platform
    screw(L, legs[0], 1.2)
    screw(L, legs[1], 1.2)
    hut = L.plate("SQUARE_2X2", -0.6, 2.35, 0, YELLOW, scale=0.72)
    hang(L, hut, 0.25)
    roof = L.plate("TRIANGLE_2", -0.6, 3.75, 0, CRIMSON, scale=0.45)
    hang(L, roof, 0.1)
    flag = L.plate("TRIANGLE_1", -0.6, 4.95, -90, BLUE, scale=0.42)
    hang_deep(L, flag)
    ladder = L.plate("SPECIAL_27", -3.4, -0.6, -12, PINK, scale=0.7)  # leaning on the platform
    for q in ((-0.9, -1.75), (0.9, 1.75)):  # in its rails
        screw(L, *(round(v, 3) for v in ladder.place(q)))
    lantern = L.plate("SPECIAL_13", 1.55, 2.0, 0, AMBER, scale=0.3)
    hang_deep(L, lantern)
    sun = L.plate("SPECIAL_12", 3.3, 4.3, 0, TANGERINE, scale=0.45)
    screw(L, 3.3, 4.3)
    for x, y in ((1.4, 4.1), (3.45, 1.2)):
        cloud = L.plate("Cloud_1", x, y, 0, VIOLET, scale=0.5)
        hang_deep(L, cloud)
    L.hole(-3.6, 4.9)
    L.hole(-2.2, 5.3)
    L.hole(4.1, -1.3)
    L.hole(-0.6, 1.75)  # behind the hut
    L.hole(-3.9, 2.4, ad=True)


@layout(89)
def helicopter(L):
    # A helicopter lifting off over a village: the cabin with its window, two rotor blades on the mast, the tail
    # boom with its rotor, the skids on their struts; two houses under their roofs, a windsock on a pole, the
    # sun and two clouds. A house's screw is locked; its key lies where a cloud falls.
    L.plate("I10", 0, -5.0, 0, GREEN, sx=0.96, sy=1)  # the grass
    screw(L, -4.2, -5.0)
    screw(L, 4.2, -5.0)
    front, back = (-1.45, 0.1), (0.25, 0.9)
    L.plate("CIRCLE_4", -0.6, 0.45, 0, BLUE, sx=0.75, sy=0.62)  # the cabin: 2.9 by 2.4
    screw(L, *front)
    screw(L, *back)
    L.plate("CIRCLE_2", -1.35, 0.85, 0, YELLOW, scale=0.5)  # its window
    screw(L, -1.35, 0.85)
    tail = (3.7, 1.35)
    bar(L, back, tail, WALNUT, width=0.75)  # the tail boom, on the cabin's back screw
    screw(L, *tail)
    L.plate("SPECIAL_12", tail[0], tail[1], 0, TANGERINE, scale=0.32)  # the tail rotor
    hub = (-0.6, 2.55)
    bar(L, (-0.6, 1.2), hub, AMBER, width=0.75)  # the mast
    screw(L, -0.6, 1.2)
    screw(L, *hub)
    for tip, layer in (((-3.9, 2.95), CRIMSON), ((2.7, 2.95), PINK)):
        bar(L, hub, tip, layer, width=0.75)  # a rotor blade
        screw(L, *tip)
    skid = ((-1.75, -1.45), (0.45, -1.45))
    bar(L, (skid[0][0] - 0.5, skid[0][1]), (skid[1][0] + 0.5, skid[1][1]), YELLOW, width=0.75)  # the skid
    for top, foot in zip((front, back), skid):
        bar(L, top, foot, BROWN, width=0.75)  # a strut
        screw(L, *foot)
    for k, x in enumerate((-2.9, 2.9)):
        L.plate("SQUARE_3X3", x, -3.75, 0, TURQUOISE, scale=0.62)  # a house
        if k:
            locked(L, x + 0.45, -4.2, RED_LOCK, (-3.3, 0.3))
        else:
            screw(L, x - 0.45, -4.2)
        screw(L, x + (0.45 if not k else -0.45), -3.3)
        wx = x + (0.45 if not k else -0.45)
        L.plate("CIRCLE_2", wx, -4.2, 0, VIOLET, scale=0.4)  # a window
        screw(L, wx, -4.2)
        roof = L.plate("TRIANGLE_2", x, -2.05, 0, RED, scale=0.5)
        hang(L, roof, 0.1)
    flag = L.plate("SPECIAL_31", 0.75, -3.3, 0, ORANGE, scale=0.5)  # a flag on the landing ground
    hang(L, flag, 0.3)
    sun = L.plate("SPECIAL_12", 3.4, 4.35, 0, TANGERINE, scale=0.45)
    screw(L, 3.4, 4.35)
    for x, y, r in ((-3.2, 4.3, 0.5), (-3.3, 1.6, 0.5), (1.5, 4.35, 0.4)):
        cloud = L.plate("Cloud_1", x, y, 0, ORANGE, scale=r)
        hang_deep(L, cloud)
    L.hole(-1.3, 5.3)
    L.hole(0.9, 5.3)
    L.hole(4.1, -1.4)
    L.hole(-3.35, -3.3)  # behind a house
    L.hole(4.1, 3.0, ad=True)


@layout(90)
def temple(L):
    # A temple on a hill: three steps, four columns standing on the top step, the architrave across their
    # capitals with a rosette over each, the pediment's two slopes and a star in its gable, the dark doorway
    # between the middle columns; a cypress either side, the sun and two clouds. The steps and the
    # architrave share the columns' screws. A column's foot is locked; its key lies where a cloud falls.
    L.plate("I10", 0, -5.0, 0, WALNUT, sx=0.96, sy=1)  # the lowest step
    screw(L, -4.0, -5.0)
    screw(L, 4.0, -5.0)
    L.plate("I9", 0, -4.3, 0, BROWN, scale=0.9)  # the middle step
    screw(L, -3.4, -4.3)
    screw(L, 3.4, -4.3)
    foot, top = -3.65, 0.25
    L.plate("I8", 0, foot, 0, ORANGE, scale=0.85)  # the top step
    for x in (-2.7, -1.0, 1.0, 2.7):
        bar(L, (x, foot), (x, top), YELLOW, width=0.95)  # a column
        if x == 1.0:
            locked(L, x, foot, RED_LOCK, (-3.3, 2.2))
        else:
            screw(L, x, foot)
        screw(L, x, top)
        L.plate("CIRCLE_2", x, top, 0, TANGERINE, scale=0.45)  # a rosette over its capital
    bar(L, (-3.3, top), (3.3, top), AMBER, width=0.9)  # the architrave
    apex = (0, 2.9)
    screw(L, *apex)
    for end, layer in (((-3.7, 0.95), RED), ((3.7, 0.95), CRIMSON)):
        bar(L, apex, end, layer, width=0.85)  # a slope of the pediment
        screw(L, *end)
    star = L.plate("Star", 0, 1.65, 0, TURQUOISE, scale=0.33)
    hang(L, star, 0.0)
    L.plate("RECTANGLE_3X4", 0, -1.75, 0, VIOLET, sx=0.42, sy=0.6)  # the doorway, on two screws: it would swing on one
    screw(L, 0, -1.2)
    screw(L, 0, -2.35)
    for side in (-1, 1):
        tree = L.plate("SPECIAL_25", 3.85 * side, -2.9, 0, GREEN, scale=0.5)  # a cypress
        hang_deep(L, tree)
    sun = L.plate("SPECIAL_12", 3.4, 4.3, 0, TANGERINE, scale=0.45)
    screw(L, 3.4, 4.3)
    for x, y, layer in ((-3.3, 3.2, PINK), (0.6, 4.5, BLUE)):
        cloud = L.plate("Cloud_1", x, y, 0, layer, scale=0.5)
        hang_deep(L, cloud)
    L.hole(-1.2, 5.3)
    L.hole(2.0, 5.3)
    L.hole(-4.25, 2.2)
    L.hole(0, -3.0)  # behind the doorway
    L.hole(4.25, -0.6, ad=True)


@layout(91)
def cable_car(L):
    # A cable car over the mountains: the cable rising from the valley station over a pylon to the summit
    # station, four cabins hanging from it, two mountains with a flag on each summit, the sun and two clouds.
    # The cabins' screws go through the cable. The highest cabin is locked; its key lies where a cloud falls.
    L.plate("I10", 0, -5.0, 0, GREEN, sx=0.96, sy=1)  # the valley floor
    screw(L, -4.2, -5.0)
    screw(L, 4.2, -5.0)
    L.plate("TRIANGLE_2", -1.8, -3.4, 0, VIOLET, sx=1.25, sy=1.1)  # a mountain
    screw(L, -2.85, -3.95)
    screw(L, -0.75, -3.95)
    L.plate("TRIANGLE_2", 2.25, -3.55, 0, BLUE, sx=1.15, sy=1.0)
    screw(L, 1.3, -4.0)
    screw(L, 3.2, -4.0)
    low, mid, high = (-3.8, -0.9), (0.3, 1.35), (3.95, 3.3)
    L.plate("RECTANGLE_3X5", -3.8, -1.8, 0, AMBER, sx=0.5, sy=0.55)  # the valley station
    screw(L, *low)
    screw(L, -3.8, -2.75)
    roof = L.plate("TRIANGLE_1", -3.8, 0.0, 0, RED, scale=0.5)
    hang(L, roof, 0.1)
    bar(L, mid, (0.3, -1.7), ORANGE, width=0.8)  # the pylon
    screw(L, *mid)
    screw(L, 0.3, -1.7)
    for (a, b, layer), fs in (((low, mid, WALNUT), (0.3, 0.7)), ((mid, high, BROWN), (0.35, 0.75))):
        bar(L, a, b, layer, width=0.75)  # the cable
        for f in fs:
            q = (round(a[0] + (b[0] - a[0]) * f, 3), round(a[1] + (b[1] - a[1]) * f, 3))
            cabin = L.plate("SQUARE_2X2", q[0], q[1] - 0.22, 0, CRIMSON if f < 0.5 else RED, scale=0.55)
            if f == 0.75:
                locked(L, *q, RED_LOCK, (0.0, 3.4))
            else:
                screw(L, *q)
    screw(L, *high)
    top = L.plate("RECTANGLE_3X4", 3.95, 3.05, 0, TANGERINE, sx=0.42, sy=0.45)  # the summit station
    roof = L.plate("TRIANGLE_1", 3.95, 4.35, 0, RED, scale=0.5)
    hang(L, roof, 0.1)
    for x, y in ((-1.45, -1.15), (2.6, -1.35)):
        flag = L.plate("SPECIAL_31", x, y, 0, TURQUOISE, scale=0.5)  # a flag on a summit
        hang(L, flag, 0.3)
    sun = L.plate("SPECIAL_12", -3.2, 4.3, 0, YELLOW, scale=0.45)
    screw(L, -3.2, 4.3)
    for x, y, r in ((0.0, 4.6, 0.5), (-1.3, 2.9, 0.5), (2.6, 4.4, 0.4)):
        cloud = L.plate("Cloud_1", x, y, 0, PINK, scale=r)
        hang_deep(L, cloud)
    L.hole(-1.8, 5.3)
    L.hole(1.9, 5.3)
    L.hole(4.2, -1.3)
    L.hole(-1.8, -2.4)  # behind a mountain
    L.hole(-4.2, 2.2, ad=True)


@layout(92)
def airship(L):
    # An airship over the sea: the long envelope with a stripe along it and its rudder, the gondola slung under
    # it on two struts with its windows and propeller; a lighthouse on an island, a sailing boat, the sun and
    # three clouds. A stripe's screw and the lighthouse's foot are locked; their keys lie where clouds fall.
    L.plate("Wave_1", 0, -4.8, 0, BLUE, sx=2.05, sy=0.6)  # the sea
    screw(L, -4.2, -5.0)
    screw(L, 4.2, -5.0)
    L.plate("HalfCircle", -3.3, -3.75, 0, GREEN, sx=0.95, sy=0.6)  # the island
    screw(L, -4.05, -3.85)
    screw(L, -2.55, -3.85)
    bar(L, (-3.3, -3.75), (-3.3, -1.3), RED, width=0.9)  # the lighthouse
    locked(L, -3.3, -3.75, BLUE_LOCK, (3.8, -2.6))
    screw(L, -3.3, -1.3)
    L.plate("CIRCLE_2", -3.3, -1.3, 0, YELLOW, scale=0.45)  # its lamp
    roof = L.plate("TRIANGLE_1", -3.3, -0.45, 0, CRIMSON, scale=0.45)
    hang(L, roof, 0.1)
    L.plate("SPECIAL_4", 2.7, -3.9, 0, VIOLET, scale=0.55)  # the boat
    screw(L, 1.8, -3.9)
    screw(L, 3.6, -3.9)
    sail = L.plate("TRIANGLE_1", 2.7, -2.85, 0, TURQUOISE, scale=0.55)
    hang(L, sail, 0.1)
    L.plate("SPECIAL_7", 0.3, 1.6, 0, AMBER, sx=1.9, sy=1.45)  # the envelope
    bar(L, (-1.9, 1.6), (2.5, 1.6), TANGERINE, width=0.7)  # its stripe
    screw(L, -1.9, 1.6)
    locked(L, 2.5, 1.6, RED_LOCK, (0.0, 3.3))
    bar(L, (-3.0, 0.6), (-3.0, 2.6), CRIMSON, width=0.8)  # the rudder
    screw(L, -3.0, 0.6)
    screw(L, -3.0, 2.6)
    L.plate("SPECIAL_4", 0.3, -0.6, 0, RED, sx=0.65, sy=0.55)  # the gondola
    for foot, top in (((-0.65, -0.55), (-0.9, 1.0)), ((1.25, -0.55), (1.5, 1.0))):
        bar(L, foot, top, WALNUT, width=0.75)  # a strut
        screw(L, *foot)
        screw(L, *top)
        L.plate("CIRCLE_2", foot[0], foot[1], 0, YELLOW, scale=0.35)  # a window
    prop = L.plate("SPECIAL_8", -2.05, -0.55, 0, BROWN, scale=0.33)  # the propeller
    screw(L, -2.05, -0.55)
    sun = L.plate("SPECIAL_12", 3.4, 4.3, 0, ORANGE, scale=0.45)
    screw(L, 3.4, 4.3)
    for x, y, r in ((-3.2, 4.3, 0.5), (0.0, 4.5, 0.45), (3.7, -1.5, 0.45)):
        cloud = L.plate("Cloud_1", x, y, 0, PINK, scale=r)
        hang_deep(L, cloud)
    L.hole(-1.5, 5.3)
    L.hole(1.6, 5.3)
    L.hole(-4.25, 1.3)
    L.hole(0.3, 2.25)  # under the envelope
    L.hole(4.2, 2.8, ad=True)


@layout(93)
def paddle_steamer(L):
    # A paddle steamer on the river: the hull, the paddle wheel at its stern with two paddles across it and a
    # walkway to the cabin, the cabin with three windows, the upper deck, two tall funnels with crowned tops
    # puffing smoke, a flag at each end and the sun. A window and the bow are locked; their keys lie where the
    # smoke falls.
    L.plate("Wave_1", 0, -4.8, 0, BLUE, sx=2.05, sy=0.6)  # the river
    screw(L, -4.2, -5.0)
    screw(L, 4.2, -5.0)
    L.plate("SPECIAL_4", 0.2, -3.3, 0, BROWN, sx=1.35, sy=0.9)  # the hull
    hub = (-3.0, -2.7)
    rim = [(round(hub[0] + 0.66 * dx, 3), round(hub[1] + 0.66 * dy, 3)) for dx, dy in ((-1, 1), (1, 1), (1, -1), (-1, -1))]
    L.plate("DONUT_2", hub[0], hub[1], 0, AMBER, scale=0.7)  # the paddle wheel
    for q in rim:
        screw(L, *q)
    locked(L, 3.0, -3.3, BLUE_LOCK, (3.2, 1.9))
    bar(L, rim[0], rim[2], ORANGE, width=0.9)  # a paddle
    bar(L, rim[1], rim[3], TANGERINE, width=0.9)
    L.plate("RECTANGLE_3X5", 0.9, -2.0, 90, YELLOW, sx=0.7, sy=0.42)  # the cabin
    for x in (-0.2, 0.9, 2.0):
        L.plate("CIRCLE_2", x, -2.0, 0, VIOLET, scale=0.35)  # a window
        if x == 0.9:
            locked(L, x, -2.0, RED_LOCK, (-0.95, 2.3))
        else:
            screw(L, x, -2.0)
    bar(L, rim[1], (-0.2, -2.0), WALNUT, width=0.8)  # the walkway from the wheel to the cabin
    L.plate("RECTANGLE_3X5", 1.0, -0.85, 90, GREEN, sx=0.5, sy=0.35)  # the upper deck
    for x, h in ((0.1, 1.55), (1.9, 1.75)):
        screw(L, x, -0.85)
        crown = L.plate("Crown", x, h, 0, AMBER, scale=0.32)
        c = centroid(crown.poly)
        c = (round(c[0], 3), round(c[1], 3))
        bar(L, (x, -0.85), c, RED, width=0.8)  # a funnel
        screw(L, *c)
    for x, y, r in ((-0.6, 3.3, 0.45), (1.0, 4.4, 0.5), (2.9, 3.3, 0.45)):
        smoke = L.plate("Cloud_1", x, y, 0, PINK, scale=r)
        hang_deep(L, smoke)
    for x, y, layer in ((3.6, -1.65, TURQUOISE), (-3.2, -0.45, CRIMSON)):
        flag = L.plate("SPECIAL_31", x, y, 0, layer, scale=0.45)
        hang(L, flag, 0.3)
    sun = L.plate("SPECIAL_12", -3.4, 4.3, 0, TANGERINE, scale=0.45)
    screw(L, -3.4, 4.3)
    L.hole(-1.6, 5.3)
    L.hole(1.9, 5.3)
    L.hole(4.25, 0.5)
    L.hole(1.0, -0.85)  # under the upper deck
    L.hole(-4.25, 1.2, ad=True)


@layout(94)
def pyramids(L):
    # The pyramids by the Nile: the great pyramid with its door and golden capstone between two smaller ones, a
    # felucca sailing on the river, a palm with four fronds about a cluster of dates, the sun and three clouds.
    # A small pyramid and a frond are locked; their keys lie where the small clouds fall.
    L.plate("Wave_1", 0, -4.85, 0, BLUE, sx=2.05, sy=0.55)  # the Nile
    screw(L, -4.2, -4.95)
    screw(L, 4.2, -4.95)
    L.plate("SPECIAL_4", -1.6, -4.05, 0, WALNUT, scale=0.55)  # a felucca
    screw(L, -2.45, -4.0)
    screw(L, -0.65, -4.0)
    sail = L.plate("TRIANGLE_1", -1.55, -3.15, 0, VIOLET, scale=0.55)
    sc = centroid(sail.poly)
    screw(L, round(sc[0], 3), round(sc[1] + 0.1, 3))
    L.plate("TRIANGLE_2", 1.0, -2.12, 0, YELLOW, sx=1.3, sy=1.2)  # the great pyramid
    screw(L, 0.1, -3.05)
    screw(L, 1.6, -3.05)
    screw(L, 1.0, -1.22)
    L.plate("SQUARE_2X2", 1.0, -2.6, 0, WALNUT, scale=0.3)  # its door
    screw(L, 1.0, -2.6)
    cap = L.plate("TRIANGLE_1", 1.0, 0.5, 0, TANGERINE, scale=0.38)
    hang(L, cap, 0.0)
    for x, layer in ((3.35, ORANGE), (-1.55, RED)):
        small = L.plate("TRIANGLE_2", x, -2.58, 0, layer, scale=0.8)  # a smaller pyramid
        c = centroid(small.poly)
        if x < 0:
            locked(L, round(c[0], 3), round(c[1] + 0.5, 3), RED_LOCK, (0.2, 2.3))
        else:
            hang(L, small, 0.5)
    crown = (-2.35, -0.1)
    bar(L, (-3.6, -3.3), crown, BROWN, width=0.85)  # the palm's trunk
    screw(L, -3.6, -3.3)
    L.plate("CIRCLE_2", crown[0], crown[1], 0, CRIMSON, scale=0.55)  # its dates
    screw(L, *crown)
    for k, a in enumerate((200, 122, 52, -22)):
        inner, tip = polar(0.85, a), polar(2.15, a)
        inner = (round(crown[0] + inner[0], 3), round(crown[1] + inner[1], 3))
        tip = (round(crown[0] + tip[0], 3), round(crown[1] + tip[1], 3))
        bar(L, inner, tip, GREEN, width=0.75)  # a frond
        screw(L, *inner)
        if k == 2:
            locked(L, *tip, BLUE_LOCK, (3.3, 1.1))
        else:
            screw(L, *tip)
    sun = L.plate("SPECIAL_12", 3.3, 4.3, 0, AMBER, scale=0.45)
    screw(L, 3.3, 4.3)
    for x, y, r, layer in ((-2.9, 4.3, 0.55, PINK), (0.2, 3.4, 0.42, TURQUOISE), (3.3, 2.2, 0.42, TURQUOISE)):
        cloud = L.plate("Cloud_1", x, y, 0, layer, scale=r)
        hang_deep(L, cloud)
    L.hole(-0.9, 5.3)
    L.hole(1.3, 5.3)
    L.hole(4.25, -0.1)
    L.hole(0.2, -2.0)  # behind the great pyramid
    L.hole(-4.25, 2.8, ad=True)


@layout(217, HARD)
def camper_van(L):
    # A camper van stopped for the night on the mountain road: the van's two storeys with the door, three side
    # windows and the windscreen, the headlamp, two wheels with their hubs and the spare on the back; the roof
    # rack with two cases and a surfboard on it; pine trees either side, a peak behind, the moon and three stars.
    # A window and a case are locked; their keys lie where the pine trees fall.
    L.plate("I10", 0, -5.05, 0, BROWN, sx=0.96, sy=1)  # the road
    screw(L, -4.2, -5.05)
    screw(L, 4.2, -5.05)
    L.plate("RECTANGLE_3X5", 0, -2.6, 90, RED, sx=1.35, sy=0.6)  # the van's lower storey
    screw(L, -2.4, -2.5)
    screw(L, 2.4, -2.5)
    door = L.plate("RECTANGLE_3X5", -0.6, -2.55, 0, WALNUT, scale=0.32)  # the door
    hang(L, door, 0.25)
    lamp = L.plate("CIRCLE_2", 2.95, -2.1, 0, AMBER, scale=0.4)  # the headlamp
    hang(L, lamp, 0.0)
    for x in (-2.1, 2.1):
        L.plate("CIRCLE_3", x, -3.75, 0, VIOLET, scale=0.55)  # a wheel
        L.plate("CIRCLE_2", x, -3.75, 0, AMBER, scale=0.3)  # its hub
        screw(L, x, -3.75)
    L.plate("RECTANGLE_3X5", -0.25, -1.0, 90, ORANGE, sx=1.25, sy=0.55)  # the upper storey, held by its windows
    for x in (-2.2, -0.9, 0.4, 1.9):
        L.plate("SQUARE_2X2", x, -1.0, 0, TURQUOISE, scale=0.55)  # a window
        if x == 0.4:
            locked(L, x, -1.0, BLUE_LOCK, (3.9, 1.3))
        else:
            screw(L, x, -1.0)
    spare = L.plate("CIRCLE_2", -3.55, -1.7, 0, VIOLET, scale=0.7)  # the spare wheel on the back
    hang(L, spare, 0.0)
    bar(L, (-2.6, 0.25), (1.6, 0.25), GREEN, width=0.9)  # the roof rack
    screw(L, -2.6, 0.25)
    screw(L, 1.6, 0.25)
    for x, layer in ((-1.8, PINK), (-0.6, BLUE)):
        case = L.plate("SQUARE_2X2", x, 1.1, 0, layer, scale=0.6)  # a case on the rack
        if layer == BLUE:
            locked(L, x, 1.15, RED_LOCK, (-3.9, 0.6))
        else:
            hang(L, case, 0.05)
    L.plate("I4", 1.1, 1.0, 0, CRIMSON, scale=0.75)  # the surfboard
    screw(L, 0.2, 1.0)
    screw(L, 2.0, 1.0)
    for x in (-3.75, 3.75):
        tree = L.plate("SPECIAL_25", x, 2.6, 0, GREEN, scale=0.5)  # a pine tree
        hang(L, tree, 0.2)
    peak = L.plate("TRIANGLE_2", -0.3, 3.05, 0, VIOLET, scale=0.75)  # a snowy peak behind the road
    hang(L, peak, 0.2)
    L.plate("CIRCLE_3", 2.6, 4.6, 0, YELLOW, scale=0.42)  # the moon
    screw(L, 2.6, 4.6)
    for x, y in ((-3.5, 4.9), (-1.9, 4.2), (0.6, 4.0)):
        star = L.plate("Star", x, y, 0, TANGERINE, scale=0.28)
        hang(L, star, 0.0)
    L.hole(-1.0, 5.3)
    L.hole(0.9, 5.3)
    L.hole(4.3, -1.0)
    L.hole(-1.0, 2.55)  # behind the peak
    L.hole(-0.25, -1.3)  # behind the upper storey
    L.hole(-4.3, 0.0, ad=True)


@layout(218, HARD)
def moon_base(L):
    # A landing on the moon: the lander on its two legs and round feet with its engine's nozzle, the crew module on top with its window
    # and a dish on a mast; a rover with two wheels, its box and its own dish; a flag planted in the dust,
    # three craters, the Earth rising, a satellite with two solar panels and stars. The legs share the lander's
    # screws, the wheels the rover's. A wheel and the lander's top are locked; their keys lie where stars fall.
    L.plate("Wave_1", 0, -4.75, 0, BROWN, sx=2.05, sy=0.6)  # the dust
    screw(L, -4.2, -4.95)
    screw(L, 4.2, -4.95)
    for x in (-1.9, 1.3, 3.1):
        L.plate("CIRCLE_2", x, -4.9, 0, WALNUT, scale=0.42)  # a crater
        screw(L, x, -4.9)
    L.plate("SQUARE_3X3", -1.0, -1.0, 0, AMBER, sx=0.85, sy=0.75)  # the lander
    legs = ((-1.8, -1.65), (-0.2, -1.65))
    for q in legs:
        screw(L, *q)
    locked(L, -1.0, -0.35, BLUE_LOCK, (1.5, 1.2))
    for top, foot in zip(legs, ((-2.9, -3.5), (0.9, -3.5))):
        bar(L, top, foot, RED, width=0.85)  # a leg
        screw(L, *foot)
        L.plate("HalfCircle", foot[0], foot[1] + 0.007, 0, CRIMSON, scale=0.38)  # its foot
    nozzle = L.plate("TRIANGLE_2", -1.0, -2.45, 180, VIOLET, scale=0.38)  # the engine's nozzle
    hang(L, nozzle, 0.1)
    module = L.plate("HalfEgg", -1.0, 0.75, 0, YELLOW, scale=0.6)  # the crew module
    c = centroid(module.poly)
    eye = (-1.0, round(c[1] + 0.2, 3))
    screw(L, *eye)
    L.plate("CIRCLE_2", eye[0], eye[1], 0, TANGERINE, scale=0.35)  # its window
    dish_at = (-1.0, round(eye[1] + 1.9, 3))
    bar(L, eye, dish_at, ORANGE, width=0.8)  # the mast
    screw(L, *dish_at)
    L.plate("HalfCircle", dish_at[0], dish_at[1], 180, PINK, scale=0.45)  # the dish
    wheels = ((2.0, -3.45), (4.0, -3.45))
    bar(L, wheels[0], wheels[1], VIOLET, width=0.9)  # the rover
    screw(L, *wheels[0])
    locked(L, *wheels[1], RED_LOCK, (4.1, 0.6))
    for q in wheels:
        L.plate("CIRCLE_2", q[0], q[1], 0, WALNUT, scale=0.5)  # a wheel
    box = (3.0, -2.55)
    L.plate("SQUARE_2X2", box[0], box[1], 0, GREEN, scale=0.55)  # its box
    screw(L, *box)
    aerial = (3.6, -0.95)
    bar(L, box, aerial, ORANGE, width=0.8)  # its aerial
    screw(L, *aerial)
    L.plate("HalfCircle", aerial[0], aerial[1], 180, PINK, scale=0.4)  # and its dish
    flag = L.plate("SPECIAL_31", -3.75, -2.6, 0, TURQUOISE, scale=0.5)
    hang(L, flag, 0.3)
    L.plate("CIRCLE_3", 3.0, 3.9, 0, BLUE, scale=0.6)  # the Earth
    screw(L, 3.0, 3.9)
    sat = (-2.6, 3.6)
    L.plate("SQUARE_2X2", sat[0], sat[1], 0, TANGERINE, scale=0.5)  # the satellite
    screw(L, *sat)
    for tip, layer in (((-4.2, 3.6), GREEN), ((-1.0, 3.6), TURQUOISE)):
        bar(L, sat, tip, layer, width=0.8)  # a solar panel
        screw(L, *tip)
    for x, y in ((0.4, 4.8), (0.3, 3.4), (1.5, 2.4), (4.1, 1.8), (-3.9, 1.2)):
        star = L.plate("Star", x, y, 0, YELLOW, scale=0.27)
        hang(L, star, 0.0)
    L.hole(-1.4, 5.3)
    L.hole(1.6, 5.3)
    L.hole(4.3, -1.9)
    L.hole(-1.0, -1.05)  # under the lander
    L.hole(-4.3, 0.0, ad=True)


# --- running ---------------------------------------------------------------------------------------------------


def tool(*args):
    run = subprocess.run([TOOL, *map(str, args)], capture_output=True, text=True, cwd=ROOT)
    return run.returncode == 0, (run.stdout + run.stderr).strip().splitlines()


def notches(L):
    """Screws whose hole would open into a notch: cut within 0.26 of a plate's edge, or just outside it."""
    from levels_c_board import edge_distance, inside
    found = []
    for i, s in enumerate(L.screws):
        for j, p in enumerate(L.plates):
            d = edge_distance(s[:2], p.poly)
            if inside(s[:2], p.poly) and d < 0.25 or not inside(s[:2], p.poly) and d < 0.24:
                found.append(f"screw {i} lies {d:.2f} from plate {j}'s edge ({p.kind})")
    return found


def columns(L):
    """For each plate, the screws straight below it that it would strike falling as it lies now, by their offset
    from its centre of mass: a plate struck on both sides of it, or near it, stays caught."""
    from levels_c_board import densify
    L.cut()
    lines = []
    for i, p in enumerate(L.plates):
        c = centroid(p.poly)
        edge = densify(p.poly, 0.08)
        under = []
        for j, s in enumerate(L.screws):
            if (s[0], s[1]) in p.cuts:
                continue
            if any(abs(q[0] - s[0]) < 0.24 and q[1] > s[1] for q in edge):
                under.append((j, round(s[0] - c[0], 2)))
        bad = under and not (all(o > 0.3 for _, o in under) or all(o < -0.3 for _, o in under))
        lo, hi = min(q[0] for q in p.poly), max(q[0] for q in p.poly)
        below = [j for j, o in enumerate(L.plates) if j != i and o.layer == p.layer and
                 min(q[0] for q in o.poly) < hi and max(q[0] for q in o.poly) > lo and centroid(o.poly)[1] < c[1]]
        lines.append(f"  {'CAUGHT' if bad else 'ok    '} plate {i} {p.kind} layer {p.layer}: {under}" +
                     (f" LANDS ON {below}" if below else ""))
    return lines


def build(number):
    make, level_type = LAYOUTS[number]
    L = Layout(number, level_type)
    make(L)
    return L


def main(args):
    check_only = "--check" in args
    numbers = [int(a) for a in args if a.isdigit()] or sorted(
        n for n in LAYOUTS if n not in DRAFTS or "--drafts" in args)
    os.makedirs(SKETCHES, exist_ok=True)
    for number in numbers:
        L = build(number)
        faults = L.problems() + notches(L)
        print(f"Level_{number}: {len(L.plates)} plates, {len(L.screws)} screws, {len(L.holes)} holes, "
              f"{len({p.layer for p in L.plates})} layers")
        for fault in faults:
            print("  fault:", fault)
        if "--columns" in args:
            print("\n".join(columns(L)))
            continue
        if "--sketch" in args:
            svg = os.path.join(SKETCHES, f"{number}.svg")
            sketch(L, svg)
            subprocess.run(["rsvg-convert", svg, "-o", svg[:-3] + "png"], check=False)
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
            svg = os.path.join(SKETCHES, f"{number}_stuck.svg")
            sketch(L, svg, st, board)
            subprocess.run(["rsvg-convert", svg, "-o", svg[:-3] + "png"], check=False)
        else:
            print(f"  solved in {len(moves)} moves in the sketch; careless player wins {board.greedy_rate():.0%}")
        if check_only:
            continue
        solution = os.path.join(ROOT, "tools", "levels", "solutions", f"Level_{number}.json")
        stored = open(solution).read() if os.path.exists(solution) else None
        write(L, moves or [])
        if stored:
            # A solution proven in the real physics is kept; only --verify may replace it.
            with open(solution, "w") as f:
                f.write(stored)
        # Saved as the level maker saves it, plates sorted under their layers.
        tool("arrange", number)
        if "--verify" not in args:
            continue
        # The stored solution is tried first, then the sketch's, then the tool's own search.
        ok = False
        if stored:
            ok, lines = tool("check", number)
            report(lines, "stored")
        if not ok and moves:
            write(L, moves)
            tool("arrange", number)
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
