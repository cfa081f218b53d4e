#!/usr/bin/env python3
"""Draws Vendaro's main-window pictures as SVG files: the bet-slip picture behind the controls
of the main window, the pictures of its buttons and the program's icon.

Bet slip: one picture at the size of the main window's client area, 15 twips to a pixel
(10590 x 6780 twips, 706 x 452 pixels). It draws what a printed slip carries under the
controls: the paper, the bands of the six matches with their numbers and the home and away
rows, the rules between the sign columns, the signs over the percentage columns, the totals' heading,
the panels of the command buttons and the program's name. Every place is that of the control it
lies under, as vendaro/core/ui/Frmbase_layout.h gives it: change both together. The build turns
the SVG into the shipped "Schedvdc.jpg".

Buttons: the same family as Corvane's (tools/icons/make_corvane_icons.py, whose drawing helpers
are used here), 32 x 32, with Vendaro's signs "0", "1", "2", "M" where a picture shows signs.
Run it after changing a picture; the SVG files it writes are committed:

    python3 tools/icons/make_vendaro_pictures.py [picture folder [button folder]]

The default folders are data/vendaro/pictures/ and data/vendaro/icons/ of the source tree. The
slip is schedvdc.svg; each button picture is named after the button that shows it (CmdNew.svg,
Command2.svg, ...), the program's icon is vendaro.svg.
"""

import os
import sys

sys.dont_write_bytecode = True  # nothing of the run is left in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_corvane_icons import (  # noqa: E402
    BLUE, FONT, GREEN, GREY, ICONS as CORVANE, INK, LIGHT_BLUE, LIGHT_GREY, RED, WHITE, YELLOW,
    circle, gear, line, path, printer, rect, red_cross, sheet, sign_grid, svg, text, write_all,
)

# ---------------------------------------------------------------------------------------------
# The bet slip. Places in twips, as Frmbase_layout.h has them.

TW = 15  # twips to a pixel
CLIENT_W, CLIENT_H = 10590, 6780
PAPER = "#fffbee"          # kPaper (255, 251, 238)
SLIP_INK = "#0f5a3c"
SLIP_TINT = "#e3f1e7"
SLIP_MID = "#b9dcc6"
PANEL = "#eef6f0"

FIRST_ROW, ROW, ROW_H = 1230, 345, 315
TEAM_LEFT, TEAM_W = 795, 2100
GRID_LEFT, GRID_STEP, GRID_CELL = 3030, 360, 330
PERC_LEFT, PERC_STEP, PERC_W = 4620, 450, 420
TOTAL_LEFT, TOTAL_W = 6510, 600
PANEL_LEFT, PANEL_W = 7230, 3240
PANELS = [(60, 1170), (1320, 645), (2085, 1695), (3900, 645)]  # reduction, system, conditions, outputs
SIGNS = ["0", "1", "2", "M"]


def px(tw):
    return round(tw / TW, 2)


def row_top(p):
    return FIRST_ROW + (p - 1) * ROW


def slip_text(x, y, s, size, fill=SLIP_INK, weight="bold", anchor="middle"):
    return (f'<text x="{px(x)}" y="{px(y)}" font-family="{FONT}" font-size="{size}" '
            f'font-weight="{weight}" text-anchor="{anchor}" fill="{fill}">{s}</text>')


def slip_rect(x, y, w, h, fill, stroke="none", sw=1, rx=0):
    return (f'<rect x="{px(x)}" y="{px(y)}" width="{px(w)}" height="{px(h)}" rx="{rx}" '
            f'fill="{fill}" stroke="{stroke}" stroke-width="{sw}"/>')


def bet_slip():
    w, h = px(CLIENT_W), px(CLIENT_H)
    parts = [
        f'<rect width="{w}" height="{h}" fill="{PAPER}"/>',
        # The slip's printed edge.
        f'<rect x="2.5" y="2.5" width="{w - 5}" height="{h - 5}" rx="6" fill="none" '
        f'stroke="{SLIP_INK}" stroke-width="1.5"/>',
        slip_text(120, 375, "CONC.", 8, anchor="start"),
    ]
    # The six matches: a band over both rows, the match number, the home and away rows.
    band_right = TOTAL_LEFT + TOTAL_W + 60
    for k in range(1, 7):
        top = row_top(2 * k - 1) - 15
        height = 2 * ROW
        if k % 2 == 1:
            parts.append(slip_rect(90, top, band_right - 90, height, SLIP_TINT, rx=3))
        parts.append(slip_rect(120, top + 30, 300, height - 60, SLIP_INK, rx=4))
        parts.append(slip_text(270, top + height / 2 + 120, str(k), 11, WHITE))
        parts.append(slip_text(465, row_top(2 * k - 1) + 225, "casa", 7, anchor="start", weight="normal"))
        parts.append(slip_text(465, row_top(2 * k) + 225, "osp.", 7, anchor="start", weight="normal"))
    # Fine rules between the sign columns; the signs over the percentage columns; the totals'
    # heading.
    for s in range(1, 4):
        x = GRID_LEFT + s * GRID_STEP - 15
        parts.append(slip_rect(x - 7, row_top(1) - 15, 15, 12 * ROW, SLIP_MID))
    for s, sign in enumerate(SIGNS):
        parts.append(slip_text(PERC_LEFT + s * PERC_STEP + PERC_W / 2, 1125, sign, 9))
    parts.append(slip_text(TOTAL_LEFT + TOTAL_W / 2, 1125, "TOT.", 8))
    # The rules under the headings of the three columns.
    for left, width in ((TEAM_LEFT, TEAM_W), (GRID_LEFT, 4 * GRID_STEP - 30), (PERC_LEFT, 4 * PERC_STEP - 30)):
        parts.append(slip_rect(left, 885, width, 15, SLIP_MID))
    # The panels of the reduction and of the command buttons.
    for top, height in PANELS:
        parts.append(slip_rect(PANEL_LEFT, top, PANEL_W, height, PANEL, SLIP_MID, 1, 5))
    # The program's name at the foot.
    parts.append(slip_text(TOTAL_LEFT + TOTAL_W, 6420, "VENDARO+", 20, SLIP_INK, "bold", "end"))
    parts.append(slip_text(TOTAL_LEFT + TOTAL_W, 6630, "Sistemi per il Totosei", 8, SLIP_INK, "normal", "end"))
    body = "\n  ".join(parts)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}">\n  {body}\n</svg>\n')


# ---------------------------------------------------------------------------------------------
# The buttons.

def cells(signs, fills, x0=3, y0=11, cell=8, gap=1.5, size=6.5):
    parts = []
    for i, (s, f) in enumerate(zip(signs, fills)):
        x = x0 + i * (cell + gap)
        parts.append(rect(x, y0, cell, cell, f, INK, 1.2, 1))
        parts.append(text(x + cell / 2, y0 + cell - 1.8, s, size, RED if s == "M" else INK))
    return "\n  ".join(parts)


def sliders():
    return "\n  ".join([
        line(6, 8, 26, 8, INK, 1.6), line(6, 16, 26, 16, INK, 1.6), line(6, 24, 26, 24, INK, 1.6),
        rect(9, 5, 5, 6, YELLOW, INK, 1.2, 1), rect(18, 13, 5, 6, LIGHT_BLUE, INK, 1.2, 1),
        rect(12, 21, 5, 6, GREEN, INK, 1.2, 1),
    ])


def round_letter(letter, fill):
    return circle(16, 16, 13, fill) + "\n  " + text(16, 22, letter, 17, WHITE)


def spreadsheet():
    parts = [rect(4, 4, 24, 24, WHITE, INK, 1.5, 2), rect(4, 4, 24, 6, "#c5e6c9", INK, 1.5, 2)]
    for x in (12, 20):
        parts.append(line(x, 4, x, 28, GREY, 1.0))
    for y in (16, 22):
        parts.append(line(4, y, 28, y, GREY, 1.0))
    parts.append(path("M15 13 L25 25 M25 13 L15 25", "none", GREEN, 2.6))
    return "\n  ".join(parts)


def scoreboard():
    return "\n  ".join([
        rect(2, 8, 22, 14, INK, INK, 1.5, 2),
        text(7.5, 19, "1", 10, YELLOW), text(13, 19, "-", 10, WHITE), text(18.5, 19, "0", 10, YELLOW),
        red_cross(24, 23, 5),
    ])


def door():
    return "\n  ".join([
        rect(6, 3, 15, 26, "#c99a5b", INK, 1.5, 1),
        circle(17.5, 16, 1.3, INK, INK, 0.5),
        path("M22 16 H30 M26.5 12.5 L30 16 L26.5 19.5", "none", RED, 2.2),
    ])


def program_icon():
    parts = [rect(1, 1, 30, 30, "#5a1f6e", INK, 1.2, 6)]
    for i, s in enumerate(SIGNS):
        x, y = 4.5 + (i % 2) * 12.5, 4.5 + (i // 2) * 12.5
        parts.append(rect(x, y, 10.5, 10.5, "#ffff00", INK, 1.0, 2))
        parts.append(text(x + 5.25, y + 8.4, s, 9, RED if s == "M" else INK))
    return "\n  ".join(parts)


ICONS = {
    # The system file, the archives and the settings.
    "CmdNew": CORVANE["cmdnew"],
    "CmdOpen": CORVANE["cmdopen"],
    "cmdsave": CORVANE["cmdsave"],
    "cmdsqd": CORVANE["cmdsqd"],
    "cmdcol": CORVANE["cmdcol"],
    "Command3": svg(sliders()),
    # The conditions.
    "Cmdcons": svg(
        cells(["0", "0", "0"], [YELLOW] * 3, 3, 12),
        path("M4 8 H28", "none", BLUE, 1.8), path("M24 5 L28 8 L24 11", "none", BLUE, 1.8),
    ),
    "CmdFiltriAnd": CORVANE["cmdand"],
    "cmdor": CORVANE["cmdor"],
    "CmdPicc": CORVANE["cmdpicc"],
    "cmdint": CORVANE["cmdint"],
    "cmdpres": CORVANE["cmdpres"],
    "cmddists": svg(
        cells(["M", "", "M"], [YELLOW, LIGHT_GREY, YELLOW], 3, 16, 7.5, 2),
        path("M6.75 12 V8 H25.25 V12", "none", RED, 1.6),
    ),
    "cmddistc": CORVANE["cmddistc"],
    "cmdform": CORVANE["cmdform"],
    "cmdpar": svg(
        rect(3, 4, 11, 24, WHITE, INK, 1.2, 1), rect(18, 4, 11, 24, WHITE, INK, 1.2, 1),
        text(8.5, 14, "0", 7), text(8.5, 24, "M", 7, RED), text(23.5, 14, "0", 7), text(23.5, 24, "M", 7, RED),
        line(12, 11.5, 20, 11.5, BLUE, 1.5), line(12, 21.5, 20, 21.5, BLUE, 1.5),
    ),
    "cmdsimm": CORVANE["cmdsimm"],
    "cmdseq": CORVANE["cmdseq"],
    "Command1": svg(scoreboard()),
    "cmdauto": CORVANE["cmdauto"],
    # The development and its outputs.
    "CmdSviluppo": svg(gear()),
    "cmdshow": CORVANE["cmdprnsc"],
    "cmdfind": svg(circle(13, 13, 8.5, LIGHT_BLUE), line(19.5, 19.5, 28, 28, INK, 3.5),
                   text(13, 16.5, "2-M", 6)),
    "cmdstat": CORVANE["cmdstat"],
    "cmdtoxls": svg(spreadsheet()),
    # Help, information, exit.
    "cmdhelp": svg(round_letter("?", BLUE)),
    "Command6": svg(round_letter("i", GREEN)),
    "Command2": svg(door()),
    # The commands of the grid.
    "Command9": CORVANE["Command2"],
    "Command7": CORVANE["Command3"],
    "Command8": CORVANE["Command4"],
    "Command4": CORVANE["Command5"],
    # The program.
    "vendaro": svg(program_icon()),
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    data = os.path.join(here, "..", "..", "data", "vendaro")
    write_all({"schedvdc": bet_slip()}, sys.argv[1] if len(sys.argv) > 1 else os.path.join(data, "pictures"))
    write_all(ICONS, sys.argv[2] if len(sys.argv) > 2 else os.path.join(data, "icons"))


if __name__ == "__main__":
    main()
