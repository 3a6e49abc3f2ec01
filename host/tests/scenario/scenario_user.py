"""The user of the scenario test: sees the screen and uses the mouse and the keyboard.

Everything goes through the X server, as a person's input and sight would: input through
XTest (xdotool), sight through screenshots of the root window (taken by scenario_screen_text,
as ImageMagick's "import -window root" takes them), texts found on them by the same program,
windows found by their titles. Nothing here reads
the program's memory, files or windows' contents otherwise.

Every wait polls with a deadline; nothing sleeps for a fixed time in the hope that the
program is done.
"""

import os
import struct
import subprocess
import time
import weakref
import zlib


# The platform's double-click time (platform/wm/metrics.h) with a margin for the X server's
# and the program's delivery.
DOUBLE_CLICK_SECONDS = 0.6


class ScenarioError(Exception):
    """A step could not be done: what was looked for and not seen."""


class Box:
    """Where a text or picture was seen on the screen."""

    def __init__(self, x, y, width, height, score=1.0, size=0):
        self.x, self.y, self.width, self.height, self.score, self.size = x, y, width, height, score, size

    @property
    def centre(self):
        return self.x + self.width // 2, self.y + self.height // 2

    def __repr__(self):
        return "Box(%d, %d, %d, %d, %.2f, size %d)" % (self.x, self.y, self.width, self.height, self.score,
                                                       self.size)


class Screen:
    """One screenshot: its pixels (binary PPM) and the file they came from. The pixels are read
    when first asked for: most shots are only looked at by the finder, which has them already."""

    def __init__(self, path):
        self.path = path
        size = 64
        while True:
            with open(path, "rb") as f:
                head = f.read(size)
            fields, at = _ppm_fields(head)
            if len(fields) == 4 or len(head) < size:
                break
            size *= 64  # comments: a longer header
        if len(fields) != 4 or fields[0] != b"P6" or int(fields[3]) != 255:
            raise ScenarioError("%s is no binary PPM" % path)
        self.width, self.height = int(fields[1]), int(fields[2])
        self._offset = at + 1
        self._pixels = None

    @property
    def pixels(self):
        self.read()
        return self._pixels

    def read(self):
        """Reads the pixels now, before their file is written over (once)."""
        if self._pixels is not None:
            return
        with open(self.path, "rb") as f:
            f.seek(self._offset)
            pixels = f.read(3 * self.width * self.height)
        if len(pixels) != 3 * self.width * self.height:
            raise ScenarioError("%s ends before its last pixel" % self.path)
        self._pixels = pixels

    def pixel(self, x, y):
        pixels = self.pixels
        i = 3 * (y * self.width + x)
        return pixels[i], pixels[i + 1], pixels[i + 2]

    def save_png(self, path):
        """Writes the pixels as a PNG. A road keeps a screenshot after each step and drops
        them all when it passes: zlib's fastest level, here, costs a seventh of the CPU of
        ImageMagick's convert started for each, for files a third larger."""
        stride = 3 * self.width
        rows = b"".join(b"\0" + self.pixels[y * stride:(y + 1) * stride] for y in range(self.height))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n" +
                    chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)) +
                    chunk(b"IDAT", zlib.compress(rows, 1)) + chunk(b"IEND", b""))


class User:
    """A person at the display `display`; screenshots go to `folder`."""

    def __init__(self, display, folder, finder, log=print):
        self.display = display
        self.folder = folder
        self.log = log
        self.env = dict(os.environ, DISPLAY=display)
        self._shots = 0
        self._screens = {}  # the file of a shot -> the last screen read from it, while it is held
        self._pointer = None
        self._last_click = None
        self._finder = subprocess.Popen([finder, "--serve"], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL, env=self.env, text=True, encoding="utf-8")

    def close(self):
        if self._finder.poll() is None:
            self._finder.stdin.close()
            try:
                self._finder.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self._finder.kill()
                self._finder.wait()

    # ---- sight ----

    def shot(self, keep_as=None):
        """A screenshot now; with `keep_as`, also kept as a PNG under that name."""
        self._shots += 1
        path = os.path.join(self.folder, "screen-%d.ppm" % (self._shots % 2))
        # The shot before last is in that file: a screen of it still held reads its pixels first.
        earlier = self._screens.get(path)
        earlier = earlier and earlier()
        if earlier is not None:
            earlier.read()
        self._ask(["--shot", path])
        screen = Screen(path)
        self._screens[path] = weakref.ref(screen)
        if keep_as:
            screen.save_png(os.path.join(self.folder, keep_as + ".png"))
        return screen

    def find_text(self, text, screen=None, region=None, size=None, threshold=None, bold=False, every=False,
                  face=None, cell=False):
        """The boxes where `text` is written, best first (only the best unless `every`)."""
        screen = screen or self.shot()
        words = [screen.path, text]
        if region:
            words += ["--region", ",".join(str(int(v)) for v in region)]
        if size:
            words += ["--size", ",".join(str(s) for s in (size if isinstance(size, (list, tuple)) else [size]))]
        if threshold:
            words += ["--threshold", str(threshold)]
        if bold:
            words.append("--bold")
        if face:
            words += ["--face", face]
        if cell:
            words.append("--cell")
        if every:
            words.append("--all")
        return self._ask(words)

    def _ask(self, words):
        self._finder.stdin.write("\t".join(words) + "\n")
        self._finder.stdin.flush()
        boxes = []
        while True:
            line = self._finder.stdout.readline()
            if line == "":
                raise ScenarioError("the text finder ended")
            line = line.strip()
            if not line:
                return boxes
            if line == "error":
                raise ScenarioError("the text finder did not understand %r" % words)
            if line.startswith("error "):
                raise ScenarioError("%s: %s" % (" ".join(words), line[len("error "):]))
            x, y, w, h, score, size = line.split()
            boxes.append(Box(int(x), int(y), int(w), int(h), float(score), int(size)))

    def find_picture(self, picture, screen=None, region=None, threshold=0.85):
        """The boxes where the picture (a PPM, magenta transparent) is drawn, best first."""
        screen = screen or self.shot()
        words = [screen.path, picture, "--picture", "--all", "--threshold", str(threshold)]
        if region:
            words += ["--region", ",".join(str(int(v)) for v in region)]
        return self._ask(words)

    def picture_of_strip(self, strip, index, size):
        """The index-th square picture of a resource strip (a .bmp), as a PPM to look for."""
        path = os.path.join(self.folder, "picture-%s-%d.ppm" % (os.path.basename(strip), index))
        self._run(["convert", strip, "-crop", "%dx%d+%d+0" % (size, size, index * size), "+repage", "-depth", "8",
                   "ppm:" + path])
        return path

    def wait_for(self, what, probe, timeout=30):
        """Polls `probe(screen)` on fresh screenshots until it answers something."""
        deadline = time.monotonic() + timeout
        while True:
            screen = self.shot()
            found = probe(screen)
            if found:
                return found
            if time.monotonic() > deadline:
                raise ScenarioError("not seen within %d s: %s" % (timeout, what))
            time.sleep(0.2)

    def wait_text(self, text, timeout=30, **where):
        return self.wait_for("the text %r" % text, lambda s: (self.find_text(text, screen=s, **where) or [None])[0],
                             timeout)

    def wait_no_text(self, text, timeout=30, **where):
        self.wait_for("no more %r" % text, lambda s: not self.find_text(text, screen=s, **where), timeout)

    # ---- windows, by their titles ----

    def windows(self, title):
        """The ids of the shown windows whose title is exactly `title`."""
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^%s$" % _regex(title)],
                             env=self.env, capture_output=True, text=True)
        return [int(w) for w in out.stdout.split()]

    def wait_window(self, title, timeout=30):
        deadline = time.monotonic() + timeout
        while True:
            found = self.windows(title)
            if found:
                return found[-1]
            if time.monotonic() > deadline:
                raise ScenarioError("no window %r within %d s" % (title, timeout))
            time.sleep(0.2)

    def wait_window_gone(self, title, timeout=30):
        deadline = time.monotonic() + timeout
        while self.windows(title):
            if time.monotonic() > deadline:
                raise ScenarioError("the window %r is still there after %d s" % (title, timeout))
            time.sleep(0.2)

    def activate(self, window):
        """Brings the window to the front with the keyboard, as a click on its title would."""
        self._run(["xdotool", "windowactivate", "--sync", str(window)])

    def geometry(self, window):
        """(x, y, width, height) of a window on the screen. The server translates the
        window's origin to the root: xdotool's getwindowgeometry adds a window manager's
        frame offset once more, which put every region below a framed window's top (the
        report's toolbar fell outside the region it was looked for in)."""
        out = self._run(["xwininfo", "-id", str(window)])
        values = {}
        for line in out.splitlines():
            key, _, value = line.strip().partition(":")
            values[key] = value.strip()
        try:
            return (int(values["Absolute upper-left X"]), int(values["Absolute upper-left Y"]), int(values["Width"]),
                    int(values["Height"]))
        except (KeyError, ValueError):
            raise ScenarioError("no geometry of the window %d: %s" % (window, out.strip()))

    def wait_placed(self, window, timeout=30):
        """(x, y, width, height) of a window once it is viewable and stays where it is: a
        window manager frames a new window and moves it after it maps, and a place found
        before that is a place the window has left."""
        deadline = time.monotonic() + timeout
        last = None
        while True:
            out = subprocess.run(["xwininfo", "-id", str(window)], env=self.env, capture_output=True, text=True,
                                 timeout=60).stdout
            place = self.geometry(window) if "Map State: IsViewable" in out else None
            if place and place == last:
                return place
            last = place
            if time.monotonic() > deadline:
                raise ScenarioError("the window %d is not shown at rest within %d s" % (window, timeout))
            time.sleep(0.3)

    # ---- hands ----

    def move(self, x, y):
        # Two moves, so that the program sees the pointer arrive and settle.
        self._run(["xdotool", "mousemove", str(x - 2), str(y - 2)])
        self._run(["xdotool", "mousemove", str(x), str(y)])
        self._pointer = (x, y)

    def click(self, x, y, button=1, double=False):
        self.move(x, y)
        time.sleep(0.15)
        if double:
            self._run(["xdotool", "click", "--repeat", "2", "--delay", "90", str(button)])
            self._last_click = None
        else:
            self._single_click(button)

    def press(self, button=1):
        """A click where the pointer rests, without moving it first."""
        self._single_click(button)

    def _single_click(self, button):
        # Two single clicks on one spot within the double-click time are one double click to
        # the program (the platform's 500 ms and +-2 px), whatever came between them; a person
        # who means two clicks leaves that time between them, and so does this user.
        last = self._last_click
        if last is not None and self._pointer is not None and last[1] == button and \
                abs(last[2][0] - self._pointer[0]) <= 2 and abs(last[2][1] - self._pointer[1]) <= 2:
            rest = DOUBLE_CLICK_SECONDS - (time.monotonic() - last[0])
            if rest > 0:
                time.sleep(rest)
        self._run(["xdotool", "click", str(button)])
        self._last_click = (time.monotonic(), button, self._pointer)

    def click_text(self, text, button=1, double=False, timeout=30, **where):
        box = self.wait_text(text, timeout=timeout, **where)
        self.click(*box.centre, button=button, double=double)
        return box

    def wheel(self, notches):
        """Turns the wheel: forward (positive) or back, a notch at a time."""
        for _ in range(abs(notches)):
            self._run(["xdotool", "click", "4" if notches > 0 else "5"])
            time.sleep(0.1)

    def drag(self, x0, y0, x1, y1, held=None):
        """The left button pressed at (x0, y0), moved to (x1, y1) and let go there; with
        `held`, that is called before the button is let go (the user looks first)."""
        self.move(x0, y0)
        self._run(["xdotool", "mousedown", "1"])
        for k in range(1, 6):
            self._run(["xdotool", "mousemove", str(x0 + (x1 - x0) * k // 5), str(y0 + (y1 - y0) * k // 5)])
            time.sleep(0.05)
        if held:
            held()
        self._run(["xdotool", "mouseup", "1"])

    def type(self, text):
        """Types plain ASCII text (other characters need key maps changed under the program)."""
        if any(ord(c) > 126 for c in text):
            raise ScenarioError("only ASCII is typed: %r" % text)
        self._run(["xdotool", "type", "--delay", "60", "--", text])

    def key(self, *keys):
        for k in keys:
            self._run(["xdotool", "key", k])
            time.sleep(0.05)

    def _run(self, command):
        out = subprocess.run(command, env=self.env, capture_output=True, text=True, timeout=60)
        if out.returncode != 0:
            raise ScenarioError("%s failed: %s" % (" ".join(command), out.stderr.strip()))
        return out.stdout


def _ppm_fields(head):
    """The first four fields of a PPM header in its first bytes `head` (fewer when it is cut
    off there), and where the last one ends."""
    fields, at = [], 0
    while len(fields) < 4:
        while head[at:at + 1].isspace():
            at += 1
        if head[at:at + 1] == b"#":
            at = head.find(b"\n", at)
            if at < 0:
                break
            continue
        end = at
        while end < len(head) and not head[end:end + 1].isspace():
            end += 1
        if end == len(head):
            break
        fields.append(head[at:end])
        at = end
    return fields, at


def _regex(text):
    return "".join("\\" + c if c in ".^$*+?()[]{}|\\" else c for c in text)
