#!/usr/bin/env python3
"""The race's place badges (gold, silver, bronze), its two line backgrounds and its sky.

Run from the repository root; it writes into art/sprites/events/race/.
"""
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[3]
OUT = ROOT / "art/sprites/events/race"

# light, mid, dark, lip and ribbon of each place.
MEDALS = [
    ("#fff3a0", "#ffc21a", "#e08a00", "#8a4a00", "#e0414f"),
    ("#ffffff", "#c9d3dd", "#8c99a6", "#46525e", "#3a8ee8"),
    ("#ffd2a8", "#e08a4a", "#a85a24", "#5a2c0c", "#3fae4a"),
]

BADGE = """<svg xmlns="http://www.w3.org/2000/svg" width="120" height="130" viewBox="0 0 120 130">
<defs>
<radialGradient id="face" cx=".4" cy=".3" r=".8"><stop stop-color="{light}"/><stop offset=".55" stop-color="{mid}"/><stop offset="1" stop-color="{dark}"/></radialGradient>
<filter id="soft" filterUnits="userSpaceOnUse" x="0" y="0" width="120" height="130"><feGaussianBlur stdDeviation="3"/></filter>
</defs>
<path d="M34 70L22 118L42 108L52 126L62 78Z" fill="{ribbon}" stroke="#00000055" stroke-width="3" stroke-linejoin="round"/>
<path d="M86 70L98 118L78 108L68 126L58 78Z" fill="{ribbon}" stroke="#00000055" stroke-width="3" stroke-linejoin="round"/>
<circle cx="60" cy="58" r="48" fill="#000" opacity=".25" filter="url(#soft)"/>
<circle cx="60" cy="54" r="46" fill="url(#face)" stroke="{lip}" stroke-width="6"/>
<circle cx="60" cy="54" r="34" fill="none" stroke="{lip}" stroke-width="3" opacity=".35"/>
<path d="M30 40Q40 18 66 16" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round" opacity=".6"/>
<text x="60" y="74" text-anchor="middle" font-family="DejaVu Sans" font-weight="bold" font-size="54"
      fill="#fff" stroke="{lip}" stroke-width="6" paint-order="stroke">{number}</text>
</svg>
"""

# A line of the race window: the player's warm, the rivals' cool. Drawn at 300 x 150 and sliced.
LINE = """<svg xmlns="http://www.w3.org/2000/svg" width="300" height="150" viewBox="0 0 300 150">
<defs>
<linearGradient id="fill" x2="0" y2="1"><stop stop-color="{light}"/><stop offset="1" stop-color="{dark}"/></linearGradient>
<filter id="soft" filterUnits="userSpaceOnUse" x="0" y="0" width="300" height="150"><feGaussianBlur stdDeviation="4"/></filter>
</defs>
<rect x="8" y="14" width="284" height="128" rx="40" fill="#000" opacity=".22" filter="url(#soft)"/>
<rect x="8" y="8" width="284" height="128" rx="40" fill="{lip}"/>
<rect x="8" y="4" width="284" height="124" rx="40" fill="url(#fill)" stroke="{rim}" stroke-width="5"/>
<rect x="28" y="14" width="244" height="30" rx="15" fill="#fff" opacity=".35"/>
</svg>
"""

SKY = """<svg xmlns="http://www.w3.org/2000/svg" width="880" height="1200" viewBox="0 0 880 1200">
<defs>
<linearGradient id="sky" x2="0" y2="1"><stop stop-color="#4aa8f0"/><stop offset=".6" stop-color="#8fd0fa"/><stop offset="1" stop-color="#ffe3b0"/></linearGradient>
<radialGradient id="sun" cx=".5" cy=".5" r=".5"><stop stop-color="#fff8d0"/><stop offset=".5" stop-color="#ffe37a" stop-opacity=".7"/><stop offset="1" stop-color="#ffe37a" stop-opacity="0"/></radialGradient>
<linearGradient id="hill1" x2="0" y2="1"><stop stop-color="#8fd46a"/><stop offset="1" stop-color="#4fa040"/></linearGradient>
<linearGradient id="hill2" x2="0" y2="1"><stop stop-color="#6cc25a"/><stop offset="1" stop-color="#2f8a3a"/></linearGradient>
<filter id="blur" filterUnits="userSpaceOnUse" x="0" y="0" width="880" height="1200"><feGaussianBlur stdDeviation="6"/></filter>
</defs>
<rect width="880" height="1200" rx="36" fill="url(#sky)"/>
<circle cx="700" cy="170" r="150" fill="url(#sun)"/>
<g fill="#fff" opacity=".9">
<path d="M80 250a40 40 0 0 1 70-26a50 50 0 0 1 90 10a34 34 0 0 1 10 66H90a40 40 0 0 1-10-50Z"/>
<path d="M560 430a30 30 0 0 1 52-20a38 38 0 0 1 68 8a26 26 0 0 1 8 50H570a30 30 0 0 1-10-38Z" opacity=".8"/>
<path d="M160 700a26 26 0 0 1 46-17a32 32 0 0 1 58 7a22 22 0 0 1 6 42H168a26 26 0 0 1-8-32Z" opacity=".7"/>
</g>
<g opacity=".55" filter="url(#blur)" fill="#fff"><ellipse cx="440" cy="900" rx="420" ry="40"/></g>
<path d="M0 1010Q180 930 360 990T720 980T880 960V1164Q880 1200 844 1200H36Q0 1200 0 1164Z" fill="url(#hill1)"/>
<path d="M0 1090Q220 1030 440 1080T880 1060V1164Q880 1200 844 1200H36Q0 1200 0 1164Z" fill="url(#hill2)"/>
<path d="M300 1130H880" stroke="#fff" stroke-width="10" stroke-dasharray="40 30" opacity=".6"/>
</svg>
"""

# The result screen's race banner: a sky strip, sliced.
BANNER = """<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200" viewBox="0 0 300 200">
<defs>
<linearGradient id="sky" x2="0" y2="1"><stop stop-color="#5cb4f4"/><stop offset="1" stop-color="#2c7fd6"/></linearGradient>
<filter id="soft" filterUnits="userSpaceOnUse" x="0" y="0" width="300" height="200"><feGaussianBlur stdDeviation="5"/></filter>
</defs>
<rect x="10" y="18" width="280" height="174" rx="44" fill="#000" opacity=".3" filter="url(#soft)"/>
<rect x="10" y="12" width="280" height="174" rx="44" fill="#0f3f80"/>
<rect x="10" y="6" width="280" height="170" rx="44" fill="url(#sky)" stroke="#ffffff" stroke-width="6"/>
<rect x="34" y="18" width="232" height="36" rx="18" fill="#fff" opacity=".3"/>
</svg>
"""

# One dash of a racer's track, tiled along the line.
DASH = """<svg xmlns="http://www.w3.org/2000/svg" width="48" height="16" viewBox="0 0 48 16">
<rect x="6" y="4" width="28" height="8" rx="4" fill="#ffffff" opacity=".85"/>
</svg>
"""

# The glow behind a badge of a racer that has reached the target.
AURA = """<svg xmlns="http://www.w3.org/2000/svg" width="240" height="240" viewBox="0 0 240 240">
<defs><radialGradient id="g" cx=".5" cy=".5" r=".5"><stop stop-color="#fff8c0"/><stop offset=".45" stop-color="#ffd84a" stop-opacity=".8"/><stop offset="1" stop-color="#ffd84a" stop-opacity="0"/></radialGradient></defs>
<circle cx="120" cy="120" r="120" fill="url(#g)"/>
<g fill="#fff7c4" opacity=".9">
<path d="M120 0L132 100L120 120L108 100Z"/><path d="M120 240L132 140L120 120L108 140Z"/>
<path d="M0 120L100 108L120 120L100 132Z"/><path d="M240 120L140 108L120 120L140 132Z"/>
</g>
</svg>
"""


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for place, (light, mid, dark, lip, ribbon) in enumerate(MEDALS):
        svg = BADGE.format(light=light, mid=mid, dark=dark, lip=lip, ribbon=ribbon, number=place + 1)
        (OUT / f"badge_{place + 1}.svg").write_text(svg)
    lines = {
        "line_me": dict(light="#ffe9a8", dark="#ffc766", rim="#fff6d8", lip="#c27a1a"),
        "line_rival": dict(light="#e6f5ff", dark="#b8dcf7", rim="#ffffff", lip="#5a8fc0"),
    }
    for name, colours in lines.items():
        (OUT / f"{name}.svg").write_text(LINE.format(**colours))
    (OUT / "sky.svg").write_text(SKY)
    (OUT / "banner.svg").write_text(BANNER)
    (OUT / "dash.svg").write_text(DASH)
    (OUT / "aura.svg").write_text(AURA)


if __name__ == "__main__":
    main()
