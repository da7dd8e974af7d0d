#!/usr/bin/env python3
"""Draws the skin shop's art: the background skins, the board skins with their holes, and the cell parts.

Backgrounds are scenes in the style of the home landscape (1440 x 2400 design units, baked at 960 x 1600):
layered hills or dunes under a sky, with a few props of the season. Board skins recolour the wooden board
panel (art/sprites/board/board.svg stays the default) and each gets a hole with a matching rim.

Run it after changing a scene: python3 art/skins/make_skin_art.py
"""
import math
import os
import random
import re

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT = os.path.join(ROOT, "art", "sprites", "skins")
BOARD = os.path.join(ROOT, "art", "sprites", "board")
W, H = 1440, 2400


def grad(gid, stops, vertical=True):
    a = 'x2="0" y2="1"' if vertical else 'x2="1" y2="0"'
    s = "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in stops)
    return f'<linearGradient id="{gid}" {a}>{s}</linearGradient>'


def radial(gid, cx, cy, r, color, opacity):
    return (f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}" gradientUnits="userSpaceOnUse">'
            f'<stop stop-color="{color}" stop-opacity="{opacity}"/><stop offset="1" stop-color="{color}" '
            f'stop-opacity="0"/></radialGradient>')


def hill(y0, amp, fill, seed, shine=True):
    """A rolling band from y0 to the bottom, with a soft light along its crest."""
    r = random.Random(seed)
    a, b = r.uniform(-1, 1) * amp, r.uniform(-1, 1) * amp
    path = f"M0 {y0 + a:.0f}Q{W * 0.3:.0f} {y0 - amp + b:.0f} {W * 0.55:.0f} {y0 - b * 0.3:.0f}T{W} {y0 - a * 0.5:.0f}V{H}H0Z"
    out = f'<path d="{path}" fill="{fill}"/>'
    if shine:
        out += (f'<path d="{path}" fill="none" stroke="#fff" stroke-opacity=".16" stroke-width="14" '
                f'transform="translate(0 8)"/>')
    return out


def pine(x, y, s, color, trunk="#6a4526", snow=False):
    g = (f'<g transform="translate({x} {y}) scale({s})"><rect x="-9" y="-24" width="18" height="38" rx="5" fill="{trunk}"/>'
         f'<path d="M0 -190L56 -84H-56Z" fill="{color}"/><path d="M0 -140L70 -20H-70Z" fill="{color}"/>'
         f'<path d="M0 -190L-56 -84H-22L0 -140Z" fill="#000" opacity=".14"/>')
    if snow:
        g += ('<path d="M0 -190L24 -144Q12 -136 0 -146Q-12 -136 -24 -144Z" fill="#fff"/>'
              '<path d="M-46 -62Q-20 -50 0 -64Q22 -50 48 -60L60 -38Q30 -28 0 -40Q-30 -28 -60 -38Z" fill="#fff" opacity=".9"/>')
    return g + "</g>"


def round_tree(x, y, s, leaf, trunk="#7a5a3c", dots=None):
    g = (f'<g transform="translate({x} {y}) scale({s})"><rect x="-10" y="-34" width="20" height="50" rx="7" fill="{trunk}"/>'
         f'<ellipse cy="-92" rx="58" ry="70" fill="{leaf}"/><ellipse cx="-18" cy="-112" rx="24" ry="30" fill="#fff" opacity=".3"/>')
    if dots:
        r = random.Random(int(x * 7 + y))
        for _ in range(9):
            g += f'<circle cx="{r.uniform(-42, 42):.0f}" cy="{r.uniform(-140, -50):.0f}" r="{r.uniform(6, 10):.0f}" fill="{dots}"/>'
    return g + "</g>"


def cloud(x, y, s, color="#fff", opacity=".9"):
    return (f'<g transform="translate({x} {y}) scale({s})" opacity="{opacity}" fill="{color}"><ellipse cx="0" cy="0" rx="90" ry="48"/>'
            f'<ellipse cx="-70" cy="16" rx="60" ry="36"/><ellipse cx="74" cy="14" rx="64" ry="38"/>'
            f'<ellipse cx="-10" cy="-36" rx="54" ry="42"/></g>')


def stars(seed, count, top, bottom, color="#fff"):
    r = random.Random(seed)
    out = ""
    for _ in range(count):
        x, y, s = r.uniform(0, W), r.uniform(top, bottom), r.uniform(2, 6)
        out += f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{s:.1f}" fill="{color}" opacity="{r.uniform(.4, 1):.2f}"/>'
    for _ in range(count // 8):
        x, y, s = r.uniform(60, W - 60), r.uniform(top, bottom), r.uniform(10, 18)
        out += (f'<path d="M{x:.0f} {y - s:.0f}L{x + s * .25:.0f} {y - s * .25:.0f}L{x + s:.0f} {y:.0f}L{x + s * .25:.0f} '
                f'{y + s * .25:.0f}L{x:.0f} {y + s:.0f}L{x - s * .25:.0f} {y + s * .25:.0f}L{x - s:.0f} {y:.0f}'
                f'L{x - s * .25:.0f} {y - s * .25:.0f}Z" fill="{color}"/>')
    return out


def moon(x, y, r, color, glow):
    return (f'<circle cx="{x}" cy="{y}" r="{r * 3}" fill="url(#moonglow)"/><circle cx="{x}" cy="{y}" r="{r}" fill="{color}"/>'
            f'<circle cx="{x - r * .3:.0f}" cy="{y - r * .2:.0f}" r="{r * .16:.0f}" fill="#000" opacity=".08"/>'
            f'<circle cx="{x + r * .35:.0f}" cy="{y + r * .3:.0f}" r="{r * .1:.0f}" fill="#000" opacity=".08"/>'
            f'<circle cx="{x + r * .1:.0f}" cy="{y - r * .5:.0f}" r="{r * .08:.0f}" fill="#000" opacity=".07"/>')


def bat(x, y, s):
    return (f'<g transform="translate({x} {y}) scale({s})" fill="#1c0d2b"><path d="M0 -8C-6 -18 -14 -10 -20 -14C-34 -24 -58 -22 '
            f'-72 -8C-60 -8 -54 2 -50 10C-42 2 -32 4 -26 10C-22 2 -12 0 -6 8L0 14L6 8C12 0 22 2 26 10C32 4 42 2 50 10'
            f'C54 2 60 -8 72 -8C58 -22 34 -24 20 -14C14 -10 6 -18 0 -8Z"/><circle cx="-4" cy="-4" r="2" fill="#ffcf4a"/>'
            f'<circle cx="4" cy="-4" r="2" fill="#ffcf4a"/></g>')


def pumpkin(x, y, s, face=True):
    g = (f'<g transform="translate({x} {y}) scale({s})"><ellipse cx="0" cy="6" rx="96" ry="14" fill="#000" opacity=".22"/>'
         '<rect x="-8" y="-92" width="16" height="30" rx="6" fill="#4f7a2a"/>'
         '<ellipse cx="-44" cy="-40" rx="44" ry="50" fill="#e86d12"/><ellipse cx="44" cy="-40" rx="44" ry="50" fill="#e86d12"/>'
         '<ellipse cx="0" cy="-42" rx="50" ry="54" fill="#ff8c1e"/>'
         '<ellipse cx="-18" cy="-66" rx="12" ry="20" fill="#fff" opacity=".2"/>')
    if face:
        g += ('<path d="M-34 -54L-16 -54L-25 -72Z M16 -54L34 -54L25 -72Z" fill="#ffe27a"/>'
              '<path d="M-40 -30Q0 -4 40 -30L30 -16L18 -24L6 -12L-6 -24L-18 -12L-30 -22Z" fill="#ffe27a"/>')
    return g + "</g>"


def snowflakes(seed, count):
    r = random.Random(seed)
    out = ""
    for _ in range(count):
        x, y, s = r.uniform(0, W), r.uniform(0, H), r.uniform(5, 16)
        op = r.uniform(.5, .95)
        if s > 12:
            arms = "".join(f'<path d="M0 0L0 {-s:.0f}" transform="rotate({a})"/>' for a in range(0, 360, 60))
            out += (f'<g transform="translate({x:.0f} {y:.0f})" stroke="#fff" stroke-width="3.5" stroke-linecap="round" '
                    f'opacity="{op:.2f}">{arms}</g>')
        else:
            out += f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{s / 2:.1f}" fill="#fff" opacity="{op:.2f}"/>'
    return out


def scene(defs, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="960" height="1600" viewBox="0 0 {W} {H}">\n'
            f'<defs>{"".join(defs)}</defs>\n{body}\n</svg>\n')


def sky(stops):
    return grad("sky", stops)


def bg_sunset():
    defs = [sky([(0, "#ff9a6b"), (.3, "#ffc48a"), (.45, "#ffe0b0")]), radial("sun", 720, 900, 800, "#fff3c0", .9),
            grad("h1", [(0, "#c98bb9"), (1, "#a66fa6")]), grad("h2", [(0, "#9b63a0"), (1, "#7d4c8a")]),
            grad("h3", [(0, "#6d4182"), (1, "#553270")]), grad("h4", [(0, "#4b2a63"), (1, "#35204a")])]
    b = '<rect width="1440" height="2400" fill="url(#sky)"/><rect width="1440" height="2400" fill="url(#sun)"/>'
    b += '<circle cx="720" cy="880" r="170" fill="#fff2b8"/><circle cx="720" cy="880" r="150" fill="#ffe38a"/>'
    b += cloud(300, 420, 1.3, "#fff0e0", ".8") + cloud(1150, 600, 1.0, "#ffe6d4", ".7")
    b += hill(960, 120, "url(#h1)", 1) + hill(1240, 130, "url(#h2)", 2)
    b += "".join(round_tree(x, 1250, .8, "#7a4a8a", "#4a2a50") for x in (200, 1260))
    b += hill(1600, 150, "url(#h3)", 3) + hill(1980, 120, "url(#h4)", 4)
    b += pine(170, 2040, 1.3, "#2f1d40", "#20122c") + pine(1290, 2000, 1.5, "#2f1d40", "#20122c")
    return scene(defs, b)


def bg_beach():
    defs = [sky([(0, "#3fb4f0"), (.35, "#9edcfb")]), grad("sea", [(0, "#2fa6d8"), (1, "#1b6fae")]),
            grad("sand", [(0, "#ffe7b0"), (1, "#f0c77e")]), radial("sun", 1150, 380, 600, "#fffbe0", .8)]
    b = '<rect width="1440" height="2400" fill="url(#sky)"/><rect width="1440" height="2400" fill="url(#sun)"/>'
    b += '<circle cx="1150" cy="380" r="110" fill="#fff6c4"/>'
    b += cloud(320, 360, 1.2) + cloud(860, 620, .8, "#fff", ".8")
    b += '<rect y="1080" width="1440" height="1320" fill="url(#sea)"/>'
    r = random.Random(5)
    for i in range(16):
        y = 1130 + i * 40
        x = r.uniform(0, 1300)
        b += f'<path d="M{x:.0f} {y}q40 -14 80 0t80 0" fill="none" stroke="#fff" stroke-opacity=".35" stroke-width="6" stroke-linecap="round"/>'
    b += '<path d="M0 1700Q420 1560 900 1650T1440 1600V2400H0Z" fill="url(#sand)"/>'
    b += '<path d="M0 1700Q420 1560 900 1650T1440 1600" fill="none" stroke="#fff" stroke-width="22" stroke-opacity=".7"/>'
    # A palm.
    b += ('<g transform="translate(1180 1900)"><path d="M-14 0Q-40 -260 30 -520L56 -512Q-6 -270 18 0Z" fill="#a8733e"/>'
          + "".join(f'<path d="M40 -520q{dx} {dy} {dx * 2} {dy * 2.4}q{-dx * .8} {-dy * .4} {-dx * 2} {-dy * 2.4}Z" fill="#3aa24a"/>'
                    for dx, dy in ((120, 30), (-120, 30), (90, -40), (-90, -40), (140, 80), (-140, 80))) + '</g>')
    b += ('<g transform="translate(300 2050)"><ellipse rx="120" ry="20" fill="#000" opacity=".12" cy="40"/>'
          '<path d="M-90 30Q0 -120 90 30Z" fill="#ff6b6b"/><path d="M-30 30Q0 -120 30 30Z" fill="#fff"/></g>')
    b += '<circle cx="620" cy="2200" r="26" fill="#ff9fb0"/><circle cx="690" cy="2240" r="18" fill="#fff2d0"/>'
    return scene(defs, b)


def bg_night():
    defs = [sky([(0, "#0c1640"), (.5, "#243a84"), (.7, "#3a5aa8")]), radial("moonglow", 0, 0, 1, "#fff", 0),
            grad("h1", [(0, "#1f3a6a"), (1, "#183060")]), grad("h2", [(0, "#17305a"), (1, "#11254a")]),
            grad("h3", [(0, "#10223f"), (1, "#0b1a32")])]
    defs[1] = radial("moonglow", 1100, 420, 300, "#d8e4ff", .5)
    b = '<rect width="1440" height="2400" fill="url(#sky)"/>' + stars(11, 160, 0, 1300)
    b += moon(1100, 420, 110, "#fff8dc", "#fff")
    b += hill(1250, 140, "url(#h1)", 7) + hill(1650, 150, "url(#h2)", 8) + hill(2050, 110, "url(#h3)", 9)
    for x, y, s in ((220, 1300, .9), (1240, 1700, 1.2), (160, 2120, 1.4), (1300, 2150, 1.2)):
        b += pine(x, y, s, "#0d1d36", "#08121f")
    b += ('<g transform="translate(700 1700)"><rect x="-80" y="-120" width="160" height="120" fill="#2b1d3a"/>'
          '<path d="M-100 -120L0 -210L100 -120Z" fill="#3a2547"/><rect x="-24" y="-86" width="48" height="44" fill="#ffd86a"/>'
          '<rect x="-24" y="-86" width="48" height="44" fill="#fff" opacity=".25"/></g>')
    return scene(defs, b)


def bg_autumn():
    defs = [sky([(0, "#7cc4f0"), (.4, "#d8efff")]), grad("h1", [(0, "#f3c36a"), (1, "#e9a94a")]),
            grad("h2", [(0, "#e8923e"), (1, "#d27a2c")]), grad("h3", [(0, "#c96a2a"), (1, "#a8521f")]),
            grad("h4", [(0, "#a24a1c"), (1, "#7e3612")])]
    b = '<rect width="1440" height="2400" fill="url(#sky)"/>' + cloud(1000, 380, 1.2) + cloud(300, 560, .9)
    b += hill(900, 110, "url(#h1)", 12) + hill(1200, 130, "url(#h2)", 13)
    b += "".join(round_tree(x, y, s, c) for x, y, s, c in ((240, 1220, .9, "#e85a2a"), (1210, 1180, 1.0, "#f2a32c")))
    b += hill(1560, 140, "url(#h3)", 14)
    b += "".join(round_tree(x, y, s, c) for x, y, s, c in ((160, 1620, 1.4, "#d8421e"), (1290, 1650, 1.3, "#ffbf3a")))
    b += hill(1950, 120, "url(#h4)", 15)
    r = random.Random(3)
    for _ in range(40):
        x, y, a = r.uniform(0, W), r.uniform(300, 2300), r.uniform(0, 360)
        c = r.choice(("#e85a2a", "#f2a32c", "#c7361a"))
        b += f'<path d="M0 -14Q12 0 0 14Q-12 0 0 -14Z" fill="{c}" transform="translate({x:.0f} {y:.0f}) rotate({a:.0f}) scale(1.6)"/>'
    b += pumpkin(1180, 2140, .9, False) + pumpkin(300, 2200, .7, False)
    return scene(defs, b)


def bg_desert():
    defs = [sky([(0, "#4cb8ea"), (.45, "#ffe1a8")]), grad("d1", [(0, "#f6cd86"), (1, "#eab46a")]),
            grad("d2", [(0, "#eeb063"), (1, "#dd9548")]), grad("d3", [(0, "#e19a4d"), (1, "#c77c34")]),
            radial("sun", 400, 520, 700, "#fff7d0", .8)]
    b = '<rect width="1440" height="2400" fill="url(#sky)"/><rect width="1440" height="2400" fill="url(#sun)"/>'
    b += '<circle cx="400" cy="520" r="130" fill="#fff4c0"/>'
    b += '<path d="M820 1060L1000 760L1180 1060Z" fill="#d89a55"/><path d="M1000 760L1180 1060H1060Z" fill="#b8783c"/>'
    b += hill(1060, 90, "url(#d1)", 21) + hill(1420, 140, "url(#d2)", 22)
    for x, y, s in ((260, 1500, 1.0), (1180, 1860, 1.3)):
        b += (f'<g transform="translate({x} {y}) scale({s})" fill="#4d9e4a"><rect x="-22" y="-220" width="44" height="230" rx="22"/>'
              '<rect x="-80" y="-150" width="30" height="90" rx="15"/><rect x="-80" y="-80" width="70" height="28" rx="14"/>'
              '<rect x="50" y="-190" width="30" height="110" rx="15"/><rect x="10" y="-100" width="70" height="28" rx="14"/>'
              '<rect x="-10" y="-210" width="8" height="200" rx="4" fill="#fff" opacity=".2"/></g>')
    b += hill(1900, 130, "url(#d3)", 23)
    return scene(defs, b)


def bg_blossom():
    defs = [sky([(0, "#9fd8ff"), (.45, "#fdeef6")]), grad("h1", [(0, "#bfe7a4"), (1, "#a6d88a")]),
            grad("h2", [(0, "#a6dc86"), (1, "#86c86a")]), grad("h3", [(0, "#8fd06e"), (1, "#6ab84e")])]
    b = '<rect width="1440" height="2400" fill="url(#sky)"/>' + cloud(380, 420, 1.1) + cloud(1120, 300, .8)
    b += hill(980, 110, "url(#h1)", 31) + hill(1360, 140, "url(#h2)", 32)
    b += "".join(round_tree(x, y, s, "#ffb3cf", "#8a5a4a", "#ff8ab5") for x, y, s in ((230, 1380, 1.1), (1200, 1330, 1.2)))
    b += hill(1800, 130, "url(#h3)", 33)
    b += "".join(round_tree(x, y, s, "#ffc6dc", "#8a5a4a", "#ff97bf") for x, y, s in ((170, 1900, 1.5), (1290, 1940, 1.4)))
    r = random.Random(8)
    for _ in range(60):
        x, y = r.uniform(0, W), r.uniform(200, 2300)
        b += f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="10" ry="6" fill="#ffb3cf" opacity=".8" transform="rotate({r.uniform(0, 180):.0f} {x:.0f} {y:.0f})"/>'
    return scene(defs, b)


def bg_mountains():
    defs = [sky([(0, "#5aaef0"), (.5, "#d6efff")]), grad("m1", [(0, "#8fa8d8"), (1, "#6a86c0")]),
            grad("m2", [(0, "#6b85c0"), (1, "#4d68a6")]), grad("h3", [(0, "#7cc6a0"), (1, "#4f9e7a")]),
            grad("h4", [(0, "#4f9e7a"), (1, "#357a5c")])]
    b = '<rect width="1440" height="2400" fill="url(#sky)"/>' + cloud(280, 340, 1.0) + cloud(1180, 520, 1.2, "#fff", ".8")
    for pts, fill, cap in (("0 1700 380 700 760 1700", "url(#m1)", "380 700 300 830 340 810 380 850 420 800 460 830"),
                           ("540 1700 1020 560 1440 1200 1440 1700", "url(#m1)", "1020 560 920 720 970 700 1020 750 1070 690 1120 720"),
                           ("-100 1700 300 960 760 1700", "url(#m2)", "300 960 230 1070 270 1050 310 1090 350 1050 380 1080"),
                           ("600 1700 1120 880 1540 1700", "url(#m2)", "1120 880 1030 1010 1080 990 1120 1030 1170 990 1210 1010")):
        b += f'<polygon points="{pts}" fill="{fill}"/><polygon points="{cap}" fill="#fff"/>'
    b += hill(1500, 110, "url(#h3)", 41)
    b += "".join(pine(x, y, s, "#2f7a56") for x, y, s in ((200, 1560, 1.0), (320, 1600, .8), (1240, 1580, 1.1)))
    b += hill(1950, 120, "url(#h4)", 42)
    b += "".join(pine(x, y, s, "#21603f") for x, y, s in ((150, 2050, 1.5), (1300, 2060, 1.4)))
    return scene(defs, b)


def bg_candy():
    defs = [sky([(0, "#ffc0e0"), (.5, "#fff0f8")]), grad("h1", [(0, "#bff0ea"), (1, "#9fe3da")]),
            grad("h2", [(0, "#ffd3a8"), (1, "#ffbd86")]), grad("h3", [(0, "#f6a7d6"), (1, "#e98cc3")])]
    b = '<rect width="1440" height="2400" fill="url(#sky)"/>' + cloud(320, 380, 1.2, "#fff") + cloud(1120, 560, 1.0, "#fff")
    b += hill(1050, 110, "url(#h1)", 51)
    for x, y, s, c in ((260, 1500, 1.0, "#ff5f9e"), (1180, 1420, 1.2, "#6fc3ff"), (720, 1850, .8, "#ffb13b")):
        b += (f'<g transform="translate({x} {y}) scale({s})"><rect x="-8" y="-20" width="16" height="260" rx="8" fill="#fff"/>'
              f'<circle cy="-110" r="100" fill="{c}"/><path d="M0 -110m-70 0a70 70 0 0 1 140 0a50 50 0 0 1 -100 0a30 30 0 0 1 60 0" '
              f'fill="none" stroke="#fff" stroke-width="16" opacity=".8"/><circle cx="-34" cy="-146" r="18" fill="#fff" opacity=".4"/></g>')
    b += hill(1620, 130, "url(#h2)", 52) + hill(2000, 120, "url(#h3)", 53)
    r = random.Random(9)
    for _ in range(26):
        x, y = r.uniform(0, W), r.uniform(1700, 2350)
        c = r.choice(("#ff5f9e", "#6fc3ff", "#ffb13b", "#7be07b"))
        b += f'<rect x="{x:.0f}" y="{y:.0f}" width="30" height="10" rx="5" fill="{c}" transform="rotate({r.uniform(0, 180):.0f} {x:.0f} {y:.0f})"/>'
    return scene(defs, b)


def bg_halloween():
    defs = [sky([(0, "#1a0b33"), (.45, "#4a1f6e"), (.62, "#8a3a7a")]), radial("moonglow", 720, 700, 420, "#ffb347", .55),
            grad("h1", [(0, "#3a1f52"), (1, "#2c1742")]), grad("h2", [(0, "#2a1440"), (1, "#1e0f30")]),
            grad("h3", [(0, "#1b0d2a"), (1, "#120820")])]
    b = '<rect width="1440" height="2400" fill="url(#sky)"/>' + stars(21, 90, 0, 1000, "#ffe9c0")
    b += moon(720, 700, 200, "#ffc266", "#ffb347")
    b += cloud(400, 760, 1.3, "#2a1440", ".7") + cloud(1080, 600, 1.0, "#2a1440", ".6")
    b += bat(300, 420, 1.6) + bat(1120, 330, 1.2) + bat(900, 520, .9) + bat(560, 1000, 1.1)
    b += hill(1200, 130, "url(#h1)", 61, False)
    # A crooked house on the hill.
    b += ('<g transform="translate(1060 1180)"><rect x="-90" y="-190" width="180" height="190" fill="#1b0d2a"/>'
          '<path d="M-120 -190L-10 -320L110 -190Z" fill="#12081f"/><rect x="40" y="-300" width="30" height="80" fill="#12081f"/>'
          '<rect x="-54" y="-150" width="40" height="50" fill="#ffcf4a"/><rect x="14" y="-150" width="40" height="50" fill="#ffcf4a"/>'
          '<rect x="-20" y="-70" width="40" height="70" fill="#ff9a2a"/></g>')
    b += hill(1620, 140, "url(#h2)", 62, False)
    # Bare trees.
    for x, y, s in ((200, 1620, 1.3), (1280, 1700, 1.0)):
        b += (f'<g transform="translate({x} {y}) scale({s})" stroke="#12081f" stroke-linecap="round" fill="none">'
              '<path d="M0 0L0 -220" stroke-width="26"/><path d="M0 -150L-70 -230M0 -190L60 -270M-40 -200L-60 -280M30 -240L90 -250" '
              'stroke-width="12"/></g>')
    b += hill(2000, 120, "url(#h3)", 63, False)
    # The gravestones and pumpkins keep to the sides and inside x 230 to 1210, what the tallest screen shows
    # of the scene behind a level, and stand at y 1900: there, in the open between the board and the booster
    # row; on the other shapes, beside the row's outer buttons.
    for x in (340, 1100):
        b += (f'<g transform="translate({x} 1880) scale(.7)"><path d="M-50 0V-90A50 50 0 0 1 50 -90V0Z" fill="#5a4a6e"/>'
              '<path d="M-14 -90H14M0 -104V-60" stroke="#3a2c4a" stroke-width="8"/></g>')
    b += pumpkin(270, 1905, .7) + pumpkin(1172, 1900, .65)
    return scene(defs, b)


def bg_christmas():
    defs = [sky([(0, "#0e2a5a"), (.5, "#2f5ea8"), (.7, "#6d9ad8")]), radial("moonglow", 300, 420, 300, "#e8f2ff", .45),
            grad("s1", [(0, "#f4faff"), (1, "#dbe9f8")]), grad("s2", [(0, "#e8f2fc"), (1, "#c9dcf2")]),
            grad("s3", [(0, "#ffffff"), (1, "#e0ecf8")])]
    b = '<rect width="1440" height="2400" fill="url(#sky)"/>' + stars(31, 80, 0, 1000)
    b += moon(300, 420, 100, "#fffbe6", "#fff")
    b += hill(1150, 120, "url(#s1)", 71)
    b += "".join(pine(x, y, s, "#2e7d4f", "#5a3a22", True) for x, y, s in ((180, 1200, .9), (330, 1230, .7), (1250, 1180, 1.0)))
    # A cabin with a warm window and a wreath, far off on the first hill: the middle stays clear for
    # Home's level path and the board.
    b += ('<g transform="translate(1120 1262) scale(.62)"><rect x="-150" y="-170" width="300" height="170" fill="#8a4a26"/>'
          + "".join(f'<rect x="-150" y="{-170 + i * 34}" width="300" height="6" fill="#6a3418"/>' for i in range(5))
          + '<path d="M-190 -160L0 -300L190 -160Z" fill="#fff"/><path d="M-190 -160L0 -300L190 -160L170 -150L0 -274L-170 -150Z" fill="#d8e6f4"/>'
          '<rect x="-100" y="-130" width="70" height="60" fill="#ffd86a"/><rect x="40" y="-110" width="60" height="110" fill="#5a2a12"/>'
          '<circle cx="70" cy="-80" r="20" fill="none" stroke="#2e7d4f" stroke-width="10"/><circle cx="70" cy="-62" r="6" fill="#e23b3b"/>'
          '<rect x="70" y="-340" width="40" height="80" fill="#6a3418"/><path d="M60 -344H120V-330H60Z" fill="#fff"/></g>')
    b += hill(1600, 130, "url(#s2)", 72)
    for x, y, s in ((160, 1700, 1.4), (1290, 1720, 1.3)):
        b += pine(x, y, s, "#2a6f45", "#5a3a22", True)
        for dx, dy, c in ((-30, -80, "#e23b3b"), (26, -40, "#ffd34a"), (-10, -150, "#4ab0ff"), (40, -110, "#e23b3b")):
            b += f'<circle cx="{x + dx * s:.0f}" cy="{y + dy * s:.0f}" r="{9 * s:.0f}" fill="{c}"/>'
    b += hill(2000, 110, "url(#s3)", 73)
    # The presents keep to the sides and inside x 230 to 1210, what the tallest screen shows of the scene
    # behind a level, at y 1900: in the open between the board and the booster row there, beside the row's
    # outer buttons on the other shapes.
    for x, y, s, c, ribbon in ((280, 1905, .8, "#e23b3b", "#ffd34a"), (1160, 1900, .8, "#2e9b5a", "#fff"),
                               (1090, 1905, .5, "#4a7ae0", "#ffd34a")):
        b += (f'<g transform="translate({x} {y}) scale({s})"><rect x="-60" y="-90" width="120" height="90" rx="8" fill="{c}"/>'
              f'<rect x="-12" y="-90" width="24" height="90" fill="{ribbon}"/><rect x="-66" y="-104" width="132" height="24" rx="6" fill="{c}"/>'
              f'<path d="M0 -104C-30 -140 -54 -110 0 -104C54 -110 30 -140 0 -104Z" fill="{ribbon}"/></g>')
    b += snowflakes(77, 120)
    return scene(defs, b)


BACKGROUNDS = [bg_sunset, bg_beach, bg_night, bg_autumn, bg_desert, bg_blossom, bg_mountains, bg_candy,
               bg_halloween, bg_christmas]

# Board skins 1 to 5: the rim's two colours, the panel's two, the grain and the hole's rim.
BOARDS = [
    ("#8a5530", "#5a3216", "#c8946a", "#a8744a", "#7a4a26", "#3a2010"),   # walnut
    ("#f0c78a", "#c9964f", "#fff3dc", "#f2e2c2", "#d8bf94", "#7a5a30"),   # birch
    ("#6fb4e0", "#3c7fb8", "#e4f2fc", "#c8e0f2", "#9cc2e0", "#244e78"),   # frost
    ("#e07070", "#a83a3a", "#ffe8e0", "#f6d0c6", "#d89a8c", "#6a1e1e"),   # cherry
    ("#7cc474", "#3f8a3a", "#eef8e0", "#d6ecc0", "#a8cc8c", "#245a22"),   # meadow
]


def board_motif(index):
    """A faint pattern over the panel, so each board reads as its own wood at a glance."""
    r = random.Random(100 + index)
    out = '<g clip-path="url(#in)">'
    for _ in range(26 if index in (3, 4, 5) else 9):
        x, y = r.uniform(30, 490), r.uniform(30, 640)
        if index == 1:  # walnut: dark knots
            rx = r.uniform(10, 22)
            out += (f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{rx:.0f}" ry="{rx * .45:.0f}" fill="#3a1d0a" opacity=".25"/>'
                    f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{rx * 1.8:.0f}" ry="{rx * .8:.0f}" fill="none" stroke="#3a1d0a" '
                    f'stroke-opacity=".18" stroke-width="2"/>')
        elif index == 2:  # birch: the bark's dark dashes
            out += f'<rect x="{x:.0f}" y="{y:.0f}" width="{r.uniform(24, 60):.0f}" height="5" rx="2.5" fill="#5a4630" opacity=".28"/>'
        elif index == 3:  # frost: etched snowflakes
            size = r.uniform(8, 16)
            arms = "".join(f'<path d="M0 0V{-size:.0f}" transform="rotate({a})"/>' for a in range(0, 360, 60))
            out += (f'<g transform="translate({x:.0f} {y:.0f})" stroke="#ffffff" stroke-width="2.5" stroke-linecap="round" '
                    f'opacity=".7">{arms}</g>')
        elif index == 4:  # cherry: small hearts
            sc = r.uniform(.5, 1)
            out += (f'<path d="M0 6C-14 -4 -10 -16 0 -9C10 -16 14 -4 0 6Z" fill="#d85a6a" opacity=".22" '
                    f'transform="translate({x:.0f} {y:.0f}) scale({sc * 1.4:.2f})"/>')
        else:  # meadow: clover leaves
            sc = r.uniform(.6, 1.1)
            out += (f'<g transform="translate({x:.0f} {y:.0f}) scale({sc:.2f})" fill="#3f8a3a" opacity=".2">'
                    '<circle cx="-5" cy="-4" r="6"/><circle cx="5" cy="-4" r="6"/><circle cx="0" cy="5" r="6"/></g>')
    return out + "</g>"


def board_skin(index, colours):
    rim0, rim1, p0, p1, grain, hole_rim = colours
    src = open(os.path.join(BOARD, "board.svg")).read()
    src = src.replace('<stop stop-color="#e3a35c"/><stop offset="1" stop-color="#b86f2e"/>',
                      f'<stop stop-color="{rim0}"/><stop offset="1" stop-color="{rim1}"/>')
    src = src.replace('<stop stop-color="#f6e7c8"/><stop offset="1" stop-color="#ead3a8"/>',
                      f'<stop stop-color="{p0}"/><stop offset="1" stop-color="{p1}"/>')
    src = src.replace('stroke="#c8a878"', f'stroke="{grain}"').replace('stroke="#ffd79a"', 'stroke="#ffffff"')
    src = src.replace("</svg>", board_motif(index) + "</svg>")
    write(f"board_{index}.svg", src)
    hole = (f'<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="-32.0 -32.0 64 64">\n'
            f'<defs><radialGradient id="pit" cy=".62"><stop offset=".55" stop-color="{hole_rim}"/>'
            f'<stop offset="1" stop-color="#0e0804"/></radialGradient></defs>\n<circle r="28" fill="url(#pit)"/>\n'
            f'<circle r="28" fill="none" stroke="{rim1}" stroke-opacity=".8" stroke-width="3"/>\n'
            f'<circle r="25.5" fill="none" stroke="#000" stroke-opacity=".3" stroke-width="1.5"/>\n</svg>\n')
    with open(os.path.join(BOARD, f"hole_{index}.svg"), "w") as f:
        f.write(hole)


def write(name, text):
    with open(os.path.join(OUT, name), "w") as f:
        f.write(text)


def cell_parts():
    # The cell's tick: a green disc with a white check.
    write("tick.svg", '<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">'
          '<defs><linearGradient id="g" x2="0" y2="1"><stop stop-color="#7ee05a"/><stop offset="1" stop-color="#3fa52c"/>'
          '</linearGradient></defs><circle cx="48" cy="50" r="42" fill="#22690e"/><circle cx="48" cy="46" r="40" fill="url(#g)"/>'
          '<path d="M28 48L42 62L68 34" fill="none" stroke="#fff" stroke-width="11" stroke-linecap="round" '
          'stroke-linejoin="round"/></svg>\n')
    # Cell frames: in use (gold glow), owned (cream) and on sale (a darker wood).
    for name, (edge, face0, face1) in {"cell_using": ("#f0a01c", "#fff4c8", "#ffe08a"),
                                       "cell_owned": ("#c08a50", "#fffaf0", "#f3e4c8"),
                                       "cell_locked": ("#8a5a30", "#e9d2ae", "#d8b98c")}.items():
        write(f"{name}.svg", '<svg xmlns="http://www.w3.org/2000/svg" width="160" height="160" viewBox="0 0 160 160">'
              f'<defs><linearGradient id="g" x2="0" y2="1"><stop stop-color="{face0}"/><stop offset="1" stop-color="{face1}"/>'
              '</linearGradient></defs><rect x="4" y="8" width="152" height="148" rx="30" fill="#000" opacity=".18"/>'
              f'<rect x="4" y="4" width="152" height="148" rx="30" fill="{edge}"/>'
              '<rect x="12" y="12" width="136" height="132" rx="24" fill="url(#g)"/>'
              '<rect x="20" y="18" width="120" height="20" rx="10" fill="#fff" opacity=".35"/></svg>\n')
    # The scroll hint under the grid: a glossy blue button with a white chevron pointing down.
    write("arrow_down.svg", '<svg xmlns="http://www.w3.org/2000/svg" width="112" height="112" viewBox="0 0 112 112">'
          '<defs><linearGradient id="g" x2="0" y2="1"><stop stop-color="#5cc8ff"/><stop offset="1" stop-color="#2486e8"/>'
          '</linearGradient><linearGradient id="s" x2="0" y2="1"><stop stop-color="#fff" stop-opacity=".55"/>'
          '<stop offset="1" stop-color="#fff" stop-opacity=".05"/></linearGradient></defs>'
          '<circle cx="56" cy="62" r="48" fill="#000" opacity=".2"/><circle cx="56" cy="58" r="48" fill="#14508f"/>'
          '<circle cx="56" cy="52" r="46" fill="url(#g)"/><ellipse cx="56" cy="30" rx="32" ry="16" fill="url(#s)"/>'
          '<path d="M34 46L56 68L78 46" fill="none" stroke="#0d3d70" stroke-opacity=".45" stroke-width="14" '
          'stroke-linecap="round" stroke-linejoin="round" transform="translate(0 4)"/>'
          '<path d="M34 46L56 68L78 46" fill="none" stroke="#fff" stroke-width="13" stroke-linecap="round" '
          'stroke-linejoin="round"/></svg>\n')
    # The preview's frame: a window onto the background in use.
    write("preview_frame.svg", '<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">'
          '<rect x="4" y="4" width="192" height="192" rx="36" fill="none" stroke="#6b3a12" stroke-width="10"/>'
          '<rect x="12" y="12" width="176" height="176" rx="30" fill="none" stroke="#e3a35c" stroke-width="8"/></svg>\n')


def play_borders():
    # Worn around the Play button (620 x 190) in a seasonal theme: a snow cap with holly for Christmas,
    # cobwebs and a little pumpkin for Halloween. Drawn 700 x 280, the button centred 40 below the top.
    snow = ('<svg xmlns="http://www.w3.org/2000/svg" width="700" height="280" viewBox="0 0 700 280">'
            '<path d="M60 78Q60 40 100 40H600Q640 40 640 78Q618 100 596 84Q570 112 540 86Q508 114 476 88Q440 116 404 90'
            'Q368 116 332 90Q296 116 262 88Q228 114 196 88Q164 112 134 86Q104 108 82 88Q66 96 60 78Z" fill="#fff"/>'
            '<path d="M70 70Q120 52 180 56" stroke="#dbe9f8" stroke-width="8" fill="none" stroke-linecap="round"/>'
            '<g transform="translate(92 60)"><path d="M0 0C-30 -30 -60 -10 -56 10C-40 0 -20 6 0 0Z" fill="#2e9b5a"/>'
            '<path d="M0 0C30 -30 60 -10 56 10C40 0 20 6 0 0Z" fill="#2e9b5a"/><circle cx="-8" cy="-4" r="11" fill="#e23b3b"/>'
            '<circle cx="8" cy="-6" r="11" fill="#e23b3b"/><circle cx="0" cy="8" r="11" fill="#e23b3b"/>'
            '<circle cx="-11" cy="-8" r="3" fill="#fff" opacity=".7"/></g>'
            + snowflakes(5, 0) + '</svg>\n')
    web = ('<svg xmlns="http://www.w3.org/2000/svg" width="700" height="280" viewBox="0 0 700 280">'
           '<g stroke="#f2e8ff" stroke-opacity=".85" stroke-width="3" fill="none">'
           '<path d="M40 30L160 30M40 30L40 150M40 30L140 130M40 30L100 140M40 30L150 80"/>'
           '<path d="M70 30Q76 56 40 62M110 30Q112 78 40 100M150 30Q150 110 40 140"/>'
           '<path d="M660 30L540 30M660 30L660 150M660 30L560 130M660 30L600 140M660 30L550 80"/>'
           '<path d="M630 30Q624 56 660 62M590 30Q588 78 660 100M550 30Q550 110 660 140"/></g>'
           '<path d="M560 30V92" stroke="#f2e8ff" stroke-width="2"/><g transform="translate(560 104)" fill="#1c0d2b">'
           '<ellipse rx="14" ry="12"/><circle cy="-12" r="8"/><path d="M-12 -4L-26 -12M-12 4L-28 6M12 -4L26 -12M12 4L28 6" '
           'stroke="#1c0d2b" stroke-width="4"/></g>' + pumpkin(610, 250, .55) + '</svg>\n')
    write("play_border_christmas.svg", snow)
    write("play_border_halloween.svg", web)


def main():
    os.makedirs(OUT, exist_ok=True)
    for i, draw in enumerate(BACKGROUNDS, start=1):
        write(f"background_{i:02}.svg", draw())
    for i, colours in enumerate(BOARDS, start=1):
        board_skin(i, colours)
    cell_parts()
    play_borders()


if __name__ == "__main__":
    main()
