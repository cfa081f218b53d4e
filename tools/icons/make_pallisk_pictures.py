#!/usr/bin/env python3
"""Draws Pallisk's pictures as SVG files: the toolbar buttons of the main window (16 x 16 in the
toolbar, drawn on a 32 x 32 grid), the program's icon, the splash, the about box's and the wait
window's backgrounds and the ball the build turns into the animation "tarvellogo.avi".
Run it after changing a picture; the SVG files it writes are committed:

    python3 tools/icons/make_pallisk_pictures.py [picture folder [button folder]]

The default folders are data/pallisk/pictures/ and data/pallisk/icons/ of the source tree. Each
button picture is named as frmMain's toolbar table names it (apri.svg, ritardi.svg, ...).
"""

import os
import sys

INK = "#1f2d3d"
BLUE = "#0b3d91"
LIGHT_BLUE = "#6fa8dc"
YELLOW = "#f2c230"
GREEN = "#2e7d32"
RED = "#c62828"
WHITE = "#ffffff"
PAPER = "#f4f1e6"
FONT = "Liberation Sans, Arial, sans-serif"


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + "".join(f"  {line}\n" for line in body) + "</svg>\n")


def text(x, y, s, size, fill=INK, weight="bold", anchor="middle"):
    return (f'<text x="{x}" y="{y}" font-family="{FONT}" font-size="{size}" font-weight="{weight}" '
            f'fill="{fill}" text-anchor="{anchor}">{s}</text>')


STROKE = f'stroke="{INK}" stroke-width="1.5" stroke-linejoin="round" stroke-linecap="round"'


def ball(cx, cy, r, label, fill=YELLOW, size=None):
    size = size or int(r * 1.1)
    return [f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}" {STROKE} />',
            text(cx, cy + size * 0.36, label, size)]


def bars(heights, colour):
    out = [f'<path d="M3 28 H29" {STROKE} fill="none" />']
    for i, h in enumerate(heights):
        x = 5 + i * 6
        out.append(f'<rect x="{x}" y="{28 - h}" width="4" height="{h}" fill="{colour}" {STROKE} />')
    return out


ICONS = {
    "apri": [f'<path d="M3 9 H12 L14 11 H27 V26 H3 Z" fill="{YELLOW}" {STROKE} />',
             f'<path d="M3 26 L8 15 H30 L25 26 Z" fill="#f7d96b" {STROKE} />'],
    "salva": [f'<rect x="4" y="4" width="24" height="24" rx="2" fill="{BLUE}" {STROKE} />',
              f'<rect x="9" y="5" width="14" height="8" fill="{WHITE}" {STROKE} />',
              f'<rect x="8" y="18" width="16" height="9" fill="{LIGHT_BLUE}" {STROKE} />'],
    "foglio": [f'<path d="M7 3 H21 L26 8 V29 H7 Z" fill="{WHITE}" {STROKE} />',
               f'<path d="M11 12 H22 M11 17 H22 M11 22 H19" {STROKE} fill="none" />'],
    "schedina": [f'<rect x="4" y="3" width="24" height="26" fill="#fde7e7" {STROKE} />']
    + [f'<rect x="{8 + 6 * (i % 3)}" y="{7 + 6 * (i // 3)}" width="4" height="3" fill="{RED if i in (1, 5, 6) else WHITE}" '
       f'stroke="{RED}" stroke-width="1" />' for i in range(9)],
    "ritardi": [f'<circle cx="16" cy="16" r="12" fill="{WHITE}" {STROKE} />',
                f'<path d="M16 8 V16 L22 19" {STROKE} fill="none" />'],
    "frequenze": bars([8, 16, 11, 21], GREEN),
    "consecutivita": ball(10, 16, 7, "7", size=9) + ball(22, 16, 7, "8", size=9),
    "interruzioni": ball(8, 16, 6, "3", size=8) + [f'<path d="M15 16 H17" {STROKE} />']
    + ball(24, 16, 6, "9", size=8),
    "somme": [text(16, 25, "&#931;", 24, BLUE)],
    "paridispari": ball(10, 16, 7, "2", LIGHT_BLUE, 9) + ball(22, 16, 7, "3", YELLOW, 9),
    "distanze": [f'<path d="M4 16 H28 M4 10 V22 M28 10 V22" {STROKE} fill="none" />',
                 f'<path d="M8 13 L4 16 L8 19 M24 13 L28 16 L24 19" {STROKE} fill="none" />'],
    "archivio": [f'<rect x="5" y="6" width="22" height="7" fill="#c8a165" {STROKE} />',
                 f'<rect x="5" y="14" width="22" height="7" fill="#c8a165" {STROKE} />',
                 f'<rect x="5" y="22" width="22" height="6" fill="#c8a165" {STROKE} />',
                 f'<path d="M13 9 H19 M13 17 H19 M13 25 H19" {STROKE} />'],
    "esci": [f'<rect x="6" y="3" width="14" height="26" fill="#8d6e63" {STROKE} />',
             f'<path d="M18 16 H29 M25 12 L29 16 L25 20" {STROKE} fill="none" />'],
}


def board_numbers(x0, y0, cols, rows, step, size, marked):
    out = []
    for r in range(rows):
        for c in range(cols):
            n = r * cols + c + 1
            fill = YELLOW if n in marked else WHITE
            out.append(f'<rect x="{x0 + c * step}" y="{y0 + r * step}" width="{step - 4}" height="{step - 4}" '
                       f'rx="3" fill="{fill}" stroke="{BLUE}" stroke-width="1" />')
            out.append(text(x0 + c * step + (step - 4) / 2, y0 + r * step + (step - 4) / 2 + size * 0.36,
                            str(n), size, BLUE, "normal"))
    return out


def pictures():
    # The splash, 6000 x 4500 twips (400 x 300 pixels at 15 twips a pixel); the animation plays on
    # the white disc (left 2625, top 2820 twips: 175, 188 pixels; 50 x 39 pixels).
    splash = svg(400, 300, [
        f'<rect width="400" height="300" fill="{BLUE}" />',
        f'<rect x="10" y="10" width="380" height="280" rx="12" fill="none" stroke="{YELLOW}" stroke-width="3" />',
        text(200, 78, "Pallisk", 56, YELLOW),
        text(200, 108, "Sistemi per il Super Enalotto", 18, WHITE, "normal"),
        text(200, 132, "linea Tarvel", 14, LIGHT_BLUE, "normal"),
        f'<circle cx="200" cy="207" r="34" fill="{WHITE}" />',
        text(200, 282, "Premere un tasto o fare clic per continuare", 11, WHITE, "normal"),
    ] + [c for i, n in enumerate((7, 19, 33, 48, 61, 85)) for c in
         ball(75 + i * 50, 150 + (8 if i % 2 else 0), 15, str(n), YELLOW, 13)])
    # The about box, 5700 x 4200 twips; its lines lie from 1500 twips (100 pixels) down.
    about = svg(380, 280, [
        f'<rect width="380" height="280" fill="{PAPER}" />',
        f'<rect x="0" y="0" width="380" height="84" fill="{BLUE}" />',
        text(190, 46, "Pallisk", 34, YELLOW),
        text(190, 70, "versione 1.0", 13, WHITE, "normal"),
        f'<path d="M20 270 H360" stroke="{BLUE}" stroke-width="2" />',
    ])
    # The wait window's background, 3120 twips square (208 pixels); the animation glides across
    # its middle band and the bar and the button lie below it.
    wait = svg(208, 208, [
        f'<rect width="208" height="208" fill="{PAPER}" />',
        f'<rect x="4" y="4" width="200" height="200" rx="10" fill="none" stroke="{BLUE}" stroke-width="3" />',
        text(104, 44, "Pallisk", 26, BLUE),
        text(104, 70, "Attendere, prego...", 13, INK, "normal"),
        f'<path d="M14 146 H194" stroke="{LIGHT_BLUE}" stroke-width="1" />',
    ] + board_numbers(40, 80, 6, 1, 22, 9, {3, 5}))
    # The ball of the animation, 50 x 39 pixels: the build turns it frame by frame.
    logo = svg(50, 39, [
        f'<rect width="50" height="39" fill="{WHITE}" />',
        f'<circle cx="25" cy="19.5" r="17" fill="{YELLOW}" stroke="{BLUE}" stroke-width="2" />',
        f'<circle cx="25" cy="19.5" r="9" fill="{WHITE}" stroke="{BLUE}" stroke-width="1" />',
        text(25, 24, "T", 13, BLUE),
    ])
    icon = svg(32, 32, ball(16, 16, 13, "90", YELLOW, 12))
    return {"splash.svg": splash, "info.svg": about, "attesa.svg": wait, "tarvellogo.svg": logo,
            "pallisk.svg": icon}


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    pics = sys.argv[1] if len(sys.argv) > 1 else os.path.join(root, "data", "pallisk", "pictures")
    buttons = sys.argv[2] if len(sys.argv) > 2 else os.path.join(root, "data", "pallisk", "icons")
    os.makedirs(pics, exist_ok=True)
    os.makedirs(buttons, exist_ok=True)
    for name, body in ICONS.items():
        with open(os.path.join(buttons, name + ".svg"), "w", encoding="utf-8") as f:
            f.write(svg(32, 32, body))
    for name, text_ in pictures().items():
        with open(os.path.join(pics, name), "w", encoding="utf-8") as f:
            f.write(text_)


if __name__ == "__main__":
    main()
