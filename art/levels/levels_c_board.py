"""A plain model of the board for composing layouts: outlines placed on the board, the cuts that screws and
holes make, which holes a screw can go into, plates that swing on their last screw and plates that fall.

It is a sketch of the real physics, good enough to search for a solution; the game's own board replays every
solution found here before a layout is kept.
"""

import itertools
import json
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))

SHAPES = """I3 I4 I5 I6 I7 I8 I9 I10 ADD_4X4 ADD_5X5 CIRCLE_2 CIRCLE_3 CIRCLE_4 DONUT DONUT_2 E L_4X2 L4X3 L4X4
RECTANGLE_3X4 RECTANGLE_3X5 SQUARE_2X2 SQUARE_3X3 SQUARE_4X4 T_2X3 T_3X4 T_4X4 TRIANGLE_1 TRIANGLE_2 U_3X3 U_4X4
U_5X4 TWO_CIRCLE ARROW SPECIAL_1 SPECIAL_2 SPECIAL_3 SPECIAL_4 SPECIAL_5 SPECIAL_6 SPECIAL_7 SPECIAL_8 SPECIAL_5_1
SPECIAL_6_1 SPECIAL_7_1 V SPECIAL_9 SPECIAL_10 SPECIAL_11 SPECIAL_12 SPECIAL_13 SPECIAL_14 SPECIAL_15 SPECIAL_16
SPECIAL_17 SPECIAL_18 SPECIAL_19 SPECIAL_20 SPECIAL_21 SPECIAL_22 SPECIAL_23 SPECIAL_24 SPECIAL_25 SPECIAL_26
SPECIAL_27 I11 I12 I13 L U_3x3 U_4x3 L_2x2 A B HalfEgg Bat_1 Bat_2 Cloud Crown HalfCircle Heart Moon Pizza_1 Pizza_2
Star Water Wave Wave_1 Cloud_1 U SPECIAL_30 SPECIAL_31 SPECIAL_32 SPECIAL_33 SPECIAL_34 SPECIAL_35""".split()
SHAPE_INDEX = {name: i for i, name in enumerate(SHAPES)}

with open(os.path.join(ROOT, "data", "board", "outlines.json")) as f:
    OUTLINES = [[(p["x"], p["y"]) for p in entry["path"]] for entry in json.load(f)["typedPaths"]]

# The board's own numbers (the probes and radii the game uses).
CUT_PROBE = 0.22  # a screw or hole cuts a plate its probe touches
INSERT_PROBE = 0.2  # a hole takes a screw when this circle meets no plate
SCREW_RADIUS = 0.21
KEY_RADIUS = 0.3
SEATED = 0.04
LAYER_MIN, LAYER_MAX = 7, 19


def rotate(p, degrees):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return (p[0] * c - p[1] * s, p[0] * s + p[1] * c)


def inside(point, poly):
    x, y = point
    hit = False
    j = len(poly) - 1
    for i in range(len(poly)):
        (xi, yi), (xj, yj) = poly[i], poly[j]
        if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
            hit = not hit
        j = i
    return hit


def segment_distance(p, a, b):
    ax, ay = a
    bx, by = b
    dx, dy = bx - ax, by - ay
    length = dx * dx + dy * dy
    t = 0 if length == 0 else max(0, min(1, ((p[0] - ax) * dx + (p[1] - ay) * dy) / length))
    qx, qy = ax + t * dx, ay + t * dy
    return math.hypot(p[0] - qx, p[1] - qy)


def edge_distance(point, poly):
    return min(segment_distance(point, poly[i], poly[(i + 1) % len(poly)]) for i in range(len(poly)))


def touches(point, radius, poly):
    """A circle meets the outline's area."""
    return inside(point, poly) or edge_distance(point, poly) < radius


def centroid(poly):
    area = cx = cy = 0.0
    for i in range(len(poly)):
        x0, y0 = poly[i]
        x1, y1 = poly[(i + 1) % len(poly)]
        cross = x0 * y1 - x1 * y0
        area += cross
        cx += (x0 + x1) * cross
        cy += (y0 + y1) * cross
    area *= 0.5
    return (cx / (6 * area), cy / (6 * area))


def densify(poly, step=0.08):
    points = []
    for i in range(len(poly)):
        a, b = poly[i], poly[(i + 1) % len(poly)]
        n = max(1, int(math.hypot(b[0] - a[0], b[1] - a[1]) / step))
        for k in range(n):
            points.append((a[0] + (b[0] - a[0]) * k / n, a[1] + (b[1] - a[1]) * k / n))
    return points


def polygons_meet(a, b):
    return any(inside(p, b) for p in densify(a, 0.15)) or any(inside(p, a) for p in densify(b, 0.15))


class Plate:
    def __init__(self, kind, x, y, angle, layer, scale=1.0, sx=None, sy=None):
        self.kind = kind
        self.x, self.y, self.angle, self.layer = x, y, angle, layer
        self.sx = scale if sx is None else sx
        self.sy = scale if sy is None else sy
        local = OUTLINES[SHAPE_INDEX[kind]]
        if not local:
            raise ValueError(kind + " has no outline yet")
        self.poly = [self.place(p) for p in local]
        self.cuts = []  # board points cut through this plate

    def place(self, p):
        # The plate's node carries the position and scale, its body the turn: the scale acts along the board's
        # axes, after the turn.
        q = rotate(p, self.angle)
        return (self.x + q[0] * self.sx, self.y + q[1] * self.sy)


class Layout:
    def __init__(self, number, level_type=0):
        self.number = number
        self.level_type = level_type
        self.plates = []
        self.screws = []  # (x, y, lock, key offset)
        self.holes = []  # (x, y, ad, type, layer)

    def plate(self, kind, x, y, angle=0, layer=7, scale=1.0, sx=None, sy=None):
        self.plates.append(Plate(kind, x, y, angle, layer, scale, sx, sy))
        return self.plates[-1]

    def screw(self, x, y, lock=0, key=None):
        self.screws.append((round(x, 3), round(y, 3), lock, key))
        return len(self.screws) - 1

    def hole(self, x, y, ad=False, depth_layer=None):
        self.holes.append((round(x, 3), round(y, 3), ad, 1 if depth_layer else 0, depth_layer or 0))
        return len(self.holes) - 1

    # The board holes in the order the game makes them: drawn holes, then one under each screw.
    def board_points(self):
        return [(h[0], h[1]) for h in self.holes] + [(s[0], s[1]) for s in self.screws]

    def cut(self):
        for plate in self.plates:
            plate.cuts = []
            for h in self.holes:
                if h[3] == 1 and h[4] >= plate.layer and touches((h[0], h[1]), CUT_PROBE, plate.poly):
                    plate.cuts.append((h[0], h[1]))
            for s in self.screws:
                if touches((s[0], s[1]), CUT_PROBE, plate.poly):
                    plate.cuts.append((s[0], s[1]))

    def key_point(self, i):
        x, y, lock, key = self.screws[i]
        return (x + key[0], y + key[1])

    # Faults a layout must not have; the game's proof checks the same things in the real physics.
    def problems(self):
        self.cut()
        found = []
        points = self.board_points()
        for i in range(len(points)):
            for j in range(i + 1, len(points)):
                if math.dist(points[i], points[j]) < 0.6:
                    found.append(f"board holes {i} and {j} are {math.dist(points[i], points[j]):.2f} apart")
        for i, a in enumerate(self.plates):
            if not (LAYER_MIN <= a.layer <= LAYER_MAX):
                found.append(f"plate {i} has layer {a.layer}")
            for j in range(i + 1, len(self.plates)):
                b = self.plates[j]
                if a.layer == b.layer and polygons_meet(a.poly, b.poly):
                    found.append(f"plates {i} and {j} of layer {a.layer} meet")
            pins = [s for s in self.screws if (s[0], s[1]) in a.cuts]
            if not pins:
                found.append(f"plate {i} ({a.kind}) has no screw")
            if len(pins) == 1:
                c = centroid(a.poly)
                if math.dist(c, pins[0][:2]) > 0.05 and (abs(c[0] - pins[0][0]) > 0.03 or c[1] > pins[0][1]):
                    found.append(f"plate {i} hangs on one screw off its balance ({c[0] - pins[0][0]:.2f})")
            for p in a.poly:
                if abs(p[0]) > 4.75 or p[1] > 5.6 or p[1] < -5.5:
                    found.append(f"plate {i} ({a.kind}) reaches {p[0]:.2f}, {p[1]:.2f}, off the board")
                    break
        for i, s in enumerate(self.screws):
            if not any((s[0], s[1]) in p.cuts for p in self.plates):
                found.append(f"screw {i} holds nothing")
            if s[2]:
                k = self.key_point(i)
                for j, p in enumerate(self.plates):
                    if touches(k, KEY_RADIUS + 0.1, p.poly):
                        found.append(f"key of screw {i} lies on plate {j}")
        for i, h in enumerate(self.holes):
            if abs(h[0]) > 4.4 or h[1] > 5.6 or h[1] < -5.4:
                found.append(f"hole {i} is off the board")
        return found

    def json(self):
        shapes = []
        for p in self.plates:
            shapes.append({
                "position": {"x": round(p.x, 3), "y": round(p.y, 3), "z": 0},
                "angle": {"x": 0, "y": 0, "z": p.angle},
                "scale": {"x": p.sx, "y": p.sy, "z": 1},
                "partialScale": {"x": 1, "y": 1},
                "type": SHAPE_INDEX[p.kind],
                "layer": p.layer,
                "sprite": None,
                "isUsingTexture": False,
                "objectColor": p.layer,
                "booms": [],
            })
        holes = [{"position": {"x": h[0], "y": h[1], "z": 0}, "type": h[3], "layer": h[4], "requestAd": h[2]}
                 for h in self.holes]
        screws = []
        for s in self.screws:
            key = None
            if s[2]:
                key = {"localPosition": {"x": s[3][0], "y": s[3][1]}, "localRotation": {"x": 0, "y": 0, "z": 0},
                       "localScale": {"x": 1, "y": 1, "z": 1}}
            screws.append({"position": {"x": s[0], "y": s[1]}, "screwType": s[2], "key": key})
        layers = sorted({p.layer for p in self.plates})
        return {
            "levelType": self.level_type,
            "shapeDatas": shapes,
            "holeDatas": holes,
            "screwDatas": screws,
            "layerOrder": list(range(7, 20)),
            "objectColor": layers,
        }


class State:
    __slots__ = ("at", "present", "pose", "unlocked", "moves")

    def __init__(self, at, present, pose, unlocked, moves):
        self.at = at  # hole index of each screw
        self.present = present  # frozenset of plate indices
        self.pose = pose  # plate index -> (pivot, degrees turned) for plates that have swung
        self.unlocked = unlocked  # frozenset of screws whose key has been set off
        self.moves = moves

    def key(self):
        return (self.at, self.present, tuple(sorted((i, round(p[1] / 5)) for i, p in self.pose.items())),
                self.unlocked)


class Board:
    """The layout as a puzzle: what a move does, in the sketch of the physics above. What a plate blocks,
    sweeps or strikes is worked out once for each pose it can take and kept."""

    def __init__(self, layout):
        self.layout = layout
        layout.cut()
        self.points = layout.board_points()
        self.ads = {i for i, h in enumerate(layout.holes) if h[2]}
        self.plates = layout.plates
        n = len(layout.holes)
        self.start = State(tuple(n + i for i in range(len(layout.screws))), frozenset(range(len(self.plates))), {},
                           frozenset(i for i, s in enumerate(layout.screws) if not s[2]), ())
        self.cut_points = [{j for j, q in enumerate(self.points) if q in p.cuts} for p in self.plates]
        self.locked = [s for s, screw in enumerate(layout.screws) if screw[2]]
        self.keys = {s: layout.key_point(s) for s in self.locked}
        self.cache = {}

    def pose_key(self, i, pose):
        if i not in pose:
            return (i, None, 0)
        return (i, pose[i][0], round(pose[i][1], 1))

    def turn(self, q, pivot, degrees):
        r = rotate((q[0] - pivot[0], q[1] - pivot[1]), degrees)
        return (pivot[0] + r[0], pivot[1] + r[1])

    def poly(self, i, pose):
        k = ("poly",) + self.pose_key(i, pose)
        if k not in self.cache:
            if i not in pose:
                self.cache[k] = self.plates[i].poly
            else:
                pivot, turned = pose[i]
                self.cache[k] = [self.turn(q, pivot, turned) for q in self.plates[i].poly]
        return self.cache[k]

    def blocked(self, i, pose):
        """The board holes this plate keeps a screw out of."""
        k = ("blocked",) + self.pose_key(i, pose)
        if k not in self.cache:
            poly = self.poly(i, pose)
            out = set()
            for h, q in enumerate(self.points):
                if not touches(q, INSERT_PROBE, poly):
                    continue
                if i in pose:
                    if q != pose[i][0]:
                        out.add(h)
                elif h not in self.cut_points[i]:
                    out.add(h)
            self.cache[k] = frozenset(out)
        return self.cache[k]

    def column(self, i, pose):
        """Falling from this pose: the board holes whose screw would catch it, and the keys it sweeps."""
        k = ("column",) + self.pose_key(i, pose)
        if k not in self.cache:
            poly = self.poly(i, pose)
            edge = densify(poly, 0.08)
            hits = {}
            for h, q in enumerate(self.points):
                # Straight in its way, or close beside it, where the plate goes once it tips off another screw.
                direct = [p[1] - q[1] for p in edge if abs(p[0] - q[0]) < SCREW_RADIUS + 0.03 and p[1] > q[1] - 0.1]
                beside = [p[1] - q[1] for p in edge if abs(p[0] - q[0]) < SCREW_RADIUS + 0.45 and p[1] > q[1] + 0.1]
                if direct:
                    hits[h] = min(direct)
                elif beside:
                    hits[h] = min(beside) + 100
            keys = set()
            top = max(p[1] for p in poly)
            for s, kp in self.keys.items():
                if kp[1] > top + KEY_RADIUS:
                    continue
                for dy in [x * 0.2 for x in range(0, 80)]:
                    if touches(kp, KEY_RADIUS, [(p[0], p[1] - dy) for p in poly]):
                        keys.add(s)
                        break
            self.cache[k] = (hits, frozenset(keys), edge)
        return self.cache[k]

    def slides_off(self, i, pose, struck):
        """A falling plate that strikes a screw on its way tips off it; it stays only when it comes down on screws
        either side of its centre of mass at about the same time."""
        if not struck:
            return True
        edge = self.column(i, pose)[2]
        for h in struck:
            if struck[h] >= 100:
                continue
            q = self.points[h]
            band = [p for p in edge if abs(p[1] - q[1]) < 0.5]
            if any(p[0] < q[0] - 0.1 for p in band) and any(p[0] > q[0] + 0.1 for p in band):
                return False  # round it, as a ring on a peg
        direct = {h: gap for h, gap in struck.items() if gap < 100}
        if not direct:
            return True
        beside = {h: gap - 100 for h, gap in struck.items() if gap >= 100}
        c = centroid(self.poly(i, pose))
        first = min(direct.values())
        near = [self.points[h][0] - c[0] for h, gap in list(direct.items()) + list(beside.items()) if gap < first + 0.6]
        return all(x > 0.3 for x in near) or all(x < -0.3 for x in near)

    def falls_onto(self, i, j, pose):
        """Plate i, falling, meets plate j of its layer below it."""
        k = ("onto",) + self.pose_key(i, pose) + self.pose_key(j, pose)
        if k not in self.cache:
            edge = self.column(i, pose)[2]
            top = max(p[1] for p in edge)
            hit = False
            for q in densify(self.poly(j, pose), 0.1):
                if q[1] > top:
                    continue
                if any(abs(p[0] - q[0]) < 0.1 and p[1] > q[1] for p in edge):
                    hit = True
                    break
            self.cache[k] = hit
        return self.cache[k]

    def sweep(self, i, pivot, turned_from):
        """Turning about its last screw until its centre of mass hangs below it. Gives the angles of the steps,
        for each board hole the first step whose plate would strike a screw there, the plates of its layer it
        would strike (in their first poses) and for each key the first step that sets it off."""
        k = ("sweep", i, pivot, round(turned_from, 1))
        if k not in self.cache:
            base = self.plates[i].poly
            c = self.turn(centroid(base), pivot, turned_from)
            now = math.degrees(math.atan2(c[1] - pivot[1], c[0] - pivot[0]))
            delta = (-90.0 - now + 180) % 360 - 180
            angles, holes, plates, keys = [], {}, set(), {}
            # Held at its centre of mass, a plate stays as it is.
            if abs(delta) >= 1.0 and math.dist(c, pivot) > 0.08:
                steps = max(2, int(abs(delta) / 4))
                angles = [turned_from + delta * n / steps for n in range(1, steps + 1)]
                polys = [[self.turn(q, pivot, a) for q in base] for a in angles]
                for h, q in enumerate(self.points):
                    if q == pivot:
                        continue
                    for n, poly in enumerate(polys):
                        if touches(q, SCREW_RADIUS + 0.05, poly):
                            holes[h] = n
                            break
                for j, other in enumerate(self.plates):
                    if j != i and other.layer == self.plates[i].layer:
                        if any(polygons_meet(poly, other.poly) for poly in polys[:: max(1, len(polys) // 6)]):
                            plates.add(j)
                for s_, kp in self.keys.items():
                    for n, poly in enumerate(polys):
                        if touches(kp, KEY_RADIUS, poly):
                            keys[s_] = n
                            break
            self.cache[k] = (turned_from, angles, holes, plates, keys)
        return self.cache[k]

    def settle(self, i, pivot, turned_from, occupied, present):
        """Where a swinging plate comes to rest, and the keys it sets off on the way; None if it strikes a plate."""
        c = self.turn(centroid(self.plates[i].poly), pivot, turned_from)
        if c[1] > pivot[1] and abs(c[0] - pivot[0]) < 0.2 and math.dist(c, pivot) > 0.08:
            return None  # balanced upside down: which way it tips is anyone's guess
        start, angles, holes, plates, keys = self.sweep(i, pivot, turned_from)
        if not angles:
            return turned_from, set()
        if plates & present:
            return None
        stop = min((n for h, n in holes.items() if h in occupied), default=len(angles))
        if stop == 0:
            return turned_from, set()
        # Resting against a screw: the last step clear of it.
        return angles[stop - 1], {s_ for s_, n in keys.items() if n < stop}

    def pins(self, i, state):
        if i in state.pose:
            pivot = state.pose[i][0]
            return [s for s, h in enumerate(state.at) if self.points[h] == pivot]
        cuts = self.cut_points[i]
        return [s for s, h in enumerate(state.at) if h in cuts]

    def free_holes(self, state):
        taken = set(state.at) | self.ads
        for i in state.present:
            taken |= self.blocked(i, state.pose)
        return [h for h in range(len(self.points)) if h not in taken]

    def apply(self, state, screw, hole):
        at = list(state.at)
        at[screw] = hole
        nxt = State(tuple(at), state.present, dict(state.pose), state.unlocked, state.moves + ((screw, hole),))
        unlocked = set(state.unlocked)
        present = set(state.present)
        occupied = set(nxt.at)
        changed = True
        while changed:
            changed = False
            for i in sorted(present):
                pins = self.pins(i, nxt)
                if len(pins) >= 2:
                    continue
                if not pins:
                    hits, keys, _ = self.column(i, nxt.pose)
                    if not self.slides_off(i, nxt.pose, {h: hits[h] for h in occupied if h in hits}):
                        return None
                    for j in present:
                        if j != i and self.plates[j].layer == self.plates[i].layer and self.falls_onto(i, j, nxt.pose):
                            return None
                    unlocked |= keys
                    present.discard(i)
                    nxt.pose.pop(i, None)
                    changed = True
                    continue
                pivot = self.points[nxt.at[pins[0]]]
                turned = 0.0
                if i in nxt.pose:
                    if nxt.pose[i][0] != pivot:
                        return None  # pinned elsewhere after a swing: not followed
                    turned = nxt.pose[i][1]
                result = self.settle(i, pivot, turned, occupied, present)
                if result is None:
                    return None
                if abs(result[0] - turned) < 0.05:
                    continue  # hangs as it is: its holes still line up with the board's
                nxt.pose[i] = (pivot, result[0])
                unlocked |= result[1]
                changed = True
        nxt.present = frozenset(present)
        nxt.unlocked = frozenset(unlocked)
        return nxt

    def moves(self, state):
        free = self.free_holes(state)
        for s in range(len(state.at)):
            if s not in state.unlocked:
                continue
            if not any(s in self.pins(i, state) for i in state.present):
                continue  # a screw that holds nothing any more is left where it is
            for h in free:
                yield s, h

    def score(self, state):
        value = -100 * len(state.present)
        for i in state.present:
            value -= 3 * len(self.pins(i, state))
        value += 5 * len(state.unlocked)
        value += 2 * len(self.free_holes(state))
        return value

    def solve(self, width=40, limit=90, seed=1):
        rng = random.Random(seed)
        beam = [self.start]
        seen = {self.start.key()}
        for depth in range(limit):
            children = []
            for state in beam:
                for s, h in self.moves(state):
                    child = self.apply(state, s, h)
                    if child is None:
                        continue
                    k = child.key()
                    if k in seen:
                        continue
                    seen.add(k)
                    if not child.present:
                        return child.moves
                    children.append((self.score(child) + rng.random() * 2, child))
            if not children:
                self.stuck = beam[0]
                return None
            children.sort(key=lambda c: -c[0])
            beam = [c[1] for c in children[:width]]
        self.stuck = beam[0]
        return None

    def neutral_holes(self, state):
        """Free holes that pin no plate still on the board: a screw parked there holds nothing."""
        cuts = set()
        for j in state.present:
            if j not in state.pose:
                cuts |= self.cut_points[j]
        return [h for h in self.free_holes(state) if h not in cuts]

    def clear_plate(self, state, i, order, policy, rng, spill=False):
        """Moves every screw of one plate to holes that pin nothing, in the given order of its screws."""
        for s in order:
            if i not in state.present:
                break
            if s not in self.pins(i, state):
                continue
            if s not in state.unlocked:
                return None
            holes = self.neutral_holes(state)
            if not holes and spill:
                # Into another plate: it gains a screw to take out later.
                own = self.cut_points[i] if i not in state.pose else set()
                holes = [h for h in self.free_holes(state) if h not in own]
            if not holes:
                return None
            if policy == "high":
                holes.sort(key=lambda h: -self.points[h][1])
            elif policy == "low":
                holes.sort(key=lambda h: self.points[h][1])
            elif policy == "far":
                here = self.points[state.at[s]]
                holes.sort(key=lambda h: -math.dist(self.points[h], here))
            else:
                rng.shuffle(holes)
            # A screw parked under a plate is in that plate's way when it falls.
            shade = {h: sum(1 for j in state.present if j != i and h in self.column(j, state.pose)[0]) for h in holes}
            holes.sort(key=lambda h: shade[h])
            for h in holes[:2]:
                nxt = self.apply(state, s, h)
                if nxt is not None:
                    state = nxt
                    break
            else:
                return None
        return state

    def plan(self, width=80, seed=1):
        """Plate by plate: each step clears one plate's screws into holes that pin nothing."""
        rng = random.Random(seed)
        beam = [self.start]
        seen = set()
        best = self.start
        for _depth in range(6 * len(self.plates) + 40):
            children = []
            for state in beam:
                for i in sorted(state.present):
                    pins = self.pins(i, state)
                    if not all(s in state.unlocked for s in pins):
                        continue
                    if len(pins) <= 3:
                        orders = [list(o) for o in itertools.permutations(pins)]
                    else:
                        orders = [sorted(pins, key=lambda s: self.points[state.at[s]][1]),
                                  sorted(pins, key=lambda s: -self.points[state.at[s]][1])]
                    for order in orders:
                        for policy, spill in (("high", False), ("low", False), ("far", False), ("random", False),
                                              ("high", True), ("random", True)):
                            child = self.clear_plate(state, i, order, policy, rng, spill)
                            if child is None or child is state:
                                continue
                            k = child.key()
                            if k in seen:
                                continue
                            seen.add(k)
                            if not child.present:
                                return child.moves
                            occupied = set(child.at)
                            shade = sum(len(occupied & self.column(j, child.pose)[0].keys()) for j in child.present)
                            value = (-100 * len(child.present) + 4 * len(self.neutral_holes(child)) -
                                     len(child.moves) - 3 * shade + rng.random())
                            children.append((value, child))
                # A screw that holds nothing but lies under a plate still to fall is moved out of its way.
                occupied = set(state.at)
                shaded = set()
                for j in state.present:
                    shaded |= occupied & self.column(j, state.pose)[0].keys()
                holding = set()
                for j in state.present:
                    holding |= set(self.pins(j, state))
                def shade(h):
                    return sum(2 if self.column(j, state.pose)[0][h] < 100 else 1
                               for j in state.present if h in self.column(j, state.pose)[0])

                clear = sorted(self.neutral_holes(state), key=shade)
                for s in range(len(state.at)):
                    if state.at[s] in shaded and s not in holding:
                        for h in clear[:4]:
                            if shade(h) >= shade(state.at[s]):
                                continue
                            child = self.apply(state, s, h)
                            if child is None or child.key() in seen:
                                continue
                            seen.add(child.key())
                            children.append((-100 * len(child.present) - len(child.moves) + rng.random(), child))
            if not children:
                break
            children.sort(key=lambda c: -c[0])
            beam = [c[1] for c in children[:width]]
            best = beam[0]
        self.stuck = best
        return None

    def greedy_rate(self, trials=200, seed=7):
        """How often a careless player wins: always frees the plate with the fewest screws, ties and holes at random."""
        rng = random.Random(seed)
        wins = 0
        for _ in range(trials):
            state = self.start
            for _step in range(200):
                if not state.present:
                    wins += 1
                    break
                free = self.free_holes(state)
                if not free:
                    break
                options = []
                for i in state.present:
                    pins = self.pins(i, state)
                    usable = [s for s in pins if s in state.unlocked]
                    if usable and len(usable) == len(pins):
                        options.append((len(pins), i, pins))
                if not options:
                    break
                fewest = min(o[0] for o in options)
                _, i, pins = rng.choice([o for o in options if o[0] == fewest])
                nxt = self.apply(state, rng.choice(pins), rng.choice(free))
                if nxt is None:
                    break
                state = nxt
        return wins / trials


def crowded(layout):
    """The faults of plates that can never fall: screws never leave the board, so only as many board holes are
    empty at once as the layout has holes (the ad hole aside), and a plate falls only when every screw through it
    is out."""
    layout.cut()
    free = sum(1 for h in layout.holes if not h[2])
    found = []
    for i, p in enumerate(layout.plates):
        # A hole the plate covers stays empty until it falls: one fewer for the plate's own screws.
        covered = sum(1 for h in layout.holes if not h[2] and (h[0], h[1]) not in p.cuts and
                      touches((h[0], h[1]), INSERT_PROBE, p.poly))
        if len(p.cuts) + covered > free:
            found.append(f"plate {i} ({p.kind}) has {len(p.cuts)} screws through it and covers {covered} holes, "
                         f"but at most {free} holes are ever free")
    return found


def write(layout, moves, levels_dir=None):
    levels_dir = levels_dir or os.path.join(ROOT, "data", "levels")
    with open(os.path.join(levels_dir, f"Level_{layout.number}.json"), "w") as f:
        json.dump(layout.json(), f, indent=1)
        f.write("\n")
    with open(os.path.join(ROOT, "tools", "levels", "solutions", f"Level_{layout.number}.json"), "w") as f:
        json.dump({"moves": [{"screw": s, "hole": h} for s, h in moves]}, f, indent=1)
        f.write("\n")


TINTS = {7: "#ffa040", 8: "#7ad04a", 9: "#c8864a", 10: "#f0584a", 11: "#40c8c0", 12: "#f482c0", 13: "#4aa0f0",
         14: "#ffd040", 15: "#d83a5a", 16: "#a070e8", 17: "#a8724a", 18: "#ffb85a", 19: "#ff8a3a"}


def sketch(layout, path, state=None, board=None):
    """A quick picture of a layout (or of a state of its board) as SVG, for looking while composing."""
    scale = 50
    w, h = 10.125 * scale, 13 * scale

    def at(p):
        return f"{w / 2 + p[0] * scale:.1f},{h / 2 - (p[1] - 0.2) * scale:.1f}"

    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w:.0f}" height="{h:.0f}">',
           f'<rect width="{w}" height="{h}" fill="#e8c89a"/>']
    # The frame the HUD leaves to the board.
    out.append(f'<polygon points="{at((-4.75, 5.6))} {at((4.75, 5.6))} {at((4.75, -5.5))} {at((-4.75, -5.5))}" '
               'fill="none" stroke="#805020" stroke-dasharray="6,4"/>')
    for q in layout.board_points():
        out.append(f'<circle cx="{at(q).split(",")[0]}" cy="{at(q).split(",")[1]}" r="{0.24 * scale}" fill="#503020"/>')
    present = range(len(layout.plates)) if state is None else state.present
    order = sorted(present, key=lambda i: (layout.plates[i].layer, i))
    for i in order:
        p = layout.plates[i]
        poly = p.poly if board is None else board.poly(i, state.pose)
        out.append(f'<polygon points="{" ".join(at(q) for q in poly)}" fill="{TINTS[p.layer]}" fill-opacity="0.85" '
                   'stroke="#402010" stroke-width="1.5"/>')
        c = centroid(poly)
        x, y = at(c).split(",")
        out.append(f'<text x="{x}" y="{y}" font-size="11" fill="#000">{i}</text>')
    screws = [(s[0], s[1]) for s in layout.screws] if state is None else [board.points[hh] for hh in state.at]
    for i, q in enumerate(screws):
        x, y = at(q).split(",")
        lock = layout.screws[i][2]
        fill = "#c0c0c0" if not lock else ("#e04040" if lock == 1 else "#4060e0")
        out.append(f'<circle cx="{x}" cy="{y}" r="{0.21 * scale}" fill="{fill}" stroke="#202020"/>')
        out.append(f'<text x="{x}" y="{y}" font-size="10" text-anchor="middle" dy="4">{i}</text>')
        if lock:
            k = layout.key_point(i)
            kx, ky = at(k).split(",")
            out.append(f'<circle cx="{kx}" cy="{ky}" r="{0.3 * scale}" fill="none" stroke="{fill}" stroke-width="3"/>')
    for i, hole in enumerate(layout.holes):
        x, y = at((hole[0], hole[1])).split(",")
        out.append(f'<text x="{x}" y="{y}" font-size="10" fill="#fff" text-anchor="middle" dy="4">'
                   f'{"AD" if hole[2] else "h" + str(i)}</text>')
    out.append("</svg>")
    with open(path, "w") as f:
        f.write("\n".join(out))
