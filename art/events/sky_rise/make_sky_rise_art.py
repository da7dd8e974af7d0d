#!/usr/bin/env python3
"""Draws Ror Izev's own sprites into art/sprites/sky_rise/: the sky the tower climbs (dawn blue into
cloud white), the floating islands (grass on a rock that trails roots; a grey one not yet reached, a
gold-rimmed one whose gift waits, a green one already claimed), the beanstalk vine between them and its
curling top, the great cloud that carries the chest, the ground, the leaf that holds a gift, the round
plate of a node's target, the vine's streak bar, the glow of a gift that waits, the home button's
medallion and the sky chest (recoloured from the kit's wooden chest). The event's colours are sky blue
and leaf green with gold.
Run it after changing a colour here; the build bakes the SVGs."""
import math
import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent.parent))
import svgkit  # noqa: E402
from svgkit import blur  # noqa: E402

ART = Path(__file__).resolve().parent.parent.parent
OUT = ART / "sprites" / "sky_rise"

GOLD = ("#ffe46b", "#f5a50f", "#8f5400")
SKY = ("#2f7fd8", "#7cc4ff", "#e6f6ff")
GLOSS = ('<linearGradient id="gloss" x2="0" y2="1"><stop stop-color="#fff" stop-opacity=".7"/>'
         '<stop offset="1" stop-color="#fff" stop-opacity=".05"/></linearGradient>')


def write(name, width, height, body, defs=""):
    svgkit.write(OUT, name, width, height, body, defs)


def vertical(gid, *stops):
    inner = "".join(f'<stop offset="{i / (len(stops) - 1):.2f}" stop-color="{c}"/>' for i, c in enumerate(stops))
    return f'<linearGradient id="{gid}" x2="0" y2="1">{inner}</linearGradient>'


def cloud_path(cx, cy, w, h):
    # A flat-bottomed cumulus of five puffs.
    puffs = [(-0.32, 0.1, 0.26), (-0.12, -0.18, 0.3), (0.14, -0.22, 0.28), (0.34, 0.02, 0.24), (0.02, 0.08, 0.34)]
    out = []
    for dx, dy, r in puffs:
        out.append(f'<ellipse cx="{cx + dx * w:.1f}" cy="{cy + dy * h:.1f}" rx="{r * w:.1f}" ry="{r * h * 1.1:.1f}"/>')
    out.append(f'<rect x="{cx - 0.42 * w:.1f}" y="{cy:.1f}" width="{0.84 * w:.1f}" height="{0.3 * h:.1f}" rx="{0.15 * h:.1f}"/>')
    return "".join(out)


def sky():
    # Behind the tower: deep blue above, pale near the ground, with soft clouds drifting at two depths.
    w, h = 540, 960
    defs = vertical("sky", "#1d5fb8", "#4aa3ee", "#a9dcff", "#e8f7ff") + blur("soft", w, h, 10)
    parts = [f'<rect width="{w}" height="{h}" fill="url(#sky)"/>']
    for x, y, s, o in [(90, 120, 160, .35), (430, 260, 200, .3), (160, 520, 240, .4), (470, 700, 180, .45),
                       (80, 860, 220, .55)]:
        parts.append(f'<g fill="#fff" opacity="{o}" filter="url(#soft)">{cloud_path(x, y, s, s * 0.45)}</g>')
    for i in range(26):
        x = (i * 97) % w
        y = (i * 53) % 420
        parts.append(f'<circle cx="{x}" cy="{y}" r="{1.5 + (i % 3)}" fill="#fff" opacity=".55"/>')
    write("sky", w, h, "".join(parts), defs)


def island(name, grass, rock, rim):
    # A floating island: a dome of grass on a rock that narrows to a point and trails roots.
    w, h = 520, 320
    defs = (vertical(f"grass{name}", *grass) + vertical(f"rock{name}", *rock) + blur("sh", w, h, 8)
            + GLOSS)
    body = [f'<ellipse cx="260" cy="300" rx="170" ry="14" fill="#000" opacity=".18" filter="url(#sh)"/>',
            f'<path d="M40 120Q260 150 480 120L420 190Q360 250 300 300Q262 318 230 296Q150 240 90 186Z" '
            f'fill="url(#rock{name})"/>',
            f'<path d="M120 190Q170 220 210 250M330 200Q300 240 280 282M400 170Q380 190 350 214" stroke="{rock[2]}" '
            f'stroke-width="8" fill="none" stroke-linecap="round" opacity=".55"/>',
            f'<path d="M250 300Q246 330 262 352M300 290Q316 318 308 340" stroke="#6b4a2a" stroke-width="6" '
            f'fill="none" stroke-linecap="round"/>',
            f'<path d="M30 118Q40 70 120 60Q260 40 400 60Q486 72 490 118Q486 150 260 156Q40 150 30 118Z" '
            f'fill="url(#grass{name})" stroke="{rim}" stroke-width="8"/>',
            '<path d="M70 96Q150 66 260 64Q330 64 400 78" stroke="url(#gloss)" stroke-width="18" fill="none" '
            'stroke-linecap="round" opacity=".8"/>']
    for i, x in enumerate(range(60, 480, 38)):
        y = 132 + 6 * math.sin(i)
        body.append(f'<path d="M{x} {y}l6 18l6 -18" fill="{grass[2]}"/>')
    for x, y, c in [(120, 86, "#ff6fa8"), (360, 80, "#ffe04a"), (420, 98, "#ffffff"), (180, 104, "#ffe04a")]:
        body.append(f'<circle cx="{x}" cy="{y}" r="9" fill="{c}" stroke="#0003" stroke-width="2"/>')
    write(name, w, h, "".join(body), defs)


def vine():
    # One length of the beanstalk, tiling upwards; its leaves alternate sides.
    w, h = 160, 428
    defs = ('<linearGradient id="stalk" x2="1" y2="0"><stop stop-color="#2e8a2a"/><stop offset=".5" '
            'stop-color="#6ed04a"/><stop offset="1" stop-color="#2a7a26"/></linearGradient>'
            + vertical("leaf", "#8fe35a", "#3c9a2c"))
    body = [f'<path d="M62 0C40 110 112 210 84 320C74 360 60 400 62 {h}H98C96 400 110 360 120 320C148 210 76 110 '
            f'98 0Z" fill="url(#stalk)"/>',
            '<path d="M80 100Q20 70 6 120Q50 140 80 116Z" fill="url(#leaf)" stroke="#2a6e20" stroke-width="4"/>',
            '<path d="M104 300Q160 270 156 322Q120 338 104 316Z" fill="url(#leaf)" stroke="#2a6e20" '
            'stroke-width="4"/>',
            '<path d="M78 20Q70 60 84 96M100 230Q110 270 100 300" stroke="#c8ff9a" stroke-width="5" fill="none" '
            'opacity=".6" stroke-linecap="round"/>']
    write("vine", w, h, "".join(body), defs)


def vine_top():
    w, h = 220, 300
    defs = ('<linearGradient id="stalk" x2="1" y2="0"><stop stop-color="#2e8a2a"/><stop offset=".5" '
            'stop-color="#6ed04a"/><stop offset="1" stop-color="#2a7a26"/></linearGradient>'
            + vertical("leaf", "#8fe35a", "#3c9a2c"))
    body = ['<path d="M92 300C90 220 70 160 110 110C150 60 190 90 170 130C156 156 124 140 138 120" '
            'stroke="url(#stalk)" stroke-width="34" fill="none" stroke-linecap="round"/>',
            '<path d="M96 200Q30 170 14 220Q60 240 96 214Z" fill="url(#leaf)" stroke="#2a6e20" stroke-width="4"/>',
            '<path d="M120 100Q170 40 210 70Q180 120 126 110Z" fill="url(#leaf)" stroke="#2a6e20" '
            'stroke-width="4"/>']
    write("vine_top", w, h, "".join(body), defs)


def big_cloud():
    w, h = 900, 420
    defs = vertical("cl", "#ffffff", "#d6ecff") + blur("sh", w, h, 12)
    body = [f'<g fill="#7fb2e6" opacity=".35" filter="url(#sh)">{cloud_path(450, 250, 820, 300)}</g>',
            f'<g fill="#a9cdf0">{cloud_path(450, 236, 812, 310)}</g>',
            f'<g fill="url(#cl)">{cloud_path(450, 230, 800, 300)}</g>',
            '<path d="M190 170Q260 110 340 140M520 120Q600 90 660 140" stroke="#fff" stroke-width="16" '
            'fill="none" stroke-linecap="round" opacity=".9"/>']
    write("cloud", w, h, "".join(body), defs)


def ground():
    # The first island is the earth itself: green hills over rich soil, fading into mist at the foot.
    w, h = 1080, 520
    defs = (vertical("hill", "#8fdc4e", "#3f9c2c") + vertical("hill2", "#6cc444", "#2e7d24")
            + vertical("soil", "#8a5a2e", "#5a3a1c"))
    body = [f'<path d="M0 180Q200 80 420 150Q640 60 860 140Q980 100 1080 150V{h}H0Z" fill="url(#hill2)"/>',
            f'<path d="M0 240Q260 150 540 220Q800 160 1080 230V{h}H0Z" fill="url(#hill)"/>',
            f'<path d="M0 330Q540 300 1080 330V{h}H0Z" fill="url(#soil)"/>',
            f'<path d="M0 400Q270 380 540 400Q810 420 1080 400V{h}H0Z" fill="#4a2f16" opacity=".5"/>']
    for x in range(40, 1080, 130):
        body.append(f'<circle cx="{x}" cy="{250 + 20 * math.sin(x)}" r="8" fill="#ffe04a"/>')
    write("ground", w, h, "".join(body), defs)


def leaf():
    w, h = 320, 200
    defs = vertical("lf", "#a4ee6a", "#3f9e2e") + GLOSS
    body = ['<path d="M20 120Q70 20 200 30Q300 40 306 110Q250 190 120 180Q40 170 20 120Z" fill="url(#lf)" '
            'stroke="#2b6f20" stroke-width="8"/>',
            '<path d="M40 120Q150 90 290 100" stroke="#2b6f20" stroke-width="6" fill="none" opacity=".6"/>',
            '<path d="M70 70Q150 40 240 52" stroke="url(#gloss)" stroke-width="14" fill="none" '
            'stroke-linecap="round"/>']
    write("leaf", w, h, "".join(body), defs)


def node_plate():
    s = 160
    defs = vertical("np", SKY[1], SKY[0]) + GLOSS
    body = [f'<circle cx="80" cy="84" r="70" fill="#123f78"/>',
            f'<circle cx="80" cy="78" r="70" fill="url(#np)" stroke="{GOLD[0]}" stroke-width="8"/>',
            '<ellipse cx="80" cy="48" rx="48" ry="22" fill="url(#gloss)"/>']
    write("node", s, s, "".join(body), defs)


def bar(name, top, bottom, rim):
    w, h = 60, 300
    defs = vertical(f"b{name}", top, bottom)
    body = (f'<rect x="6" y="6" width="{w - 12}" height="{h - 12}" rx="24" fill="url(#b{name})" '
            f'stroke="{rim}" stroke-width="6"/>'
            f'<rect x="16" y="14" width="10" height="{h - 28}" rx="5" fill="#fff" opacity=".35"/>')
    write(name, w, h, body, defs)


def flare():
    s = 400
    defs = ('<radialGradient id="fl"><stop stop-color="#fff7c0" stop-opacity=".95"/><stop offset=".45" '
            'stop-color="#ffd84a" stop-opacity=".45"/><stop offset="1" stop-color="#ffd84a" stop-opacity="0"/>'
            '</radialGradient>')
    rays = []
    for i in range(12):
        a = math.radians(i * 30)
        b = math.radians(i * 30 + 12)
        rays.append(f'<path d="M200 200L{200 + 200 * math.sin(a):.1f} {200 - 200 * math.cos(a):.1f}'
                    f'L{200 + 200 * math.sin(b):.1f} {200 - 200 * math.cos(b):.1f}Z" fill="#fff3a0" opacity=".3"/>')
    write("flare", s, s, "".join(rays) + '<circle cx="200" cy="200" r="200" fill="url(#fl)"/>', defs)


def button():
    # The home button: a round window on the sky with an island and the vine rising out of it.
    s = 180
    defs = vertical("bs", "#2f7fd8", "#9ad6ff") + vertical("bg", "#8fdc4e", "#3f9c2c") + GLOSS
    body = [f'<circle cx="90" cy="96" r="84" fill="#123f78"/>',
            f'<circle cx="90" cy="90" r="84" fill="url(#bs)" stroke="{GOLD[1]}" stroke-width="8"/>',
            '<g fill="#fff" opacity=".8">' + cloud_path(56, 52, 60, 30) + cloud_path(130, 70, 50, 24) + '</g>',
            '<path d="M36 128Q90 110 144 128L120 150Q90 170 60 150Z" fill="#8a5a2e"/>',
            '<path d="M32 126Q90 104 148 126Q90 140 32 126Z" fill="url(#bg)"/>',
            '<ellipse cx="90" cy="40" rx="56" ry="22" fill="url(#gloss)" opacity=".7"/>']
    write("button", s, s, "".join(body), defs)


def rope():
    # The balloon's string, a little slack.
    w, h = 24, 220
    write("rope", w, h, '<path d="M12 0Q2 60 12 110Q22 160 12 220" stroke="#f4f4f4" stroke-width="4" fill="none"/>'
          '<path d="M13 0Q3 60 13 110Q23 160 13 220" stroke="#0003" stroke-width="2" fill="none"/>')


def tick():
    s = 120
    body = (f'<circle cx="60" cy="64" r="52" fill="#1f6a1a"/><circle cx="60" cy="58" r="52" fill="#5ccf3a" '
            f'stroke="#fff" stroke-width="8"/><path d="M34 58l18 18l34 -36" stroke="#fff" stroke-width="14" '
            f'fill="none" stroke-linecap="round" stroke-linejoin="round"/>')
    write("tick", s, s, body)


# The chest of the tower's top: the kit's wooden chest repainted in sky blue with gold trim.
WOOD = {"body": ("#d98c45", "#a65a22"), "lid": ("#eaa55c", "#b86f2e"), "dark": ("#7a3f14", "#5a2c0c", "#9a5206")}
RISE = {"body": ("#5cc8f2", "#1f7fc0"), "lid": ("#8ee0ff", "#2d94d4"), "dark": ("#0f4e84", "#0a3560", "#13609e")}


def chest():
    for face in ("closed", "open"):
        source = (ART / "sprites" / "kit" / f"chest_{face}.svg").read_text()
        table = {}
        for part in ("body", "lid", "dark"):
            for old, new in zip(WOOD[part], RISE[part]):
                table[old.lower()] = new
        text = re.sub(r"#[0-9a-fA-F]{6}\b", lambda m: table.get(m.group(0).lower(), m.group(0)), source)
        (OUT / f"chest_{face}.svg").write_text(text)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    sky()
    island("island", ("#9ef05a", "#58c23a", "#2f8a22"), ("#c08a5a", "#8a5a32", "#5a3a1c"), "#2f8a22")
    island("island_grey", ("#c9d4cf", "#97a8a2", "#6d7d78"), ("#a3948a", "#7a6c62", "#544840"), "#6d7d78")
    island("island_gold", ("#b4ff6a", "#6ad43a", "#3a9a22"), ("#d49a5a", "#9a6232", "#6a401c"), GOLD[1])
    vine()
    vine_top()
    big_cloud()
    ground()
    leaf()
    node_plate()
    bar("bar_back", "#0f3a6a", "#1d5aa0", "#0a2a4e")
    bar("bar_fill", "#ffe46b", "#f5a50f", "#c07a00")
    flare()
    button()
    tick()
    rope()
    chest()


if __name__ == "__main__":
    main()
