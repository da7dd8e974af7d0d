#!/usr/bin/env python3
"""Draws the board's pieces and writes the outline cache that matches them.

Each plate outline is a union of simple parts (capsules, discs, rounded polygons, rings) in board units.
Its edge is traced from that shape's distance field, so the collision outline in data/board/outlines.json
and the grey sprite in art/sprites/board/ come from one description and cannot drift apart.

Built-in outlines are listed by type in OUTLINES; custom ones in CUSTOM, by the sprite name that a layout's
plate gives as its `sprite` (board/custom_fish), which is also their key in the cache's untypedDictionary.
An outline with an opening is declared in OPENINGS; any other hole or loose part stops the run.

Run it after changing an outline: python3 art/board/make_board_art.py [NAME...]
(with names, only those outlines are traced again; the others keep the paths already in the cache).
"""
import json
import math
import multiprocessing
import os
import random
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
SPRITES = os.path.join(ROOT, "art", "sprites")
PPU = 1080 / 10.125  # canvas pixels per board unit
BAR = 0.42  # half the width of a bar

SHAPE_NAMES = """I3 I4 I5 I6 I7 I8 I9 I10 ADD_4X4 ADD_5X5 CIRCLE_2 CIRCLE_3 CIRCLE_4 DONUT DONUT_2 E L_4X2 L4X3
L4X4 RECTANGLE_3X4 RECTANGLE_3X5 SQUARE_2X2 SQUARE_3X3 SQUARE_4X4 T_2X3 T_3X4 T_4X4 TRIANGLE_1 TRIANGLE_2 U_3X3
U_4X4 U_5X4 TWO_CIRCLE ARROW SPECIAL_1 SPECIAL_2 SPECIAL_3 SPECIAL_4 SPECIAL_5 SPECIAL_6 SPECIAL_7 SPECIAL_8
SPECIAL_5_1 SPECIAL_6_1 SPECIAL_7_1 V SPECIAL_9 SPECIAL_10 SPECIAL_11 SPECIAL_12 SPECIAL_13 SPECIAL_14 SPECIAL_15
SPECIAL_16 SPECIAL_17 SPECIAL_18 SPECIAL_19 SPECIAL_20 SPECIAL_21 SPECIAL_22 SPECIAL_23 SPECIAL_24 SPECIAL_25
SPECIAL_26 SPECIAL_27 I11 I12 I13 L U_3x3 U_4x3 L_2x2 A B HalfEgg Bat_1 Bat_2 Cloud Crown HalfCircle Heart Moon
Pizza_1 Pizza_2 Star Water Wave Wave_1 Cloud_1 U SPECIAL_30 SPECIAL_31 SPECIAL_32 SPECIAL_33 SPECIAL_34
SPECIAL_35""".split()
assert len(SHAPE_NAMES) == 96


# Signed distances: negative inside.
def seg(a, b, r):
    def d(x, y):
        ax, ay = a
        bx, by = b
        dx, dy = bx - ax, by - ay
        ll = dx * dx + dy * dy
        t = 0 if ll == 0 else max(0, min(1, ((x - ax) * dx + (y - ay) * dy) / ll))
        return math.hypot(x - ax - t * dx, y - ay - t * dy) - r
    return d


def disc(c, r):
    return lambda x, y: math.hypot(x - c[0], y - c[1]) - r


def ring(c, ri, ro):
    mid, half = (ri + ro) / 2, (ro - ri) / 2
    return lambda x, y: abs(math.hypot(x - c[0], y - c[1]) - mid) - half


def poly(points, r=0.0):
    n = len(points)

    def d(x, y):
        best = 1e9
        inside = False
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            dx, dy = bx - ax, by - ay
            ll = dx * dx + dy * dy
            t = max(0, min(1, ((x - ax) * dx + (y - ay) * dy) / ll))
            best = min(best, math.hypot(x - ax - t * dx, y - ay - t * dy))
            if (ay > y) != (by > y) and x < ax + (y - ay) * dx / (by - ay):
                inside = not inside
        return (-best if inside else best) - r
    return d


def box(hx, hy, r=BAR):
    return poly([(-hx, -hy), (hx, -hy), (hx, hy), (-hx, hy)], r)


def union(*parts):
    return lambda x, y: min(p(x, y) for p in parts)


def minus(a, b):
    return lambda x, y: max(a(x, y), -b(x, y))


def bars(*points_lists):
    parts = []
    for points in points_lists:
        for a, b in zip(points, points[1:]):
            parts.append(seg(a, b, BAR))
    return union(*parts)


def regular(n, radius, turn=90):
    return [(radius * math.cos(math.radians(turn + 360 * i / n)), radius * math.sin(math.radians(turn + 360 * i / n)))
            for i in range(n)]


def star(points, outer, inner):
    out = []
    for i in range(points * 2):
        rr = outer if i % 2 == 0 else inner
        a = math.radians(90 + 180 * i / points)
        out.append((rr * math.cos(a), rr * math.sin(a)))
    return out


def line(n):
    h = (n - 1) / 2
    return seg((-h, 0), (h, 0), BAR)


def arc(c, radius, a0, a1, r=BAR):
    """A bar bent along a circle, from angle a0 to a1 (degrees, counter-clockwise), with round ends."""
    cx, cy = c
    lo, span = math.radians(a0), math.radians((a1 - a0) % 360 or 360)
    ends = [(cx + radius * math.cos(a), cy + radius * math.sin(a)) for a in (lo, lo + span)]

    def d(x, y):
        t = (math.atan2(y - cy, x - cx) - lo) % (2 * math.pi)
        if t <= span:
            return abs(math.hypot(x - cx, y - cy) - radius) - r
        return min(math.hypot(x - ex, y - ey) for ex, ey in ends) - r
    return d


def path_bar(points, r=BAR):
    """A bar along a polyline."""
    return union(*[seg(a, b, r) for a, b in zip(points, points[1:])])


def smooth(k, *parts):
    """A union whose joins are filleted over about k units, so parts grow into each other like one piece."""
    def d(x, y):
        out = parts[0](x, y)
        for p in parts[1:]:
            b = p(x, y)
            h = max(k - abs(out - b), 0)
            out = min(out, b) - h * h / (4 * k)
        return out
    return d


def intersect(*parts):
    return lambda x, y: max(p(x, y) for p in parts)


def below(level):
    return lambda x, y: y - level


def above(level):
    return lambda x, y: level - y


def moved(field, dx, dy):
    return lambda x, y: field(x - dx, y - dy)


def turned(field, degrees, about=(0, 0)):
    c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))
    ox, oy = about
    return lambda x, y: field(ox + c * (x - ox) + s * (y - oy), oy - s * (x - ox) + c * (y - oy))


def mirrored(field):
    return lambda x, y: field(-x, y)


def both_sides(field):
    return union(field, mirrored(field))


def ellipse(c, rx, ry, n=72, turn=0):
    """Points around an ellipse whose rx axis is turned by turn degrees."""
    ct, st = math.cos(math.radians(turn)), math.sin(math.radians(turn))
    out = []
    for i in range(n):
        x, y = rx * math.cos(2 * math.pi * i / n), ry * math.sin(2 * math.pi * i / n)
        out.append((c[0] + ct * x - st * y, c[1] + st * x + ct * y))
    return out


def bezier(*controls, n=16):
    """Points along a Bezier curve of any degree, first control to last."""
    out = []
    for i in range(n + 1):
        pts = list(controls)
        t = i / n
        while len(pts) > 1:
            pts = [(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t) for a, b in zip(pts, pts[1:])]
        out.append(pts[0])
    return out


def drop(centre, radius, tip):
    """A disc drawn out to a point, like a drop of water."""
    cx, cy = centre
    dx, dy = tip[0] - cx, tip[1] - cy
    dist = math.hypot(dx, dy)
    base = math.atan2(dy, dx)
    spread = math.acos(radius / dist)
    touch = [(cx + radius * math.cos(base + s), cy + radius * math.sin(base + s)) for s in (spread, -spread)]
    return union(disc(centre, radius), poly([touch[0], tip, touch[1], centre]))


OUTLINES = {
    **{f"I{n}": line(n) for n in range(3, 14)},
    "SQUARE_2X2": box(0.5, 0.5),
    "SQUARE_3X3": box(1, 1),
    "SQUARE_4X4": box(1.5, 1.5),
    "RECTANGLE_3X4": box(1, 1.5),
    "RECTANGLE_3X5": box(1, 2),
    "CIRCLE_2": disc((0, 0), 0.95),
    "CIRCLE_3": disc((0, 0), 1.45),
    "CIRCLE_4": disc((0, 0), 1.95),
    "DONUT": ring((0, 0), 0.42, 1.45),
    "DONUT_2": ring((0, 0), 0.9, 1.95),
    "L_4X2": bars([(-0.5, 1.5), (-0.5, -1.5), (0.5, -1.5)]),
    "L4X3": bars([(-1, 1.5), (-1, -1.5), (1, -1.5)]),
    "L4X4": bars([(-1.5, 1.5), (-1.5, -1.5), (1.5, -1.5)]),
    "L": bars([(-0.5, 1), (-0.5, -1), (0.5, -1)]),
    "L_2x2": bars([(-0.5, 0.5), (-0.5, -0.5), (0.5, -0.5)]),
    "T_2X3": bars([(-1, 0.5), (1, 0.5)], [(0, 0.5), (0, -0.5)]),
    "T_3X4": bars([(-1.5, 1), (1.5, 1)], [(0, 1), (0, -1)]),
    "T_4X4": bars([(-1.5, 1.5), (1.5, 1.5)], [(0, 1.5), (0, -1.5)]),
    "U_3X3": bars([(-1, 1), (-1, -1), (1, -1), (1, 1)]),
    "U_4X4": bars([(-1.5, 1.5), (-1.5, -1.5), (1.5, -1.5), (1.5, 1.5)]),
    "U_5X4": bars([(-2, 1.5), (-2, -1.5), (2, -1.5), (2, 1.5)]),
    # The same grid as U_3X3, with a round bottom, so the two outlines are not one picture twice.
    "U_3x3": union(bars([(-1, 1), (-1, 0)], [(1, 0), (1, 1)]), arc((0, 0), 1, 180, 360)),
    "U_4x3": bars([(-1.5, 1), (-1.5, -1), (1.5, -1), (1.5, 1)]),
    "U": bars([(-0.5, 0.5), (-0.5, -0.5), (0.5, -0.5), (0.5, 0.5)]),
    "ADD_4X4": bars([(-1.5, 0), (1.5, 0)], [(0, -1.5), (0, 1.5)]),
    "ADD_5X5": bars([(-2, 0), (2, 0)], [(0, -2), (0, 2)]),
    "TRIANGLE_1": poly(regular(3, 0.9), BAR),
    "TRIANGLE_2": poly(regular(3, 1.45), BAR),
    "E": bars([(1, 1.5), (-1, 1.5), (-1, -1.5), (1, -1.5)], [(-1, 0), (0.8, 0)]),
    "V": bars([(-1.2, 1.2), (0, -1.2), (1.2, 1.2)]),
    # Legs spread and the bar set low, so the A keeps a counter a player can see through.
    "A": bars([(-1.4, -1.5), (0, 1.8), (1.4, -1.5)], [(-0.98, -0.5), (0.98, -0.5)]),
    "ARROW": bars([(-1.6, 0), (1.6, 0)], [(0.6, 1), (1.6, 0), (0.6, -1)]),
    "TWO_CIRCLE": union(disc((-0.85, 0), 0.8), disc((0.85, 0), 0.8), seg((-0.85, 0), (0.85, 0), 0.55)),
    "HalfCircle": poly([(1.4 * math.cos(math.radians(a)), 1.4 * math.sin(math.radians(a)) - 0.6)
                        for a in range(0, 181, 10)], 0.12),
    "Moon": minus(disc((0, 0), 1.45), disc((0.75, 0.45), 1.15)),
    "Star": poly(star(5, 1.75, 0.8), 0.18),
    "Heart": union(disc((-0.62, 0.45), 0.78), disc((0.62, 0.45), 0.78),
                   poly([(-1.33, 0.2), (1.33, 0.2), (0, -1.45)], 0.12)),
    "Crown": poly([(-1.5, -1), (1.5, -1), (1.6, 0.9), (0.8, 0.1), (0, 1.1), (-0.8, 0.1), (-1.6, 0.9)], 0.15),
}

def scallop(a, b, depth):
    """Points of an edge from a to b bowed in by depth, towards the side above it, as a bat's wing between
    two finger tips."""
    mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
    nx, ny = -(b[1] - a[1]), b[0] - a[0]
    length = math.hypot(nx, ny)
    if ny < 0:
        nx, ny = -nx, -ny
    return bezier(a, (mx + 2 * depth * nx / length, my + 2 * depth * ny / length), b, n=10)


def bat(lift):
    """A bat: a round body with pointed ears and wings that end in fingers, raised by lift degrees."""
    tip, fingers = (2.7, 1.05), [(2.2, -0.1), (1.45, -0.3), (0.75, -0.7)]
    edge = bezier((0.3, 0.5), (1.0, 1.25), (1.9, 1.3), tip, n=14)
    for a, b in zip([tip] + fingers, fingers):
        edge += scallop(a, b, 0.36)[1:]
    wing = turned(poly(edge + [(0.2, -0.45)], 0.05), lift, (0.3, 0.2))
    body = union(poly(ellipse((0, -0.1), 0.52, 0.78)), disc((0, 0.62), 0.45),
                 poly([(-0.42, 0.72), (-0.4, 1.42), (-0.04, 0.98)], 0.05),
                 poly([(0.42, 0.72), (0.4, 1.42), (0.04, 0.98)], 0.05))
    return smooth(0.1, body, both_sides(wing))


def cloud(puffs, floor):
    """Puffs of cloud on a flat, rounded underside from x0 to x1 at height y."""
    x0, x1, y = floor
    return smooth(0.15, *[disc(c, r) for c, r in puffs], seg((x0, y + 0.45), (x1, y + 0.45), 0.45))


def pizza(radius, a0, a1):
    """A pizza of the given sweep, tip at the origin, with a raised crust along its rim."""
    sweep = [(0, 0)] + [(radius * math.cos(math.radians(a)), radius * math.sin(math.radians(a)))
                        for a in [a0 + (a1 - a0) * i / 24 for i in range(25)]]
    return union(poly(sweep, 0.06), arc((0, 0), radius - 0.05, a0, a1, 0.28))


def sine_points(x0, x1, amplitude, period, y=0.0, n=48):
    return [(x0 + (x1 - x0) * i / n, y + amplitude * math.sin(2 * math.pi * (x0 + (x1 - x0) * i / n) / period))
            for i in range(n + 1)]


def gear(teeth, root, tip):
    points = []
    for k in range(teeth):
        a = 360 * k / teeth
        half = 180 / teeth
        for angle, radius in ((a - half * 0.78, root), (a - half * 0.42, tip), (a + half * 0.42, tip),
                              (a + half * 0.78, root)):
            points.append((radius * math.cos(math.radians(angle)), radius * math.sin(math.radians(angle))))
    return poly(points, 0.08)


def stadium_ring(half_length, ri, ro):
    mid, half = (ri + ro) / 2, (ro - ri) / 2
    core = seg((-half_length, 0), (half_length, 0), 0)
    return lambda x, y: abs(core(x, y) - mid) - half


PICTURES = {
    # Letters and odd pictures of the base set.
    "B": union(bars([(0.15, 1.5), (-1, 1.5), (-1, -1.5), (0.3, -1.5)], [(-1, 0), (0.3, 0)]),
               arc((0.15, 0.75), 0.75, -90, 90), arc((0.3, -0.75), 0.75, -90, 90)),
    "HalfEgg": poly([(1.35 * math.cos(t) * (1 - 0.16 * math.sin(t)), -0.95 + 2.15 * math.sin(t))
                     for t in [math.pi * i / 36 for i in range(37)]], 0.1),
    "Bat_1": bat(0),
    "Bat_2": bat(32),
    "Cloud": cloud([((-1.35, -0.15), 0.7), ((-0.4, 0.4), 0.95), ((0.7, 0.3), 0.85), ((1.55, -0.2), 0.6)],
                   (-1.35, 1.6, -0.85)),
    "Cloud_1": smooth(0.15, disc((-1.1, 0), 0.62), disc((0, 0.28), 0.8), disc((1.1, 0), 0.62),
                      disc((-0.5, -0.38), 0.55), disc((0.55, -0.38), 0.55)),
    "Pizza_1": moved(pizza(3.1, 62, 118), 0, -1.6),
    "Pizza_2": pizza(1.75, 30, 330),
    "Water": drop((0, -0.55), 1.1, (0, 1.75)),
    "Wave": path_bar(sine_points(-2.25, 2.25, 0.42, 3)),
    "Wave_1": intersect(poly(sine_points(-2.25, 2.25, 0.3, 1.5, 0.55) + [(2.25, -0.9), (-2.25, -0.9)], 0),
                        box(2.03, 1.5, 0.22)),

    # The special pieces: parts of houses, boats, animals, trees and rockets, and lattices and letters to build
    # pictures with. SPECIAL_1 gable roof, 2 chimney (set it on a layer behind the roof), 3 window frame, 4 hull,
    # 5 sail, 5_1 square sail, 6 dorsal fin, 6_1 tail fin, 7 leaf, 7_1 round leaf on its stalk, 8 tree crown,
    # 9 mushroom cap, 10 bone, 11 key, 12 gear, 13 hexagon, 14 octagon, 15 zig-zag, 16 S-bar, 17 cross in a ring,
    # 18 stair step, 19 rocket nose, 20 rocket fin, 21 rocket body with its porthole, 22 flame, 23 house wall with
    # its door, 24 cat's head, 25 fir tree, 26 anchor, 27 ladder, 30 rainbow arch, 31 pennant on its pole,
    # 32 lattice, 33 kite, 34 chain link, 35 flower. A house: 23 under 1, with 3 scaled down on the wall; a boat:
    # 4 over Wave_1, with 5 and 5_1 above it; a rocket: 21 under 19, 20 at each side (one mirrored), 22 turned over.
    "SPECIAL_1": poly([(-2.35, -0.8), (2.35, -0.8), (0, 1.55)], 0.12),  # gable roof
    "SPECIAL_2": union(poly([(-0.6, -1.15), (0.6, -1.15), (0.6, 0.8), (-0.6, 0.8)], 0.06),
                       poly([(-0.84, 0.7), (0.84, 0.7), (0.84, 1.25), (-0.84, 1.25)], 0.08)),  # chimney
    "SPECIAL_3": union(minus(box(1.6, 1.6), box(1.1, 1.1, 0.08)),
                       seg((-1.6, 0), (1.6, 0), BAR), seg((0, -1.6), (0, 1.6), BAR)),  # window frame
    "SPECIAL_4": poly([(-2.45, 0.45), (2.75, 0.75)] + bezier((2.75, 0.75), (1.9, -0.75), (1.2, -0.75), n=8)[1:]
                      + [(-1.9, -0.75)] + bezier((-1.9, -0.75), (-2.3, -0.45), (-2.45, 0.45), n=6)[1:-1], 0.1),  # hull
    "SPECIAL_5": poly([(0, -1.65), (0, 1.95)] + bezier((0, 1.95), (1.55, 0.6), (2.0, -1.65), n=14)[1:], 0.1),  # sail
    "SPECIAL_5_1": poly(bezier((-1.35, 1.35), (0, 1.05), (1.35, 1.35), n=10)
                        + bezier((1.35, 1.35), (1.85, 0), (1.35, -1.35), n=10)[1:]
                        + bezier((1.35, -1.35), (0, -1.05), (-1.35, -1.35), n=10)[1:]
                        + bezier((-1.35, -1.35), (-0.95, 0), (-1.35, 1.35), n=10)[1:-1], 0.1),  # square sail, full of wind
    "SPECIAL_6": poly([(-1.3, -0.9)] + bezier((-1.3, -0.9), (-0.35, 0.4), (0.75, 1.45), n=14)[1:]
                      + bezier((0.75, 1.45), (0.45, 0.1), (1.45, -0.9), n=14)[1:-1], 0.08),  # dorsal fin
    "SPECIAL_6_1": smooth(0.3, poly([(-1.1, 0.4), (-1.1, -0.4), (0.1, -0.3), (0.1, 0.3)], 0.05),
                          poly(ellipse((0.55, 0.78), 1.05, 0.5, 48, 58), 0.02),
                          poly(ellipse((0.55, -0.78), 1.05, 0.5, 48, -58), 0.02)),  # tail fin
    "SPECIAL_7": intersect(disc((0, -1.406), 2.206), disc((0, 1.406), 2.206)),  # leaf
    # round leaf on its stalk
    "SPECIAL_7_1": smooth(0.15, drop((-0.35, 0), 0.95, (1.85, 0)), seg((-2.2, -0.25), (-1.1, 0), 0.2)),
    "SPECIAL_8": smooth(0.25, disc((0, 0.65), 0.95), disc((-0.95, 0.1), 0.8), disc((0.95, 0.1), 0.8),
                        disc((-0.55, -0.7), 0.8), disc((0.55, -0.7), 0.8), disc((0, -0.1), 1.0)),  # tree crown
    "SPECIAL_9": poly([(1.95 * math.cos(t), -0.5 + 1.55 * math.sin(t)) for t in [math.pi * i / 36 for i in range(37)]]
                      + bezier((-1.95, -0.5), (0, -0.05), (1.95, -0.5), n=12)[1:-1], 0.14),  # mushroom cap
    "SPECIAL_10": smooth(0.18, seg((-1.45, 0), (1.45, 0), BAR), disc((-1.6, 0.38), 0.48), disc((-1.6, -0.38), 0.48),
                         disc((1.6, 0.38), 0.48), disc((1.6, -0.38), 0.48)),  # bone
    "SPECIAL_11": union(ring((-1.25, 0), 0.32, 0.98), seg((-0.4, 0), (1.95, 0), BAR),
                        poly([(1.1, -0.2), (1.45, -0.2), (1.45, -1.0), (1.1, -1.0)], 0.06),
                        poly([(1.6, -0.2), (1.95, -0.2), (1.95, -0.8), (1.6, -0.8)], 0.06)),  # key
    "SPECIAL_12": gear(8, 1.42, 1.88),  # gear
    "SPECIAL_13": poly(regular(6, 1.5, 0), 0.12),  # hexagon
    "SPECIAL_14": poly(regular(8, 1.55, 22.5), 0.12),  # octagon
    "SPECIAL_15": bars([(-2, -0.5), (-1, 0.5), (0, -0.5), (1, 0.5), (2, -0.5)]),  # zig-zag
    "SPECIAL_16": path_bar([(-2.1 + 4.2 * i / 40, -0.75 + 1.5 * (3 * (i / 40) ** 2 - 2 * (i / 40) ** 3))
                            for i in range(41)]),  # S-bar
    "SPECIAL_17": union(ring((0, 0), 1.2, 2.04), seg((-2.35, 0), (2.35, 0), BAR),
                        seg((0, -2.35), (0, 2.35), BAR)),  # cross in a ring
    "SPECIAL_18": poly([(-1.5, -1.5), (1.5, -1.5), (1.5, 1.5), (0.5, 1.5), (0.5, 0.5), (-0.5, 0.5), (-0.5, -0.5),
                        (-1.5, -0.5)], 0.08),  # stair step
    "SPECIAL_19": poly([(1.05, -1.05)] + bezier((1.05, -1.05), (1.05, 0.55), (0, 1.7), n=14)[1:]
                       + bezier((0, 1.7), (-1.05, 0.55), (-1.05, -1.05), n=14)[1:], 0.1),  # rocket nose
    "SPECIAL_20": poly(bezier((-0.55, 1.15), (0.55, 0.35), (1.25, -0.55), (1.35, -1.8), n=16)
                       + [(0.75, -1.5), (-0.55, -1.3)], 0.1),  # rocket fin
    "SPECIAL_21": minus(box(0.8, 1.6, 0.22), disc((0, 0.55), 0.5)),  # rocket body with its porthole
    "SPECIAL_22": poly(bezier((0, -1.6), (1.3, -1.6), (1.45, -0.35), (1.0, 0.6), n=12)
                       + bezier((1.0, 0.6), (0.8, 0.15), (0.6, 0.2), (0.55, 0.4), n=6)[1:]
                       + bezier((0.55, 0.4), (0.55, 1.05), (0.2, 1.35), (-0.15, 1.95), n=10)[1:]
                       + bezier((-0.15, 1.95), (-0.55, 1.45), (-0.5, 0.95), (-0.55, 0.55), n=8)[1:]
                       + bezier((-0.55, 0.55), (-0.7, 0.75), (-0.85, 0.85), (-1.0, 1.05), n=6)[1:]
                       + bezier((-1.0, 1.05), (-1.45, 0.2), (-1.3, -1.6), (0, -1.6), n=12)[1:-1], 0.08),  # flame
    "SPECIAL_23": minus(poly([(-1.9, -1.4), (1.9, -1.4), (1.9, 1.0), (-1.9, 1.0)], 0.08),
                        union(disc((0, -0.3), 0.48), poly([(-0.48, -1.6), (0.48, -1.6), (0.48, -0.3), (-0.48, -0.3)]))),
    "SPECIAL_24": smooth(0.18, poly(ellipse((0, -0.1), 1.45, 1.2)),
                         poly([(-1.3, 0.25), (-1.12, 1.55), (-0.3, 0.95)], 0.1),
                         poly([(1.3, 0.25), (1.12, 1.55), (0.3, 0.95)], 0.1)),  # cat's head
    "SPECIAL_25": union(poly([(-1.6, -0.95), (1.6, -0.95), (0, 0.45)], 0.1),
                        poly([(-1.25, -0.15), (1.25, -0.15), (0, 1.1)], 0.1),
                        poly([(-0.9, 0.55), (0.9, 0.55), (0, 1.8)], 0.1),
                        poly([(-0.36, -1.75), (0.36, -1.75), (0.36, -0.9), (-0.36, -0.9)], 0.05)),  # fir tree
    "SPECIAL_26": union(ring((0, 1.5), 0.26, 0.72), seg((0, 0.9), (0, -1.55), BAR), seg((-0.85, 0.62), (0.85, 0.62), 0.3),
                        arc((0, -0.25), 1.3, 200, 340, 0.34),
                        poly([(-1.62, -0.95), (-1.0, -0.5), (-1.5, 0.05)], 0.08),
                        poly([(1.62, -0.95), (1.0, -0.5), (1.5, 0.05)], 0.08)),  # anchor
    "SPECIAL_27": union(seg((-0.9, -2), (-0.9, 2), BAR), seg((0.9, -2), (0.9, 2), BAR),
                        *[seg((-0.9, y), (0.9, y), 0.3) for y in (-1.4, 0, 1.4)]),  # ladder
    "SPECIAL_30": intersect(ring((0, -0.9), 1.1, 1.95), above(-0.9)),  # rainbow arch
    "SPECIAL_31": union(seg((-1.05, -1.85), (-1.05, 1.55), BAR), disc((-1.05, 1.9), 0.46),
                        poly([(-0.8, 1.55)] + bezier((-0.8, 1.55), (0.4, 1.5), (1.75, 0.85), n=8)[1:]
                             + bezier((1.75, 0.85), (0.4, 0.45), (-0.8, 0.05), n=8)[1:], 0.06)),  # pennant on its pole
    "SPECIAL_32": union(*[seg((x, -2), (x, 2), BAR) for x in (-0.8, 0.8)],
                        *[seg((-2, y), (2, y), BAR) for y in (-0.8, 0.8)]),  # lattice
    "SPECIAL_33": poly([(0, 2.0), (1.35, 0.55), (0, -1.95), (-1.35, 0.55)], 0.12),  # kite
    "SPECIAL_34": stadium_ring(1.0, 0.3, 1.14),  # chain link
    "SPECIAL_35": smooth(0.15, disc((0, 0), 0.85),
                         *[disc((1.0 * math.cos(math.radians(90 + 72 * k)), 1.0 * math.sin(math.radians(90 + 72 * k))),
                                0.68) for k in range(5)]),  # flower
}
OUTLINES.update(PICTURES)


# Outlines drawn for layouts that name a sprite of their own rather than a built-in type, by sprite name.
CUSTOM = {
    "board/custom_fish": smooth(0.2, poly(ellipse((0.35, 0), 1.5, 0.95)),
                                poly([(-0.9, 0), (-2.05, 0.95), (-1.8, 0), (-2.05, -0.95)], 0.1),
                                poly([(-0.2, 0.8), (0.35, 1.35), (0.75, 0.8)], 0.08)),
    "board/custom_apple": union(minus(smooth(0.3, disc((-0.5, -0.1), 1.05), disc((0.5, -0.1), 1.05), disc((0, -0.6), 0.9)),
                                      disc((0, 1.15), 0.32)),
                                seg((0, 0.7), (0.12, 1.45), 0.13),
                                intersect(disc((0.55, 0.85), 0.55), disc((0.95, 1.45), 0.55))),
}

# Outlines that have openings, and how many: each must come out as one path whose openings hang on
# seams of zero width. Every other outline is one solid piece.
OPENINGS = {"DONUT": 1, "DONUT_2": 1, "A": 1, "B": 2, "SPECIAL_3": 4, "SPECIAL_11": 1, "SPECIAL_17": 4,
            "SPECIAL_21": 1, "SPECIAL_26": 1, "SPECIAL_27": 2, "SPECIAL_32": 1, "SPECIAL_34": 1}


def arc_points(c, radius, a0, a1, n=24):
    return [(c[0] + radius * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             c[1] + radius * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def circle_groove(c, radius):
    return arc_points(c, radius, 0, 360, 32)


def pizza_toppings(dy):
    return [circle_groove((x, y + dy), r) for x, y, r in ((0, 1.85, 0.3), (-0.42, 1.0, 0.24), (0.45, 1.2, 0.22),
                                                          (0.05, 0.45, 0.2))]


# Grooves pressed into a plate to show what it is (a pizza's crust, a cat's face), as lines in its units.
DECOR = {
    "Pizza_1": [arc_points((0, -1.6), 2.72, 62, 118)] + pizza_toppings(-1.6),
    "Pizza_2": [arc_points((0, 0), 1.42, 30, 330)] + [[(0, 0), (1.42 * math.cos(math.radians(a)),
                                                                1.42 * math.sin(math.radians(a)))] for a in (90, 150, 210, 270)]
               + [circle_groove(c, 0.2) for c in ((-0.55, 0.8), (-0.9, -0.25), (0.25, -0.85), (0.7, -0.35), (-0.3, 0.2))],
    "Wave_1": [sine_points(-2.3, 2.3, 0.22, 1.5, -0.15), sine_points(-2.3, 2.3, 0.15, 1.5, -0.62)],
    "SPECIAL_1": [[(-3, y), (3, y)] for y in (-0.25, 0.3, 0.85)],
    "SPECIAL_2": [[(-1, y), (1, y)] for y in (0.2, -0.35)] + [[(x, a), (x, b)] for x, a, b in
                                                                ((0, 0.7, 0.2), (-0.3, 0.2, -0.35), (0.3, 0.2, -0.35),
                                                                 (0, -0.35, -0.9))] + [[(-1, -0.9), (1, -0.9)]],
    "SPECIAL_4": [[(-3, 0.05), (3, 0.05)]] + [circle_groove((x, -0.3), 0.2) for x in (-1.2, -0.2, 0.8)],
    "SPECIAL_5": [[(-1, y), (3, y)] for y in (-0.85, -0.05, 0.75)],
    "SPECIAL_5_1": [bezier((x, 1.5), (x * 1.3, 0), (x, -1.5)) for x in (-0.5, 0.5)],
    "SPECIAL_7": [[(-1.55, 0), (1.55, 0)]] + [[(x, 0), (x + 0.45, s * 0.48)] for x in (-0.9, -0.15, 0.6) for s in (1, -1)],
    "SPECIAL_7_1": [[(-1.3, 0), (1.6, 0)]] + [[(x, 0), (x + 0.4, s * 0.5)] for x in (-0.8, -0.05, 0.65) for s in (1, -1)],
    "SPECIAL_9": [circle_groove(c, r) for c, r in (((-0.95, 0.15), 0.3), ((0.15, 0.55), 0.34), ((1.0, 0.05), 0.24),
                                                   ((-0.25, -0.12), 0.17))],
    "SPECIAL_12": [circle_groove((0, 0), 0.5), circle_groove((0, 0), 1.12)],
    "SPECIAL_19": [[(-2, -0.55), (2, -0.55)]],
    "SPECIAL_21": [circle_groove((0, 0.55), 0.68), [(-2, -1.0), (2, -1.0)], [(-2, -1.3), (2, -1.3)]],
    "SPECIAL_22": [bezier((0, -1.15), (-0.8, -1.1), (-0.45, -0.1), (0.1, 0.6)) + bezier((0.1, 0.6), (0.3, -0.1),
                                                                                      (0.75, -1.1), (0, -1.15))[1:]],
    "SPECIAL_23": [[(-3, y), (3, y)] for y in (-0.8, -0.2, 0.4)],
    "SPECIAL_24": [ellipse((-0.55, 0.12), 0.17, 0.26, 24), ellipse((0.55, 0.12), 0.17, 0.26, 24),
                   [(-0.16, -0.28), (0.16, -0.28), (0, -0.45), (-0.16, -0.28)],
                   [(0, -0.45), (0, -0.6)], bezier((-0.4, -0.6), (-0.2, -0.8), (0, -0.6)),
                   bezier((0, -0.6), (0.2, -0.8), (0.4, -0.6))]
                  + [[(s * 0.5, -0.42 + t * 0.08), (s * 1.35, -0.3 + t * 0.25)] for s in (1, -1) for t in (0, -1)],
    "SPECIAL_30": [arc_points((0, -0.9), r, 0, 180) for r in (1.38, 1.66)],
    "SPECIAL_33": [[(0, 2.0), (0, -1.95)], [(-1.35, 0.55), (1.35, 0.55)]],
    "SPECIAL_35": [circle_groove((0, 0), 0.55)],
    "board/custom_fish": [circle_groove((1.15, 0.2), 0.16), bezier((0.55, 0.65), (0.8, 0), (0.55, -0.65))],
    "board/custom_apple": [bezier((-0.55, 0.4), (-0.75, 0.1), (-0.7, -0.3))],
}

STEP = 0.02  # the distance field's grid, in units
SIMPLIFY = 0.006  # how far a simplified outline may stray from the traced one
# The pictures are traced a little coarser: still under two pixels of the sprite, with a third fewer points and
# so fewer physics pieces. The first outlines keep the finer paths that the stored solutions were played on.
SIMPLIFY_PICTURES = 0.012


def trace(field):
    """The zero contour of a field as closed loops, by marching squares."""
    xs = []
    # Bounds: the farthest inside point of a coarse look over the whole board.
    extent = max(max(abs(x), abs(y)) for x in [i * 0.05 - 7 for i in range(281)] for y in [j * 0.05 - 7 for j in range(281)]
                 if field(x, y) < 0)
    extent += 0.3
    n = int(2 * extent / STEP) + 1
    xs = [-extent + i * STEP for i in range(n)]
    # A grid point exactly on the edge would join four cells at one point: nudge it outwards.
    values = [[field(x, y) or 1e-4 for x in xs] for y in xs]
    edges = {}

    def point(i0, j0, i1, j1):
        # The same grid edge gives the same point from either cell.
        if (j0, i0) > (j1, i1):
            i0, j0, i1, j1 = i1, j1, i0, j0
        v0, v1 = values[j0][i0], values[j1][i1]
        t = v0 / (v0 - v1)
        return (xs[i0] + (xs[i1] - xs[i0]) * t, xs[j0] + (xs[j1] - xs[j0]) * t)

    segments = []
    for j in range(n - 1):
        for i in range(n - 1):
            corners = [(i, j), (i + 1, j), (i + 1, j + 1), (i, j + 1)]
            inside = [values[b][a] < 0 for a, b in corners]
            crossings = []
            for k in range(4):
                a, b = corners[k], corners[(k + 1) % 4]
                if inside[k] != inside[(k + 1) % 4]:
                    crossings.append((k, point(a[0], a[1], b[0], b[1])))
            if len(crossings) == 2:
                segments.append((crossings[0][1], crossings[1][1]))
            elif len(crossings) == 4:
                segments.append((crossings[0][1], crossings[1][1]))
                segments.append((crossings[2][1], crossings[3][1]))
    for a, b in segments:
        edges.setdefault(a, []).append(b)
        edges.setdefault(b, []).append(a)
    loops = []
    seen = set()
    for start in edges:
        if start in seen:
            continue
        loop = [start]
        seen.add(start)
        prev, cur = None, start
        while True:
            nxt = [p for p in edges[cur] if p != prev and p not in seen]
            if not nxt:
                break
            prev, cur = cur, nxt[0]
            seen.add(cur)
            loop.append(cur)
        if len(loop) > 8:
            loops.append(loop)
    return loops


def area(loop):
    return sum(loop[i][0] * loop[(i + 1) % len(loop)][1] - loop[(i + 1) % len(loop)][0] * loop[i][1]
               for i in range(len(loop))) / 2


def simplify(points, tolerance):
    if len(points) < 3:
        return points
    a, b = points[0], points[-1]
    dx, dy = b[0] - a[0], b[1] - a[1]
    ll = math.hypot(dx, dy) or 1e-9
    best, index = 0, 0
    for i in range(1, len(points) - 1):
        d = abs(dy * (points[i][0] - a[0]) - dx * (points[i][1] - a[1])) / ll
        if d > best:
            best, index = d, i
    if best <= tolerance:
        return [a, b]
    return simplify(points[:index + 1], tolerance)[:-1] + simplify(points[index:], tolerance)


def simplify_loop(loop, tolerance):
    # Split at the point farthest from the first, so both halves are open polylines.
    far = max(range(len(loop)), key=lambda i: (loop[i][0] - loop[0][0]) ** 2 + (loop[i][1] - loop[0][1]) ** 2)
    first = simplify(loop[:far + 1], tolerance)
    second = simplify(loop[far:] + [loop[0]], tolerance)
    return first[:-1] + second[:-1]


def inside(point, loop):
    x, y = point
    hit = False
    for (ax, ay), (bx, by) in zip(loop, loop[1:] + loop[:1]):
        if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
            hit = not hit
    return hit


def outline(field, name="", openings=0, tolerance=SIMPLIFY):
    """One closed path: the outer loop, with any inner loop joined to it by a seam of zero width."""
    loops = [simplify_loop(loop, tolerance) for loop in trace(field)]
    loops.sort(key=lambda loop: -abs(area(loop)))
    # A piece in two parts, or an opening nobody meant, would give a plate that falls apart or a wrong hole.
    if len(loops) != openings + 1 or not all(inside(loop[0], loops[0]) for loop in loops[1:]):
        raise SystemExit(f"{name}: {len(loops)} loops, {sum(inside(loop[0], loops[0]) for loop in loops[1:])} "
                         f"inside the first; want one outline with {openings} opening(s)")
    outer = loops[0]
    if area(outer) < 0:
        outer.reverse()
    path = list(outer)
    for inner in loops[1:]:
        if area(inner) > 0:
            inner.reverse()
        # Join at the closest pair of points.
        i, j = min(((i, j) for i in range(len(path)) for j in range(len(inner))),
                   key=lambda ij: (path[ij[0]][0] - inner[ij[1]][0]) ** 2 + (path[ij[0]][1] - inner[ij[1]][1]) ** 2)
        path = path[:i + 1] + inner[j:] + inner[:j + 1] + path[i:]
    return path, loops


def svg_path(loops, flip=True):
    parts = []
    for loop in loops:
        pts = [(x * PPU, (-y if flip else y) * PPU) for x, y in loop]
        parts.append("M" + " L".join(f"{x:.1f},{y:.1f}" for x, y in pts) + " Z")
    return " ".join(parts)


def plate_svg(name, loops, decor=()):
    xs = [p[0] for loop in loops for p in loop]
    ys = [p[1] for loop in loops for p in loop]
    margin = 0.06
    half_w = max(abs(min(xs)), abs(max(xs))) + margin
    half_h = max(abs(min(ys)), abs(max(ys))) + margin
    w, h = math.ceil(2 * half_w * PPU), math.ceil(2 * half_h * PPU)
    vx, vy = -w / 2, -h / 2
    d = svg_path(loops)
    rng = random.Random(name)
    grain = []
    # Grain runs along the plate's long side, in faint wavy streaks.
    along_x = (max(xs) - min(xs)) >= (max(ys) - min(ys))
    span = w if along_x else h
    across = h if along_x else w
    for k in range(int(across / 7)):
        c = -across / 2 + (k + rng.random()) * 7
        amp = rng.uniform(0.5, 2.5)
        phase = rng.uniform(0, 6.28)
        freq = rng.uniform(0.01, 0.03)
        pts = []
        for s in range(0, int(span) + 12, 12):
            t = -span / 2 + s
            o = c + amp * math.sin(phase + t * freq)
            pts.append((t, o) if along_x else (o, t))
        width = rng.choice([0.8, 1.1, 1.6, 2.2])
        shade = rng.choice(["#8a8a8a", "#9a9a9a", "#a8a8a8", "#bcbcbc"])
        opacity = rng.uniform(0.3, 0.65)
        grain.append(f'<path d="M{" L".join(f"{x:.1f},{y:.1f}" for x, y in pts)}" fill="none" stroke="{shade}" '
                     f'stroke-width="{width}" stroke-opacity="{opacity:.2f}"/>')
    knots = []
    for _ in range(rng.randint(0, 2)):
        kx, ky = rng.uniform(-w / 3, w / 3), rng.uniform(-h / 4, h / 4)
        knots.append(f'<ellipse cx="{kx:.1f}" cy="{ky:.1f}" rx="{rng.uniform(5, 9):.1f}" ry="{rng.uniform(2, 4):.1f}" '
                     f'fill="none" stroke="#a0a0a0" stroke-opacity=".45" stroke-width="1.4"/>')
    return f'''<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{vx:.2f} {vy:.2f} {w} {h}">
<defs>
<clipPath id="inside"><path d="{d}" fill-rule="evenodd"/></clipPath>
<linearGradient id="light" x1="0" y1="0" x2="1" y2="1">
<stop stop-color="#ffffff"/><stop offset=".5" stop-color="#e6e6e6"/><stop offset="1" stop-color="#8c8c8c"/>
</linearGradient>
<linearGradient id="sheen" x2="0" y2="1">
<stop stop-color="#ffffff" stop-opacity=".35"/><stop offset=".6" stop-color="#ffffff" stop-opacity="0"/>
</linearGradient>
<filter id="soft" filterUnits="userSpaceOnUse" x="{vx:.2f}" y="{vy:.2f}" width="{w}" height="{h}">
<feGaussianBlur stdDeviation="2.2"/>
</filter>
</defs>
<g clip-path="url(#inside)">
<rect x="{vx:.2f}" y="{vy:.2f}" width="{w}" height="{h}" fill="#e9e9e9"/>
<rect x="{vx:.2f}" y="{vy:.2f}" width="{w}" height="{h}" fill="url(#sheen)"/>
{chr(10).join(grain)}
{chr(10).join(knots)}{grooves_svg(decor)}
<path d="{d}" fill="none" stroke="url(#light)" stroke-width="13" filter="url(#soft)"/>
<path d="{d}" fill="none" stroke="#5e5e5e" stroke-width="3.2"/>
</g>
</svg>
'''


def grooves_svg(decor):
    """Grooves cut into the wood: a dark line with a lit lower lip. Nothing at all for a plain plate."""
    if not decor:
        return ""
    d = " ".join("M" + " L".join(f"{x * PPU:.1f},{-y * PPU:.1f}" for x, y in line) for line in decor)
    return (f'\n<g fill="none" stroke-linecap="round" stroke-linejoin="round">'
            f'<path d="{d}" stroke="#ffffff" stroke-opacity=".7" stroke-width="3" transform="translate(0,1.8)"/>'
            f'<path d="{d}" stroke="#5e5e5e" stroke-opacity=".7" stroke-width="2.6"/></g>')


def circle_svg(size, body):
    h = size / 2
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="{-h} {-h} {size} {size}">\n'
            f'{body}\n</svg>\n')


# Board skins: the wood the pits are drilled into, from light to dark.
HOLE_SKINS = [("#5b3415", "#241004"), ("#4a3a2c", "#1a120a"), ("#3c2a4a", "#140a1c"), ("#2c3e4a", "#0a141c"),
              ("#4a2c2c", "#1c0a0a"), ("#2f4a2c", "#0c1c0a")]

SCREW_SKINS = {
    "1_wood": ("#ffffff", "#c3cfdd", "#66768c", "#3c4656"),
    "2": ("#fff6c8", "#f2c54a", "#a8741a", "#6a4408"),
    "3": ("#ffe2c8", "#d9905a", "#8a4a1e", "#55280a"),
    "4": ("#d8f0ff", "#6cb8f0", "#2a64b0", "#143a70"),
    "5": ("#ffd8d8", "#f07070", "#b02a2a", "#701414"),
    "6": ("#e0ffd8", "#7cd86a", "#2e8a2a", "#145014"),
    "7": ("#f0e0ff", "#b88af0", "#6a3ab0", "#3a1470"),
    "8": ("#bfc4cc", "#5a6270", "#2a2f38", "#0e1014"),
    "9": ("#ffe0f0", "#f08ac0", "#b03a7a", "#701448"),
    "10": ("#d8fff8", "#6ad8c8", "#2a8a80", "#145048"),
    "11": ("#fff0d8", "#f0b060", "#b06a1a", "#703a08"),
    "12": ("#ffffff", "#e8e0f8", "#9a8ac8", "#4a3a78"),
}


def head_svg(light, mid, dark, line):
    return circle_svg(72, f"""<defs>
<radialGradient id="steel" cx=".35" cy=".3" r=".8">
<stop stop-color="{light}"/><stop offset=".5" stop-color="{mid}"/><stop offset="1" stop-color="{dark}"/>
</radialGradient>
<linearGradient id="rim" x1="0" y1="0" x2="1" y2="1"><stop stop-color="{light}"/><stop offset="1" stop-color="{line}"/></linearGradient>
</defs>
<circle r="31" fill="url(#rim)"/>
<circle r="27.5" fill="url(#steel)"/>
<g stroke-linecap="round">
<path d="M-11,-11 L11,11 M11,-11 L-11,11" stroke="{line}" stroke-width="7.5" stroke-opacity=".85"/>
<path d="M-11,-10 L11,12 M11,-10 L-11,12" stroke="#ffffff" stroke-width="2" stroke-opacity=".35" transform="translate(0,2)"/>
</g>""")


def board_art():
    out = {}
    for i, (mid, deep) in enumerate(HOLE_SKINS):
        out[f"board/hole_{i}"] = circle_svg(64, f"""<defs><radialGradient id="pit" cy=".62">
<stop offset=".55" stop-color="{mid}"/><stop offset="1" stop-color="{deep}"/></radialGradient></defs>
<circle r="28" fill="url(#pit)"/>
<circle r="28" fill="none" stroke="#000" stroke-opacity=".35" stroke-width="2"/>""")
    out["board/hole_bg"] = circle_svg(76, """<defs><linearGradient id="lip" x2="0" y2="1">
<stop stop-color="#8a5a2a" stop-opacity=".35"/><stop offset="1" stop-color="#fff8e8" stop-opacity=".9"/></linearGradient></defs>
<circle r="33" fill="url(#lip)"/>""")
    # The rim drawn around a hole cut in a plate: the cut's wall in shade above, lit below. Drawn at 0.88, its
    # clear middle (29 px) is the 0.24 cut.
    out["board/plate_hole"] = circle_svg(96, """<defs>
<radialGradient id="wall"><stop offset=".6" stop-color="#000" stop-opacity=".55"/><stop offset=".7" stop-color="#000" stop-opacity=".2"/>
<stop offset="1" stop-color="#000" stop-opacity="0"/></radialGradient>
<linearGradient id="lit" x1="0" y1="0" x2="0" y2="1"><stop stop-color="#000" stop-opacity=".55"/><stop offset=".55" stop-color="#000" stop-opacity="0"/>
<stop offset="1" stop-color="#fff" stop-opacity=".8"/></linearGradient>
<mask id="cut"><rect x="-48" y="-48" width="96" height="96" fill="#fff"/><circle r="28.6" fill="#000"/></mask></defs>
<g mask="url(#cut)"><circle r="42" fill="url(#wall)"/><circle r="32" fill="none" stroke="url(#lit)" stroke-width="6"/></g>""")
    out["board/hole_glow"] = circle_svg(96, """<defs><radialGradient id="g"><stop offset=".45" stop-color="#fff68f" stop-opacity="0"/>
<stop offset=".62" stop-color="#fff68f" stop-opacity=".95"/><stop offset="1" stop-color="#fff68f" stop-opacity="0"/></radialGradient></defs>
<circle r="46" fill="url(#g)"/>""")
    out["board/screw_glow"] = circle_svg(104, """<defs><radialGradient id="g"><stop offset=".5" stop-color="#fff68f" stop-opacity=".9"/>
<stop offset="1" stop-color="#fff68f" stop-opacity="0"/></radialGradient></defs>
<circle r="50" fill="url(#g)"/>""")
    for kind, light, dark in (("red", "#ff8a7a", "#c02a24"), ("blue", "#8ad0ff", "#2470d0")):
        out[f"board/lock_{kind}"] = circle_svg(64, f"""<defs><linearGradient id="b" x2="0" y2="1"><stop stop-color="{light}"/>
<stop offset="1" stop-color="{dark}"/></linearGradient></defs>
<path d="M-10,-4 V-12 A10,10 0 0 1 10,-12 V-4" fill="none" stroke="#8a96a8" stroke-width="6"/>
<rect x="-17" y="-6" width="34" height="28" rx="7" fill="url(#b)" stroke="#00000055" stroke-width="2"/>
<circle cy="6" r="4" fill="#00000088"/><rect x="-1.8" y="7" width="3.6" height="8" fill="#00000088"/>""")
        out[f"board/key_{kind}"] = circle_svg(80, f"""<defs><linearGradient id="b" x2="0" y2="1"><stop stop-color="{light}"/>
<stop offset="1" stop-color="{dark}"/></linearGradient></defs>
<g transform="rotate(-35)" stroke="#00000055" stroke-width="2" fill="url(#b)">
<circle cx="-20" r="13"/><rect x="-8" y="-4.5" width="40" height="9" rx="3"/>
<rect x="20" y="3" width="6" height="10" rx="1.5"/><rect x="28" y="3" width="5" height="8" rx="1.5"/></g>
<circle cx="-16.4" cy="11.5" r="5" fill="#00000066" transform="rotate(-35)"/>""")
    for name, colours in SCREW_SKINS.items():
        sprite = "screws/head" if name == "1_wood" else f"screws/head_{name}"
        out[sprite] = head_svg(*colours)
        if name == "1_wood":
            out["screws/head_1_wood"] = head_svg(*colours)
    out["screws/shadow"] = circle_svg(84, """<defs><filter id="b" filterUnits="userSpaceOnUse" x="-42" y="-42" width="84" height="84">
<feGaussianBlur stdDeviation="4"/></filter></defs><circle r="30" fill="#000" filter="url(#b)"/>""")
    out["screws/shine"] = circle_svg(24, """<ellipse rx="8" ry="5" fill="#fff" fill-opacity=".8" transform="rotate(-35)"/>""")
    for sprite, light, dark in (("screws/shaft", "#d8dee8", "#66768c"), ("screws/shaft_1_wood", "#d8dee8", "#66768c")):
        threads = "".join(f'<path d="M-9,{y} L9,{y + 4}" stroke="#3c4656" stroke-opacity=".6" stroke-width="2"/>'
                          for y in range(-22, 20, 6))
        out[sprite] = f"""<svg xmlns="http://www.w3.org/2000/svg" width="24" height="52" viewBox="-12 -26 24 52">
<defs><linearGradient id="s" x2="1"><stop stop-color="{dark}"/><stop offset=".4" stop-color="{light}"/>
<stop offset="1" stop-color="{dark}"/></linearGradient></defs>
<path d="M-9,-24 H9 V16 L0,25 L-9,16 Z" fill="url(#s)"/>{threads}
</svg>
"""
    # The badge of a hole that opens for a video: a gold disc with a play mark.
    out["board/ad_badge"] = circle_svg(44, """<defs><linearGradient id="g" x2="0" y2="1"><stop stop-color="#ffe04a"/>
<stop offset="1" stop-color="#ffa216"/></linearGradient></defs>
<circle r="19" fill="#8a4a0a"/><circle r="17" cy="-1" fill="url(#g)"/>
<path d="M-5,-9 L9,-1 L-5,7 Z" fill="#fff" stroke="#8a4a0a" stroke-width="1.5" stroke-linejoin="round"/>""")
    out["board/bomb"] = circle_svg(72, """<defs><radialGradient id="b" cx=".35" cy=".3" r=".8"><stop stop-color="#6a6a7a"/>
<stop offset="1" stop-color="#14141c"/></radialGradient></defs>
<path d="M8,-22 Q16,-34 26,-30" fill="none" stroke="#8a6a3a" stroke-width="3"/>
<circle cx="27" cy="-30" r="4" fill="#ffd040"/><circle cx="27" cy="-30" r="2" fill="#fff"/>
<rect x="-2" y="-26" width="14" height="9" rx="2" fill="#3a3a48" transform="rotate(30)"/>
<circle cy="4" r="24" fill="url(#b)"/><ellipse cx="-8" cy="-6" rx="7" ry="4" fill="#fff" fill-opacity=".35" transform="rotate(-30)"/>""")
    out["board/board"] = board_panel()
    return out


def board_panel():
    """The wooden board the plates hang on: cream planks in a warm rim. Drawn at half size (scale=2)."""
    w, h = round(9.7 * PPU / 2), round(12.6 * PPU / 2)
    rng = random.Random("board")
    grain = []
    for k in range(int(h / 5)):
        y = (k + rng.random()) * 5
        amp, phase, freq = rng.uniform(0.5, 2), rng.uniform(0, 6.3), rng.uniform(0.01, 0.03)
        pts = " L".join(f"{x},{y + amp * math.sin(phase + x * freq):.1f}" for x in range(0, w + 10, 10))
        grain.append(f'<path d="M{pts}" fill="none" stroke="#c8a878" stroke-width="{rng.choice([0.6, 0.9, 1.3])}" '
                     f'stroke-opacity="{rng.uniform(0.15, 0.4):.2f}"/>')
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}">
<defs>
<linearGradient id="rim" x2="0" y2="1"><stop stop-color="#e3a35c"/><stop offset="1" stop-color="#b86f2e"/></linearGradient>
<linearGradient id="cream" x2="0" y2="1"><stop stop-color="#f6e7c8"/><stop offset="1" stop-color="#ead3a8"/></linearGradient>
<clipPath id="in"><rect x="14" y="14" width="{w - 28}" height="{h - 28}" rx="18"/></clipPath>
<filter id="soft" filterUnits="userSpaceOnUse" x="0" y="0" width="{w}" height="{h}"><feGaussianBlur stdDeviation="3"/></filter>
</defs>
<rect x="2" y="4" width="{w - 4}" height="{h - 4}" rx="28" fill="#00000055" filter="url(#soft)"/>
<rect x="2" y="2" width="{w - 4}" height="{h - 6}" rx="28" fill="url(#rim)"/>
<rect x="5" y="4" width="{w - 10}" height="{h - 12}" rx="26" fill="none" stroke="#ffd79a" stroke-opacity=".6" stroke-width="2"/>
<rect x="14" y="14" width="{w - 28}" height="{h - 28}" rx="18" fill="url(#cream)"/>
<g clip-path="url(#in)">{"".join(grain)}
<rect x="14" y="14" width="{w - 28}" height="{h - 28}" rx="18" fill="none" stroke="#8a5a2a" stroke-opacity=".35" stroke-width="6" filter="url(#soft)"/></g>
</svg>
"""


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def round_path(path):
    return [{"x": round(x, 4), "y": round(y, 4)} for x, y in path]


def sprite_name(name):
    # U_3X3 and U_3x3 are two outlines: keep their sprite names apart on case-blind file systems.
    return f"board/shape_{name}".replace("U_3x3", "U_3x3_small").replace("U_4x3", "U_4x3_small")


def draw(name):
    """Traces one outline (a built-in type or a custom sprite's name) into its path and its plate's picture."""
    field = CUSTOM[name] if name in CUSTOM else OUTLINES[name]
    fine = name not in PICTURES and name not in CUSTOM
    path, loops = outline(field, name, OPENINGS.get(name, 0), SIMPLIFY if fine else SIMPLIFY_PICTURES)
    return name, round_path(path), plate_svg(name, loops, DECOR.get(name, ()))


def main(only):
    """Draws every outline, or only those named, keeping the cached paths of the others."""
    cache_file = os.path.join(ROOT, "data", "board", "outlines.json")
    unknown = [n for n in only if n not in OUTLINES and n not in CUSTOM]
    if unknown:
        raise SystemExit(f"no outline named {', '.join(unknown)}")
    jobs = [n for n in list(SHAPE_NAMES) + list(CUSTOM) if (n in OUTLINES or n in CUSTOM) and (not only or n in only)]
    with multiprocessing.Pool(min(4, os.cpu_count() or 1)) as pool:
        drawn = {name: (path, svg) for name, path, svg in pool.map(draw, jobs)}
    cached = {}
    if only:
        with open(cache_file) as f:
            old = json.load(f)
        cached = {name: entry["path"] for name, entry in zip(SHAPE_NAMES, old["typedPaths"])}
        cached.update(zip(old["untypedDictionary"], (entry["path"] for entry in old["untypedPaths"])))
    typed, sprites = [], []
    for name in SHAPE_NAMES:
        has = name in OUTLINES
        typed.append({"path": drawn[name][0] if name in drawn else cached.get(name, []) if has else []})
        sprites.append(sprite_name(name) if has else "")
    for name, (path, svg) in drawn.items():
        write(os.path.join(SPRITES, (sprite_name(name) if name in OUTLINES else name) + ".svg"), svg)
    custom = list(CUSTOM)
    with open(cache_file, "w") as f:
        json.dump({"typedPaths": typed,
                   "untypedPaths": [{"path": drawn[n][0] if n in drawn else cached.get(n, [])} for n in custom],
                   "untypedDictionary": custom}, f, separators=(",", ":"))
        f.write("\n")
    catalogue = {"layers": [{"sprites": sprites}], "holes": [f"board/hole_{i}" for i in range(6)]}
    with open(os.path.join(ROOT, "data", "board", "sprites.json"), "w") as f:
        json.dump(catalogue, f, indent=1)
        f.write("\n")
    for sprite, text in board_art().items():
        write(os.path.join(SPRITES, sprite + ".svg"), text)
    print(f"{len(drawn)} outlines drawn, {sum(1 for s in sprites if s)} built-in and {len(custom)} custom in the cache")


if __name__ == "__main__":
    main(sys.argv[1:])
