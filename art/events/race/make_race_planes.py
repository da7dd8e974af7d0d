#!/usr/bin/env python3
"""The race's planes: one drawing in the player's red and the rivals' blue.

Run from the repository root; it writes art/sprites/events/race/plane_{red,blue}.svg. The propeller is its own
sprite (propeller.svg), so the plane's rig can spin it.
"""
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[3]
OUT = ROOT / "art/sprites/events/race"

# light, mid, dark and lip of the body; the stripe.
SKINS = {
    "red": ("#ff8a70", "#f0463a", "#b81f24", "#6e0d14", "#ffffff"),
    "blue": ("#8fd3ff", "#3a9af0", "#1d5fc0", "#0c2e66", "#ffe04a"),
}

PLANE = """<svg xmlns="http://www.w3.org/2000/svg" width="240" height="150" viewBox="0 0 240 150">
<defs>
<linearGradient id="body" x2="0" y2="1"><stop stop-color="{light}"/><stop offset=".45" stop-color="{mid}"/><stop offset="1" stop-color="{dark}"/></linearGradient>
<linearGradient id="wing" x2="0" y2="1"><stop stop-color="{mid}"/><stop offset="1" stop-color="{dark}"/></linearGradient>
<linearGradient id="glass" x2="0" y2="1"><stop stop-color="#e8fbff"/><stop offset="1" stop-color="#7cc8ee"/></linearGradient>
<linearGradient id="gloss" x2="0" y2="1"><stop stop-color="#fff" stop-opacity=".7"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>
<filter id="soft" filterUnits="userSpaceOnUse" x="0" y="0" width="240" height="150"><feGaussianBlur stdDeviation="4"/></filter>
</defs>
<ellipse cx="118" cy="138" rx="80" ry="7" fill="#000" opacity=".18" filter="url(#soft)"/>
<path d="M30 52L14 18Q12 10 22 12L58 54Z" fill="url(#wing)" stroke="{lip}" stroke-width="5" stroke-linejoin="round"/>
<path d="M96 70L74 30Q70 22 80 22L118 24Q126 25 128 32L136 70Z" fill="url(#wing)" stroke="{lip}" stroke-width="5" stroke-linejoin="round" opacity=".85"/>
<path d="M24 60Q24 44 44 44H170Q204 46 212 74Q204 102 170 104H60Q30 102 24 86Z" fill="url(#body)" stroke="{lip}" stroke-width="6" stroke-linejoin="round"/>
<path d="M40 62Q44 52 60 52H166Q190 54 198 66Q150 62 40 70Z" fill="url(#gloss)"/>
<path d="M30 80H206" stroke="{stripe}" stroke-width="9" stroke-linecap="round" opacity=".9"/>
<path d="M30 80H206" stroke="{lip}" stroke-width="2" opacity=".25" transform="translate(0 5)"/>
<path d="M118 50Q124 24 150 24Q168 26 172 50Z" fill="url(#glass)" stroke="{lip}" stroke-width="5" stroke-linejoin="round"/>
<path d="M128 44Q134 32 148 32" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity=".85"/>
<path d="M84 84L62 124Q58 132 68 132L112 130Q120 129 124 122L138 84Z" fill="url(#wing)" stroke="{lip}" stroke-width="6" stroke-linejoin="round"/>
<path d="M92 92L76 122" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity=".5"/>
<circle cx="60" cy="74" r="7" fill="#fff" stroke="{lip}" stroke-width="3"/>
<circle cx="84" cy="74" r="7" fill="#fff" stroke="{lip}" stroke-width="3"/>
<path d="M206 60Q222 62 224 74Q222 86 206 88Z" fill="#ffd84a" stroke="#8a5a00" stroke-width="5" stroke-linejoin="round"/>
<circle cx="218" cy="74" r="5" fill="#8a5a00"/>
</svg>
"""

PROPELLER = """<svg xmlns="http://www.w3.org/2000/svg" width="40" height="120" viewBox="0 0 40 120">
<defs>
<linearGradient id="blade" x2="1" y2="0"><stop stop-color="#fff" stop-opacity=".2"/><stop offset=".5" stop-color="#fff" stop-opacity=".85"/><stop offset="1" stop-color="#fff" stop-opacity=".2"/></linearGradient>
</defs>
<ellipse cx="20" cy="60" rx="12" ry="54" fill="url(#blade)" stroke="#5a6a7a" stroke-width="3" stroke-opacity=".5"/>
<ellipse cx="20" cy="60" rx="6" ry="46" fill="#d0dae4" opacity=".6"/>
</svg>
"""


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for name, (light, mid, dark, lip, stripe) in SKINS.items():
        svg = PLANE.format(light=light, mid=mid, dark=dark, lip=lip, stripe=stripe)
        (OUT / f"plane_{name}.svg").write_text(svg)
    (OUT / "propeller.svg").write_text(PROPELLER)


if __name__ == "__main__":
    main()
