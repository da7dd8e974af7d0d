#!/usr/bin/env python3
"""Draws the profile's own sprites into art/sprites/profile/ and lists its stock sprites.

Drawn here: the six avatar frames (rounded tiles with a see-through middle, in the kit's glossy style), the
soft tile behind every avatar, the selection marks of the grids, the grid cells, and the four gift boxes
of the cup event (gold, silver, bronze, and a blue one for every later place).

Listed in art/stock.txt, between the profile's marker lines (rewritten each run): the avatars (friendly
animal faces), the three medals, the rename pencil, and one flag for every country of the catalogue. The catalogue of
countries, data/profile/countries.json, is written from the system's table of ISO 3166 countries: every
country that has a flag in the stock set, with its English name in upper case. Territories whose flag is
the very same picture as another country's are left out, so that a flag names one country. Run it after
changing anything here; the build bakes the SVGs."""
import json
import sys
import unicodedata
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import svgkit  # noqa: E402
from svgkit import blur  # noqa: E402

ART = Path(__file__).resolve().parent.parent
ROOT = ART.parent
OUT = ART / "sprites" / "profile"
STOCK = ART / "stock.txt"
FLAGS = ROOT / "node_modules" / "circle-flags" / "flags"
ISO = Path("/usr/share/iso-codes/json/iso_3166-1.json")

BEGIN = "# Profile: avatars, medals and the country flags (written by art/profile/make_profile_art.py)"
END = "# End of the profile's sprites"

# Avatar id order is the catalogue's: the fox, the face of the game, is avatar 0.
AVATARS = ["fox", "cat-face", "dog-face", "panda", "koala", "rabbit-face", "bear", "frog", "tiger-face",
           "lion", "monkey-face", "hamster", "mouse-face", "pig-face", "cow-face", "wolf", "polar-bear",
           "unicorn"]

# Flags that are the same picture as another country's: the country keeps it, the territory goes.
SHARED_FLAGS = {"bv", "sj", "um", "hm"}
# Names the game shows and keys with differently from the table: no full stops, which the online
# leaderboard's keys cannot hold.
RENAMED = {"vi": "US VIRGIN ISLANDS"}

GLOSS = ('<linearGradient id="gloss" x2="0" y2="1"><stop stop-color="#fff" stop-opacity=".65"/>'
         '<stop offset="1" stop-color="#fff" stop-opacity=".05"/></linearGradient>')

# Frame looks: rim top, rim bottom, lip, inner edge. Frame 0 is everyone's; 1 comes with the season pass.
FRAMES = [
    ("#ffb36b", "#ff7a1f", "#a8430a", "#ffd8a8"),  # 0 orange, as on the home screen
    ("#ffe978", "#f5a50f", "#8f5400", "#fff4b8"),  # 1 gold, with a crown
    ("#f4f7fb", "#a9b6c6", "#56657a", "#ffffff"),  # 2 silver
    ("#9be63c", "#36a51c", "#1d5e0c", "#d6ffa8"),  # 3 leafy green
    ("#d6a2ff", "#8a45e6", "#4b1c8a", "#f0dcff"),  # 4 royal purple, with gems
    ("#7fd8ff", "#2486e8", "#0f4f94", "#d4f3ff"),  # 5 ice blue, with stars
]

GIFTS = [
    ("#ffe04a", "#ffa216", "#a35a00", "#e63a34"),  # place 1
    ("#f4f7fb", "#aab7c8", "#56657a", "#2486e8"),  # place 2
    ("#f3b77c", "#c2722f", "#6e3810", "#46b81e"),  # place 3
    ("#8fd6ff", "#3a8fe0", "#174f8f", "#ffcf3a"),  # every later place
]


def write(name, width, height, body, defs=""):
    svgkit.write(OUT, name, width, height, body, defs)


def rounded(x, y, w, h, r):
    return (f'M{x + r} {y}H{x + w - r}A{r} {r} 0 0 1 {x + w} {y + r}V{y + h - r}A{r} {r} 0 0 1 {x + w - r} {y + h}'
            f'H{x + r}A{r} {r} 0 0 1 {x} {y + h - r}V{y + r}A{r} {r} 0 0 1 {x + r} {y}Z')


def star(cx, cy, r, fill):
    import math
    points = []
    for i in range(10):
        a = math.pi / 5 * i - math.pi / 2
        rr = r if i % 2 == 0 else r * 0.45
        points.append(f"{cx + rr * math.cos(a):.1f},{cy + rr * math.sin(a):.1f}")
    return f'<polygon points="{" ".join(points)}" fill="{fill}" stroke="#fff" stroke-width="2" stroke-opacity=".6"/>'


def frame(index, top, bottom, lip, edge):
    # 200 x 200 with the hole 132 wide in the middle: the avatar (130) shows through it, the rim covers its
    # tile's edge. The even-odd rule cuts the hole.
    size = 200
    outer = rounded(14, 12, 172, 172, 46)
    hole = rounded(38, 36, 124, 124, 30)
    defs = (f'<linearGradient id="rim" x2="0" y2="1"><stop stop-color="{top}"/><stop offset="1" '
            f'stop-color="{bottom}"/></linearGradient>{GLOSS}{blur("soft", size, size, 5)}')
    body = [
        f'<path d="{rounded(14, 20, 172, 172, 46)}{hole}" fill="#000" opacity=".3" fill-rule="evenodd" '
        f'filter="url(#soft)"/>',
        f'<path d="{rounded(14, 18, 172, 172, 46)}{hole}" fill="{lip}" fill-rule="evenodd"/>',
        f'<path d="{outer}{hole}" fill="url(#rim)" fill-rule="evenodd"/>',
        f'<path d="{rounded(20, 17, 160, 40, 20)}" fill="url(#gloss)" opacity=".8"/>',
        f'<path d="{rounded(36, 34, 128, 128, 32)}{hole}" fill="{edge}" opacity=".7" fill-rule="evenodd"/>',
        f'<path d="{rounded(38, 36, 124, 124, 30)}" fill="none" stroke="{lip}" stroke-width="3" opacity=".6"/>',
    ]
    if index == 1:
        # The season pass's crown on the top edge.
        body.append('<path d="M62 30L70 2L88 20L100 0L112 20L130 2L138 30Z" fill="#ffd23a" stroke="#8f5400" '
                    'stroke-width="4" stroke-linejoin="round"/>'
                    '<circle cx="100" cy="18" r="6" fill="#e63a34"/><circle cx="75" cy="22" r="4" fill="#2486e8"/>'
                    '<circle cx="125" cy="22" r="4" fill="#2486e8"/>')
    if index == 3:
        # Leaves at two corners.
        for cx, cy, turn in ((34, 30, -40), (166, 170, 140)):
            body.append(f'<g transform="translate({cx} {cy}) rotate({turn})"><ellipse rx="20" ry="10" fill="#46b81e" '
                        f'stroke="#1d5e0c" stroke-width="3"/><path d="M-18 0H18" stroke="#1d5e0c" stroke-width="2"/></g>')
    if index == 4:
        for cx, cy in ((100, 20), (100, 176), (22, 98), (178, 98)):
            body.append(f'<path d="M{cx} {cy - 11}L{cx + 10} {cy}L{cx} {cy + 11}L{cx - 10} {cy}Z" fill="#ff5fa8" '
                        f'stroke="#fff" stroke-width="2.5"/>')
    if index == 5:
        for cx, cy, r in ((32, 28, 14), (170, 30, 10), (170, 168, 14)):
            body.append(star(cx, cy, r, "#fff7b0"))
    write(f"frame_{index}", size, size, "".join(body), defs)


def avatar_back():
    # The soft sky tile every avatar sits on, inside its frame.
    size = 140
    defs = ('<radialGradient id="sky" cx=".5" cy=".3" r=".8"><stop stop-color="#fffaf0"/><stop offset="1" '
            'stop-color="#ffd9a3"/></radialGradient>')
    write("ava_back", size, size, f'<path d="{rounded(2, 2, 136, 136, 34)}" fill="url(#sky)"/>', defs)


def cell(name, w, h, radius, fill_top, fill_bottom, rim):
    defs = (f'<linearGradient id="body" x2="0" y2="1"><stop stop-color="{fill_top}"/><stop offset="1" '
            f'stop-color="{fill_bottom}"/></linearGradient>')
    body = (f'<path d="{rounded(3, 5, w - 6, h - 8, radius)}" fill="{rim}" opacity=".55"/>'
            f'<path d="{rounded(3, 3, w - 6, h - 8, radius)}" fill="url(#body)" stroke="{rim}" stroke-width="3"/>')
    write(name, w, h, body, defs)


def select_mark(name, w, h, radius):
    # A bright ring with a soft glow, under the picked cell.
    defs = blur("glow", w, h, 6)
    body = (f'<path d="{rounded(10, 10, w - 20, h - 20, radius)}" fill="none" stroke="#ffe14a" stroke-width="12" '
            f'filter="url(#glow)"/>'
            f'<path d="{rounded(12, 12, w - 24, h - 24, radius - 2)}" fill="none" stroke="#fff8c0" stroke-width="6"/>'
            f'<path d="{rounded(16, 16, w - 32, h - 32, radius - 4)}" fill="none" stroke="#46b81e" stroke-width="5"/>')
    write(name, w, h, body, defs)


def gift(index, top, bottom, lip, ribbon):
    size = 160
    defs = (f'<linearGradient id="box" x2="0" y2="1"><stop stop-color="{top}"/><stop offset="1" '
            f'stop-color="{bottom}"/></linearGradient>{GLOSS}{blur("soft", size, size, 5)}')
    body = (f'<ellipse cx="80" cy="146" rx="60" ry="10" fill="#000" opacity=".25" filter="url(#soft)"/>'
            f'<path d="{rounded(24, 66, 112, 80, 14)}" fill="{lip}"/>'
            f'<path d="{rounded(24, 62, 112, 78, 14)}" fill="url(#box)"/>'
            f'<path d="{rounded(16, 44, 128, 32, 12)}" fill="{lip}"/>'
            f'<path d="{rounded(16, 40, 128, 30, 12)}" fill="url(#box)"/>'
            f'<path d="{rounded(22, 43, 116, 12, 6)}" fill="url(#gloss)"/>'
            f'<rect x="70" y="40" width="20" height="104" fill="{ribbon}"/>'
            f'<path d="M80 40C60 10 34 18 44 34C50 44 70 42 80 40Z" fill="{ribbon}" stroke="#fff" stroke-width="3" '
            f'stroke-opacity=".5"/>'
            f'<path d="M80 40C100 10 126 18 116 34C110 44 90 42 80 40Z" fill="{ribbon}" stroke="#fff" '
            f'stroke-width="3" stroke-opacity=".5"/>'
            f'<circle cx="80" cy="40" r="9" fill="{ribbon}" stroke="#fff" stroke-width="3" stroke-opacity=".6"/>')
    write(f"gift_{index}", size, size, body, defs)


def countries():
    table = json.loads(ISO.read_text())["3166-1"]
    have = {p.stem for p in FLAGS.glob("*.svg")}
    rows = []
    for entry in table:
        code = entry["alpha_2"].lower()
        if code not in have or code in SHARED_FLAGS:
            continue
        name = RENAMED.get(code, entry.get("common_name") or entry["name"]).upper()
        rows.append({"code": entry["alpha_2"], "name": name, "flag": f"flags/{code}"})
    # Alphabetical as a reader expects it: accents do not move a name (Åland sorts with the other A's).
    rows.sort(key=lambda row: "".join(c for c in unicodedata.normalize("NFD", row["name"])
                                      if not unicodedata.combining(c)))
    return rows


def stock_block(rows):
    lines = [BEGIN]
    for i, face in enumerate(AVATARS):
        lines.append(f"profile/ava_{i} fluentui-emoji/icons/modern/{face}.svg 192x192")
    for place, word in enumerate(("1st", "2nd", "3rd")):
        lines.append(f"profile/medal_{place} fluentui-emoji/icons/modern/{word}-place-medal.svg 128x128")
    lines.append("profile/pencil fluentui-emoji/icons/modern/pencil.svg 96x96")
    for row in rows:
        lines.append(f"{row['flag']} circle-flags/flags/{row['flag'][6:]}.svg 128x128")
    lines.append(END)
    return lines


def rewrite_stock(block):
    kept, inside = [], False
    for line in STOCK.read_text().splitlines():
        if line == BEGIN:
            inside = True
        elif line == END:
            inside = False
        elif not inside and not line.startswith("flags/"):
            kept.append(line)
    STOCK.write_text("\n".join(kept + block) + "\n")


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for i, colours in enumerate(FRAMES):
        frame(i, *colours)
    for i, colours in enumerate(GIFTS):
        gift(i, *colours)
    avatar_back()
    cell("cell", 140, 140, 30, "#fff6e2", "#f5dcb0", "#d9a766")
    cell("cell_flag", 200, 122, 36, "#fff6e2", "#f5dcb0", "#d9a766")
    select_mark("select", 176, 176, 44)
    select_mark("select_flag", 232, 152, 52)
    rows = countries()
    rewrite_stock(stock_block(rows))
    (ROOT / "data" / "profile").mkdir(parents=True, exist_ok=True)
    lines = ",\n".join("  " + json.dumps(row, ensure_ascii=False) for row in rows)
    (ROOT / "data" / "profile" / "countries.json").write_text('{"countries": [\n' + lines + "\n]}\n")
    print(f"{len(FRAMES)} frames, {len(AVATARS)} avatars, {len(rows)} countries")


if __name__ == "__main__":
    main()
