"""What the sprite scripts share: writing one SVG sprite with its definitions, and a blur filter."""
from pathlib import Path


def write(out: Path, name, width, height, body, defs=""):
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           f'viewBox="0 0 {width} {height}">\n<defs>\n{defs}\n</defs>\n{body}\n</svg>\n')
    (out / f"{name}.svg").write_text(svg)


def blur(fid, w, h, dev):
    return (f'<filter id="{fid}" filterUnits="userSpaceOnUse" x="0" y="0" width="{w}" height="{h}">'
            f'<feGaussianBlur stdDeviation="{dev}"/></filter>')
