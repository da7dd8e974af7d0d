#!/usr/bin/env python3
"""Composes the layouts of levels 1 to 20 (home and garden, first pictures) and writes them as
data/levels/Level_N.json.

Each layout is drawn on the board's one-unit grid: x right, y up, the picture within about +-4.5 by
-5 to 5, the free holes in a row along the top. A plate lists its screws by their places in its own
outline (cells of the outline grid); screws that fall on one point are one screw, shared by every plate
under it, which is what ties the plates of a picture together.

    python3 art/levels/levels-a.py            # writes every layout
    python3 art/levels/levels-a.py 12 13      # writes those layouts only
"""
import json
import math
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
LEVELS = ROOT / "data" / "levels"
OUTLINES = json.loads((ROOT / "data" / "board" / "outlines.json").read_text())["typedPaths"]

# Outlines by name (their numbers in the layout format).
I3, I4, I5, I6, I7, I8, I9, I10 = range(8)
ADD_4X4, ADD_5X5, CIRCLE_2, CIRCLE_3, CIRCLE_4, DONUT, DONUT_2, E = range(8, 16)
L_4X2, L4X3, L4X4, RECT_3X4, RECT_3X5, SQUARE_2X2, SQUARE_3X3, SQUARE_4X4 = range(16, 24)
T_2X3, T_3X4, T_4X4, TRIANGLE_1, TRIANGLE_2, U_3X3, U_4X4, U_5X4 = range(24, 32)
TWO_CIRCLE, ARROW, V = 32, 33, 45
I11, I12, I13, L, U_3x3, U_4x3, L_2x2, A = range(65, 73)
CROWN, HALF_CIRCLE, HEART, MOON, STAR, U = 78, 79, 80, 81, 84, 89

# Plate layers by the colour the board gives them (Layer_1 is 7 ... Layer_13 is 19).
ORANGE, GREEN, BROWN, RED, TURQUOISE, PINK, BLUE, YELLOW, CRIMSON, VIOLET, WALNUT, AMBER, TANGERINE = range(7, 20)

NORMAL, HARD, SUPER_HARD = 0, 1, 2
SHALLOW, DEPTH = 0, 1
RED_LOCK, BLUE_LOCK = 1, 2


def bar(n):
    """The hole places along a bar of n cells."""
    return [(i - (n - 1) / 2, 0) for i in range(n)]


class Layout:
    def __init__(self, number, level_type=NORMAL):
        self.number = number
        self.level_type = level_type
        self.plates = []
        self.screws = []
        self.holes = []

    def screw(self, x, y, lock=0, key=None):
        """The screw at (x, y), made when no screw is there yet; a lock and its key's place (relative
        to the screw) may be given the first time."""
        for screw in self.screws:
            if math.dist(screw["at"], (x, y)) < 0.05:
                if lock:
                    screw["lock"], screw["key"] = lock, key
                return screw
        screw = {"at": (round(x, 3), round(y, 3)), "lock": lock, "key": key}
        self.screws.append(screw)
        return screw

    def plate(self, kind, layer, x, y, angle=0.0, pins=(), scale=1.0):
        """A plate with its centre at (x, y), turned by angle degrees, held by screws at the given places
        of its outline."""
        self.plates.append({"type": kind, "layer": layer, "at": (x, y), "angle": angle, "scale": scale})
        c, s = math.cos(math.radians(angle)), math.sin(math.radians(angle))
        for px, py in pins:
            self.screw(x + scale * (c * px - s * py), y + scale * (s * px + c * py))
        return self

    def held(self, kind, layer, x, y, angle=0.0, at=(), scale=1.0, hangs=False):
        """A plate held by screws at the given board points; one that hangs from a single screw above its
        centre of mass says so."""
        self.plates.append({"type": kind, "layer": layer, "at": (x, y), "angle": angle, "scale": scale, "hangs": hangs})
        for px, py in at:
            self.screw(px, py)
        return self

    def hole(self, x, y, kind=SHALLOW, layer=0, ad=False):
        self.holes.append({"at": (x, y), "type": kind, "layer": layer, "ad": ad})
        return self

    def lock(self, x, y, lock, key_at):
        """Locks the screw at (x, y); its key lies at key_at on the board."""
        screw = self.screw(x, y)
        screw["lock"] = lock
        screw["key"] = (round(key_at[0] - screw["at"][0], 3), round(key_at[1] - screw["at"][1], 3))

    def data(self):
        def v3(x, y, z=0):
            return {"x": x, "y": y, "z": z}

        return {
            "levelType": self.level_type,
            "shapeDatas": [
                {
                    "position": v3(p["at"][0], p["at"][1]),
                    "angle": v3(0, 0, p["angle"]),
                    "scale": v3(p["scale"], p["scale"], 1),
                    "partialScale": {"x": 1, "y": 1},
                    "type": p["type"],
                    "layer": p["layer"],
                    "sprite": None,
                    "isUsingTexture": False,
                    "objectColor": 0,
                    "booms": [],
                }
                for p in self.plates
            ],
            "holeDatas": [
                {"position": v3(h["at"][0], h["at"][1]), "type": h["type"], "layer": h["layer"], "requestAd": h["ad"]}
                for h in self.holes
            ],
            "screwDatas": [
                {
                    "position": {"x": s["at"][0], "y": s["at"][1]},
                    "screwType": s["lock"],
                    "key": None
                    if not s["lock"]
                    else {
                        "localPosition": {"x": s["key"][0], "y": s["key"][1]},
                        "localRotation": v3(0, 0, 0),
                        "localScale": v3(1, 1, 1),
                    },
                }
                for s in self.screws
            ],
            "layerOrder": list(range(7, 20)),
            "objectColor": [10, 8, 14, 13, 16, 11, 9, 17],
        }

    # What the game's proof would refuse, found before the board is built: plates of one layer that
    # meet, holes too close, screws that graze a plate they do not hold.
    def outline(self, p):
        c, s = math.cos(math.radians(p["angle"])), math.sin(math.radians(p["angle"]))
        k = p["scale"]
        return [
            (p["at"][0] + k * (c * q["x"] - s * q["y"]), p["at"][1] + k * (s * q["x"] + c * q["y"]))
            for q in OUTLINES[p["type"]]["path"]
        ]

    def faults(self):
        found = []
        outlines = [self.outline(p) for p in self.plates]
        for i in range(len(self.plates)):
            for j in range(i + 1, len(self.plates)):
                if self.plates[i]["layer"] == self.plates[j]["layer"] and meet(outlines[i], outlines[j]):
                    found.append(f"plates {i} and {j} of one layer meet")
        points = [h["at"] for h in self.holes if h["layer"] == 0 or h["type"] == DEPTH] + [s["at"] for s in self.screws]
        for i in range(len(points)):
            for j in range(i + 1, len(points)):
                if math.dist(points[i], points[j]) < 0.62:
                    found.append(f"holes at {points[i]} and {points[j]} are {math.dist(points[i], points[j]):.2f} apart")
        for s in self.screws:
            held = False
            for i, outline in enumerate(outlines):
                inside = contains(outline, s["at"])
                edge = edge_distance(outline, s["at"])
                if inside and edge >= 0.3:
                    held = True
                if edge < 0.3 and (inside or edge < 0.26):
                    found.append(f"screw {s['at']} grazes the edge of plate {i} ({edge:.2f})")
            if not held:
                found.append(f"screw {s['at']} holds no plate")
        for i, p in enumerate(self.plates):
            pins = sum(1 for s in self.screws if contains(outlines[i], s["at"]))
            centred = any(math.dist(s["at"], p["at"]) < 0.05 for s in self.screws)
            symmetric = (CIRCLE_2, CIRCLE_3, CIRCLE_4, SQUARE_2X2, SQUARE_3X3, SQUARE_4X4, TWO_CIRCLE)
            if pins < 2 and not (pins == 1 and (p.get("hangs") or centred and p["type"] in symmetric)):
                found.append(f"plate {i} hangs on {pins} screw(s)")
        # Screws never leave the board: whichever plate goes last, the holes outside it must take them all.
        spots = [h["at"] for h in self.holes if not h["ad"] and (h["layer"] == 0 or h["type"] == DEPTH)]
        spots += [s["at"] for s in self.screws]
        for i, outline in enumerate(outlines):
            room = sum(1 for at in spots if not contains(outline, at))
            if room < len(self.screws):
                found.append(f"plate {i} last leaves {room} holes for {len(self.screws)} screws")
        return found


def contains(polygon, point):
    x, y = point
    inside = False
    j = len(polygon) - 1
    for i in range(len(polygon)):
        (ax, ay), (bx, by) = polygon[i], polygon[j]
        if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
            inside = not inside
        j = i
    return inside


def edge_distance(polygon, point):
    best = 1e9
    for i in range(len(polygon)):
        (ax, ay), (bx, by) = polygon[i - 1], polygon[i]
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((point[0] - ax) * dx + (point[1] - ay) * dy) / max(1e-12, dx * dx + dy * dy)))
        best = min(best, math.dist(point, (ax + dx * t, ay + dy * t)))
    return best


def crosses(p1, p2, q1, q2):
    def side(a, b, c):
        return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0])

    return (side(q1, q2, p1) > 0) != (side(q1, q2, p2) > 0) and (side(p1, p2, q1) > 0) != (side(p1, p2, q2) > 0)


def meet(a, b):
    for i in range(len(a)):
        for j in range(len(b)):
            if crosses(a[i - 1], a[i], b[j - 1], b[j]):
                return True
    return contains(b, a[0]) or contains(a, b[0])


LAYOUTS = {}


def layout(fn):
    LAYOUTS[int(fn.__name__.split("_")[1])] = fn
    return fn


# ---------------------------------------------------------------------------------------------------
# Level 1, the guided one: one heart on two screws; the hand shows screw 0 into hole 0, then the other.
@layout
def level_1():
    lay = Layout(1)
    lay.held(HEART, RED, 0, -0.7, at=[(-1.0, 0), (1.0, 0)], scale=2.0)
    lay.hole(-1.2, 3.0).hole(1.2, 3.0)  # below the first tutorial's bubble
    return lay


# Level 2: a balloon on its string; two plates and three free holes, so no order can go wrong.
@layout
def level_2():
    lay = Layout(2)
    lay.held(I4, BROWN, 0, -2.8, 90, at=[(0, -1.9), (0, -4.2)])  # string
    lay.held(CIRCLE_4, RED, 0, 0.6, at=[(-0.9, 1.1), (0.9, 1.1)], scale=1.1)  # balloon
    lay.hole(-2.0, 3.3).hole(2.0, 3.3).hole(-3.3, -0.6)  # clear of the tutorial's bubble
    return lay


# Level 3: a garden fence under the sun and a cloud; crossings are shared, so the Unscrew booster earns
# its place when the two free holes run short.
@layout
def level_3():
    lay = Layout(3)
    for x in (-3, 0, 3):  # posts
        lay.held(I6, ORANGE, x, -1.0, 90, at=[(x, 0.6), (x, -2.4)])
    lay.held(I9, BROWN, 0, 0.6, at=[(-3, 0.6), (0, 0.6), (3, 0.6)])  # rails
    lay.held(I9, WALNUT, 0, -2.4, at=[(-3, -2.4), (0, -2.4), (3, -2.4)])
    lay.held(CIRCLE_3, YELLOW, 2.6, 3.7, at=[(2.1, 3.7), (3.1, 3.7)])  # the sun
    lay.held(TWO_CIRCLE, TURQUOISE, -2.4, 3.6, at=[(-3.05, 3.6), (-1.75, 3.6)])  # a cloud
    lay.hole(-0.8, 5.4).hole(0.8, 5.4)
    lay.hole(-1.5, 0.6).hole(1.5, 0.6).hole(-1.5, -2.4).hole(1.5, -2.4)  # under the rails
    return lay


# Level 4: a window with its cross, on a sill.
@layout
def level_4():
    lay = Layout(4)
    c = 3.0
    lay.held(I7, BROWN, -c, 0.6, 90, at=[(-c, 0.6 + c), (-c, 0.6), (-c, 0.6 - c)])  # the frame
    lay.held(I7, BROWN, c, 0.6, 90, at=[(c, 0.6 + c), (c, 0.6), (c, 0.6 - c)])
    lay.held(I7, WALNUT, 0, 0.6 + c, at=[(-c, 0.6 + c), (0, 0.6 + c), (c, 0.6 + c)])
    lay.held(I7, WALNUT, 0, 0.6 - c, at=[(-c, 0.6 - c), (0, 0.6 - c), (c, 0.6 - c)])
    lay.held(I7, ORANGE, 0, 0.6, 90, at=[(0, 0.6 + c), (0, 0.6), (0, 0.6 - c)])  # the cross
    lay.held(I7, AMBER, 0, 0.6, at=[(-c, 0.6), (0, 0.6), (c, 0.6)])
    lay.held(I9, TURQUOISE, 0, -3.5, at=[(-4.0, -3.5), (4.0, -3.5)])  # the sill
    lay.hole(-1.5, 5.2).hole(1.5, 5.2).hole(-4.2, 0.6).hole(4.2, 0.6)
    lay.hole(-1.5, -3.5).hole(1.5, -3.5)  # under the sill
    return lay


# Level 5, first stage: a birdhouse on its pole, with a perch under the round door.
@layout
def level_5():
    lay = Layout(5)
    lay.held(I9, GREEN, 0, -4.6, at=[(-4.0, -4.6), (4.0, -4.6), (0, -4.6)])  # the lawn
    lay.held(I5, BROWN, 0, -2.7, 90, at=[(0, -4.6), (0, -2.3)])  # pole
    lay.held(SQUARE_4X4, YELLOW, 0, 0.2, at=[(-1.35, 1.6), (1.35, 1.6)])  # the box
    lay.held(DONUT, WALNUT, 0, 0.5, at=[(-0.95, 0.5), (0.95, 0.5)])  # its door
    lay.held(I3, AMBER, 0, -1.35, at=[(-0.7, -1.35), (0.7, -1.35)])  # perch
    rise = math.degrees(math.atan2(2.2, 2.6))
    lay.held(I5, RED, -1.3, 2.7, rise, at=[(-2.6, 1.6), (0, 3.8)])  # roof
    lay.held(I5, CRIMSON, 1.3, 2.7, -rise, at=[(2.6, 1.6), (0, 3.8)])
    lay.hole(-1.6, 5.4).hole(1.6, 5.4)
    lay.hole(0, -0.6).hole(-2.4, -4.6).hole(2.4, -4.6)  # under the box and the lawn
    lay.hole(3.6, 0.0).hole(-3.6, 0.0).hole(-3.6, 3.2).hole(3.6, 3.2)
    return lay


# Level 6: a wall clock with its pendulum; the first hole to buy.
@layout
def level_6():
    lay = Layout(6)
    cx, cy = 0, 1.2
    marks = ring(cx, cy, 1.7, 4)
    lay.held(DONUT_2, BROWN, cx, cy, 45, at=marks, scale=1.25)  # the rim
    lay.held(CIRCLE_4, YELLOW, cx, cy, at=marks + [(cx, cy)], scale=1.1)  # the face
    for x, y in marks:
        lay.held(CIRCLE_2, CRIMSON, x, y, at=[(x, y)], scale=0.45)
    hour = 150
    d = (math.cos(math.radians(hour)), math.sin(math.radians(hour)))
    lay.held(I3, WALNUT, cx + 0.8 * d[0], cy + 0.8 * d[1], hour, at=[(cx, cy), (cx + 1.6 * d[0], cy + 1.6 * d[1])])
    minute = 50
    d = (math.cos(math.radians(minute)), math.sin(math.radians(minute)))
    lay.held(I4, VIOLET, cx + 1.0 * d[0], cy + 1.0 * d[1], minute, at=[(cx, cy), (cx + 1.75 * d[0], cy + 1.75 * d[1])])
    lay.held(I5, ORANGE, cx, -2.1, 90, at=[(cx, cy - 1.7), (cx, -3.5)])  # the pendulum
    lay.held(CIRCLE_2, AMBER, cx, -3.75, at=[(cx, -3.5)], scale=1.1, hangs=True)
    lay.hole(-1.6, 5.4).hole(0, 5.5, ad=True).hole(1.6, 5.4)
    lay.hole(-3.6, -2.0).hole(3.6, -2.0).hole(-3.6, -4.4).hole(3.6, -4.4)
    lay.hole(-3.6, 4.2).hole(3.6, 4.2)
    return lay


# Level 7: a reading lamp by a pile of books; a wrong move is one for the Undo booster.
@layout
def level_7():
    lay = Layout(7)
    lay.held(I9, ORANGE, 0, -4.4, at=[(-3.6, -4.4), (1.3, -4.4), (4.0, -4.4)])  # the table
    lay.held(HALF_CIRCLE, BROWN, -1.0, -3.3, at=[(-1.75, -3.5), (-0.25, -3.5)], scale=1.2)  # lamp foot
    lay.held(I4, WALNUT, -1.0, -1.2, 90, at=[(-1.0, -2.6), (-1.0, -0.2)])  # stem
    lay.held(CIRCLE_2, YELLOW, -1.0, 1.3, at=[(-1.0, 1.6)], scale=0.9, hangs=True)  # bulb
    lay.held(HALF_CIRCLE, RED, -1.0, 2.6, at=[(-2.6, 1.9), (0.6, 1.9), (-1.0, 1.6), (-1.0, 3.0)], scale=1.9)  # shade
    lay.held(I4, BLUE, 2.7, -3.5, at=[(1.8, -3.5), (3.6, -3.5)])  # books
    lay.held(I4, GREEN, 2.8, -2.62, at=[(1.9, -2.62), (3.7, -2.62)])
    lay.held(I3, VIOLET, 2.7, -1.74, at=[(2.0, -1.74), (3.4, -1.74)])
    lay.hole(-1.6, 5.4).hole(0, 5.5, ad=True).hole(1.6, 5.4)
    lay.hole(-1.8, 2.4).hole(2.7, -4.4)  # under the shade and the books
    lay.hole(3.4, 0.6).hole(-4.0, -1.6)
    return lay


# Level 5, hard stage: a greenhouse, a lattice of glazing bars under a ridged roof.
@layout
def level_8():
    lay = Layout(8, HARD)
    xs, ys = (-3.0, 0.0, 3.0), (-3.6, -0.6, 2.4)
    for x in xs:  # uprights
        lay.held(I7, WALNUT, x, -0.6, 90, at=[(x, y) for y in ys])
    for i, y in enumerate(ys):  # rails
        lay.held(I7, BROWN if i % 2 == 0 else ORANGE, 0, y, at=[(x, y) for x in xs])
    for x in (-1.5, 1.5):  # panes between the bars
        for y in (-2.1, 0.9):
            lay.held(SQUARE_2X2, TURQUOISE if (x > 0) == (y > 0) else BLUE, x, y, at=[(x - 0.4, y), (x + 0.4, y)],
                     scale=1.2)
    rise = math.degrees(math.atan2(2.0, 3.0))
    lay.held(I5, RED, -1.5, 3.4, rise, at=[(-3.0, 2.4), (0, 4.4)])  # roof
    lay.held(I5, CRIMSON, 1.5, 3.4, -rise, at=[(3.0, 2.4), (0, 4.4)])
    lay.hole(-2.0, 5.5).hole(2.0, 5.5)
    lay.hole(-1.5, -3.6).hole(1.5, -3.6).hole(1.5, -0.6).hole(-1.5, 2.4)  # under the rails
    return lay


# Level 11: a house with a chimney, a door and a round window.
@layout
def level_12():
    lay = Layout(12)
    rise = math.degrees(math.atan2(3, 4))  # a 3-4-5 roof: apex (0, 4.1), eaves (+-4, 1.1)
    lay.plate(I9, GREEN, 0, -4.5, pins=[(-4, 0), (0, 0), (4, 0)])  # the lawn
    lay.plate(I5, BROWN, -3, -1.6, 90, pins=[(-2, 0), (1, 0)])  # walls
    lay.plate(I5, BROWN, 3, -1.6, 90, pins=[(-2, 0), (1, 0)])
    lay.plate(I3, BROWN, 2.9, 3.4, 90, pins=[(0, 0), (1, 0)])  # chimney
    lay.plate(RECT_3X4, YELLOW, -1.0, -2.2, pins=[(-1, 1.5), (1, 1.5), (0, -1.5)])  # door
    lay.plate(CIRCLE_2, BLUE, 1.5, -1.0, pins=[(0, 0.5), (0, -0.5)])  # window
    lay.plate(I6, RED, -2, 2.6, rise, pins=[(2.5, 0), (0.5, 0), (-2.5, 0)])  # roof
    lay.plate(I6, CRIMSON, 2, 2.6, -rise, pins=[(-2.5, 0), (-0.5, 0), (2.5, 0)])
    lay.plate(I9, VIOLET, 0, 1.1, pins=[(-4, 0), (0, 0), (4, 0)])  # the beam under the roof
    lay.hole(-1.5, 5.4).hole(0, 5.5, ad=True).hole(1.5, 5.4)
    lay.hole(-1.0, -2.2).hole(-2, 1.1).hole(2, 1.1)  # under the door and the beam
    return lay


COLOURS = ["#ffa040", "#7ad04a", "#c8864a", "#f0584a", "#40c8c0", "#f482c0", "#4aa0f0", "#ffd040", "#d83a5a",
           "#a070e8", "#a8724a", "#ffb85a", "#ff8a3a"]


def sketch(lay, path):
    """A quick drawing of a layout (the board frame, plates by layer, screws, holes) as SVG."""
    k = 40

    def pt(x, y):
        return f"{270 + x * k:.1f},{480 - y * k:.1f}"

    out = ['<svg xmlns="http://www.w3.org/2000/svg" width="540" height="960">',
           '<rect width="540" height="960" fill="#2a6a70"/>',
           f'<rect x="{270 - 5.06 * k}" y="{480 - 9 * k}" width="{10.125 * k}" height="{18 * k}" fill="#e8d4b0"/>']
    order = sorted(range(len(lay.plates)), key=lambda i: lay.plates[i]["layer"])
    for i in order:
        p = lay.plates[i]
        pts = " ".join(pt(x, y) for x, y in lay.outline(p))
        out.append(f'<polygon points="{pts}" fill="{COLOURS[p["layer"] - 7]}" stroke="#40301c" stroke-width="1.5"/>')
    for h in lay.holes:
        x, y = h["at"]
        out.append(f'<circle cx="{270 + x * k}" cy="{480 - y * k}" r="9" fill="{"#8040c0" if h["ad"] else "#302010"}"/>')
    for n, s in enumerate(lay.screws):
        x, y = s["at"]
        colour = ["#d0d0d0", "#e04040", "#4060e0"][s["lock"]]
        out.append(f'<circle cx="{270 + x * k}" cy="{480 - y * k}" r="10" fill="{colour}" stroke="#333"/>')
        out.append(f'<text x="{270 + x * k - 6}" y="{480 - y * k + 4}" font-size="10">{n}</text>')
        if s["lock"]:
            kx, ky = x + s["key"][0], y + s["key"][1]
            out.append(f'<rect x="{270 + kx * k - 8}" y="{480 - ky * k - 8}" width="16" height="16" fill="{colour}"/>')
    out.append("</svg>")
    pathlib.Path(path).write_text("\n".join(out))


# Level 12: an apple tree; two apples are locked, their keys lie under the leaves that must fall first.
@layout
def level_13():
    lay = Layout(13)
    lay.plate(I9, BROWN, 0, -4.6, pins=[(-4, 0), (0, 0), (4, 0)])  # soil
    lay.plate(RECT_3X4, WALNUT, 0, -2.0, pins=[(-1, 1.5), (1, 1.5), (0, -1.5)])  # trunk
    lay.plate(CIRCLE_4, TURQUOISE, 0, 1.8, pins=[(0, -1.1), (0, 0.6)])  # crown
    lay.plate(CIRCLE_3, GREEN, -2.4, 1.2, pins=[(-0.6, 0), (0.9, 0.2)])  # leaves
    lay.plate(CIRCLE_3, GREEN, 2.4, 1.2, pins=[(0.6, 0), (-0.9, 0.2)])
    lay.plate(CIRCLE_2, CRIMSON, -1.1, 3.0, pins=[(0, 0)])  # apples
    lay.plate(CIRCLE_2, CRIMSON, 1.1, 3.0, pins=[(0, 0)])
    lay.plate(CIRCLE_2, CRIMSON, 2.9, -3.3, pins=[(0, 0)])  # one has fallen
    lay.lock(-1.1, 3.0, RED_LOCK, (-2.6, -2.0))
    lay.lock(2.9, -3.3, BLUE_LOCK, (2.6, -1.6))
    lay.hole(-1.5, 5.4).hole(0, 5.5).hole(1.5, 5.4, ad=True)
    lay.hole(0, 1.55).hole(0, -2.0)  # under the crown and the trunk
    lay.hole(-2.0, -4.6).hole(2.0, -4.6).hole(-2.6, 0.5).hole(2.6, 0.5)  # under the soil and the leaves
    return lay


def ring(cx, cy, radius, count, start=90.0):
    """Points evenly round a circle, the first at the given angle."""
    return [
        (cx + radius * math.cos(math.radians(start + 360 * i / count)),
         cy + radius * math.sin(math.radians(start + 360 * i / count)))
        for i in range(count)
    ]


# Level 13: a flower of five petals on a stem with two leaves, in a bed of soil.
@layout
def level_14():
    lay = Layout(14)
    lay.plate(I9, BROWN, 0, -4.3, pins=[(-4, 0), (0, 0.1), (4, 0)])  # the bed
    lay.plate(I6, GREEN, 0, -1.7, 90, pins=[(-2.5, 0), (-1.5, 0), (2.5, 0)])  # stem
    for angle, layer in ((145, TURQUOISE), (35, BLUE)):  # leaves from one node of the stem
        d = (math.cos(math.radians(angle)), math.sin(math.radians(angle)))
        lay.plate(I4, layer, 1.5 * d[0], -3.2 + 1.5 * d[1], angle, pins=[(-1.5, 0), (0.5, 0)])
    lay.plate(CIRCLE_3, YELLOW, 0, 1.7, pins=[(0, -0.9), (0, 0.6)])  # the heart of the flower
    for x, y in ring(0, 1.7, 2.1, 5):
        lay.plate(CIRCLE_2, PINK, x, y, pins=[(0, 0)], scale=1.25)
    lay.hole(-2.6, 5.2).hole(0, 5.6, ad=True).hole(2.6, 5.2)
    lay.hole(-2.0, -4.3).hole(2.0, -4.3)  # under the bed
    lay.hole(-3.4, -0.9).hole(3.4, -0.9)  # either side of the stem
    return lay


# Level 14: the sun, its face held by the inner ends of eight rays.
@layout
def level_15():
    lay = Layout(15)
    cx, cy = 0, 0.4
    lay.plate(CIRCLE_4, YELLOW, cx, cy)  # the face
    for i in range(8):
        angle = 90 + 45 * i
        x, y = cx + 2.7 * math.cos(math.radians(angle)), cy + 2.7 * math.sin(math.radians(angle))
        lay.plate(I4, ORANGE if i % 2 == 0 else RED, x, y, angle, pins=[(-1.5, 0), (1.3, 0)])
        lay.hole(cx + 2.6 * math.cos(math.radians(angle)), cy + 2.6 * math.sin(math.radians(angle)))  # under the ray
    lay.hole(-2.6, 5.3).hole(0, 5.5, ad=True).hole(2.6, 5.3)
    lay.hole(cx, cy)  # behind the face
    return lay


# Level 15, first stage: a snowman in a hat and scarf, waving.
@layout
def level_16():
    lay = Layout(16)
    lay.plate(CIRCLE_4, BLUE, 0, -3.0, pins=[(-1, -0.3), (1, -0.3), (0, 1.0)])  # the body
    lay.plate(CIRCLE_3, TURQUOISE, 0, -0.2, pins=[(0, -0.5)])  # the chest, held by the arms too
    lay.plate(CIRCLE_2, BLUE, 0, 1.9, pins=[(-0.4, 0.2), (0.4, 0.2)])  # the head
    arm = 150
    lay.plate(I4, BROWN, -2.3, 0.55, arm, pins=[(-1.5, 0), (1.5, 0)])
    lay.plate(I4, BROWN, 2.3, 0.55, 180 - arm, pins=[(-1.5, 0), (1.5, 0)])
    lay.plate(I4, RED, 0, 1.0, pins=[(-1.4, 0), (1.4, 0)])  # the scarf
    lay.plate(I3, WALNUT, 0, 2.85, pins=[(-1, 0), (1, 0)])  # the hat's brim
    lay.plate(SQUARE_2X2, CRIMSON, 0, 4.0, pins=[(-0.5, -0.35), (0.5, 0.35)])  # the hat
    lay.plate(STAR, YELLOW, -2.95, 3.6, 10, pins=[(0, 0.45), (0, -0.45)], scale=0.85)  # falling snow
    lay.plate(STAR, YELLOW, 2.95, 3.6, -10, pins=[(0, 0.45), (0, -0.45)], scale=0.85)
    lay.hole(-1.5, 5.4).hole(0, 5.5).hole(1.5, 5.4, ad=True)
    lay.hole(0, -3.0)  # behind the body
    lay.hole(-3.6, -4.4).hole(3.6, -4.4).hole(-3.7, -1.6).hole(3.7, -1.6)  # in the snow
    return lay


# Level 15, hard stage: a family car with luggage on the roof rack, under the sun.
@layout
def level_202():
    lay = Layout(202, HARD)
    lay.held(I9, RED, 0, -2.0, at=[(-4.0, -1.9), (-2.6, -2.0), (0, -2.0), (2.6, -2.0), (4.0, -1.9)])  # chassis
    for x in (-2.6, 2.6):  # wheels, each on its axle and the chassis
        lay.held(CIRCLE_3, WALNUT, x, -3.1, at=[(x, -3.1), (x, -2.0)])
        lay.held(CIRCLE_2, AMBER, x, -3.1, at=[(x, -3.1)], scale=0.7)
    lay.held(RECT_3X5, BLUE, -1.9, -0.9, 90, at=[(-4.0, -1.9), (-2.6, -2.0), (0, -2.0), (-3.0, 0.1), (0, 0.1)])
    lay.held(RECT_3X4, TURQUOISE, 2.5, -0.9, 90, at=[(2.6, -2.0), (4.0, -1.9), (1.4, -0.3)])  # bonnet
    lay.held(CIRCLE_2, YELLOW, 3.7, -0.4, at=[(3.7, -0.4)], scale=0.6)  # headlamp
    lay.held(U_4x3, CRIMSON, -1.5, 1.1, 180, at=[(-3.0, 0.1), (0, 0.1), (-1.5, 2.1)])  # cabin
    lay.held(SQUARE_2X2, TURQUOISE, -1.5, 0.9, at=[(-1.9, 1.35), (-1.1, 1.35)])  # window
    lay.held(I5, WALNUT, -1.5, 2.95, at=[(-3.5, 2.95), (0.5, 2.95)])  # roof rack
    lay.held(SQUARE_2X2, ORANGE, -2.6, 4.15, 8, at=[(-2.9, 4.4), (-2.3, 3.9)])  # luggage
    lay.held(SQUARE_2X2, GREEN, -0.4, 4.1, -6, at=[(-0.1, 4.35), (-0.7, 3.85)])
    lay.held(CIRCLE_3, AMBER, 2.9, 3.6, at=[(2.4, 3.6), (3.4, 3.6)])  # the sun
    lay.hole(0.9, 5.5).hole(2.6, 5.6, ad=True).hole(4.2, 5.4)
    lay.hole(-3.0, -1.0).hole(-1.3, -0.9).hole(2.0, -1.1)  # under the body
    lay.hole(-1.5, 2.95)  # under the rack
    lay.hole(0, -4.3).hole(4.3, -4.0)  # on the road
    lay.lock(-1.5, 2.1, RED_LOCK, (3.0, 1.3))  # the cabin's roof screw; its key lies under the sun
    return lay


# Level 16: a toadstool and its little one in the grass.
@layout
def level_17():
    lay = Layout(17)
    lay.held(I9, GREEN, 0, -4.5, at=[(-4.0, -4.5), (-1.0, -4.5), (1.6, -4.5), (4.0, -4.5)])  # grass
    lay.held(RECT_3X4, ORANGE, -0.6, -2.1, at=[(-1.5, -0.7), (0.3, -0.7), (-0.6, -3.5)])  # stem
    lay.held(HALF_CIRCLE, RED, -0.6, 1.9, at=[(-3.4, 0.4), (2.2, 0.4), (-0.6, 0.6)], scale=2.6)  # cap
    for x, y in ((-2.4, 2.0), (-0.6, 3.1), (1.2, 2.0)):  # spots, pinned through the cap
        lay.held(CIRCLE_2, YELLOW, x, y, at=[(x, y)], scale=0.6)
    lay.held(SQUARE_2X2, BROWN, 3.0, -3.2, at=[(2.65, -3.5), (3.35, -3.5)])  # the little one
    lay.held(HALF_CIRCLE, CRIMSON, 3.0, -1.9, at=[(2.4, -1.8), (3.6, -1.8)], scale=1.05)
    lay.hole(-1.5, 5.4).hole(0, 5.5).hole(1.5, 5.4, ad=True)
    lay.hole(-2.4, 0.6).hole(1.2, 1.0)  # under the cap
    lay.hole(-0.6, -2.0)  # under the stem
    lay.hole(-3.9, -2.0)  # in the air
    lay.hole(-2.5, -4.5)  # under the grass
    lay.hole(-4.0, 3.9).hole(3.9, 3.9).hole(-3.9, -3.3)  # in the corners
    return lay


# Level 17: an umbrella in the rain, its rim scalloped.
@layout
def level_18():
    lay = Layout(18)
    lay.held(I7, BROWN, 0, -0.8, 90, at=[(0, 2.1), (0, -0.6), (0, -3.7)])  # shaft
    lay.held(U, WALNUT, -0.5, -4.0, at=[(0, -3.7), (-1.0, -3.7)])  # the crook of the handle
    lay.held(HALF_CIRCLE, PINK, 0, 2.4, at=[(-2.2, 1.4), (2.2, 1.4), (0, 2.1), (0, 3.6)], scale=2.8)  # canopy
    for x in (-2.6, 2.6):  # the scalloped rim
        lay.held(HALF_CIRCLE, VIOLET, x, 0.1, 180, at=[(x - 0.55, 0.0), (x + 0.55, 0.0)], scale=0.92)
    for x, y in ((-3.6, -1.8), (3.5, -2.2), (-2.6, -3.9), (2.5, -4.4), (3.9, 4.4), (-3.9, 4.2)):  # rain
        lay.held(CIRCLE_2, BLUE, x, y, at=[(x, y)], scale=0.7)
    lay.hole(-1.6, 5.4).hole(0, 5.5, ad=True).hole(1.6, 5.4)
    lay.hole(-1.2, 2.6).hole(1.2, 2.6)  # under the canopy
    lay.hole(1.8, -2.4).hole(-1.8, -1.5).hole(1.3, -4.4)  # beside the shaft
    lay.hole(-1.6, -3.0)
    return lay


# Level 18: a cat with a curled tail and a ball of yarn; one eye is locked, its key under the whiskers.
@layout
def level_19():
    lay = Layout(19)
    lay.held(CIRCLE_4, ORANGE, 0, -2.9, at=[(-1.1, -2.4), (1.1, -2.4), (0, -1.4)], scale=1.1)  # body
    lay.held(MOON, CRIMSON, 3.6, -2.4, at=[(2.7, -2.4), (3.3, -3.3)])  # tail
    lay.held(CIRCLE_4, YELLOW, 0, 1.3, at=[(0, 2.45), (0, -0.2)], scale=1.15)  # head
    for side in (-1, 1):
        lay.held(TRIANGLE_1, ORANGE, 1.45 * side, 3.0, -20 * side, at=[(1.3 * side, 2.5), (1.55 * side, 3.5)])  # ears
        lay.held(CIRCLE_2, VIOLET, 0.7 * side, 1.8, at=[(0.7 * side, 1.8)], scale=0.5)  # eyes
        for inner, angle, layer in (((1.3, 1.15), 10, WALNUT), ((1.3, 0.45), -10, AMBER)):  # whiskers
            d = (math.cos(math.radians(angle)), math.sin(math.radians(angle)))
            x, y = inner[0] * side, inner[1]
            lay.held(I3, layer, x + side * d[0], y + d[1], angle * side,
                     at=[(x, y), (x + 2 * side * d[0], y + 2 * d[1])])
        lay.held(CIRCLE_2, TURQUOISE, 0.8 * side, -4.3, at=[(0.8 * side, -4.3)], scale=0.75)  # paws
    lay.held(CIRCLE_2, CRIMSON, 0, 0.9, at=[(0, 0.9)], scale=0.4)  # nose
    lay.held(CIRCLE_3, PINK, -3.3, -3.4, at=[(-3.8, -3.4), (-2.8, -3.4)])  # a ball of yarn
    lay.lock(-0.7, 1.8, RED_LOCK, (-3.3, -0.9))
    lay.hole(-1.5, 5.4).hole(0, 5.5, ad=True).hole(1.5, 5.4)
    lay.hole(0, -2.9).hole(-1.5, -3.6).hole(1.5, -3.6)  # under the body
    lay.hole(-3.9, 3.6).hole(3.9, 3.6).hole(-4.0, -1.7)
    lay.hole(2.9, -1.8)  # under the tail
    lay.hole(2.6, -0.6).hole(-2.7, 4.7).hole(2.7, 4.7)
    lay.hole(-0.7, 0.1).hole(0.7, 0.1)  # under the head
    return lay


# Level 19: a cup of tea on its saucer, steaming, between a star and a heart of shortbread.
@layout
def level_20():
    lay = Layout(20)
    lay.held(I5, BROWN, 0, -4.65, at=[(-1.5, -4.65), (1.5, -4.65)])  # the saucer's foot
    lay.held(I9, BLUE, 0, -3.9, at=[(-4.0, -3.9), (2.6, -3.9), (4.0, -3.9)])  # saucer
    lay.held(DONUT, ORANGE, 2.3, -1.3, at=[(3.25, -1.3), (1.35, -1.3)])  # handle
    lay.held(U_4X4, PINK, -0.5, -1.4, at=[(-2.3, 0.2), (1.3, 0.2), (-1.5, -3.0), (0.5, -3.0), (1.35, -1.3)],
             scale=1.2)  # cup
    lay.held(SQUARE_2X2, WALNUT, -0.5, -0.9, at=[(-1.05, -0.45), (0.05, -1.35)], scale=1.3)  # tea
    for x, tilt in ((-1.8, 8), (-0.5, -8), (0.8, 8)):  # steam
        lay.held(I3, TURQUOISE, x, 2.45, 90 + tilt, at=[(x - 0.14 * tilt / 8, 3.45), (x + 0.14 * tilt / 8, 1.45)])
    lay.held(STAR, AMBER, -3.2, 1.9, 12, at=[(-3.2, 2.2), (-3.2, 1.55)], scale=0.75)  # shortbread
    lay.held(HEART, AMBER, 3.2, 1.8, -10, at=[(2.85, 2.0), (3.45, 1.45)], scale=0.85)
    lay.hole(-1.6, 5.4).hole(0, 5.5, ad=True).hole(1.6, 5.4)
    lay.hole(-0.5, -0.9).hole(-0.5, -3.2)  # under the tea and the cup
    lay.hole(2.3, -2.25)  # under the handle
    lay.hole(-3.8, -1.5)
    return lay


def joined(lay, kind, layer, a, b):
    """A bar laid from screw a to screw b."""
    angle = math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))
    lay.held(kind, layer, (a[0] + b[0]) / 2, (a[1] + b[1]) / 2, angle, at=[a, b])


# Level 20, first stage: a kite on a windy day, its tail of bows trailing; the cross is locked.
@layout
def level_21():
    lay = Layout(21)
    kx, ky = 0.8, 2.0
    lay.held(SQUARE_4X4, RED, kx, ky, 45, at=[(kx, 3.7), (kx - 1.7, ky), (kx + 1.7, ky), (kx, -0.1), (kx, ky)])
    lay.held(SQUARE_2X2, YELLOW, kx, ky, 45, at=[(kx, ky)])
    lay.held(I5, WALNUT, kx, 1.9, 90, at=[(kx, 3.7), (kx, -0.1), (kx, ky)])  # the spars
    lay.held(I5, AMBER, kx, ky, at=[(kx - 1.7, ky), (kx + 1.7, ky), (kx, ky)])
    tail = [(kx, -0.1), (-0.6, -1.6), (-1.4, -3.1), (-3.2, -4.0)]
    for i in range(3):
        joined(lay, I3, GREEN if i % 2 == 0 else BLUE, tail[i], tail[i + 1])
    for i in range(3):  # bows, tied on halfway along
        (ax, ay), (bx, by) = tail[i], tail[i + 1]
        across = math.degrees(math.atan2(by - ay, bx - ax)) + 90
        lay.held(TWO_CIRCLE, PINK if i % 2 == 0 else YELLOW, (ax + bx) / 2, (ay + by) / 2, across,
                 at=[((ax + bx) / 2, (ay + by) / 2)], scale=0.62)
    lay.held(HALF_CIRCLE, GREEN, 2.5, -4.0, at=[(1.9, -4.2), (3.1, -4.2)], scale=1.4)  # a hill
    lay.held(TWO_CIRCLE, TURQUOISE, -2.7, 3.9, at=[(-3.35, 3.9), (-2.05, 3.9)])  # a cloud
    lay.held(V, VIOLET, -3.0, 1.3, at=[(-3.65, 1.7), (-2.35, 1.7)], scale=0.8)  # a bird
    lay.lock(kx, ky, BLUE_LOCK, (0.2, -3.3))
    lay.hole(-1.8, 5.4).hole(0, 5.6, ad=True).hole(1.8, 5.4)
    lay.hole(kx, 2.9).hole(-2.7, 3.9)  # under the kite and the cloud
    lay.hole(3.6, -1.6).hole(-3.9, -1.0).hole(-2.0, -4.6)
    return lay


# Level 20, super-hard stage: a steam train, engine and wagon, puffing smoke; two screws are locked.
@layout
def level_203():
    lay = Layout(203, SUPER_HARD)
    lay.held(I9, BROWN, 0, -4.5, at=[(-2.45, -4.5), (-0.2, -4.5), (2.1, -4.5)])  # the rail
    lay.held(RECT_3X5, RED, 2.0, -1.9, 90, at=[(1.0, -2.95), (3.2, -2.95), (0.2, -2.0), (0.7, -0.9), (3.2, -0.85)])
    for x in (1.0, 3.2, -3.5, -1.4):  # wheels, on their axles and the bodies above
        lay.held(CIRCLE_2, WALNUT, x, -3.6, at=[(x, -3.6), (x, -2.95)], scale=1.05)
    lay.held(CIRCLE_2, AMBER, 4.0, -1.7, at=[(4.0, -1.7)], scale=0.55)  # the lamp
    lay.held(SQUARE_2X2, BLUE, 3.2, -0.1, at=[(3.2, -0.85), (3.2, 0.45)], scale=1.3)  # the cab
    lay.held(I3, WALNUT, 3.2, 1.5, at=[(2.2, 1.5), (4.2, 1.5)])  # its roof
    lay.held(I3, YELLOW, 0.7, 0.1, 90, at=[(0.7, -0.9), (0.7, 1.1)])  # the chimney
    lay.held(U_5X4, GREEN, -2.45, -1.7, at=[(-3.5, -2.95), (-1.4, -2.95), (-4.15, -0.75), (-0.75, -0.75),
                                            (-0.75, -2.1)], scale=0.85)  # the wagon
    lay.held(SQUARE_2X2, ORANGE, -2.45, -1.7, at=[(-2.45, -1.7)], scale=0.9)  # its load
    lay.held(CIRCLE_2, YELLOW, -2.45, -0.1, at=[(-2.45, -0.1)])
    lay.held(CIRCLE_2, TURQUOISE, 0.2, 2.6, at=[(0.2, 2.6)])  # smoke
    lay.held(CIRCLE_3, BLUE, -1.3, 3.5, at=[(-1.75, 3.35), (-0.85, 3.65)], scale=0.9)
    lay.held(CIRCLE_3, TURQUOISE, -3.3, 4.1, at=[(-3.7, 4.1), (-2.9, 4.1)], scale=0.8)
    lay.lock(3.2, 0.45, RED_LOCK, (-0.4, 1.0))
    lay.lock(-2.45, -0.1, BLUE_LOCK, (-3.3, 2.2))
    lay.hole(1.4, 5.4).hole(2.8, 5.5, ad=True).hole(4.2, 5.3)
    lay.hole(2.6, -2.0).hole(-2.45, -2.98)  # under the engine and the wagon
    lay.hole(4.1, -4.5).hole(-4.1, -4.5)  # under the rail
    lay.hole(4.2, 3.4).hole(-4.2, 1.4)
    return lay


# Level 10, hard stage: an owl on a mossy branch under the moon and the stars.
@layout
def level_201():
    lay = Layout(201, HARD)
    lay.held(I9, GREEN, 0, -3.7, at=[(-3.0, -3.7), (3.0, -3.7)])  # the branch
    for side in (-1, 1):
        lay.held(HALF_CIRCLE, ORANGE, 2.4 * side, -1.0, -90 * side, at=[(2.6 * side, -0.4), (2.6 * side, -1.6)],
                 scale=1.1)  # wings
        lay.held(CIRCLE_2, TANGERINE, 0.7 * side, -3.65, at=[(0.7 * side, -3.65)], scale=0.55)  # feet
    lay.held(CIRCLE_4, BROWN, 0, 2.2, at=[(0, 3.6), (-1.0, 2.6), (1.0, 2.6), (0, 1.8)])  # head
    lay.held(CIRCLE_4, WALNUT, 0, -1.0, at=[(-1.2, 0.2), (1.2, 0.2)], scale=1.1)  # body
    lay.held(CIRCLE_3, AMBER, 0, -1.3, at=[(0, -0.6), (0, -2.0)], scale=0.9)  # breast
    for side in (-1, 1):
        lay.held(TRIANGLE_1, WALNUT, 1.35 * side, 4.0, -25 * side, at=[(1.45 * side, 4.35), (1.7 * side, 3.69)],
                 scale=0.8)  # ear tufts
        lay.held(CIRCLE_2, YELLOW, 1.0 * side, 2.6, at=[(1.0 * side, 2.6)])  # eyes
        lay.held(CIRCLE_2, WALNUT, 1.0 * side, 2.6, at=[(1.0 * side, 2.6)], scale=0.45)
    lay.held(TRIANGLE_1, TANGERINE, 0, 1.5, 180, at=[(0, 1.8)], scale=0.75, hangs=True)  # beak
    lay.held(MOON, YELLOW, -3.4, 4.2, at=[(-4.1, 4.2), (-3.6, 3.5)], scale=0.8)
    lay.held(STAR, AMBER, 3.25, 4.3, 15, at=[(3.25, 4.62), (3.25, 3.97)], scale=0.75)
    lay.lock(0, 3.6, RED_LOCK, (3.2, 2.35))  # its key waits under the star
    lay.hole(-1.3, 5.5).hole(0, 5.6, ad=True).hole(1.3, 5.5)
    lay.hole(0, -1.3).hole(-0.5, 0.7).hole(0.5, 0.7)  # under the breast and the head
    lay.hole(-1.8, -3.7).hole(1.8, -3.7)  # under the branch
    lay.hole(-2.95, -1.0).hole(2.95, -1.0)  # under the wings
    lay.hole(-4.0, -4.8)
    return lay


def main():
    args = sys.argv[1:]
    sketches = "--sketch" in args
    args = [a for a in args if a != "--sketch"]
    wanted = [int(a) for a in args] or sorted(LAYOUTS)
    bad = False
    for number in wanted:
        lay = LAYOUTS[number]()
        for fault in lay.faults():
            print(f"Level_{number}: {fault}")
            bad = True
        if sketches:
            sketch(lay, f"/tmp/la_sketch_{number}.svg")
        (LEVELS / f"Level_{number}.json").write_text(json.dumps(lay.data(), indent=1) + "\n")
        print(f"Level_{number}: {len(lay.plates)} plates, {len(lay.screws)} screws, {len(lay.holes)} holes")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
