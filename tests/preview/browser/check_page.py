#!/usr/bin/python3
"""Holds the preview page against a real browser: Debian's chromium, headless, driven over the
DevTools protocol on a pipe.

The program writes the preview of one day of a small board whose screens put each palette colour
at a known cell, in a .BBS and in a .SCR screen alike. In chromium the page loads with no console
error, fetches nothing but itself and runs no script; each screen is a grid of 80 cells a row, in
whose cells a screenshot shows the colours the screen sets; and each row's glyphs, trailing blanks
dropped, are one line of the screen's text.

Then the preview of a year's --plan of the example board: it loads as cleanly, every link of it
leads to an element of the page, each day of the range has its link in the calendar, and every
screen is drawn as rows of 80 cells.

usage: check_page.py TALACT
"""
import base64
import fcntl
import io
import json
import math
import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

PALETTE = [0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
           0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF]
PC_TO_ANSI = [0, 4, 2, 6, 1, 5, 3, 7]
SKIP = 77  # ctest's SKIP_RETURN_CODE
DATE = "2026-06-15"
CODE = "COLR"

# The screens' rows after the first, which the credit line takes: runs of (foreground,
# background, text). Full blocks show the foreground, blanks the background.
ROWS = [
    [(i, 15 - i, "\u2588\u2588  ") for i in range(16)],
    [(14, 1, 'Merry <&> "x" '), (15, 4, "\u2591\u2592\u2593\u2502\u2524\u2563\u2557"),
     (7, 0, " plain")],
    [(0, 7, "grey"), (7, 1, " blue tail    ")],
    [],
    [(10, 0, "after an empty row")],
]


def rgb(color):
    return ((color >> 16) & 0xFF, (color >> 8) & 0xFF, color & 0xFF)


def bbs_row(runs):
    return b"".join(f"@{bg:X}{fg:X}@".encode() + text.encode("cp437") for fg, bg, text in runs)


def scr_row(runs):
    out = b""
    for fg, bg, text in runs:
        codes = ["0", str(30 + PC_TO_ANSI[fg & 7])]
        if fg >= 8:
            codes.append("1")
        codes.append(str((100 if bg >= 8 else 40) + PC_TO_ANSI[bg & 7]))
        out += b"\x1b[" + ";".join(codes).encode() + b"m" + text.encode("cp437")
    return out


def expected_cells(runs):
    """[(glyph, fg, bg)] * 80; cells left unwritten are a blank canvas, grey on black."""
    cells = [(glyph, fg, bg) for fg, bg, text in runs for glyph in text]
    return cells + [(" ", 7, 0)] * (80 - len(cells))


def make_board(work):
    """A board whose one added holiday, on DATE, has the screens of ROWS."""
    board = os.path.join(work, "board")
    os.makedirs(os.path.join(board, "HOL"))
    os.makedirs(os.path.join(board, "BOARD"))
    with open(os.path.join(board, "TALACT.CFG"), "wb") as out:
        out.write(b"Browser check\r\nFixture\r\nWELCOME.BBS\r\nHOL\r\nBOARD\r\nA\r\n0\r\n")
    with open(os.path.join(board, "ADDHOL.LST"), "wb") as out:
        out.write(f"{DATE[5:7]}{DATE[8:10]}{CODE}\r\n\r\n".encode())
    for extension, encode in ((".BBS", bbs_row), (".SCR", scr_row)):
        lines = [b"the credit line takes this line's place"] + [encode(runs) for runs in ROWS]
        for name in (CODE, "TALACT"):
            with open(os.path.join(board, "HOL", name + extension), "wb") as out:
                out.write(b"\r\n".join(lines) + b"\r\n")
    return board


def credit_glyphs(target, extension):
    """The glyphs of the first row: the credit line as the preview wrote it, without its codes."""
    with open(target, "rb") as source:
        line = source.read().split(b"\r\n")[0].decode("cp437")
    if extension == ".BBS":
        return re.sub(r"@[0-9A-Fa-f]{2}@|@CLS@", "", line)
    return re.sub(r"\x1b\[[0-9;]*[A-Za-z]", "", line)


class Browser:
    """Headless chromium with the DevTools protocol on fds 3 and 4, in a process group of its own
    in a fresh profile and home, both inside `work`."""

    def __init__(self, work):
        home = os.path.join(work, "home")
        os.makedirs(home)
        to_browser_r, self.to_browser = os.pipe()
        self.from_browser, from_browser_w = os.pipe()
        # Out of the way of 3 and 4, so that dup2 in the child makes them anew, inheritable.
        high = [fcntl.fcntl(fd, fcntl.F_DUPFD_CLOEXEC, 10) for fd in (to_browser_r, from_browser_w)]
        os.close(to_browser_r)
        os.close(from_browser_w)
        flags = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 "--user-data-dir=" + os.path.join(work, "profile"), "--remote-debugging-pipe",
                 "--hide-scrollbars", "--force-color-profile=srgb", "--force-device-scale-factor=1"]
        # Chromium's sandbox refuses to run as root.
        if os.geteuid() == 0:
            flags.append("--no-sandbox")
        env = dict(os.environ, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_CACHE_HOME=os.path.join(home, ".cache"), TMPDIR=work)

        def pipes_to_3_and_4():
            os.dup2(high[0], 3)
            os.dup2(high[1], 4)

        self.log = open(os.path.join(work, "chromium.log"), "wb")
        self.process = subprocess.Popen(["chromium", *flags, "about:blank"], stdin=subprocess.DEVNULL,
                                        stdout=self.log, stderr=self.log, env=env,
                                        close_fds=False, preexec_fn=pipes_to_3_and_4,
                                        start_new_session=True)
        for fd in high:
            os.close(fd)
        self.buffer = b""
        self.events = []
        self.next_id = 0

    def _message(self, deadline):
        while b"\0" not in self.buffer:
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.from_browser], [], [], left)[0]:
                raise TimeoutError("chromium did not answer in time")
            chunk = os.read(self.from_browser, 65536)
            if not chunk:
                raise EOFError("chromium closed its end of the pipe")
            self.buffer += chunk
        message, self.buffer = self.buffer.split(b"\0", 1)
        return json.loads(message)

    def send(self, method, session=None, timeout=30, **params):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        os.write(self.to_browser, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        while True:
            answer = self._message(deadline)
            if answer.get("id") == self.next_id:
                if "error" in answer:
                    raise RuntimeError(f"{method}: {answer['error']}")
                return answer["result"]
            self.events.append(answer)

    def wait_for(self, method, timeout=30):
        deadline = time.monotonic() + timeout
        for event in self.events:
            if event.get("method") == method:
                return event
        while True:
            event = self._message(deadline)
            self.events.append(event)
            if event.get("method") == method:
                return event

    def close(self):
        """Closes the browser and waits until every process of its group has ended."""
        try:
            self.send("Browser.close", timeout=10)
        except (OSError, EOFError, TimeoutError, RuntimeError):
            pass
        group = self.process.pid
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            os.killpg(group, signal.SIGKILL)
            self.process.wait()
        left = False
        for _ in range(100):
            try:
                os.killpg(group, 0)
            except ProcessLookupError:
                break
            time.sleep(0.1)
        else:
            left = True
            os.killpg(group, signal.SIGKILL)
        os.close(self.to_browser)
        os.close(self.from_browser)
        self.log.close()
        return left


# Each screen's cells as the browser laid them out: a box per character of the <pre>'s text, in
# rows at its line ends; and its lines as a reader copies them.
LAYOUT = r"""(() => {
  const screens = [];
  for (const section of document.querySelectorAll('section')) {
    const pre = section.querySelector('pre.screen');
    if (!pre) continue;
    const box = pre.getBoundingClientRect();
    const rows = [[]];
    const walker = document.createTreeWalker(pre, NodeFilter.SHOW_TEXT);
    for (let node = walker.nextNode(); node; node = walker.nextNode()) {
      for (let i = 0; i < node.data.length; ++i) {
        if (node.data[i] === '\n') { rows.push([]); continue; }
        const range = document.createRange();
        range.setStart(node, i);
        range.setEnd(node, i + 1);
        const r = range.getBoundingClientRect();
        rows[rows.length - 1].push([r.left, r.top, r.width, r.height]);
      }
    }
    if (rows[rows.length - 1].length === 0) rows.pop();
    screens.push({name: section.querySelector('h3').textContent,
                  box: [box.left, box.top, box.width, box.height],
                  lines: pre.innerText.replace(/\n$/, '').split('\n'), rows: rows});
  }
  return {screens: screens, scripts: document.scripts.length,
          width: document.documentElement.scrollWidth,
          height: document.documentElement.scrollHeight};
})()"""


# The page's links within itself that lead nowhere, and the days the calendar links to.
LINKS = r"""(() => {
  const links = [...document.querySelectorAll('a[href^="#"]')];
  return {broken: links.map(a => a.getAttribute('href'))
                       .filter(href => !document.getElementById(href.slice(1))),
          days: document.querySelectorAll('table.month a[href^="#day-"]').length};
})()"""


def load_page(browser, url, screenshot=True):
    """The page's layout and a screenshot of all of it (when asked for), and what went wrong
    while it loaded."""
    target = next(t for t in browser.send("Target.getTargets")["targetInfos"]
                  if t["type"] == "page")
    session = browser.send("Target.attachToTarget", targetId=target["targetId"],
                           flatten=True)["sessionId"]
    for domain in ("Page", "Runtime", "Log", "Network"):
        browser.send(domain + ".enable", session)
    browser.send("Emulation.setDeviceMetricsOverride", session, width=1000, height=800,
                 deviceScaleFactor=1, mobile=False)
    browser.events.clear()
    browser.send("Page.navigate", session, url=url)
    browser.wait_for("Page.loadEventFired")
    layout = browser.send("Runtime.evaluate", session, expression=LAYOUT,
                          returnByValue=True)["result"]["value"]
    png = None
    if screenshot:
        # The whole page in the viewport, so that the screenshot shows it as laid out.
        browser.send("Emulation.setDeviceMetricsOverride", session, width=1000,
                     height=layout["height"], deviceScaleFactor=1, mobile=False)
        layout = browser.send("Runtime.evaluate", session, expression=LAYOUT,
                              returnByValue=True)["result"]["value"]
        png = base64.b64decode(browser.send("Page.captureScreenshot", session,
                                            format="png")["data"])
    layout["links"] = browser.send("Runtime.evaluate", session, expression=LINKS,
                                   returnByValue=True)["result"]["value"]
    # Let messages still on their way arrive.
    browser.send("Runtime.evaluate", session, expression="0")
    problems = []
    for event in browser.events:
        method, params = event.get("method"), event.get("params", {})
        if method == "Runtime.exceptionThrown":
            details = params["exceptionDetails"]
            problems.append("exception: " + details.get("exception", {}).get(
                "description", details.get("text", "")))
        elif method == "Runtime.consoleAPICalled" and params.get("type") in ("error", "assert"):
            problems.append(f"console {params['type']}: "
                            + " ".join(str(a.get("value", a.get("description")))
                                       for a in params.get("args", [])))
        elif method == "Log.entryAdded" and params["entry"]["level"] == "error":
            problems.append(f"console error: {params['entry']['text']}")
        elif method == "Network.requestWillBeSent" and params["request"]["url"] != url:
            problems.append(f"fetched {params['request']['url']}")
    if layout["scripts"]:
        problems.append(f"the page has {layout['scripts']} script elements")
    return layout, png, problems


def check_screen(name, screen, image, expected):
    """`expected`: [(glyph, fg, bg)] * 80 per row; fg and bg None where they are not checked."""
    faults = []
    rows = screen["rows"]
    if len(rows) != len(expected):
        return [f"{name}: {len(rows)} rows drawn, the screen has {len(expected)}"]
    left, top, width, height = screen["box"]
    cell_w, cell_h = width / 80, height / len(rows)
    for r, (boxes, line, want) in enumerate(zip(rows, screen["lines"], expected)):
        glyphs = "".join(glyph for glyph, _, _ in want).rstrip(" ")
        if line.rstrip(" ") != glyphs:
            faults.append(f"{name}: row {r + 1} reads {line!r}, the screen's glyphs {glyphs!r}")
        if len(boxes) != 80:
            faults.append(f"{name}: row {r + 1} has {len(boxes)} cells")
            continue
        # A grid: each glyph in its own cell.
        for c, (x, y, w, h) in enumerate(boxes):
            if abs(x - (left + c * cell_w)) > 0.5 or abs(w - cell_w) > 0.5 or \
                    abs(y + h / 2 - (top + (r + 0.5) * cell_h)) > 1:
                faults.append(f"{name}: row {r + 1}, column {c + 1} is at ({x:.1f},{y:.1f}) "
                              f"{w:.1f}x{h:.1f}, off the grid of {cell_w:.2f}x{cell_h:.2f} cells "
                              f"from ({left:.1f},{top:.1f})")
                break
        for c, (glyph, fg, bg) in enumerate(want):
            shown = {" ": bg, "\u2588": fg}.get(glyph)
            if shown is None:
                continue
            # Every pixel inside the cell but those at its edges, where a glyph placed on whole
            # pixels blends into a neighbour of a cell placed between them.
            x0, y0 = left + c * cell_w, top + r * cell_h
            colours = {image.getpixel((x, y))
                       for x in range(math.ceil(x0) + 1, math.floor(x0 + cell_w) - 1)
                       for y in range(math.ceil(y0) + 1, math.floor(y0 + cell_h) - 1)}
            if colours != {rgb(PALETTE[shown])}:
                faults.append(f"{name}: row {r + 1}, column {c + 1} ({glyph!r}) shows "
                              f"{sorted(colours)}, the screen's {rgb(PALETTE[shown])}")
    return faults


def check_range(name, layout, days):
    """The page of a range: its links, its calendar and the grid of each screen."""
    faults = [f"{name}: the link {href} leads nowhere"
              for href in sorted(set(layout["links"]["broken"]))]
    if layout["links"]["days"] != days:
        faults.append(f"{name}: the calendar links {layout['links']['days']} days, not {days}")
    if not layout["screens"]:
        faults.append(f"{name}: no screen is drawn")
    for screen in layout["screens"]:
        widths = {len(row) for row in screen["rows"]}
        if widths != {80} or len(screen["lines"]) != len(screen["rows"]):
            faults.append(f"{name}: {screen['name']} has rows of {sorted(widths)} cells")
    return faults


def main():
    talact = os.path.abspath(sys.argv[1])
    if shutil.which("chromium") is None:
        print("SKIP: chromium is not installed (scripts/setup installs it)")
        return SKIP
    from PIL import Image
    with tempfile.TemporaryDirectory() as work:
        board = make_board(work)
        preview = os.path.join(work, "preview")
        run = subprocess.run([talact, "--preview=" + preview, "-d", DATE], cwd=board,
                             capture_output=True, env=dict(os.environ, LC_ALL="C.UTF-8"))
        if run.returncode != 0:
            print(f"talact --preview: exit {run.returncode}: {run.stderr.decode()}")
            return 1
        example = os.path.join(work, "example")
        shutil.copytree(os.path.join(os.path.dirname(__file__), "../../../example/board"), example)
        year = os.path.join(work, "year")
        # The example board's year falls back on some days: status 1, as its plan's.
        run = subprocess.run([talact, "-q", "--plan", "--preview=" + year, "-d", DATE],
                             cwd=example, capture_output=True,
                             env=dict(os.environ, LC_ALL="C.UTF-8"))
        if run.returncode != 1 or not os.path.exists(os.path.join(year, "index.html")):
            print(f"talact --plan --preview: exit {run.returncode}: {run.stderr.decode()}")
            return 1
        browser = Browser(work)
        try:
            try:
                layout, png, faults = load_page(browser, "file://" + preview + "/index.html")
                year_layout, _, year_faults = load_page(browser, "file://" + year + "/index.html",
                                                        screenshot=False)
            finally:
                left_behind = browser.close()
        except (EOFError, TimeoutError, RuntimeError) as error:
            print(f"chromium: {error}")
            with open(os.path.join(work, "chromium.log"), "rb") as log:
                print(log.read()[-4000:].decode(errors="replace"))
            return 1
        if left_behind:
            faults.append("chromium left processes behind, now killed")
        faults += [f"the year's page: {fault}" for fault in year_faults]
        faults += check_range("the year's page", year_layout, 365)
        image = Image.open(io.BytesIO(png)).convert("RGB")
        screens = {screen["name"]: screen for screen in layout["screens"]}
        for extension in (".BBS", ".SCR"):
            name = CODE + extension
            if name not in screens:
                faults.append(f"the page draws no {name}, only {sorted(screens)}")
                continue
            credit = credit_glyphs(os.path.join(preview, name), extension)
            expected = [[(glyph, None, None) for glyph in credit.ljust(80)]]
            expected += [expected_cells(runs) for runs in ROWS]
            faults += check_screen(name, screens[name], image, expected)
        faults += check_range("the day's page", layout, 1)
    for fault in faults:
        print(fault)
    print(f"browser: {'clean' if not faults else str(len(faults)) + ' faults'}")
    return 1 if faults else 0


sys.exit(main())
