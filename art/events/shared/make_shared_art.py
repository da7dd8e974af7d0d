#!/usr/bin/env python3
"""Draws what every event window shares into art/sprites/events/shared/: the frame and header of the
windows, the plates of a ranking row (the player's own one glows green), the rank plate, the state plate
of the home buttons, the prize plate, the help page's step card, and the chest in its eight skins
(recoloured from the kit's wooden chest). Run it after changing a colour here; the build bakes the SVGs."""
import re
import sys
from pathlib import Path

ART = Path(__file__).resolve().parent.parent.parent
sys.path.insert(0, str(ART))
import svgkit  # noqa: E402
from svgkit import blur  # noqa: E402

OUT = ART / "sprites" / "events" / "shared"
GLOSS = ('<linearGradient id="gloss" x2="0" y2="1"><stop stop-color="#fff" stop-opacity=".6"/>'
         '<stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>')
GRAIN = ('<filter id="grain" x="0" y="0" width="1" height="1" color-interpolation-filters="sRGB">'
         '<feTurbulence type="fractalNoise" baseFrequency=".01 .09" numOctaves="3" seed="3"/>'
         '<feColorMatrix values="0 0 0 0 .3 0 0 0 0 .13 0 0 0 0 0 .7 0 0 0 -.25"/>'
         '<feComposite in2="SourceAlpha" operator="in"/>'
         '<feMerge><feMergeNode in="SourceGraphic"/><feMergeNode/></feMerge></filter>')


def write(name, width, height, body, defs=""):
    svgkit.write(OUT, name, width, height, body, defs)


def frame():
    # The window's frame: dark wood with grain, a gold inlay and a cream field; nine-sliced at 96.
    s = 300
    defs = (f'<linearGradient id="wood" x2="0" y2="1"><stop stop-color="#a8612a"/><stop offset="1" '
            f'stop-color="#6e3710"/></linearGradient>'
            f'<linearGradient id="gold" x2="0" y2="1"><stop stop-color="#fff07a"/><stop offset=".5" '
            f'stop-color="#ffc21a"/><stop offset="1" stop-color="#e88a00"/></linearGradient>'
            f'<linearGradient id="field" x2="0" y2="1"><stop stop-color="#fff4dc"/><stop offset="1" '
            f'stop-color="#f2d8a8"/></linearGradient>{GRAIN}{blur("soft", s, s, 7)}')
    body = (f'<rect x="14" y="22" width="{s - 28}" height="{s - 30}" rx="62" fill="#000" opacity=".35" '
            f'filter="url(#soft)"/>'
            f'<rect x="12" y="16" width="{s - 24}" height="{s - 28}" rx="60" fill="#3e1d07"/>'
            f'<rect x="12" y="10" width="{s - 24}" height="{s - 30}" rx="60" fill="url(#wood)" filter="url(#grain)"/>'
            f'<rect x="22" y="18" width="{s - 44}" height="26" rx="13" fill="url(#gloss)" opacity=".5"/>'
            f'<rect x="44" y="42" width="{s - 88}" height="{s - 96}" rx="34" fill="url(#gold)"/>'
            f'<rect x="52" y="50" width="{s - 104}" height="{s - 112}" rx="28" fill="#8a4b1d"/>'
            f'<rect x="56" y="56" width="{s - 112}" height="{s - 120}" rx="26" fill="url(#field)"/>')
    write("frame", s, s, body, defs)


def header():
    # The header band that carries an event's scenery: white and grey so the layout tints it in the
    # event's colour, with a dark lip and a gloss; nine-sliced at 70.
    w, h = 400, 220
    defs = (f'<linearGradient id="body" x2="0" y2="1"><stop stop-color="#ffffff"/><stop offset="1" '
            f'stop-color="#bdbdbd"/></linearGradient>{GLOSS}{blur("soft", w, h, 6)}')
    body = (f'<rect x="10" y="22" width="{w - 20}" height="{h - 34}" rx="56" fill="#000" opacity=".3" '
            f'filter="url(#soft)"/>'
            f'<rect x="10" y="14" width="{w - 20}" height="{h - 30}" rx="56" fill="#5c5c5c"/>'
            f'<rect x="10" y="8" width="{w - 20}" height="{h - 34}" rx="56" fill="url(#body)"/>'
            f'<rect x="30" y="16" width="{w - 60}" height="52" rx="26" fill="url(#gloss)"/>')
    write("header", w, h, body, defs)


def row(name, top, bottom, rim, w=300, h=140):
    # A ranking row: a rounded plate with a rim and a soft shadow; nine-sliced at 44.
    defs = (f'<linearGradient id="body" x2="0" y2="1"><stop stop-color="{top}"/><stop offset="1" '
            f'stop-color="{bottom}"/></linearGradient>{GLOSS}{blur("soft", w, h, 4)}')
    body = (f'<rect x="8" y="14" width="{w - 16}" height="{h - 22}" rx="40" fill="#000" opacity=".22" '
            f'filter="url(#soft)"/>'
            f'<rect x="8" y="10" width="{w - 16}" height="{h - 22}" rx="40" fill="{rim}"/>'
            f'<rect x="8" y="6" width="{w - 16}" height="{h - 24}" rx="40" fill="{rim}"/>'
            f'<rect x="13" y="11" width="{w - 26}" height="{h - 34}" rx="35" fill="url(#body)"/>'
            f'<rect x="28" y="14" width="{w - 56}" height="22" rx="11" fill="url(#gloss)" opacity=".7"/>')
    write(name, w, h, body, defs)


def disc(name, top, bottom, rim, size=120):
    # A round plate: the rank number of the rows below the medals, and the buttons' badges.
    s = size
    r = s / 2 - 8
    defs = (f'<radialGradient id="body" cy=".3"><stop stop-color="{top}"/><stop offset="1" '
            f'stop-color="{bottom}"/></radialGradient>{GLOSS}{blur("soft", s, s, 3)}')
    body = (f'<circle cx="{s / 2}" cy="{s / 2 + 5}" r="{r}" fill="#000" opacity=".3" filter="url(#soft)"/>'
            f'<circle cx="{s / 2}" cy="{s / 2 + 3}" r="{r}" fill="{rim}"/>'
            f'<circle cx="{s / 2}" cy="{s / 2}" r="{r}" fill="{rim}"/>'
            f'<circle cx="{s / 2}" cy="{s / 2}" r="{r - 6}" fill="url(#body)"/>'
            f'<ellipse cx="{s / 2}" cy="{s / 2 - r / 2}" rx="{r * .6}" ry="{r * .3}" fill="url(#gloss)"/>')
    write(name, s, s, body, defs)


def plate(name, top, bottom, lip, w=240, h=84):
    # A small plate under a line of text (the home buttons' state line); nine-sliced at 36.
    defs = (f'<linearGradient id="body" x2="0" y2="1"><stop stop-color="{top}"/><stop offset="1" '
            f'stop-color="{bottom}"/></linearGradient>{GLOSS}')
    body = (f'<rect x="4" y="8" width="{w - 8}" height="{h - 12}" rx="{(h - 12) / 2}" fill="{lip}"/>'
            f'<rect x="4" y="4" width="{w - 8}" height="{h - 12}" rx="{(h - 12) / 2}" fill="url(#body)"/>'
            f'<rect x="18" y="8" width="{w - 36}" height="{(h - 12) * .35}" rx="10" fill="url(#gloss)" '
            f'opacity=".6"/>')
    write(name, w, h, body, defs)


# The chest's skins: body, lid, dark edges and trim, each as the kit's wooden chest paints them.
WOOD = {"body": ("#d98c45", "#a65a22"), "lid": ("#eaa55c", "#b86f2e"), "dark": ("#7a3f14", "#5a2c0c", "#9a5206")}
GOLD = ("#fff07a", "#ffc21a", "#e88a00", "#ffb000", "#ffe867")
SILVER = ("#ffffff", "#d7dde3", "#8a96a3", "#aab4be", "#eef2f5")
SKINS = {
    "purple": ({"body": ("#a768e0", "#6a2ea6"), "lid": ("#c08cf0", "#7d3fb8"),
                "dark": ("#4a1d78", "#341257", "#5b2592")}, GOLD),
    "red": ({"body": ("#e8584e", "#a8241f"), "lid": ("#f27f72", "#bb3a30"),
             "dark": ("#781512", "#560d0b", "#8e1b16")}, GOLD),
    "blue": ({"body": ("#4fa3e8", "#1f5ea8"), "lid": ("#79bdf2", "#2f74bd"),
              "dark": ("#123f78", "#0c2c57", "#174f92")}, GOLD),
    "normal": (WOOD, SILVER),
    "bolt": ({"body": ("#5f7188", "#35414f"), "lid": ("#7b8ea6", "#46556a"),
              "dark": ("#232b35", "#171c23", "#2c3642")}, GOLD),
    "gold": ({"body": ("#ffd24a", "#d48a00"), "lid": ("#ffe27a", "#e09a10"),
              "dark": ("#8a5200", "#6b3e00", "#a36200")}, SILVER),
    "metal": ({"body": ("#b9c3cc", "#76828e"), "lid": ("#d2dae1", "#8a96a2"),
               "dark": ("#47505a", "#333a42", "#56606b")}, GOLD),
    "wood": (WOOD, GOLD),
    # Zerevu Devi's final chest (violet with emerald trim); Ror Izev draws its own sky chest.
    "mystical": ({"body": ("#8e4fd6", "#4c1f8f"), "lid": ("#a874ea", "#5e2aa6"),
                  "dark": ("#2e1457", "#1f0d3d", "#3b1a6e")},
                 ("#b4ffd9", "#3fd98e", "#1fae6a", "#2cc47c", "#9cf5c8")),
}


def chests():
    for face in ("closed", "open"):
        source = (ART / "sprites" / "kit" / f"chest_{face}.svg").read_text()
        for skin, (colours, trim) in SKINS.items():
            table = {}
            for part in ("body", "lid", "dark"):
                for old, new in zip(WOOD[part], colours[part]):
                    table[old.lower()] = new
            for old, new in zip(GOLD, trim):
                table[old.lower()] = new
            text = re.sub(r"#[0-9a-fA-F]{6}\b", lambda m: table.get(m.group(0).lower(), m.group(0)), source)
            (OUT / f"chest_{skin}_{face}.svg").write_text(text)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    frame()
    header()
    row("row", "#fff6e2", "#f0d7a6", "#c9955a")
    row("row_me", "#e9ffc9", "#a8e07a", "#4f9a2c")
    disc("rank", "#ffe9c2", "#d9a566", "#8a4b1d")
    plate("state", "#6b3a16", "#43220a", "#2a1204")
    row("prize", "#fffaf0", "#f6e2bc", "#d2a86b")
    row("card", "#ffffff", "#f4e6c8", "#c9955a", 240, 240)
    chests()


if __name__ == "__main__":
    main()
