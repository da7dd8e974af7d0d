#!/usr/bin/env python3
"""Draws Zarezo Rov's own sprites into art/sprites/golden_cup/: the arena the lion stands in (crimson sky,
a gold sunburst, stands full of fans, bunting and the three-step podium),
the home button's medallion, the laurel around the winner's rank, the soft glow behind the lion, the gold
strip of the player's own row and the round plates of the help steps. The event's colours are gold on royal crimson.
Run it after changing a colour here; the build bakes the SVGs."""
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent.parent))
import svgkit  # noqa: E402
from svgkit import blur  # noqa: E402

OUT = Path(__file__).resolve().parent.parent.parent / "sprites" / "golden_cup"

GOLD = ("#ffe46b", "#f5a50f", "#8f5400")
CRIMSON = ("#f0566a", "#b81f3f", "#5e0d22")
GLOSS = ('<linearGradient id="gloss" x2="0" y2="1"><stop stop-color="#fff" stop-opacity=".65"/>'
         '<stop offset="1" stop-color="#fff" stop-opacity=".05"/></linearGradient>')


def write(name, width, height, body, defs=""):
    svgkit.write(OUT, name, width, height, body, defs)


def vertical(gid, top, bottom):
    return (f'<linearGradient id="{gid}" x2="0" y2="1"><stop stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def rounded(x, y, w, h, r):
    return (f"M{x + r} {y}H{x + w - r}Q{x + w} {y} {x + w} {y + r}V{y + h - r}Q{x + w} {y + h} {x + w - r} {y + h}"
            f"H{x + r}Q{x} {y + h} {x} {y + h - r}V{y + r}Q{x} {y} {x + r} {y}Z")


def rays(cx, cy, radius, count, width_deg, colour, opacity):
    out = []
    for i in range(count):
        a = math.radians(i * 360 / count)
        b = math.radians(i * 360 / count + width_deg)
        out.append(f'<path d="M{cx} {cy}L{cx + radius * math.sin(a):.1f} {cy - radius * math.cos(a):.1f}'
                   f'L{cx + radius * math.sin(b):.1f} {cy - radius * math.cos(b):.1f}Z" fill="{colour}" '
                   f'opacity="{opacity}"/>')
    return "".join(out)


def scenery():
    # The arena behind the lion: the picture of the invitation.
    w, h = 880, 600
    fans = ["#ffd23f", "#5cc8ff", "#9be63c", "#ff8cc8", "#ffffff", "#c58bff", "#ff7a1f"]
    defs = (vertical("sky", "#7a1030", "#f0704a") + vertical("stand", "#5e0d22", "#3a0716")
            + vertical("stand2", "#7c1530", "#4e0a1d") + vertical("floor", "#c9803a", "#8a4a18")
            + f'<radialGradient id="sun" cx=".5" cy=".62" r=".55"><stop stop-color="#fff3b0" stop-opacity=".95"/>'
            f'<stop offset=".45" stop-color="#ffd23f" stop-opacity=".45"/><stop offset="1" stop-color="#ffd23f" '
            f'stop-opacity="0"/></radialGradient>'
            + f'<clipPath id="card"><path d="{rounded(0, 0, w, h, 40)}"/></clipPath>' + blur("soft", w, h, 6))
    parts = [f'<rect width="{w}" height="{h}" fill="url(#sky)"/>',
             rays(w / 2, 372, 760, 20, 9, "#ffe46b", ".16"),
             f'<rect width="{w}" height="{h}" fill="url(#sun)"/>']
    # Two tiers of stands, each a curved band of seats with fans dotted on it.
    for tier, (top, colour, rows) in enumerate([(300, "url(#stand2)", 3), (380, "url(#stand)", 3)]):
        parts.append(f'<path d="M0 {top + 40}Q{w / 2} {top - 40} {w} {top + 40}V{h}H0Z" fill="{colour}"/>')
        for row in range(rows):
            y0 = top + 14 + row * 24
            for i in range(30):
                x = 14 + i * 30 + (row % 2) * 15
                # The seats curve down towards the sides, as the stand's edge does.
                y = y0 - 40 + 120 * ((x - w / 2) / (w / 2)) ** 2
                c = fans[(i * 3 + row * 5 + tier * 2) % len(fans)]
                parts.append(f'<circle cx="{x}" cy="{y:.1f}" r="7" fill="{c}" opacity=".85"/>')
    # The arena floor and the podium: gold in the middle, silver left, bronze right.
    podiums = [(250, 468, ("#eef3f8", "#aab6c4", "#5f6b7a"), "2"), (630, 486, ("#ffc48a", "#d47a34", "#7a3a10"), "3"),
               (440, 430, GOLD, "1")]
    parts.append(f'<path d="M0 500Q{w / 2} 470 {w} 500V{h}H0Z" fill="url(#floor)"/>')
    parts.append(f'<ellipse cx="{w / 2}" cy="560" rx="300" ry="26" fill="#000" opacity=".3" filter="url(#soft)"/>')
    for x, top, shade, label in podiums:
        width = 170 if label != "1" else 200
        left = x - width / 2
        parts.append(f'<path d="{rounded(left, top + 6, width, 560 - top, 14)}" fill="{shade[2]}"/>')
        parts.append(f'<path d="{rounded(left, top, width, 556 - top, 14)}" fill="{shade[1]}"/>')
        parts.append(f'<path d="{rounded(left + 6, top + 4, width - 12, 22, 10)}" fill="{shade[0]}" opacity=".9"/>')
        parts.append(f'<text x="{x}" y="{top + 80 if label == "1" else top + 66}" font-family="Lilita One, sans-serif" '
                     f'font-size="{54 if label == "1" else 42}" text-anchor="middle" fill="#fff" stroke="{shade[2]}" '
                     f'stroke-width="6" paint-order="stroke">{label}</text>')
    # Bunting across the top: crimson and gold pennants on a sagging string.
    flags = []
    for i in range(15):
        x0 = i * 60 + 4
        sag = 26 * math.sin(math.pi * (x0 + 30) / w)
        c = GOLD[1] if i % 2 == 0 else "#ffffff"
        flags.append(f'<path d="M{x0} {18 + sag:.1f}L{x0 + 52} {18 + sag:.1f}L{x0 + 26} {70 + sag:.1f}Z" '
                     f'fill="{c}" stroke="#5e0d22" stroke-width="2" stroke-opacity=".4"/>')
    parts.append(f'<path d="M0 16Q{w / 2} 70 {w} 16" fill="none" stroke="#3a0716" stroke-width="4"/>')
    parts.extend(flags)
    body = f'<g clip-path="url(#card)">{"".join(parts)}</g>'
    body += f'<path d="{rounded(3, 3, w - 6, h - 6, 38)}" fill="none" stroke="#ffe46b" stroke-width="6"/>'
    write("scenery", w, h, body, defs)


def button():
    # The home button: a gold medallion ringed in crimson, the trophy drawn over it by the layout.
    s = 180
    defs = (f'<radialGradient id="body" cx=".5" cy=".35" r=".7"><stop stop-color="{CRIMSON[0]}"/>'
            f'<stop offset="1" stop-color="{CRIMSON[1]}"/></radialGradient>' + vertical("ring", GOLD[0], GOLD[1])
            + GLOSS + blur("soft", s, s, 5))
    body = (f'<circle cx="90" cy="98" r="80" fill="#000" opacity=".28" filter="url(#soft)"/>'
            f'<circle cx="90" cy="94" r="80" fill="{GOLD[2]}"/>'
            f'<circle cx="90" cy="90" r="79" fill="url(#ring)"/>'
            f'<circle cx="90" cy="90" r="66" fill="{CRIMSON[2]}"/>'
            f'<circle cx="90" cy="92" r="63" fill="url(#body)"/>'
            + rays(90, 92, 62, 12, 12, "#ffe46b", ".22")
            + '<ellipse cx="90" cy="54" rx="48" ry="22" fill="url(#gloss)"/>')
    write("button", s, s, body, defs)


def laurel():
    # Two gold laurel branches meeting at the bottom, open at the top for the rank's medal or number.
    s = 320
    defs = vertical("leaf", GOLD[0], GOLD[1]) + blur("soft", s, s, 4)
    leaves = []
    for side in (-1, 1):
        for i in range(10):
            # From the bottom up each side, tangent to the ring, tilted a little outwards.
            t = math.radians(262 - i * 13) if side < 0 else math.radians(278 + i * 13)
            cx, cy = 160 + 124 * math.cos(t), 162 - 124 * math.sin(t)
            angle = -math.degrees(t) + 20 * side
            leaves.append(f'<ellipse cx="{cx:.1f}" cy="{cy:.1f}" rx="14" ry="32" fill="url(#leaf)" stroke="{GOLD[2]}" '
                          f'stroke-width="3" transform="rotate({angle:.1f} {cx:.1f} {cy:.1f})"/>')
    stems = (f'<path d="M160 288A124 124 0 0 1 48 110" fill="none" stroke="{GOLD[2]}" stroke-width="6"/>'
             f'<path d="M160 288A124 124 0 0 0 272 110" fill="none" stroke="{GOLD[2]}" stroke-width="6"/>')
    body = (f'<g filter="url(#soft)" opacity=".35">{"".join(leaves)}</g>' + stems + "".join(leaves)
            + f'<path d="M128 292L160 304L192 292L184 316L160 308L136 316Z" fill="{CRIMSON[1]}" '
              f'stroke="{CRIMSON[2]}" stroke-width="3"/>')
    write("laurel", s, s, body, defs)


def glow():
    s = 420
    defs = ('<radialGradient id="g"><stop stop-color="#fff6c0" stop-opacity=".95"/>'
            '<stop offset=".4" stop-color="#ffd23f" stop-opacity=".55"/>'
            '<stop offset="1" stop-color="#ffd23f" stop-opacity="0"/></radialGradient>')
    body = (f'<circle cx="210" cy="210" r="208" fill="url(#g)"/>' + rays(210, 210, 206, 16, 10, "#fff0a0", ".35"))
    write("glow", s, s, body, defs)


def step_plate():
    # A round crimson plate with a gold rim: one step of the help page stands on it.
    s = 220
    defs = (f'<radialGradient id="body" cx=".5" cy=".35" r=".7"><stop stop-color="{CRIMSON[0]}"/>'
            f'<stop offset="1" stop-color="{CRIMSON[1]}"/></radialGradient>' + GLOSS + blur("soft", s, s, 5))
    body = (f'<circle cx="110" cy="118" r="98" fill="#000" opacity=".25" filter="url(#soft)"/>'
            f'<circle cx="110" cy="114" r="98" fill="{GOLD[2]}"/>'
            f'<circle cx="110" cy="110" r="97" fill="{GOLD[1]}"/>'
            f'<circle cx="110" cy="110" r="86" fill="url(#body)"/>'
            '<ellipse cx="110" cy="66" rx="60" ry="26" fill="url(#gloss)"/>')
    write("step_plate", s, s, body, defs)


def own_row():
    # The player's own row under the list: a gold bar, sliced.
    w, h = 200, 150
    defs = vertical("bar", "#fff0a0", "#ffc93a")
    body = (f'<path d="{rounded(2, 8, w - 4, h - 12, 34)}" fill="{GOLD[2]}"/>'
            f'<path d="{rounded(2, 2, w - 4, h - 12, 34)}" fill="url(#bar)" stroke="{GOLD[2]}" stroke-width="4"/>'
            f'<path d="{rounded(14, 8, w - 28, 24, 12)}" fill="#fff" opacity=".5"/>')
    write("own_row", w, h, body, defs)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    scenery()
    button()
    laurel()
    glow()
    step_plate()
    own_row()


if __name__ == "__main__":
    main()
