"""Layouts 47 to 71 and the second stages 209 to 213: patterns and things.

    python3 art/levels/levels-c.py 53 54       # compose, check and solve those layouts, and write them
    python3 art/levels/levels-c.py --check 53  # only report faults (and the sketch's solution, if it finds one)
    python3 art/levels/levels-c.py --write 53  # write the layout alone, to see it rest in the proof first
    python3 art/levels/levels-c.py --shorten 53  # drop needless moves from the stored solution

Each layout is drawn here as a picture: positions in board units (x right, y up), one colour per layer (the
layer picks the plate's colour). A solution is searched in the sketch of the board in levels_c_board.py; when
the sketch finds none, or the game's replay of it fails, the level maker's own search in the real physics is
run, and the moves it stores are then shortened while they still win at all three paces. The game's level
proof replays every stored solution.
"""

import json
import math
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from levels_c_board import ROOT, Board, Layout, centroid, sketch, write  # noqa: E402

# Layers by colour name, so that a picture reads as colours.
ORANGE, GREEN, BROWN, RED, TURQUOISE, PINK, BLUE, YELLOW, CRIMSON, VIOLET, WALNUT, AMBER, TANGERINE = range(7, 20)

LAYOUTS = {}
# Compositions that the real physics has not cleared yet: composed and checked only when named.
DRAFTS = set()


def layout(number, level_type=0, draft=False):
    def register(make):
        LAYOUTS[number] = (make, level_type)
        if draft:
            DRAFTS.add(number)
        return make

    return register


def polar(r, degrees):
    a = math.radians(degrees)
    return r * math.cos(a), r * math.sin(a)


@layout(47)
def mandala(L):
    # A mandala: eight petals round a hub, in a square frame with a corner ornament in each corner.
    cy = 0.3
    L.plate("CIRCLE_2", 0, cy, 0, BLUE, scale=1.2)
    L.screw(0, cy)
    for k in range(8):
        a = 45 * k + 22.5
        x, y = polar(2.27, a)
        L.plate("I4", x, y + cy, a, PINK if k % 2 else TURQUOISE, sx=0.85, sy=1)
        for r in (1.75, 3.55):
            x, y = polar(r, a)
            L.screw(x, y + cy)
        if k < 4:
            # Under each upper petal a hole, found once the petal is gone.
            x, y = polar(2.65, a)
            L.hole(x, y + cy)
    # The frame: two posts on a base bar, sharing its corner screws.
    top, bottom, side = 4.5, -3.9, 4.3
    L.plate("I9", 0, bottom, 0, ORANGE, sx=0.97, sy=1)
    L.plate("I9", -side, cy, 90, GREEN, sx=0.95, sy=1)
    L.plate("I9", side, cy, 90, GREEN, sx=0.95, sy=1)
    for x in (-side + 0.05, side - 0.05):
        for y in (top, bottom):
            L.screw(x, y)
    # Corner ornaments over the frame, each held by its corner screw and one of its own.
    for sx_, sy_ in ((-1, 1), (1, 1), (-1, -1), (1, -1)):
        apex = math.degrees(math.atan2(sy_, sx_))
        cx, cy_ = sx_ * 3.25, (top if sy_ > 0 else bottom) - sy_ * 0.95
        L.plate("TRIANGLE_1", cx, cy_, apex - 90, RED, scale=0.95)
        bx, by = polar(0.35, apex + 180)
        L.screw(cx + bx, cy_ + by)
    L.hole(-1.6, 5.3)
    L.hole(0, 5.35)
    L.hole(1.6, 5.3)
    L.hole(0, -5.0, ad=True)


@layout(48)
def skyline(L):
    # A city skyline at night: towers of three depths on one street, lit windows, roofs, a moon and a star.
    street = -4.3
    L.plate("I10", 0, street, 0, ORANGE, sx=0.92, sy=1)

    def tower(x, kind, half, layer, screws=(0.5,)):
        # An upright bar standing on the street; its foot screw also holds the street.
        centre = street + half - 0.42
        L.plate(kind, x, centre, 90, layer)
        L.screw(x, street)
        tops = []
        for f in screws:
            y = street + (2 * half - 0.84) * f + 0.0
            tops.append(L.screw(x, y + (2 * half - 0.84) * (1 - f) * 0.85))
        return street + 2 * half - 0.84

    # Two wide blocks at the back, with windows that share their screws.
    for x, kind, h in ((-2.3, "RECTANGLE_3X5", 2.42), (2.15, "RECTANGLE_3X4", 1.92)):
        L.plate(kind, x, street + h - 0.3, 0, GREEN)
        for wx, wy in ((-0.75, 0.5), (0.75, 0.5)):
            L.plate("SQUARE_2X2", x + wx, street + h - 0.3 + wy, 0, YELLOW, scale=0.45)
            L.screw(x + wx, street + h - 0.3 + wy)
        L.hole(x, street + h - 0.3 + 1.6)  # under the block's roof
    # Towers in front.
    top1 = tower(-3.98, "I6", 2.92, BLUE)
    top2 = tower(-0.15, "I9", 4.1, BLUE)
    top3 = tower(3.85, "I7", 3.42, BLUE)
    top4 = tower(-1.25, "I7", 3.2, TURQUOISE)
    top5 = tower(1.05, "I8", 3.7, TURQUOISE)
    # Roofs on the two outer towers.
    for x, top in ((-3.98, top1), (3.85, top3)):
        L.plate("TRIANGLE_1", x, top + 0.5, 0, RED, scale=0.64)
        L.screw(x, top + 0.75)
    # The moon and a star over the town.
    moon = L.plate("Moon", -2.9, 3.9, 0, VIOLET, scale=0.5)
    c = centroid(moon.poly)
    L.screw(c[0], c[1] + 0.25)
    star = L.plate("Star", 2.6, 3.95, 0, PINK, scale=0.4)
    c = centroid(star.poly)
    L.screw(c[0], c[1])
    L.hole(-1.6, 5.3)
    L.hole(0.6, 5.35)
    L.hole(1.9, 5.3, ad=True)
    L.hole(-3.6, 5.2)


@layout(49)
def guitar(L):
    # A guitar standing up: two-lobed body with its sound hole and bridge, the neck, the head and its pegs,
    # and two strings from bridge to head. The neck's top screw is locked; a falling peg sets its key off.
    L.plate("CIRCLE_4", 0, -3.3, 0, ORANGE)
    L.plate("CIRCLE_3", 0, -1.0, 0, BROWN, scale=1.05)
    L.plate("CIRCLE_2", 0, -1.55, 0, VIOLET, scale=0.5)
    L.screw(0, -1.55)
    L.screw(0, -4.65)
    L.screw(-1.0, -0.6)
    L.plate("I3", 0, -3.75, 0, RED, sx=0.62, sy=1)
    L.plate("I5", 0, 1.75, 90, RED)
    L.screw(1.0, -0.6)
    L.screw(0, 2.7, lock=1, key=(1.3, -0.5))
    L.plate("RECTANGLE_3X4", 0, 4.55, 0, WALNUT, sx=0.55, sy=0.4)
    L.screw(0, 4.55)
    for x in (-1.3, 1.3):
        for y in (4.1, 5.0):
            L.plate("CIRCLE_2", x, y, 0, YELLOW, scale=0.45)
            L.screw(x, y)
    for x in (-0.45, 0.45):
        L.plate("I8", x, -0.1, 90, BLUE, sx=0.5, sy=0.93)
        L.screw(x, -3.75)
        L.screw(x, 3.5)
    L.hole(-2.6, 5.2)
    L.hole(2.6, 5.2)
    L.hole(-3.9, 4.2)
    L.hole(3.9, 1.0)
    L.hole(0, -2.6)  # under the sound hole's rim, found once the body is cleared
    L.hole(3.9, -4.8, ad=True)


@layout(50)
def ship_wheel(L):
    # A ship's wheel: four spokes through one hub screw, a rim, and a handle on each spoke end. The lowest
    # handle's screw is locked; its key lies where a spoke falls once it hangs from its upper end.
    cy = 0.4
    L.plate("DONUT_2", 0, cy, 0, BROWN)
    for a in (22.5, 202.5):
        x, y = polar(1.72, a)
        L.screw(x, y + cy)
    L.plate("CIRCLE_2", 0, cy, 0, AMBER, scale=0.75)
    L.screw(0, cy)
    for angle, layer in ((0, GREEN), (45, TURQUOISE), (90, BLUE), (135, VIOLET)):
        L.plate("I9", 0, cy, angle, layer, sx=0.93, sy=0.93)
        for r in (3.75, -3.75):
            x, y = polar(r, angle)
            L.plate("CIRCLE_2", x, y + cy, 0, WALNUT, scale=0.45)
            if angle == 90 and r < 0:
                L.screw(x, y + cy, lock=2, key=(-2.65, -0.85))
            else:
                L.screw(x, y + cy)
    for a in (112.5, 292.5):
        x, y = polar(1.72, a)
        L.hole(x, y + cy)  # under the rim
    L.hole(-1.7, 5.3)
    L.hole(1.7, 5.3)
    L.hole(3.9, 5.0)
    L.hole(3.6, -4.6, ad=True)


@layout(51)
def crown(L):
    # A crown with a gem on each point, a cross standing on it, and stars and sparkles about it. The cross's
    # middle screw is locked; its key lies under a star.
    cy = -2.7
    L.plate("Crown", 0, cy, 0, YELLOW, scale=2.1)
    for x, y in ((-3.05, 1.75), (0, 2.05), (3.05, 1.75)):
        L.plate("CIRCLE_2", x, y + cy, 0, CRIMSON, scale=0.5)
        L.screw(x, y + cy)
    L.plate("SQUARE_2X2", 0, cy - 0.9, 45, TANGERINE, scale=0.5)
    L.screw(0, cy - 0.9)
    L.plate("I4", 0, 1.9, 90, BROWN, sx=1, sy=0.9)
    L.plate("I3", 0, 2.6, 0, WALNUT, sx=0.8, sy=1)
    L.screw(0, 2.6, lock=1, key=(-2.9, -1.95))
    L.screw(0, 0.5)
    for x in (-0.8, 0.8):
        L.screw(x, 2.6)
    for x, y, layer in ((-2.9, 2.6, BLUE), (2.9, 2.6, VIOLET)):
        star = L.plate("Star", x, y, 0, layer, scale=0.5)
        c = centroid(star.poly)
        L.screw(c[0], c[1])
    for x, y in ((-3.4, 4.6), (3.4, 4.6), (-1.8, 4.3), (1.8, 4.3)):
        L.plate("SQUARE_2X2", x, y, 45, TURQUOISE if x < 0 else PINK, scale=0.38)
        L.screw(x, y)
    for x in (-2.0, 0, 2.0):
        L.hole(x, cy - 1.6 if x else cy + 0.4)  # under the crown
    L.hole(-0.8, 5.3)
    L.hole(0.8, 5.3)
    L.hole(0, 4.3)
    L.hole(4.2, -0.6, ad=True)


@layout(209, 1)
def snowflake(L):
    # A snowflake: three crossed arms through one hub screw, two branches on each half-arm, a crystal on each
    # tip, and two small flakes in the upper corners. Free holes
    # lie high and at the sides, so that screws parked there leave the falling arms a clear way down.
    cy = 0.3
    arms = ((90, BLUE), (30, TURQUOISE), (150, VIOLET))
    L.plate("CIRCLE_2", 0, cy, 0, AMBER, scale=0.8)
    L.screw(0, cy)
    for a, layer in arms:
        x, y = polar(0, a)
        L.plate("I8", 0, cy, a, layer)
    branch_layers = {90: (GREEN, PINK), 30: (YELLOW, RED), 150: (CRIMSON, WALNUT)}
    for a, layer in arms:
        for d in (1, -1):
            arm = a if d > 0 else a + 180
            tx, ty = polar(3.5, arm)
            L.screw(tx, ty + cy)
            L.plate("SQUARE_2X2", tx, ty + cy, 45 + arm, TANGERINE, scale=0.42)
            jx, jy = polar(2.1, arm)
            L.screw(jx, jy + cy)
            for side, blayer in zip((1, -1), branch_layers[a]):
                b = arm + side * 40
                ox, oy = polar(0.95, b)
                L.plate("I3", jx + ox, jy + oy + cy, b, blayer)
                ex, ey = polar(1.9, b)
                L.screw(jx + ex, jy + ey + cy)
    for x, y, layer in ((-3.9, 4.6, ORANGE), (3.9, 4.6, ORANGE)):
        L.plate("ADD_4X4", x, y, 0, layer, scale=0.3)
        L.screw(x, y)
    L.hole(-1.3, 5.3)
    L.hole(1.3, 5.3)
    L.hole(-4.3, cy)
    L.hole(4.3, cy)
    L.hole(-2.6, 5.3)
    L.hole(2.6, 5.3)
    L.hole(0, -4.9, ad=True)


@layout(52)
def clock_tower(L):
    # A clock tower between two houses: the tower on the street, two lit windows, a clock with its two hands
    # and a pointed roof; a hole hides under the clock.
    street = -4.9
    L.plate("I10", 0, street, 0, ORANGE, sx=0.92, sy=1)
    L.screw(-4.0, street)
    L.screw(4.0, street)
    L.plate("RECTANGLE_3X5", 0, -2.1, 0, BROWN)
    L.screw(-0.85, -4.0)
    for y in (-0.9, -2.8):
        L.plate("SQUARE_2X2", 0, y, 0, TURQUOISE, scale=0.42)
        L.screw(0, y)
    for side in (-1, 1):
        x = 3.05 * side
        L.plate("RECTANGLE_3X4", x, -2.7, 0, GREEN)
        L.screw(x - 0.8 * side, -3.95)
        L.screw(x + 0.8 * side, -1.45)
        L.plate("TRIANGLE_1", x, 0.05, 0, RED, scale=0.9)
        L.screw(x, 0.1)
    c = 1.8
    L.plate("CIRCLE_4", 0, c, 0, YELLOW, scale=1.08)
    L.screw(0, c)
    L.screw(-1.35, c - 1.25)
    L.plate("I3", 0, c + 0.9, 90, WALNUT, sx=0.45, sy=0.83)
    L.screw(0, c + 1.8)
    L.plate("I3", 0, c - 0.45, 90, CRIMSON, sx=0.5, sy=0.5)
    roof = L.plate("TRIANGLE_1", 0, 4.25, 0, RED, scale=0.9)
    rc = centroid(roof.poly)
    L.screw(rc[0], rc[1] + 0.1)
    L.hole(-2.9, 5.1)
    L.hole(2.9, 5.1)
    L.hole(1.2, c - 1.4)  # under the clock
    L.hole(-4.2, 2.6)
    L.hole(4.2, 2.6, ad=True)


@layout(53)
def chess_pieces(L):
    # Chess pieces on a board's edge: a pawn, the king with his cross and a rook, standing on a floor of
    # checkered tiles. Single-screw parts hang from a screw above their middle, so they rest as they are.
    L.plate("I10", 0, -4.95, 0, ORANGE, sx=0.93, sy=1)
    L.screw(-4.1, -4.95)
    L.screw(4.1, -4.95)
    for k, x in enumerate((-3.0, -1.0, 1.0, 3.0)):
        L.plate("SQUARE_2X2", x, -4.95, 0, WALNUT if k % 2 else YELLOW, sx=0.85, sy=0.5)
        L.screw(x, -4.95)
    # The pawn: a round foot, a tapering body and a ball of a head.
    px = -3.0
    L.plate("HalfCircle", px, -4.05, 0, BLUE, scale=0.85)
    L.screw(px, -3.7)
    L.plate("SPECIAL_19", px, -2.35, 0, GREEN, sx=0.75, sy=0.8)
    L.screw(px, -2.0)
    L.plate("CIRCLE_2", px, -0.7, 0, PINK, scale=0.62)
    L.screw(px, -0.7)
    # The king: a foot, a tall body, a collar, a head and a cross.
    L.plate("I4", 0, -4.05, 0, VIOLET, sx=0.72, sy=0.95)
    L.screw(-0.95, -4.05)
    L.screw(0.95, -4.05)
    L.plate("RECTANGLE_3X5", 0, -1.5, 0, TURQUOISE, sx=0.5, sy=1.0)
    L.screw(0, -3.2)
    L.screw(0, -0.2)
    L.plate("TRIANGLE_1", 0, 1.25, 180, VIOLET, sx=0.9, sy=0.6)
    L.screw(0, 1.5)
    L.plate("CIRCLE_2", 0, 2.2, 0, PINK, scale=0.7)
    L.screw(0, 2.2)
    L.plate("ADD_4X4", 0, 3.85, 0, RED, scale=0.45)
    L.screw(0, 3.85)
    # The rook: a foot, a square body and its battlement.
    rx = 3.0
    L.plate("HalfCircle", rx, -4.05, 0, BLUE, scale=0.85)
    L.screw(rx, -3.7)
    L.plate("SQUARE_3X3", rx, -2.3, 0, GREEN, sx=0.62, sy=0.85)
    L.screw(rx, -1.9)
    L.plate("U_3X3", rx, -0.35, 0, CRIMSON, sx=0.9, sy=0.62)
    L.screw(rx - 0.9, -0.25)
    L.screw(rx + 0.9, -0.25)
    L.hole(-2.2, 5.0)
    L.hole(2.2, 5.0)
    L.hole(0, 5.3)
    L.hole(-1.5, 1.2)  # beside the king's collar
    L.hole(1.6, -2.2)  # between the king and the rook
    L.hole(3.0, 2.4, ad=True)


@layout(54)
def robot(L):
    # A robot: feet, legs, a boxy body with a chest panel, arms out at the shoulders with round hands, a head
    # with ears, eyes and a round lamp on top. The lamp's screw is locked; its key lies under the left hand. Down
    # the middle no screw stands in the way of the lamp and the head as they drop.
    # Legs wide apart and feet hung from one screw each, so that the body drops clear between them.
    for side in (-1, 1):
        L.plate("I4", 2.2 * side, -3.1, 90, BLUE)
        L.screw(2.2 * side, -3.9)
        L.screw(2.2 * side, -1.9)
        L.plate("HalfCircle", 2.2 * side, -4.75, 0, WALNUT, scale=0.6)
        L.screw(2.2 * side, -4.55)
    L.plate("SQUARE_4X4", 0, 0.1, 0, ORANGE, sx=1.0, sy=0.8)
    L.plate("I4", 0, 0.85, 0, YELLOW, sx=0.7, sy=1)
    for side in (-1, 1):
        L.screw(1.5 * side, -0.85)
        L.screw(0.9 * side, 0.85)
    for side in (-1, 1):
        angle = 60 if side < 0 else 120
        L.plate("I4", 3.0 * side, -0.2, angle, GREEN)
        L.screw(2.25 * side, 1.1)
        L.plate("CIRCLE_2", 3.75 * side, -1.5, 0, RED, scale=0.5)
        L.screw(3.75 * side, -1.5)
    L.plate("SQUARE_3X3", 0, 2.9, 0, TURQUOISE, sx=0.85, sy=0.7)
    for side in (-1, 1):
        L.plate("CIRCLE_2", 0.9 * side, 3.05, 0, PINK, scale=0.4)
        L.screw(0.9 * side, 3.05)
        L.plate("SQUARE_2X2", 1.6 * side, 2.75, 0, VIOLET, scale=0.4)
        L.screw(1.6 * side, 2.75)
    L.plate("CIRCLE_2", 0, 4.5, 0, CRIMSON, scale=0.6)
    L.screw(0, 4.5, lock=1, key=(-3.75, -7.7))
    L.hole(-3.4, 4.6)
    L.hole(3.4, 4.6)
    L.hole(0, -0.3)  # under the body
    L.hole(-3.9, 2.7)
    L.hole(0, -3.6)  # between the legs
    L.hole(3.9, 2.7, ad=True)


@layout(55)
def lanterns(L):
    # Three paper lanterns: a big round one in the middle, its caps joined by three ribs, a hanger on top and a
    # tassel on its cord below, and a small one on a long cord on each side. The ribs share their end screws
    # with the caps, and the outer ribs hold the body, so the body comes free only when both are gone; holes
    # hide behind the body and the small lanterns.
    cy = 1.2
    L.plate("SQUARE_2X2", 0, 4.75, 45, BROWN, scale=0.45)
    L.screw(0, 4.75)
    L.plate("I4", 0, 3.75, 0, AMBER, sx=0.8, sy=1)
    L.plate("CIRCLE_4", 0, cy, 0, RED, scale=1.15)
    for x, layer in ((-1.2, YELLOW), (0, CRIMSON), (1.2, YELLOW)):
        L.plate("I7", x, cy, 90, layer, sx=0.7, sy=0.85)
        L.screw(x, 3.75)
        L.screw(x, -1.35)
        if x:
            L.screw(x, cy)
    L.plate("I4", 0, -1.35, 0, AMBER, sx=0.8, sy=1)
    L.plate("I3", 0, -2.35, 90, WALNUT)
    L.screw(0, -3.35)
    tassel = L.plate("SPECIAL_19", 0, -4.3, 180, PINK, sx=0.6, sy=0.62)
    c = centroid(tassel.poly)
    L.screw(round(c[0], 3), round(c[1], 3))
    for side in (-1, 1):
        x = 3.4 * side
        L.plate("I5", x, 3.3, 90, GREEN, sx=1, sy=0.8)
        L.screw(x, 4.9)
        L.screw(x, 1.7)
        L.plate("CIRCLE_3", x, 0.9, 0, BLUE if side < 0 else VIOLET, scale=0.75)
        tassel = L.plate("SPECIAL_19", x, -0.95, 180, TURQUOISE, sx=0.5, sy=0.6)
        c = centroid(tassel.poly)
        L.screw(round(c[0], 3), round(c[1], 3))
    L.hole(-1.7, 5.2)
    L.hole(1.7, 5.2)
    L.hole(0, cy)  # behind the middle rib
    L.hole(-3.4, 0.4)  # behind the left lantern
    L.hole(-2.2, -4.6)
    L.hole(2.2, -4.6, ad=True)


@layout(56)
def rosette(L):
    # A prize rosette: a pleated red flower behind a gold button, a button on each of its five lobes, two ribbon
    # tails hanging below with pointed ends, leaves beside the tails and a star in each upper corner. The lobe
    # buttons' screws also hold the flower, so it comes free only when they and the gold button have gone; the
    # gold button is locked until the left tail's end falls past its key. Holes wait under the leaves.
    cy = 1.7
    L.plate("SPECIAL_35", 0, cy, 0, RED, scale=1.45)
    L.plate("CIRCLE_3", 0, cy, 0, YELLOW, scale=0.72)
    for k in range(5):
        x, y = polar(1.72, 90 + 72 * k)
        L.plate("CIRCLE_2", x, y + cy, 0, (TURQUOISE, PINK, BLUE, BLUE, PINK)[k], scale=0.42)
        L.screw(round(x, 3), round(y + cy, 3))
    for side, layer in ((-1, ORANGE), (1, PINK)):
        angle = -100 if side < 0 else -80
        top = (0.55 * side, -0.75)
        mx, my = polar(1.8, angle)
        L.plate("I4", top[0] + mx, top[1] + my, angle, layer)
        for along in (0.3, 3.3):
            x, y = polar(along, angle)
            L.screw(round(top[0] + x, 3), round(top[1] + y, 3))
        L.plate("SQUARE_2X2", top[0] + x, top[1] + y, 45, VIOLET, scale=0.45)
        L.plate("SPECIAL_7", 2.9 * side, -2.2, 60 * side, TURQUOISE if side < 0 else BLUE, scale=0.7)
        L.screw(2.9 * side, -2.2)
    L.screw(0, cy, lock=1, key=(-1.15, -6.95))
    for side in (-1, 1):
        L.plate("Star", 3.5 * side, 4.4, 0, AMBER, scale=0.4)
        L.screw(3.5 * side, 4.4)
    L.hole(-1.5, 5.2)
    L.hole(1.5, 5.2)
    L.hole(0, 0.85)  # under the gold button
    L.hole(2.5, -1.6)  # under the right leaf
    L.hole(-3.3, -2.7)  # under the left leaf
    L.hole(-3.8, 1.3)
    L.hole(3.5, 3.75)  # under the right star
    L.hole(3.8, 1.3, ad=True)


@layout(210, 1)
def quilt(L):
    # A patchwork quilt in a twill: four rows of square patches, each row set a third of a patch along from the
    # one below, so that a patch let go never lands square on a screw below it; stitches join pairs of patches,
    # along a row or across two, and half of the patches are tied with a knot on a screw of its own. Taking one
    # screw of a stitch lets its bar swing down over the patches below. Two patches are locked; their keys lie
    # under the bottom row, where the patches fall.
    colours = (RED, YELLOW, BLUE, GREEN)
    rows = (3.55, 1.4, -0.75, -2.9)
    offsets = (0, 0.7, 1.4, 0.35)
    centres = []
    for y, o in zip(rows, offsets):
        centres.append([(round(-3.15 + o + 2.1 * j, 3), y) for j in range(-1, 5) if abs(-3.15 + o + 2.1 * j) <= 3.75])
    for r, row in enumerate(centres):
        for j, (x, y) in enumerate(row):
            L.plate("SQUARE_2X2", x, y, 0, colours[(r + 2 * j) % 4], scale=1.0)
    # Stitches: (row, patch) to (row, patch).
    stitches = (((0, 0), (0, 1)), ((0, 2), (0, 3)), ((1, 1), (1, 2)), ((2, 0), (2, 1)), ((3, 2), (3, 3)),
                ((0, 1), (1, 0)), ((1, 2), (2, 2)), ((2, 1), (3, 1)))
    for k, (a, b) in enumerate(stitches):
        p, q = centres[a[0]][a[1]], centres[b[0]][b[1]]
        if a[0] == b[0]:
            L.plate("I3", (p[0] + q[0]) / 2, p[1], 0, VIOLET, sx=1.08, sy=0.8)
        else:
            bar_between(L, p, q, WALNUT)
    # Ties: a small round knot on a patch, on its own screw, which holds the patch too.
    ties = {}
    for r, j in ((0, 0), (0, 3), (1, 1), (2, 0), (2, 2), (3, 0), (3, 2), (1, 2)):
        x, y = centres[r][j]
        dx = 0.5 if (r + j) % 2 else -0.5
        ties[(r, j)] = (round(x + dx, 3), round(y - 0.5, 3))
        L.plate("CIRCLE_2", x + dx, y - 0.5, 0, AMBER, scale=0.3)
    keys = {(1, 1): (-2.8, -4.65), (2, 0): (1.4, -4.65)}
    for r, row in enumerate(centres):
        for j, (x, y) in enumerate(row):
            if (r, j) in keys:
                kx, ky = keys[(r, j)]
                L.screw(x, y, lock=1 if r == 1 else 2, key=(round(kx - x, 3), round(ky - y, 3)))
            else:
                L.screw(x, y)
    for q in ties.values():
        L.screw(*q)
    L.hole(-1.9, 5.2)
    L.hole(1.3, 5.2)
    L.hole(3.9, 1.4)
    L.hole(-3.9, -0.75)
    L.hole(-0.3, 2.0)  # under a patch
    L.hole(3.7, 5.2, ad=True)


@layout(57)
def spiral(L):
    # A rainbow spiral: a chain of short bars winding out from a round hub, each bar sharing its end screws with
    # the bars before and after it, so that a screw taken out lets two bars swing. The hub's screw is locked;
    # its key lies low on the right, where the outer bars fall.
    cx, cy = 0, 0.3
    points = []
    theta, r = 90.0, 1.25
    while True:
        x, y = cx + r * math.cos(math.radians(theta)), cy + 1.12 * r * math.sin(math.radians(theta))
        if points and math.dist(points[-1], (x, y)) < 2.0:
            theta -= 0.5
            r = 1.25 + 0.3 * (90 - theta) / 57.3
            continue
        if abs(x) > 4.05 or abs(y - cy) > 4.9:
            break
        points.append((round(x, 3), round(y, 3)))
    L.plate("CIRCLE_3", cx, cy, 0, YELLOW, scale=0.62)
    L.screw(cx, cy, lock=2, key=(3.1, -4.6))
    rainbow = (RED, ORANGE, AMBER, GREEN, TURQUOISE, BLUE, VIOLET, PINK, CRIMSON, BROWN)
    for k, (a, b) in enumerate(zip(points, points[1:])):
        angle = math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))
        L.plate("I3", (a[0] + b[0]) / 2, (a[1] + b[1]) / 2, round(angle, 2), rainbow[k % len(rainbow)])
    for q in points:
        L.screw(*q)
    L.hole(-3.9, 5.1)
    L.hole(3.9, 5.1)
    L.hole(0, -4.95)
    L.hole(-4.2, -4.8, ad=True)


@layout(58)
def stained_glass(L):
    # A stained-glass window: a pointed frame on a sill, a rose in the arch, two mullions and twelve panes of
    # coloured glass. A pane falls down its own column, so a screw parked below it holds it up.
    L.plate("I8", 0, -4.75, 0, BROWN)
    for side in (-1, 1):
        L.plate("I7", 2.75 * side, -1.1, 90, WALNUT)
        L.screw(2.75 * side, -4.0)
        L.screw(2.75 * side, 1.9)
        L.screw(3.5 * side, -4.75)
    L.plate("SPECIAL_30", 0, 2.5, 0, BROWN, scale=1.75)
    L.plate("CIRCLE_3", 0, 2.75, 0, CRIMSON, scale=0.7)
    L.screw(0, 2.75)
    for side in (-1, 1):
        L.plate("I7", 0.9 * side, -1.1, 90, WALNUT)
        L.screw(0.9 * side, -2.78)
        L.screw(0.9 * side, 0.12)
    glass = (BLUE, RED, GREEN, YELLOW, VIOLET, TURQUOISE, AMBER, PINK, ORANGE, TANGERINE, GREEN, BLUE)
    k = 0
    for y in (-3.5, -2.05, -0.6, 0.85):
        for x in (-1.8, 0, 1.8):
            L.plate("SQUARE_2X2", x, y, 0, glass[k], sx=0.5, sy=0.62)
            L.screw(x, y)
            k += 1
    L.hole(-3.9, 4.9)
    L.hole(3.9, 4.9)
    L.hole(-3.9, -2.0)
    L.hole(0, 1.95)  # behind the rose
    L.hole(3.9, -2.0, ad=True)


def bar_between(L, a, b, layer):
    """The shortest bar whose screw holes, a whole number of units apart or less, reach from a to b."""
    d = math.dist(a, b)
    kind = next(k for k in ("I3", "I4", "I5", "I6", "I7", "I8", "I9") if int(k[1:]) - 1.0 >= d + 0.05)
    angle = round(math.degrees(math.atan2(b[1] - a[1], b[0] - a[0])), 2)
    return L.plate(kind, round((a[0] + b[0]) / 2, 3), round((a[1] + b[1]) / 2, 3), angle, layer)


@layout(59)
def bridge(L):
    # A suspension bridge over the water: two red towers joined by a portal beam, the deck through both, main
    # cables from the tower tops down to the middle of the span and back-stays out to the deck's ends; a boat
    # under the deck, the sun and a cloud above. The towers share their screws with the deck and the beam, so
    # the frame comes apart only from the outside in. The sun's screw is locked; its key lies where the cloud
    # falls.
    for side, layer in ((-1, BLUE), (1, TURQUOISE)):
        L.plate("Wave_1", 2.3 * side, -4.6, 0, layer, sx=1, sy=0.9)
        L.screw(2.3 * side - 1.3, -4.75)
        L.screw(2.3 * side + 1.3, -4.75)
    tx, top, deck, beam = 2.6, 2.6, -1.2, 1.5
    for side in (-1, 1):
        L.plate("I8", tx * side, -0.4, 90, RED, sx=0.85, sy=1)
        L.screw(tx * side, -3.4)
        L.screw(tx * side, top)
        L.screw(tx * side, deck)
        L.screw(tx * side, beam)
        L.plate("SQUARE_2X2", tx * side, top, 45, CRIMSON, scale=0.42)
    L.plate("I10", 0, deck, 0, WALNUT, sx=0.9, sy=1)
    L.screw(-4.1, deck)
    L.screw(4.1, deck)
    L.plate("I6", 0, beam, 0, BROWN, sx=0.95, sy=0.8)
    low = (0, -0.25)
    for side, layer in ((-1, ORANGE), (1, YELLOW)):
        bar_between(L, (tx * side, top), low, layer)
        bar_between(L, (tx * side, top), (4.1 * side, deck), GREEN)
    L.screw(*low)
    boat = L.plate("SPECIAL_4", 0, -2.85, 0, VIOLET, scale=0.5)
    c = centroid(boat.poly)
    L.screw(round(c[0], 3), round(c[1], 3))
    L.plate("CIRCLE_3", 3.5, 4.5, 0, YELLOW, scale=0.55)
    cloud = L.plate("Cloud_1", -3.2, 4.6, 0, PINK, scale=0.55)
    c = centroid(cloud.poly)
    L.screw(round(c[0], 3), round(c[1], 3))
    L.screw(3.5, 4.5, lock=1, key=(-7.3, -1.4))
    L.hole(-1.0, 5.2)
    L.hole(1.0, 5.2)
    L.hole(1.0, -2.95)  # under the boat
    L.hole(-4.3, 1.0)
    L.hole(4.3, 1.0, ad=True)


@layout(60)
def hourglass(L):
    # An hourglass in its frame: top and bottom boards with round knobs at their ends, two posts, the two glass
    # bulbs meeting at their tips, a wedge of sand in the upper bulb, two grains falling and a mound in the
    # lower one, and a star on each side. The frame's corners share their screws with the knobs, so a post
    # comes free only with its boards. The upper sand is locked; its key lies where the left star falls.
    top, bottom, post = 4.45, -4.6, 3.2
    for y in (top, bottom):
        L.plate("I8", 0, y, 0, WALNUT, sx=0.914, sy=1)
    for side in (-1, 1):
        L.plate("I10", post * side, (top + bottom) / 2, 90, BROWN, sx=1, sy=1.005)
        for y in (top, bottom):
            L.plate("CIRCLE_2", post * side, y, 0, AMBER, scale=0.45)
            L.screw(post * side, y)
        L.screw(post * side, 0.9 if side < 0 else -1.1)
    L.plate("TRIANGLE_2", 0, 2.2, 180, TURQUOISE, sx=1.25, sy=1.2)
    L.plate("TRIANGLE_2", 0, -2.3, 0, BLUE, sx=1.25, sy=1.2)
    for side in (-1, 1):
        L.screw(1.05 * side, 2.95)
        L.screw(1.05 * side, -3.05)
    sand = L.plate("TRIANGLE_2", 0, 2.75, 180, YELLOW, sx=0.7, sy=0.5)
    c = centroid(sand.poly)
    L.screw(round(c[0], 3), round(c[1], 3), lock=1, key=(-4.1, -5.0))
    mound = L.plate("HalfCircle", 0, -3.05, 0, YELLOW, scale=0.7)
    c = centroid(mound.poly)
    L.screw(round(c[0], 3), round(c[1], 3))
    for y in (-0.75, -1.6):
        L.plate("CIRCLE_2", 0, y, 0, AMBER, scale=0.42)
        L.screw(0, y)
    for side in (-1, 1):
        star = L.plate("Star", 4.1 * side, 0.3, 0, PINK if side < 0 else VIOLET, scale=0.3)
        c = centroid(star.poly)
        L.screw(round(c[0], 3), round(c[1], 3))
    L.hole(-1.6, 5.25)
    L.hole(1.6, 5.25)
    L.hole(0, top)  # under the top board's middle
    L.hole(4.2, -2.6)
    L.hole(-4.25, 4.9, ad=True)


@layout(61)
def gramophone(L):
    # A gramophone: a wooden box on two feet with a crank at its side, the record on top, the neck rising to a
    # great horn opening up and to the right, and two beamed notes and two sparkles floating out on the left.
    # Each note's head hangs on the screw of its stem, and the stems on the beam's, so a note comes apart from
    # the head up. The record's right screw is locked; its key lies where the lower note's head falls.
    for x in (-1.9, 1.9):
        foot = L.plate("HalfCircle", x, -5.0, 180, WALNUT, scale=0.45)
        c = centroid(foot.poly)
        L.screw(round(c[0], 3), round(c[1], 3))
    L.plate("RECTANGLE_3X5", 0, -3.6, 90, BROWN, sx=1.0, sy=0.8)
    L.screw(1.8, -3.3)
    L.screw(0, -4.1)
    L.plate("I3", -2.8, -3.3, 0, AMBER, sx=1.0, sy=0.8)
    L.screw(-1.8, -3.3)
    L.plate("CIRCLE_2", -3.8, -3.3, 0, RED, scale=0.45)
    L.screw(-3.8, -3.3)
    L.plate("CIRCLE_3", 0, -2.1, 0, VIOLET, sx=1.25, sy=0.28)
    L.screw(-1.1, -2.1)
    horn = L.plate("TRIANGLE_2", 1.5, 2.0, 145, YELLOW, scale=1.2)
    low = horn.place((0, 1.0))
    high = horn.place((0, -0.5))
    neck_foot = (0.0, -1.35)
    bar_between(L, neck_foot, low, TANGERINE)
    L.screw(*neck_foot)
    L.screw(round(low[0], 3), round(low[1], 3))
    L.screw(round(high[0], 3), round(high[1], 3))
    heads = ((-3.5, 0.4), (-1.5, 1.0))
    tops = [(x, y + 1.65) for x, y in heads]
    for (x, y), (tx, ty) in zip(heads, tops):
        L.plate("I3", x, (y + ty) / 2, 90, WALNUT, sx=0.4, sy=0.9)
    bar_between(L, tops[0], tops[1], BLUE)
    for x, y in heads:
        L.plate("CIRCLE_2", x, y, 0, GREEN, scale=0.55)
        L.screw(x, y)
    for q in tops:
        L.screw(*q)
    L.screw(1.1, -2.1, lock=1, key=(-4.6, 0.7))
    for x, y, layer in ((-2.3, 3.6, PINK), (-4.0, 2.7, TURQUOISE)):
        L.plate("SQUARE_2X2", x, y, 45, layer, scale=0.45)
        L.screw(x, y)
    L.hole(-1.3, 5.2)
    L.hole(-3.5, 4.6)
    L.hole(3.9, -1.4)
    L.hole(-0.9, -3.9)  # under the box
    L.hole(-3.9, -1.9, ad=True)


@layout(62)
def bicycle(L):
    # A bicycle under the sun: two wheels with a spoke and a hub each, a frame of six tubes meeting at five
    # joints, a saddle, a handlebar grip, a chainring with its crank and pedal; three clouds above. The tubes
    # share the joints' screws, and the hubs hold the wheels' spokes too, so the frame comes apart joint by
    # joint. The pedal's screw is locked; its key lies where the big cloud falls.
    cy = -3.0
    rear, front = (-2.65, cy), (2.65, cy)
    bracket, seat, head = (-0.2, cy), (-1.1, 0.3), (1.85, 0.3)
    for hub, layer in ((rear, BLUE), (front, TURQUOISE)):
        L.plate("DONUT_2", hub[0], hub[1], 0, layer, scale=0.85)
        L.plate("I4", hub[0], hub[1], 45, WALNUT, scale=0.8)
        for r in (1.22, -1.22):
            x, y = polar(r, 45)
            L.screw(round(hub[0] + x, 3), round(hub[1] + y, 3))
        L.plate("CIRCLE_2", hub[0], hub[1], 0, AMBER, scale=0.4)
    # Tubes that meet at a joint lie on different layers.
    for a, b, layer in ((rear, bracket, RED), (bracket, seat, CRIMSON), (rear, seat, TANGERINE),
                        (bracket, head, TANGERINE), (seat, head, RED), (head, front, CRIMSON)):
        bar_between(L, a, b, layer)
    for q in (rear, front, bracket, seat, head):
        L.screw(*q)
    L.plate("SPECIAL_12", bracket[0], bracket[1], 0, YELLOW, scale=0.42)
    pedal = (bracket[0] + 0.75, bracket[1] - 1.3)
    L.plate("I3", (bracket[0] + pedal[0]) / 2, (bracket[1] + pedal[1]) / 2, -60, GREEN, scale=0.7)
    L.plate("SQUARE_2X2", pedal[0], pedal[1], 0, CRIMSON, sx=0.45, sy=0.3)
    saddle = L.plate("SPECIAL_9", seat[0] - 0.2, seat[1] + 0.9, 0, WALNUT, sx=0.45, sy=0.5)
    c = centroid(saddle.poly)
    L.screw(round(c[0], 3), round(c[1], 3))
    bars = (head[0] + 0.4, head[1] + 1.9)
    angle = round(math.degrees(math.atan2(bars[1] - head[1], bars[0] - head[0])), 2)
    L.plate("I3", (head[0] + bars[0]) / 2, (head[1] + bars[1]) / 2, angle, GREEN, scale=0.9)
    L.plate("CIRCLE_2", bars[0], bars[1], 0, VIOLET, scale=0.4)
    L.screw(*bars)
    L.plate("CIRCLE_3", 3.4, 4.5, 0, YELLOW, scale=0.55)
    L.screw(3.4, 4.5)
    cloud = L.plate("Cloud", -3.2, 4.4, 0, PINK, scale=0.55)
    c = centroid(cloud.poly)
    L.screw(round(c[0], 3), round(c[1], 3))
    for x, y in ((-0.6, 3.5), (1.1, 4.3)):
        puff = L.plate("Cloud_1", x, y, 0, TURQUOISE, scale=0.42)
        c = centroid(puff.poly)
        L.screw(round(c[0], 3), round(c[1], 3))
    L.screw(round(pedal[0], 3), round(pedal[1], 3), lock=2, key=(round(-3.3 - pedal[0], 3), round(1.6 - pedal[1], 3)))
    L.hole(-1.7, 5.2)
    L.hole(2.0, 5.2)
    L.hole(4.2, -0.4)
    L.hole(3.4, 3.82)  # under the sun
    L.hole(0.8, -5.0, ad=True)


@layout(63)
def compass_rose(L):
    # A compass rose on a chart: four long points north, east, south and west, four short points between them,
    # a round boss with a star at the middle over their inner ends, a star in each corner of the chart and its
    # rod below. Each long point hangs on a screw by the boss and one near its tip, and swings on either when
    # the other is taken, over the short points' screws. The north point's tip is locked; its key lies where the upper left
    # star falls.
    cy = 0.6
    for k, layer in enumerate((RED, BLUE, RED, BLUE)):
        a = 90 * k + 90
        x, y = polar(2.3, a)
        if k % 2 == 0:
            L.plate("SPECIAL_33", x, y + cy, 0, layer, sx=0.5, sy=1.0)
        else:
            L.plate("SPECIAL_33", x, y + cy, 90, layer, sx=1.0, sy=0.5)
    short = []
    for k in range(4):
        a = 90 * k + 45
        x, y = polar(2.45, a)
        short.append(L.plate("TRIANGLE_1", x, y + cy, a + 90, YELLOW, scale=0.62))
    L.plate("CIRCLE_2", 0, cy, 0, TURQUOISE, scale=0.8)
    L.plate("Star", 0, cy, 0, AMBER, scale=0.3)
    L.screw(0, cy)
    for k in range(4):
        a = 90 * k + 90
        for r in (1.45, 3.4):
            x, y = polar(r, a)
            if k == 0 and r > 2:
                L.screw(round(x, 3), round(y + cy, 3), lock=1, key=(-3.9, 2.2 - (y + cy)))
            else:
                L.screw(round(x, 3), round(y + cy, 3))
    for point in short:
        c = centroid(point.poly)
        L.screw(round(c[0], 3), round(c[1], 3))
    for sx_, sy_ in ((-1, 1), (1, 1), (-1, -1), (1, -1)):
        x, y = 3.9 * sx_, (4.6 if sy_ > 0 else -3.3)
        star = L.plate("Star", x, y, 0, VIOLET if sx_ < 0 else PINK, scale=0.35)
        c = centroid(star.poly)
        L.screw(round(c[0], 3), round(c[1], 3))
    L.plate("I8", 0, -4.7, 0, GREEN, sx=0.95, sy=1)
    L.screw(-2.8, -4.7)
    L.screw(2.8, -4.7)
    L.hole(-1.8, 5.2)
    L.hole(1.8, 5.2)
    L.hole(0.44, cy + 0.44)  # under the boss
    L.hole(4.2, -1.6)
    L.hole(1.6, -3.5)
    L.hole(-4.2, -1.6, ad=True)


@layout(64)
def tram(L):
    # A tram: four wheels, a long lower body with a door and two lamps, the window band above it with three
    # round windows, the roof, and the pole with its collector on top. Each part of the body is narrower than
    # the one below and held at its ends, so it drops clear once the parts under it have gone.
    for x in (-2.9, -1.5, 1.5, 2.9):
        L.plate("CIRCLE_2", x, -4.35, 0, AMBER, scale=0.55)
        L.screw(x, -4.35)
    L.plate("RECTANGLE_3X5", 0, -2.5, 90, RED, sx=1.5, sy=0.8)
    L.screw(-3.1, -2.5)
    L.screw(3.1, -2.5)
    for x in (-3.1, 3.1):
        L.plate("CIRCLE_2", x, -2.5, 0, YELLOW, scale=0.4)
    L.plate("SQUARE_2X2", 0, -2.35, 0, WALNUT, sx=0.55, sy=0.85)
    L.screw(0, -2.0)
    L.plate("RECTANGLE_3X5", 0, -0.25, 90, ORANGE, sx=1.4, sy=0.6)
    L.screw(-3.0, -0.25)
    L.screw(3.0, -0.25)
    for x in (-1.8, 0, 1.8):
        L.plate("CIRCLE_2", x, -0.25, 0, TURQUOISE, scale=0.45)
        L.screw(x, -0.25)
    L.plate("I8", 0, 1.0, 0, CRIMSON, sx=0.8, sy=1)
    L.screw(-2.6, 1.0)
    L.screw(2.6, 1.0)
    L.plate("I4", 0, 2.2, 90, VIOLET, sx=0.5, sy=0.85)
    L.screw(0, 1.0)
    L.plate("SQUARE_2X2", 0, 3.5, 45, BLUE, scale=0.5)
    L.screw(0, 3.5)
    L.hole(-1.9, 5.25)
    L.hole(1.9, 5.25)
    L.hole(4.3, 1.6)
    L.hole(-4.3, -1.3)
    L.hole(1.2, -2.4)  # behind the lower body
    L.hole(-4.3, 1.6, ad=True)


@layout(211, 2)
def mosaic(L):
    # A tiled mosaic: five rows of diamond tiles, each row set a quarter of a tile along from the one below so
    # that a tile let go never lands point-first on a screw below it, joined by grout strips that run across
    # the rows, each strip sharing the screws of the tiles at its ends; small round stones sit on six tiles.
    # Three tiles are locked; their keys lie under the bottom row, where the tiles fall.
    colours = (RED, BLUE, YELLOW, GREEN, VIOLET)
    rows = (4.3, 2.4, 0.5, -1.4, -3.3)
    offsets = (0, 0.5, 1.0, 1.5, 0.25)
    centres = []
    for y, o in zip(rows, offsets):
        centres.append([(round(-3.0 + o + 2.0 * j, 3), y) for j in range(-1, 5) if abs(-3.0 + o + 2.0 * j) <= 3.8])
    for r, row in enumerate(centres):
        for j, (x, y) in enumerate(row):
            L.plate("SQUARE_2X2", x, y, 45, colours[(r + 2 * j) % 5], scale=0.72)
    # Grout strips from a tile to the nearest tile of the next row down, on every other tile; strips of
    # neighbouring row pairs share tiles, so they lie on different layers.
    for r in range(len(rows) - 1):
        for j, (x, y) in enumerate(centres[r]):
            if (j + r) % 2:
                continue
            below = min(centres[r + 1], key=lambda q: abs(q[0] - x))
            if abs(below[0] - x) < 0.8:
                bar_between(L, (x, y), below, WALNUT if r % 2 else BROWN)
    for r, j in ((0, 3), (1, 1), (2, 2), (3, 0), (4, 3), (2, 0)):
        x, y = centres[r][j]
        L.plate("CIRCLE_2", x, y, 0, AMBER, scale=0.45)
    keys = {(1, 2): (-2.75, -4.95), (2, 1): (0.25, -4.95), (0, 0): (3.25, -4.95)}
    for r, row in enumerate(centres):
        for j, (x, y) in enumerate(row):
            if (r, j) in keys:
                kx, ky = keys[(r, j)]
                L.screw(x, y, lock=1 if r != 2 else 2, key=(round(kx - x, 3), round(ky - y, 3)))
            else:
                L.screw(x, y)
    L.hole(-4.3, 0.5)
    L.hole(4.3, -1.4)
    L.hole(-1.7, -4.9)
    L.hole(-4.3, 2.4, ad=True)


@layout(65)
def music_box(L):
    # A music box: the box on two feet with a heart on its front, the pinned cylinder on top of it with the comb
    # over it, the lid standing open at the back, a dancer turning on her post on the right and the winding key
    # at the side; two sparkles in the air. The cylinder's pins share its screws, and the dancer's post stands
    # on the cylinder's right screw. The heart is locked; its key lies where the left sparkle falls.
    for x in (-2.8, 2.8):
        foot = L.plate("HalfCircle", x, -5.05, 180, WALNUT, scale=0.42)
        c = centroid(foot.poly)
        L.screw(round(c[0], 3), round(c[1], 3))
    L.plate("RECTANGLE_3X5", 0, -3.6, 90, RED, sx=1.45, sy=0.85)
    L.screw(-3.0, -3.3)
    L.screw(3.0, -3.3)
    heart = L.plate("Heart", 0, -3.6, 0, PINK, scale=0.45)
    c = centroid(heart.poly)
    L.plate("RECTANGLE_3X5", -3.55, 0.3, 0, CRIMSON, sx=0.42, sy=0.95)
    L.screw(-3.55, 1.9)
    L.screw(-3.55, -1.3)
    L.plate("I8", 0.2, -1.55, 0, YELLOW, sx=0.8, sy=1)
    L.screw(-2.4, -1.55)
    L.screw(2.8, -1.55)
    for x in (-1.4, -0.4, 0.6, 1.6):
        L.plate("CIRCLE_2", x, -1.55, 0, AMBER, scale=0.38)
        L.screw(x, -1.55)
    L.plate("E", -0.4, -0.25, -90, TURQUOISE, scale=0.6)
    L.screw(-1.4, 0.35)
    L.screw(0.6, 0.35)
    L.plate("I4", 2.8, -0.2, 90, BROWN, sx=0.5, sy=0.9)
    L.screw(2.8, 0.9)
    skirt = L.plate("SPECIAL_19", 2.8, 1.85, 0, VIOLET, scale=0.55)
    sc = centroid(skirt.poly)
    L.screw(round(sc[0], 3), round(sc[1], 3))
    L.plate("CIRCLE_2", 2.8, 3.2, 0, BLUE, scale=0.4)
    L.screw(2.8, 3.2)
    key = L.plate("SPECIAL_11", 4.15, -2.2, 90, GREEN, scale=0.45)
    kc = centroid(key.poly)
    L.screw(round(kc[0], 3), round(kc[1], 3))
    for x, y in ((-1.6, 3.6), (0.9, 4.4)):
        L.plate("Star", x, y, 0, ORANGE, scale=0.32)
        L.screw(x, y)
    L.screw(round(c[0], 3), round(c[1], 3), lock=1, key=(round(-1.6 - c[0], 3), round(1.9 - c[1], 3)))
    L.hole(-3.0, 5.2)
    L.hole(3.0, 5.2)
    L.hole(-0.3, 2.3)
    L.hole(1.8, -3.9)  # behind the box
    L.hole(4.2, 0.5, ad=True)


@layout(212, 1)
def pagoda(L):
    # A pagoda of three tiers between two maples, under two clouds: on a stone base, each tier a wall with its
    # windows under a roof of two slopes that meet on one screw at the ridge and carry a lantern at each tip,
    # and a finial on top. Every wall is narrower than the screws of the wall below it, so a wall let go drops
    # clear between them; a slope let go at the ridge swings down from its tip. The slopes lit by the sun and
    # those in shade are two colours; autumn maples stand beside. Two windows are locked; their keys lie where
    # the clouds fall.
    L.plate("I10", 0, -4.95, 0, WALNUT, sx=0.92, sy=1)
    L.screw(-4.0, -4.95)
    L.screw(4.0, -4.95)
    tiers = ((5.0, -3.55, (-1.35, 1.35)), (3.5, -0.85, (-0.65, 0.65)), (2.0, 1.8, ()))
    locked = {(0, -1.35): (1, (-3.4, -1.0)), (1, 0.65): (2, (3.4, 0.6))}
    for k, (width, y, windows) in enumerate(tiers):
        L.plate("RECTANGLE_3X4", 0, y, 90, RED if k % 2 == 0 else PINK, sx=width / 3.84, sy=1.7 / 2.84)
        L.screw(-(width / 2 - 0.45), y)
        L.screw(width / 2 - 0.45, y)
        for x in windows:
            L.plate("SQUARE_2X2", x, y, 0, YELLOW, scale=0.42)
            if (k, x) in locked:
                lock, (kx, ky) = locked[(k, x)]
                L.screw(x, y, lock=lock, key=(round(kx - x, 3), round(ky - y, 3)))
            else:
                L.screw(x, y)
        if k == 0:
            door = L.plate("HalfEgg", 0, y - 0.25, 0, VIOLET, scale=0.42)
            dc = centroid(door.poly)
            L.screw(round(dc[0], 3), round(dc[1] + 0.1, 3))
        # The roof: its ridge over the wall's top, its tips out beyond the wall.
        ridge = (0, round(y + 0.85 + 0.95, 3))
        reach = width / 2 + 0.95
        drop = 1.15
        span = math.hypot(reach, drop)
        angle = math.degrees(math.atan2(drop, reach))
        for side, layer in ((-1, GREEN), (1, TURQUOISE)):
            a = 180 + angle if side < 0 else -angle
            tip = (round(side * reach, 3), round(ridge[1] - drop, 3))
            kind = next(b for b in ("I4", "I5", "I6") if int(b[1:]) - 1.0 >= span - 0.05)
            length = int(kind[1:]) - 1.0
            # Centred so that the bar's end holes lie on the ridge and the tip.
            cx, cy = (ridge[0] + tip[0]) / 2, (ridge[1] + tip[1]) / 2
            L.plate(kind, round(cx, 3), round(cy, 3), round(a if side < 0 else 180 + a, 2), layer,
                    scale=round(span / length, 3))
            L.plate("CIRCLE_2", tip[0], tip[1], 0, AMBER, scale=0.36)
            L.screw(*tip)
        L.screw(*ridge)
    L.plate("SQUARE_2X2", 0, 4.45, 45, TANGERINE, scale=0.45)
    L.screw(0, 4.45)
    for side in (-1, 1):
        tree = L.plate("SPECIAL_25", 3.95 * side, -2.6, 0, ORANGE, scale=0.45)
        c = centroid(tree.poly)
        L.screw(round(c[0], 3), round(c[1] + 0.3, 3))
        cloud = L.plate("Cloud_1", 3.35 * side, 4.55 if side < 0 else 3.95, 0, BLUE, scale=0.5)
        c = centroid(cloud.poly)
        L.screw(round(c[0], 3), round(c[1], 3))
    L.hole(-1.6, 5.25)
    L.hole(1.6, 5.25)
    L.hole(-4.3, 1.2)
    L.hole(4.3, -0.9)
    L.hole(4.3, 2.2, ad=True)


@layout(66)
def honeycomb(L):
    # A honeycomb with a drop of honey and two bees: hexagon cells in five columns, each column set half a
    # cell up from its neighbours as a comb is, three colours so that no two touching cells share one. A cell
    # hangs on one screw at its middle; a cell let go drops down its own column, so a column is cleared from
    # the bottom up, and a screw parked under a cell holds it up. The right bee is locked; its key lies where
    # the lowest cell of the right column falls. A hole hides under each bee.
    s = 0.5
    dx, dy = 0.75 * 3.24 * s, 2.83 * s
    cells = []
    for c, rows, base in ((-2, 3, -1.0), (-1, 3, -1.0 + dy / 2), (0, 4, -1.0), (1, 3, -1.0 + dy / 2), (2, 3, -1.0)):
        for r in range(rows):
            cells.append((c, r, round(c * dx, 3), round(base + r * dy, 3)))
    shades = (YELLOW, ORANGE, BROWN)
    for c, r, x, y in cells:
        # Axial coordinates of the comb: touching cells differ in (q - r) mod 3.
        q, ra = c, r - (c - (c & 1)) // 2
        L.plate("SPECIAL_13", x, y, 0, shades[(q - ra) % 3], scale=s * 0.98)
    drop = L.plate("Water", 0.6, -2.2, 0, TANGERINE, scale=0.42)
    dc = centroid(drop.poly)
    L.screw(round(dc[0], 3), round(dc[1] + 0.2, 3))
    for c, r, x, y in cells:
        L.screw(x, y)
    for side in (-1, 1):
        bx, by = 3.3 * side, 4.1 if side < 0 else 3.4
        wings = L.plate("Heart", bx, by + 0.5, 0, TURQUOISE, scale=0.4)
        wc = centroid(wings.poly)
        L.screw(round(wc[0], 3), round(wc[1] + 0.05, 3))
        L.plate("TWO_CIRCLE", bx, by - 0.15, 0, WALNUT, scale=0.62)
        L.screw(bx - 0.64, by - 0.15)
        if side < 0:
            L.screw(bx + 0.64, by - 0.15)
        else:
            key = (2 * dx, -3.3)
            L.screw(bx + 0.64, by - 0.15, lock=2, key=(round(key[0] - bx - 0.64, 3), round(key[1] - by + 0.15, 3)))
        L.hole(bx, by - 0.15)  # under the bee
    L.hole(-1.5, 5.25)
    L.hole(1.5, 5.25)
    L.hole(-4.3, -2.6)
    L.hole(4.3, 1.0, ad=True)


@layout(67)
def totem(L):
    # A totem pole: three carved heads stacked, each narrower than the screws of the head below it, so that a
    # head let go drops clear between them; eyes, a grinning mouth and a beak on the heads, and a thunderbird's
    # wings at the top: a bar behind the highest head and a fan of three feathers at each end of it, on one
    # shared screw. The crest is locked; its key lies where the left feathers fall. A hole hides behind each
    # long feather.
    L.plate("RECTANGLE_3X4", 0, -3.95, 90, RED, sx=1.15, sy=0.8)
    L.screw(-1.85, -3.95)
    L.screw(1.85, -3.95)
    for side in (-1, 1):
        L.plate("CIRCLE_2", 1.2 * side, -3.5, 0, YELLOW, scale=0.36)
        L.screw(1.2 * side, -3.5)
    mouth = L.plate("HalfCircle", 0, -4.5, 180, WALNUT, scale=0.45)
    mc = centroid(mouth.poly)
    L.screw(round(mc[0], 3), round(mc[1] + 0.12, 3))
    L.plate("SQUARE_3X3", 0, -1.65, 0, BLUE, sx=1.04, sy=0.8)
    L.screw(-1.12, -1.65)
    L.screw(1.12, -1.65)
    for side in (-1, 1):
        L.plate("CIRCLE_2", 0.55 * side, -1.15, 0, TANGERINE, scale=0.3)
        L.screw(0.55 * side, -1.15)
    beak = L.plate("TRIANGLE_1", 0, -2.0, 180, AMBER, scale=0.5)
    bc = centroid(beak.poly)
    L.screw(round(bc[0], 3), round(bc[1] + 0.1, 3))
    head = L.plate("SPECIAL_24", 0, 0.45, 0, TURQUOISE, scale=0.6)
    hc = centroid(head.poly)
    L.screw(round(hc[0], 3), round(hc[1] + 0.3, 3))
    crest = L.plate("TRIANGLE_1", 0, 2.05, 0, CRIMSON, scale=0.45)
    cc = centroid(crest.poly)
    L.screw(round(cc[0], 3), round(cc[1], 3), lock=1, key=(round(-3.4 - cc[0], 3), round(-3.0 - cc[1], 3)))
    root = 2.5
    L.plate("I6", 0, 0.4, 0, BROWN)
    for side in (-1, 1):
        rx, ry = root * side, 0.4
        L.screw(rx, ry)
        for angle, kind, reach, layer in ((92, "I4", 3.0, VIOLET), (114, "I4", 3.0, PINK), (136, "I3", 2.0, ORANGE)):
            a = angle if side < 0 else 180 - angle
            c, s = math.cos(math.radians(a)), math.sin(math.radians(a))
            L.plate(kind, round(rx + reach / 2 * c, 3), round(ry + reach / 2 * s, 3), a, layer)
            L.screw(round(rx + reach * c, 3), round(ry + reach * s, 3))
            if kind == "I4":
                r = 1.3 if angle < 100 else 2.0
                L.hole(round(rx + r * c, 3), round(ry + r * s, 3))  # behind the feather
    L.hole(-1.5, 5.25)
    L.hole(1.5, 5.25)
    L.hole(4.3, -2.4)
    L.hole(0, 4.6, ad=True)

@layout(68)
def trellis(L):
    # A rose trellis over its planter: a lattice of laths crossing at 45 degrees, each lath from one crossing to
    # the next and every crossing one screw shared by the laths that meet there, so that a screw taken out lets
    # up to four laths swing; roses bloom on four crossings and the planter stands below on its own screws.
    # Laths meeting end to end lie on different layers. The middle rose is locked; its key lies in the lowest
    # row, where the laths fall.
    y0, step = 0.35, 2.05
    points = {}
    for m in range(-2, 3):
        for k in range(-2, 3):
            if (k + m) % 2 == 0:
                points[(k, m)] = (round(k * step, 3), round(y0 + m * step, 3))
    laths = []
    for (k, m), p in points.items():
        for dk in (-1, 1):
            q = points.get((k + dk, m + 1))
            if q:
                laths.append(((k, m), (k + dk, m + 1)))
    for a, b in laths:
        p, q = points[a], points[b]
        rising = (b[0] - a[0]) > 0
        # End to end along one line the layers alternate; the two directions never share one.
        layer = (ORANGE, YELLOW)[a[1] % 2] if rising else (GREEN, TURQUOISE)[a[1] % 2]
        L.plate("I4", round((p[0] + q[0]) / 2, 3), round((p[1] + q[1]) / 2, 3), 45 if rising else 135, layer)
    roses = {(-1, -1): CRIMSON, (1, -1): VIOLET, (0, 0): TANGERINE, (-1, 1): VIOLET, (1, 1): CRIMSON}
    for (k, m), layer in roses.items():
        x, y = points[(k, m)]
        L.plate("SPECIAL_35", x, y, 0, layer, scale=0.5)
    L.plate("I8", 0, -4.85, 0, BLUE, sx=0.92, sy=1)
    L.screw(-3.2, -4.85)
    L.screw(3.2, -4.85)
    for (k, m), (x, y) in points.items():
        if (k, m) == (0, 0):
            L.screw(x, y, lock=1, key=(round(-step - x, 3), round(y0 - 2 * step + 0.2 - y, 3)))
        else:
            L.screw(x, y)
    L.hole(-1.05, 5.2)
    L.hole(1.05, 5.2)
    for x in (-1.6, 1.6):
        L.hole(x, -4.85)  # behind the planter
    L.hole(2.7, 5.2, ad=True)


@layout(69)
def pylon(L):
    # A power pylon over a field: two legs leaning in as they rise, braced in three sections by crossed struts,
    # every joint one screw shared by the leg pieces and struts that meet there, and one where the struts of a
    # section cross; a peak on top, two arms with an
    # insulator hanging at each tip and the wires' pull taken by the screws. A strut let go at one end swings
    # on the other across the section below. The peak is locked; its key lies under the lowest struts' crossing.
    levels = ((-4.2, 3.2), (-1.75, 2.45), (0.55, 1.75), (2.6, 1.15))
    L.plate("I10", 0, -4.95, 0, GREEN, sx=0.92, sy=1)
    L.screw(-4.05, -4.95)
    L.screw(4.05, -4.95)
    legs = (RED, CRIMSON, RED)
    rising = (YELLOW, AMBER, YELLOW)
    falling = (TURQUOISE, BLUE, TURQUOISE)
    for k in range(3):
        (y0, a0), (y1, a1) = levels[k], levels[k + 1]
        for side in (-1, 1):
            bar_between(L, (side * a0, y0), (side * a1, y1), legs[k])
        bar_between(L, (-a0, y0), (a1, y1), rising[k])
        bar_between(L, (a0, y0), (-a1, y1), falling[k])
    top_y, top_a = levels[-1]
    peak = L.plate("TRIANGLE_1", 0, top_y + 0.75, 0, VIOLET, sx=1.0, sy=0.8)
    for side in (-1, 1):
        tip = (side * 3.75, top_y + 0.55)
        bar_between(L, (side * top_a, top_y), tip, BROWN)
        L.plate("I3", tip[0], tip[1] - 1.0, 90, PINK)
    for y, a in levels:
        for side in (-1, 1):
            L.screw(round(side * a, 3), y)
    for side in (-1, 1):
        L.screw(side * 3.75, round(top_y + 0.55, 3))
    for k in range(3):
        # Where the struts of a section cross, one screw holds both.
        (y0, a0), (y1, a1) = levels[k], levels[k + 1]
        L.screw(0, round(y0 + (y1 - y0) * a0 / (a0 + a1), 3))
    pc = centroid(peak.poly)
    L.screw(round(pc[0], 3), round(pc[1] + 0.15, 3), lock=1, key=(round(0 - pc[0], 3), round(-3.95 - pc[1] - 0.15, 3)))
    L.hole(-1.6, 5.25)
    L.hole(1.6, 5.25)
    L.hole(4.3, -1.0)
    for x in (-2.0, 2.0):
        L.hole(x, -4.95)  # behind the ground
    L.hole(-4.3, -1.0, ad=True)


@layout(70)
def woven_star(L):
    # A woven six-pointed star: two triangles of long bars interlaced, each bar on the screws of its two tips
    # and of the two crossings it passes, a gem on every tip, a hexagon at the heart on its own screw and a small
    # point inside each arm of the star. A bar keeps its place until all four of its screws are gone; the two
    # flat bars fall flat, so what lies under them must go first. The heart is locked; its key lies where the
    # lowest point falls.
    cx, cy, r = 0, 0.35, 3.55
    tips = [(round(cx + r * math.cos(math.radians(a)), 3), round(cy + r * math.sin(math.radians(a)), 3))
            for a in (90, 210, 330, 270, 30, 150)]
    inner = r / math.sqrt(3)
    crossings = [(round(cx + inner * math.cos(math.radians(a)), 3), round(cy + inner * math.sin(math.radians(a)), 3))
                 for a in range(0, 360, 60)]
    layers = (BLUE, TURQUOISE, GREEN, VIOLET, PINK, RED)
    for t in range(2):
        for s in range(3):
            a, b = tips[3 * t + s], tips[3 * t + (s + 1) % 3]
            angle = math.degrees(math.atan2(b[1] - a[1], b[0] - a[0]))
            L.plate("I8", round((a[0] + b[0]) / 2, 3), round((a[1] + b[1]) / 2, 3), round(angle, 2), layers[3 * t + s],
                    scale=0.92)
    for x, y in tips:
        L.plate("CIRCLE_2", x, y, 0, AMBER, scale=0.42)
    L.plate("SPECIAL_13", cx, cy, 0, YELLOW, scale=0.62)
    points = []
    for a in (90, 210, 330, 270, 30, 150):
        px, py = cx + 2.55 * math.cos(math.radians(a)), cy + 2.55 * math.sin(math.radians(a))
        points.append(L.plate("TRIANGLE_1", round(px, 3), round(py, 3), a - 90, TANGERINE, scale=0.32))
    for q in tips + crossings:
        L.screw(*q)
    for p in points:
        c = centroid(p.poly)
        L.screw(round(c[0], 3), round(c[1], 3))
    low = centroid(points[3].poly)
    L.screw(cx, cy, lock=1, key=(round(low[0] - cx, 3), round(-4.95 - cy, 3)))
    L.hole(-1.6, 5.25)
    L.hole(1.6, 5.25)
    L.hole(-4.3, -3.6)
    L.hole(4.3, -3.6)
    L.hole(4.2, 4.6, ad=True)


def build(number):
    make, level_type = LAYOUTS[number]
    L = Layout(number, level_type)
    make(L)
    return L


def shorten(number):
    """Drops moves from a stored solution while the game's own replay still wins at all three paces: a search
    in the real physics often wanders before it finds its way."""
    tool = os.path.join(ROOT, "build", "release", "bin", "cindervale-levels")
    path = os.path.join(ROOT, "tools", "levels", "solutions", f"Level_{number}.json")
    with open(path) as f:
        moves = json.load(f)["moves"]

    def wins(trial):
        with open(path, "w") as f:
            json.dump({"moves": trial}, f, indent=1)
            f.write("\n")
        return subprocess.run([tool, "check", str(number)], cwd=ROOT, capture_output=True).returncode == 0

    start = len(moves)
    for span in (4, 2, 1):
        i = len(moves) - span
        while i >= 0:
            trial = moves[:i] + moves[i + span:]
            if wins(trial):
                moves = trial
            i -= 1
            i = min(i, len(moves) - span)
    wins(moves)
    print(f"Level_{number}: {start} moves shortened to {len(moves)}")


def main(args):
    if "--shorten" in args:
        for number in (int(a) for a in args if a.isdigit()):
            shorten(number)
        return
    check_only = "--check" in args
    numbers = [int(a) for a in args if a.isdigit()] or sorted(set(LAYOUTS) - DRAFTS)
    for number in numbers:
        L = build(number)
        faults = L.problems()
        print(f"Level_{number}: {len(L.plates)} plates, {len(L.screws)} screws, {len(L.holes)} holes, "
              f"layers {sorted({p.layer for p in L.plates})}")
        for fault in faults:
            print("  fault:", fault)
        if "--sketch" in args:
            sketch(L, f"/tmp/lc_{number}.svg")
            os.system(f"rsvg-convert /tmp/lc_{number}.svg -o /tmp/lc_{number}.png")
        if faults:
            continue
        board = Board(L)
        print("  free holes at the start:", board.free_holes(board.start))
        if "--pins" in args:
            for i, plate in enumerate(L.plates):
                print(f"   plate {i} {plate.kind} layer {plate.layer}: screws {board.pins(i, board.start)}")
        moves = None
        for width in (30, 100, 300):
            moves = board.plan(width=width)
            if moves:
                break
        if moves is None:
            st = board.stuck
            print("  the sketch finds no solution; stuck with", sorted(st.present), "free", board.free_holes(st))
        else:
            print(f"  the sketch solves it in {len(moves)} moves; careless player wins {board.greedy_rate():.0%}")
        if check_only:
            continue
        write(L, moves or [])
        if "--write" in args:
            # Only the layout, to see it rest before a long search.
            subprocess.run([os.path.join(ROOT, "build", "release", "bin", "cindervale-levels"), "arrange", str(number)],
                           cwd=ROOT, check=True, capture_output=True)
            continue
        # Stored as the level maker saves it, then proven (or found) in the game's own physics.
        tool = os.path.join(ROOT, "build", "release", "bin", "cindervale-levels")
        subprocess.run([tool, "arrange", str(number)], cwd=ROOT, check=True, capture_output=True)
        if not moves or subprocess.run([tool, "check", str(number)], cwd=ROOT, capture_output=True).returncode:
            print("  searching in the real physics")
            found = subprocess.run([tool, "solve", str(number)], cwd=ROOT, capture_output=True, text=True)
            print("  " + "\n  ".join(line for line in found.stdout.splitlines() if "Screw Type" not in line))
            if found.returncode:
                continue
        shorten(number)


if __name__ == "__main__":
    main(sys.argv[1:])
