#!/usr/bin/env python3
"""The race's three chests (gold, metal, wood), drawn from the kit's chest in new finishes.

Run from the repository root; it writes art/sprites/events/race/chest_<finish>_{closed,open}.svg. The kit's
chest is the one shape every chest of the game shares, so a change to it reaches these when this runs again.
"""
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[3]
KIT = ROOT / "art/sprites/kit"
OUT = ROOT / "art/sprites/events/race"

# For each finish: the body and lid gradients, the bands' gradients, and the outline and rivet colours.
FINISHES = {
    "gold": {
        "wood": ("#ffd95a", "#d98a10"),
        "lid": ("#ffe98a", "#e59a1a"),
        "gold": ("#fff07a", "#ffc21a", "#e88a00"),
        "goldv": ("#c0203a", "#ff6a7a", "#a01830"),
        "outline": "#7a3a00",
        "band": "#7a1020",
        "inside": "#7a4a00",
    },
    "metal": {
        "wood": ("#9fb4c8", "#5d7389"),
        "lid": ("#bccbd9", "#6f8599"),
        "gold": ("#fff07a", "#ffc21a", "#e88a00"),
        "goldv": ("#ffb000", "#ffe867", "#e88a00"),
        "outline": "#2b3a4a",
        "band": "#9a5206",
        "inside": "#2b3a4a",
    },
    "wood": {
        "wood": ("#c9864a", "#8a4a1c"),
        "lid": ("#d9985a", "#9a5a26"),
        "gold": ("#fff07a", "#ffc21a", "#e88a00"),
        "goldv": ("#7d8892", "#dde3e9", "#6d7883"),
        "outline": "#4a240a",
        "band": "#4d5660",
        "inside": "#3b1f0d",
    },
}


# Where the stops of each gradient sit, as in the kit's chest.
OFFSETS = {"wood": ("0", "1"), "lid": ("0", "1"), "gold": ("0", ".5", "1"), "goldv": ("0", ".35", "1")}


def stops(gradient, colours):
    return "".join(f'<stop offset="{o}" stop-color="{c}"/>' for o, c in zip(OFFSETS[gradient], colours))


def refinish(svg, finish):
    for gradient in ("wood", "lid", "gold", "goldv"):
        svg = re.sub(
            rf'(<linearGradient id="{gradient}"[^>]*>).*?(</linearGradient>)',
            lambda m: m.group(1) + stops(gradient, finish[gradient]) + m.group(2),
            svg,
            count=1,
        )
    svg = svg.replace("#5a2c0c", finish["outline"]).replace("#9a5206", finish["band"])
    svg = svg.replace("#b86f00", finish["band"]).replace("#3b1f0d", finish["inside"])
    svg = svg.replace("#4a230a", finish["inside"]).replace("#7a3f14", finish["outline"])
    return svg


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for state in ("closed", "open"):
        source = (KIT / f"chest_{state}.svg").read_text()
        for name, finish in FINISHES.items():
            (OUT / f"chest_{name}_{state}.svg").write_text(refinish(source, finish))


if __name__ == "__main__":
    main()
