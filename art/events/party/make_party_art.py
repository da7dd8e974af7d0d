#!/usr/bin/env python3
"""Draws the party's sprites into art/sprites/events/party/: the winter night the party takes place in
(snowy hills, pines, a string of warm lanterns, candy canes in the snow), the reindeer piñata in five
coats (body, head and antlers apart, so that the rig can swing, drop and wobble it), the candy that
bursts out when it breaks, the home button's medallion, the stage plate and the help plates.
The party's colours are lantern amber and candy red on a deep winter blue.
Run it after changing a colour here; the build bakes the SVGs."""
import math
import random
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent.parent))
import svgkit  # noqa: E402
from svgkit import blur  # noqa: E402

OUT = Path(__file__).resolve().parent.parent.parent / "sprites" / "events" / "party"

NIGHT = ("#2c4a8f", "#1b2f5e", "#0e1a3a")
AMBER = ("#ffe08a", "#ffb84d", "#c9761c")
CANDY = ("#ff7a86", "#e8384f", "#9e1a2d")
PINE = ("#4fbf7d", "#2f8f5b", "#1a5a38")
# The five coats, stage 1 to 5: caramel, candy red, pine green, ice blue and the gold of the last.
COATS = [
    ("#e8a96b", "#c07a3e", "#7d4a1e", "#fff1d6"),
    ("#ff8a8f", "#e23b4e", "#8f1727", "#ffffff"),
    ("#7fd69a", "#34a163", "#1b5e39", "#fffbe0"),
    ("#a9dcff", "#4f9fe0", "#23558f", "#ffffff"),
    ("#ffe680", "#f2b01e", "#94600a", "#fff6c8"),
]


def write(name, width, height, body, defs=""):
    svgkit.write(OUT, name, width, height, body, defs)


def vertical(gid, top, bottom):
    return (f'<linearGradient id="{gid}" x2="0" y2="1"><stop stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def radial(gid, inner, outer, cx=".5", cy=".4", r=".6"):
    return (f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}"><stop stop-color="{inner}"/>'
            f'<stop offset="1" stop-color="{outer}"/></radialGradient>')


def rounded(x, y, w, h, r):
    return (f"M{x + r} {y}H{x + w - r}Q{x + w} {y} {x + w} {y + r}V{y + h - r}Q{x + w} {y + h} {x + w - r} {y + h}"
            f"H{x + r}Q{x} {y + h} {x} {y + h - r}V{y + r}Q{x} {y} {x + r} {y}Z")


def pine(x, base, h, colour, snow=True):
    w = h * 0.55
    tiers = []
    for i in range(3):
        top = base - h + i * h * 0.25
        bottom = base - h * 0.6 + i * h * 0.28
        half = w * (0.35 + i * 0.22)
        tiers.append(f'<path d="M{x} {top:.1f}L{x + half:.1f} {bottom:.1f}H{x - half:.1f}Z" fill="{colour}"/>')
        if snow:
            tiers.append(f'<path d="M{x} {top:.1f}L{x + half * 0.35:.1f} {top + (bottom - top) * 0.35:.1f}'
                         f'Q{x} {top + (bottom - top) * 0.45:.1f} {x - half * 0.35:.1f} '
                         f'{top + (bottom - top) * 0.35:.1f}Z" fill="#eef6ff"/>')
    tiers.append(f'<rect x="{x - w * 0.06:.1f}" y="{base - h * 0.05:.1f}" width="{w * 0.12:.1f}" '
                 f'height="{h * 0.1:.1f}" fill="#3b2414"/>')
    return "".join(tiers)


def lantern(x, y, r, colour):
    return (f'<circle cx="{x}" cy="{y}" r="{r * 2.1:.1f}" fill="{colour}" opacity=".22"/>'
            f'<rect x="{x - r * 0.45:.1f}" y="{y - r * 1.25:.1f}" width="{r * 0.9:.1f}" height="{r * 0.35:.1f}" '
            f'rx="3" fill="#5a3a1a"/>'
            f'<ellipse cx="{x}" cy="{y}" rx="{r:.1f}" ry="{r * 1.1:.1f}" fill="{colour}" stroke="#7a3f10" '
            f'stroke-width="3"/>'
            f'<ellipse cx="{x - r * 0.3:.1f}" cy="{y - r * 0.35:.1f}" rx="{r * 0.3:.1f}" ry="{r * 0.45:.1f}" '
            f'fill="#fff" opacity=".55"/>'
            f'<path d="M{x} {y - r * 1.1:.1f}V{y + r * 1.1:.1f}M{x - r * 0.6:.1f} {y - r * 0.9:.1f}'
            f'Q{x - r * 0.9:.1f} {y} {x - r * 0.6:.1f} {y + r * 0.9:.1f}M{x + r * 0.6:.1f} {y - r * 0.9:.1f}'
            f'Q{x + r * 0.9:.1f} {y} {x + r * 0.6:.1f} {y + r * 0.9:.1f}" stroke="#b0581a" stroke-width="2" '
            f'fill="none" opacity=".6"/>')


def lantern_string(w, y0, sag, count, r):
    out = [f'<path d="M0 {y0}Q{w / 2} {y0 + sag * 2} {w} {y0}" stroke="#3a2a1a" stroke-width="4" fill="none"/>']
    colours = [AMBER[1], CANDY[1], "#ffd23f", PINE[0], AMBER[0]]
    for i in range(count):
        t = (i + 0.5) / count
        x = t * w
        y = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * (y0 + sag * 2) + t * t * y0
        out.append(f'<line x1="{x:.1f}" y1="{y:.1f}" x2="{x:.1f}" y2="{y + r * 0.8:.1f}" stroke="#3a2a1a" '
                   f'stroke-width="3"/>')
        out.append(lantern(round(x, 1), round(y + r * 1.9, 1), r, colours[i % len(colours)]))
    return "".join(out)


def candy_cane(x, y, h, angle=0):
    stripes = "".join(f'<path d="M{-12} {i * 22 + 10}L12 {i * 22}" stroke="{CANDY[1]}" stroke-width="9"/>'
                      for i in range(int(h / 22)))
    return (f'<g transform="translate({x} {y}) rotate({angle})">'
            f'<path d="M0 {h}V30Q0 0 26 0Q52 0 52 30" stroke="#fff" stroke-width="24" fill="none" '
            f'stroke-linecap="round"/>'
            f'<clipPath id="cc{x}{y}"><rect x="-12" y="20" width="24" height="{h - 20}"/></clipPath>'
            f'<g clip-path="url(#cc{x}{y})">{stripes}</g>'
            f'<path d="M0 30Q0 0 26 0Q52 0 52 30" stroke="{CANDY[1]}" stroke-width="10" fill="none" '
            f'stroke-dasharray="12 12"/></g>')


def scenery():
    w, h = 880, 560
    rnd = random.Random(7)
    defs = (vertical("sky", NIGHT[2], "#3d5fa8") + vertical("snow", "#ffffff", "#cfe1f7")
            + vertical("snow2", "#e7f1ff", "#b3cdee")
            + radial("moon", "#fffbe6", "#ffe9a0", ".4", ".4", ".6")
            + f'<clipPath id="card"><path d="{rounded(0, 0, w, h, 40)}"/></clipPath>' + blur("soft", w, h, 10))
    stars = "".join(f'<circle cx="{rnd.uniform(10, w - 10):.0f}" cy="{rnd.uniform(10, 260):.0f}" '
                    f'r="{rnd.uniform(1.2, 3.2):.1f}" fill="#fff" opacity="{rnd.uniform(.4, .95):.2f}"/>'
                    for _ in range(60))
    flakes = "".join(f'<circle cx="{rnd.uniform(0, w):.0f}" cy="{rnd.uniform(0, h):.0f}" '
                     f'r="{rnd.uniform(2, 5):.1f}" fill="#fff" opacity="{rnd.uniform(.5, .9):.2f}"/>'
                     for _ in range(70))
    back = "".join(pine(x, 400 + rnd.uniform(-10, 10), rnd.uniform(150, 200), "#1f3f6a") for x in
                   range(30, w, 70))
    front = (pine(90, 470, 260, PINE[2]) + pine(190, 480, 200, PINE[1]) + pine(720, 470, 270, PINE[2])
             + pine(810, 485, 210, PINE[1]))
    body = [
        f'<g clip-path="url(#card)">',
        f'<rect width="{w}" height="{h}" fill="url(#sky)"/>', stars,
        f'<circle cx="700" cy="120" r="90" fill="#fff6c8" opacity=".18" filter="url(#soft)"/>',
        f'<circle cx="700" cy="120" r="56" fill="url(#moon)"/>',
        f'<circle cx="682" cy="108" r="10" fill="#f3d98a" opacity=".7"/>',
        f'<circle cx="716" cy="138" r="7" fill="#f3d98a" opacity=".6"/>',
        back,
        f'<path d="M0 400Q220 330 440 390T880 380V{h}H0Z" fill="url(#snow2)"/>',
        front,
        f'<path d="M0 470Q260 420 520 470T880 455V{h}H0Z" fill="url(#snow)"/>',
        candy_cane(300, 420, 110, -8), candy_cane(560, 430, 100, 10),
        f'<ellipse cx="440" cy="500" rx="170" ry="26" fill="#9fbfe6" opacity=".5"/>',
        lantern_string(w, 18, 40, 7, 22),
        flakes,
        f'</g>',
        f'<path d="{rounded(3, 3, w - 6, h - 6, 38)}" fill="none" stroke="#ffffff" stroke-opacity=".35" '
        f'stroke-width="6"/>',
    ]
    write("scenery", w, h, "".join(body), defs)


def fringe_rows(x, y, w, h, rows, light, mid, dark):
    # The piñata's paper fringe: rows of scalloped strips, light over dark.
    out = []
    row_h = h / rows
    for r in range(rows):
        top = y + r * row_h
        colour = light if r % 2 == 0 else mid
        bumps = max(4, int(w / 26))
        d = [f"M{x} {top:.1f}"]
        for b in range(bumps):
            bx = x + (b + 0.5) * w / bumps
            d.append(f"Q{bx:.1f} {top + row_h * 1.35:.1f} {x + (b + 1) * w / bumps:.1f} {top:.1f}")
        d.append(f"V{top - 2:.1f}H{x}Z")
        out.append(f'<path d="{"".join(d)}" fill="{colour}" stroke="{dark}" stroke-width="2" '
                   f'stroke-opacity=".35"/>')
    return "".join(out)


def reindeer_body(i, coat):
    light, mid, dark, trim = coat
    w, h = 320, 260
    defs = (f'<clipPath id="bodyclip"><path d="M50 70Q40 30 100 30H230Q290 30 280 80L275 160Q270 190 235 190'
            f'H95Q55 190 50 150Z"/></clipPath>')
    legs = "".join(f'<rect x="{x}" y="170" width="34" height="70" rx="14" fill="{mid}" stroke="{dark}" '
                   f'stroke-width="4"/><rect x="{x}" y="222" width="34" height="24" rx="10" fill="#4a2c14"/>'
                   for x in (78, 124, 188, 234))
    tail = f'<ellipse cx="292" cy="80" rx="22" ry="18" fill="{trim}" stroke="{dark}" stroke-width="3"/>'
    body = [
        legs, tail,
        f'<path d="M50 70Q40 30 100 30H230Q290 30 280 80L275 160Q270 190 235 190H95Q55 190 50 150Z" '
        f'fill="{mid}" stroke="{dark}" stroke-width="6"/>',
        f'<g clip-path="url(#bodyclip)">{fringe_rows(40, 30, 250, 160, 7, light, mid, dark)}</g>',
        # A saddle blanket with a candy stripe, and a bell.
        f'<path d="M120 34H210L216 120Q165 140 114 120Z" fill="{CANDY[1]}" stroke="{CANDY[2]}" stroke-width="4"/>',
        f'<path d="M118 62H212M117 92H214" stroke="#fff" stroke-width="8" stroke-dasharray="16 10"/>',
        f'<circle cx="165" cy="134" r="14" fill="{AMBER[1]}" stroke="{AMBER[2]}" stroke-width="4"/>',
        f'<path d="M50 70Q40 30 100 30H230Q290 30 280 80L275 160Q270 190 235 190H95Q55 190 50 150Z" '
        f'fill="none" stroke="{dark}" stroke-width="6"/>',
        f'<path d="M70 60Q90 42 130 40" stroke="#fff" stroke-opacity=".55" stroke-width="8" fill="none" '
        f'stroke-linecap="round"/>',
    ]
    write(f"body_{i}", w, h, "".join(body), defs)


def reindeer_head(i, coat):
    light, mid, dark, trim = coat
    w, h = 220, 220
    defs = radial("nose", "#ff9aa2", "#c8102e", ".35", ".35", ".7") + radial("cheek", "#ff9aa2", "#ff9aa200")
    body = [
        # Ears, then the head, the muzzle, the eyes and the shining red nose.
        f'<ellipse cx="36" cy="70" rx="34" ry="16" transform="rotate(-25 36 70)" fill="{mid}" stroke="{dark}" '
        f'stroke-width="5"/>',
        f'<ellipse cx="184" cy="70" rx="34" ry="16" transform="rotate(25 184 70)" fill="{mid}" stroke="{dark}" '
        f'stroke-width="5"/>',
        f'<path d="M110 30Q180 30 180 100Q180 170 110 190Q40 170 40 100Q40 30 110 30Z" fill="{mid}" '
        f'stroke="{dark}" stroke-width="6"/>',
        f'<path d="M60 70Q80 40 110 38" stroke="{light}" stroke-width="12" fill="none" stroke-linecap="round"/>',
        f'<ellipse cx="110" cy="150" rx="52" ry="36" fill="{trim}" stroke="{dark}" stroke-width="4"/>',
        f'<ellipse cx="82" cy="96" rx="13" ry="16" fill="#2a1a10"/><ellipse cx="138" cy="96" rx="13" ry="16" '
        f'fill="#2a1a10"/>',
        f'<circle cx="86" cy="90" r="5" fill="#fff"/><circle cx="142" cy="90" r="5" fill="#fff"/>',
        f'<circle cx="66" cy="126" r="14" fill="url(#cheek)"/><circle cx="154" cy="126" r="14" fill="url(#cheek)"/>',
        f'<circle cx="110" cy="136" r="22" fill="url(#nose)" stroke="#8a0f1f" stroke-width="3"/>',
        f'<circle cx="103" cy="129" r="6" fill="#fff" opacity=".8"/>',
        f'<path d="M92 166Q110 178 128 166" stroke="{dark}" stroke-width="5" fill="none" stroke-linecap="round"/>',
    ]
    write(f"head_{i}", w, h, "".join(body), defs)


def antlers():
    w, h = 260, 150
    c = "#8a5a2b"
    d = ("M120 150Q110 90 70 60Q50 40 56 10M84 74Q60 70 40 44M96 100Q70 104 30 90"
         "M140 150Q150 90 190 60Q210 40 204 10M176 74Q200 70 220 44M164 100Q190 104 230 90")
    body = (f'<path d="{d}" stroke="#5a3414" stroke-width="22" fill="none" stroke-linecap="round"/>'
            f'<path d="{d}" stroke="{c}" stroke-width="14" fill="none" stroke-linecap="round"/>'
            f'<circle cx="56" cy="20" r="9" fill="{AMBER[0]}"/><circle cx="204" cy="20" r="9" fill="{CANDY[0]}"/>'
            f'<circle cx="40" cy="48" r="7" fill="{PINE[0]}"/><circle cx="220" cy="48" r="7" fill="{AMBER[0]}"/>')
    write("antlers", w, h, body)


def rope():
    w, h = 24, 420
    twists = "".join(f'<path d="M4 {y}L20 {y + 10}" stroke="#8a6a3a" stroke-width="3"/>' for y in range(0, h, 14))
    write("rope", w, h, f'<rect x="6" width="12" height="{h}" rx="6" fill="#d8b47a"/>{twists}')


def candy(name, colour, dark):
    w, h = 120, 70
    body = (f'<path d="M10 12L34 35L10 58Z" fill="{colour}" stroke="{dark}" stroke-width="3"/>'
            f'<path d="M110 12L86 35L110 58Z" fill="{colour}" stroke="{dark}" stroke-width="3"/>'
            f'<ellipse cx="60" cy="35" rx="30" ry="26" fill="{colour}" stroke="{dark}" stroke-width="4"/>'
            f'<path d="M40 20Q60 35 44 54M60 10Q76 35 60 60M78 18Q90 36 76 54" stroke="#fff" stroke-width="6" '
            f'fill="none" opacity=".85"/>')
    write(name, w, h, body)


def lollipop():
    w, h = 110, 160
    body = (f'<rect x="50" y="90" width="10" height="66" rx="4" fill="#f4efe2" stroke="#b9ad92" stroke-width="2"/>'
            f'<circle cx="55" cy="55" r="48" fill="{AMBER[1]}" stroke="{AMBER[2]}" stroke-width="4"/>'
            f'<path d="M55 55m-6 0a6 6 0 1 1 12 0a14 14 0 1 1 -28 0a22 22 0 1 1 44 0a30 30 0 1 1 -60 0'
            f'a38 38 0 1 1 76 0" stroke="{CANDY[1]}" stroke-width="8" fill="none"/>'
            f'<ellipse cx="38" cy="36" rx="12" ry="8" fill="#fff" opacity=".6"/>')
    write("lollipop", w, h, body)


def button():
    w = h = 180
    defs = radial("btn", NIGHT[0], NIGHT[2], ".5", ".35", ".75") + vertical("rim", AMBER[0], AMBER[2])
    flakes = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#fff" opacity=".8"/>' for x, y, r in
                     ((40, 50, 4), (132, 38, 3), (150, 90, 4), (30, 110, 3), (100, 28, 2.5)))
    body = (f'<circle cx="90" cy="90" r="86" fill="url(#rim)"/>'
            f'<circle cx="90" cy="90" r="74" fill="url(#btn)"/>' + flakes
            + f'<path d="M22 128Q90 98 158 128A74 74 0 0 1 22 128Z" fill="#eef6ff"/>'
            f'<path d="M30 60A66 66 0 0 1 150 60" stroke="#fff" stroke-opacity=".35" stroke-width="6" fill="none"/>')
    write("button", w, h, body, defs)


def plate(name, colour, rim):
    w = h = 200
    defs = radial(f"pl{name}", "#ffffff", colour, ".5", ".35", ".8")
    body = (f'<circle cx="100" cy="104" r="92" fill="#0e1a3a" opacity=".35"/>'
            f'<circle cx="100" cy="98" r="92" fill="{rim}"/>'
            f'<circle cx="100" cy="98" r="78" fill="url(#pl{name})"/>'
            f'<path d="M40 70A66 66 0 0 1 160 70" stroke="#fff" stroke-opacity=".6" stroke-width="8" fill="none"/>')
    write(name, w, h, body, defs)


def snow_band():
    # The snowy ridge the stage row stands on.
    w, h = 900, 120
    defs = vertical("sb", "#ffffff", "#bcd3f0")
    bumps = "".join(f'<circle cx="{x}" cy="{46 + (x * 37) % 18}" r="{34 + (x * 13) % 16}" fill="url(#sb)"/>'
                    for x in range(20, w, 60))
    write("snow_band", w, h, bumps + f'<rect y="50" width="{w}" height="{h - 50}" rx="30" fill="url(#sb)"/>', defs)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    scenery()
    for i, coat in enumerate(COATS, start=1):
        reindeer_body(i, coat)
        reindeer_head(i, coat)
    antlers()
    rope()
    candy("candy_red", CANDY[1], CANDY[2])
    candy("candy_green", PINE[1], PINE[2])
    candy("candy_gold", AMBER[1], AMBER[2])
    lollipop()
    button()
    plate("stage_plate", "#cfe3ff", "#2c4a8f")
    plate("step_plate", "#fff1d6", AMBER[2])
    snow_band()
    write("lanterns", 1000, 150, lantern_string(1000, 10, 30, 9, 20))


if __name__ == "__main__":
    main()
