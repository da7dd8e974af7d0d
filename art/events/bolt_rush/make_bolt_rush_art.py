#!/usr/bin/env python3
"""Draws Dive Zozi's own sprites into art/sprites/events/bolt_rush/: the reef under the sea behind its
windows, the sea-glass frame and the foam panel of its window, the coral title ribbon, the home
button's face, the banner's plate, the cell of a diver in the banner's board and the bubbles. The
characters and things (the octopus, its mask, the bolt, the fish) are stock icons, listed in
art/stock.txt. Run it after changing a colour here; the build bakes the SVGs."""
import random
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent.parent))
import svgkit  # noqa: E402
from svgkit import blur  # noqa: E402

OUT = Path(__file__).resolve().parent.parent.parent / "sprites" / "events" / "bolt_rush"
GLOSS = ('<linearGradient id="gloss" x2="0" y2="1"><stop stop-color="#fff" stop-opacity=".6"/>'
         '<stop offset="1" stop-color="#fff" stop-opacity=".06"/></linearGradient>')

# The sea's colours: bright lagoon at the top, deep blue below, sand and coral on the floor.
SHALLOW, DEEP, ABYSS = "#5fe0ef", "#1789c9", "#0a3b7a"
LIP = "#0b3568"
CORAL_TOP, CORAL_BOTTOM, CORAL_LIP = "#ffa07a", "#f25c3b", "#9c2f1f"


def write(name, width, height, body, defs=""):
    svgkit.write(OUT, name, width, height, body, defs)


def reef():
    # 960 x 1600 drawn in a 1440 x 2400 box, shown at 1.5: wide enough for 3:4 and tall enough for 9:20.
    w, h = 1440, 2400
    rnd = random.Random(7)
    defs = (f'<linearGradient id="sea" x2="0" y2="1"><stop stop-color="{SHALLOW}"/>'
            f'<stop offset=".45" stop-color="{DEEP}"/><stop offset="1" stop-color="{ABYSS}"/></linearGradient>'
            '<linearGradient id="ray" x2="0" y2="1"><stop stop-color="#fff" stop-opacity=".45"/>'
            '<stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>'
            '<linearGradient id="sand" x2="0" y2="1"><stop stop-color="#f3d99b"/>'
            '<stop offset="1" stop-color="#c99452"/></linearGradient>'
            '<linearGradient id="sand2" x2="0" y2="1"><stop stop-color="#e4bd76"/>'
            '<stop offset="1" stop-color="#a9743c"/></linearGradient>'
            '<radialGradient id="bubble" cx=".35" cy=".3" r=".7"><stop stop-color="#fff" stop-opacity=".9"/>'
            '<stop offset=".5" stop-color="#bff4ff" stop-opacity=".35"/>'
            '<stop offset="1" stop-color="#bff4ff" stop-opacity=".15"/></radialGradient>'
            f'{blur("soft", w, h, 18)}{blur("haze", w, h, 40)}')
    body = [f'<rect width="{w}" height="{h}" fill="url(#sea)"/>']
    # Light falling through the surface, fanning out.
    for x, spread, op in ((260, 170, .55), (620, 120, .4), (930, 210, .5), (1250, 140, .35)):
        body.append(f'<path d="M{x - 40} 0H{x + 40}L{x + spread + 90} 1500H{x - spread + 90}Z" '
                    f'fill="url(#ray)" opacity="{op}" filter="url(#soft)"/>')
    # The surface's ripple band.
    body.append('<path d="M0 0H1440V70Q1320 110 1200 70T960 70T720 70T480 70T240 70T0 70Z" fill="#fff" '
                'opacity=".22"/>')
    # Distant reef in haze.
    body.append('<path d="M0 1900Q160 1760 300 1850T620 1800T960 1840T1250 1770T1440 1820V2400H0Z" '
                f'fill="#0e5a9a" opacity=".7" filter="url(#haze)"/>')
    # Seaweed swaying up from the floor.
    for x, tall, col in ((90, 520, "#1f9c6c"), (170, 380, "#2fbf7f"), (1270, 560, "#1f9c6c"),
                         (1360, 400, "#2fbf7f"), (520, 300, "#2aa876"), (980, 340, "#2aa876")):
        top = 2150 - tall
        body.append(f'<path d="M{x} 2180C{x - 60} {top + tall * .6} {x + 60} {top + tall * .3} {x - 10} {top}'
                    f'C{x + 50} {top + tall * .35} {x - 20} {top + tall * .65} {x + 34} 2180Z" fill="{col}" '
                    f'stroke="#0f6b4a" stroke-width="6"/>')
    # Coral fans.
    for cx, base, size, col in ((330, 2170, 230, "#ff7a6b"), (1110, 2160, 260, "#ff9a52"),
                                (760, 2200, 170, "#ff6f91")):
        branches = []
        for a in range(-60, 61, 20):
            import math
            tip_x = cx + size * math.sin(math.radians(a))
            tip_y = base - size * math.cos(math.radians(a))
            branches.append(f'<path d="M{cx} {base}Q{(cx + tip_x) / 2 + a} {(base + tip_y) / 2} {tip_x:.0f} '
                            f'{tip_y:.0f}" stroke="{col}" stroke-width="{30 - abs(a) / 6:.0f}" '
                            'stroke-linecap="round" fill="none"/>')
            branches.append(f'<circle cx="{tip_x:.0f}" cy="{tip_y:.0f}" r="20" fill="{col}"/>')
        body.append(f'<g opacity=".95">{"".join(branches)}</g>')
    # The sand floor, two dunes.
    body.append('<path d="M0 2160Q360 2060 760 2150T1440 2120V2400H0Z" fill="url(#sand2)"/>')
    body.append('<path d="M0 2230Q420 2150 860 2240T1440 2210V2400H0Z" fill="url(#sand)"/>')
    for _ in range(40):
        x, y = rnd.uniform(0, w), rnd.uniform(2250, 2390)
        body.append(f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{rnd.uniform(5, 12):.0f}" ry="4" fill="#b0813f" '
                    'opacity=".5"/>')
    # Bubbles rising everywhere.
    for _ in range(60):
        x, y, r = rnd.uniform(0, w), rnd.uniform(80, 2100), rnd.uniform(6, 26)
        body.append(f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{r:.0f}" fill="url(#bubble)" stroke="#fff" '
                    'stroke-opacity=".55" stroke-width="2"/>')
    svg_body = "\n".join(body)
    (OUT / "reef.svg").write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="960" height="1600" viewBox="0 0 {w} {h}">\n'
        f'<defs>\n{defs}\n</defs>\n{svg_body}\n</svg>\n')


def frame():
    # The window's frame: sea glass with a navy lip and a bright rim (nine-slice, border 96).
    s = 320
    defs = (f'<linearGradient id="glass" x2="0" y2="1"><stop stop-color="#54d2f0"/>'
            f'<stop offset="1" stop-color="#1b6fc2"/></linearGradient>{GLOSS}{blur("soft", s, s, 8)}')
    body = (f'<rect x="14" y="22" width="{s - 28}" height="{s - 30}" rx="70" fill="#000" opacity=".35" '
            'filter="url(#soft)"/>'
            f'<rect x="10" y="10" width="{s - 20}" height="{s - 24}" rx="66" fill="{LIP}"/>'
            f'<rect x="14" y="12" width="{s - 28}" height="{s - 34}" rx="62" fill="url(#glass)"/>'
            f'<rect x="30" y="22" width="{s - 60}" height="70" rx="34" fill="url(#gloss)"/>'
            f'<rect x="40" y="40" width="{s - 80}" height="{s - 92}" rx="40" fill="{LIP}" opacity=".55"/>'
            # Little bubbles on the glass, corners only so the slices stay clean.
            '<circle cx="52" cy="60" r="9" fill="#fff" opacity=".7"/><circle cx="70" cy="44" r="5" fill="#fff" '
            'opacity=".6"/><circle cx="270" cy="262" r="8" fill="#fff" opacity=".45"/>')
    write("frame", s, s, body, defs)


def foam():
    # The panel inside the frame: pale sea foam with a soft inner edge (nine-slice, border 56).
    s = 160
    defs = ('<linearGradient id="foam" x2="0" y2="1"><stop stop-color="#f2fdff"/>'
            '<stop offset="1" stop-color="#c9f0fa"/></linearGradient>')
    body = (f'<rect x="4" y="4" width="{s - 8}" height="{s - 8}" rx="36" fill="#0f5b9c" opacity=".5"/>'
            f'<rect x="6" y="8" width="{s - 12}" height="{s - 14}" rx="34" fill="url(#foam)"/>'
            f'<rect x="6" y="8" width="{s - 12}" height="{s - 14}" rx="34" fill="none" stroke="#fff" '
            'stroke-width="4" opacity=".8"/>')
    write("foam", s, s, body, defs)


def ribbon():
    # The title ribbon: coral, as the look's ribbons are cut (nine-slice like the kit's).
    w, h = 380, 190
    defs = (f'<linearGradient id="body" x2="0" y2="1"><stop stop-color="{CORAL_TOP}"/>'
            f'<stop offset="1" stop-color="{CORAL_BOTTOM}"/></linearGradient>{GLOSS}'
            f'<linearGradient id="tail" x2="0" y2="1"><stop stop-color="{CORAL_BOTTOM}"/>'
            f'<stop offset="1" stop-color="{CORAL_LIP}"/></linearGradient>{blur("soft", w, h, 6)}')
    body = ('<path d="M8 58H96V168H8L40 113Z" fill="#000" opacity=".25" filter="url(#soft)" '
            'transform="translate(0 10)"/>'
            '<path d="M372 58H284V168H372L340 113Z" fill="#000" opacity=".25" filter="url(#soft)" '
            'transform="translate(0 10)"/>'
            f'<path d="M6 54H100V164H6L38 109Z" fill="url(#tail)" stroke="{CORAL_LIP}" stroke-width="5" '
            'stroke-linejoin="round"/>'
            f'<path d="M374 54H280V164H374L342 109Z" fill="url(#tail)" stroke="{CORAL_LIP}" stroke-width="5" '
            'stroke-linejoin="round"/>'
            f'<path d="M70 150L100 164V140Z" fill="{CORAL_LIP}"/><path d="M310 150L280 164V140Z" '
            f'fill="{CORAL_LIP}"/>'
            '<rect x="50" y="22" width="280" height="146" rx="30" fill="#000" opacity=".3" filter="url(#soft)"/>'
            f'<rect x="46" y="6" width="288" height="152" rx="32" fill="{CORAL_LIP}"/>'
            '<rect x="51" y="11" width="278" height="130" rx="28" fill="url(#body)"/>'
            '<rect x="61" y="17" width="258" height="56" rx="24" fill="url(#gloss)"/>')
    write("ribbon", w, h, body, defs)


def button_face():
    # The home button: a round porthole of sea glass with a brass rim.
    s = 200
    c = s / 2
    defs = (f'<radialGradient id="sea" cx=".5" cy=".35" r=".7"><stop stop-color="{SHALLOW}"/>'
            f'<stop offset="1" stop-color="{DEEP}"/></radialGradient>'
            '<linearGradient id="brass" x2="0" y2="1"><stop stop-color="#ffe08a"/>'
            '<stop offset="1" stop-color="#c98a1e"/></linearGradient>'
            f'{GLOSS}{blur("soft", s, s, 5)}')
    body = (f'<circle cx="{c}" cy="{c + 8}" r="{c - 10}" fill="#000" opacity=".3" filter="url(#soft)"/>'
            f'<circle cx="{c}" cy="{c + 4}" r="{c - 12}" fill="#8a5a12"/>'
            f'<circle cx="{c}" cy="{c}" r="{c - 12}" fill="url(#brass)"/>'
            f'<circle cx="{c}" cy="{c}" r="{c - 28}" fill="{LIP}"/>'
            f'<circle cx="{c}" cy="{c + 2}" r="{c - 32}" fill="url(#sea)"/>'
            f'<ellipse cx="{c}" cy="{c - 38}" rx="{c - 52}" ry="26" fill="url(#gloss)"/>')
    for a in range(0, 360, 45):
        import math
        x = c + (c - 20) * math.cos(math.radians(a))
        y = c + (c - 20) * math.sin(math.radians(a))
        body += f'<circle cx="{x:.1f}" cy="{y:.1f}" r="5" fill="#8a5a12"/><circle cx="{x:.1f}" cy="{y - 1:.1f}" ' \
                'r="3.5" fill="#fff3c4"/>'
    write("button_face", s, s, body, defs)


def plate():
    # The banner's plate under the result: a strip of sea with a foam crest (nine-slice, border 80).
    w, h = 360, 240
    defs = (f'<linearGradient id="sea" x2="0" y2="1"><stop stop-color="#3cc4e8"/>'
            f'<stop offset="1" stop-color="#13589e"/></linearGradient>{GLOSS}{blur("soft", w, h, 8)}')
    body = (f'<rect x="12" y="24" width="{w - 24}" height="{h - 32}" rx="52" fill="#000" opacity=".35" '
            'filter="url(#soft)"/>'
            f'<rect x="8" y="10" width="{w - 16}" height="{h - 22}" rx="50" fill="{LIP}"/>'
            f'<rect x="12" y="12" width="{w - 24}" height="{h - 32}" rx="46" fill="url(#sea)"/>'
            f'<path d="M12 70Q60 46 100 66T180 66T260 66T{w - 12} 66V58Q{w - 12} 12 {w - 58} 12H58Q12 12 12 58Z" '
            'fill="#fff" opacity=".28"/>')
    write("plate", w, h, body, defs)


def cell():
    # A diver's cell in the banner's board: a small foam card with a navy edge (nine-slice, border 40).
    w, h = 120, 120
    body = (f'<rect x="4" y="6" width="{w - 8}" height="{h - 10}" rx="26" fill="{LIP}"/>'
            f'<rect x="6" y="6" width="{w - 12}" height="{h - 16}" rx="24" fill="#eafcff"/>'
            f'<rect x="12" y="10" width="{w - 24}" height="26" rx="13" fill="#fff" opacity=".8"/>')
    write("cell", w, h, body)


def cell_me():
    # The player's own cell: warm sand, so it is found at a glance.
    w, h = 120, 120
    body = (f'<rect x="4" y="6" width="{w - 8}" height="{h - 10}" rx="26" fill="#8a4b12"/>'
            f'<rect x="6" y="6" width="{w - 12}" height="{h - 16}" rx="24" fill="#ffe6a3"/>'
            f'<rect x="12" y="10" width="{w - 24}" height="26" rx="13" fill="#fff" opacity=".8"/>')
    write("cell_me", w, h, body)


def bubble():
    s = 64
    defs = ('<radialGradient id="b" cx=".35" cy=".3" r=".7"><stop stop-color="#fff" stop-opacity=".95"/>'
            '<stop offset=".55" stop-color="#c6f6ff" stop-opacity=".35"/>'
            '<stop offset="1" stop-color="#c6f6ff" stop-opacity=".2"/></radialGradient>')
    body = (f'<circle cx="32" cy="32" r="28" fill="url(#b)" stroke="#fff" stroke-opacity=".8" stroke-width="3"/>'
            '<ellipse cx="22" cy="20" rx="8" ry="5" fill="#fff" opacity=".9"/>')
    write("bubble", s, s, body, defs)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for draw in (reef, frame, foam, ribbon, button_face, plate, cell, cell_me, bubble):
        draw()


if __name__ == "__main__":
    main()
