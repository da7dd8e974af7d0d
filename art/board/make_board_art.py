#!/usr/bin/env python3
"""Draws the board's pieces and writes the outline cache that matches them.

Each plate outline is a union of simple parts (capsules, discs, rounded polygons, rings) in board units.
Its edge is traced from that shape's distance field, so the collision outline in data/board/outlines.json
and the grey sprite in art/sprites/board/ come from one description and cannot drift apart.

Run it after changing an outline: python3 art/board/make_board_art.py
"""
import json
import math
import os
import random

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
    "U_3x3": bars([(-1, 1), (-1, -1), (1, -1), (1, 1)]),
    "U_4x3": bars([(-1.5, 1), (-1.5, -1), (1.5, -1), (1.5, 1)]),
    "U": bars([(-0.5, 0.5), (-0.5, -0.5), (0.5, -0.5), (0.5, 0.5)]),
    "ADD_4X4": bars([(-1.5, 0), (1.5, 0)], [(0, -1.5), (0, 1.5)]),
    "ADD_5X5": bars([(-2, 0), (2, 0)], [(0, -2), (0, 2)]),
    "TRIANGLE_1": poly(regular(3, 0.9), BAR),
    "TRIANGLE_2": poly(regular(3, 1.45), BAR),
    "E": bars([(1, 1.5), (-1, 1.5), (-1, -1.5), (1, -1.5)], [(-1, 0), (0.8, 0)]),
    "V": bars([(-1.2, 1.2), (0, -1.2), (1.2, 1.2)]),
    "A": bars([(-1.1, -1.4), (0, 1.4), (1.1, -1.4)], [(-0.6, -0.2), (0.6, -0.2)]),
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

STEP = 0.02  # the distance field's grid, in units
SIMPLIFY = 0.006  # how far a simplified outline may stray from the traced one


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


def simplify_loop(loop):
    # Split at the point farthest from the first, so both halves are open polylines.
    far = max(range(len(loop)), key=lambda i: (loop[i][0] - loop[0][0]) ** 2 + (loop[i][1] - loop[0][1]) ** 2)
    first = simplify(loop[:far + 1], SIMPLIFY)
    second = simplify(loop[far:] + [loop[0]], SIMPLIFY)
    return first[:-1] + second[:-1]


def outline(field):
    """One closed path: the outer loop, with any inner loop joined to it by a seam of zero width."""
    loops = [simplify_loop(loop) for loop in trace(field)]
    loops.sort(key=lambda loop: -abs(area(loop)))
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


def plate_svg(name, loops):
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
{chr(10).join(knots)}
<path d="{d}" fill="none" stroke="url(#light)" stroke-width="13" filter="url(#soft)"/>
<path d="{d}" fill="none" stroke="#5e5e5e" stroke-width="3.2"/>
</g>
</svg>
'''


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


def main():
    typed = []
    sprites = []
    for name in SHAPE_NAMES:
        field = OUTLINES.get(name)
        if field is None:
            typed.append({"path": []})
            sprites.append("")
            continue
        path, loops = outline(field)
        typed.append({"path": round_path(path)})
        # U_3X3 and U_3x3 are two outlines: keep their sprite names apart on case-blind file systems.
        sprite = f"board/shape_{name}".replace("U_3x3", "U_3x3_small").replace("U_4x3", "U_4x3_small")
        sprites.append(sprite)
        write(os.path.join(SPRITES, sprite + ".svg"), plate_svg(name, loops))
    with open(os.path.join(ROOT, "data", "board", "outlines.json"), "w") as f:
        json.dump({"typedPaths": typed, "untypedPaths": [], "untypedDictionary": []}, f, separators=(",", ":"))
        f.write("\n")
    catalogue = {"layers": [{"sprites": sprites}], "holes": [f"board/hole_{i}" for i in range(6)]}
    with open(os.path.join(ROOT, "data", "board", "sprites.json"), "w") as f:
        json.dump(catalogue, f, indent=1)
        f.write("\n")
    for sprite, text in board_art().items():
        write(os.path.join(SPRITES, sprite + ".svg"), text)
    print(f"{sum(1 for s in sprites if s)} outlines drawn")


if __name__ == "__main__":
    main()
