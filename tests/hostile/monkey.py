#!/usr/bin/env python3
"""A seeded storm of random input on the real program, then a look at what it shows.

    monkey.py --program BUILD/tamrix [--seed N] [--events N]

Once the calculator is up, a few thousand random events go to the program
through XTEST, as a hostile but realistic user would give them: keys (Tab and
Shift+Tab, arrows, Home/End, Page Up/Down, digits, letters, Return, Escape,
Ctrl+A/C/V/X/Z; never Ctrl+Q), clicks and drags in the windows and on their
menus, middle clicks and the wheel, with nothing on the clipboard at first, and
the information window opened and closed along the way. Afterwards the program
must still run with no sanitizer report on its standard error, every field must
read what its slider says, and N must be what the formula gives for the values
shown. The values are read as a screen reader reads them, through AT-SPI
(which is why Debian's system Python runs this). Last, File > Quit must end the
program with status 0.

The seed and the event count are printed first; a failure names the seed, and
the same seed replays the same events.

It runs under the window manager users have (openbox, started by the session),
where a click raises the window it lands in: the pointer events aim at the
program's window stacked highest, so that they reach the program and not the
window manager's frame of a window above, and a menu title is never aimed at
through another window.

The File menu's only item quits, which would end the storm early, so the
monkey never clicks the File title, never moves between menus with the
arrow keys while one is open, and closes the File menu at once should it
open anyway.
"""

import argparse
import collections
import ctypes
import ctypes.util
import math
import os
import random
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
sys.path.insert(0, os.path.join(HERE, "..", "a11y"))

from xsession import Failure, XSession, expect_no_sanitizer_report  # noqa: E402
import tamrix_e2e as e2e  # noqa: E402
import calculator_a11y_test as a11y  # noqa: E402

WAIT_SECONDS = 60  # the bound on any single wait; the sanitizer build is slow to start
EVENTS = 5000
POPUP_SECONDS = 5
# A pause between events, so that they come at a brisk user's pace rather than
# all at once; it sets the storm's length, not what passes.
PACE_SECONDS = 0.005

KEYS = (["Tab", "shift+Tab", "Left", "Right", "Up", "Down", "Home", "End", "Prior", "Next",
         "Return", "Escape", "BackSpace", "Delete", "period", "minus", "space",
         "ctrl+a", "ctrl+c", "ctrl+v", "ctrl+x", "ctrl+z"]
        + list("0123456789") + list("abcdefghijklmnopqrstuvwxyz"))
# With a menu open only these keep to that menu (Left and Right would walk to File).
# Escape would leave the menu bar taking arrow keys too; a click outside shuts it instead.
MENU_KEYS = ["Up", "Down", "Home", "End", "Return"]

# Slider captions and how a position reads in the field beside it.
TYPE_I_TEXTS = [".20", ".10", ".05", ".025", ".01", ".001"]
TYPE_I_QUANTILES = [1.282, 1.645, 1.96, 2.24, 2.576, 3.2905]
POWER_TEXTS = [".60", ".65", ".70", ".75", ".80", ".85", ".90", ".95"]
POWER_QUANTILES = [0.253, 0.385, 0.524, 0.674, 0.842, 1.036, 1.282, 1.645]
SLIDER_TEXT = {
    a11y.ITEMS: str,
    a11y.ALPHA_NULL: lambda p: f".{p:02d}",
    a11y.ALPHA_ALT: lambda p: f".{p:02d}",
    a11y.TYPE_I: lambda p: TYPE_I_TEXTS[p - 1],
    a11y.POWER: lambda p: POWER_TEXTS[p - 1],
}


def expected_n(k, r, o, type_i, power):
    """The program's formula, each operation in its order, as doubles."""
    a = float(2 * k) / float(k - 1)
    s = type_i + power
    num = a * (s * s)
    q = (1.0 - o) / (1.0 - r)
    den = math.log(q) * math.log(q)
    if den == 0.0:
        return "∞"
    return str(int(math.ceil(num / den + 2.0)))


class Input:
    """XTEST keys, pointer moves and buttons on the session's own connection:
    the events xdotool would send, without a process per event."""

    MODIFIERS = {"ctrl": "Control_L", "shift": "Shift_L"}

    def __init__(self, s):
        self.s = s
        self.x = s._x
        xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
        xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                           ctypes.c_ulong]
        xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                              ctypes.c_ulong]
        xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                              ctypes.c_int, ctypes.c_ulong]
        self.xtst = xtst
        self.x.XStringToKeysym.restype = ctypes.c_ulong
        self.x.XStringToKeysym.argtypes = [ctypes.c_char_p]
        self.x.XKeysymToKeycode.restype = ctypes.c_ubyte
        self.x.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.codes = {}

    def code(self, name):
        if name not in self.codes:
            keysym = self.x.XStringToKeysym(name.encode())
            code = self.x.XKeysymToKeycode(self.s.dpy, keysym) if keysym else 0
            if not code:
                raise Failure(f"the X server has no key for {name!r}")
            self.codes[name] = code
        return self.codes[name]

    def key(self, combination):
        names = [self.MODIFIERS.get(part, part) for part in combination.split("+")]
        for name in names:
            self.xtst.XTestFakeKeyEvent(self.s.dpy, self.code(name), 1, 0)
        for name in reversed(names):
            self.xtst.XTestFakeKeyEvent(self.s.dpy, self.code(name), 0, 0)
        self.x.XFlush(self.s.dpy)

    def move(self, x, y):
        self.xtst.XTestFakeMotionEvent(self.s.dpy, -1, x, y, 0)

    def button(self, button, down):
        self.xtst.XTestFakeButtonEvent(self.s.dpy, button, 1 if down else 0, 0)

    def click(self, x, y, button=1, times=1):
        self.move(x, y)
        for _ in range(times):
            self.button(button, True)
            self.button(button, False)
        self.x.XFlush(self.s.dpy)

    def drag(self, start, end):
        self.move(*start)
        self.button(1, True)
        self.move(*end)
        self.button(1, False)
        self.x.XFlush(self.s.dpy)


class Buses(a11y.Session):
    """The session and accessibility buses of the a11y harness, on the X server given."""

    def __init__(self, display):
        self._display = display
        super().__init__()

    def _start_x_server(self):
        self.display = self._display


def start_screen_reader_side(display):
    from gi.repository import GLib
    a11y.GLib = GLib
    buses = Buses(display)
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi
    import pyatspi
    a11y.Atspi, a11y.pyatspi = Atspi, pyatspi
    Atspi.set_timeout(a11y.CALL_TIMEOUT_MS, int(a11y.STARTUP_DEADLINE * 1000))
    return buses


def reader_for(s):
    """The a11y harness's view of the program that `s` started."""
    reader = a11y.Program.__new__(a11y.Program)
    reader.process = s.proc
    reader.log = open(s.stderr_path, "rb")
    reader.app = reader.window = None
    reader.wait_for_calculator()
    return reader


def extents(accessible):
    box = accessible.queryComponent().getExtents(a11y.pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


class WindowGone(Exception):
    """A window the monkey aimed at closed since its last look."""


class Monkey:
    def __init__(self, s, reader, seed):
        self.s = s
        self.rng = random.Random(seed)
        self.seed = seed
        self.recent = collections.deque(maxlen=12)
        self.calculator = None
        self.info = None
        self.popups = set()
        self.seen = 0  # how much of the session's map/unmap log has been looked at
        self.counts = collections.Counter()
        self.input = Input(s)
        pyatspi = a11y.pyatspi
        # Where things are, from the program itself rather than from one machine's fonts.
        frame = extents(reader.window)
        self.origin = frame[:2]
        self.menu_titles = {}
        for title in ("File", "Edit", "Window"):
            menus = [m for m in a11y._descendants(reader.window)
                     if m.getRole() == pyatspi.ROLE_MENU_ITEM and m.name == title]
            x, y, w, h = extents(menus[0])
            self.menu_titles[title] = (x - frame[0], y - frame[1], w, h)
        self.sliders = [self.relative(extents(reader.find(pyatspi.ROLE_SLIDER, caption)))
                        for caption in SLIDER_TEXT]
        self.question_mark = self.relative(extents(
            reader.find(pyatspi.ROLE_IMAGE, "Information")))

    def geometry(self, window):
        try:
            return self.s.geometry(window)
        except Failure:
            raise WindowGone() from None

    def relative(self, box):
        x, y, w, h = box
        return x - self.origin[0], y - self.origin[1], w, h

    # --- what is on screen ------------------------------------------------

    def follow(self):
        """Takes in the maps and unmaps since the last look."""
        s = self.s
        s.catch_up()
        while self.seen < len(s.log):
            event = s.log[self.seen]
            self.seen += 1
            window = event.window
            if window in (self.calculator, self.info):
                if event.kind != "map" and window == self.info:
                    self.info = None
                continue
            if event.kind == "map":
                if s.name(window) == "Info":
                    self.info = window
                else:
                    self.popups.add(window)
            else:
                self.popups.discard(window)
        if any(self.is_file_menu(p) for p in self.popups):
            # Its one item quits: shut it before anything can choose it, with a
            # click beside it (Escape would leave the menu bar taking arrow keys).
            self.counts["File menu shut"] += 1
            self.click_away()
            s.catch_up()

    def is_file_menu(self, popup):
        try:
            px, _, _, _ = self.geometry(popup)
        except WindowGone:
            return False
        fx, _, fw, _ = self.menu_titles["File"]
        edge = self.menu_titles["Edit"][0]
        return any(wx + fx - fw <= px < wx + edge for wx, _ in self.window_origins())

    def window_origins(self):
        origins = []
        for window in (self.calculator, self.info):
            if window:
                try:
                    origins.append(self.geometry(window)[:2])
                except WindowGone:
                    pass
        return origins

    def windows(self):
        return [w for w in (self.calculator, self.info) if w]

    def top_window(self):
        """The program's window the window manager stacks highest. Under a window manager
        a click raises the window it lands in, so the other window may lie under it: a
        point aimed at that one would land on the top window or on its frame (whose
        buttons and title bar belong to the window manager, not the program), and a
        menu title aimed at it would open nothing."""
        self.s.catch_up()
        mine = [w for w in self.s.stacking() if w in self.windows()]
        return mine[-1] if mine else self.calculator

    # --- the events -------------------------------------------------------

    def point_in(self, window):
        """A point of the window below its menu bar: menus open only by open_menu."""
        x, y, w, h = self.geometry(window)
        _, fy, _, fh = self.menu_titles["File"]
        below = fy + fh + 1
        return x + self.rng.randrange(w), y + below + self.rng.randrange(max(1, h - below))

    def click_away(self):
        x, y, w, h = self.geometry(self.calculator)
        self.input.click(x + w // 2, y + h // 2)

    def act(self):
        rng = self.rng
        s = self.s
        if self.popups:
            choice = rng.random()
            if choice < 0.5:
                self.click_in_popup()
            elif choice < 0.8:
                key = rng.choice(MENU_KEYS)
                self.note("key", key)
                self.input.key(key)
            else:
                self.note("click", "outside the menu")
                self.click_away()
            return
        choice = rng.random()
        if choice < 0.40:
            key = rng.choice(KEYS)
            self.note("key", key)
            self.input.key(key)
        elif choice < 0.58:
            self.click(self.top_window())
        elif choice < 0.70:
            self.slider()
        elif choice < 0.75:
            window = self.top_window()
            (x0, y0), (x1, y1) = self.point_in(window), self.point_in(window)
            self.note("drag", f"{x0},{y0} {x1},{y1}")
            self.input.drag((x0, y0), (x1, y1))
        elif choice < 0.84:
            x, y = self.point_in(self.top_window())
            button = rng.choice([4, 5])
            self.note("wheel", f"{'up' if button == 4 else 'down'} at {x},{y}")
            self.input.click(x, y, button, rng.randint(1, 3))
        elif choice < 0.87:
            x, y = self.point_in(self.top_window())
            self.note("middle click", f"{x},{y}")
            self.input.click(x, y, 2)
        elif choice < 0.95:
            self.open_menu()
        else:
            self.toggle_information_window()

    def note(self, kind, what):
        self.counts[kind] += 1
        self.recent.append(f"{kind} {what}")

    def click(self, window):
        x, y = self.point_in(window)
        self.note("click", f"{x},{y}")
        self.input.click(x, y)

    def click_in_popup(self):
        popup = self.rng.choice(sorted(self.popups))
        x, y, w, h = self.geometry(popup)
        px, py = x + self.rng.randrange(max(1, w)), y + self.rng.randrange(max(1, h))
        self.note("menu item click", f"{px},{py}")
        self.input.click(px, py)

    def slider(self):
        if self.top_window() != self.calculator:
            # The information window lies over the sliders.
            self.click(self.info)
            return
        wx, wy, _, _ = self.geometry(self.calculator)
        x, y, w, h = self.rng.choice(self.sliders)
        y0 = wy + y + h // 2
        x0 = wx + x + self.rng.randrange(max(1, w))
        if self.rng.random() < 0.5:
            self.note("slider click", f"{x0},{y0}")
            self.input.click(x0, y0)
        else:
            x1 = wx + x + self.rng.randrange(-20, w + 20)
            self.note("slider drag", f"{x0},{y0} {x1},{y0}")
            self.input.drag((x0, y0), (x1, y0))

    def open_menu(self):
        window = self.top_window()
        title = self.rng.choice(["Edit", "Window"])
        wx, wy, _, _ = self.geometry(window)
        x, y, w, h = self.menu_titles[title]
        px, py = wx + x + w // 2, wy + y + h // 2
        self.note("menu", f"{title} at {px},{py}")
        self.input.click(px, py)
        self.wait_for_popup(f"the {title} menu dropping down")

    def wait_for_popup(self, what):
        # Keys must not reach a menu that is still on its way; a click that shut
        # a menu instead opens none, so the wait is short and not a check.
        deadline = time.monotonic() + POPUP_SECONDS
        while not self.popups and time.monotonic() < deadline:
            self.s.alive(what)
            self.s._read_events(0.05)
            self.follow()
        if not self.popups:
            self.counts["menu title click opened nothing"] += 1

    def toggle_information_window(self):
        s = self.s
        if self.info:
            self.note("close", "Info")
            s.close_request(self.info)
            return
        wx, wy, _, _ = self.geometry(self.calculator)
        x, y, w, h = self.question_mark
        self.note("click", "the question mark")
        self.input.click(wx + x + w // 2, wy + y + h // 2)

    def run(self, events):
        s = self.s
        self.follow()
        for number in range(1, events + 1):
            for _ in range(10):
                try:
                    self.act()
                    break
                except WindowGone:
                    # A menu or window closed after the last look: look again, aim anew.
                    self.counts["aimed at a window just gone"] += 1
                    self.follow()
            self.follow()
            time.sleep(PACE_SECONDS)
            if s.proc.poll() is not None:
                raise Failure(f"the program ended with exit code {s.proc.returncode} at event "
                              f"{number}; the last events: {list(self.recent)}")


def read_calculator(reader):
    """(slider positions, field texts, N shown) in one consistent snapshot."""
    def snapshot():
        positions = {c: int(reader.slider_value(c)) for c in SLIDER_TEXT}
        texts = {c: reader.field_text(c) for c in SLIDER_TEXT}
        result = reader.result()
        shown = result.getState().contains(a11y.pyatspi.STATE_SHOWING)
        return positions, texts, result.name if shown else None

    before = snapshot()
    for _ in range(20):
        after = snapshot()
        if after == before:
            return after
        before = after
    raise Failure("the calculator never held still long enough to be read")


def check_calculator(reader):
    positions, texts, n = read_calculator(reader)
    print(f"after the storm: sliders {list(positions.values())}, fields {list(texts.values())}, "
          f"N {n!r}")
    for caption, position in positions.items():
        want = SLIDER_TEXT[caption](position)
        if texts[caption] != want:
            raise Failure(f"the '{caption}' field reads {texts[caption]!r} with its slider at "
                          f"{position}, which reads {want!r}")
    if n is None:
        return
    k = int(texts[a11y.ITEMS])
    r, o = float(texts[a11y.ALPHA_NULL]), float(texts[a11y.ALPHA_ALT])
    type_i = TYPE_I_QUANTILES[TYPE_I_TEXTS.index(texts[a11y.TYPE_I])]
    power = POWER_QUANTILES[POWER_TEXTS.index(texts[a11y.POWER])]
    want = expected_n(k, r, o, type_i, power)
    if n != want:
        raise Failure(f"N reads {n!r} for the values shown; the formula gives {want}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--seed", type=int, default=None)
    parser.add_argument("--events", type=int, default=EVENTS)
    args = parser.parse_args()
    seed = args.seed if args.seed is not None else random.SystemRandom().randrange(1 << 31)
    print(f"monkey: seed {seed}, {args.events} events (replay with --seed {seed})", flush=True)

    buses = None
    started = time.monotonic()
    try:
        with XSession(os.path.abspath(args.program), WAIT_SECONDS) as s:
            try:
                buses = start_screen_reader_side(s.display)
                os.environ["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
                calculator = e2e.wait_for_calculator_by_itself(s)
                menu_bar = e2e.measure_calculator(s, calculator)
                e2e.settle(s, calculator, menu_bar)
                reader = reader_for(s)
                monkey = Monkey(s, reader, seed)
                monkey.calculator = calculator
                storm = time.monotonic()
                monkey.run(args.events)
                print(f"{args.events} events in {time.monotonic() - storm:.1f} s: "
                      f"{dict(sorted(monkey.counts.items()))}")
                s.alive("after the storm")
                check_calculator(reader)
                reader.quit_from_menu()
                reader.log.close()
                code = s.wait_exit("File > Quit after the storm")
                if code != 0:
                    raise Failure(f"File > Quit after the storm ended the program with {code}")
            finally:
                output = s.program_output()
                if output.strip():
                    print(f"--- the program's standard error ---\n{output[-6000:]}",
                          file=sys.stderr)
            expect_no_sanitizer_report(output)
    except (Failure, AssertionError) as failure:
        print(f"FAILED with seed {seed} (replay with --seed {seed}): {failure}", file=sys.stderr)
        return 1
    finally:
        if buses:
            buses.stop()
    print(f"passed: seed {seed}, {args.events} events, {time.monotonic() - started:.1f} s in all")
    return 0


if __name__ == "__main__":
    sys.exit(main())
