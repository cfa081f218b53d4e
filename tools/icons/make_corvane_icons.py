#!/usr/bin/env python3
"""Draws the pictures of Corvane's main-window buttons and the marker pictures of its bet
slips as small SVG files.

Buttons: one consistent set on a 32 x 32 canvas, a dark outline of 1.5 units, a few flat
colours. Markers: ten black marks on a 12 x 12 canvas (12 pixels at 96 dpi, 180 twips: the size
they are printed at, inside the box of a sign, whose boxes lie 247 twips apart on the slip).
Run it after changing a picture; the SVG files it writes are committed:

    python3 tools/icons/make_corvane_icons.py [button folder [marker folder]]

The default folders are data/corvane/icons/ and data/corvane/markers/ of the source tree. Each
button picture is named after the button that shows it (cmdnew.svg, Command2.svg, ...), each
marker after its number (marc1.svg to marc10.svg).
"""

import os
import sys

INK = "#1f2d3d"
BLUE = "#2f6fb0"
LIGHT_BLUE = "#a9c8ea"
YELLOW = "#f2c230"
RED = "#c83a32"
GREEN = "#3c9a4a"
GREY = "#9aa4ae"
LIGHT_GREY = "#dfe3e7"
WHITE = "#ffffff"
FONT = "Liberation Sans, Arial, Helvetica, sans-serif"


def svg(*parts):
    body = "\n  ".join(parts)
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">\n'
        f"  {body}\n"
        "</svg>\n"
    )


def rect(x, y, w, h, fill, stroke=INK, sw=1.5, rx=0):
    return (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}" '
            f'stroke="{stroke}" stroke-width="{sw}"/>')


def path(d, fill="none", stroke=INK, sw=1.5, extra=""):
    return (f'<path d="{d}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}" '
            f'stroke-linejoin="round" stroke-linecap="round" {extra}/>')


def circle(cx, cy, r, fill, stroke=INK, sw=1.5):
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>'


def line(x1, y1, x2, y2, stroke=INK, sw=1.5, extra=""):
    return (f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{stroke}" stroke-width="{sw}" '
            f'stroke-linecap="round" {extra}/>')


def text(x, y, s, size, fill=INK, weight="bold", anchor="middle"):
    return (f'<text x="{x}" y="{y}" font-family="{FONT}" font-size="{size}" font-weight="{weight}" '
            f'text-anchor="{anchor}" fill="{fill}">{s}</text>')


def red_cross(cx=24, cy=24, r=5):
    return "\n  ".join([
        circle(cx, cy, r + 1.5, WHITE, RED, 1.5),
        line(cx - r / 2, cy - r / 2, cx + r / 2, cy + r / 2, RED, 2.2),
        line(cx + r / 2, cy - r / 2, cx - r / 2, cy + r / 2, RED, 2.2),
    ])


def sheet(x=7, y=3, w=18, h=26, fold=6, fill=WHITE):
    return path(f"M{x} {y} H{x + w - fold} L{x + w} {y + fold} V{y + h} H{x} Z "
                f"M{x + w - fold} {y} V{y + fold} H{x + w}", fill)


def shirt(dx=0, dy=0, fill=BLUE):
    d = (f"M{11 + dx} {5 + dy} L{5 + dx} {9 + dy} L{8 + dx} {14 + dy} L{10 + dx} {13 + dy} "
         f"V{27 + dy} H{22 + dx} V{13 + dy} L{24 + dx} {14 + dy} L{27 + dx} {9 + dy} L{21 + dx} {5 + dy} "
         f"Q{16 + dx} {9 + dy} {11 + dx} {5 + dy} Z")
    return path(d, fill)


def sign_grid(fills, x0=5, y0=5, cell=7, gap=1.5):
    parts = []
    for r, row in enumerate(fills):
        for c, f in enumerate(row):
            parts.append(rect(x0 + c * (cell + gap), y0 + r * (cell + gap), cell, cell, f, INK, 1.2, 1))
    return "\n  ".join(parts)


def printer(paper):
    return "\n  ".join([
        paper,
        rect(3, 14, 26, 11, LIGHT_GREY, INK, 1.5, 2),
        rect(8, 21, 16, 8, WHITE, INK, 1.5),
        circle(25, 17.5, 1.2, GREEN, INK, 0.8),
    ])


def gear():
    import math
    teeth = 8
    outer, inner = 13.0, 10.0
    pts = []
    for i in range(teeth * 2):
        a0 = math.pi * 2 * i / (teeth * 2)
        a1 = math.pi * 2 * (i + 1) / (teeth * 2)
        r = outer if i % 2 == 0 else inner
        pts.append((16 + r * math.cos(a0), 16 + r * math.sin(a0)))
        pts.append((16 + r * math.cos(a1), 16 + r * math.sin(a1)))
    d = "M" + " L".join(f"{x:.2f} {y:.2f}" for x, y in pts) + " Z"
    return path(d, GREY) + "\n  " + circle(16, 16, 4, WHITE)


ICONS = {
    # Row 1: the system file.
    "cmdnew": svg(sheet(), path("M23 20 l1.5 3 3 1.5 -3 1.5 -1.5 3 -1.5 -3 -3 -1.5 3 -1.5 Z", YELLOW, INK, 1.0)),
    "cmdopen": svg(
        path("M3 9 H12 L14 11 H27 V26 H3 Z", YELLOW),
        path("M3 26 L8 15 H30 L25 26 Z", "#f7d96b"),
    ),
    "cmdsave": svg(
        rect(4, 4, 24, 24, BLUE, INK, 1.5, 2),
        rect(9, 4, 14, 9, WHITE, INK, 1.2),
        rect(18, 6, 3, 5, INK, INK, 0.5),
        rect(8, 17, 16, 11, LIGHT_GREY, INK, 1.2),
    ),
    # Rows 2 to 5: the conditions.
    "cmdcons": svg(
        rect(3, 12, 8, 8, YELLOW, INK, 1.2, 1), rect(12, 12, 8, 8, YELLOW, INK, 1.2, 1),
        rect(21, 12, 8, 8, YELLOW, INK, 1.2, 1),
        text(7, 18.5, "1", 7), text(16, 18.5, "1", 7), text(25, 18.5, "1", 7),
        path("M4 8 H28", "none", BLUE, 1.8), path("M24 5 L28 8 L24 11", "none", BLUE, 1.8),
    ),
    "cmddistc": svg(
        rect(3, 4, 7, 24, LIGHT_BLUE, INK, 1.2, 1), rect(22, 4, 7, 24, LIGHT_BLUE, INK, 1.2, 1),
        line(5.5, 10, 7.5, 10), line(5.5, 16, 7.5, 16), line(5.5, 22, 7.5, 22),
        line(24.5, 10, 26.5, 10), line(24.5, 16, 26.5, 16), line(24.5, 22, 26.5, 22),
        path("M12 16 H20 M14 13 L11.5 16 L14 19 M18 13 L20.5 16 L18 19", "none", RED, 1.6),
    ),
    "cmddists": svg(
        rect(3, 16, 7, 8, YELLOW, INK, 1.2, 1), rect(12.5, 16, 7, 8, LIGHT_GREY, INK, 1.2, 1),
        rect(22, 16, 7, 8, YELLOW, INK, 1.2, 1),
        text(6.5, 22.5, "X", 6.5), text(25.5, 22.5, "X", 6.5),
        path("M6.5 12 V8 H25.5 V12", "none", RED, 1.6),
    ),
    "cmdand": svg(rect(2, 7, 28, 18, LIGHT_BLUE, INK, 1.5, 3), text(16, 20.5, "AND", 10.5)),
    "cmdor": svg(rect(2, 7, 28, 18, "#c5e6c9", INK, 1.5, 3), text(16, 20.5, "OR", 11.5)),
    "cmdform": svg(rect(2, 6, 28, 20, WHITE, INK, 1.5, 3), text(16, 21, "f(x)", 11, BLUE, "bold")),
    "cmdint": svg(
        rect(2, 12, 7, 8, YELLOW, INK, 1.2, 1), rect(12.5, 12, 7, 8, LIGHT_BLUE, INK, 1.2, 1),
        rect(23, 12, 7, 8, YELLOW, INK, 1.2, 1),
        path("M10.5 7 L12 11 L10 14 L12 17 L10 21 L11.5 25", "none", RED, 1.6),
        path("M21.5 7 L23 11 L21 14 L23 17 L21 21 L22.5 25", "none", RED, 1.6),
    ),
    "cmdpar": svg(
        rect(3, 4, 11, 24, WHITE, INK, 1.2, 1), rect(18, 4, 11, 24, WHITE, INK, 1.2, 1),
        text(8.5, 14, "1", 7), text(8.5, 24, "X", 7), text(23.5, 14, "1", 7), text(23.5, 24, "X", 7),
        line(12, 11.5, 20, 11.5, BLUE, 1.5), line(12, 21.5, 20, 21.5, BLUE, 1.5),
    ),
    "cmdpicc": svg(circle(16, 16, 13, YELLOW), text(16, 21.5, "%", 15)),
    "cmdpres": svg(
        rect(3, 5, 26, 22, WHITE, INK, 1.5, 2),
        line(8, 10, 8, 22, INK, 2), line(12, 10, 12, 22, INK, 2), line(16, 10, 16, 22, INK, 2),
        line(20, 10, 20, 22, INK, 2), line(6, 19, 23, 12, RED, 2), text(26, 23, "3", 7, BLUE),
    ),
    "cmdseq": svg(
        path("M7 16 H25", "none", INK, 1.5), path("M22 13 L25.5 16 L22 19", "none", INK, 1.5),
        circle(6, 16, 3.5, YELLOW), circle(16, 16, 3.5, LIGHT_BLUE), circle(26, 16, 3.5, GREEN),
    ),
    "cmdsimm": svg(
        path("M4 24 L14 8 V24 Z", LIGHT_BLUE), path("M28 24 L18 8 V24 Z", LIGHT_BLUE),
        line(16, 4, 16, 28, RED, 1.5, 'stroke-dasharray="2.5 2"'),
    ),
    # Rows 6 to 8: development, outputs, archives.
    "cmdelab": svg(gear()),
    "cmdprna4": svg(printer(rect(8, 3, 16, 12, WHITE, INK, 1.2)), text(16, 27.5, "A4", 6.5, BLUE)),
    "cmdprnsc": svg(printer(rect(8, 3, 16, 12, "#fbe3a0", INK, 1.2)),
                    sign_grid([[WHITE, INK, WHITE]], 10.5, 23, 3, 1.2)),
    "cmdfind": svg(circle(13, 13, 8.5, LIGHT_BLUE), line(19.5, 19.5, 28, 28, INK, 3.5),
                   text(13, 16.5, "1X2", 6.5)),
    "cmdstat": svg(
        line(4, 28, 28, 28), line(4, 28, 4, 4),
        rect(7, 17, 5, 11, BLUE, INK, 1.0), rect(14, 9, 5, 19, YELLOW, INK, 1.0),
        rect(21, 13, 5, 15, GREEN, INK, 1.0),
    ),
    "cmdauto": svg(
        circle(13, 17, 10, YELLOW), text(13, 22, "%", 12),
        path("M26 2 L22 10 H26 L21 19", "none", RED, 2.0),
    ),
    "cmdsqd": svg(shirt()),
    "cmdcol": svg(
        rect(4, 3, 24, 26, "#c99a5b", INK, 1.5, 2),
        rect(7, 6, 18, 9, "#e6c28f", INK, 1.2), rect(7, 17, 18, 9, "#e6c28f", INK, 1.2),
        line(13, 10.5, 19, 10.5, INK, 2), line(13, 21.5, 19, 21.5, INK, 2),
    ),
    # The buttons of the forecast area.
    "Command2": svg(shirt(-3, -1), red_cross()),
    "Command3": svg(sign_grid([[YELLOW, YELLOW, YELLOW]] * 3),
                    path("M17 24 L21 28 L29 18", "none", GREEN, 2.6)),
    "Command4": svg(sign_grid([[LIGHT_GREY, LIGHT_GREY, LIGHT_GREY]] * 3), red_cross()),
    "Command5": svg(circle(13, 13, 10, YELLOW), text(13, 18, "%", 12), red_cross()),
}


def marker(*parts):
    body = "\n  ".join(parts)
    return (
        '<svg xmlns="http://www.w3.org/2000/svg" width="12" height="12" viewBox="0 0 12 12">\n'
        f"  {body}\n"
        "</svg>\n"
    )


def star(cx, cy, outer, inner, points=5):
    import math
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = -math.pi / 2 + math.pi * i / points
        pts.append(f"{cx + r * math.cos(a):.2f} {cy + r * math.sin(a):.2f}")
    return "M" + " L".join(pts) + " Z"


# Printed marks must read as ink in the box: solid black, no outline colours.
MARK = "#000000"
MARKERS = {
    "marc1": marker(rect(1, 1, 10, 10, MARK, MARK, 0)),
    "marc2": marker(circle(6, 6, 5, MARK, MARK, 0)),
    "marc3": marker(line(2, 2, 10, 10, MARK, 2.6), line(10, 2, 2, 10, MARK, 2.6)),
    "marc4": marker(path("M1.8 6.4 L4.8 9.6 L10.4 2.2", "none", MARK, 2.4)),
    "marc5": marker(rect(0.5, 4, 11, 4, MARK, MARK, 0)),
    "marc6": marker(path("M6 0.5 L11.5 6 L6 11.5 L0.5 6 Z", MARK, MARK, 0)),
    "marc7": marker(line(2, 10.5, 10, 1.5, MARK, 2.8)),
    "marc8": marker(rect(1.6, 1.6, 8.8, 8.8, "none", MARK, 2.2)),
    "marc9": marker(path("M6 0.8 L11.4 10.8 H0.6 Z", MARK, MARK, 0)),
    "marc10": marker(path(star(6, 6.4, 6, 2.6), MARK, MARK, 0)),
}


def write_all(pictures, out):
    os.makedirs(out, exist_ok=True)
    for name, content in sorted(pictures.items()):
        with open(os.path.join(out, name + ".svg"), "w", encoding="utf-8", newline="\n") as f:
            f.write(content)
    print(f"{len(pictures)} pictures written to {os.path.normpath(out)}")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    data = os.path.join(here, "..", "..", "data", "corvane")
    write_all(ICONS, sys.argv[1] if len(sys.argv) > 1 else os.path.join(data, "icons"))
    write_all(MARKERS, sys.argv[2] if len(sys.argv) > 2 else os.path.join(data, "markers"))


if __name__ == "__main__":
    main()
