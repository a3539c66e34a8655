#!/usr/bin/env python3
"""Writes the sticker drawings of bench/anchored_table.sh, as Inkscape writes a sheet.

  generate_drawings.py contours COUNT OUT.svg   COUNT stickers: a disc of artwork each and
                                                its cut contour (a rounded square of 16
                                                segments) in the cut layer
  generate_drawings.py text COUNT OUT.svg       COUNT stickers: a rounded card each and a
                                                line of text on it (within the card), no
                                                cut layer yet (for cut-layer --trace)
"""
import math
import sys

CUT_LAYER = "切割层"
PITCH_MM = 20.0
MARGIN_MM = 30.0


def header(out, side_mm):
    out.write(
        '<?xml version="1.0" encoding="UTF-8" standalone="no"?>\n'
        f'<svg width="{side_mm:g}mm" height="{side_mm:g}mm" viewBox="0 0 {side_mm:g} {side_mm:g}"'
        ' version="1.1" xmlns="http://www.w3.org/2000/svg"'
        ' xmlns:inkscape="http://www.inkscape.org/namespaces/inkscape"'
        ' xmlns:sodipodi="http://sodipodi.sourceforge.net/DTD/sodipodi-0.dtd">\n'
        '<sodipodi:namedview id="namedview1" inkscape:document-units="mm"/>\n')


def grid(count):
    per_row = math.ceil(math.sqrt(count))
    side = per_row * PITCH_MM + 2 * MARGIN_MM + 5
    places = [(MARGIN_MM + i % per_row * PITCH_MM, MARGIN_MM + i // per_row * PITCH_MM)
              for i in range(count)]
    return side, places


def contour(x, y):
    """A rounded square of 12 mm around a sticker: four sides and four corners of three
    segments, written as absolute coordinates."""
    points = []
    for corner, (cx, cy) in enumerate(((x + 10, y + 2), (x + 10, y + 10), (x + 2, y + 10),
                                       (x + 2, y + 2))):
        for step in range(4):
            angle = (corner * 90 - 90 + step * 90 / 3) * math.pi / 180
            points.append(f"{cx + 2 * math.cos(angle):.2f},{cy + 2 * math.sin(angle):.2f}")
    return "M " + " ".join(points) + " Z"


def contours(count, out):
    side, places = grid(count)
    header(out, side)
    out.write('<g inkscape:groupmode="layer" inkscape:label="Artwork" id="layer1">\n')
    for i, (x, y) in enumerate(places):
        out.write(f'<circle id="disc{i}" cx="{x + 6:g}" cy="{y + 6:g}" r="5"'
                  f' style="fill:#{(i * 2654435761) % 0xffffff:06x};stroke:none"/>\n')
    out.write(f'</g>\n<g inkscape:groupmode="layer" inkscape:label="{CUT_LAYER}" id="layer2">\n')
    for i, (x, y) in enumerate(places):
        out.write(f'<path id="cut{i}" style="fill:none;stroke:#ff0000;stroke-width:0.1"'
                  f' d="{contour(x, y)}"/>\n')
    out.write('</g>\n</svg>\n')


WORDS = ["SALE", "Hello", "Fresh", "Merci", "Bio", "Eco", "Best", "Café", "Yum", "No. 1"]


def text_stickers(count, out):
    side, places = grid(count)
    header(out, side)
    out.write('<g inkscape:groupmode="layer" inkscape:label="Artwork" id="layer1">\n')
    for i, (x, y) in enumerate(places):
        out.write(f'<g id="sticker{i}" transform="translate({x:g},{y:g})">'
                  f'<rect id="card{i}" width="16" height="12" rx="2"'
                  f' style="fill:#4fa3d9;stroke:#202020;stroke-width:0.2"/>'
                  f'<text id="label{i}" x="8" y="6.8" style="font-family:sans-serif;'
                  f'font-size:2.4px;text-anchor:middle;fill:#ffffff">'
                  f'{WORDS[i % len(WORDS)]} {i}</text></g>\n')
    out.write('</g>\n</svg>\n')


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in ("contours", "text"):
        sys.stderr.write(__doc__)
        return 2
    count = int(sys.argv[2])
    with open(sys.argv[3], "w", encoding="utf-8") as out:
        (contours if sys.argv[1] == "contours" else text_stickers)(count, out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
