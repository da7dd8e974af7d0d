"""Mends to the early layouts: fewer free holes at the start, plates over holes, and difficulty set to the
level's place. Each mend edits the stored layout in place, keeping its picture; then the level maker's tool
arranges it, solves it and checks it:

    python3 art/levels/levels-fix.py 6 18          # edit, arrange, solve, check
    python3 art/levels/levels-fix.py --edit-only 6

Holes are named by their place on the board, so a mend reads as what it does to the picture.
"""

import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
LEVELS = os.path.join(ROOT, "data", "levels")
TOOL = os.path.join(ROOT, "build", "release", "bin", "cindervale-levels")


def path(n):
    return os.path.join(LEVELS, f"Level_{n}.json")


def load(n):
    with open(path(n)) as f:
        return json.load(f)


def store(n, layout):
    with open(path(n), "w") as f:
        json.dump(layout, f, indent=1)
        f.write("\n")


def at(piece):
    return (round(piece["position"]["x"], 2), round(piece["position"]["y"], 2))


def drop_holes(layout, places):
    """Takes out the layout's holes at these places (a hole nobody needs is a free move too many)."""
    wanted = {(round(x, 2), round(y, 2)) for x, y in places}
    found = {at(h) for h in layout["holeDatas"]} & wanted
    if found != wanted:
        raise SystemExit(f"no hole at {sorted(wanted - found)}")
    layout["holeDatas"] = [h for h in layout["holeDatas"] if at(h) not in wanted]


def move_hole(layout, old, new):
    for h in layout["holeDatas"]:
        if at(h) == (round(old[0], 2), round(old[1], 2)):
            h["position"]["x"], h["position"]["y"] = new
            return
    raise SystemExit(f"no hole at {old}")


def drop_screws(layout, places):
    wanted = {(round(x, 2), round(y, 2)) for x, y in places}
    found = {at(s) for s in layout["screwDatas"]} & wanted
    if found != wanted:
        raise SystemExit(f"no screw at {sorted(wanted - found)}")
    layout["screwDatas"] = [s for s in layout["screwDatas"] if at(s) not in wanted]


def add_hole(layout, x, y, ad=False):
    layout["holeDatas"].append({"position": {"x": x, "y": y, "z": 0}, "type": 0, "layer": 0, "requestAd": ad})


# --- The mends ---------------------------------------------------------------------------------------------


def clock(layout):
    # Level 6, the clock: eight free holes round the rim made any order win. Three of them go under the
    # pendulum's bob and the face, to open only as those fall, and one of the high side holes goes. With
    # three free at the start the stack cannot be taken apart at all, so four stay free.
    move_hole(layout, (-3.6, -2.0), (-0.75, -3.9))
    move_hole(layout, (3.6, -2.0), (0.75, -3.9))
    move_hole(layout, (-3.6, -4.4), (-1.0, 0.2))
    drop_holes(layout, [(3.6, 4.2)])


def sailboat(layout):
    # Level 11, the sailboat: with two free holes nearly every careless order jammed. A third, out to the
    # left of the sails where no plate reaches, gives room to undo a wrong first move.
    add_hole(layout, -3.8, 0.0)


def mushrooms(layout):
    # Level 17, the mushrooms: six free holes round the edge. Three go under the big cap and the grass bar,
    # so the cap's screws have to come out before its holes can be used.
    move_hole(layout, (-3.9, -3.3), (0.0, -4.0))
    move_hole(layout, (-3.9, -2.0), (-3.5, 3.0))
    move_hole(layout, (-4.0, 3.9), (0.5, 3.0))


def flower(layout):
    # Level 14, the flower: four free holes let any order through. The one out on the right goes under the
    # left leaf, and opens once the leaf is off.
    move_hole(layout, (3.4, -0.9), (-1.5, -1.0))


def fish(layout):
    # Layout 10, the fish (level 9): three free holes in the top row made it easy. The middle one goes down
    # under the pink weed on the left, free only once the weed is down.
    move_hole(layout, (0.2, 5.5), (-3.5, -4.0))


def window(layout):
    # Layout 8, the window (level 5's hard stage): most careless orders won. Its four hidden holes move
    # behind the middle bar and the panes, where each opens only late in the order.
    move_hole(layout, (1.5, -3.6), (0.0, -2.0))
    move_hole(layout, (-1.5, 2.4), (0.0, 1.5))
    move_hole(layout, (1.5, -0.6), (-2.5, 0.5))
    move_hole(layout, (-1.5, -3.6), (2.0, -4.0))


def birdhouse(layout):
    # Level 5, the birdhouse: six free holes round it. Three move behind the roof, the house and the pole's
    # foot, so the roof must come off before the house's holes can be used.
    move_hole(layout, (3.6, 0.0), (-1.5, 3.0))
    move_hole(layout, (-3.6, 0.0), (-1.0, -5.0))
    move_hole(layout, (-3.6, 3.2), (0.0, -1.5))


def lamp(layout):
    # Level 7, the lamp: nearly every careless order jammed. Its two hidden holes both move under the
    # shade, so taking the shade down gives room to work the base.
    move_hole(layout, (2.7, -4.4), (0.0, 2.5))
    move_hole(layout, (-1.8, 2.4), (-0.5, 3.5))


MENDS = {
    5: birdhouse,
    6: clock,
    7: lamp,
    8: window,
    10: fish,
    11: sailboat,
    14: flower,
    17: mushrooms,
}


def run(*args):
    print("$", os.path.basename(TOOL), *args, flush=True)
    return subprocess.run([TOOL, *map(str, args)], cwd=ROOT).returncode


def main(argv):
    edit_only = "--edit-only" in argv
    numbers = [int(a) for a in argv if not a.startswith("--")]
    for n in numbers:
        layout = load(n)
        MENDS[n](layout)
        store(n, layout)
        if edit_only:
            continue
        if run("arrange", n) or run("solve", n) or run("check", n):
            raise SystemExit(f"layout {n} does not pass")


if __name__ == "__main__":
    main(sys.argv[1:])
