#!/usr/bin/env python3
"""Draws Zerevu Devi's board into art/sprites/events/mystic_brew/: the brew bottle (glass, cork, the
liquid in the eight brew colours, three bubble patterns, the emerald aura and the crack of a broken
bottle), the formula rows (the playable row glows, a finished row is dimmer), the slots with their
emerald fill, the attic shelf with its bottle stands, the well the rows scroll in and the parchment
message box. Colours from PALETTE.md. Run it after changing a colour here; the build bakes the SVGs."""
import sys
from pathlib import Path

ART = Path(__file__).resolve().parent.parent.parent
sys.path.insert(0, str(ART))
import svgkit  # noqa: E402
from svgkit import blur  # noqa: E402

OUT = ART / "sprites" / "events" / "mystic_brew"

VIOLET = ("#c9a2ff", "#7b3fb0", "#2a1245")
DEEP = ("#4b1f73", "#3b1460", "#1a0a2e")
EMERALD = ("#7dffc4", "#14a06e", "#0c5e46")
WOOD = ("#a8734a", "#5a3a2a", "#3b2419")
GOLD = ("#fff1a8", "#ffd36b", "#c98a1c")
PARCHMENT = ("#fff4dc", "#f0dcb0", "#b48a52")

# The brews by skin name: light, mid and dark of each liquid.
BREWS = {
    "red": ("#ff9aa4", "#ff4d5e", "#a8142a"),
    "blue": ("#9cc6ff", "#3f8cff", "#1a3fa8"),
    "yellow": ("#fff3a0", "#ffd23f", "#c28a00"),
    "green": ("#a8ffc4", "#3fdc7a", "#13864a"),
    "orange": ("#ffc28a", "#ff8a2b", "#b04a00"),
    "cyan": ("#a8ffff", "#34e0e6", "#0d8a94"),
    "violet": ("#e2b8ff", "#b05cff", "#5a1ea8"),
}

# The bottle: a round flask 140 x 210, its body a circle, its neck above.
BW, BH = 140, 210
CX, CY, R = 70, 138, 60
NECK = (50, 22, 40, 72)  # x, y, width, height


def write(name, width, height, body, defs=""):
    svgkit.write(OUT, name, width, height, body, defs)


def vertical(gid, *stops):
    n = len(stops) - 1
    marks = "".join(f'<stop offset="{i / n:.3f}" stop-color="{c}"/>' for i, c in enumerate(stops))
    return f'<linearGradient id="{gid}" x2="0" y2="1">{marks}</linearGradient>'


def rounded(x, y, w, h, r):
    return (f"M{x + r} {y}H{x + w - r}Q{x + w} {y} {x + w} {y + r}V{y + h - r}Q{x + w} {y + h} {x + w - r} {y + h}"
            f"H{x + r}Q{x} {y + h} {x} {y + h - r}V{y + r}Q{x} {y} {x + r} {y}Z")


def flask_path(inset=0):
    # The flask's outline: the neck straight down into the round body.
    nx, ny, nw, nh = NECK
    x0, x1 = nx + inset, nx + nw - inset
    r = R - inset
    import math
    # Where the neck meets the circle.
    dx = (x1 - x0) / 2
    dy = math.sqrt(max(r * r - dx * dx, 0))
    join = CY - dy
    return (f"M{x0} {ny + inset}H{x1}V{join:.1f}A{r} {r} 0 1 1 {x0} {join:.1f}Z")


def liquid(name, colours):
    light, mid, dark = colours
    defs = (vertical("liq", light, mid, dark)
            + f'<clipPath id="body"><path d="{flask_path(7)}"/></clipPath>'
            + f'<radialGradient id="glow" cx=".38" cy=".3" r=".7"><stop stop-color="#fff" stop-opacity=".55"/>'
              f'<stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>')
    top = CY - R * 0.35
    wave = (f'M0 {top}Q{BW * .25} {top - 10} {BW * .5} {top}T{BW} {top}V{BH}H0Z')
    body = (f'<g clip-path="url(#body)"><path d="{wave}" fill="url(#liq)"/>'
            f'<ellipse cx="{CX}" cy="{top + 2}" rx="{R}" ry="7" fill="{light}" opacity=".8"/>'
            f'<circle cx="{CX - 14}" cy="{CY - 4}" r="{R * .7}" fill="url(#glow)"/></g>')
    write(f"liquid_{name}", BW, BH, body, defs)


def rainbow():
    bands = ["#ff4d5e", "#ff8a2b", "#ffd23f", "#3fdc7a", "#34e0e6", "#3f8cff", "#b05cff"]
    defs = (f'<clipPath id="body"><path d="{flask_path(7)}"/></clipPath>'
            + '<linearGradient id="bands" x2="1" y2=".4">'
            + "".join(f'<stop offset="{i / 6:.3f}" stop-color="{c}"/>' for i, c in enumerate(bands))
            + '</linearGradient>'
            + vertical("shade", "#ffffff00", "#00000055"))
    top = CY - R * 0.35
    wave = f'M0 {top}Q{BW * .25} {top - 10} {BW * .5} {top}T{BW} {top}V{BH}H0Z'
    body = (f'<g clip-path="url(#body)"><path d="{wave}" fill="url(#bands)"/><path d="{wave}" fill="url(#shade)"/>'
            f'<ellipse cx="{CX}" cy="{top + 2}" rx="{R}" ry="7" fill="#fff" opacity=".6"/></g>')
    write("liquid_rainbow", BW, BH, body, defs)


def bubbles():
    patterns = {
        "a": [(52, 150, 7), (84, 170, 5), (66, 120, 4), (92, 138, 8), (44, 178, 4)],
        "b": [(60, 160, 9), (88, 124, 5), (46, 132, 4), (80, 182, 6), (100, 158, 3)],
        "c": [(70, 176, 6), (50, 146, 6), (94, 150, 4), (74, 126, 3), (58, 188, 3), (86, 108, 3)],
    }
    for name, dots in patterns.items():
        body = "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="#fff" opacity=".55"/>'
                       f'<circle cx="{x - r * .35:.1f}" cy="{y - r * .35:.1f}" r="{max(r * .3, 1):.1f}" fill="#fff"/>'
                       for x, y, r in dots)
        write(f"bubbles_{name}", BW, BH, body)


def glass():
    defs = (blur("soft", BW, BH, 3)
            + '<linearGradient id="edge" x2="1"><stop stop-color="#fff" stop-opacity=".35"/>'
              '<stop offset=".5" stop-color="#fff" stop-opacity=".05"/><stop offset="1" stop-color="#fff" '
              'stop-opacity=".25"/></linearGradient>')
    nx, ny, nw, nh = NECK
    body = (f'<ellipse cx="{CX}" cy="{CY + R - 4}" rx="{R * .8}" ry="9" fill="#000" opacity=".3" filter="url(#soft)"/>'
            f'<path d="{flask_path()}" fill="url(#edge)" stroke="{DEEP[1]}" stroke-width="6"/>'
            f'<path d="{flask_path(5)}" fill="none" stroke="#fff" stroke-opacity=".35" stroke-width="2"/>'
            # The rim of the neck.
            f'<rect x="{nx - 6}" y="{ny - 2}" width="{nw + 12}" height="14" rx="7" fill="{VIOLET[0]}" '
            f'stroke="{DEEP[1]}" stroke-width="5"/>'
            # The shine: a long arc on the upper left and a dot.
            f'<path d="M{CX - R + 16} {CY - 6}A{R - 16} {R - 16} 0 0 1 {CX - 10} {CY - R + 16}" fill="none" '
            f'stroke="#fff" stroke-width="8" stroke-linecap="round" opacity=".8"/>'
            f'<circle cx="{CX - R + 20}" cy="{CY + 14}" r="5" fill="#fff" opacity=".7"/>'
            f'<rect x="{nx + 6}" y="{ny + 16}" width="6" height="{nh - 30}" rx="3" fill="#fff" opacity=".6"/>')
    write("bottle_glass", BW, BH, body, defs)


def cork():
    defs = vertical("cork", "#e0a86a", "#b06e34", "#6e3c14")
    body = (f'<path d="M8 6H52L48 44H12Z" fill="url(#cork)" stroke="{WOOD[2]}" stroke-width="4" '
            f'stroke-linejoin="round"/>'
            f'<rect x="4" y="2" width="52" height="12" rx="6" fill="#d49656" stroke="{WOOD[2]}" stroke-width="4"/>'
            '<circle cx="22" cy="26" r="3" fill="#6e3c14" opacity=".6"/><circle cx="36" cy="34" r="2.5" '
            'fill="#6e3c14" opacity=".6"/><circle cx="34" cy="20" r="2" fill="#6e3c14" opacity=".5"/>')
    write("cork", 60, 48, body, defs)


def aura():
    s = 280
    defs = (f'<radialGradient id="aura"><stop stop-color="{EMERALD[0]}" stop-opacity=".95"/>'
            f'<stop offset=".45" stop-color="{EMERALD[1]}" stop-opacity=".55"/>'
            f'<stop offset="1" stop-color="{EMERALD[1]}" stop-opacity="0"/></radialGradient>')
    rays = "".join(
        f'<path d="M{s / 2} {s / 2}L{s / 2 - 9} 10L{s / 2 + 9} 10Z" fill="{EMERALD[0]}" opacity=".35" '
        f'transform="rotate({a} {s / 2} {s / 2})"/>' for a in range(0, 360, 30))
    write("aura", s, s, f'<circle cx="{s / 2}" cy="{s / 2}" r="{s / 2}" fill="url(#aura)"/>{rays}', defs)


def crack():
    # The crack over a broken bottle's glass, and two shards that fall away.
    body = (f'<path d="M{CX - 8} {CY - 50}L{CX + 6} {CY - 22}L{CX - 10} {CY - 4}L{CX + 14} {CY + 24}L{CX + 2} {CY + 50}" '
            f'fill="none" stroke="#fff" stroke-width="5" stroke-linejoin="round"/>'
            f'<path d="M{CX + 6} {CY - 22}L{CX + 36} {CY - 30}M{CX - 10} {CY - 4}L{CX - 40} {CY + 8}'
            f'M{CX + 14} {CY + 24}L{CX + 44} {CY + 30}" fill="none" stroke="#fff" stroke-width="3.5" '
            f'stroke-linecap="round"/>'
            f'<path d="M{CX - 8} {CY - 50}L{CX + 6} {CY - 22}L{CX - 10} {CY - 4}L{CX + 14} {CY + 24}L{CX + 2} {CY + 50}" '
            f'fill="none" stroke="{DEEP[1]}" stroke-width="1.5" opacity=".6"/>')
    write("crack", BW, BH, body)
    shard = (f'<path d="M6 4L30 10L18 34Z" fill="#e8dcff" stroke="{DEEP[1]}" stroke-width="3" '
             f'stroke-linejoin="round"/><path d="M11 9L24 12" stroke="#fff" stroke-width="2"/>')
    write("shard", 36, 38, shard)


def row(name, glow):
    # A formula row's plank, nine-sliced at 60: violet glass with a gold rim; the playable one has an
    # emerald glow inside.
    w, h = 360, 300
    inner = vertical("inner", "#5a2a8a", "#3b1460") if glow else vertical("inner", "#3a1a5a", "#24103c")
    defs = (inner + vertical("rim", GOLD[0], GOLD[1], GOLD[2]) + blur("soft", w, h, 8)
            + f'<radialGradient id="light" cy=".55" r=".7"><stop stop-color="{EMERALD[1]}" stop-opacity=".45"/>'
              f'<stop offset="1" stop-color="{EMERALD[1]}" stop-opacity="0"/></radialGradient>')
    body = (f'<path d="{rounded(10, 16, w - 20, h - 22, 50)}" fill="#000" opacity=".35" filter="url(#soft)"/>'
            f'<path d="{rounded(8, 8, w - 16, h - 22, 48)}" fill="url(#rim)"/>'
            f'<path d="{rounded(18, 18, w - 36, h - 42, 38)}" fill="url(#inner)"/>')
    if glow:
        body += f'<path d="{rounded(18, 18, w - 36, h - 42, 38)}" fill="url(#light)"/>'
        body += (f'<path d="{rounded(18, 18, w - 36, h - 42, 38)}" fill="none" stroke="{EMERALD[0]}" '
                 f'stroke-width="3" opacity=".7"/>')
    body += (f'<path d="M60 26H{w - 60}" stroke="#fff" stroke-width="4" stroke-linecap="round" '
             f'opacity="{.35 if glow else .18}"/>')
    write(name, w, h, body, defs)


def slot():
    w, h = 140, 240
    defs = (vertical("cup", DEEP[2], DEEP[0]) + blur("soft", w, h, 4)
            + vertical("fill", EMERALD[0], EMERALD[1], EMERALD[2]))
    body = (f'<path d="{rounded(8, 12, w - 16, h - 20, 34)}" fill="url(#cup)" stroke="{VIOLET[1]}" stroke-width="4"/>'
            f'<path d="{rounded(18, 22, w - 36, h - 40, 26)}" fill="none" stroke="#000" stroke-opacity=".35" '
            f'stroke-width="6" filter="url(#soft)"/>'
            f'<ellipse cx="{w / 2}" cy="{h - 34}" rx="44" ry="10" fill="{VIOLET[1]}" opacity=".6"/>')
    write("slot", w, h, body, defs)
    glow = (f'<path d="{rounded(8, 12, w - 16, h - 20, 34)}" fill="url(#fill)" opacity=".85"/>'
            f'<path d="{rounded(8, 12, w - 16, h - 20, 34)}" fill="none" stroke="{EMERALD[0]}" stroke-width="5"/>'
            f'<path d="M28 30V{h - 40}" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity=".4"/>')
    write("slot_fill", w, h, glow, defs)


def shelf():
    w, h = 1080, 150
    defs = (vertical("plank", WOOD[0], WOOD[1], WOOD[2]) + blur("soft", w, h, 6)
            + '<filter id="grain" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">'
              '<feTurbulence type="fractalNoise" baseFrequency=".004 .12" numOctaves="3" seed="5"/>'
              '<feColorMatrix values="0 0 0 0 .25 0 0 0 0 .12 0 0 0 0 .04 0 0 0 -.6 .5"/>'
              '<feComposite in2="SourceAlpha" operator="in"/>'
              '<feMerge><feMergeNode in="SourceGraphic"/><feMergeNode/></feMerge></filter>')
    body = (f'<rect x="14" y="52" width="{w - 28}" height="70" rx="12" fill="#000" opacity=".45" filter="url(#soft)"/>'
            f'<rect x="8" y="36" width="{w - 16}" height="58" rx="14" fill="url(#plank)" filter="url(#grain)" '
            f'stroke="{WOOD[2]}" stroke-width="5"/>'
            f'<path d="M24 44H{w - 24}" stroke="#e0b080" stroke-width="5" stroke-linecap="round" opacity=".6"/>')
    # Brackets under the plank, and candle drips of emerald wax at the ends.
    for x in (120, w - 120):
        body += (f'<path d="M{x - 26} 92H{x + 26}L{x + 6} 140H{x - 6}Z" fill="{WOOD[1]}" stroke="{WOOD[2]}" '
                 f'stroke-width="5" stroke-linejoin="round"/>')
    write("shelf", w, h, body, defs)
    stand = (f'<ellipse cx="70" cy="22" rx="62" ry="16" fill="{EMERALD[1]}" opacity=".35"/>'
             f'<ellipse cx="70" cy="22" rx="44" ry="9" fill="{EMERALD[0]}" opacity=".45"/>')
    write("stand", 140, 44, stand)


def well():
    # The deep violet basin the rows scroll in, nine-sliced at 80, with a thin gold line.
    s = 300
    defs = vertical("basin", "#1a0a2e", "#2a1245") + blur("soft", s, s, 10)
    body = (f'<path d="{rounded(6, 6, s - 12, s - 12, 60)}" fill="url(#basin)" opacity=".86"/>'
            f'<path d="{rounded(6, 6, s - 12, s - 12, 60)}" fill="none" stroke="{GOLD[2]}" stroke-width="5"/>'
            f'<path d="{rounded(16, 16, s - 32, s - 32, 50)}" fill="none" stroke="#000" stroke-width="12" '
            f'opacity=".4" filter="url(#soft)"/>')
    write("well", s, s, body, defs)


def message():
    w, h = 300, 200
    defs = vertical("paper", PARCHMENT[0], PARCHMENT[1]) + blur("soft", w, h, 6)
    body = (f'<path d="{rounded(12, 18, w - 24, h - 26, 40)}" fill="#000" opacity=".35" filter="url(#soft)"/>'
            f'<path d="{rounded(8, 8, w - 16, h - 24, 40)}" fill="url(#paper)" stroke="{VIOLET[1]}" stroke-width="8"/>'
            f'<path d="{rounded(22, 22, w - 44, h - 52, 28)}" fill="none" stroke="{PARCHMENT[2]}" stroke-width="3" '
            f'stroke-dasharray="10 8" opacity=".7"/>')
    write("message", w, h, body, defs)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, colours in BREWS.items():
        liquid(name, colours)
    rainbow()
    bubbles()
    glass()
    cork()
    aura()
    crack()
    row("row", True)
    row("row_done", False)
    slot()
    shelf()
    well()
    message()


if __name__ == "__main__":
    main()
