#!/usr/bin/env python3
"""Draws the lucky wheel's sprites into art/sprites/spin/: the shadow, the face with its eight coloured slices and
studs, the gold rim, the rim's lit bulbs (every other one, so that turning them by one bulb swaps them),
the hub, the pointer, the stand, a slice's prize light, and the progress ring of the home button. Run it
after changing a colour here; the build bakes the SVGs.

The face's slices have their borders at whole multiples of 45 degrees from the top, and a stud in the
middle of each: the pointer catches on the studs as the wheel turns."""
import math
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import svgkit  # noqa: E402
from svgkit import blur  # noqa: E402,F401

OUT = Path(__file__).resolve().parent.parent / "sprites" / "spin"

# The kit's colours, light top and darker bottom, with the lip under them.
SLICES = [
    ("#c58bff", "#8a45e6", "#5a2399"),  # purple
    ("#ffe04a", "#ffa216", "#b35c00"),  # gold
    ("#5cc8ff", "#2486e8", "#1459a8"),  # blue
    ("#ff7a66", "#e63a34", "#9c1c1c"),  # red
    ("#9be63c", "#46b81e", "#22690e"),  # green
    ("#ffb36b", "#ff7a1f", "#b34700"),  # orange
    ("#7fe0d8", "#1fb3a6", "#0d6e66"),  # teal
    ("#ff8cc8", "#e8459a", "#9c1c5e"),  # pink
]


def write(name, width, height, body, defs=""):
    svgkit.write(OUT, name, width, height, body, defs)


def at(c, r, degrees):
    # A point at `degrees` clockwise from the top, as the wheel's angles are counted.
    a = math.radians(degrees)
    return c + r * math.sin(a), c - r * math.cos(a)


def wedge(c, r, start, end):
    x0, y0 = at(c, r, start)
    x1, y1 = at(c, r, end)
    return f'M{c:.2f} {c:.2f}L{x0:.2f} {y0:.2f}A{r} {r} 0 0 1 {x1:.2f} {y1:.2f}Z'


def face():
    size = 840
    c = size / 2
    r = 404
    defs = []
    body = [f'<circle cx="{c}" cy="{c}" r="{r + 4}" fill="#3a1a05"/>']
    for i, (top, bottom, lip) in enumerate(SLICES):
        start, end = 45 * i, 45 * (i + 1)
        mid = start + 22.5
        # Each slice lit from its outer edge towards the middle.
        gx, gy = at(c, r, mid)
        defs.append(f'<linearGradient id="s{i}" gradientUnits="userSpaceOnUse" x1="{gx:.1f}" y1="{gy:.1f}" '
                    f'x2="{c}" y2="{c}"><stop stop-color="{top}"/><stop offset=".75" stop-color="{bottom}"/>'
                    f'<stop offset="1" stop-color="{lip}"/></linearGradient>')
        body.append(f'<path d="{wedge(c, r, start, end)}" fill="url(#s{i})"/>')
        # A soft sheen on the outer half of the slice.
        body.append(f'<path d="{wedge(c, r - 14, start + 4, end - 4)}" fill="#fff" opacity=".10"/>')
    # Dividers: a light line with a dark shadow at every border.
    for i in range(8):
        x, y = at(c, r, 45 * i)
        body.append(f'<line x1="{c}" y1="{c}" x2="{x:.2f}" y2="{y:.2f}" stroke="#3a1a05" stroke-width="12" '
                    f'opacity=".45"/>')
        body.append(f'<line x1="{c}" y1="{c}" x2="{x:.2f}" y2="{y:.2f}" stroke="#fff4d6" stroke-width="5"/>')
    # A gloss over the top half, as the kit's buttons have.
    defs.append('<linearGradient id="gloss" x2="0" y2="1"><stop stop-color="#fff" stop-opacity=".35"/>'
                '<stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>')
    body.append(f'<ellipse cx="{c}" cy="{c - r * 0.42}" rx="{r * 0.82}" ry="{r * 0.52}" fill="url(#gloss)"/>')
    # The studs the pointer catches on, one in the middle of each slice's rim.
    defs.append('<radialGradient id="stud" cx=".35" cy=".35" r=".7"><stop stop-color="#fffbe6"/>'
                '<stop offset=".5" stop-color="#ffd34a"/><stop offset="1" stop-color="#a8620a"/></radialGradient>')
    for i in range(8):
        x, y = at(c, r - 22, 45 * i + 22.5)
        body.append(f'<circle cx="{x:.2f}" cy="{y + 2:.2f}" r="11" fill="#3a1a05" opacity=".5"/>')
        body.append(f'<circle cx="{x:.2f}" cy="{y:.2f}" r="10" fill="url(#stud)"/>')
    write("face", size, size, "\n".join(body), "\n".join(defs))


def rim():
    size = 940
    c = size / 2
    outer, inner = 452, 402
    defs = (f'<linearGradient id="gold" x2="0" y2="1"><stop stop-color="#ffe98a"/><stop offset=".5" '
            f'stop-color="#ffb21e"/><stop offset="1" stop-color="#c06a00"/></linearGradient>'
            f'<linearGradient id="edge" x2="0" y2="1"><stop stop-color="#a85200"/><stop offset="1" '
            f'stop-color="#6a3000"/></linearGradient>'
            f'<radialGradient id="socket" cx=".5" cy=".4" r=".6"><stop stop-color="#7a3d00"/>'
            f'<stop offset="1" stop-color="#4a2200"/></radialGradient>'
            f'<radialGradient id="bulb" cx=".38" cy=".35" r=".7"><stop stop-color="#fff8e0"/>'
            f'<stop offset=".6" stop-color="#f0c890"/><stop offset="1" stop-color="#b88850"/></radialGradient>'
            f'{blur("soft", size, size, 9)}')
    body = [
        # A ring: outer gold band between two dark edges, cut out in the middle.
        f'<path fill-rule="evenodd" fill="url(#edge)" d="M{c - outer} {c}a{outer} {outer} 0 1 0 {2 * outer} 0'
        f'a{outer} {outer} 0 1 0 {-2 * outer} 0ZM{c - inner + 4} {c}a{inner - 4} {inner - 4} 0 1 1 '
        f'{2 * (inner - 4)} 0a{inner - 4} {inner - 4} 0 1 1 {-2 * (inner - 4)} 0Z"/>',
        f'<path fill-rule="evenodd" fill="url(#gold)" d="M{c - outer + 7} {c}a{outer - 7} {outer - 7} 0 1 0 '
        f'{2 * (outer - 7)} 0a{outer - 7} {outer - 7} 0 1 0 {-2 * (outer - 7)} 0ZM{c - inner - 6} {c}'
        f'a{inner + 6} {inner + 6} 0 1 1 {2 * (inner + 6)} 0a{inner + 6} {inner + 6} 0 1 1 {-2 * (inner + 6)} 0Z"/>',
        f'<circle cx="{c}" cy="{c}" r="{outer - 9}" fill="none" stroke="#fff3b8" stroke-width="3" opacity=".8"/>',
        f'<circle cx="{c}" cy="{c}" r="{inner + 7}" fill="none" stroke="#8a4300" stroke-width="3"/>',
    ]
    # Sixteen bulbs in their sockets, unlit; the lights sprite lights every other one.
    for i in range(16):
        x, y = at(c, (outer + inner) / 2, 22.5 * i)
        body.append(f'<circle cx="{x:.2f}" cy="{y:.2f}" r="17" fill="url(#socket)"/>')
        body.append(f'<circle cx="{x:.2f}" cy="{y:.2f}" r="12" fill="url(#bulb)"/>')
    write("rim", size, size, "\n".join(body), defs)


def shadow():
    # The wheel's shadow, drawn under the face so that it darkens only what lies behind the wheel.
    size = 1000
    c = size / 2
    body = f'<circle cx="{c}" cy="{c + 14}" r="452" fill="#000" opacity=".45" filter="url(#soft)"/>'
    write("shadow", size, size, body, blur("soft", size, size, 12))


def lights():
    size = 940
    c = size / 2
    radius = (452 + 402) / 2
    defs = ('<radialGradient id="lit" cx=".4" cy=".38" r=".65"><stop stop-color="#ffffff"/>'
            '<stop offset=".45" stop-color="#fff6a8"/><stop offset="1" stop-color="#ffc21e"/></radialGradient>'
            '<radialGradient id="halo"><stop stop-color="#fff6a8" stop-opacity=".85"/>'
            '<stop offset="1" stop-color="#ffd84a" stop-opacity="0"/></radialGradient>')
    body = []
    for i in range(0, 16, 2):
        x, y = at(c, radius, 22.5 * i)
        body.append(f'<circle cx="{x:.2f}" cy="{y:.2f}" r="34" fill="url(#halo)"/>')
        body.append(f'<circle cx="{x:.2f}" cy="{y:.2f}" r="13" fill="url(#lit)"/>')
    write("lights", size, size, "\n".join(body), defs)


def hub():
    size = 200
    c = size / 2
    defs = ('<linearGradient id="gold" x2="0" y2="1"><stop stop-color="#ffe98a"/><stop offset=".55" '
            'stop-color="#ffb21e"/><stop offset="1" stop-color="#c06a00"/></linearGradient>'
            '<linearGradient id="star" x2="0" y2="1"><stop stop-color="#ffffff"/><stop offset="1" '
            'stop-color="#ffe27a"/></linearGradient>'
            '<linearGradient id="gloss" x2="0" y2="1"><stop stop-color="#fff" stop-opacity=".7"/>'
            '<stop offset="1" stop-color="#fff" stop-opacity=".05"/></linearGradient>'
            f'{blur("soft", size, size, 5)}')
    points = []
    for i in range(10):
        r = 44 if i % 2 == 0 else 19
        x, y = at(c, r, 36 * i)
        points.append(f"{x:.2f},{y + 2:.2f}")
    star = " ".join(points)
    body = (f'<circle cx="{c}" cy="{c + 8}" r="80" fill="#000" opacity=".35" filter="url(#soft)"/>'
            f'<circle cx="{c}" cy="{c + 4}" r="78" fill="#8a4300"/>'
            f'<circle cx="{c}" cy="{c}" r="76" fill="url(#gold)"/>'
            f'<circle cx="{c}" cy="{c}" r="58" fill="#c06a00"/>'
            f'<circle cx="{c}" cy="{c - 2}" r="55" fill="url(#gold)"/>'
            f'<polygon points="{star}" fill="#a85200" transform="translate(0 4)"/>'
            f'<polygon points="{star}" fill="url(#star)"/>'
            f'<ellipse cx="{c}" cy="{c - 40}" rx="50" ry="22" fill="url(#gloss)"/>')
    write("hub", size, size, body, defs)


def pointer():
    # A red drop pointing down at the wheel, with a gold cap where it hangs.
    w, h = 140, 190
    defs = ('<linearGradient id="red" x2="0" y2="1"><stop stop-color="#ff7a66"/><stop offset="1" '
            'stop-color="#e63a34"/></linearGradient>'
            '<linearGradient id="gold" x2="0" y2="1"><stop stop-color="#ffe98a"/><stop offset="1" '
            'stop-color="#c06a00"/></linearGradient>'
            '<linearGradient id="gloss" x2="0" y2="1"><stop stop-color="#fff" stop-opacity=".6"/>'
            '<stop offset="1" stop-color="#fff" stop-opacity=".05"/></linearGradient>'
            f'{blur("soft", w, h, 5)}')
    drop = "M70 176C62 150 22 98 22 66A48 48 0 0 1 118 66C118 98 78 150 70 176Z"
    body = (f'<path d="{drop}" fill="#000" opacity=".35" filter="url(#soft)" transform="translate(0 8)"/>'
            f'<path d="{drop}" fill="#8c1616" transform="translate(0 5)"/>'
            f'<path d="{drop}" fill="url(#red)"/>'
            f'<path d="{drop}" fill="none" stroke="#fff" stroke-width="6" stroke-linejoin="round"/>'
            f'<ellipse cx="56" cy="52" rx="22" ry="14" fill="url(#gloss)" transform="rotate(-25 56 52)"/>'
            f'<circle cx="70" cy="66" r="21" fill="#8a4300"/>'
            f'<circle cx="70" cy="64" r="18" fill="url(#gold)"/>'
            f'<circle cx="64" cy="58" r="6" fill="#fff" opacity=".8"/>')
    write("pointer", w, h, body, defs)


def stand():
    # The wooden foot the wheel stands on.
    w, h = 560, 300
    defs = ('<linearGradient id="wood" x2="0" y2="1"><stop stop-color="#c98a4b"/><stop offset="1" '
            'stop-color="#8a5a2b"/></linearGradient>'
            '<linearGradient id="top" x2="0" y2="1"><stop stop-color="#e8b070"/><stop offset="1" '
            'stop-color="#b37637"/></linearGradient>'
            f'{blur("soft", w, h, 8)}')
    leg = "M200 0L360 0L420 230L140 230Z"
    body = (f'<ellipse cx="280" cy="262" rx="250" ry="26" fill="#000" opacity=".35" filter="url(#soft)"/>'
            f'<path d="{leg}" fill="#5e3a17" transform="translate(0 6)"/>'
            f'<path d="{leg}" fill="url(#wood)"/>'
            f'<path d="M232 20L252 210M308 20L328 210" stroke="#6e4420" stroke-width="4" opacity=".5"/>'
            f'<rect x="60" y="214" width="440" height="56" rx="22" fill="#5e3a17"/>'
            f'<rect x="60" y="206" width="440" height="54" rx="22" fill="url(#top)"/>'
            f'<rect x="84" y="212" width="392" height="14" rx="7" fill="#fff" opacity=".25"/>')
    write("stand", w, h, body, defs)


def slice_light():
    # A slice of white light from the wheel's middle to its rim: the prize's highlight.
    r = 404
    half = math.radians(22.5)
    w = int(2 * r * math.sin(half)) + 4
    h = r
    c = w / 2
    x0, y0 = c - r * math.sin(half), h - r * math.cos(half)
    x1, y1 = c + r * math.sin(half), y0
    defs = (f'<radialGradient id="light" gradientUnits="userSpaceOnUse" cx="{c}" cy="{h}" r="{r}">'
            f'<stop offset=".2" stop-color="#fff" stop-opacity=".35"/><stop offset=".75" stop-color="#fff" '
            f'stop-opacity=".8"/><stop offset="1" stop-color="#fffbe0"/></radialGradient>')
    inset = 8
    xi0, yi0 = c - (r - inset) * math.sin(half), h - (r - inset) * math.cos(half)
    xi1 = c + (r - inset) * math.sin(half)
    body = (f'<path d="M{c} {h - inset}L{xi0:.2f} {yi0:.2f}A{r - inset} {r - inset} 0 0 1 {xi1:.2f} {yi0:.2f}Z" '
            f'fill="url(#light)" stroke="#fff2a0" stroke-width="14" stroke-linejoin="round"/>')
    write("slice_light", w, h, body, defs)


def ring():
    # The home button's progress towards the next ticket: a gold ring that code fills around.
    size = 200
    c = size / 2
    defs = ('<linearGradient id="gold" x2="0" y2="1"><stop stop-color="#ffe98a"/><stop offset="1" '
            'stop-color="#ff9a00"/></linearGradient>')
    body = f'<circle cx="{c}" cy="{c}" r="90" fill="none" stroke="url(#gold)" stroke-width="12"/>'
    write("ring", size, size, body, defs)
    track = f'<circle cx="{c}" cy="{c}" r="90" fill="none" stroke="#3a1a05" stroke-width="16" opacity=".45"/>'
    write("ring_track", size, size, track)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    face()
    rim()
    shadow()
    lights()
    hub()
    pointer()
    stand()
    slice_light()
    ring()


if __name__ == "__main__":
    main()
