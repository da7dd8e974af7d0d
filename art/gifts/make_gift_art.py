#!/usr/bin/env python3
"""Draws the gift windows' own sprites into art/sprites/gifts/: the calendar's three day cards (still to
come, today's glowing one, claimed), the claimed tick, and the online gifts' box stand and claim glow.
Run it after changing a colour here; the build bakes the SVGs."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import svgkit  # noqa: E402
from svgkit import blur  # noqa: E402,F401

OUT = Path(__file__).resolve().parent.parent / "sprites" / "gifts"
GLOSS = ('<linearGradient id="gloss" x2="0" y2="1"><stop stop-color="#fff" stop-opacity=".6"/>'
         '<stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>')


def write(name, width, height, body, defs=""):
    svgkit.write(OUT, name, width, height, body, defs)


def card(name, top, bottom, lip, rim, halo=None):
    # A rounded card with a dark lip and a soft shadow; today's card also glows around its edge.
    w, h, m = 200, 240, 24
    defs = (f'<linearGradient id="body" x2="0" y2="1"><stop stop-color="{top}"/><stop offset="1" '
            f'stop-color="{bottom}"/></linearGradient>{GLOSS}{blur("soft", w, h, 6)}{blur("halo", w, h, 9)}')
    body = ""
    if halo:
        body += f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="40" fill="{halo}" filter="url(#halo)"/>'
    body += (f'<rect x="{m}" y="{m + 8}" width="{w - 2 * m}" height="{h - 2 * m}" rx="30" fill="#000" '
             f'opacity=".25" filter="url(#soft)"/>'
             f'<rect x="{m}" y="{m + 4}" width="{w - 2 * m}" height="{h - 2 * m}" rx="30" fill="{lip}"/>'
             f'<rect x="{m}" y="{m}" width="{w - 2 * m}" height="{h - 2 * m - 6}" rx="30" fill="{rim}"/>'
             f'<rect x="{m + 6}" y="{m + 6}" width="{w - 2 * m - 12}" height="{h - 2 * m - 18}" rx="25" '
             f'fill="url(#body)"/>'
             f'<rect x="{m + 14}" y="{m + 10}" width="{w - 2 * m - 28}" height="34" rx="17" fill="url(#gloss)"/>')
    write(name, w, h, body, defs)


def tick():
    s = 120
    defs = (f'<linearGradient id="body" x2="0" y2="1"><stop stop-color="#7fe35a"/><stop offset="1" '
            f'stop-color="#2f9e2a"/></linearGradient>{GLOSS}{blur("soft", s, s, 4)}')
    body = (f'<circle cx="60" cy="66" r="48" fill="#000" opacity=".3" filter="url(#soft)"/>'
            f'<circle cx="60" cy="62" r="48" fill="#1d6b1d"/><circle cx="60" cy="58" r="48" fill="#fff"/>'
            f'<circle cx="60" cy="58" r="42" fill="url(#body)"/>'
            f'<ellipse cx="60" cy="38" rx="30" ry="16" fill="url(#gloss)"/>'
            f'<path d="M36 60L53 77L86 42" fill="none" stroke="#1d6b1d" stroke-width="16" stroke-linecap="round" '
            f'stroke-linejoin="round" transform="translate(0 3)"/>'
            f'<path d="M36 60L53 77L86 42" fill="none" stroke="#fff" stroke-width="13" stroke-linecap="round" '
            f'stroke-linejoin="round"/>')
    write("tick", s, s, body, defs)


def stand():
    # The round plate a gift box stands on along the progress bar.
    s = 180
    defs = (f'<radialGradient id="body" cy=".35"><stop stop-color="#fff6d8"/><stop offset="1" '
            f'stop-color="#e9c77e"/></radialGradient>{GLOSS}{blur("soft", s, s, 5)}')
    body = (f'<circle cx="90" cy="98" r="74" fill="#000" opacity=".3" filter="url(#soft)"/>'
            f'<circle cx="90" cy="94" r="74" fill="#8a4b1d"/><circle cx="90" cy="89" r="74" fill="#c9852f"/>'
            f'<circle cx="90" cy="89" r="66" fill="url(#body)"/>'
            f'<ellipse cx="90" cy="52" rx="44" ry="20" fill="url(#gloss)"/>')
    write("stand", s, s, body, defs)


def glow():
    # Warm rays behind a gift that can be claimed.
    s = 260
    c = s / 2
    rays = "".join(f'<path d="M{c} {c}L{c - 16} 6L{c + 16} 6Z" transform="rotate({a} {c} {c})"/>'
                   for a in range(0, 360, 30))
    defs = (f'<radialGradient id="fade"><stop offset=".2" stop-color="#fff3a0" stop-opacity="1"/>'
            f'<stop offset="1" stop-color="#ffd34d" stop-opacity="0"/></radialGradient>')
    body = (f'<g fill="url(#fade)" opacity=".85">{rays}</g>'
            f'<circle cx="{c}" cy="{c}" r="{c * 0.55}" fill="url(#fade)"/>')
    write("glow", s, s, body, defs)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    card("cell_later", "#fff4dc", "#f1d9a8", "#a5652c", "#d49a55")
    card("cell_today", "#ffe680", "#ffb52e", "#a0520e", "#fff3b0", halo="#fff07a")
    card("cell_claimed", "#d9f2c4", "#a8d98a", "#4e8a33", "#86c062")
    tick()
    stand()
    glow()


if __name__ == "__main__":
    main()
