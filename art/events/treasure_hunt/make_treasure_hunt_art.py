#!/usr/bin/env python3
"""Draws Treasure Hunt's own sprites into art/sprites/events/treasure_hunt/: the sea of islands at sunset
behind its window, the islands (a plain one and the treasure island), the shore the crowd starts from,
the home button's face, the shadow under an avatar, and the drops and foam of the splashes. The palm
trees, the parrot, the flag, the compass and the crowd's faces are stock icons. Run it after changing
a colour here; the build bakes the SVGs."""
import math
import random
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent.parent))
import svgkit  # noqa: E402
from svgkit import blur  # noqa: E402

OUT = Path(__file__).resolve().parent.parent.parent / "sprites" / "events" / "treasure_hunt"
GLOSS = ('<linearGradient id="gloss" x2="0" y2="1"><stop stop-color="#fff" stop-opacity=".6"/>'
         '<stop offset="1" stop-color="#fff" stop-opacity=".06"/></linearGradient>')

# Sunset: a warm sky over a violet sea, the sun's path in gold across it.
SKY_TOP, SKY_MID, SKY_LOW = "#4a2a7a", "#e8607a", "#ffb25c"
SEA_TOP, SEA_DEEP = "#7a4f9e", "#1e3f7a"
SAND_TOP, SAND_BOTTOM, SAND_LIP = "#ffe3a1", "#e0a75a", "#9c6426"
GRASS, GRASS_DARK = "#5cc46a", "#2f8a47"


def write(name, width, height, body, defs=""):
    svgkit.write(OUT, name, width, height, body, defs)


def sea():
    # 960 x 1600 drawn in a 1440 x 2400 box, shown at 1.5: wide enough for 3:4 and tall enough for 9:20.
    w, h = 1440, 2400
    horizon = 620
    rnd = random.Random(11)
    defs = (f'<linearGradient id="sky" x2="0" y2="1"><stop stop-color="{SKY_TOP}"/>'
            f'<stop offset=".55" stop-color="{SKY_MID}"/><stop offset="1" stop-color="{SKY_LOW}"/></linearGradient>'
            f'<linearGradient id="sea" x2="0" y2="1"><stop stop-color="{SEA_TOP}"/>'
            f'<stop offset=".35" stop-color="#3c4f92"/><stop offset="1" stop-color="{SEA_DEEP}"/></linearGradient>'
            '<radialGradient id="sun"><stop stop-color="#fff6c9"/><stop offset=".55" stop-color="#ffd166"/>'
            '<stop offset="1" stop-color="#ff9f43"/></radialGradient>'
            '<radialGradient id="halo"><stop stop-color="#ffd98a" stop-opacity=".85"/>'
            '<stop offset="1" stop-color="#ffd98a" stop-opacity="0"/></radialGradient>'
            '<linearGradient id="path" x2="0" y2="1"><stop stop-color="#ffd98a" stop-opacity=".9"/>'
            '<stop offset="1" stop-color="#ffd98a" stop-opacity="0"/></linearGradient>'
            f'{blur("soft", w, h, 14)}{blur("haze", w, h, 30)}')
    body = [f'<rect width="{w}" height="{horizon + 10}" fill="url(#sky)"/>']
    # Clouds lit from below.
    for cx, cy, rx, ry in ((250, 230, 220, 46), (1120, 170, 260, 52), (780, 360, 180, 34), (150, 470, 160, 28),
                           (1300, 430, 150, 30)):
        body.append(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="#ffc2a6" opacity=".55" '
                    'filter="url(#soft)"/>')
        body.append(f'<ellipse cx="{cx + 30}" cy="{cy + 12}" rx="{rx * .7:.0f}" ry="{ry * .45:.0f}" fill="#ffe1b8" '
                    'opacity=".55" filter="url(#soft)"/>')
    # The sun going down on the horizon.
    body.append(f'<circle cx="720" cy="{horizon}" r="420" fill="url(#halo)"/>')
    body.append(f'<circle cx="720" cy="{horizon - 10}" r="150" fill="url(#sun)"/>')
    # Far islands against the light.
    body.append(f'<path d="M60 {horizon}Q160 {horizon - 70} 260 {horizon - 40}T420 {horizon}Z" fill="#5a2d6e" '
                'opacity=".8"/>')
    body.append(f'<path d="M1040 {horizon}Q1130 {horizon - 90} 1240 {horizon - 50}T1420 {horizon}Z" '
                'fill="#5a2d6e" opacity=".8"/>')
    body.append(f'<rect y="{horizon}" width="{w}" height="{h - horizon}" fill="url(#sea)"/>')
    # The sun's golden path across the water, in broken strokes that thin out towards the viewer.
    for i in range(16):
        y = horizon + 12 + i * i * 3.2
        half = 50 + i * 14
        for _ in range(3 if i < 8 else 2):
            x = 720 + rnd.uniform(-half, half)
            ln = rnd.uniform(40, 120) * (1 + i / 12)
            body.append(f'<rect x="{x - ln / 2:.0f}" y="{y:.0f}" width="{ln:.0f}" height="{5 + i * .4:.0f}" rx="4" '
                        f'fill="#ffe7a8" opacity="{max(.25, .95 - i * .05):.2f}"/>')
    # Wave crests all over the sea.
    for _ in range(130):
        x = rnd.uniform(0, w)
        y = rnd.uniform(horizon + 60, h - 20)
        s = .5 + (y - horizon) / (h - horizon) * 1.6
        body.append(f'<path d="M{x:.0f} {y:.0f}q{14 * s:.1f} {-10 * s:.1f} {28 * s:.1f} 0t{28 * s:.1f} 0" '
                    f'stroke="#c9b6ff" stroke-width="{3 * s:.1f}" fill="none" stroke-linecap="round" opacity=".45"/>')
    svg_body = "\n".join(body)
    (OUT / "sea.svg").write_text(
        f'<svg xmlns="http://www.w3.org/2000/svg" width="960" height="1600" viewBox="0 0 {w} {h}">\n'
        f'<defs>\n{defs}\n</defs>\n{svg_body}\n</svg>\n')


def island_body(w, h, top, rnd):
    """A sand mound rising out of a foam ring, its crown at `top`: the water line is the sprite's bottom."""
    cx = w / 2
    base = h - 26
    # A cubic whose two handles share a height peaks at a quarter of the ends plus three quarters of them.
    ctrl = (top - .25 * base) / .75
    inner = (top + 8 - .25 * (base - 8)) / .75
    shine = top + 22
    return (f'<ellipse cx="{cx}" cy="{base + 6}" rx="{w / 2 - 6}" ry="22" fill="#fff" opacity=".75"/>'
            f'<ellipse cx="{cx}" cy="{base + 2}" rx="{w / 2 - 20}" ry="16" fill="#9fe3f0" opacity=".8"/>'
            f'<path d="M18 {base}C40 {ctrl:.0f} {w - 40} {ctrl:.0f} {w - 18} {base}Z" fill="url(#sandlip)"/>'
            f'<path d="M28 {base - 8}C52 {inner:.0f} {w - 52} {inner:.0f} {w - 28} {base - 8}Z" fill="url(#sand)"/>'
            f'<path d="M{cx - 80} {shine + 14}Q{cx} {shine - 10} {cx + 80} {shine + 14}" '
            'stroke="#fff" stroke-opacity=".5" stroke-width="8" fill="none" stroke-linecap="round"/>'
            + "".join(f'<ellipse cx="{rnd.uniform(60, w - 60):.0f}" cy="{rnd.uniform(top + 40, base - 18):.0f}" '
                      f'rx="{rnd.uniform(4, 8):.0f}" ry="3" fill="{SAND_LIP}" opacity=".35"/>' for _ in range(10))
            # Grass tufts on the crown's shoulders.
            + f'<path d="M{cx - 96} {top + 30}q10 -30 18 0q8 -26 16 0q8 -22 14 0Z" fill="{GRASS}" '
              f'stroke="{GRASS_DARK}" stroke-width="3"/>'
            + f'<path d="M{cx + 56} {top + 30}q8 -24 14 0q8 -28 16 0Z" fill="{GRASS}" stroke="{GRASS_DARK}" '
              'stroke-width="3"/>')


def sand_defs(w, h):
    return (f'<linearGradient id="sand" x2="0" y2="1"><stop stop-color="{SAND_TOP}"/>'
            f'<stop offset="1" stop-color="{SAND_BOTTOM}"/></linearGradient>'
            f'<linearGradient id="sandlip" x2="0" y2="1"><stop stop-color="{SAND_BOTTOM}"/>'
            f'<stop offset="1" stop-color="{SAND_LIP}"/></linearGradient>{blur("soft", w, h, 6)}')


def island():
    w, h = 320, 170
    write("island", w, h, island_body(w, h, 20, random.Random(3)), sand_defs(w, h))


def island_treasure():
    # The last island: larger, with an X marked in the sand where the chest waits.
    w, h = 400, 210
    body = island_body(w, h, 22, random.Random(5))
    cx, cy = w / 2 + 70, 130
    body += (f'<path d="M{cx - 22} {cy - 14}L{cx + 22} {cy + 14}M{cx + 22} {cy - 14}L{cx - 22} {cy + 14}" '
             'stroke="#c0392b" stroke-width="10" stroke-linecap="round"/>')
    write("island_treasure", w, h, body, sand_defs(w, h))


def shore():
    # The beach the crowd sets out from: sand under a foaming wave edge, shells and a starfish.
    w, h = 1440, 460
    rnd = random.Random(9)
    defs = (f'<linearGradient id="sand" x2="0" y2="1"><stop stop-color="{SAND_TOP}"/>'
            f'<stop offset="1" stop-color="{SAND_BOTTOM}"/></linearGradient>{blur("soft", w, h, 8)}')
    edge = "M0 90" + "".join(f"Q{x + 60} {60 if (x // 120) % 2 else 110} {x + 120} 90" for x in range(0, w, 120))
    body = (f'<path d="{edge}V{h}H0Z" fill="#fff" opacity=".8"/>'
            f'<path d="{edge.replace("M0 90", "M0 104")}V{h}H0Z" fill="#a8ecf5" opacity=".7" '
            'transform="translate(0 12)"/>'
            f'<path d="M0 130Q360 96 720 128T1440 122V{h}H0Z" fill="url(#sand)"/>'
            '<path d="M0 150Q360 120 720 150T1440 146" stroke="#fff" stroke-opacity=".5" stroke-width="10" '
            'fill="none"/>')
    for _ in range(60):
        x, y = rnd.uniform(0, w), rnd.uniform(170, h - 10)
        body += (f'<ellipse cx="{x:.0f}" cy="{y:.0f}" rx="{rnd.uniform(5, 10):.0f}" ry="3" fill="{SAND_LIP}" '
                 'opacity=".35"/>')
    # A starfish and two shells.
    sx, sy = 1180, 330
    pts = []
    for i in range(10):
        r = 38 if i % 2 == 0 else 16
        a = math.radians(-90 + i * 36)
        pts.append(f"{sx + r * math.cos(a):.1f},{sy + r * math.sin(a):.1f}")
    body += f'<polygon points="{" ".join(pts)}" fill="#ff7f66" stroke="#b84a36" stroke-width="4"/>'
    for x, y in ((260, 360), (340, 300)):
        body += (f'<path d="M{x} {y}q-26 -6 -22 -30q22 -16 44 0q4 24 -22 30Z" fill="#ffe9f0" stroke="#d98aa6" '
                 'stroke-width="3"/>')
    write("shore", w, h, body, defs)


def button_face():
    # The home button: a round porthole on the sunset, a palm island in it, a rope rim.
    s = 200
    c = s / 2
    defs = (f'<linearGradient id="sky" x2="0" y2="1"><stop stop-color="{SKY_MID}"/>'
            f'<stop offset=".6" stop-color="{SKY_LOW}"/><stop offset=".61" stop-color="{SEA_TOP}"/>'
            f'<stop offset="1" stop-color="{SEA_DEEP}"/></linearGradient>'
            '<linearGradient id="rope" x2="0" y2="1"><stop stop-color="#f0c987"/>'
            '<stop offset="1" stop-color="#a8733a"/></linearGradient>'
            f'{GLOSS}{blur("soft", s, s, 5)}')
    body = (f'<circle cx="{c}" cy="{c + 8}" r="{c - 10}" fill="#000" opacity=".3" filter="url(#soft)"/>'
            f'<circle cx="{c}" cy="{c + 4}" r="{c - 12}" fill="#6b4220"/>'
            f'<circle cx="{c}" cy="{c}" r="{c - 12}" fill="url(#rope)"/>'
            f'<circle cx="{c}" cy="{c}" r="{c - 28}" fill="#5a3516"/>'
            f'<circle cx="{c}" cy="{c + 2}" r="{c - 32}" fill="url(#sky)"/>'
            f'<circle cx="{c}" cy="{c + 10}" r="26" fill="#ffd166" opacity=".9"/>'
            f'<ellipse cx="{c}" cy="{c - 38}" rx="{c - 52}" ry="24" fill="url(#gloss)"/>')
    for a in range(0, 360, 20):
        x = c + (c - 20) * math.cos(math.radians(a))
        y = c + (c - 20) * math.sin(math.radians(a))
        body += (f'<ellipse cx="{x:.1f}" cy="{y:.1f}" rx="7" ry="4" fill="#8a5a2a" opacity=".6" '
                 f'transform="rotate({a + 45} {x:.1f} {y:.1f})"/>')
    write("button_face", s, s, body, defs)


def shadow():
    w, h = 120, 40
    defs = ('<radialGradient id="sh"><stop stop-color="#000" stop-opacity=".45"/>'
            '<stop offset="1" stop-color="#000" stop-opacity="0"/></radialGradient>')
    write("shadow", w, h, f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{w / 2}" ry="{h / 2}" fill="url(#sh)"/>', defs)


def drop():
    # One drop of a splash, white with a blue rim: tinted by nothing, it reads on the violet sea.
    s = 40
    body = ('<path d="M20 3C28 16 34 22 34 28a14 14 0 0 1 -28 0C6 22 12 16 20 3Z" fill="#eaffff" '
            'stroke="#7fd3f0" stroke-width="3"/><ellipse cx="15" cy="26" rx="4" ry="6" fill="#fff"/>')
    write("drop", s, s, body)


def foam():
    # A ring of foam where a sinking island churns the water.
    s = 64
    body = ('<ellipse cx="32" cy="32" rx="28" ry="18" fill="none" stroke="#fff" stroke-width="8" opacity=".9"/>'
            '<ellipse cx="32" cy="32" rx="16" ry="9" fill="#fff" opacity=".6"/>')
    write("foam", s, s, body)


def ripple():
    # The rings left where one of the crowd went under.
    w, h = 140, 50
    body = (f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="64" ry="20" fill="none" stroke="#fff" stroke-width="5" '
            'opacity=".8"/>'
            f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="36" ry="11" fill="none" stroke="#fff" stroke-width="4" '
            'opacity=".6"/>')
    write("ripple", w, h, body)


def plank():
    # The header board of the island view: sun-bleached driftwood with rope lashings (nine-slice, 60).
    w, h = 320, 200
    defs = ('<linearGradient id="wood" x2="0" y2="1"><stop stop-color="#c98b4e"/>'
            '<stop offset="1" stop-color="#7c4a22"/></linearGradient>'
            f'{GLOSS}{blur("soft", w, h, 6)}')
    body = (f'<rect x="10" y="18" width="{w - 20}" height="{h - 24}" rx="40" fill="#000" opacity=".35" '
            'filter="url(#soft)"/>'
            f'<rect x="8" y="8" width="{w - 16}" height="{h - 20}" rx="40" fill="#4a2a12"/>'
            f'<rect x="12" y="10" width="{w - 24}" height="{h - 30}" rx="36" fill="url(#wood)"/>'
            f'<rect x="24" y="18" width="{w - 48}" height="40" rx="20" fill="url(#gloss)"/>'
            '<path d="M40 100H120M200 130H280M60 150H140" stroke="#5b3316" stroke-width="4" opacity=".5" '
            'stroke-linecap="round"/>')
    write("plank", w, h, body, defs)


if __name__ == "__main__":
    OUT.mkdir(parents=True, exist_ok=True)
    for make in (sea, island, island_treasure, shore, button_face, shadow, drop, foam, ripple, plank):
        make()
