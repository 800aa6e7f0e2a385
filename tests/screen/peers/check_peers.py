#!/usr/bin/python3
"""Holds the program's drawing of screens against the renderers their callers and artists use.

ansilove: each cell of its PNG shows the drawing's colours, the glyph's lit pixels in the
foreground and the rest in the background. tmux: a fixture cat into an 80-column pane gives the
drawing's characters and colours, for what a terminal draws otherwise than ansilove. --show in
tmux: the captured cells are the drawing of the targets the swap writes.

usage: check_peers.py DRAW_CELLS TALACT FIXTURES ansilove|tmux|show
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

PALETTE = [0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
           0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF]
ANSI_TO_PC = [0, 4, 2, 6, 1, 5, 3, 7]
SKIP = 77  # ctest's SKIP_RETURN_CODE

# What ansilove draws as a terminal does; the rest are a terminal's own (checked in tmux).
ANSILOVE_FIXTURES = ["colour-blocks.SCR", "cursor-moves.SCR", "save-restore.SCR",
                     "erase-black.SCR", "wrap-at-80.SCR", "cp437-blocks.SCR", "tall.SCR"]
TERMINAL_FIXTURES = ["bright-codes.SCR", "erase-line.SCR", "erase-display.SCR",
                     "erase-in-colour.SCR", "carriage-return.SCR", "backspace-tabs.SCR",
                     "past-column-80.SCR", "colour-blocks.SCR", "cursor-moves.SCR"]


def rgb(color):
    return ((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF)


def drawing(draw_cells, path):
    """[[(byte, fg, bg)] * 80] per row."""
    lines = subprocess.run([draw_cells, path], check=True, capture_output=True,
                           text=True).stdout.split("\n")
    rows = []
    for line in lines[1:1 + int(lines[0])]:
        rows.append([(int(line[i:i + 2], 16), int(line[i + 2], 16), int(line[i + 3], 16))
                     for i in range(0, len(line), 4)])
    return rows


def ansilove_png(source, out):
    subprocess.run(["ansilove", "-q", "-t", "ans", "-o", out, source], check=True,
                   capture_output=True)
    from PIL import Image
    return Image.open(out).convert("RGB")


def glyph_masks(work):
    """The lit pixels of each CP437 glyph from 32 on, as ansilove's font draws them."""
    reference = os.path.join(work, "font.ans")
    with open(reference, "wb") as out:
        for row in range(7):
            out.write(bytes(range(32 + row * 32, min(32 + (row + 1) * 32, 256))) + b"\r\n")
    image = ansilove_png(reference, os.path.join(work, "font.png"))
    masks = {}
    for byte in range(32, 256):
        row, col = divmod(byte - 32, 32)
        masks[byte] = [[image.getpixel((col * 8 + x, row * 16 + y)) != (0, 0, 0)
                        for x in range(8)] for y in range(16)]
    return masks


def check_ansilove(draw_cells, fixtures, work):
    masks = glyph_masks(work)
    faults = []
    for name in ANSILOVE_FIXTURES:
        path = os.path.join(fixtures, name)
        rows = drawing(draw_cells, path)
        image = ansilove_png(path, os.path.join(work, name + ".png"))
        if image.size[0] != 640 or image.size[1] < 16 * len(rows):
            faults.append(f"{name}: ansilove drew {image.size}, the drawing has {len(rows)} rows")
            continue
        for r, row in enumerate(rows):
            for c, (byte, fg, bg) in enumerate(row):
                mask = masks.get(byte)
                for y in range(16):
                    for x in range(8):
                        lit = mask is not None and mask[y][x]
                        want = rgb(PALETTE[fg] if lit else PALETTE[bg])
                        got = image.getpixel((c * 8 + x, r * 16 + y))
                        if got != want:
                            faults.append(f"{name}: row {r + 1}, column {c + 1}: pixel ({x},{y}) "
                                          f"is {got}, the drawing's {want}")
                            break
                    else:
                        continue
                    break
        # Below the drawing, ansilove draws nothing but black.
        for y in range(16 * len(rows), image.size[1]):
            if any(image.getpixel((x, y)) != (0, 0, 0) for x in range(640)):
                faults.append(f"{name}: ansilove draws below the drawing's {len(rows)} rows")
                break
    return faults


class Tmux:
    def __init__(self, work):
        self.socket = os.path.join(work, "tmux.sock")

    def __call__(self, *words):
        return subprocess.run(["tmux", "-S", self.socket, "-f", "/dev/null", *words],
                              capture_output=True, text=True, env=dict(os.environ, TMUX=""))

    def close(self):
        self("kill-server")


def captured_cells(capture, rows):
    """The cells of `capture-pane -e -N -p`: [(character, fg, bg)] * 80 per row."""
    cells = []
    # An attribute holds across the line ends until it changes.
    fg, bg, bold, reverse = 7, 0, False, False
    for line in capture.split("\n")[:rows]:
        row = []
        for token in re.findall(r"\x1b\[([0-9;]*)m|(.)", line):
            if token[1]:
                shown_fg = (fg | 8) if bold and fg < 8 else fg
                row.append((token[1], bg, shown_fg) if reverse else (token[1], shown_fg, bg))
                continue
            codes = [int(code) if code else 0 for code in token[0].split(";")]
            i = 0
            while i < len(codes):
                p = codes[i]
                if p == 0:
                    fg, bg, bold, reverse = 7, 0, False, False
                elif p == 1:
                    bold = True
                elif p == 22:
                    bold = False
                elif p == 7:
                    reverse = True
                elif p == 27:
                    reverse = False
                elif 30 <= p <= 37:
                    fg = ANSI_TO_PC[p - 30]
                elif p == 39:
                    fg = 7
                elif 40 <= p <= 47:
                    bg = ANSI_TO_PC[p - 40]
                elif p == 49:
                    bg = 0
                elif 90 <= p <= 97:
                    fg = ANSI_TO_PC[p - 90] | 8
                elif 100 <= p <= 107:
                    bg = ANSI_TO_PC[p - 100] | 8
                elif p in (38, 48):
                    raise ValueError(f"tmux gave a colour form the palette lacks: {codes}")
                i += 1
        row += [(" ", 7, 0)] * (80 - len(row))
        cells.append(row)
    return cells


def glyph(byte):
    return " " if byte == 0 else bytes([byte]).decode("cp437")


def compare(name, expected, got, columns=80):
    """Each cell's character and background, and the foreground of every one that is no blank."""
    faults = []
    for r, row in enumerate(expected):
        for c, (byte, fg, bg) in enumerate(row[:columns]):
            char, got_fg, got_bg = got[r][c]
            want = glyph(byte)
            if char != want or got_bg != bg or (want.strip() and got_fg != fg):
                faults.append(f"{name}: row {r + 1}, column {c + 1}: the terminal shows "
                              f"{char!r} {got_fg}/{got_bg}, the drawing {want!r} {fg}/{bg}")
                break
    return faults


def in_pane(tmux, command, height, done):
    tmux("new-session", "-d", "-s", "peer", "-x", "80", "-y", str(height), command)
    for _ in range(100):
        capture = tmux("capture-pane", "-p", "-e", "-N", "-t", "peer").stdout
        if done in tmux("capture-pane", "-p", "-t", "peer").stdout:
            break
        time.sleep(0.1)
    # The last line shows that the command is done; the drawing is above it.
    capture = tmux("capture-pane", "-p", "-e", "-N", "-t", "peer").stdout
    tmux("kill-session", "-t", "peer")
    return capture


def check_tmux(draw_cells, fixtures, work):
    tmux = Tmux(work)
    faults = []
    try:
        for name in TERMINAL_FIXTURES:
            path = os.path.join(fixtures, name)
            rows = drawing(draw_cells, path)
            # tmux captures a row only up to its last character written, not the blanks an erase
            # left after it: a mark in column 80 of each row makes it give the rest of the row.
            erases = name.startswith("erase")
            marks = "".join(f"\\033[{r};80H." for r in range(1, len(rows) + 1)) if erases else ""
            # Line feeds as they are: without onlcr a terminal keeps the column.
            capture = in_pane(tmux, f"stty -onlcr; cat '{path}'; printf '\\033[0m{marks}"
                                    f"\\033[30;1HDONE'; sleep 30", 30, "DONE")
            faults += compare(name, rows, captured_cells(capture, len(rows)), 79 if erases else 80)
    finally:
        tmux.close()
    return faults


def check_show(draw_cells, talact, fixtures, work):
    board = os.path.join(work, "board")
    shutil.copytree(os.path.join(fixtures, "..", "..", "..", "..", "example", "board"), board)
    swapped = os.path.join(work, "swapped")
    shutil.copytree(board, swapped)
    subprocess.run([talact, "-q", "-d", "2026-12-25"], cwd=swapped, check=True)
    expected = []
    for target in ("WELCOME.BBS", "WELCOME.SCR"):
        expected.append((target, drawing(draw_cells, os.path.join(swapped, "BOARD", target))))
    # A header longer than the pane's 80 columns takes more than one line.
    headers = [f"{board}/BOARD/{target} from {board}/HOL/xmas{target[-4:]}"
               for target, _ in expected]
    header_lines = [(len(header) + 79) // 80 for header in headers]
    height = 2 + sum(len(rows) for _, rows in expected) + sum(header_lines)
    tmux = Tmux(work)
    try:
        capture = in_pane(tmux, f"cd '{board}' && LC_ALL=C.UTF-8 '{talact}' --show -d 2026-12-25;"
                                f" echo DONE; sleep 30", height, "DONE")
    finally:
        tmux.close()
    lines = capture.split("\n")
    faults = []
    at = 0
    for (target, rows), header, taken in zip(expected, headers, header_lines):
        shown = "".join(re.sub(r"\x1b\[[0-9;]*m", "", line).rstrip()
                        for line in lines[at:at + taken])
        if shown != header:
            faults.append(f"--show: line {at + 1} is {shown!r}, not the header {header!r}")
        cells = captured_cells("\n".join(lines[at + taken:]), len(rows))
        faults += compare(f"--show {target}", rows, cells)
        at += taken + len(rows)
    return faults


def main():
    draw_cells, talact, fixtures, what = sys.argv[1:5]
    fixtures = os.path.abspath(fixtures)
    tool = {"ansilove": "ansilove", "tmux": "tmux", "show": "tmux"}[what]
    if shutil.which(tool) is None:
        print(f"SKIP: {tool} is not installed (scripts/setup installs it)")
        return SKIP
    if what == "ansilove":
        try:
            import PIL  # noqa: F401
        except ImportError:
            print("SKIP: python3-pil is not installed (scripts/setup installs it)")
            return SKIP
    with tempfile.TemporaryDirectory() as work:
        if what == "ansilove":
            faults = check_ansilove(draw_cells, fixtures, work)
        elif what == "tmux":
            faults = check_tmux(draw_cells, fixtures, work)
        else:
            faults = check_show(draw_cells, talact, fixtures, work)
    for fault in faults:
        print(fault)
    print(f"{what}: {'clean' if not faults else str(len(faults)) + ' faults'}")
    return 1 if faults else 0


sys.exit(main())
