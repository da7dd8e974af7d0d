#!/usr/bin/env python3
"""Draws the home screen's own sprites into art/sprites/home/: the round level nodes in their five
looks, the focus ring, the difficulty tags, the path, the Play tag's borders, the feature-button faces,
the bottom bar, the sky fade over the path's top and the landscape. Run it after changing a colour
here; the build bakes the SVGs."""
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
import svgkit  # noqa: E402
from svgkit import blur  # noqa: E402,F401

OUT = Path(__file__).resolve().parent.parent / "sprites" / "home"
GLOSS = ('<linearGradient id="gloss" x2="0" y2="1"><stop stop-color="#fff" stop-opacity=".65"/>'
         '<stop offset="1" stop-color="#fff" stop-opacity=".05"/></linearGradient>')


def write(name, width, height, body, defs=""):
    svgkit.write(OUT, name, width, height, body, defs)


def node(name, top, bottom, lip, size=180):
    # A glossy ball with a dark lip underneath and a soft shadow, as the look's path nodes.
    c = size / 2
    r = c - 12
    defs = (f'<linearGradient id="body" x2="0" y2="1"><stop stop-color="{top}"/><stop offset="1" '
            f'stop-color="{bottom}"/></linearGradient>{GLOSS}{blur("soft", size, size, 5)}')
    body = (f'<circle cx="{c}" cy="{c + 8}" r="{r}" fill="#000" opacity=".28" filter="url(#soft)"/>'
            f'<circle cx="{c}" cy="{c + 5}" r="{r}" fill="{lip}"/>'
            f'<circle cx="{c}" cy="{c - 1}" r="{r - 1}" fill="{lip}"/>'
            f'<circle cx="{c}" cy="{c - 3}" r="{r - 7}" fill="url(#body)"/>'
            f'<ellipse cx="{c}" cy="{c - r * 0.45}" rx="{r * 0.68}" ry="{r * 0.38}" fill="url(#gloss)"/>'
            f'<ellipse cx="{c - r * 0.5}" cy="{c - r * 0.52}" rx="{r * 0.13}" ry="{r * 0.08}" fill="#fff" '
            f'opacity=".7" transform="rotate(-35 {c - r * 0.5} {c - r * 0.52})"/>')
    write(name, size, size, body, defs)


def ring():
    # A soft white glow, tinted by the focus ring's colour.
    size = 340
    c = size / 2
    defs = (f'<radialGradient id="glow"><stop offset=".45" stop-color="#fff" stop-opacity=".95"/>'
            f'<stop offset=".62" stop-color="#fff" stop-opacity=".55"/><stop offset="1" stop-color="#fff" '
            f'stop-opacity="0"/></radialGradient>')
    body = (f'<circle cx="{c}" cy="{c}" r="{c}" fill="url(#glow)"/>'
            f'<circle cx="{c}" cy="{c}" r="{c * 0.56}" fill="none" stroke="#fff" stroke-width="10" opacity=".9"/>')
    write("ring", size, size, body, defs)


def ribbon(name, top, bottom, lip):
    w, h = 190, 66
    defs = (f'<linearGradient id="body" x2="0" y2="1"><stop stop-color="{top}"/><stop offset="1" '
            f'stop-color="{bottom}"/></linearGradient>{GLOSS}')
    body = (f'<path d="M4 18L24 14V58L4 62L14 40Z" fill="{lip}"/><path d="M186 18L166 14V58L186 62L176 40Z" '
            f'fill="{lip}"/>'
            f'<rect x="18" y="6" width="154" height="54" rx="14" fill="{lip}"/>'
            f'<rect x="21" y="8" width="148" height="46" rx="12" fill="url(#body)"/>'
            f'<rect x="30" y="11" width="130" height="16" rx="8" fill="url(#gloss)"/>')
    write(name, w, h, body, defs)


def play_tag(name, top, bottom, lip):
    # The reward tag beside Play: a rounded card with a bright rim.
    w, h = 240, 170
    defs = (f'<linearGradient id="body" x2="0" y2="1"><stop stop-color="{top}"/><stop offset="1" '
            f'stop-color="{bottom}"/></linearGradient>{GLOSS}{blur("soft", w, h, 5)}')
    body = (f'<rect x="14" y="20" width="212" height="142" rx="34" fill="#000" opacity=".25" filter="url(#soft)"/>'
            f'<rect x="8" y="8" width="224" height="150" rx="36" fill="{lip}"/>'
            f'<rect x="14" y="12" width="212" height="136" rx="32" fill="url(#body)"/>'
            f'<rect x="28" y="18" width="184" height="46" rx="22" fill="url(#gloss)"/>')
    write(name, w, h, body, defs)


def path():
    # The path's track and its lit fill: rounded vertical strips, sliced.
    w, h = 64, 160
    defs = ('<linearGradient id="wood" x2="1"><stop stop-color="#7a4516"/><stop offset=".5" stop-color="#a8652a"/>'
            '<stop offset="1" stop-color="#7a4516"/></linearGradient>'
            '<linearGradient id="lit" x2="1"><stop stop-color="#f0a81a"/><stop offset=".45" stop-color="#ffe46a"/>'
            '<stop offset="1" stop-color="#e9961a"/></linearGradient>')
    write("path_track", w, h,
          f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="28" fill="#5a300c"/>'
          f'<rect x="8" y="6" width="{w - 16}" height="{h - 12}" rx="22" fill="url(#wood)"/>', defs)
    write("path_fill", 48, h,
          f'<rect x="2" y="2" width="44" height="{h - 4}" rx="20" fill="url(#lit)"/>'
          f'<rect x="10" y="8" width="10" height="{h - 16}" rx="5" fill="#fff" opacity=".45"/>', defs)


def feature(name, top, bottom, lip, rim):
    size = 180
    c = size / 2
    r = 76
    defs = (f'<radialGradient id="body" cx=".5" cy=".35" r=".7"><stop stop-color="{top}"/><stop offset="1" '
            f'stop-color="{bottom}"/></radialGradient>{GLOSS}{blur("soft", size, size, 5)}')
    body = (f'<circle cx="{c}" cy="{c + 8}" r="{r + 4}" fill="#000" opacity=".28" filter="url(#soft)"/>'
            f'<circle cx="{c}" cy="{c + 4}" r="{r + 4}" fill="{lip}"/>'
            f'<circle cx="{c}" cy="{c}" r="{r + 2}" fill="{rim}"/>'
            f'<circle cx="{c}" cy="{c}" r="{r - 5}" fill="url(#body)"/>'
            f'<ellipse cx="{c}" cy="{c - 38}" rx="50" ry="24" fill="url(#gloss)"/>')
    write(name, size, size, body, defs)


def bottom_bar():
    # Warm wood with grain and a bright top edge; sliced across the screen.
    w, h = 240, 220
    defs = ('<linearGradient id="wood" x2="0" y2="1"><stop stop-color="#c98a4b"/><stop offset="1" '
            'stop-color="#8e5526"/></linearGradient>')
    grain = "".join(
        f'<path d="M0 {y}Q60 {y - 6} 120 {y}T240 {y}" stroke="#7a4518" stroke-width="3" fill="none" opacity=".25"/>'
        for y in (60, 104, 150, 192))
    body = (f'<rect width="{w}" height="{h}" fill="url(#wood)"/>{grain}'
            f'<rect width="{w}" height="14" fill="#e7b27a"/><rect y="14" width="{w}" height="8" fill="#6b3a12" opacity=".5"/>')
    write("bottom_bar", w, h, body, defs)


def tab_on():
    w, h = 260, 250
    defs = ('<linearGradient id="body" x2="0" y2="1"><stop stop-color="#ffe25a"/><stop offset="1" '
            f'stop-color="#ffa81a"/></linearGradient>{GLOSS}{blur("soft", w, h, 6)}')
    body = ('<rect x="14" y="22" width="232" height="222" rx="46" fill="#000" opacity=".28" filter="url(#soft)"/>'
            '<rect x="8" y="8" width="244" height="232" rx="48" fill="#a75a08"/>'
            '<rect x="14" y="12" width="232" height="214" rx="44" fill="url(#body)"/>'
            '<rect x="30" y="20" width="200" height="74" rx="36" fill="url(#gloss)"/>')
    write("tab_on", w, h, body, defs)


def top_fade():
    # The sky behind the counters, tinted in the layout: opaque at the top and fading out below, so a node
    # scrolled up melts into the sky instead of running into the counters.
    w, h = 16, 320
    defs = ('<linearGradient id="fade" x2="0" y2="1"><stop stop-color="#fff"/><stop offset=".53" stop-color="#fff"/>'
            '<stop offset=".68" stop-color="#fff" stop-opacity=".75"/><stop offset=".84" stop-color="#fff" '
            'stop-opacity=".3"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>')
    write("top_fade", w, h, f'<rect width="{w}" height="{h}" fill="url(#fade)"/>', defs)


def cloud(cx, cy, s, opacity=1.0):
    parts = [(-110, 10, 62), (-50, -30, 82), (30, -48, 96), (110, -10, 74), (160, 18, 52), (-150, 30, 44)]
    circles = "".join(f'<circle cx="{x}" cy="{y}" r="{r}"/>' for x, y, r in parts)
    return (f'<g transform="translate({cx} {cy}) scale({s})" opacity="{opacity}">'
            f'<g fill="#7fb6dc" opacity=".3" transform="translate(6 20)">{circles}'
            f'<rect x="-194" y="0" width="398" height="74" rx="37"/></g>'
            f'<g fill="url(#cloud)">{circles}<rect x="-194" y="0" width="398" height="74" rx="37"/></g></g>')


def cloud_tile():
    # Clouds that drift over the sky: the tile wraps on both axes, so each cloud sits well inside it.
    w, h = 720, 720
    defs = ('<linearGradient id="cloud" x2="0" y2="1"><stop offset=".3" stop-color="#fff"/>'
            '<stop offset="1" stop-color="#e2f1fb"/></linearGradient>')
    write("cloud_tile", w, h, cloud(230, 190, 0.55) + cloud(540, 520, 0.4, 0.85), defs)


def tree(x, y, s, trunk, leaf, light):
    return (f'<g transform="translate({x} {y}) scale({s})"><rect x="-9" y="-30" width="18" height="46" rx="7" '
            f'fill="{trunk}"/><ellipse cy="-80" rx="50" ry="64" fill="{leaf}"/>'
            f'<ellipse cx="-14" cy="-98" rx="22" ry="28" fill="{light}" opacity=".35"/></g>')


def pine(x, y, s, leaf, dark):
    return (f'<g transform="translate({x} {y}) scale({s})"><rect x="-8" y="-20" width="16" height="34" rx="5" '
            f'fill="#7a5230"/><path d="M0 -170L52 -70H-52Z" fill="{leaf}"/><path d="M0 -130L62 -30H-62Z" '
            f'fill="{leaf}"/><path d="M0 -170L-52 -70H-20L0 -130Z" fill="{dark}" opacity=".25"/></g>')


def background():
    # Shown at 1440 x 2400 and baked at two thirds, as the loading screen's: sky, sun haze and rolling
    # green hills from a third of the way down, with small trees, as the player climbs the path.
    w, h = 1440, 2400
    defs = ('<linearGradient id="sky" x2="0" y2="1"><stop stop-color="#4fb0f0"/><stop offset=".28" '
            'stop-color="#8ad0fa"/><stop offset=".4" stop-color="#c9ecff"/></linearGradient>'
            '<radialGradient id="sun" cx="1100" cy="420" r="700" gradientUnits="userSpaceOnUse"><stop '
            'stop-color="#fffbe8" stop-opacity=".75"/><stop offset="1" stop-color="#fffbe8" stop-opacity="0"/>'
            '</radialGradient>'
            '<linearGradient id="h1" x2="0" y2="1"><stop stop-color="#bfe7a4"/><stop offset="1" stop-color="#9fd884"/></linearGradient>'
            '<linearGradient id="h2" x2="0" y2="1"><stop stop-color="#9ddc6c"/><stop offset="1" stop-color="#7cc852"/></linearGradient>'
            '<linearGradient id="h3" x2="0" y2="1"><stop stop-color="#86d255"/><stop offset="1" stop-color="#5fb53c"/></linearGradient>'
            '<linearGradient id="h4" x2="0" y2="1"><stop stop-color="#6fc444"/><stop offset="1" stop-color="#4d9f2e"/></linearGradient>'
            f'{blur("soft", w, h, 3)}')
    body = [f'<rect width="{w}" height="{h}" fill="url(#sky)"/>', f'<rect width="{w}" height="{h}" fill="url(#sun)"/>']
    body.append('<path d="M0 820Q300 640 640 760T1440 700V2400H0Z" fill="url(#h1)"/>')
    body.append('<g opacity=".7">' + tree(260, 780, 0.6, "#8fb48c", "#9bd0a2", "#fff")
                + tree(1180, 745, 0.55, "#8fb48c", "#9bd0a2", "#fff") + tree(1240, 760, 0.4, "#8fb48c", "#9bd0a2", "#fff") + '</g>')
    body.append('<path d="M0 1060Q380 880 800 1010T1440 960V2400H0Z" fill="url(#h2)"/>')
    body.append('<path d="M0 1060Q380 880 800 1010T1440 960V1010Q1100 990 800 1060T0 1110Z" fill="#fff" opacity=".12"/>')
    body.append(pine(230, 1040, 0.8, "#5faa4e", "#2f6b2a") + tree(1220, 1000, 0.9, "#7a5a3c", "#6dbb52", "#fff"))
    body.append('<path d="M0 1420Q420 1270 860 1390T1440 1330V2400H0Z" fill="url(#h3)"/>')
    body.append('<path d="M0 1420Q420 1270 860 1390T1440 1330V1380Q1120 1370 860 1440T0 1470Z" fill="#fff" opacity=".1"/>')
    body.append(tree(190, 1500, 1.3, "#7a5a3c", "#67b84a", "#fff") + pine(1250, 1560, 1.1, "#4f9e40", "#2f6b2a"))
    body.append('<path d="M0 1820Q460 1690 900 1800T1440 1760V2400H0Z" fill="url(#h4)"/>')
    body.append('<path d="M0 1820Q460 1690 900 1800T1440 1760V1800Q1150 1800 900 1850T0 1870Z" fill="#fff" opacity=".1"/>')
    body.append(pine(180, 1990, 1.3, "#4f9e40", "#2f6b2a") + tree(1260, 1960, 1.4, "#6a4a2c", "#5aa83c", "#fff"))
    write("background", 960, 1600, "\n".join(body), defs)
    # The baked size is two thirds; the view box keeps the drawing at 1440 x 2400.
    text = (OUT / "background.svg").read_text().replace('viewBox="0 0 960 1600"', f'viewBox="0 0 {w} {h}"')
    (OUT / "background.svg").write_text(text)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    node("node_green", "#9ef04a", "#43b51c", "#236b0c", 200)
    node("node_blue", "#6fd0ff", "#2a86e6", "#174f9c")
    node("node_gold", "#ffe066", "#f5a416", "#a35a06")
    node("node_red", "#ff7a66", "#e0322c", "#8c1414")
    node("node_purple", "#d98cff", "#8a3ee0", "#4c1a8c")
    ring()
    ribbon("tag_hard", "#ff6a5a", "#d42a24", "#7d1010")
    ribbon("tag_super_hard", "#c67dff", "#7a2fd6", "#40137a")
    play_tag("play_tag_hard", "#ff8068", "#dc3a2e", "#86160f")
    play_tag("play_tag_super_hard", "#c98aff", "#7b34d8", "#3e137a")
    path()
    feature("feature", "#c58bff", "#7236d6", "#3c137a", "#f2e4ff")
    feature("feature_locked", "#d99c5e", "#9a5a26", "#4a2608", "#7a4318")
    bottom_bar()
    tab_on()
    top_fade()
    cloud_tile()
    background()


if __name__ == "__main__":
    main()
