#!/usr/bin/env python3
"""Revez Ovede's workshop: the brass pin that rises from a collected screw, the gear, the bar's plaque,
the pegboard behind the ladder and the rail that joins its rungs.

Run from the repository root; it writes into art/sprites/events/quest_pin/.
"""
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[3]
OUT = ROOT / "art/sprites/events/quest_pin"

# A brass pin: a domed, slotted head on a short threaded shank.
PIN = """<svg xmlns="http://www.w3.org/2000/svg" width="160" height="200" viewBox="0 0 160 200">
<defs>
<radialGradient id="head" cx=".38" cy=".3" r=".8"><stop stop-color="#fff4c2"/><stop offset=".45" stop-color="#f2b83a"/><stop offset="1" stop-color="#a8610e"/></radialGradient>
<linearGradient id="shank" x2="1"><stop stop-color="#8a5410"/><stop offset=".35" stop-color="#f6cf6a"/><stop offset=".7" stop-color="#d08a1c"/><stop offset="1" stop-color="#7a4408"/></linearGradient>
<filter id="soft" filterUnits="userSpaceOnUse" x="0" y="0" width="160" height="200"><feGaussianBlur stdDeviation="4"/></filter>
</defs>
<ellipse cx="82" cy="186" rx="34" ry="8" fill="#000" opacity=".25" filter="url(#soft)"/>
<path d="M62 86H98V160L80 184L62 160Z" fill="url(#shank)" stroke="#5e3306" stroke-width="4" stroke-linejoin="round"/>
<g stroke="#6a3a08" stroke-width="4" stroke-linecap="round" opacity=".7">
<path d="M64 104L96 96"/><path d="M64 122L96 114"/><path d="M64 140L96 132"/><path d="M66 158L94 150"/>
</g>
<ellipse cx="80" cy="62" rx="66" ry="50" fill="#000" opacity=".28" filter="url(#soft)"/>
<ellipse cx="80" cy="56" rx="64" ry="48" fill="url(#head)" stroke="#6e3c06" stroke-width="6"/>
<path d="M46 56L114 56" stroke="#6e3c06" stroke-width="12" stroke-linecap="round"/>
<path d="M46 52L114 52" stroke="#ffe9a0" stroke-width="3" stroke-linecap="round" opacity=".6"/>
<path d="M34 40Q50 16 84 14" fill="none" stroke="#fff" stroke-width="8" stroke-linecap="round" opacity=".55"/>
</svg>
"""

# A cog of the workshop, in copper or steel.
GEAR = """<svg xmlns="http://www.w3.org/2000/svg" width="200" height="200" viewBox="0 0 200 200">
<defs>
<radialGradient id="face" cx=".4" cy=".35" r=".75"><stop stop-color="{light}"/><stop offset=".6" stop-color="{mid}"/><stop offset="1" stop-color="{dark}"/></radialGradient>
</defs>
<g transform="translate(100 100)">
{teeth}
<circle r="70" fill="url(#face)" stroke="{lip}" stroke-width="6"/>
<circle r="44" fill="none" stroke="{lip}" stroke-width="4" opacity=".5"/>
<circle r="22" fill="{lip}"/>
<circle r="14" fill="{dark}"/>
<path d="M-48 -30Q-30 -56 4 -60" fill="none" stroke="#fff" stroke-width="8" stroke-linecap="round" opacity=".45"/>
</g>
</svg>
"""


def gear(light, mid, dark, lip):
    teeth = []
    for i in range(10):
        teeth.append(
            f'<rect x="-16" y="-96" width="32" height="40" rx="6" fill="{mid}" stroke="{lip}" stroke-width="5" '
            f'transform="rotate({i * 36})"/>')
    return GEAR.format(light=light, mid=mid, dark=dark, lip=lip, teeth="\n".join(teeth))


# The home bar's plaque: a teal enamel board in a riveted brass rim. Drawn at 420 x 200 and sliced.
PLAQUE = """<svg xmlns="http://www.w3.org/2000/svg" width="420" height="200" viewBox="0 0 420 200">
<defs>
<linearGradient id="rim" x2="0" y2="1"><stop stop-color="#ffe08a"/><stop offset=".5" stop-color="#d9962a"/><stop offset="1" stop-color="#8c4f0c"/></linearGradient>
<linearGradient id="enamel" x2="0" y2="1"><stop stop-color="#3fb3b0"/><stop offset="1" stop-color="#1b6f78"/></linearGradient>
<filter id="soft" filterUnits="userSpaceOnUse" x="0" y="0" width="420" height="200"><feGaussianBlur stdDeviation="5"/></filter>
</defs>
<rect x="10" y="18" width="400" height="172" rx="46" fill="#000" opacity=".3" filter="url(#soft)"/>
<rect x="10" y="12" width="400" height="172" rx="46" fill="#5a2f06"/>
<rect x="10" y="6" width="400" height="170" rx="46" fill="url(#rim)"/>
<rect x="24" y="20" width="372" height="142" rx="34" fill="url(#enamel)" stroke="#12484e" stroke-width="4"/>
<rect x="40" y="28" width="340" height="30" rx="15" fill="#fff" opacity=".22"/>
<g fill="#fff2b8" stroke="#8c4f0c" stroke-width="2">
<circle cx="36" cy="90" r="6"/><circle cx="384" cy="90" r="6"/>
</g>
</svg>
"""

# Behind the ladder: a pegboard of warm board with rows of holes. Tiled.
PEGBOARD = """<svg xmlns="http://www.w3.org/2000/svg" width="120" height="120" viewBox="0 0 120 120">
<rect width="120" height="120" fill="#d9a86a"/>
<rect width="120" height="120" fill="#b87a3a" opacity=".25"/>
<g fill="#6b3d14" opacity=".55">
<circle cx="30" cy="30" r="7"/><circle cx="90" cy="30" r="7"/><circle cx="30" cy="90" r="7"/><circle cx="90" cy="90" r="7"/>
</g>
<g fill="#fff" opacity=".25">
<circle cx="31" cy="32" r="7"/><circle cx="91" cy="32" r="7"/><circle cx="31" cy="92" r="7"/><circle cx="91" cy="92" r="7"/>
</g>
</svg>
"""

# The rail between two rungs: a brass rod with a bolt at each end.
RAIL = """<svg xmlns="http://www.w3.org/2000/svg" width="40" height="120" viewBox="0 0 40 120">
<defs><linearGradient id="rod" x2="1"><stop stop-color="#7a4408"/><stop offset=".4" stop-color="#f6cf6a"/><stop offset="1" stop-color="#8a5410"/></linearGradient></defs>
<rect x="12" y="0" width="16" height="120" rx="6" fill="url(#rod)" stroke="#5e3306" stroke-width="3"/>
<circle cx="20" cy="60" r="9" fill="#d9962a" stroke="#5e3306" stroke-width="3"/>
</svg>
"""

# A rung of the ladder: a cream plate with a copper lip. Drawn at 320 x 160 and sliced.
RUNG = """<svg xmlns="http://www.w3.org/2000/svg" width="320" height="160" viewBox="0 0 320 160">
<defs>
<linearGradient id="body" x2="0" y2="1"><stop stop-color="{light}"/><stop offset="1" stop-color="{dark}"/></linearGradient>
<filter id="soft" filterUnits="userSpaceOnUse" x="0" y="0" width="320" height="160"><feGaussianBlur stdDeviation="4"/></filter>
</defs>
<rect x="8" y="16" width="304" height="136" rx="42" fill="#000" opacity=".25" filter="url(#soft)"/>
<rect x="8" y="10" width="304" height="136" rx="42" fill="{lip}"/>
<rect x="8" y="6" width="304" height="132" rx="42" fill="url(#body)" stroke="{rim}" stroke-width="5"/>
<rect x="30" y="16" width="260" height="26" rx="13" fill="#fff" opacity=".4"/>
<g fill="{lip}" opacity=".6"><circle cx="30" cy="72" r="6"/><circle cx="290" cy="72" r="6"/></g>
</svg>
"""


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    (OUT / "pin.svg").write_text(PIN)
    (OUT / "gear_copper.svg").write_text(gear("#ffd2a0", "#d9803a", "#8a4414", "#5a2a08"))
    (OUT / "gear_steel.svg").write_text(gear("#ffffff", "#a9bcc8", "#5f7482", "#33434e"))
    (OUT / "plaque.svg").write_text(PLAQUE)
    (OUT / "pegboard.svg").write_text(PEGBOARD)
    (OUT / "rail.svg").write_text(RAIL)
    (OUT / "rung.svg").write_text(RUNG.format(light="#fff8e6", dark="#f1dcb0", rim="#fffaf0", lip="#b06a2a"))
    (OUT / "rung_current.svg").write_text(RUNG.format(light="#dcfbf6", dark="#9fe3da", rim="#f4fffd", lip="#1f7f84"))
    (OUT / "rung_chest.svg").write_text(RUNG.format(light="#fff1b8", dark="#ffd063", rim="#fff9dc", lip="#b35c00"))


if __name__ == "__main__":
    main()
