"""The daily challenge's layouts from 331 downwards: small everyday pictures, one a day.

    python3 art/levels/levels-daily-b.py 331        # compose, check and solve that layout, and write it
    python3 art/levels/levels-daily-b.py --check 331 # only the faults, the model's moves and the slack
    python3 art/levels/levels-daily-b.py 331 --sketch

The helpers (spot, hang, hold, the colour table, the writing and replaying of a layout) are those of
levels-daily.py, loaded from beside this file; this script adds its own pictures and two faults the board model
does not catch:
- a plate whose screws and covered holes outnumber the board's empty holes can never fall, for a screw never
  leaves the board and every one through the plate must find an empty hole outside it;
- a plate on one screw must be scaled evenly: a stretched one turns at rest even with its screw over its centre.
"""

import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
_spec = importlib.util.spec_from_file_location("levels_daily", os.path.join(HERE, "levels-daily.py"))
daily = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(daily)

from levels_c_board import centroid  # noqa: E402

ORANGE, GREEN, BROWN, RED, TURQUOISE, PINK, BLUE, YELLOW, CRIMSON, VIOLET, WALNUT, AMBER, TANGERINE = range(7, 20)
RED_LOCK, BLUE_LOCK = daily.RED_LOCK, daily.BLUE_LOCK
spot, hang, hold, colours = daily.spot, daily.hang, daily.hold, daily.colours
C = {name: value for name, value in zip(
    "ORANGE GREEN BROWN RED TURQUOISE PINK BLUE YELLOW CRIMSON VIOLET WALNUT AMBER TANGERINE".split(), range(7, 20))}

LAYOUTS = {}
COLOURS = {}


def layout(number):
    def register(make):
        LAYOUTS[number] = make
        return make

    return register


def stuck_plates(L):
    """The two faults above, as messages. Needs the cuts made (Layout.problems makes them)."""
    found = []
    screws = {(s[0], s[1]) for s in L.screws}
    empty = len(L.holes)
    for i, plate in enumerate(L.plates):
        pins = [c for c in plate.cuts if c in screws]
        covered = [c for c in plate.cuts if c not in screws]
        if len(pins) + len(covered) > empty:
            found.append(f"plate {i} ({plate.kind}) has {len(pins)} screws and covers {len(covered)} holes, "
                         f"but the board has only {empty} empty holes: it can never fall")
        if len(pins) == 1 and abs(plate.sx - plate.sy) > 1e-6:
            found.append(f"plate {i} ({plate.kind}) hangs on one screw but is stretched "
                         f"({plate.sx} x {plate.sy}): it turns at rest")
    return found


@layout(331)
def cupcake(L):
    # A cupcake on a plate: its striped paper case, a swirl of pink frosting in two tiers, sprinkles, a cherry
    # on its stalk, and stars and hearts about it for a birthday. An ad hole waits low on the right.
    L.plate("I10", 0, -4.9, 0, ORANGE, sx=0.92, sy=1)
    L.screw(-4.05, -4.9)
    L.screw(4.05, -4.9)
    case = L.plate("SPECIAL_4", -0.1, -3.0, 0, TURQUOISE, sx=0.78, sy=1.4)
    # each stripe of the case hangs from one of the case's own screws
    for x in (-1.15, 1.15):
        sx, sy = spot(case, x, -2.3)
        L.screw(sx, sy)
        L.plate("I3", sx, sy - 0.35, 90, BLUE, scale=0.5)
    frosting = L.plate("Cloud", 0, -0.75, 0, PINK, sx=1.25, sy=1.0)
    L.screw(*spot(frosting, -1.75, -1.1))
    L.screw(*spot(frosting, 1.75, -1.1))
    swirl = L.plate("Cloud_1", 0, 0.95, 0, CRIMSON, scale=0.8)
    L.screw(*spot(swirl, -1.0, 0.75))
    L.screw(*spot(swirl, 1.0, 0.75))
    for x, y, layer in ((-1.2, -0.4, YELLOW), (-0.3, 1.35, VIOLET), (0.3, 1.35, YELLOW)):
        L.plate("CIRCLE_2", x, y, 0, layer, scale=0.36)
        L.screw(x, y)
    cherry = L.plate("CIRCLE_2", 0, 2.35, 0, RED, scale=0.5)
    L.screw(*centroid(cherry.poly))
    L.plate("I3", 0.3, 3.15, 90, GREEN, scale=0.45)
    L.screw(0.3, 3.45)
    for x, y in ((-3.3, 4.2), (3.3, 3.6)):
        star = L.plate("Star", x, y, 0, AMBER, scale=0.4)
        hang(L, star, 0.1)
    for x, y in ((-3.5, 1.2), (3.6, 0.5)):
        heart = L.plate("Heart", x, y, 0, WALNUT, scale=0.45)
        hang(L, heart, 0.2)
    for x, y in ((-3.7, 2.9), (3.9, 2.0)):
        L.plate("ADD_4X4", x, y, 45, YELLOW, scale=0.33)
        L.screw(x, y)
    L.hole(-1.8, 5.2)
    L.hole(1.6, 5.25)
    L.hole(-0.1, 5.3)
    L.hole(0, -3.4)  # under the case
    L.hole(-4.3, -2.6)
    L.hole(4.3, -2.4, ad=True)


COLOURS[331] = colours(orange=C["WALNUT"], turquoise=C["TURQUOISE"], blue=C["BLUE"], pink=C["PINK"],
                       crimson=C["CRIMSON"], yellow=C["YELLOW"], violet=C["VIOLET"], red=C["RED"],
                       green=C["GREEN"], amber=C["YELLOW"], walnut=C["RED"])


@layout(330)
def lollipop(L):
    # A swirled lollipop planted in the grass: its pink disc with a yellow ring and a little ring at its heart,
    # the stick with a bow tied round it, two small lollipops either side, sweet hearts and two stars. The
    # little ring's screw is locked; its key lies under the right-hand star.
    L.plate("Wave_1", 0, -4.75, 0, GREEN, sx=2.0, sy=0.75)
    for x in (-1.8, 1.6):
        L.screw(x, -4.85)
    L.plate("I6", 0, -2.1, 90, WALNUT, scale=0.75)
    L.screw(0, -3.7)
    L.screw(0, -1.6)
    cy = 1.95
    L.plate("CIRCLE_4", 0, cy, 0, PINK, scale=1.05)
    L.plate("DONUT_2", 0, cy, 0, YELLOW, scale=0.8)
    for a in (200, -20):
        x, y = daily.polar(1.14, a)
        L.screw(x, cy + y)
    L.screw(0, cy - 1.14)
    L.plate("DONUT", 0, cy, 0, VIOLET, scale=0.6)
    L.screw(0, cy + 0.62, lock=RED_LOCK, key=(3.4, 2.7 - cy - 0.62))
    for x, a in ((-0.62, -90), (0.62, 90)):
        loop = L.plate("Heart", x, -0.45, a, RED, scale=0.45)
        hang(L, loop, 0.2)
    L.plate("CIRCLE_2", 0, -0.5, 0, AMBER, scale=0.4)
    L.screw(0, -0.5)
    for x, y, layer in ((-3.3, 0.9, TURQUOISE), (3.3, -0.3, BLUE)):
        L.plate("CIRCLE_3", x, y, 0, layer, scale=0.5)
        L.plate("I3", x, y - 0.43, 90, BROWN, scale=0.55)
        L.screw(x, y)
    for x, y in ((-3.4, 4.3), (3.4, 4.0)):
        star = L.plate("Star", x, y, 0, AMBER, scale=0.4)
        hang(L, star, 0.1)
    for x, y in ((-3.6, -2.6), (3.7, -2.3)):
        heart = L.plate("Heart", x, y, 0, CRIMSON, scale=0.42)
        hang(L, heart, 0.2)
    L.hole(-1.7, 5.25)
    L.hole(1.5, 5.3)
    L.hole(-4.3, 2.6)
    L.hole(4.3, 1.6, ad=True)
    L.hole(2.0, -3.0)
    L.hole(-2.1, -2.6)
    L.hole(0, cy)  # in the little ring


COLOURS[330] = colours(green=C["GREEN"], walnut=C["WALNUT"], pink=C["PINK"], yellow=C["YELLOW"],
                       violet=C["VIOLET"], red=C["RED"], amber=C["YELLOW"], turquoise=C["TURQUOISE"],
                       blue=C["BLUE"], brown=C["BROWN"], crimson=C["CRIMSON"])


@layout(329)
def harvest_moon(L):
    # A harvest moon rising over the fields: the great orange moon with two craters, two clouds drifting across
    # it, stars; the stubble field and a hill with two round hay bales and three sheaves of wheat. An ad hole
    # waits on the left.
    L.plate("I10", 0, -4.9, 0, BROWN, sx=0.92, sy=1.3)
    L.screw(-4.05, -4.9)
    L.screw(4.05, -4.9)
    L.plate("Wave", 0, -3.5, 0, GREEN, sx=1.45, sy=1.0)
    L.screw(-3.35, -3.37)
    L.screw(3.35, -3.63)
    for x, y in ((-2.4, -2.15), (2.5, -2.45)):
        L.plate("CIRCLE_3", x, y, 0, AMBER, scale=0.5)
        L.screw(x, y)
    for x in (-0.9, 0.1, 1.1):
        L.plate("I4", x, -2.55, 90, YELLOW, scale=0.5)
        L.screw(x, -2.05)
    cx, cy = 0.2, 1.7
    moon = L.plate("CIRCLE_4", cx, cy, 0, ORANGE, scale=1.1)
    L.screw(*spot(moon, cx - 1.35, cy + 0.7))
    L.screw(*spot(moon, cx + 1.4, cy - 0.6))
    for x, y in ((cx - 0.6, cy - 0.7), (cx + 0.6, cy + 0.9)):
        L.plate("CIRCLE_2", x, y, 0, TANGERINE, scale=0.42)
        L.screw(x, y)
    for kind, x, y in (("Cloud_1", -2.4, 0.1), ("Cloud", 2.5, 3.6)):
        cloud = L.plate(kind, x, y, 0, TURQUOISE, scale=0.5)
        hold(L, cloud, 0.1)
    for x, y in ((-3.5, 4.4), (-1.2, 4.9), (3.8, 1.0), (-3.9, 1.9)):
        star = L.plate("Star", x, y, 0, VIOLET, scale=0.34)
        hang(L, star, 0.05)
    L.hole(1.3, 5.3)
    L.hole(-2.6, 5.3)
    L.hole(-4.3, -1.2, ad=True)
    L.hole(4.3, -1.0)
    L.hole(cx, cy)  # behind the moon
    L.hole(0.6, -1.15)


COLOURS[329] = colours(brown=C["WALNUT"], green=C["GREEN"], amber=C["YELLOW"], yellow=C["AMBER"],
                       orange=C["TANGERINE"], tangerine=C["BROWN"], turquoise=C["BLUE"], violet=C["YELLOW"])


@layout(328)
def mittens(L):
    # A pair of knitted mittens on the snow, each with its rounded top, a thumb, a ribbed cuff and a snowflake
    # knitted into its back, and snowflakes falling round them. The right cuff's screw is locked; its key lies
    # under the middle snowflake.
    L.plate("I10", 0, -4.9, 0, TURQUOISE, sx=0.92, sy=1)
    L.screw(-4.05, -4.9)
    L.screw(4.05, -4.9)
    for side, (mx, my) in ((-1, (-1.85, 0.3)), (1, (1.85, 0.75))):
        L.plate("SQUARE_3X3", mx, my, 0, RED, sx=0.7, sy=0.9)
        L.plate("CIRCLE_3", mx, my + 1.3, 0, CRIMSON, scale=0.69)
        L.screw(mx, my + 1.65)
        L.screw(mx - 0.55 * side, my + 0.85)
        L.screw(mx + 0.6 * side, my - 0.8)
        L.plate("CIRCLE_2", mx + 1.05 * side, my - 0.05, 0, PINK, scale=0.5)
        L.screw(mx + 1.05 * side, my - 0.05)
        L.plate("ADD_4X4", mx - 0.2 * side, my - 0.05, 45, YELLOW, scale=0.3)
        L.screw(mx - 0.2 * side, my - 0.05)
        L.plate("I5", mx, my - 1.55, 0, BLUE, sx=0.55, sy=0.8)
        L.screw(mx - 0.95, my - 1.55)
        if side < 0:
            L.screw(mx + 0.95, my - 1.55)
        else:
            L.screw(mx + 0.95, my - 1.55, lock=BLUE_LOCK, key=(0.1 - mx - 0.95, 3.2 - my + 1.55))
    for x, y in ((-3.7, 4.4), (0.1, 4.6), (3.8, 4.0), (-3.9, -2.6), (3.9, -2.2)):
        L.plate("ADD_4X4", x, y, 45, VIOLET, scale=0.33)
        L.screw(x, y)
    L.hole(-2.0, 5.3)
    L.hole(2.0, 5.3)
    L.hole(-4.3, 1.2)
    L.hole(4.3, 1.8, ad=True)
    L.hole(0, -3.2)
    L.hole(0.05, 0.9)  # between the mittens


COLOURS[328] = colours(turquoise=C["TURQUOISE"], red=C["RED"], crimson=C["RED"], pink=C["CRIMSON"],
                       yellow=C["YELLOW"], blue=C["BLUE"], violet=C["VIOLET"])


@layout(327)
def sledge(L):
    # A wooden sledge on the snow, loaded with two presents: its runner curling up at the front, three struts
    # under the seat, a fir tree either side and snowflakes falling.
    L.plate("I10", 0, -4.9, 0, TURQUOISE, sx=0.92, sy=1)
    L.screw(-4.05, -4.9)
    L.screw(4.05, -4.9)
    L.plate("I8", -0.2, -3.6, 0, RED, sx=0.8, sy=0.8)
    L.screw(-2.3, -3.6)
    L.screw(1.9, -3.6)
    L.plate("CIRCLE_2", 3.1, -3.15, 0, CRIMSON, scale=0.5)
    L.screw(3.1, -3.15)
    for x in (-1.5, 0, 1.5):
        L.plate("I3", x, -2.75, 90, BROWN, scale=0.5)
        L.screw(x, -2.4)
    L.plate("I7", 0, -1.95, 0, WALNUT, sx=0.8, sy=1.0)
    L.screw(-2.3, -1.95)
    L.screw(2.3, -1.95)
    for kind, x, y, scale, layer in (("SQUARE_2X2", -1.15, -0.75, 0.55, BLUE), ("SQUARE_3X3", 0.95, -0.7, 0.42, PINK)):
        L.plate(kind, x, y, 0, layer, scale=scale)
        L.plate("ADD_4X4", x, y, 0, YELLOW, scale=0.3)
        L.screw(x, y)
    for x, y in ((-3.2, 1.6), (3.2, 2.0)):
        tree = L.plate("SPECIAL_25", x, y, 0, GREEN, scale=0.55)
        hang(L, tree, 0.3)
    for x, y in ((-1.2, 4.4), (1.1, 3.4), (3.7, 4.7), (-3.8, 4.6)):
        L.plate("ADD_4X4", x, y, 45, VIOLET, scale=0.33)
        L.screw(x, y)
    L.hole(-2.2, 5.3)
    L.hole(0.6, 5.3)
    L.hole(-4.3, -1.6)
    L.hole(4.3, -1.0, ad=True)
    L.hole(0, 1.0)
    L.hole(0.75, -2.9)  # under the seat


COLOURS[327] = colours(turquoise=C["TURQUOISE"], red=C["RED"], crimson=C["RED"], brown=C["BROWN"],
                       walnut=C["WALNUT"], blue=C["BLUE"], pink=C["PINK"], yellow=C["YELLOW"], green=C["GREEN"],
                       violet=C["VIOLET"])


@layout(326)
def watering_can(L):
    # A watering can at work in the garden: its body with a flower painted on it, the arched handle, the spout
    # and its rose, drops falling on two flowers in the bed below; the sun and two clouds. An ad hole waits on
    # the right.
    L.plate("I10", 0, -4.9, 0, BROWN, sx=0.92, sy=1)
    L.screw(-4.05, -4.9)
    L.screw(4.05, -4.9)
    L.plate("DONUT_2", -0.3, -0.6, 0, ORANGE, scale=0.55)
    L.screw(-0.3, -0.6 + 0.78)
    body = L.plate("SQUARE_3X3", -0.3, -2.0, 0, GREEN, sx=1.0, sy=0.8)
    L.screw(*spot(body, -1.25, -2.65))
    L.screw(*spot(body, 0.6, -1.6))
    flower = L.plate("SPECIAL_35", -0.55, -1.95, 0, PINK, scale=0.35)
    L.screw(*centroid(flower.poly))
    for d in (-1.0, 1.0):
        L.screw(2.2 + d * 0.766, -0.75 + d * 0.643)
    L.plate("I5", 2.2, -0.75, 40, TURQUOISE, scale=0.6)
    L.plate("CIRCLE_2", 3.7, 0.55, 0, BLUE, scale=0.45)
    L.screw(3.7, 0.55)
    for x, y in ((4.1, -0.75), (3.45, -1.5), (4.05, -2.3)):
        drop = L.plate("Water", x, y, 0, BLUE, scale=0.32)
        hang(L, drop, 0.05)
    for x, y, layer in ((2.45, -2.95, RED), (-3.3, -3.05, VIOLET)):
        bloom = L.plate("SPECIAL_35", x, y, 0, layer, scale=0.42)
        c = centroid(bloom.poly)
        L.screw(*c)
        L.plate("I4", c[0], c[1] - 0.61, 90, WALNUT, scale=0.5)
    L.plate("CIRCLE_3", -3.4, 4.4, 0, YELLOW, scale=0.6)
    L.screw(-3.4, 4.55)
    for kind, x, y in (("Cloud", -0.6, 3.6), ("Cloud_1", 2.7, 4.5)):
        cloud = L.plate(kind, x, y, 0, CRIMSON, scale=0.5)
        hold(L, cloud, 0.1)
    L.hole(-1.6, 5.3)
    L.hole(0.7, 5.35)
    L.hole(-4.3, 0.6)
    L.hole(4.3, 2.4, ad=True)
    L.hole(0.45, -2.6)  # under the can
    L.hole(-2.3, 1.6)


COLOURS[326] = colours(brown=C["BROWN"], orange=C["TURQUOISE"], green=C["TURQUOISE"], pink=C["PINK"],
                       turquoise=C["TURQUOISE"], blue=C["BLUE"], red=C["RED"], violet=C["VIOLET"],
                       walnut=C["GREEN"], yellow=C["YELLOW"], crimson=C["BLUE"])


@layout(325)
def scarecrow(L):
    # A scarecrow in the field: its post, outstretched arms with straw hands, a patched shirt, a round head
    # under a pointed hat with a brim; two crows that are not afraid of it, pumpkins at its feet, corn either
    # side and the sun.
    L.plate("I10", 0, -4.9, 0, BROWN, sx=0.92, sy=1)
    L.screw(-4.05, -4.9)
    L.screw(4.05, -4.9)
    L.plate("I8", 0, -1.7, 90, WALNUT, scale=0.8)
    L.screw(0, -3.9)
    L.screw(0, -1.9)
    L.plate("I7", 0, 0.35, 0, AMBER, sx=0.8, sy=0.85)
    L.screw(-2.1, 0.35)
    L.screw(2.1, 0.35)
    L.plate("SQUARE_3X3", 0, -0.6, 0, BLUE, sx=0.75, sy=0.7)
    L.screw(-0.6, -1.1)
    L.screw(0.6, -0.1)
    L.plate("SQUARE_2X2", 0.35, -0.85, 45, RED, scale=0.28)
    L.screw(0.35, -0.85)
    for side in (-1, 1):
        hand = L.plate("TRIANGLE_1", 3.05 * side, 0.35, -90 * side, YELLOW, scale=0.4)
        L.screw(*centroid(hand.poly))
    L.plate("CIRCLE_3", 0, 1.85, 0, TANGERINE, scale=0.55)
    L.screw(0, 2.0)
    L.plate("I4", 0, 2.7, 0, GREEN, sx=0.65, sy=0.65)
    L.screw(-0.95, 2.7)
    L.screw(0.95, 2.7)
    hat = L.plate("TRIANGLE_1", 0, 3.45, 0, VIOLET, scale=0.5)
    hang(L, hat, 0.1)
    for kind, x, y in (("Bat_1", -2.7, 2.6), ("Bat_2", 2.9, 3.6)):
        crow = L.plate(kind, x, y, 0, CRIMSON, scale=0.4)
        hang(L, crow, 0.15)
    for x in (-2.6, 2.7):
        L.plate("CIRCLE_3", x, -3.75, 0, ORANGE, scale=0.45)
        L.screw(x, -3.75)
    for x in (-3.95, 3.95):
        L.plate("I6", x, -1.4, 90, GREEN, scale=0.6)
        L.screw(x, -2.4)
        L.screw(x, -0.4)
    L.plate("CIRCLE_3", -3.3, 4.55, 0, PINK, scale=0.55)
    L.screw(-3.3, 4.7)
    L.hole(-1.4, 5.3)
    L.hole(1.1, 5.3)
    L.hole(3.6, 5.2)
    L.hole(-1.4, -3.0)
    L.hole(1.4, -2.6, ad=True)
    L.hole(-4.3, 1.6)
    L.hole(4.3, 1.9)


COLOURS[325] = colours(brown=C["BROWN"], walnut=C["WALNUT"], amber=C["WALNUT"], blue=C["BLUE"], red=C["RED"],
                       yellow=C["YELLOW"], tangerine=C["AMBER"], green=C["GREEN"], violet=C["VIOLET"],
                       crimson=C["VIOLET"], orange=C["ORANGE"], pink=C["YELLOW"])


def main(args):
    # Our pictures join the other script's table, so that its checking, solving and writing serve them as they
    # stand; the faults it does not know are checked first.
    daily.LAYOUTS.clear()
    daily.LAYOUTS.update(LAYOUTS)
    daily.COLOURS.update(COLOURS)
    numbers = []
    for number in [int(a) for a in args if a.isdigit()] or sorted(LAYOUTS):
        L = daily.build(number)
        L.problems()
        faults = stuck_plates(L)
        for fault in faults:
            print(f"Level_{number}: fault:", fault)
        if not faults:
            numbers.append(number)
    flags = [a for a in args if not a.isdigit()]
    if numbers:
        daily.main(flags + [str(n) for n in numbers])


if __name__ == "__main__":
    main(sys.argv[1:])
