#!/usr/bin/env python3
"""Draws Zerevu Devi's own sprites into art/sprites/events/mystic_brew/: the witch's attic in three moods
(one background per stage look), the iron cauldron with its fire, its brews in six colours and its
bubbles and steam, the recipe book and its turning page, the home button's medallion, the stage medallions of
the reward list (done, current, locked), the tutorial message boxes and the help steps' plates.
The event's colours are violet and emerald, with candle gold for what matters.
Run it after changing a colour here; the build bakes the SVGs."""
import math
import random
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent.parent))
import svgkit  # noqa: E402
from svgkit import blur  # noqa: E402

OUT = Path(__file__).resolve().parent.parent.parent / "sprites" / "events" / "mystic_brew"

VIOLET = ("#b98cf5", "#6b35b8", "#2e1457")
EMERALD = ("#7df2b4", "#1fae6a", "#0b4d32")
GOLD = ("#ffe58a", "#f5b21a", "#8a5200")
# The brew of each cauldron look: 0 is the button's empty pot, 1 to 5 the stages' brews.
BREWS = {
    "0": ("#6d6a80", "#3a3850"),
    "1": ("#8affc4", "#12a866"),
    "2": ("#d9a6ff", "#7b2fd1"),
    "3": ("#ff9ad5", "#c4287c"),
    "4": ("#8fe3ff", "#1f8fc9"),
    "5": ("#ffe27a", "#e08a00"),
}
GLOSS = ('<linearGradient id="gloss" x2="0" y2="1"><stop stop-color="#fff" stop-opacity=".6"/>'
         '<stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>')


def write(name, width, height, body, defs=""):
    svgkit.write(OUT, name, width, height, body, defs)


def vertical(gid, top, bottom):
    return (f'<linearGradient id="{gid}" x2="0" y2="1"><stop stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def radial(gid, inner, outer, cx=".5", cy=".5", r=".5", inner_opacity="1", outer_opacity="1"):
    return (f'<radialGradient id="{gid}" cx="{cx}" cy="{cy}" r="{r}"><stop stop-color="{inner}" '
            f'stop-opacity="{inner_opacity}"/><stop offset="1" stop-color="{outer}" '
            f'stop-opacity="{outer_opacity}"/></radialGradient>')


def rounded(x, y, w, h, r):
    return (f"M{x + r} {y}H{x + w - r}Q{x + w} {y} {x + w} {y + r}V{y + h - r}Q{x + w} {y + h} {x + w - r} {y + h}"
            f"H{x + r}Q{x} {y + h} {x} {y + h - r}V{y + r}Q{x} {y} {x + r} {y}Z")


def star(cx, cy, r, colour, opacity=1.0):
    pts = []
    for i in range(8):
        rr = r if i % 2 == 0 else r * 0.32
        a = math.radians(i * 45)
        pts.append(f"{cx + rr * math.sin(a):.1f},{cy - rr * math.cos(a):.1f}")
    return f'<polygon points="{" ".join(pts)}" fill="{colour}" opacity="{opacity}"/>'


# The attic: a sloped roof of beams, a round window with the moon, shelves of jars and a plank floor.
# Each look changes the sky and the glow; the cauldron stands in the middle of the lower half.
LOOKS = {
    1: {"sky": ("#1c0b3d", "#5b2a9a"), "wall": ("#3b1d6e", "#1f0d40"), "glow": "#7df2b4", "moon": "#fff3c4"},
    2: {"sky": ("#0b2a2a", "#136b55"), "wall": ("#1c4a45", "#0c2622"), "glow": "#d9a6ff", "moon": "#e9fff4"},
    3: {"sky": ("#2a0b3a", "#8a2a6e"), "wall": ("#4a1b58", "#230b2e"), "glow": "#ffe27a", "moon": "#ffe0f2"},
}


def background(index, look):
    w, h = 720, 1280
    rnd = random.Random(index * 17)
    defs = (vertical("sky", *look["sky"]) + vertical("wall", *look["wall"])
            + vertical("beam", "#6b4222", "#3a2010") + vertical("plank", "#5a3418", "#2e1808")
            + radial("halo", look["glow"], look["glow"], cy=".5", inner_opacity=".55", outer_opacity="0")
            + radial("moonglow", look["moon"], look["moon"], inner_opacity=".6", outer_opacity="0")
            + vertical("jar", "#ffffff", "#c9c2e0") + blur("soft", w, h, 10) + blur("mist", w, h, 24))
    parts = [f'<rect width="{w}" height="{h}" fill="url(#wall)"/>']
    # The wall's boards, faintly.
    for i in range(9):
        x = i * 84 + 10
        parts.append(f'<rect x="{x}" y="0" width="3" height="{h}" fill="#000" opacity=".18"/>')
    # The round window and the night outside it.
    parts.append(f'<circle cx="360" cy="300" r="190" fill="url(#moonglow)"/>')
    parts.append(f'<circle cx="360" cy="300" r="150" fill="url(#sky)"/>')
    for _ in range(26):
        a = rnd.uniform(0, 2 * math.pi)
        d = rnd.uniform(10, 135)
        parts.append(star(360 + d * math.cos(a), 300 + d * math.sin(a), rnd.uniform(3, 8), "#fff", rnd.uniform(.5, 1)))
    parts.append(f'<circle cx="410" cy="250" r="52" fill="{look["moon"]}"/>')
    parts.append(f'<circle cx="432" cy="236" r="46" fill="{look["sky"][0]}" opacity=".9"/>')
    parts.append('<circle cx="360" cy="300" r="150" fill="none" stroke="#3a2010" stroke-width="22"/>')
    parts.append('<circle cx="360" cy="300" r="150" fill="none" stroke="#8a5a2e" stroke-width="8"/>')
    parts.append('<path d="M360 150V450M210 300H510" stroke="#3a2010" stroke-width="14"/>')
    # The sloped roof beams meeting over the window.
    parts.append('<path d="M-40 620L360 -40L760 620" fill="none" stroke="url(#beam)" stroke-width="70"/>')
    parts.append('<path d="M-40 620L360 -40L760 620" fill="none" stroke="#000" stroke-width="70" '
                 'stroke-opacity=".25" stroke-dasharray="4 90"/>')
    parts.append('<rect x="0" y="560" width="720" height="36" fill="url(#beam)"/>')
    # Shelves on both walls, each with jars that glow in the event's colours.
    jars = [VIOLET[0], EMERALD[0], GOLD[0], "#ff9ad5", "#8fe3ff"]
    for side, x0 in ((0, 20), (1, 520)):
        for row, y in enumerate((700, 860)):
            parts.append(f'<rect x="{x0}" y="{y}" width="180" height="16" rx="4" fill="url(#beam)"/>')
            for j in range(3):
                jx = x0 + 20 + j * 56
                jh = rnd.randint(46, 70)
                c = jars[(j + row * 2 + side * 3 + index) % len(jars)]
                parts.append(f'<rect x="{jx}" y="{y - jh}" width="40" height="{jh}" rx="12" fill="{c}" opacity=".85"/>')
                parts.append(f'<rect x="{jx + 8}" y="{y - jh - 12}" width="24" height="14" rx="3" fill="#8a5a2e"/>')
                parts.append(f'<rect x="{jx + 6}" y="{y - jh + 6}" width="8" height="{jh - 16}" rx="4" '
                             f'fill="#fff" opacity=".45"/>')
    # The floor of planks and the glow where the cauldron stands.
    parts.append(f'<path d="M0 1010H720V1280H0Z" fill="url(#plank)"/>')
    for i in range(1, 6):
        y = 1010 + i * 48
        parts.append(f'<rect x="0" y="{y}" width="720" height="3" fill="#000" opacity=".3"/>')
    parts.append(f'<ellipse cx="360" cy="980" rx="330" ry="230" fill="url(#halo)"/>')
    # Drifting motes of magic.
    for _ in range(40):
        parts.append(f'<circle cx="{rnd.uniform(0, w):.0f}" cy="{rnd.uniform(420, 1200):.0f}" '
                     f'r="{rnd.uniform(1.5, 4):.1f}" fill="{look["glow"]}" opacity="{rnd.uniform(.3, .8):.2f}"/>')
    write(f"background_{index}", w, h, "".join(parts), defs)


def cauldron():
    # The pot alone: the brew and the rim are separate slots, so that a skin changes only the brew.
    w, h = 420, 330
    defs = (vertical("iron", "#4a3e66", "#15101f") + vertical("rim", "#6e5f94", "#241b38")
            + radial("shine", "#ffffff", "#ffffff", cx=".32", cy=".3", r=".5", inner_opacity=".28",
                     outer_opacity="0") + blur("soft", w, h, 6))
    body = (f'<ellipse cx="210" cy="312" rx="150" ry="16" fill="#000" opacity=".45" filter="url(#soft)"/>'
            # Three stubby legs.
            f'<path d="M90 260L70 312H104L120 270Z" fill="#1a1326"/><path d="M330 260L350 312H316L300 270Z" '
            f'fill="#1a1326"/><path d="M196 286L192 318H228L224 286Z" fill="#1a1326"/>'
            f'<path d="M30 70Q10 250 210 296Q410 250 390 70Z" fill="url(#iron)"/>'
            f'<path d="M30 70Q10 250 210 296Q410 250 390 70Z" fill="url(#shine)"/>'
            # Emerald runes round the belly.
            + "".join(f'<path d="M{120 + i * 60} 170l10 -18l10 18l-10 18z" fill="{EMERALD[1]}" opacity=".75"/>'
                      for i in range(4))
            + f'<path d="M60 140Q210 190 360 140" fill="none" stroke="{EMERALD[2]}" stroke-width="6" opacity=".7"/>'
            # Handles.
            f'<path d="M22 90Q-8 120 26 150" fill="none" stroke="#241b38" stroke-width="14"/>'
            f'<path d="M398 90Q428 120 394 150" fill="none" stroke="#241b38" stroke-width="14"/>')
    write("cauldron_pot", w, h, body, defs)
    # The rim, drawn over the brew.
    w, h = 420, 80
    body = (f'<ellipse cx="210" cy="40" rx="196" ry="30" fill="none" stroke="url(#rim)" stroke-width="20"/>'
            f'<path d="M30 34Q210 0 390 34" fill="none" stroke="#fff" stroke-opacity=".35" stroke-width="5"/>')
    write("cauldron_rim", w, h, body, vertical("rim", "#8a7ab3", "#241b38"))
    for skin, (light, dark) in BREWS.items():
        w, h = 380, 64
        defs = radial("brew", light, dark, cy=".4", r=".6")
        body = (f'<ellipse cx="190" cy="32" rx="184" ry="26" fill="url(#brew)"/>'
                f'<ellipse cx="150" cy="24" rx="70" ry="8" fill="#fff" opacity=".35"/>'
                + "".join(f'<circle cx="{70 + i * 62}" cy="{30 + (i % 2) * 8}" r="{8 + (i % 3) * 3}" fill="{light}" '
                          f'stroke="#fff" stroke-opacity=".5" stroke-width="2"/>' for i in range(5)))
        write(f"brew_{skin}", w, h, body, defs)
        # The brew's glow above the pot, tinted by the brew.
        write(f"glow_{skin}", 300, 300, '<circle cx="150" cy="150" r="150" fill="url(#g)"/>',
              radial("g", light, light, inner_opacity=".7", outer_opacity="0"))
    write("bubble", 60, 60, '<circle cx="30" cy="30" r="24" fill="#fff" fill-opacity=".25" stroke="#fff" '
          'stroke-opacity=".8" stroke-width="4"/><circle cx="22" cy="22" r="6" fill="#fff" opacity=".8"/>')
    write("steam", 200, 200, '<circle cx="100" cy="100" r="100" fill="url(#s)"/>',
          radial("s", "#ffffff", "#ffffff", inner_opacity=".55", outer_opacity="0"))
    # The fire under the pot: three tongues and embers.
    defs = (vertical("flame", "#fff3a0", "#ff5a1f") + vertical("flame2", "#aaffd6", EMERALD[1]))
    body = ('<path d="M40 150Q20 80 70 30Q70 90 100 100Q90 40 130 0Q140 70 170 90Q180 50 200 40Q230 100 210 150Z" '
            'fill="url(#flame)"/>'
            '<path d="M80 150Q70 110 100 80Q105 120 125 120Q125 90 145 70Q165 120 160 150Z" fill="url(#flame2)" '
            'opacity=".85"/>'
            '<rect x="20" y="140" width="210" height="20" rx="10" fill="#3a2010"/>')
    write("fire", 250, 160, body, defs)


def book():
    # The recipe book lying open: violet leather, cream pages, a gold clasp and a ribbon.
    w, h = 620, 400
    defs = (vertical("cover", VIOLET[1], VIOLET[2]) + vertical("page", "#fffaf0", "#f0dfbf")
            + vertical("page2", "#fff6e2", "#e6cf9f") + blur("soft", w, h, 6))
    body = (f'<ellipse cx="310" cy="378" rx="290" ry="18" fill="#000" opacity=".4" filter="url(#soft)"/>'
            f'<path d="{rounded(10, 30, 600, 340, 30)}" fill="url(#cover)"/>'
            f'<path d="{rounded(10, 30, 600, 340, 30)}" fill="none" stroke="{GOLD[1]}" stroke-width="6"/>'
            f'<path d="M34 50Q170 20 306 56V350Q170 320 34 346Z" fill="url(#page)"/>'
            f'<path d="M586 50Q450 20 314 56V350Q450 320 586 346Z" fill="url(#page2)"/>'
            f'<path d="M310 56V352" stroke="#c9a46a" stroke-width="5"/>'
            # Faint handwriting lines at the page edges, leaving the middle for the stage and its gift.
            + "".join(f'<path d="M60 {300 + i * 12}H280M340 {300 + i * 12}H560" stroke="#c9a46a" stroke-width="3" '
                      f'opacity=".45"/>' for i in range(3))
            + f'<path d="M296 346V396L310 384L324 396V346Z" fill="{EMERALD[1]}"/>'
            f'<circle cx="310" cy="40" r="14" fill="{GOLD[1]}" stroke="{GOLD[2]}" stroke-width="4"/>')
    write("book", w, h, body, defs)
    # One page, lifted while it turns.
    w, h = 290, 320
    body = (f'<path d="M6 26Q140 -4 284 30V314Q140 284 6 310Z" fill="url(#page)" stroke="#c9a46a" stroke-width="3"/>'
            + "".join(f'<path d="M30 {80 + i * 40}H260" stroke="#c9a46a" stroke-width="4" opacity=".5"/>'
                      for i in range(5)))
    write("book_page", w, h, body, vertical("page", "#fffaf0", "#ead6ad"))
    write("sparkle", 80, 80, star(40, 40, 38, "#fff") + star(40, 40, 22, GOLD[0]))


def button():
    # The home button's medallion: violet disc, emerald ring, gold stars.
    s = 180
    defs = (radial("face", VIOLET[0], VIOLET[2], cy=".35", r=".7") + vertical("ring", EMERALD[0], EMERALD[2]) + GLOSS)
    body = (f'<circle cx="90" cy="94" r="84" fill="#000" opacity=".35"/>'
            f'<circle cx="90" cy="88" r="84" fill="url(#ring)"/>'
            f'<circle cx="90" cy="88" r="72" fill="url(#face)"/>'
            f'<ellipse cx="90" cy="52" rx="52" ry="26" fill="url(#gloss)"/>'
            + star(34, 40, 12, GOLD[0]) + star(150, 56, 9, GOLD[0]) + star(142, 132, 7, "#fff", .8))
    write("button", s, s, body, defs)


def rows():
    # The reward list's stage rows: done (emerald), current (gold glow), locked (dusky violet).
    looks = {"stage_done": (EMERALD[0], EMERALD[1], EMERALD[2]), "stage_current": (GOLD[0], GOLD[1], GOLD[2]),
             "stage_locked": ("#9c86c4", "#5b4785", "#2e2250")}
    for name, (top, bottom, rim) in looks.items():
        w, h = 200, 200
        defs = vertical("b", top, bottom) + GLOSS
        body = (f'<circle cx="100" cy="104" r="92" fill="{rim}"/><circle cx="100" cy="98" r="90" fill="{rim}"/>'
                f'<circle cx="100" cy="96" r="80" fill="url(#b)"/><ellipse cx="100" cy="60" rx="56" ry="28" '
                f'fill="url(#gloss)"/>')
        write(name, w, h, body, defs)
    # The strip every row lies on.
    w, h = 300, 150
    defs = vertical("strip", "#fff6e2", "#ecd6ad")
    write("row_strip", w, h, f'<path d="{rounded(4, 4, w - 8, h - 10, 40)}" fill="#8a5a2e"/>'
          f'<path d="{rounded(4, 0, w - 8, h - 12, 40)}" fill="url(#strip)"/>', defs)


def tutorial_boxes():
    # The tutorial's message boxes: board tips (violet), elixir tips (emerald), the stage tip (gold). The
    # event writes its tips in orange with a dark outline, so the boxes are deep inside: on cream that
    # orange all but vanished.
    looks = {"tut_board": (VIOLET, "#5a2ba3", "#2e1457"), "tut_elixir": (EMERALD, "#17784a", "#0b4d32"),
             "tut_stage": (GOLD, "#7a4a08", "#4a2a00")}
    for name, ((light, mid, dark), top, bottom) in looks.items():
        w, h = 300, 200
        defs = vertical("b", top, bottom)
        body = (f'<path d="{rounded(6, 10, w - 12, h - 20, 44)}" fill="{dark}"/>'
                f'<path d="{rounded(14, 14, w - 28, h - 34, 38)}" fill="url(#b)"/>'
                f'<path d="{rounded(14, 14, w - 28, h - 34, 38)}" fill="none" stroke="{light}" stroke-width="6"/>')
        write(name, w, h, body, defs)


def help_plates():
    # The help page's three round plates, one per step.
    for i, (top, bottom, rim) in enumerate([(VIOLET[0], VIOLET[1], VIOLET[2]), (EMERALD[0], EMERALD[1], EMERALD[2]),
                                             (GOLD[0], GOLD[1], GOLD[2])]):
        defs = radial("p", top, bottom, cy=".35", r=".7") + GLOSS
        body = (f'<circle cx="120" cy="126" r="112" fill="{rim}"/><circle cx="120" cy="120" r="104" fill="url(#p)"/>'
                f'<ellipse cx="120" cy="70" rx="70" ry="32" fill="url(#gloss)"/>')
        write(f"help_plate_{i}", 240, 240, body, defs)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for index, look in LOOKS.items():
        background(index, look)
    cauldron()
    book()
    button()
    rows()
    tutorial_boxes()
    help_plates()


if __name__ == "__main__":
    main()
