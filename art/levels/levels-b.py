#!/usr/bin/env python3
"""Composes the layouts of levels 21 to 45 (layouts 22 to 46 and the second stages 204 to 208).

Each layout is written as a picture: plates placed by hand, screws put where the picture wants them. The script
checks what a board checks before it is played (plates of one layer apart, board holes apart, every plate held
by two screws or hanging at rest), then searches a solution on a simple model of the board: a plate stays while
a screw sits in one of its holes, hangs straight down from its last screw, and falls when it has none; a hole
takes a screw when no plate covers it. The real physics has the last word: the proof test replays every
solution at three paces, and where the model's moves fail there, the level tool searches its own.

    python3 art/levels/levels-b.py                 # writes every layout and the model's solution
    python3 art/levels/levels-b.py 22 23           # only these layouts
    python3 art/levels/levels-b.py 22 --check      # only the checks, nothing written
    python3 art/levels/levels-b.py 22 --verify     # replay in the real physics, else solve there
    python3 art/levels/levels-b.py --sketch=DIR    # an SVG of each layout, board holes numbered
    python3 art/levels/levels-b.py --drafts        # with the compositions that do not clear yet

The model is a guide for composing; it is stricter than the physics in some places (a plate on two screws at
one height stays there) and looser in others (swinging plates that block holes), so --verify decides.
"""

import json
import math
import os
import random
import subprocess
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LEVELS = os.path.join(ROOT, "data", "levels")
SOLUTIONS = os.path.join(ROOT, "tools", "levels", "solutions")
TOOL = os.path.join(ROOT, "build", "release", "bin", "cindervale-levels")

NAMES = (
    "I3 I4 I5 I6 I7 I8 I9 I10 ADD_4X4 ADD_5X5 CIRCLE_2 CIRCLE_3 CIRCLE_4 DONUT DONUT_2 E L_4X2 L4X3 L4X4 "
    "RECTANGLE_3X4 RECTANGLE_3X5 SQUARE_2X2 SQUARE_3X3 SQUARE_4X4 T_2X3 T_3X4 T_4X4 TRIANGLE_1 TRIANGLE_2 U_3X3 "
    "U_4X4 U_5X4 TWO_CIRCLE ARROW SPECIAL_1 SPECIAL_2 SPECIAL_3 SPECIAL_4 SPECIAL_5 SPECIAL_6 SPECIAL_7 SPECIAL_8 "
    "SPECIAL_5_1 SPECIAL_6_1 SPECIAL_7_1 V SPECIAL_9 SPECIAL_10 SPECIAL_11 SPECIAL_12 SPECIAL_13 SPECIAL_14 "
    "SPECIAL_15 SPECIAL_16 SPECIAL_17 SPECIAL_18 SPECIAL_19 SPECIAL_20 SPECIAL_21 SPECIAL_22 SPECIAL_23 SPECIAL_24 "
    "SPECIAL_25 SPECIAL_26 SPECIAL_27 I11 I12 I13 L U_3x3 U_4x3 L_2x2 A B HalfEgg Bat_1 Bat_2 Cloud Crown "
    "HalfCircle Heart Moon Pizza_1 Pizza_2 Star Water Wave Wave_1 Cloud_1 U SPECIAL_30 SPECIAL_31 SPECIAL_32 "
    "SPECIAL_33 SPECIAL_34 SPECIAL_35"
).split()
TYPE = {name: i for i, name in enumerate(NAMES)}

# Colours by name (ObjectColor values).
COLOUR = dict(orange=7, green=8, brown=9, red=10, turquoise=11, pink=12, blue=13, yellow=14, red2=15, violet=16,
              brown2=17, orange2=18, orange3=19)
NORMAL, HARD, SUPER_HARD = 0, 1, 2
RED_LOCK, BLUE_LOCK = 1, 2

PROBE = 0.22  # a hole position this near a plate cuts it
COVER = 0.2  # a plate this near a hole covers it
SCREW_HOLE = 0.24
KEY_RADIUS = 0.3
# Where plates may lie: inside the board frame, clear of the timer above and the booster row below.
BOARD_X, BOARD_TOP, BOARD_BOTTOM = 4.75, 5.75, -5.6

with open(os.path.join(ROOT, "data", "board", "outlines.json")) as f:
    OUTLINES = [[(p["x"], p["y"]) for p in entry["path"]] for entry in json.load(f)["typedPaths"]]


# --- geometry -------------------------------------------------------------------------------------------------

def rotate(p, degrees, about=(0.0, 0.0)):
    a = math.radians(degrees)
    x, y = p[0] - about[0], p[1] - about[1]
    return (about[0] + x * math.cos(a) - y * math.sin(a), about[1] + x * math.sin(a) + y * math.cos(a))


def inside(p, poly):
    hit = False
    j = len(poly) - 1
    for i in range(len(poly)):
        (ax, ay), (bx, by) = poly[i], poly[j]
        if (ay > p[1]) != (by > p[1]) and p[0] < (bx - ax) * (p[1] - ay) / (by - ay) + ax:
            hit = not hit
        j = i
    return hit


def segment_distance(p, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    length = dx * dx + dy * dy
    t = 0 if length == 0 else max(0.0, min(1.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / length))
    return math.hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy)


def distance(p, poly):
    b = box_of(poly)
    far = max(b[0] - p[0], p[0] - b[2], b[1] - p[1], p[1] - b[3])
    if far > 1.0:
        return far
    if inside(p, poly):
        return 0.0
    return min(segment_distance(p, poly[i], poly[i - 1]) for i in range(len(poly)))


def crosses(p1, p2, q1, q2):
    def side(a, b, c):
        return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])
    d1, d2 = side(q1, q2, p1), side(q1, q2, p2)
    d3, d4 = side(p1, p2, q1), side(p1, p2, q2)
    return (d1 > 0) != (d2 > 0) and (d3 > 0) != (d4 > 0)


def meet(a, b, gap=0.0):
    """Two outlines overlap, or come nearer than `gap`."""
    for i in range(len(a)):
        for j in range(len(b)):
            if crosses(a[i], a[i - 1], b[j], b[j - 1]):
                return True
    if inside(a[0], b) or inside(b[0], a):
        return True
    if gap > 0:
        return any(distance(p, b) < gap for p in a) or any(distance(p, a) < gap for p in b)
    return False


BOXES = {}


def box_of(poly):
    """The bounding box of an outline, kept for the outlines the board model reuses."""
    key = id(poly)
    found = BOXES.get(key)
    if found is None or found[0] is not poly:
        found = (poly, box(poly))
        BOXES[key] = found
    return found[1]


def box(poly, margin=0.0):
    xs = [p[0] for p in poly]
    ys = [p[1] for p in poly]
    return (min(xs) - margin, min(ys) - margin, max(xs) + margin, max(ys) + margin)


def inside_box(p, b):
    return b[0] <= p[0] <= b[2] and b[1] <= p[1] <= b[3]


def boxes_meet(a, b):
    return a[0] <= b[2] and b[0] <= a[2] and a[1] <= b[3] and b[1] <= a[3]


def centroid(poly):
    area = cx = cy = 0.0
    for i in range(len(poly)):
        (x0, y0), (x1, y1) = poly[i - 1], poly[i]
        cross = x0 * y1 - x1 * y0
        area += cross
        cx += (x0 + x1) * cross
        cy += (y0 + y1) * cross
    return (cx / (3 * area), cy / (3 * area))


# --- the layout -----------------------------------------------------------------------------------------------

class Plate:
    def __init__(self, kind, x, y, angle, layer, colour, sx, sy):
        self.kind, self.x, self.y, self.angle, self.layer, self.colour = kind, x, y, angle, layer, colour
        self.sx, self.sy = sx, sy
        # the plate's node carries the scale and its body the turn: the scale acts along the board's axes,
        # after the turn
        self.outline = [self.place(p) for p in OUTLINES[TYPE[kind]]]
        self.centre = centroid(self.outline)

    def place(self, point):
        """A point of the outline's own grid on the board."""
        x, y = rotate(point, self.angle)
        return self.x + x * self.sx, self.y + y * self.sy

    def record(self):
        return {
            "position": {"x": self.x, "y": self.y, "z": 0},
            "angle": {"x": 0, "y": 0, "z": self.angle},
            # a stretched plate keeps a uniform scale (x) and carries its stretch in the partial scale, which
            # the holes cut into it are divided by
            "scale": {"x": self.sx, "y": self.sy, "z": 1},
            "partialScale": {"x": 1, "y": round(self.sy / self.sx, 4)},
            "type": TYPE[self.kind],
            "layer": self.layer + 6,
            "sprite": None,
            "isUsingTexture": True,
            "objectColor": COLOUR[self.colour],
            "booms": [],
        }


class Layout:
    def __init__(self, number, kind=NORMAL, title=""):
        self.number, self.kind, self.title = number, kind, title
        self.plates, self.holes, self.screws = [], [], []

    def plate(self, kind, x, y, angle=0, layer=1, colour="red", sx=1, sy=1):
        self.plates.append(Plate(kind, x, y, angle, layer, colour, sx, sy))
        return self.plates[-1]

    def hole(self, x, y, ad=False, layer=0):
        """A board hole: on layer 0 every plate covers it; on a plate layer it is cut through that layer and
        the ones below, and only the plates above cover it."""
        self.holes.append(dict(x=x, y=y, ad=ad, layer=layer))

    def screw(self, x, y, lock=0, key=None):
        """A screw; a locked one names the board point of its key."""
        self.screws.append(dict(x=round(x, 3), y=round(y, 3), lock=lock, key=key))
        return len(self.screws) - 1

    def bar(self, kind, a, b, **style):
        """A bar whose end holes lie at a and b (as near as its length allows)."""
        centre = ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2)
        angle = round(math.degrees(math.atan2(b[1] - a[1], b[0] - a[0])), 2)
        return self.plate(kind, round(centre[0], 3), round(centre[1], 3), angle=angle, **style)

    def at(self, plate, point):
        """A point of the plate's own grid on the board."""
        x, y = plate.place(point)
        return round(x, 3), round(y, 3)

    def screws_on(self, plate, *points):
        """Screws at points given in the plate's own grid (before its rotation)."""
        for point in points:
            self.screw(*plate.place(point))

    def record(self):
        holes = [{"position": {"x": h["x"], "y": h["y"], "z": 0}, "type": 1 if h["layer"] else 0,
                  "layer": h["layer"] + 6 if h["layer"] else 0, "requestAd": h["ad"]} for h in self.holes]
        screws = []
        for s in self.screws:
            key = None
            if s["lock"]:
                key = {"localPosition": {"x": round(s["key"][0] - s["x"], 3), "y": round(s["key"][1] - s["y"], 3)},
                       "localRotation": {"x": 0, "y": 0, "z": 0}, "localScale": {"x": 1, "y": 1, "z": 1}}
            screws.append({"position": {"x": s["x"], "y": s["y"]}, "screwType": s["lock"], "key": key})
        return {"levelType": self.kind, "shapeDatas": [p.record() for p in self.plates], "holeDatas": holes,
                "screwDatas": screws, "layerOrder": list(range(7, 20)),
                "objectColor": [10, 8, 14, 13, 16, 11, 9, 17]}


# --- the model of a board -------------------------------------------------------------------------------------

def rise_to(q, outline, radius):
    """How far a circle at q may rise before it meets the outline (None: it never does)."""
    b = box_of(outline)
    if q[0] < b[0] - radius or q[0] > b[2] + radius or q[1] > b[3] + radius:
        return None
    best = None
    for k in range(-4, 5):
        dx = radius * k / 4.5
        x = q[0] + dx
        bulge = math.sqrt(max(radius * radius - dx * dx, 0))
        for i in range(len(outline)):
            (ax, ay), (bx, by) = outline[i - 1], outline[i]
            if (ax <= x) != (bx <= x):
                y = ay + (by - ay) * (x - ax) / (bx - ax)
                t = y - bulge - q[1]
                if t > -bulge and (best is None or t < best):
                    best = t
    return best


def crossings(x, outline):
    """The heights at which the vertical line through x crosses an outline."""
    ys = []
    for i in range(len(outline)):
        (ax, ay), (bx, by) = outline[i - 1], outline[i]
        if (ax <= x) != (bx <= x):
            ys.append(ay + (by - ay) * (x - ax) / (bx - ax))
    return ys


def drop_to(outline, other):
    """Where an outline falling straight down first meets another below it: [(distance, x)] of the points
    that touch together, empty when it never does."""
    found = []
    for v in outline:
        for y in crossings(v[0], other):
            if y <= v[1] + 1e-6:
                found.append((v[1] - y, v[0], y))
    for w in other:
        for y in crossings(w[0], outline):
            if y >= w[1] - 1e-6:
                found.append((y - w[1], w[0], w[1]))
    return found


class Board:
    # A plate resting on something below it tips off when its centre lies this far to one side of what
    # holds it; nearer, it stays there.
    TIP = 0.15
    SLOPE = 0.18

    def __init__(self, layout):
        self.layout = layout
        self.points = [(h["x"], h["y"]) for h in layout.holes] + [(s["x"], s["y"]) for s in layout.screws]
        self.ad = [h["ad"] for h in layout.holes] + [False] * len(layout.screws)
        depth = [h["layer"] for h in layout.holes] + [99] * len(layout.screws)
        self.plates = layout.plates
        # cut[i]: the board holes cut into plate i
        self.cut = []
        for plate in self.plates:
            self.cut.append(frozenset(h for h, p in enumerate(self.points)
                                      if depth[h] >= plate.layer and distance(p, plate.outline) <= PROBE))
        self.keys = [(i, s["key"]) for i, s in enumerate(layout.screws) if s["lock"]]
        self.pose_cache = {}
        self.swing_cache = {}

    def hang_turn(self, i, pivot):
        """How far plate i turns from its place to hang at rest from the board hole `pivot`."""
        c, about = self.plates[i].centre, self.points[pivot]
        if math.hypot(c[0] - about[0], c[1] - about[1]) < 0.05:
            return 0.0
        turn = -90 - math.degrees(math.atan2(c[1] - about[1], c[0] - about[0]))
        return (turn + 180) % 360 - 180

    def shape(self, i, pose):
        """Plate i's outline and hole points in a pose: None where it was laid, or (pivot, degrees)."""
        if pose is None:
            return self.plates[i].outline, [self.points[h] for h in self.cut[i]]
        if (i, pose) not in self.pose_cache:
            about = self.points[pose[0]]
            self.pose_cache[(i, pose)] = ([rotate(p, pose[1], about) for p in self.plates[i].outline],
                                          [rotate(self.points[h], pose[1], about) for h in self.cut[i]])
        return self.pose_cache[(i, pose)]

    def covered(self, h, alive, poses):
        p = self.points[h]
        for i in alive:
            if poses[i] is None:
                if h not in self.cut[i] and distance(p, self.plates[i].outline) < COVER:
                    return True
            else:
                outline, holes = self.shape(i, poses[i])
                if distance(p, outline) < COVER and not any(math.dist(p, q) < 0.05 for q in holes):
                    return True
        return False

    def fall(self, i, outline, at, alive, poses):
        """Whether plate i falls clear, and the keys it passes on its way."""
        contacts = []  # (distance fallen, x of the contact)
        for h in at:
            q = self.points[h]
            t = rise_to(q, outline, 0.21)
            if t is not None and t >= -0.01:
                contacts.append((t, q[0], q[1]))
        for j in alive:
            if j != i and self.plates[j].layer == self.plates[i].layer:
                other = self.shape(j, poses[j])[0]
                contacts.extend(drop_to(outline, other))
        first = min((c[0] for c in contacts), default=99)
        keys = [s for s, key in self.keys
                if (lambda t: t is not None and -KEY_RADIUS < t < first + KEY_RADIUS)(rise_to(key, outline, KEY_RADIUS))]
        if first < 99:
            # it comes to rest when what lies below it holds it on both sides of its centre at about one
            # height; what it meets on one side only, or on a slope, it slides off
            cx = centroid(outline)[0]
            left = min((c for c in contacts if c[1] <= cx + self.TIP), default=None)
            right = min((c for c in contacts if c[1] >= cx - self.TIP), default=None)
            if left and right:
                if left is not right and abs(left[2] - right[2]) < self.SLOPE * abs(left[1] - right[1]):
                    return False, keys
        return True, keys

    def swing(self, i, pose, pivot, at, alive, poses):
        """Plate i turns about its last screw towards hanging at rest, until a screw or a plate of its layer
        stops it; returns its new pose and the keys it sweeps."""
        start = 0.0 if pose is None else pose[1]
        target = self.hang_turn(i, pivot)
        if abs(target - start) <= 2:
            return pose, []
        about = self.points[pivot]
        reach = max(math.dist(about, p) for p in self.plates[i].outline) + 0.25
        others = tuple(sorted(h for h in at if h != pivot and math.dist(self.points[h], about) < reach))
        mates = tuple(sorted((j, poses[j]) for j in alive if j != i and self.plates[j].layer == self.plates[i].layer
                             and math.dist(self.plates[j].centre, about) < reach + 4))
        key = (i, pose, pivot, others, mates)
        if key not in self.swing_cache:
            self.swing_cache[key] = self.turn(i, pose, pivot, start, target, others, mates)
        return self.swing_cache[key]

    def turn(self, i, pose, pivot, start, target, others, mates):
        about = self.points[pivot]
        others = [self.points[h] for h in others]
        mates = [self.shape(j, p)[0] for j, p in mates]
        boxes = [box(m) for m in mates]
        step = 4 if target > start else -4
        reached = start
        keys = set()
        angle = start
        while abs(target - angle) > 0.01:
            angle = angle + step if abs(target - angle) > 4 else target
            outline = [rotate(p, angle, about) for p in self.plates[i].outline]
            b = box(outline, 0.25)
            if any(inside_box(q, b) and distance(q, outline) < 0.21 for q in others):
                break
            if any(boxes_meet(b, mb) and meet(outline, m) for m, mb in zip(mates, boxes)):
                break
            reached = angle
            for s, k in self.keys:
                if inside_box(k, b) and distance(k, outline) < KEY_RADIUS:
                    keys.add(s)
        reached = round(reached, 1)
        if abs(reached) <= 2 and pose is None:
            return None, sorted(keys)
        return (pivot, reached), sorted(keys)

    def settle(self, screws, alive, poses, locked):
        """Plates with no screw fall, plates with one hang from it. None when a plate would come to rest on
        something below it."""
        alive, poses, locked = set(alive), list(poses), set(locked)
        at = set(screws)
        changed = True
        while changed:
            changed = False
            for i in sorted(alive):
                pose = poses[i]
                if pose is None:
                    pins = [h for h in self.cut[i] if h in at]
                else:
                    pins = [pose[0]] if pose[0] in at else []
                if not pins:
                    clear, keys = self.fall(i, self.shape(i, pose)[0], at, alive, poses)
                    if not clear:
                        return None
                    alive.discard(i)
                    locked -= set(keys)
                    changed = True
                elif len(pins) == 1:
                    new, keys = self.swing(i, pose, pins[0], at, alive, poses)
                    locked -= set(keys)
                    if new != pose:
                        poses[i] = new
                        changed = True
        return frozenset(alive), tuple(poses), frozenset(locked)

    def start(self):
        screws = tuple(len(self.layout.holes) + i for i in range(len(self.layout.screws)))
        locked = frozenset(s for s, _ in self.keys)
        settled = self.settle(screws, range(len(self.plates)), [None] * len(self.plates), locked)
        return None if settled is None else (screws,) + settled

    def free_holes(self, state):
        screws, alive, poses, _ = state
        taken = set(screws)
        return [h for h in range(len(self.points))
                if h not in taken and not self.ad[h] and not self.covered(h, alive, poses)]

    def moves(self, state):
        screws, alive, poses, locked = state
        free = self.free_holes(state)
        for s, at in enumerate(screws):
            if s in locked:
                continue
            for h in free:
                yield s, h

    def play(self, state, move):
        screws, alive, poses, locked = state
        s, h = move
        screws = screws[:s] + (h,) + screws[s + 1:]
        settled = self.settle(screws, alive, poses, locked)
        return None if settled is None else (screws,) + settled

    def pins(self, state, i):
        screws, alive, poses, _ = state
        if poses[i] is None:
            return [s for s, at in enumerate(screws) if at in self.cut[i]]
        return [s for s, at in enumerate(screws) if at == poses[i][0]]

    def parking(self, state):
        """Free holes that hold no plate, the best first: those with the fewest plates above them, which
        a screw there would catch as they fall."""
        screws, alive, poses, _ = state
        useful = [h for h in self.free_holes(state)
                  if not any(poses[i] is None and h in self.cut[i] for i in alive)]

        def above(h):
            p = self.points[h]
            return sum(1 for i in alive if rise_to(p, self.shape(i, poses[i])[0], 0.21) is not None)
        return sorted(useful, key=lambda h: (above(h), -self.points[h][1]))

    def free_plate(self, state, i, path, rng=None):
        """Moves the screws that hold plate i, one at a time, into parking holes until it falls."""
        for _ in range(24):
            if i not in state[1]:
                return state, path
            pins = self.pins(state, i)
            if any(s in state[3] for s in pins):
                return None, path
            # the higher screw first: the plate then hangs from the lower one, nearer to falling clear
            pins.sort(key=lambda s: -self.points[state[0][s]][1])
            if rng:
                rng.shuffle(pins)
            done = False
            for s in pins:
                holes = self.parking(state)[:3]
                if rng and rng.random() < 0.3:
                    rng.shuffle(holes)
                for h in holes:
                    nxt = self.play(state, (s, h))
                    if nxt is not None:
                        state, path, done = nxt, path + [(s, h)], True
                        break
                if done:
                    break
            if not done:
                return None, path
        return None, path

    def solve(self, limit=300, tries=4, seed=0):
        """A depth-first search over which plate to free next, started again with shuffled preferences
        when it runs long."""
        self.deepest = (99, [])
        for attempt in range(seed, seed + tries):
            found = self.search(limit, random.Random(attempt) if attempt else None)
            if found is not None:
                return found
        return None

    def search(self, limit, rng):
        seen = set()
        count = [0]

        def search(state, path):
            if not state[1]:
                return path
            if len(state[1]) < self.deepest[0]:
                self.deepest = (len(state[1]), path, state)
            if state in seen or count[0] > limit:
                return None
            seen.add(state)
            count[0] += 1
            order = sorted(state[1], key=lambda i: (len(self.pins(state, i)), self.plates[i].centre[1]))
            if rng:
                order.sort(key=lambda i: len(self.pins(state, i)) + rng.random() * 3)
            for i in order:
                nxt, moves = self.free_plate(state, i, path, rng)
                if nxt is not None:
                    found = search(nxt, moves)
                    if found is not None:
                        return found
            return None
        start = self.start()
        return None if start is None else search(start, [])


# --- checks ---------------------------------------------------------------------------------------------------

def problems(layout):
    found = []
    points = [(h["x"], h["y"]) for h in layout.holes] + [(s["x"], s["y"]) for s in layout.screws]
    for i in range(len(points)):
        for j in range(i + 1, len(points)):
            if math.dist(points[i], points[j]) < 0.62:
                found.append(f"board holes {i} and {j} are {math.dist(points[i], points[j]):.2f} apart")
    for i, a in enumerate(layout.plates):
        for j, b in enumerate(layout.plates[:i]):
            if a.layer == b.layer and meet(a.outline, b.outline, 0.04):
                found.append(f"plates {j} ({b.kind}) and {i} ({a.kind}) of layer {a.layer} meet")
        for x, y in a.outline:
            if abs(x) > BOARD_X or y > BOARD_TOP or y < BOARD_BOTTOM:
                found.append(f"plate {i} ({a.kind}) reaches ({x:.2f}, {y:.2f}), off the board")
                break
    board = Board(layout)
    for i, plate in enumerate(layout.plates):
        pins = [h for h in board.cut[i] if h >= len(layout.holes)]
        if not pins:
            found.append(f"plate {i} ({plate.kind}) has no screw")
        elif len(pins) == 1 and abs(board.hang_turn(i, pins[0])) > 1:
            found.append(f"plate {i} ({plate.kind}) hangs on one screw, {board.hang_turn(i, pins[0]):.0f} degrees off")
        # a screw that only grazes the plate's edge holds it badly
        for h in pins:
            d = distance(points[h], plate.outline)
            if 0 < d <= PROBE or (d == 0 and min(segment_distance(points[h], plate.outline[k], plate.outline[k - 1])
                                                 for k in range(len(plate.outline))) < 0.3):
                found.append(f"screw {h - len(layout.holes)} sits on the edge of plate {i} ({plate.kind})")
    for s, screw in enumerate(layout.screws):
        if screw["lock"]:
            for i, plate in enumerate(layout.plates):
                if distance(screw["key"], plate.outline) < KEY_RADIUS + 0.1:
                    found.append(f"the key of screw {s} touches plate {i} ({plate.kind})")
    return found


def tool(*args):
    """Runs the level tool; its last line of output and whether it succeeded."""
    run = subprocess.run([TOOL, *map(str, args)], capture_output=True, text=True, cwd=ROOT)
    lines = run.stdout.strip().splitlines()
    return run.returncode == 0, lines


def write(layout, check_only=False, verify=False):
    found = problems(layout)
    name = f"Level_{layout.number}"
    for problem in found:
        print(f"{name}: {problem}")
    board = Board(layout)
    free = len(board.free_holes(board.start()))
    solution = board.solve()
    print(f"{name} ({layout.title}): {len(layout.plates)} plates, {len(layout.screws)} screws, {free} free holes, "
          + (f"{len(solution)} moves in the model" if solution else "no solution in the model"))
    if check_only or found:
        return False
    with open(os.path.join(LEVELS, name + ".json"), "w") as f:
        json.dump(layout.record(), f, indent=1)
        f.write("\n")
    stored = os.path.join(SOLUTIONS, name + ".json")
    # a stored solution was proven in the real physics: only --verify replaces it
    if solution and (verify or not os.path.exists(stored)):
        with open(stored, "w") as f:
            json.dump({"moves": [{"screw": s, "hole": h} for s, h in solution]}, f, indent=1)
            f.write("\n")
    if not verify:
        return True
    # the real physics has the last word: the model's moves, else the tool's own search
    if solution:
        ok, lines = tool("check", layout.number)
        print("\n".join(lines))
        if ok:
            return True
    ok, lines = tool("solve", layout.number, "--budget", 400)
    print("\n".join(lines))
    return ok


# --- a quick picture, for composing ------------------------------------------------------------------------

FILL = dict(orange="#f39a3b", green="#74c043", brown="#a0683a", red="#e0483e", turquoise="#3cc7c0", pink="#f08bb8",
            blue="#4a8fe0", yellow="#f5cf3a", red2="#c0302a", violet="#9a6ad8", brown2="#7a5030", orange2="#f07a20",
            orange3="#d86018")


def sketch(layout, path):
    """An SVG of the layout: plates by layer, board holes numbered as a solution counts them, keys."""
    scale = 50
    def xy(p):
        return (p[0] + 5.06) * scale, (9 - p[1]) * scale
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{10.125 * scale:.0f}" height="{18 * scale}">',
           '<rect width="100%" height="100%" fill="#e8d2a8"/>',
           f'<rect x="0" y="0" width="100%" height="{xy((0, BOARD_TOP))[1]:.0f}" fill="#c8a878"/>',
           f'<rect x="0" y="{xy((0, BOARD_BOTTOM))[1]:.0f}" width="100%" height="400" fill="#c8a878"/>']
    order = sorted(range(len(layout.plates)), key=lambda i: (layout.plates[i].layer, i))
    for i in order:
        p = layout.plates[i]
        pts = " ".join("%.1f,%.1f" % xy(q) for q in p.outline)
        out.append(f'<polygon points="{pts}" fill="{FILL[p.colour]}" fill-opacity="0.85" stroke="#402010"/>')
        cx, cy = xy(p.centre)
        out.append(f'<text x="{cx:.0f}" y="{cy:.0f}" font-size="14" fill="#fff">P{i}/L{p.layer}</text>')
    points = [(h["x"], h["y"]) for h in layout.holes] + [(s["x"], s["y"]) for s in layout.screws]
    for h, q in enumerate(points):
        x, y = xy(q)
        is_screw = h >= len(layout.holes)
        colour = "#d0d0d0" if is_screw else ("#8050c0" if layout.holes[h]["ad"] else "#202020")
        if is_screw and layout.screws[h - len(layout.holes)]["lock"]:
            colour = "#f04040" if layout.screws[h - len(layout.holes)]["lock"] == RED_LOCK else "#4060f0"
        out.append(f'<circle cx="{x:.1f}" cy="{y:.1f}" r="{0.21 * scale}" fill="{colour}" stroke="#000"/>')
        label = f"s{h - len(layout.holes)}/{h}" if is_screw else f"h{h}"
        out.append(f'<text x="{x + 9:.0f}" y="{y - 9:.0f}" font-size="12" fill="#000">{label}</text>')
    for s in layout.screws:
        if s["lock"]:
            x, y = xy(s["key"])
            out.append(f'<rect x="{x - 12:.0f}" y="{y - 12:.0f}" width="24" height="24" fill="#ffd040" stroke="#000"/>')
    out.append("</svg>")
    with open(path, "w") as f:
        f.write("\n".join(out))


# --- the layouts ----------------------------------------------------------------------------------------------

LAYOUTS = {}
# Compositions that do not clear in the real physics yet; written only with --drafts.
DRAFTS = {}


def layout(function):
    LAYOUTS[int(function.__name__.split("_")[1])] = function
    return function


def draft(function):
    DRAFTS[int(function.__name__.split("_")[1])] = function
    return function


@layout
def level_22():
    """A whale swimming left, its tail up, a spout over its head, the sea below."""
    L = Layout(22, NORMAL, "whale")
    body = L.plate("CIRCLE_4", -0.6, 0.4, layer=1, colour="blue", sx=1.3, sy=0.95)
    belly = L.plate("HalfCircle", -0.9, -0.55, angle=180, layer=2, colour="turquoise", sx=1.35, sy=1.0)
    tail = L.bar("I4", (1.1, 0.5), (3.6, 2.2), layer=3, colour="blue")
    fluke_left = L.bar("I3", (3.6, 2.2), (2.85, 4.05), layer=4, colour="blue")
    fluke_right = L.bar("I3", (3.6, 2.2), (4.3, 4.05), layer=5, colour="blue")
    eye = L.plate("CIRCLE_2", -2.4, 0.75, layer=4, colour="yellow", sx=0.4, sy=0.4)
    flipper = L.plate("TRIANGLE_1", 0.7, -2.2, angle=200, layer=3, colour="turquoise", sx=0.9, sy=0.9)
    spout = L.bar("I3", (-1.6, 2.8), (-1.6, 4.8), layer=5, colour="turquoise")
    sea = L.plate("I9", 0, -4.5, layer=6, colour="violet")
    crest_left = L.plate("HalfCircle", -2.6, -3.55, layer=7, colour="violet", sx=0.9, sy=0.9)
    for x, y in ((0.3, 1.5), (1.1, 0.6)):
        L.screw(x, y)
    L.screws_on(eye, (0, 0))
    for x, y in ((-2.0, -0.3), (0.2, -0.3)):
        L.screw(x, y)
    L.screws_on(tail, (0, 0), (1.5, 0))
    L.screws_on(fluke_left, (1, 0))
    L.screws_on(fluke_right, (1, 0))
    L.screws_on(flipper, (0, 0.3), (0.4, -0.45))
    L.screws_on(spout, (-1, 0), (1, 0))
    L.screws_on(sea, (-3.5, 0), (3.5, 0))
    L.screws_on(crest_left, (-0.9, -0.3), (0.9, -0.3))
    L.hole(0.4, 5.2)
    L.hole(1.8, 5.2)
    L.hole(-3.0, 4.0)
    L.hole(-4.0, 5.2, ad=True)
    L.hole(-0.6, 0.4)
    L.hole(-2.6, -3.2)
    L.hole(2.0, -4.5)
    return L


@layout
def level_23():
    """A butterfly over a flower: wide upper wings with spots, round lower wings, antennae; its head is locked
    and the key lies under the left lower wing."""
    L = Layout(23, NORMAL, "butterfly")
    body = L.plate("I5", 0, 0.2, angle=90, layer=6, colour="brown2")
    head = L.plate("CIRCLE_2", 0, 2.9, layer=7, colour="brown2", sx=0.55, sy=0.55)
    wings, spots, lower = [], [], []
    for side in (-1, 1):
        wings.append(L.plate("CIRCLE_3", 2.0 * side, 1.55, layer=1, colour="orange", sx=1.15, sy=1.15))
        lower.append(L.plate("CIRCLE_2", 1.6 * side, -1.65, layer=2, colour="yellow", sx=1.3, sy=1.3))
        spots.append(L.plate("CIRCLE_2", 2.45 * side, 2.2, layer=3, colour="violet", sx=0.5, sy=0.5))
    antennae = [L.bar("I3", (0.6 * side, 3.4), (1.45 * side, 5.2), layer=5, colour="brown2") for side in (-1, 1)]
    stem = L.plate("I3", 3.6, -3.8, angle=90, layer=4, colour="green")
    leaf = L.bar("I3", (3.6, -4.8), (1.9, -3.75), layer=3, colour="green")
    bloom = L.plate("CIRCLE_2", 3.6, -2.8, layer=5, colour="pink", sx=0.7, sy=0.7)
    L.screw(0, 2.9, lock=RED_LOCK, key=(-1.7, -3.4))
    L.screw(0, 1.4)
    L.screw(0, -1.4)
    for side in (-1, 1):
        L.screw(1.3 * side, 2.0)
        L.screw(2.8 * side, 0.9)
        L.screw(2.45 * side, 2.2)
        L.screw(1.2 * side, -1.15)
        L.screw(2.05 * side, -2.2)
    for bar in antennae:
        L.screws_on(bar, (-1, 0), (1, 0))
    L.screws_on(stem, (-1, 0), (1, 0))
    L.screws_on(leaf, (1, 0))
    L.hole(-3.4, 4.8)
    L.hole(3.4, 4.8)
    L.hole(0, 5.3, ad=True)
    L.hole(0, 0.1)
    L.hole(-1.9, 1.2)
    L.hole(1.9, 1.2)
    return L


@layout
def level_24():
    """A lighthouse on the shore: a striped tower, its gallery and lamp under a red roof, two beams of light,
    waves at its foot."""
    L = Layout(24, NORMAL, "lighthouse")
    foot, top = -4.1, 1.6
    sides = [L.bar("I7", (1.45 * s, foot), (0.85 * s, top), layer=1, colour="turquoise") for s in (-1, 1)]

    def half_width(y):
        return 1.45 + (0.85 - 1.45) * (y - foot) / (top - foot)
    stripes = []
    for k, y in enumerate((foot, -1.25, top)):
        w = half_width(y)
        stripes.append(L.plate("I3", 0, y, layer=2 + k, colour="red", sx=round(w, 3), sy=1))
        L.screw(-w, y)
        L.screw(w, y)
    lamp = L.plate("SQUARE_2X2", 0, 2.75, layer=5, colour="yellow", sx=0.9, sy=0.9)
    roof = L.plate("TRIANGLE_1", 0, 4.05, layer=6, colour="red", sx=0.9, sy=0.8)
    beams = [L.bar("I5", (0.45 * s, 3.1), (4.12 * s, 4.7), layer=7, colour="yellow") for s in (-1, 1)]
    sea = L.plate("I9", 0, -4.95, layer=8, colour="blue")
    crests = [L.plate("HalfCircle", 3.05 * s, -4.1, layer=9, colour="blue", sx=0.8, sy=0.8) for s in (-1, 1)]
    L.screw(*centroid(roof.outline))
    for beam in beams:
        L.screws_on(beam, (-2, 0), (2, 0))
    L.screws_on(sea, (-4.0, 0), (0, 0), (4.0, 0))
    for crest in crests:
        L.screws_on(crest, (-0.85, -0.25), (0.85, -0.25))
    L.hole(-3.6, 1.0)
    L.hole(3.6, 1.0)
    L.hole(-3.9, 3.0, ad=True)
    L.hole(0, foot)
    L.hole(0, -1.25)
    return L


@layout
def level_25():
    """A palm tree on a sandy island: a curved trunk of three segments, six fronds fanned from its crown, two
    coconuts under them, the sun and the sea. One coconut is locked; its key lies where the upper right frond
    swings down."""
    L = Layout(25, NORMAL, "palm tree")
    joints = [(-0.9, -3.4), (-0.5, -1.45), (0.1, 0.45), (0.9, 2.3)]
    crown = joints[-1]
    sea = L.plate("I9", 0, -5.0, layer=1, colour="blue")
    island = L.plate("SPECIAL_9", -0.6, -4.1, layer=2, colour="yellow", sx=1.2, sy=1.2)
    sun = L.plate("CIRCLE_3", -3.4, 4.4, layer=2, colour="yellow", sx=0.7, sy=0.7)
    for k in range(3):
        L.bar("I3", joints[k], joints[k + 1], layer=3 + k % 2, colour=("brown", "brown2")[k % 2])
    fronds = []
    for k, (angle, kind) in enumerate(((210, "I4"), (155, "I4"), (105, "I3"), (60, "I4"), (20, "I4"),
                                       (-30, "I4"))):
        reach = 3.0 if kind == "I4" else 2.0
        a = math.radians(angle)
        tip = (round(crown[0] + reach * math.cos(a), 3), round(crown[1] + reach * math.sin(a), 3))
        fronds.append(L.bar(kind, crown, tip, layer=5 + k, colour="green"))
        L.screw(*tip)
    nuts = [L.plate("CIRCLE_2", x, y, layer=11, colour="brown2", sx=0.45, sy=0.45) for x, y in ((0.0, 1.85),
                                                                                                (1.7, 1.9))]
    L.screws_on(sea, (-3.9, 0), (3.9, 0))
    L.screw(-2.4, -4.2)
    L.screw(1.2, -4.2)
    for joint in joints:
        L.screw(*joint)
    L.screws_on(sun, (0, 0))
    L.screws_on(nuts[0], (0, 0))
    L.screw(1.7, 1.9, lock=RED_LOCK, key=(3.49, 2.07))
    L.hole(-3.6, 1.8)
    L.hole(2.6, -2.2)
    L.hole(3.8, 4.6, ad=True)
    L.hole(-0.6, -4.5)
    return L


@draft
def level_25_balloon():
    """A hot-air balloon rising past a cloud under the sun: a striped envelope, its skirt, two ropes and the
    basket."""
    L = Layout(25, NORMAL, "hot-air balloon")
    L.plate("CIRCLE_4", 0, 2.3, layer=1, colour="red", sx=1.3, sy=1.3)
    outer = [L.plate("I4", 1.25 * s, 2.3, angle=90, layer=2, colour="yellow") for s in (-1, 1)]
    bird = L.plate("V", -2.8, 3.85, layer=3, colour="violet", sx=1.1, sy=1.1)
    L.plate("TRIANGLE_1", 0, -0.55, angle=180, layer=4, colour="orange", sx=1.2, sy=1.2)
    ropes = [L.bar("I3", (1.1 * s, -1.5), (1.1 * s, -3.5), layer=5, colour="brown2") for s in (-1, 1)]
    L.plate("SQUARE_2X2", 0, -4.0, layer=6, colour="brown", sx=1.55, sy=1.0)
    sun = L.plate("Star", 3.6, 4.6, layer=4, colour="yellow", sx=0.55, sy=0.55)
    puffs = [L.plate("CIRCLE_2", x, y, layer=layer, colour="turquoise", sx=0.75, sy=0.75)
             for x, y, layer in ((-3.7, -1.2, 7), (-2.7, -0.8, 8), (-3.0, -1.95, 9))]
    for stripe in outer:
        L.screws_on(stripe, (-1.3, 0), (1.3, 0))
    L.screws_on(bird, (-1.15, 1.0), (1.15, 1.0))
    L.screw(-0.4, -0.45)
    L.screw(0.25, -1.15)
    for rope in ropes:
        L.screws_on(rope, (-1, 0), (1, 0))
    L.screw(*centroid(sun.outline))
    for puff in puffs:
        L.screws_on(puff, (0, 0))
    L.hole(-3.8, 2.6)
    L.hole(3.8, 1.6)
    L.hole(3.8, 0.2, ad=True)
    L.hole(0, 2.3)
    L.hole(0.6, -4.1)
    L.hole(3.6, -2.4)
    L.hole(2.9, 3.7)
    return L


@layout
def level_26():
    """A windmill on a green hill: four sails on a hub over a tall tower with a door and a round window."""
    L = Layout(26, NORMAL, "windmill")
    hub = (0, 1.3)
    L.plate("TRIANGLE_2", 0, -2.4, layer=1, colour="brown", sx=1.15, sy=1.6)
    door = L.plate("SQUARE_2X2", 0, -3.55, layer=2, colour="brown2", sx=0.72, sy=0.72)
    window = L.plate("CIRCLE_2", 0, -1.3, layer=2, colour="yellow", sx=0.45, sy=0.45)
    L.plate("CIRCLE_2", *hub, layer=7, colour="red", sx=0.6, sy=0.6)
    L.screw(*hub)
    for k, angle in enumerate((45, 135, 225, 315)):
        a = math.radians(angle)
        along, across = (math.cos(a), math.sin(a)), (-math.sin(a), math.cos(a))

        def point(t, o):
            return round(hub[0] + along[0] * t + across[0] * o, 3), round(hub[1] + along[1] * t + across[1] * o, 3)
        L.bar("I5", hub, point(4, 0), layer=3 + k, colour="orange")
        L.screw(*point(4, 0))
        L.bar("I3", point(1.95, -0.8), point(3.95, -0.8), layer=3 + (k + 1) % 4, colour="yellow")
        L.screw(*point(2.7, -0.8))
        L.screw(*point(3.75, -0.8))
    hill = L.plate("I9", 0, -4.95, layer=8, colour="green")
    L.screw(-1.2, -3.0)
    L.screw(1.2, -3.0)
    L.screws_on(door, (0, 0.45), (0, -0.45))
    L.screws_on(window, (0, 0))
    L.screws_on(hill, (-3.5, 0), (3.5, 0))
    L.hole(-1.2, 5.2)
    L.hole(1.2, 5.2)
    L.hole(4.0, 0.3, ad=True)
    L.hole(0, -2.3)
    L.hole(-1.6, -4.95)
    L.hole(1.6, -4.95)
    return L


@layout
def level_204():
    """A frog on a lily pad in a pond: its bulging eyes and wide mouth, a water lily on a small pad, reeds
    with their cattails on both banks, a dragonfly and the sun over the water. The frog's mouth and the
    dragonfly are locked; their keys lie under the right pad and beside the left cattail."""
    L = Layout(204, HARD, "frog pond")
    water = [L.plate("Wave_1", 2.3 * s, -4.65, layer=1, colour="blue") for s in (-1, 1)]
    pad = L.plate("CIRCLE_4", 0, -2.3, layer=2, colour="turquoise", sx=0.9, sy=0.9)
    pads = [L.plate("CIRCLE_2", x, y, layer=2, colour="turquoise", sx=0.8, sy=0.8) for x, y in ((-2.9, -2.8),
                                                                                                 (2.9, -1.0))]
    frog = L.plate("HalfEgg", 0, -0.6, layer=3, colour="green", sx=1.25, sy=1.25)
    reeds = [L.plate("I5", -4.15, -1.1, angle=90, layer=3, colour="green"),
             L.plate("I5", 4.15, 0.0, angle=90, layer=3, colour="green")]
    eyes = [L.plate("CIRCLE_2", 0.85 * s, 1.35, layer=4, colour="yellow", sx=0.55, sy=0.55) for s in (-1, 1)]
    sun = L.plate("CIRCLE_3", 3.6, 4.6, layer=4, colour="yellow", sx=0.65, sy=0.65)
    pupils = [L.plate("CIRCLE_2", 0.85 * s, 1.35, layer=5, colour="brown2", sx=0.35, sy=0.35) for s in (-1, 1)]
    cattails = [L.plate("SPECIAL_7", x, y, angle=90, layer=5, colour="brown2", sx=0.62, sy=0.62)
                for x, y in ((-4.15, 3.25), (4.15, 3.0))]
    mouth = L.plate("I3", 0, -0.3, layer=6, colour="red", sx=0.9, sy=0.8)
    body = L.plate("I4", 0.2, 4.2, layer=7, colour="violet")
    wings = [L.plate("SPECIAL_7", x, 4.9, angle=a, layer=8, colour="turquoise", sx=0.5, sy=0.5)
             for x, a in ((-0.7, 20), (1.1, -20))]
    lily = L.plate("SPECIAL_35", -2.9, -2.8, layer=9, colour="pink", sx=0.45, sy=0.45)
    # the water's screws stand clear of the column the frog and its pad fall through
    for s in (-1, 1):
        L.screw(2.1 * s, -4.95)
        L.screw(4.0 * s, -4.95)
    L.screw(0.5, -3.5)
    for small in pads:
        L.screws_on(small, (0, 0))
    L.screw(-1.0, -1.4)
    L.screw(1.0, -1.4)
    for eye in eyes:
        L.screws_on(eye, (0, 0))
    L.screw(3.6, 4.6)
    L.screws_on(reeds[0], (-1.4, 0), (1.4, 0))
    L.screws_on(reeds[1], (-1.5, 0), (1.5, 0))
    for cattail in cattails:
        L.screws_on(cattail, (0.7, 0))  # above its centre, so that it hangs still
    L.screw(-0.9, -0.3, lock=RED_LOCK, key=(3.3, -2.6))
    L.screw(0.9, -0.3)
    L.screws_on(body, (-1.0, 0), (1.0, 0))
    L.screws[-2].update(lock=BLUE_LOCK, key=(-3.4, 1.7))
    for wing in wings:
        L.screws_on(wing, (0, 0))
    L.hole(-2.4, 2.4)
    L.hole(2.6, 1.6)
    L.hole(-2.6, 4.6, ad=True)
    L.hole(-0.5, -2.3)
    L.hole(3.0, -4.65)
    return L


@layout
def level_32():
    """A snail crawling past a flower: its shell in three rings, its long foot, its head raised with two eyes
    on stalks, the sun over them. The snail's head is locked to its foot; the key lies below the sun, which
    passes it on its way down."""
    L = Layout(32, NORMAL, "snail")
    soil = L.plate("I9", 0, -5.0, layer=1, colour="brown")
    foot = L.plate("I7", 0.3, -3.7, layer=2, colour="yellow")
    sun = L.plate("CIRCLE_3", -3.3, 4.4, layer=2, colour="yellow", sx=0.75, sy=0.75)
    neck, brow = (3.3, -2.9), (3.65, 0.08)
    L.bar("I4", neck, brow, layer=3, colour="yellow")
    L.plate("CIRCLE_4", -0.6, -0.6, layer=4, colour="orange3", sx=1.05, sy=1.05)
    L.plate("DONUT", -0.45, -0.5, layer=5, colour="orange")
    centre = L.plate("CIRCLE_2", -0.45, -0.5, layer=7, colour="brown2", sx=0.6, sy=0.6)
    stalks = [L.plate("I3", x, 0.7, angle=90, layer=6, colour="yellow", sx=0.8, sy=0.8) for x in (3.0, 4.3)]
    eyes = [L.plate("CIRCLE_2", x, 2.25, layer=7, colour="brown2", sx=0.45, sy=0.45) for x in (3.0, 4.3)]
    stem = L.bar("I4", (-3.6, -3.3), (-3.6, -0.3), layer=8, colour="green")
    flower = L.plate("SPECIAL_8", -3.6, 0.95, layer=9, colour="pink", sx=0.6, sy=0.6)
    L.screws_on(soil, (-3.9, 0), (3.9, 0))
    L.screws_on(foot, (-2.9, 0), (1.9, 0))
    L.screws_on(sun, (0, 0))
    L.screw(*neck, lock=RED_LOCK, key=(-2.9, 2.6))
    L.screw(*brow)
    L.screw(-1.6, -2.0)
    L.screw(0.4, -2.0)
    L.screw(-1.4, -0.5)
    L.screw(0.5, -0.5)
    L.screws_on(centre, (0, 0))
    for stalk, eye in zip(stalks, eyes):
        L.screw(stalk.x, 1.1)
        L.screws_on(eye, (0, 0))
    L.screw(-3.6, -3.3)
    L.screw(-3.6, -0.3)
    L.screw(-3.6, 1.55)
    L.hole(-1.6, 2.9)
    L.hole(4.3, -2.0)
    L.hole(-1.0, 5.2, ad=True)
    L.hole(1.0, -3.7)
    L.hole(-1.6, -4.9)
    # under the sun and the stem: room for the screws once those have gone
    L.hole(-3.3, 3.7)
    L.hole(-3.6, -1.8)
    return L


@layout
def level_33():
    """A turtle walking along the beach: its domed shell with three scutes, its legs, head and tail, a starfish
    on the sand, the sun and two clouds. The head is locked; its key lies under the lower cloud."""
    L = Layout(33, NORMAL, "turtle")

    def hang(plate, above=0.3):
        """A screw straight above the plate's centre, so that it hangs still on it alone."""
        return L.screw(round(plate.centre[0], 3), round(plate.centre[1] + above, 3))
    sand = L.plate("I9", 0, -5.0, layer=1, colour="orange")
    legs = [L.bar("I3", (x, -3.9), (x, -2.1), layer=2, colour="yellow", sx=0.9, sy=0.9) for x in (-1.6, 1.6)]
    head = L.plate("CIRCLE_2", 3.75, -1.0, layer=2, colour="yellow", sx=0.85, sy=0.85)
    tail = L.plate("TRIANGLE_1", -3.85, -2.1, angle=90, layer=2, colour="yellow", sx=0.65, sy=0.65)
    L.plate("HalfCircle", -0.3, -1.0, layer=3, colour="green", sx=2.2, sy=2.2)
    scutes = [L.plate("SPECIAL_13", x, y, layer=layer, colour=colour, sx=0.6, sy=0.6)
              for x, y, layer, colour in ((-2.25, -0.95, 5, "brown2"), (-0.3, -0.05, 4, "brown"),
                                          (1.65, -0.95, 5, "brown2"))]
    star = L.plate("Star", 3.3, -3.5, layer=6, colour="red", sx=0.55, sy=0.55)
    sun = L.plate("CIRCLE_3", 3.4, 4.4, layer=6, colour="yellow", sx=0.75, sy=0.75)
    clouds = [L.plate("Cloud_1", x, y, layer=7, colour="turquoise", sx=0.9, sy=0.9) for x, y in ((-2.8, 4.2),
                                                                                                  (0.6, 3.4))]
    L.screws_on(sand, (-3.9, 0), (3.9, 0))
    for leg in legs:
        # the leg hangs from the shell's screw: nothing of it lies below the shell to catch it
        L.screws_on(leg, (1.0, 0))
    L.screws_on(head, (0, 0))
    L.screws[-1].update(lock=RED_LOCK, key=(0.6, 1.9))
    hang(tail, 0.2)
    for scute in scutes:
        hang(scute)
    hang(star, 0.25)
    L.screws_on(sun, (0, 0))
    for cloud in clouds:
        L.screws_on(cloud, (-1.0, 0), (1.0, 0))
    L.hole(-1.0, 2.4)
    L.hole(2.2, 2.0)
    L.hole(-4.2, 1.0, ad=True)
    L.hole(-2.8, 4.2)
    L.hole(-4.2, -3.6)
    L.hole(3.45, -3.95)
    return L


@layout
def level_34():
    """A tall cactus in the desert: its trunk and two bent arms, a flower on its top and one on its left arm,
    a small round cactus and a stone on the sand, the sun and a cloud. The trunk's foot and the right arm are
    locked; their keys lie below the left arm and under the cloud."""
    L = Layout(34, NORMAL, "cactus")

    def hang(plate, above=0.3):
        """A screw straight above the plate's centre, so that it hangs still on it alone."""
        return L.screw(round(plate.centre[0], 3), round(plate.centre[1] + above, 3))
    sand = L.plate("I9", 0, -5.0, layer=1, colour="orange")
    dune = L.plate("SPECIAL_9", -2.6, -4.2, layer=2, colour="yellow")
    foot, left_elbow, right_elbow = (0.6, -3.4), (0.6, -0.6), (0.6, 0.6)
    L.bar("I7", foot, (0.6, 2.6), layer=3, colour="green")
    ball = L.plate("CIRCLE_2", 3.6, -3.6, layer=3, colour="green", sx=0.7, sy=0.7)
    L.bar("I3", left_elbow, (-1.4, -0.6), layer=4, colour="green")
    L.bar("I3", right_elbow, (2.6, 0.6), layer=4, colour="green")
    L.bar("I3", (-1.4, -0.6), (-1.4, 1.4), layer=5, colour="green")
    L.bar("I3", (2.6, 0.6), (2.6, 2.6), layer=5, colour="green")
    flowers = [L.plate("SPECIAL_8", 0.6, 3.2, layer=6, colour="pink", sx=0.6, sy=0.6),
               L.plate("SPECIAL_8", -1.4, 2.6, layer=7, colour="red", sx=0.6, sy=0.6)]
    stone = L.plate("HalfEgg", 2.2, -3.9, layer=6, colour="brown2", sx=0.6, sy=0.6)
    sun = L.plate("CIRCLE_3", -3.3, 4.4, layer=8, colour="yellow", sx=0.75, sy=0.75)
    cloud = L.plate("Cloud_1", 3.2, 4.8, layer=9, colour="turquoise", sx=0.8, sy=0.8)
    L.screws_on(sand, (-3.9, 0), (3.9, 0))
    L.screws_on(dune, (-1.0, 0.2), (1.0, 0.2))
    L.screw(*foot, lock=RED_LOCK, key=(-0.6, -2.4))
    L.screw(*left_elbow)
    L.screw(*right_elbow)
    L.screw(0.6, 1.9)
    L.screw(-1.4, -0.6)
    L.screw(-1.4, 1.4)
    L.screw(2.6, 0.6)
    L.screw(2.6, 2.6, lock=BLUE_LOCK, key=(4.0, 3.3))
    L.screws_on(ball, (0, 0))
    for plate in flowers + [stone]:
        hang(plate, 0.6 if plate in flowers else 0.3)
    L.screws_on(sun, (0, 0))
    L.screws_on(cloud, (-1.1, 0), (1.1, 0))
    L.hole(-1.0, 4.6)
    L.hole(1.9, -2.2)
    L.hole(4.2, 1.5, ad=True)
    L.hole(0, -5.0)
    L.hole(-2.6, -4.3)
    L.hole(3.2, 4.8)
    return L


@layout
def level_35():
    """A penguin on an ice floe: its round body and head, pale belly, flippers at its sides, eyes, beak and
    feet, an iceberg behind it and snowflakes falling. The beak is locked; its key lies below the left
    snowflake."""
    L = Layout(35, NORMAL, "penguin")

    def hang(plate, above=0.3):
        """A screw straight above the plate's centre, so that it hangs still on it alone."""
        return L.screw(round(plate.centre[0], 3), round(plate.centre[1] + above, 3))
    floe = L.plate("I9", 0, -5.0, layer=1, colour="turquoise")
    L.plate("CIRCLE_4", 0, -2.0, layer=2, colour="blue")
    L.plate("CIRCLE_3", 0, 0.9, layer=3, colour="blue", sx=0.85, sy=0.85)
    flippers = [L.plate("SPECIAL_7", 2.2 * s, -1.6, angle=90 + 10 * s, layer=4, colour="blue", sx=0.75, sy=0.75)
                for s in (-1, 1)]
    L.plate("CIRCLE_3", 0, -2.1, layer=5, colour="yellow", sx=0.95, sy=0.95)
    eyes = [L.plate("CIRCLE_2", 0.5 * s, 1.3, layer=5, colour="yellow", sx=0.45, sy=0.45) for s in (-1, 1)]
    beak = L.plate("TRIANGLE_1", 0, 0.45, angle=180, layer=6, colour="orange", sx=0.6, sy=0.6)
    feet = [L.plate("HalfCircle", 1.15 * s, -4.0, layer=6, colour="orange", sx=0.7, sy=0.7) for s in (-1, 1)]
    berg = L.plate("TRIANGLE_2", 3.35, -3.2, layer=7, colour="turquoise", sx=0.8, sy=0.8)
    flakes = [L.plate("Star", x, y, layer=8, colour="turquoise", sx=0.5, sy=0.5) for x, y in ((-3.4, 3.6),
                                                                                             (2.9, 4.6))]
    L.screws_on(floe, (-3.9, 0), (3.9, 0))
    for s in (-1, 1):
        L.screw(0.9 * s, -2.6)
        L.screw(1.2 * s, -1.0)
    for eye in eyes:
        L.screws_on(eye, (0, 0))
    L.screw(0, 0.65, lock=RED_LOCK, key=(-3.4, 1.5))
    for flipper in flippers:
        hang(flipper, 0.45)
    for foot in feet:
        hang(foot, 0.15)
    hang(berg)
    for flake in flakes:
        hang(flake)
    L.hole(-1.6, 3.4)
    L.hole(1.8, 2.4)
    L.hole(4.2, 1.0, ad=True)
    L.hole(0, -5.0)
    # under the iceberg and the snowflakes: room for the screws once those have gone
    L.hole(3.35, -3.6)
    L.hole(-3.4, 3.2)
    L.hole(2.9, 4.2)
    return L


@layout
def level_36():
    """A tree in autumn: its trunk and three branches, eight leaves of orange, red and yellow still hanging in
    its crown. The top branch and the left branch are locked; their keys lie where two leaves fall."""
    L = Layout(36, NORMAL, "autumn tree")

    def hang(plate, above=0.2):
        """A screw straight above the plate's centre, so that it hangs still on it alone."""
        return L.screw(round(plate.centre[0], 3), round(plate.centre[1] + above, 3))
    ground = L.plate("I9", 0, -5.0, layer=1, colour="brown")
    root, fork, left, right, crown = (0, -3.8), (0, 1.2), (0, 0.4), (0, -0.6), (0, 3.2)
    L.bar("I6", root, fork, layer=2, colour="brown2")
    L.bar("I4", left, (-2.6, 1.9), layer=3, colour="brown2")
    L.bar("I4", right, (2.6, 0.9), layer=4, colour="brown2")
    L.bar("I3", fork, crown, layer=4, colour="brown2")
    leaves = [L.plate("SPECIAL_7", x, y, angle=a, layer=layer, colour=colour, sx=0.6, sy=0.6)
              for x, y, a, layer, colour in ((-3.3, 3.3, 40, 5, "orange"), (-1.5, 4.1, -55, 6, "red"),
                                             (1.6, 4.3, 50, 5, "orange"), (3.4, 2.9, -45, 6, "red"),
                                             (-3.6, 0.4, 65, 7, "yellow"), (3.7, -0.8, -60, 7, "yellow"),
                                             (1.5, 2.3, 45, 7, "yellow"), (-1.6, 2.9, -40, 5, "orange"))]
    L.screws_on(ground, (-3.9, 0), (3.9, 0))
    for point in (root, fork, left, right):
        L.screw(*point)
    L.screw(-2.6, 1.9, lock=BLUE_LOCK, key=(-3.6, -1.5))
    L.screw(2.6, 0.9)
    L.screw(*crown, lock=RED_LOCK, key=(1.5, -2.4))
    for leaf in leaves:
        hang(leaf)
    L.hole(-1.9, -2.6)
    L.hole(2.7, -3.4)
    L.hole(4.2, 4.8, ad=True)
    L.hole(0, -2.0)
    L.hole(-3.3, 2.85)
    L.hole(3.4, 2.45)
    return L


@layout
def level_37():
    """A waterfall between two cliffs: the river runs over the edge in three streams into a pool, foam at their
    foot and a rainbow in the spray, rocks under the cliffs and a fir tree on each."""
    L = Layout(37, NORMAL, "waterfall")

    def hang(plate, above=0.3):
        """A screw straight above the plate's centre, so that it hangs still on it alone."""
        return L.screw(round(plate.centre[0], 3), round(plate.centre[1] + above, 3))
    pool = L.plate("I9", 0, -5.0, layer=1, colour="blue")
    cliffs = [L.plate("RECTANGLE_3X5", -3.3, 0.5, layer=2, colour="brown"),
              L.plate("RECTANGLE_3X5", 3.3, -0.3, layer=2, colour="brown")]
    rocks = [L.plate("SQUARE_3X3", -3.4, -3.0, layer=3, colour="brown2", sx=0.9, sy=0.9),
             L.plate("SQUARE_3X3", 3.4, -3.7, layer=3, colour="brown2", sx=0.7, sy=0.7)]
    streams = [L.plate("I7", x, 0.2, angle=90, layer=4, colour="turquoise") for x in (-0.89, 0, 0.89)]
    foam = L.plate("Cloud_1", 0, -4.05, layer=5, colour="turquoise", sx=0.9, sy=0.9)
    river = L.plate("I5", 0, 3.9, layer=6, colour="blue")
    firs = [L.plate("SPECIAL_25", -3.5, 4.0, layer=7, colour="green", sx=0.7, sy=0.7),
            L.plate("SPECIAL_25", 3.4, 3.2, layer=7, colour="green", sx=0.7, sy=0.7)]
    arch = L.plate("SPECIAL_30", 0, -1.2, layer=8, colour="violet", sx=1.05, sy=1.05)
    L.screws_on(pool, (-3.9, 0), (3.9, 0))
    for cliff in cliffs:
        L.screws_on(cliff, (0, -1.5), (0, 1.5))
    for rock in rocks:
        L.screws_on(rock, (0, 0))
    for stream in streams:
        L.screws_on(stream, (-3.0, 0), (3.0, 0))
    L.screws_on(foam, (-1.0, 0), (1.0, 0))
    L.screws_on(river, (-2.0, 0), (2.0, 0))
    for fir in firs:
        hang(fir)
    L.screws_on(arch, (-1.525, -0.5), (1.525, -0.5))
    L.hole(-1.7, 5.2)
    L.hole(1.7, 5.2)
    L.hole(0, 5.2, ad=True)
    L.hole(0, -4.5)
    L.hole(-3.3, 0.5)
    L.hole(3.3, -0.3)
    L.hole(-1.6, 1.5)
    L.hole(1.6, 2.6)
    return L


@layout
def level_38():
    """A hedgehog carrying apples: its round back bristling with five spines, two of them spiked with apples,
    its pale snout, dark nose and eye, falling leaves and the sun. One of its screws is locked; the key lies
    under the right leaf."""
    L = Layout(38, NORMAL, "hedgehog")

    def hang(plate, above=0.3):
        """A screw straight above the plate's centre, so that it hangs still on it alone."""
        return L.screw(round(plate.centre[0], 3), round(plate.centre[1] + above, 3))
    back = (-0.6, -3.4)
    ground = L.plate("I9", 0, -5.0, layer=1, colour="green")
    spines = []
    for k, angle in enumerate((165, 135, 105, 75, 45)):
        a = math.radians(angle)
        probe = Plate("TRIANGLE_1", 0, 0, angle - 90, 1, "brown2", 0.75, 0.75)
        x, y = back[0] + SPINE * math.cos(a) - probe.centre[0], back[1] + SPINE * math.sin(a) - probe.centre[1]
        spines.append(L.plate("TRIANGLE_1", round(x, 3), round(y, 3), angle=angle - 90, layer=2 + k % 2,
                              colour="brown2", sx=0.75, sy=0.75))
    L.plate("HalfEgg", -0.6, -2.8, layer=4, colour="brown", sx=1.6, sy=1.6)
    snout = L.plate("TRIANGLE_1", 2.2, -3.3, angle=-90, layer=5, colour="yellow", sx=0.9, sy=0.9)
    nose = L.plate("CIRCLE_2", 3.75, -3.3, layer=6, colour="brown2", sx=0.35, sy=0.35)
    eye = L.plate("CIRCLE_2", 0.8, -2.7, layer=6, colour="brown2", sx=0.35, sy=0.35)
    leaves = [L.plate("SPECIAL_7", -2.5, 3.5, angle=50, layer=8, colour="orange", sx=0.6, sy=0.6),
              L.plate("SPECIAL_7", 0.6, 2.8, angle=-45, layer=8, colour="red", sx=0.6, sy=0.6)]
    sun = L.plate("CIRCLE_3", 3.3, 4.3, layer=8, colour="yellow", sx=0.75, sy=0.75)
    L.screws_on(ground, (-3.9, 0), (3.9, 0))
    L.screw(-1.8, -3.8)
    L.screw(0.6, -3.8, lock=RED_LOCK, key=(0.6, 1.0))
    apples = []
    for k, spine in enumerate(spines):
        at = hang(spine)
        if k in (1, 3):
            apples.append(L.plate("CIRCLE_2", L.screws[at]["x"], L.screws[at]["y"], layer=7, colour="red",
                                  sx=0.55, sy=0.55))
    hang(snout)
    for plate in (nose, eye, sun):
        L.screws_on(plate, (0, 0))
    for leaf in leaves:
        hang(leaf, 0.2)
    L.hole(-3.9, 1.2)
    L.hole(2.8, 1.0)
    L.hole(-4.0, 4.8, ad=True)
    L.hole(-0.6, -4.2)
    L.hole(0, -5.0)
    return L


SPINE = 2.6


@layout
def level_39():
    """A parrot perched on a branch in the jungle: its green body and blue wing, a red head with a bright eye
    and a beak, three long tail feathers hanging below the branch, leaves around it. One of its body's screws
    is locked; the key lies under the upper right leaf."""
    L = Layout(39, NORMAL, "parrot")

    def hang(plate, above=0.3):
        """A screw straight above the plate's centre, so that it hangs still on it alone."""
        return L.screw(round(plate.centre[0], 3), round(plate.centre[1] + above, 3))
    branch = L.plate("I8", 0, -2.0, layer=1, colour="brown")
    # the tail feathers and the lower leaves hang from screws through the branch: nothing below it would
    # catch it as it falls
    tails = [L.plate("I3", x, -3.1, angle=90, layer=layer, colour=colour)
             for x, layer, colour in ((-0.2, 2, "red"), (0.5, 3, "blue"), (1.2, 2, "red"))]
    body = L.plate("Water", 0.4, 0.3, angle=180, layer=4, colour="green", sx=1.2, sy=1.2)
    wing = L.plate("SPECIAL_7", -0.5, 0.5, angle=95, layer=5, colour="blue", sx=0.9, sy=0.9)
    head = L.plate("CIRCLE_3", 0.6, 3.0, layer=5, colour="red", sx=0.7, sy=0.7)
    eye = L.plate("CIRCLE_2", 0.6, 3.35, layer=6, colour="yellow", sx=0.4, sy=0.4)
    beak = L.plate("TRIANGLE_1", 1.85, 2.9, angle=-90, layer=6, colour="orange", sx=0.6, sy=0.6)
    leaves = [L.plate("SPECIAL_7", x, y, angle=a, layer=3, colour="green", sx=s, sy=s)
              for x, y, a, s in ((-2.6, -2.85, 80, 0.9), (3.0, -2.85, -80, 0.9), (-3.3, 3.6, 35, 0.9),
                                 (3.4, 4.3, -30, 0.9))]
    for tail in tails:
        L.screw(tail.x, -2.1)
    L.screw(-0.5, 1.0)
    L.screw(1.3, 1.0, lock=RED_LOCK, key=(3.4, 2.0))
    L.screws_on(eye, (0, 0))
    hang(beak, 0.15)
    for leaf in leaves[:2]:
        L.screw(leaf.x, -2.1)
    for leaf in leaves[2:]:
        hang(leaf, 0.2)
    L.hole(-2.4, 1.4)
    L.hole(2.9, 0.2)
    L.hole(-1.5, 5.0, ad=True)
    L.hole(0.4, -0.7)
    # under the upper leaves and the head: room for the screws once those have gone
    L.hole(-3.3, 3.15)
    L.hole(3.4, 3.85)
    L.hole(0.6, 2.5)
    return L


@layout
def level_40():
    """A fawn in a meadow: its spotted body on four slender legs, its neck and head raised with one ear up, a
    short tail, fir trees behind it and flowers in the grass. The neck is locked; its key lies under the right
    tree."""
    L = Layout(40, NORMAL, "fawn")

    def hang(plate, above=0.3):
        """A screw straight above the plate's centre, so that it hangs still on it alone."""
        return L.screw(round(plate.centre[0], 3), round(plate.centre[1] + above, 3))
    grass = L.plate("I9", 0, -5.0, layer=1, colour="green")
    # the legs hang from screws through the body, so that nothing below it would catch it as it falls
    legs = [L.plate("I3", x, -2.7, angle=90, layer=2 + k % 2, colour="brown2", sx=0.85, sy=0.85)
            for k, x in enumerate((-1.6, -0.85, 0.2, 0.95))]
    L.plate("RECTANGLE_3X4", -0.3, -1.0, angle=90, layer=4, colour="brown", sx=0.9, sy=0.9)
    shoulder, crown = (1.0, -0.4), (2.3, 1.8)
    L.bar("I4", shoulder, crown, layer=5, colour="brown", sx=0.85, sy=0.85)
    L.plate("CIRCLE_2", *crown, layer=6, colour="brown", sx=0.85, sy=0.85)
    ear = L.plate("TRIANGLE_1", 1.75, 2.65, angle=25, layer=7, colour="brown2", sx=0.6, sy=0.6)
    spots = [L.plate("CIRCLE_2", x, y, layer=5, colour="yellow", sx=0.4, sy=0.4) for x, y in ((-1.3, -0.5),
                                                                                              (-0.2, -0.3))]
    tail = L.plate("TRIANGLE_1", -2.35, 0.1, angle=120, layer=7, colour="brown2", sx=0.6, sy=0.6)
    firs = [L.plate("SPECIAL_25", x, y, layer=8, colour="green", sx=0.7, sy=0.7) for x, y in ((-3.5, 3.0),
                                                                                            (3.5, 4.1))]
    flowers = [L.plate("SPECIAL_8", x, -3.4, layer=8, colour="pink", sx=0.6, sy=0.6) for x in (-3.4, 3.3)]
    L.screws_on(grass, (-3.9, 0), (3.9, 0))
    for leg in legs:
        L.screw(leg.x, -1.9)
    L.screw(*shoulder)
    L.screw(*crown, lock=RED_LOCK, key=(3.5, 1.9))
    hang(ear, 0.15)
    for spot in spots:
        L.screws_on(spot, (0, 0))
    hang(tail, 0.15)
    for fir in firs:
        hang(fir)
    for flower in flowers:
        hang(flower, 0.6)
    L.hole(-1.2, 2.6)
    L.hole(0.2, 4.6)
    L.hole(-4.1, 0.9, ad=True)
    L.hole(-3.5, 2.55)
    L.hole(3.5, 3.65)
    L.hole(-3.4, -3.85)
    L.hole(3.3, -3.85)
    L.hole(0, -5.0)
    return L



@layout
def level_41():
    """A ladybird climbing a leaf stem: its round red back with dark spots on four legs, its head with two
    bright eyes, leaves in the corners and flowers beside it, the sun above. The head is locked; its key lies
    beside it, below the upper left leaf."""
    L = Layout(41, NORMAL, "ladybird")

    def hang(plate, above=0.3):
        """A screw straight above the plate's centre, so that it hangs still on it alone."""
        return L.screw(round(plate.centre[0], 3), round(plate.centre[1] + above, 3))
    stem = L.plate("I9", 0, -5.0, layer=1, colour="green")
    # the legs hang from screws through the back, so that nothing below it would catch it as it falls
    legs = [L.plate("I3", x, -2.4, angle=90, layer=2 + k % 2, colour="violet", sx=0.8, sy=0.8)
            for k, x in enumerate((-1.2, -0.4, 0.4, 1.2))]
    L.plate("CIRCLE_4", 0, -0.5, layer=4, colour="red")
    spots = [L.plate("CIRCLE_2", x, y, layer=5, colour="violet", sx=0.45, sy=0.45)
             for x, y in ((-1.0, 0.3), (1.0, 0.3), (0.0, -0.7))]
    head = L.plate("CIRCLE_2", 0, 2.1, layer=6, colour="blue", sx=0.9, sy=0.9)
    eyes = [L.plate("CIRCLE_2", x, 1.95, layer=7, colour="yellow", sx=0.4, sy=0.4) for x in (-0.45, 0.45)]
    leaves = [L.plate("SPECIAL_7", x, y, angle=a, layer=3, colour="green", sx=s, sy=s)
              for x, y, a, s in ((-3.3, 3.7, 35, 0.9), (3.4, 4.2, -30, 0.9), (-3.1, -2.9, 80, 0.8),
                                 (3.1, -2.9, -80, 0.8))]
    flowers = [L.plate("SPECIAL_8", x, y, layer=8, colour="pink", sx=0.55, sy=0.55)
               for x, y in ((-3.5, 0.8), (3.5, 1.0))]
    sun = L.plate("Star", 0, 4.5, layer=8, colour="orange", sx=0.5, sy=0.5)
    L.screws_on(stem, (-3.9, 0), (3.9, 0))
    for leg in legs:
        L.screw(leg.x, -1.6)
    for spot in spots:
        L.screws_on(spot, (0, 0))
    L.screw(0, 2.5, lock=RED_LOCK, key=(-2.2, 1.9))
    for eye in eyes:
        L.screws_on(eye, (0, 0))
    for leaf in leaves:
        hang(leaf, 0.2)
    for flower in flowers:
        hang(flower, 0.4)
    hang(sun, 0.3)
    L.hole(-1.6, 3.2)
    L.hole(1.7, 2.9)
    L.hole(4.1, -0.9, ad=True)
    # under the leaves and the flowers: room for screws once those have gone
    L.hole(-3.3, 3.25)
    L.hole(3.4, 3.75)
    L.hole(-3.5, -0.1)
    L.hole(0, -5.0)
    return L


@layout
def level_207():
    """A beehive in a meadow: a straw skep of six rings narrowing to its top with a dark door at its foot,
    three bees with pale wings buzzing over it, flowers on either side and the sun in the corner. Two rings are
    locked; the keys lie in the open air beside the hive."""
    L = Layout(207, SUPER_HARD, "beehive")

    def hang(plate, above=0.3):
        """A screw straight above the plate's centre, so that it hangs still on it alone."""
        return L.screw(round(plate.centre[0], 3), round(plate.centre[1] + above, 3))
    ground = L.plate("I9", 0, -5.0, layer=1, colour="green")
    # wide rings low, narrow ones above: a ring set free falls clear of the screws of the rings below it
    rings = [L.plate(kind, 0, y, layer=2 + k % 2, colour=("yellow", "orange")[k % 2])
             for k, (kind, y) in enumerate((("I6", -3.6), ("I6", -2.8), ("I5", -2.0), ("I5", -1.2), ("I4", -0.4),
                                             ("I3", 0.4)))]
    door = L.plate("CIRCLE_2", 0, -3.6, layer=4, colour="brown", sx=0.55, sy=0.55)
    flowers = [L.plate("SPECIAL_8", 3.7 * s, -1.6, layer=5, colour=("pink", "violet")[s > 0], sx=0.55, sy=0.55)
               for s in (-1, 1)]
    bees = [(-2.7, 2.6), (2.2, 2.9), (-0.3, 4.1)]
    bodies = [L.plate("CIRCLE_2", x, y, layer=6, colour="yellow", sx=0.7, sy=0.7) for x, y in bees]
    wings = [L.plate("CIRCLE_2", x + dx, y + 0.8, layer=7, colour="turquoise", sx=0.5, sy=0.5)
             for x, y in bees for dx in (-0.55, 0.55)]
    sun = L.plate("CIRCLE_3", 3.7, 4.75, layer=6, colour="orange", sx=0.6, sy=0.6)
    leaves = [L.plate("SPECIAL_7", 3.7 * s, 1.3, angle=60 * s, layer=4, colour="green", sx=0.7, sy=0.7)
              for s in (-1, 1)]
    L.screws_on(ground, (-3.9, 0), (3.9, 0))
    for ring, x in zip(rings, (2.3, 1.8, 1.4, 1.9, 1.3, 0.95)):
        L.screw(-x, ring.y)
        L.screw(x, ring.y)
    L.screws[2 + 2 * 1 + 1].update(lock=BLUE_LOCK, key=(2.4, 0.9))
    L.screws[2 + 2 * 4].update(lock=RED_LOCK, key=(-2.3, 0.7))
    L.screws_on(door, (0, 0))
    for flower in flowers:
        hang(flower, 0.4)
    for plate in bodies + wings:
        L.screws_on(plate, (0, 0))
    hang(sun, 0.3)
    for leaf in leaves:
        hang(leaf, 0.2)
    L.hole(-1.3, 1.5)
    L.hole(1.3, 1.9)
    L.hole(-4.1, -3.6, ad=True)
    # under the right flower: room for one screw once it has gone
    L.hole(3.7, -2.1)
    L.hole(0, -5.0)
    return L

@layout
def level_205():
    """A volcano erupting: a flame leaps from its crater, lava runs down both flanks and drops of it fly, two
    clouds of smoke drift over it; fir trees and green hills on either side. The flame and the right cloud are
    locked; their keys lie in the paths of the two lower drops."""
    L = Layout(205, HARD, "volcano")

    def hang(plate, above=0.35):
        """A screw straight above the plate's centre, so that it hangs still on it alone."""
        return L.screw(round(plate.centre[0], 3), round(plate.centre[1] + above, 3))
    ground = L.plate("I9", 0, -5.0, layer=1, colour="green")
    L.plate("TRIANGLE_2", 0, -2.54, layer=2, colour="brown", sx=1.7, sy=1.7)
    hills = [L.plate("HalfCircle", 3.05 * s, -3.9, layer=3, colour="green", sx=1.1, sy=1.1) for s in (-1, 1)]
    vent = (0.0, -0.4)
    for s in (-1, 1):
        L.bar("I4", vent, (1.45 * s, -3.0), layer=4 + (s > 0), colour=("orange", "red")[s > 0])
    flame = L.plate("SPECIAL_22", 0, 2.0, layer=6, colour="orange", sx=0.9, sy=0.9)
    smoke = [L.plate("Cloud", -2.6, 4.3, layer=7, colour="violet", sx=0.8, sy=0.8),
             L.plate("Cloud_1", 2.7, 4.5, layer=7, colour="violet", sx=0.9, sy=0.9)]
    drops = [L.plate("Water", x, y, angle=a, layer=8, colour="red", sx=0.6, sy=0.6)
             for x, y, a in ((-2.3, 2.0, 30), (2.4, 2.4, -30), (0.0, 4.6, 0))]
    firs = [L.plate("SPECIAL_25", 3.5 * s, -0.5, layer=9, colour="green", sx=0.7, sy=0.7) for s in (-1, 1)]
    L.screws_on(ground, (-4.0, 0), (4.0, 0))
    for hill in hills:
        L.screws_on(hill, (-0.9, -0.2), (0.9, -0.2))
    L.screw(*vent)
    for s in (-1, 1):
        L.screw(1.45 * s, -3.0)
    hang(flame, 0.4)
    L.screws[-1].update(lock=RED_LOCK, key=(-2.3, 0.2))
    for cloud in smoke:
        L.screw(round(cloud.x - 0.9, 3), cloud.y)
        L.screw(round(cloud.x + 0.9, 3), cloud.y)
    L.screws[-2].update(lock=BLUE_LOCK, key=(2.4, 0.6))
    for drop in drops:
        hang(drop, 0.25)
    for fir in firs:
        hang(fir)
    L.hole(-4.0, 2.9)
    L.hole(4.1, 1.6)
    L.hole(-4.1, 0.9, ad=True)
    L.hole(-2.6, 4.3)
    L.hole(3.05, -4.0)
    # under the right tree: room for a screw once it has gone
    L.hole(3.5, -1.2)
    return L


@draft
def level_204_castle():
    """A castle by night: two towers with pointed roofs, the keep between them, a wall with battlements and an
    arched gate over the moat, the moon and a star. The keep's roof and the gate are locked; their keys lie
    under the star and under the moon."""
    L = Layout(204, HARD, "castle")
    towers = [L.plate("RECTANGLE_3X5", 3.0 * s, -1.5, layer=1, colour="brown") for s in (-1, 1)]
    roofs = [L.plate("TRIANGLE_1", 3.0 * s, 1.75, layer=3, colour="red") for s in (-1, 1)]
    keep = L.plate("SQUARE_3X3", 0, 0.2, layer=1, colour="brown")
    L.plate("TRIANGLE_2", 0, 2.75, layer=7, colour="red")
    wall = L.plate("I6", 0, -2.2, layer=2, colour="orange")
    L.plate("U_3x3", 0, -3.2, angle=180, layer=4, colour="brown2")
    windows = [L.plate("CIRCLE_2", x, y, layer=5, colour="yellow", sx=0.4, sy=0.4)
               for x, y in ((-3.0, -0.8), (3.0, -0.8), (0, 0.6))]
    merlons = [L.plate("SQUARE_2X2", x, -1.45, layer=3, colour="orange", sx=0.45, sy=0.45) for x in (-1.1, 1.1)]
    moat = L.plate("I9", 0, -5.1, layer=6, colour="blue")
    moon = L.plate("CIRCLE_2", 3.6, 4.5, layer=4, colour="yellow", sx=0.75, sy=0.75)
    star = L.plate("Star", -3.6, 4.5, layer=4, colour="yellow", sx=0.5, sy=0.5)
    for s in (-1, 1):
        L.screw(3.0 * s, -3.4)
        L.screw(2.55 * s, 1.4)
        L.screw(3.45 * s, 1.4)
    for window in windows:
        L.screws_on(window, (0, 0))
    L.screw(-0.85, -0.7)
    L.screw(0.85, -0.7)
    L.screw(0, 3.6, lock=RED_LOCK, key=(-4.1, 3.05))
    L.screw(-0.7, 2.1)
    L.screw(0.7, 2.1)
    L.screws_on(wall, (-2.5, 0), (0, 0), (2.5, 0))
    L.screw(-1.0, -4.3)
    L.screw(1.0, -4.3, lock=BLUE_LOCK, key=(4.25, 3.1))
    for merlon in merlons:
        L.screws_on(merlon, (0, 0))
    L.screws_on(moat, (-3.8, 0), (3.8, 0))
    L.screw(*centroid(moon.outline))
    L.screw(*centroid(star.outline))
    L.hole(-1.2, 5.3)
    L.hole(1.2, 5.3)
    L.hole(0, 5.3, ad=True)
    L.hole(0, -0.4)
    L.hole(-3.4, -1.6)
    L.hole(3.4, -1.6)
    L.hole(0, -5.1)
    return L


@layout
def level_27():
    """A ship's anchor on the sea bed, a rope running from its ring."""
    L = Layout(27, NORMAL, "anchor")
    shank = L.plate("I7", 0, 0.2, angle=90, layer=2, colour="blue")
    ring = L.plate("DONUT", 0, 4.0, layer=3, colour="blue", sx=0.7, sy=0.7)
    stock = L.plate("I4", 0, 2.5, layer=4, colour="violet")
    arms = [L.bar("I4", (0, -2.8), (2.45 * s, -1.05), layer=3 + (s > 0), colour="blue") for s in (-1, 1)]
    flukes = []
    for s, arm in zip((-1, 1), arms):
        # each fluke hangs by its centre on the arm's tip screw
        tip = L.at(arm, (1.5, 0))
        probe = Plate("TRIANGLE_1", 0, 0, -35 * s, 5, "violet", 0.6, 0.6)
        flukes.append(L.plate("TRIANGLE_1", round(tip[0] - probe.centre[0], 3), round(tip[1] - probe.centre[1], 3),
                              angle=-35 * s, layer=5, colour="violet", sx=0.6, sy=0.6))
    crown = L.plate("CIRCLE_2", 0, -2.8, layer=5, colour="violet", sx=0.6, sy=0.6)
    joints = ((-1.25, 4.3), (-2.95, 3.25), (-3.6, 1.36), (-3.85, -0.62))
    rope = [L.bar("I3", joints[k], joints[k + 1], layer=(1, 6, 1)[k], colour="brown") for k in range(3)]
    bed = L.plate("I9", 0, -4.95, layer=7, colour="green")
    L.screw(0, 4.6)
    L.screws_on(shank, (1.5, 0), (-1.0, 0))
    L.screws_on(stock, (-1.5, 0), (1.5, 0))
    L.screws_on(crown, (0, 0))
    for arm in arms:
        L.screws_on(arm, (1.5, 0))
    for joint in joints:
        L.screw(*joint)
    L.screws_on(bed, (-4.0, 0), (4.0, 0))
    L.hole(2.6, 4.4)
    L.hole(3.8, 3.2)
    L.hole(3.6, 5.2, ad=True)
    L.hole(0, 0.45)
    L.hole(1.5, -4.95)
    return L


@layout
def level_28():
    """A woven diamond lattice: four bars each way, screwed at every other crossing, a small diamond in each
    corner."""
    L = Layout(28, NORMAL, "woven lattice")
    step, centre = 1.6, (0, 0.2)
    u, v = (math.sqrt(0.5), math.sqrt(0.5)), (-math.sqrt(0.5), math.sqrt(0.5))

    def crossing(i, j):
        a, b = (i - 1.5) * step, (j - 1.5) * step
        return round(centre[0] + a * v[0] + b * u[0], 3), round(centre[1] + a * v[1] + b * u[1], 3)
    for i in range(4):
        a, b = crossing(i, 0), crossing(i, 3)
        L.plate("I6", round((a[0] + b[0]) / 2, 3), round((a[1] + b[1]) / 2, 3), angle=45, layer=1 + 2 * i,
                colour="orange")
    for j in range(4):
        a, b = crossing(0, j), crossing(3, j)
        L.plate("I6", round((a[0] + b[0]) / 2, 3), round((a[1] + b[1]) / 2, 3), angle=-45, layer=2 + 2 * j,
                colour="blue")
    for i in range(4):
        for j in range(4):
            if (i + j) % 2 == 0:
                L.screw(*crossing(i, j))
    for x, y in ((-3.8, 4.4), (3.8, 4.4), (-3.8, -4.4), (3.8, -4.4)):
        L.plate("SQUARE_2X2", x, y, angle=45, layer=9, colour="violet", sx=0.6, sy=0.6)
        L.screw(x, y)
    L.hole(-1.0, 5.2)
    L.hole(1.0, 5.2)
    L.hole(0, -4.9, ad=True)
    for i in range(4):
        for j in range(4):
            if (i + j) % 2 and (i, j) not in ((0, 3), (3, 0)):
                L.hole(*crossing(i, j))
    return L


@layout
def level_31():
    """A fox sitting in the grass at night: its body and pale chest, its head with dark eyes and nose, the
    long tail with a pale tip curled round its feet, a tuft of grass, fir trees on both sides and a star
    above. The nose is locked; its key lies below the young fir, which passes it on its way down."""
    L = Layout(31, NORMAL, "fox")
    grass = L.plate("I9", 0, -5.0, layer=1, colour="green")
    body = L.plate("HalfEgg", -0.8, -2.4, layer=2, colour="orange", sx=1.5, sy=1.5)
    tail = L.plate("SPECIAL_16", 2.3, -3.75, layer=3, colour="orange3", sx=0.9, sy=0.9)
    chest = L.plate("SPECIAL_19", -0.8, -2.3, layer=4, colour="yellow", sx=0.8, sy=0.8)
    tip = L.plate("CIRCLE_2", *L.at(tail, (1.4, 0.6)), layer=4, colour="yellow", sx=0.5, sy=0.5)
    head = L.plate("SPECIAL_24", -0.8, 0.7, layer=5, colour="orange", sx=1.15, sy=1.15)
    eyes = [L.plate("CIRCLE_2", x, 1.2, layer=6, colour="brown2", sx=0.45, sy=0.45) for x in (-1.4, -0.2)]
    nose = L.plate("CIRCLE_2", -0.8, 0.0, layer=6, colour="brown2", sx=0.4, sy=0.4)
    fir = L.plate("SPECIAL_25", 3.2, 1.6, layer=7, colour="green", sx=0.9, sy=0.9)
    young = L.plate("SPECIAL_25", -3.5, -0.4, layer=7, colour="green", sx=0.7, sy=0.7)
    tuft = L.plate("Wave_1", -2.9, -4.0, layer=3, colour="green", sx=0.75, sy=0.75)
    star = L.plate("Star", -3.5, 4.5, layer=8, colour="yellow", sx=0.5, sy=0.5)
    L.screws_on(grass, (-3.9, 0), (3.9, 0))
    L.screw(-2.0, -3.4)
    L.screw(0.4, -3.4)
    L.screws_on(tail, (-1.4, -0.62))
    L.screws_on(tip, (0, 0))
    L.screw(-0.8, -1.7)
    L.screw(-1.7, 0.4)
    L.screw(0.1, 0.4)
    for eye in eyes:
        L.screws_on(eye, (0, 0))
    L.screws_on(nose, (0, 0))
    L.screws[-1].update(lock=RED_LOCK, key=(-3.9, -2.6))
    L.screw(3.2, 2.0)
    L.screw(-3.5, -0.1)
    L.screws_on(tuft, (-1.3, -0.4), (1.3, -0.4))
    L.screw(star.centre[0], round(star.centre[1] + 0.3, 3))
    L.hole(-3.8, 2.2)
    L.hole(1.8, 4.6)
    L.hole(3.8, 4.8, ad=True)
    L.hole(-0.8, -3.6)
    L.hole(2.3, -3.75)
    L.hole(3.2, 0.9)
    L.hole(1.5, 2.5)
    return L


@draft
def level_31_face():
    """A fox's face: pointed ears, pale cheeks, whiskers and a dark nose, its chest below. The nose is locked;
    the key lies under the left whiskers."""
    L = Layout(31, NORMAL, "fox")
    L.plate("TRIANGLE_2", 0, 0.8, angle=180, layer=1, colour="orange", sx=1.5, sy=1.5)
    for s in (-1, 1):
        ear = L.plate("TRIANGLE_1", 1.75 * s, 3.3, angle=-12 * s, layer=2, colour="orange2")
        upper = L.at(ear, (0, 0.45))
        probe = Plate("TRIANGLE_1", 0, 0, -12 * s, 3, "brown2", 0.5, 0.5)
        L.plate("TRIANGLE_1", round(upper[0] - probe.centre[0], 3), round(upper[1] - probe.centre[1], 3),
                angle=-12 * s, layer=3, colour="brown2", sx=0.5, sy=0.5)
        L.screw(*upper)
        L.screw(*L.at(ear, (0, -0.5)))
    for s in (-1, 1):
        probe = Plate("TRIANGLE_1", 0, 0, 180, 2, "yellow", 0.75, 0.75)
        cheek = (0.95 * s, -0.05)
        L.plate("TRIANGLE_1", round(cheek[0] - probe.centre[0], 3), round(cheek[1] - probe.centre[1], 3), angle=180,
                layer=2, colour="yellow", sx=0.75, sy=0.75)
        L.screw(*cheek)
        L.plate("CIRCLE_2", 0.9 * s, 1.35, layer=4, colour="brown2", sx=0.35, sy=0.35)
        L.screw(0.9 * s, 1.35)
    L.plate("CIRCLE_2", 0, -1.05, layer=4, colour="brown2", sx=0.45, sy=0.45)
    L.screw(0, -1.05, lock=RED_LOCK, key=(-3.3, -1.85))
    for s in (-1, 1):
        whisker = L.bar("I3", (1.95 * s, -0.75), (3.9 * s, -0.3), layer=5, colour="brown2")
        L.screws_on(whisker, (-1, 0), (1, 0))
    L.plate("HalfCircle", 0, -4.2, layer=3, colour="orange", sx=1.6, sy=1.6)
    L.screw(-1.6, -4.85)
    L.screw(0.9, -3.55)
    L.hole(0, 4.3)
    L.hole(-3.9, 2.2)
    L.hole(3.9, 2.2, ad=True)
    L.hole(0, 0.35)
    L.hole(-0.2, -4.6)
    return L


@layout
def level_29():
    """Diamonds within diamonds: a frame of four long bars, a smaller frame turned inside it, a gem at the
    centre and one at each point of the frame."""
    L = Layout(29, NORMAL, "diamonds")
    centre = (0, 0.2)

    def corner(r, angle):
        a = math.radians(angle)
        return round(centre[0] + r * math.cos(a), 3), round(centre[1] + r * math.sin(a), 3)
    outer = [corner(3.536, a) for a in (90, 180, 270, 0)]
    for k in range(4):
        L.bar("I6", outer[k], outer[(k + 1) % 4], layer=1 + k % 2 * 2, colour="blue")
    inner = [corner(1.414, a) for a in (45, 135, 225, 315)]
    for k in range(4):
        L.bar("I3", inner[k], inner[(k + 1) % 4], layer=2 + k % 2 * 2, colour="turquoise")
    L.plate("SQUARE_2X2", *centre, angle=45, layer=5, colour="yellow", sx=0.7, sy=0.7)
    for point in outer:
        L.plate("SQUARE_2X2", *point, angle=45, layer=6, colour="violet", sx=0.55, sy=0.55)
        L.screw(*point)
    for point in inner:
        L.screw(*point)
    L.screw(centre[0], centre[1] + 0.35)
    L.screw(centre[0], centre[1] - 0.35)
    L.hole(-3.7, 4.7)
    L.hole(3.7, 4.7)
    L.hole(3.7, -4.3, ad=True)
    L.hole(*corner(1.5, 90))
    L.hole(*corner(1.5, 270))
    return L


@layout
def level_30():
    """Three tulips in a flower bed: cups of red, pink and orange on tall stems, a leaf or two on each, a tuft
    of grass at their feet. The pink cup is locked; its key lies where the middle stem's lower leaf swings."""
    L = Layout(30, NORMAL, "tulips")
    bed = L.plate("I9", 0, -5.0, layer=1, colour="brown")
    tuft = L.plate("Wave_1", 0, -3.9, layer=2, colour="green", sx=0.75, sy=0.75)
    # (x, the cup's height, the stem and its reach, the leaves: their side, height on the stem and layer, the
    # cup's layer and colour)
    tulips = ((-2.9, 1.7, "I5", 4.0, ((-1, -1.0, 4),), 6, "red"),
              (0.0, 3.4, "I6", 5.0, ((-1, -1.7, 4), (1, 0.3, 5)), 7, "pink"),
              (2.9, 0.9, "I4", 3.0, ((1, -2.3, 4),), 8, "orange"))
    for x, top, stem, reach, leaves, layer, colour in tulips:
        upper = (x, round(top - 1.25, 3))
        lower = (x, round(upper[1] - reach, 3))
        L.bar(stem, upper, lower, layer=3, colour="green")
        L.screw(*upper)
        L.screw(*lower)
        for side, y, leaf_layer in leaves:
            turn = 90 - 40 * side
            along = (math.cos(math.radians(turn)), math.sin(math.radians(turn)))
            L.plate("SPECIAL_7", round(x + 0.9 * along[0], 3), round(y + 0.9 * along[1], 3), angle=turn,
                    layer=leaf_layer, colour="green", sx=0.9, sy=0.9)
            L.screw(x, y)
            L.screw(round(x + 1.8 * along[0], 3), round(y + 1.8 * along[1], 3))
        L.plate("Crown", x, top, layer=layer, colour=colour, sx=0.7, sy=0.7)
    L.screws_on(bed, (-3.9, 0), (3.9, 0))
    L.screws_on(tuft, (-1.3, -0.4), (1.3, -0.4))
    L.screw(-2.9, 2.05)
    L.screw(0.0, 3.75, lock=RED_LOCK, key=(-1.5, -2.25))
    L.screw(2.9, 1.25)
    L.hole(-3.4, 4.6)
    L.hole(3.3, 4.2)
    L.hole(1.6, 5.2, ad=True)
    # under the bed and the cups: room for the screws once those have gone
    L.hole(0, -4.6)
    L.hole(-2.0, -5.0)
    L.hole(2.0, -5.0)
    L.hole(-2.9, 1.35)
    L.hole(2.9, 0.6)
    return L


@draft
def level_30_tent():
    """A tent under the stars: its pole and pennant, a fir tree beside it, a campfire and the grass."""
    L = Layout(30, NORMAL, "tent")
    tent = L.plate("TRIANGLE_2", -0.9, -2.0, layer=1, colour="orange", sx=1.4, sy=1.4)
    door = L.plate("TRIANGLE_1", -0.9, -2.85, layer=2, colour="brown2", sx=0.65, sy=0.65)
    pole = L.bar("I3", (-0.9, 0.15), (-0.9, 2.15), layer=2, colour="brown2")
    pennant = L.plate("TRIANGLE_1", -0.25, 1.75, angle=-90, layer=3, colour="red", sx=0.45, sy=0.45)
    trunk = L.plate("I3", 3.3, -3.6, angle=90, layer=1, colour="brown")
    firs = [L.plate("TRIANGLE_1", 3.3, y, layer=2 + k, colour="green", sx=s, sy=s)
            for k, (y, s) in enumerate(((-1.7, 1.0), (-0.1, 0.85), (1.3, 0.7)))]
    stars = [L.plate("Star", x, y, layer=5, colour="yellow", sx=0.45, sy=0.45) for x, y in ((-3.4, 4.2), (1.6, 4.6))]
    moon = L.plate("CIRCLE_2", 3.6, 4.1, layer=5, colour="yellow", sx=0.7, sy=0.7)
    grass = L.plate("I9", 0, -5.05, layer=6, colour="green")
    L.screw(-1.8, -2.6)
    L.screw(0.0, -2.6)
    L.screw(*centroid(door.outline))
    L.screws_on(pole, (-1, 0), (1, 0))
    L.screw(*centroid(pennant.outline))
    L.screws_on(trunk, (-0.7, 0), (0.6, 0))
    for fir in firs:
        L.screw(*centroid(fir.outline))
    for plate in stars:
        L.screw(*centroid(plate.outline))
    L.screws_on(moon, (0, 0))
    L.screws_on(grass, (-4.0, 0), (4.0, 0))
    L.hole(-3.6, 2.0)
    L.hole(1.2, 2.6)
    L.hole(-3.8, -0.6, ad=True)
    L.hole(-0.9, -1.3)
    L.hole(-0.2, -1.9)
    return L



def hang_at(L, plate, above=0.3):
    """A screw straight above the plate's centre, so that it hangs still on it alone."""
    return L.screw(round(plate.centre[0], 3), round(plate.centre[1] + above, 3))


def clean(L, p, inner=0.33, outer=0.26):
    """Whether a screw at p holds well in every plate it cuts: well inside each plate it lies on, well clear of
    the rest, so that no hole opens into a notch."""
    for plate in L.plates:
        d = distance(p, plate.outline)
        if d == 0:
            edge = min(segment_distance(p, plate.outline[k], plate.outline[k - 1]) for k in range(len(plate.outline)))
            if edge < inner:
                return False
        elif d < outer:
            return False
    return True


def ring_spots(L, plate, centre, radii, angles, taken=()):
    """Points on a ring (given in board units around `centre`) where a screw holds cleanly in every plate it
    cuts and lies inside `plate`, at least 0.65 from the board points already taken."""
    found = []
    for a in angles:
        for r in radii:
            p = (round(centre[0] + r * math.cos(math.radians(a)), 3), round(centre[1] + r * math.sin(math.radians(a)), 3))
            if inside(p, plate.outline) and clean(L, p) and all(math.dist(p, q) >= 0.65 for q in taken):
                found.append(p)
    return found


def pin(L, plate, *points, reach=0.7, lock=0, key=None):
    """Screws at the clean points nearest to these (given in the plate's own grid): inside the plate, holding
    cleanly in every plate they cut, and apart from the board points there are."""
    taken = [(h["x"], h["y"]) for h in L.holes] + [(s["x"], s["y"]) for s in L.screws]
    made = []
    for point in points:
        want = plate.place(point)
        best = None
        steps = int(reach / 0.05)
        for i in range(-steps, steps + 1):
            for j in range(-steps, steps + 1):
                p = (round(want[0] + 0.05 * i, 3), round(want[1] + 0.05 * j, 3))
                d = math.dist(p, want)
                if d > reach or (best and d >= best[0]):
                    continue
                if inside(p, plate.outline) and clean(L, p) and all(math.dist(p, q) >= 0.65 for q in taken):
                    best = (d, p)
        if best is None and "--loose" in sys.argv:  # composing: sketch it anyway, the checks will name it
            best = (0, (round(want[0], 3), round(want[1], 3)))
        if best is None:
            raise ValueError(f"no clean place for a screw on {plate.kind} near {want}")
        made.append(L.screw(*best[1], lock=lock, key=key))
        taken.append(best[1])
    return made


@layout
def level_42():
    """A squirrel on a branch, holding an acorn: its bushy tail curled up behind it, its round head with two
    ears and a dark eye, a pale belly; an oak trunk on the right with its leaves, acorns falling and the sun.
    The head is locked; its key lies under the oak's leaves."""
    L = Layout(42, NORMAL, "squirrel")
    branch = L.plate("I9", 0, -4.6, layer=1, colour="brown2")
    tail = L.plate("Water", -2.2, -0.7, angle=30, layer=2, colour="orange", sx=1.45, sy=1.45)
    trunk = L.plate("I7", 4.1, 0.6, angle=90, layer=2, colour="brown2")
    body = L.plate("HalfEgg", 0.5, -2.55, layer=3, colour="brown", sx=1.25, sy=1.25)
    belly = L.plate("CIRCLE_2", 1.1, -2.55, layer=4, colour="yellow", sx=0.75, sy=0.75)
    head = L.plate("CIRCLE_3", 1.5, 0.35, layer=5, colour="brown", sx=0.75, sy=0.75)
    ears = [L.plate("TRIANGLE_1", x, 1.7, angle=a, layer=6, colour="orange", sx=0.45, sy=0.45)
            for x, a in ((0.8, 25), (2.2, -25))]
    eye = L.plate("CIRCLE_2", 2.0, 0.6, layer=7, colour="violet", sx=0.4, sy=0.4)
    nut = L.plate("HalfEgg", 2.9, -1.75, angle=180, layer=6, colour="brown2", sx=0.7, sy=0.7)
    cap = L.plate("HalfCircle", 2.9, -0.75, layer=7, colour="brown", sx=0.6, sy=0.6)
    leaves = [L.plate("Cloud", 2.9, 4.55, layer=8, colour="green", sx=0.8, sy=0.8),
              L.plate("Cloud_1", -0.4, 4.7, layer=8, colour="green", sx=0.7, sy=0.7)]
    acorns = [L.plate("SPECIAL_19", x, y, angle=180, layer=6, colour="brown2", sx=0.4, sy=0.4)
              for x, y in ((-0.5, 2.6), (3.0, 2.3))]
    sun = L.plate("CIRCLE_3", -3.5, 4.5, layer=7, colour="yellow", sx=0.6, sy=0.6)
    L.screws_on(branch, (-3.9, 0), (3.9, 0))
    L.screws_on(tail, (0, -1.0), (0, 0.9))
    L.screws_on(trunk, (-2.9, 0), (1.0, 0))
    L.screws_on(body, (-0.9, -0.5), (-0.1, 0.75))
    L.screws_on(belly, (0, 0))
    L.screws_on(head, (-0.7, 0.3), (0.5, -0.8))
    for ear in ears:
        hang_at(L, ear, 0.1)
    L.screws_on(eye, (0, 0))
    hang_at(L, nut, 0.2)
    L.screws_on(cap, (0, 0.3))
    L.screws_on(leaves[0], (-1.0, 0.0), (1.0, 0.0))
    L.screws_on(leaves[1], (-0.9, 0.0), (0.9, 0.0))
    for acorn in acorns:
        hang_at(L, acorn, 0.15)
    L.screws_on(sun, (0, 0))
    L.screws[L.screws.index(next(s for s in L.screws if s["x"] == round(head.place((-0.7, 0.3))[0], 3)))].update(
        lock=RED_LOCK, key=(2.0, 3.3))
    L.hole(-1.4, 2.9)
    L.hole(-3.9, 3.0, ad=True)
    L.hole(0.2, -0.3)
    L.hole(-2.6, -1.0)
    L.hole(4.1, 3.9)
    # high in the sky, where nothing falls onto a screw parked there
    L.hole(-2.1, 4.1)
    return L


@draft
def level_43_rainbow():
    """A rainbow over green hills: five bands of colour, each an arch laid just below the last, a cloud at
    either foot, the sun and a cloud in the sky, a fir tree and flowers on the hills. An ad hole waits in the
    sky."""
    L = Layout(43, NORMAL, "rainbow")
    bands = [L.plate("SPECIAL_30", 0, y, layer=1 + k, colour=colour, sx=1.6, sy=1.6)
             for k, (y, colour) in enumerate(((2.75, "red"), (2.1, "orange"), (1.45, "yellow"), (0.8, "turquoise"),
                                              (0.15, "blue")))]
    hills = [L.plate("HalfCircle", -2.3, -4.4, layer=6, colour="green", sx=1.55, sy=1.55),
             L.plate("HalfCircle", 2.5, -4.35, layer=7, colour="green2" if False else "green", sx=1.45, sy=1.45)]
    clouds = [L.plate("Cloud", 2.55 * s, -1.35, layer=8, colour="turquoise" if False else "blue", sx=0.65, sy=0.65)
              for s in (-1, 1)]
    sun = L.plate("CIRCLE_3", -3.65, 4.6, layer=6, colour="yellow", sx=0.62, sy=0.62)
    sky = L.plate("Cloud_1", 3.3, 4.75, layer=7, colour="turquoise", sx=0.7, sy=0.7)
    fir = L.plate("SPECIAL_25", 3.1, -2.7, layer=9, colour="green", sx=0.55, sy=0.55)
    flowers = [L.plate("SPECIAL_35", x, y, layer=9, colour="pink", sx=0.42, sy=0.42) for x, y in ((-3.1, -3.8),
                                                                                                  (-1.6, -4.0))]
    # each band on its crest and on one flank, the flanks taken in turn; a screw where two bands overlap holds
    # both
    taken = []
    for k, band in enumerate(bands):
        centre = (0, band.y - 0.9 * 1.6)
        radii = [1.76 + 0.05 * t for t in range(28)]
        crest = ring_spots(L, band, centre, radii, [90], taken)
        flank = ring_spots(L, band, centre, radii, range(10, 80, 5) if k % 2 else range(170, 100, -5), taken + crest[:1])
        for p in crest[:1] + flank[:1]:
            L.screw(*p)
            taken.append(p)
    for hill in hills:
        pin(L, hill, (-0.9, -0.1), (0.9, -0.1))
    for cloud in clouds:
        pin(L, cloud, (-0.9, 0.0), (0.9, 0.0))
    pin(L, sun, (0, 0))
    pin(L, sky, (-0.8, 0), (0.8, 0))
    hang_at(L, fir, 0.3)
    for flower in flowers:
        pin(L, flower, (0, 0))
    L.hole(0, 5.2)
    L.hole(-1.7, 5.1, ad=True)
    L.hole(0.0, -2.3)
    L.hole(-2.3, -4.9)
    return L


@layout
def level_44():
    """A lion sitting up: its shaggy mane round a golden face with dark eyes and a pale muzzle, two round ears,
    a crown above; its body and two front paws below, its tail curling up with a dark tuft, flowers in the
    grass, stars and a cloud in the sky. The crown is locked; its key lies under the cloud."""
    L = Layout(44, NORMAL, "lion")
    body = L.plate("HalfEgg", 0, -3.75, layer=1, colour="orange", sx=1.55, sy=1.45)
    mane = L.plate("SPECIAL_12", 0, 1.25, layer=2, colour="orange2", sx=1.55, sy=1.55)
    paws = [L.plate("CIRCLE_2", x, -4.85, layer=2, colour="yellow", sx=0.6, sy=0.6) for x in (-1.15, 1.15)]
    face = L.plate("CIRCLE_3", 0, 0.95, layer=3, colour="yellow", sx=1.2, sy=1.2)
    tail = L.plate("SPECIAL_16", 3.25, -2.9, angle=70, layer=3, colour="orange")
    ears = [L.plate("CIRCLE_2", 2.45 * s, 3.65, layer=1, colour="orange", sx=0.55, sy=0.55) for s in (-1, 1)]
    muzzle = L.plate("TWO_CIRCLE", 0, 0.3, layer=4, colour="pink", sx=0.72, sy=0.72)
    tuft = L.plate("CIRCLE_2", *L.at(tail, (2.0, 0.75)), layer=4, colour="brown2", sx=0.45, sy=0.45)
    eyes = [L.plate("CIRCLE_2", 0.85 * s, 1.6, layer=5, colour="violet", sx=0.36, sy=0.36) for s in (-1, 1)]
    flowers = [L.plate("SPECIAL_35", x, y, layer=6, colour="pink", sx=0.5, sy=0.5)
               for x, y in ((-3.5, -4.6), (-3.7, -2.9))]
    crown = L.plate("Crown", 0, 4.8, layer=6, colour="yellow", sx=0.72, sy=0.72)
    stars = [L.plate("Star", x, y, layer=5, colour="yellow", sx=s, sy=s) for x, y, s in ((-3.7, 4.5, 0.5),
                                                                                        (-2.1, 4.85, 0.42))]
    cloud = L.plate("Cloud_1", 3.45, 4.7, layer=5, colour="turquoise", sx=0.65, sy=0.65)
    pin(L, body, (-0.9, 0.2), (0.9, 0.2))
    # the mane hangs from one screw over its centre; the eyes' and the muzzle's screws hold it, and the face
    # under them, too
    pin(L, mane, (0, 1.32), reach=0.05)
    for paw in paws:
        pin(L, paw, (0, 0), reach=0.1)
    pin(L, tail, (-1.75, -0.7), (1.5, 0.65))
    for ear in ears:
        pin(L, ear, (0, 0), reach=0.05)
    pin(L, muzzle, (-0.95, 0), (0.95, 0))
    pin(L, tuft, (0, 0), reach=0.1)
    for eye in eyes:
        pin(L, eye, (0, 0), reach=0.1)
    for flower in flowers:
        pin(L, flower, (0, 0), reach=0.05)
    pin(L, crown, (-0.9, 0.0), (0.9, 0.0), reach=0.4, lock=RED_LOCK, key=(3.45, 3.55))
    L.screws[-1].update(lock=0, key=None)
    for star in stars:
        hang_at(L, star, 0.1)
    pin(L, cloud, (-0.8, 0), (0.8, 0))
    L.hole(-3.6, 2.3)
    L.hole(3.8, 2.3)
    L.hole(-3.9, -1.2, ad=True)
    L.hole(-2.55, -2.3)
    L.hole(1.95, -2.25)
    # under the cloud and under the larger star
    L.hole(3.45, 4.3)
    L.hole(-3.7, 3.85)
    # high in the sky, where nothing falls onto a screw parked there
    L.hole(1.9, 5.25)
    return L


@layout
def level_45():
    """An elephant at the water hole, facing left: its broad body on four legs, its head with a big floppy ear,
    an eye and a tusk, its trunk raised and spraying three drops of water up into the air, a short tail, the
    sun and a cloud over the grass. The ear is locked; its key lies where the cloud falls."""
    L = Layout(45, NORMAL, "elephant")
    grass = L.plate("I9", 0, -5.05, layer=1, colour="green")
    # each leg hangs from its own screw just below the body's rim, its top tucked under the body
    tops = ((-0.9, -3.0), (-0.05, -3.4), (1.35, -3.45), (2.2, -3.0))
    legs = [L.plate("I3", x, y - 0.74, angle=90, layer=2 + k % 2, colour="violet", sx=0.8, sy=0.8)
            for k, (x, y) in enumerate(tops)]
    body = L.plate("CIRCLE_4", 0.65, -1.35, layer=4, colour="blue", sx=1.2, sy=0.95)
    head = L.plate("CIRCLE_3", -2.0, 0.55, layer=5, colour="blue", sx=0.95, sy=0.95)
    ear = L.plate("Heart", -1.05, 0.35, angle=90, layer=6, colour="turquoise", sx=0.8, sy=0.8)
    trunk = L.plate("I4", -3.8, -1.0, angle=90, layer=6, colour="blue", sx=0.8, sy=0.8)
    tusk = L.plate("SPECIAL_5", -2.6, -1.35, angle=180, layer=7, colour="yellow", sx=0.42, sy=0.42)
    eye = L.plate("CIRCLE_2", -2.5, 1.05, layer=7, colour="violet", sx=0.38, sy=0.38)
    tail = L.plate("I3", 3.35, -1.85, angle=90, layer=5, colour="violet", sx=0.8, sy=0.8)
    drops = [L.plate("Water", x, y, layer=8, colour="turquoise", sx=0.5, sy=0.5)
             for x, y in ((-3.85, 1.75), (-3.0, 2.85), (-3.95, 3.95))]
    sun = L.plate("CIRCLE_3", 3.45, 4.4, layer=7, colour="orange", sx=0.7, sy=0.7)
    cloud = L.plate("Cloud", 0.6, 4.5, layer=8, colour="turquoise", sx=0.75, sy=0.75)
    pin(L, grass, (-3.9, 0), (3.9, 0))
    for x, y in tops:
        L.screw(x, y)
    pin(L, body, (-0.3, 0.75), (1.3, 0.4))
    # the ear's and the eye's screws hold the head too
    pin(L, head, (-0.5, -0.9))
    pin(L, ear, (0.4, 0.1), reach=0.3, lock=RED_LOCK, key=(0.6, 2.75))
    pin(L, trunk, (-1.35, 0), (1.35, 0))
    hang_at(L, tusk, 0.15)
    pin(L, eye, (0, 0), reach=0.1)
    pin(L, tail, (0.85, 0), reach=0.05)
    for drop in drops:
        hang_at(L, drop, 0.1)
    pin(L, sun, (0, 0), reach=0.1)
    pin(L, cloud, (-1.0, 0), (1.0, 0))
    L.hole(-1.0, 2.9)
    L.hole(2.2, 2.4)
    L.hole(4.2, 0.9, ad=True)
    L.hole(-2.9, -3.6)
    L.hole(0.6, 4.3)
    return L


@layout
def level_46():
    """A giraffe reaching up to an acacia: its spotted body on four long legs, its long neck rising to the right
    with spots of its own, its head with an ear and an eye at the tree's crown, a thin tail; the sun and a cloud
    over the grass. The top of the neck is locked; its key lies under the sun."""
    L = Layout(46, NORMAL, "giraffe")
    grass = L.plate("I9", 0, -5.05, layer=1, colour="green")
    # each leg hangs from its own screw just below the body, its top tucked under it; the legs stand in two
    # pairs, so that the spots fall clear between them
    tops = [(x, -2.9) for x in (-2.5, -1.85, -0.3, 0.35)]
    legs = [L.plate("I4", x, y - 1.05, angle=90, layer=2 + k % 2, colour="orange", sx=0.8, sy=0.8)
            for k, (x, y) in enumerate(tops)]
    body = L.plate("RECTANGLE_3X4", -1.15, -1.4, angle=90, layer=4, colour="yellow", sx=0.85, sy=0.85)
    tail = L.plate("I3", -3.2, -1.9, angle=90, layer=3, colour="brown2", sx=0.8, sy=0.8)
    shoulder, crown = (0.05, -0.7), (1.95, 3.25)
    neck = L.bar("I7", shoulder, crown, layer=5, colour="yellow", sx=0.85, sy=0.85)
    head = L.plate("TWO_CIRCLE", 2.47, 3.16, angle=-10, layer=6, colour="yellow", sx=0.62, sy=0.62)
    # the screw at the crown of the neck and the eye's screw hold the head
    ear = L.plate("SPECIAL_7", 1.65, 4.05, angle=35, layer=7, colour="orange", sx=0.5, sy=0.5)
    eye = L.plate("CIRCLE_2", *L.at(head, (0.85, 0.0)), layer=7, colour="violet", sx=0.36, sy=0.36)
    spots = [L.plate("CIRCLE_2", x, y, layer=5, colour="brown", sx=0.42, sy=0.42)
             for x, y in ((-1.1, -0.8), (-1.1, -1.7))]
    neck_spots = [L.plate("CIRCLE_2", *L.at(neck, (t, 0)), layer=6, colour="brown", sx=0.36, sy=0.36)
                  for t in (0.3,)]
    trunk = L.plate("I5", 3.95, -0.5, angle=90, layer=2, colour="brown2", sx=0.85, sy=0.85)
    acacia = L.plate("Cloud", 3.4, 1.75, layer=4, colour="green", sx=0.6, sy=0.6)
    sun = L.plate("CIRCLE_3", -3.55, 4.5, layer=6, colour="orange", sx=0.62, sy=0.62)
    cloud = L.plate("Cloud_1", -0.6, 4.75, layer=7, colour="turquoise", sx=0.62, sy=0.62)
    pin(L, grass, (-3.9, 0), (3.9, 0))
    for x, y in tops:
        L.screw(x, y)
    L.screw(*shoulder)
    L.screw(*crown, lock=BLUE_LOCK, key=(-3.55, 2.95))
    pin(L, tail, (1.0, 0), reach=0.05)
    hang_at(L, ear, 0.1)
    pin(L, eye, (0, 0), reach=0.05)
    for spot in spots + neck_spots:
        pin(L, spot, (0, 0), reach=0.05)
    pin(L, trunk, (-2.0, 0), (1.3, 0))
    pin(L, acacia, (-0.9, 0), (0.9, 0))
    pin(L, sun, (0, 0), reach=0.05)
    pin(L, cloud, (-0.8, 0), (0.8, 0))
    L.hole(-2.4, 2.5)
    L.hole(0.4, 2.2)
    L.hole(4.2, 4.9, ad=True)
    L.hole(-3.3, 0.6)
    L.hole(3.95, -0.8)
    return L


@layout
def level_43():
    """A butterfly over a meadow: two broad upper wings and two smaller lower ones, each with a bright spot, its
    slender body and round head with two antenna tips, flowers in the grass, the sun and a cloud. An ad hole
    waits beside the lower wings."""
    L = Layout(43, NORMAL, "butterfly")
    grass = L.plate("I9", 0, -5.1, layer=1, colour="green")
    upper = [L.plate("Heart", 2.15 * s, 1.7, angle=45 * s, layer=1, colour="orange", sx=1.15, sy=1.15)
             for s in (-1, 1)]
    lower = [L.plate("Heart", 1.65 * s, -1.35, angle=135 * s, layer=2, colour="red", sx=0.85, sy=0.85)
             for s in (-1, 1)]
    body = L.plate("I5", 0, 0.35, angle=90, layer=3, colour="violet", sx=0.8, sy=0.8)
    head = L.plate("CIRCLE_2", 0, 2.6, layer=4, colour="violet", sx=0.55, sy=0.55)
    tips = [L.plate("CIRCLE_2", 0.75 * s, 3.65, layer=4, colour="violet", sx=0.36, sy=0.36) for s in (-1, 1)]
    spots = [L.plate("CIRCLE_2", 2.3 * s, 1.85, layer=5, colour="yellow", sx=0.5, sy=0.5) for s in (-1, 1)]
    dots = [L.plate("CIRCLE_2", 1.8 * s, -1.5, layer=5, colour="yellow", sx=0.38, sy=0.38) for s in (-1, 1)]
    flowers = [L.plate("SPECIAL_35", 3.4 * s, -3.9, layer=6, colour="pink", sx=0.55, sy=0.55) for s in (-1, 1)]
    sun = L.plate("CIRCLE_3", -3.6, 4.7, layer=6, colour="orange", sx=0.6, sy=0.6)
    cloud = L.plate("Cloud_1", 3.4, 4.75, layer=6, colour="turquoise", sx=0.62, sy=0.62)
    pin(L, grass, (-3.9, 0), (3.9, 0))
    for spot in spots + dots:
        # a wing's spot is screwed through the wing
        pin(L, spot, (0, 0), reach=0.05)
    for wing in upper:
        pin(L, wing, (-0.7, 0.35), (0.7, 0.35))
    for wing in lower:
        pin(L, wing, (0, 0.45))
    pin(L, body, (-1.4, 0), (1.2, 0))
    pin(L, head, (0, 0), reach=0.05)
    for tip in tips:
        pin(L, tip, (0, 0), reach=0.05)
    for flower in flowers:
        pin(L, flower, (0, 0), reach=0.05)
    pin(L, sun, (0, 0), reach=0.05)
    pin(L, cloud, (-0.8, 0), (0.8, 0))
    L.hole(-1.5, 4.1)
    L.hole(0, -3.3)
    L.hole(4.2, -2.4, ad=True)
    # under the sun and under the cloud
    L.hole(-3.6, 4.05)
    L.hole(3.4, 4.3)
    return L


@layout
def level_208():
    """A dolphin leaping over the waves: its arched body with a fin on its back, a flipper, an eye and its tail
    fluke, a ball it has tossed over its snout, spray flying; fish, bubbles and a starfish in the sea below, the
    sun and two clouds in the sky. The ball is locked; its key lies where a drop falls. The sea is
    held only by what swims in it and by the wave, and few holes lie outside it: which screws go where matters."""
    L = Layout(208, HARD, "dolphin")
    sea = L.plate("Wave_1", 0, -3.8, layer=1, colour="blue", sx=1.95, sy=1.95)
    wave = L.plate("Wave", 0, -2.35, layer=2, colour="turquoise", sx=1.2, sy=1.2)
    fish = [L.plate("SPECIAL_7_1", x, -4.45, angle=a, layer=3, colour=c, sx=0.55, sy=0.55)
            for x, a, c in ((-3.2, 0, "yellow"), (3.2, 180, "orange"))]
    star = L.plate("Star", -1.0, -4.7, layer=3, colour="pink", sx=0.42, sy=0.42)
    # the crescent's horns are its snout (left, where the eye is) and its tail (right, the fluke on it)
    body = L.plate("Moon", -0.15, 1.45, angle=-122, layer=4, colour="violet", sx=1.7, sy=1.7)
    fluke = L.plate("SPECIAL_6_1", 2.0, -0.85, angle=-90, layer=5, colour="violet", sx=0.85, sy=0.85)
    fin = L.plate("SPECIAL_6", 0.8, 3.3, angle=-15, layer=5, colour="violet", sx=0.75, sy=0.75)
    eye = L.plate("CIRCLE_2", -1.95, 1.75, layer=6, colour="yellow", sx=0.5, sy=0.5)
    flipper = L.plate("SPECIAL_7", -0.5, 1.2, angle=-40, layer=6, colour="blue", sx=0.55, sy=0.55)
    ball = L.plate("CIRCLE_3", -3.6, 1.75, layer=5, colour="red", sx=0.55, sy=0.55)
    drops = [L.plate("Water", x, y, layer=6, colour="turquoise", sx=0.42, sy=0.42)
             for x, y in ((3.9, 1.2), (3.5, 2.9), (-3.9, -0.5), (3.85, -0.95))]
    sun = L.plate("CIRCLE_3", -3.6, 4.75, layer=7, colour="orange", sx=0.62, sy=0.62)
    clouds = [L.plate("Cloud_1", x, y, layer=8, colour="turquoise", sx=0.62, sy=0.62)
              for x, y in ((-1.4, 4.95), (3.3, 4.85))]
    for f in fish:
        hang_at(L, f, 0.15)
    pin(L, star, (0, 0), reach=0.1)
    pin(L, wave, (-2.3, 0.38), (2.3, -0.38), reach=0.4)
    pin(L, eye, (0, 0), reach=0.05)
    L.screw(1.65, 1.55)  # the body's tail end
    hang_at(L, flipper, 0.1)
    pin(L, fin, (0.12, -0.1), reach=0.05)
    pin(L, fluke, (-0.45, 0.0), reach=0.03)
    pin(L, ball, (0, 0), reach=0.05, lock=RED_LOCK, key=(-3.9, -1.6))
    for drop in drops:
        hang_at(L, drop, 0.1)
    pin(L, sun, (0, 0.3), reach=0.05)
    for cloud in clouds:
        pin(L, cloud, (-1.1, 0), (1.1, 0))
    L.hole(-3.6, 4.3)  # under the sun
    L.hole(3.3, 4.75)  # under the right cloud
    L.hole(-4.1, 3.0)
    L.hole(-1.4, 4.9)  # under the left cloud
    L.hole(-3.6, 1.1)  # under the ball
    L.hole(-1.9, -0.9, ad=True)
    return L

if __name__ == "__main__":
    wanted = [int(a) for a in sys.argv[1:] if a.isdigit()]
    chosen = {**DRAFTS, **LAYOUTS} if "--drafts" in sys.argv else LAYOUTS
    for number in sorted(chosen):
        if not wanted or number in wanted:
            made = chosen[number]()
            folder = next((a.split("=", 1)[1] for a in sys.argv if a.startswith("--sketch=")), None)
            if folder:
                os.makedirs(folder, exist_ok=True)
                sketch(made, os.path.join(folder, f"Level_{number}.svg"))
            write(made, check_only="--check" in sys.argv, verify="--verify" in sys.argv)
