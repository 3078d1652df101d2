"""The calculator as a screen-reader user meets it, through AT-SPI.

Usage: /usr/bin/python3 calculator_a11y_test.py PATH/TO/tamrix [unittest options]

The real program runs in a private X server with a private session bus. The
X server and its window manager come from the harness every X test shares
(tests/e2e/xsession.py). The session bus activates the accessibility bus launcher; the program's AT-SPI bridge and this
test meet on that bus, as a screen reader and the program would on a desktop.
Qt connects its bridge only when it believes a screen reader runs, so the
program gets QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1.

Each test starts the program afresh and ends it through its File > Quit menu
item, the way a screen-reader user would. The text queries a screen reader
makes while its user moves through a field go to the program as plain D-Bus
calls with a short reply timeout of their own, so a query the program never
answers fails its test rather than hanging the run. Waits poll with a deadline; setting a
slider's value is a synchronous call that returns after the program has
handled it, so the result can be read straight after.
"""

import collections
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest
import warnings

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from xsession import XSession  # noqa: E402

SESSION = None  # the private X server and buses, for the whole run
PROGRAM_PATH = None
Atspi = None
GLib = None
pyatspi = None

# Generous enough for the sanitizer build; a healthy run takes a second or two.
STARTUP_DEADLINE = 60.0
EXIT_DEADLINE = 30.0
CALL_TIMEOUT_MS = 10000  # one request to the program through the bus
STARTUP_FAILURE = None  # why the program never reached the screen reader, once it did not

ITEMS = "Number of parts/items in test"
ALPHA_NULL = "Value of coefficient alpha under the null hypothesis"
ALPHA_ALT = "Likely value of coefficient alpha under alternative hypothesis"
TYPE_I = "Type I error rate (two-tailed)"
POWER = "Power"
RESULT = "Number of subject needed"


# A screen reader asks for one piece of text per key press; an answer takes well under
# a millisecond. The bound is there to turn a query that never comes back into a
# failure (not to time anything): generous for a loaded machine and the sanitizer build.
QUERY_TIMEOUT_MS = 2000
INT_MAX = 2**31 - 1
TEXT = "org.a11y.atspi.Text"
# AT-SPI's boundary kinds: char, word start and end, sentence start and end, line start and end.
BOUNDARIES = range(7)
GRANULARITIES = range(5)  # GetStringAtOffset: char, word, sentence, line, paragraph
SCREEN, WINDOW = 0, 1


def _poll(what, probe, end):
    """Calls probe until it returns something other than None; fails naming what at the end time."""
    last_error = None
    while True:
        # Lets libatspi take in the registry's notices of applications coming and going.
        while GLib.MainContext.default().iteration(False):
            pass
        try:
            found = probe()
            if found is not None:
                return found
        except GLib.Error as error:  # the program may still be building its tree
            last_error = error
        if time.monotonic() > end:
            raise AssertionError(
                f"{what} within {STARTUP_DEADLINE:.0f} s" + (f" (last error: {last_error})" if last_error else "")
            )
        time.sleep(0.05)


def _gone(pid):
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] == "Z"
    except (FileNotFoundError, ProcessLookupError):
        return True


class Session:
    """An X server with its window manager, a session bus and the accessibility bus it
    activates."""

    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix="tamrix-a11y-")  # mode 0700: fit for XDG_RUNTIME_DIR
        self.x = None
        self.bus = None
        self.launcher_pid = None
        try:
            self._start()
        except BaseException:
            self.stop()
            raise

    def _read_line(self, fd, what, process):
        text = b""
        end = time.monotonic() + STARTUP_DEADLINE
        os.set_blocking(fd, False)
        while not text.endswith(b"\n"):
            if process.poll() is not None:
                raise RuntimeError(f"{what} exited with status {process.returncode} before it was ready")
            if time.monotonic() > end:
                raise RuntimeError(f"{what} was not ready within {STARTUP_DEADLINE:.0f} s")
            try:
                chunk = os.read(fd, 256)
            except BlockingIOError:
                time.sleep(0.02)
                continue
            if not chunk:
                raise RuntimeError(f"{what} closed its pipe before it was ready")
            text += chunk
        os.close(fd)
        return text.decode().strip()

    def _start_x_server(self):
        self.x = XSession(None, STARTUP_DEADLINE).__enter__()
        self.display = self.x.display

    def _start(self):
        self._start_x_server()

        # The bus hands its environment to what it activates: the launcher
        # must see this display and keep its socket in this run's directory.
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        os.environ.pop("WAYLAND_DISPLAY", None)
        os.environ.update(DISPLAY=self.display, XDG_RUNTIME_DIR=self.dir)
        read_end, write_end = os.pipe()
        self.bus = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", f"--print-address={write_end}"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        self.bus_address = self._read_line(read_end, "the session bus", self.bus)
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.bus_address

        # Asking for the accessibility bus's address activates its launcher
        # and returns once the bus is up; its id lets teardown end it.
        from gi.repository import Gio
        connection = Gio.DBusConnection.new_for_address_sync(
            self.bus_address,
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)
        timeout_ms = int(STARTUP_DEADLINE * 1000)
        connection.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                             None, GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, timeout_ms, None)
        self.launcher_pid = connection.call_sync(
            "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
            "GetConnectionUnixProcessID", GLib.Variant("(s)", ("org.a11y.Bus",)),
            GLib.VariantType("(u)"), Gio.DBusCallFlags.NONE, timeout_ms, None).unpack()[0]
        connection.close_sync(None)

    def program_environment(self):
        env = dict(os.environ)
        env.update(QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        return env

    def stop(self):
        # The launcher ends the accessibility bus it started, and the registry with it.
        if self.launcher_pid:
            try:
                os.kill(self.launcher_pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            end = time.monotonic() + EXIT_DEADLINE
            while not _gone(self.launcher_pid) and time.monotonic() < end:
                time.sleep(0.02)
        if self.bus and self.bus.poll() is None:
            self.bus.terminate()
            try:
                self.bus.wait(EXIT_DEADLINE)
            except subprocess.TimeoutExpired:
                self.bus.kill()
                self.bus.wait()
        if self.x:
            self.x.__exit__()
        shutil.rmtree(self.dir, ignore_errors=True)


class Program:
    """One run of the real program, with what it wrote to stderr kept aside."""

    def __init__(self, **environment):
        self.log = tempfile.TemporaryFile(dir=SESSION.dir)
        self.process = subprocess.Popen([PROGRAM_PATH], env={**SESSION.program_environment(), **environment},
                                        stdin=subprocess.DEVNULL, stdout=self.log, stderr=self.log)
        self.app = None
        self.window = None

    def wait_for_calculator(self):
        end = time.monotonic() + STARTUP_DEADLINE
        try:
            self.app = _poll("the program did not appear to the screen reader",
                             self._application, end)
            # The splash comes first; the calculator follows it.
            self.window = _poll("the screen reader never saw the calculator window 'Tamrix' on screen",
                                self._calculator_window, end)
        except AssertionError as failure:
            raise AssertionError(f"{failure}; the program wrote:\n{self.output()}") from None

    def _application(self):
        if self.process.poll() is not None:
            raise AssertionError(f"the program exited with status {self.process.returncode} "
                                 "before a screen reader could reach it")
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def _calculator_window(self):
        for window in self.app:
            if (window is not None and window.getRole() == pyatspi.ROLE_FRAME and window.name == "Tamrix"
                    and window.getState().contains(pyatspi.STATE_SHOWING)):
                return window
        return None

    def output(self):
        self.log.seek(0)
        return self.log.read().decode(errors="replace")[-4000:]

    def content(self):
        """The calculator's client area: the controls sit here."""
        for child in self.window:
            if child.getRole() == pyatspi.ROLE_FILLER:
                return child
        raise AssertionError("the calculator window shows the screen reader no client area")

    def find(self, role, name):
        matches = [a for a in _descendants(self.window) if a.getRole() == role and a.name == name]
        if len(matches) != 1:
            raise AssertionError(f"a screen reader finds {len(matches)} {_role_name(role)}s named '{name}' "
                                 "in the calculator, expected one")
        return matches[0]

    def result(self):
        matches = [a for a in _descendants(self.window) if a.getRole() == pyatspi.ROLE_LABEL and a.description == RESULT]
        if len(matches) != 1:
            raise AssertionError(f"a screen reader finds {len(matches)} labels described as '{RESULT}', expected one")
        return matches[0]

    def set_slider(self, caption, position):
        self.find(pyatspi.ROLE_SLIDER, caption).queryValue().currentValue = float(position)

    def slider_value(self, caption):
        return self.find(pyatspi.ROLE_SLIDER, caption).queryValue().currentValue

    def field_text(self, caption):
        return self.find(pyatspi.ROLE_TEXT, caption).queryText().getText(0, -1)

    def press_menu_item(self, name):
        item = self.find(pyatspi.ROLE_MENU_ITEM, name)
        action = item.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        action.doAction(names.index("Press") if "Press" in names else 0)

    def cpu_ticks(self):
        """The program's user and system time so far, in clock ticks."""
        with open(f"/proc/{self.process.pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return int(fields[11]) + int(fields[12])

    def quit_from_menu(self):
        """Chooses File > Quit through the menu item's accessible action."""
        item = self.find(pyatspi.ROLE_MENU_ITEM, "Quit")
        action = item.queryAction()
        names = [action.getName(i) for i in range(action.nActions)]
        try:
            action.doAction(names.index("Press") if "Press" in names else 0)
        except GLib.Error:
            pass  # the program may be gone before it answers

    def wait_for_exit(self):
        try:
            return self.process.wait(EXIT_DEADLINE)
        except subprocess.TimeoutExpired:
            return None

    def end(self):
        if self.process.poll() is None and self.window is not None:
            try:
                self.quit_from_menu()
            except (AssertionError, GLib.Error):
                pass
            self.wait_for_exit()
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()
        self.log.close()


def _role_name(role):
    return Atspi.role_get_name(role)


def _descendants(root):
    for child in root:
        if child is None:
            continue
        yield child
        yield from _descendants(child)


class CalculatorThroughScreenReader(unittest.TestCase):
    def setUp(self):
        global STARTUP_FAILURE
        if STARTUP_FAILURE:
            self.skipTest(f"the program did not start in an earlier test: {STARTUP_FAILURE}")
        self.program = Program()
        self.addCleanup(self.program.end)
        try:
            self.program.wait_for_calculator()
        except AssertionError as failure:
            STARTUP_FAILURE = str(failure).split(";")[0]
            raise

    def test_every_control_is_announced_with_its_role_and_name(self):
        label, text, slider, image, panel = (pyatspi.ROLE_LABEL, pyatspi.ROLE_TEXT, pyatspi.ROLE_SLIDER,
                                             pyatspi.ROLE_IMAGE, pyatspi.ROLE_PANEL)
        expected = collections.Counter([
            (label, "(two-tailed)"), (panel, ""), (image, "Tamrix logo"),
            (text, ALPHA_NULL), (text, ITEMS), (panel, ""),
            (label, "Number of subject needed = "), (label, ""),  # the result, empty until the first input
            (label, "(c) 2026 Tamrix developers"),
            (slider, ALPHA_NULL), (slider, ITEMS), (label, ALPHA_NULL), (label, ITEMS),
            (text, ALPHA_ALT), (slider, ALPHA_ALT), (label, ALPHA_ALT),
            (text, TYPE_I), (slider, TYPE_I), (label, "Type I error rate"),
            (text, POWER), (slider, POWER), (label, POWER),
            (image, "Tamrix"), (image, "Information"),
        ])
        seen = collections.Counter((a.getRole(), a.name) for a in _descendants(self.program.content()))
        missing = [(_role_name(r), n) for r, n in (expected - seen).elements()]
        unexpected = [(_role_name(r), n) for r, n in (seen - expected).elements()]
        if missing or unexpected:
            self.fail(f"a screen reader misses these controls (role, name): {missing}; "
                      f"it finds these instead: {unexpected}")

        # The sliders say where they stand and how far they go, in whole steps.
        for caption, lowest, highest in ((ITEMS, 2, 100), (ALPHA_NULL, 1, 99), (ALPHA_ALT, 1, 99),
                                         (TYPE_I, 1, 6), (POWER, 1, 8)):
            with self.subTest(slider=caption):
                value = self.program.find(slider, caption).queryValue()
                self.assertEqual((value.minimumValue, value.maximumValue, value.currentValue,
                                  value.minimumIncrement),
                                 (lowest, highest, lowest, 1),
                                 f"the '{caption}' slider announces range, position and step "
                                 "other than it has")
                field = self.program.find(text, caption)
                self.assertTrue(field.getState().contains(pyatspi.STATE_READ_ONLY),
                                f"the '{caption}' field is announced as editable, but typing into it does nothing")

        # Before any input there is no result to read, and none is announced.
        result = self.program.result()
        self.assertFalse(result.getState().contains(pyatspi.STATE_SHOWING),
                         "the screen reader announces a result before any input was given")
        self.assertEqual([c.name for c in result.parent], ["Number of subject needed = ", ""],
                         "the result is not grouped with its caption for the screen reader")

    def test_worked_examples_set_through_the_sliders_give_known_results(self):
        # k, alpha under the null and the alternative (as slider percent),
        # Type I error position, power position, and N.
        cases = [
            (2, 70, 80, 2, 8, "266"),       # k stays at the slider's starting position
            (100, 20, 80, 2, 8, "14"),
            (10, 70, 80, 3, 5, "109"),
            (20, 80, 90, 3, 5, "37"),
            (2, 1, 2, 6, 8, "945341"),      # the lowest alphas and the strictest error rate
        ]
        for k, null, alt, type_i, power, n in cases:
            settings = {ITEMS: k, ALPHA_NULL: null, ALPHA_ALT: alt, TYPE_I: type_i, POWER: power}
            with self.subTest(settings=settings):
                for caption, position in settings.items():
                    self.program.set_slider(caption, position)
                for caption, position in settings.items():
                    self.assertEqual(self.program.slider_value(caption), position,
                                     f"the '{caption}' slider did not take the position set through the screen reader")
                result = self.program.result()
                self.assertTrue(result.getState().contains(pyatspi.STATE_SHOWING),
                                "after the inputs were set the screen reader finds no result on screen")
                self.assertEqual(result.name, n,
                                 f"the screen reader reads '{RESULT}' as {result.name!r}")

    def test_each_field_reads_what_its_slider_set_and_sliders_keep_to_their_range(self):
        # caption, value asked for, position taken, text of the field beside it
        steps = [
            (ITEMS, 37, 37, "37"),
            (ALPHA_NULL, 5, 5, ".05"),
            (ALPHA_ALT, 99, 99, ".99"),
            (TYPE_I, 6, 6, ".001"),
            (POWER, 3, 3, ".70"),
            (ITEMS, 1000, 100, "100"),
            (ALPHA_NULL, -5, 1, ".01"),
            (TYPE_I, 0, 1, ".20"),
            (POWER, 9, 8, ".95"),
        ]
        for caption, asked, taken, shown in steps:
            with self.subTest(slider=caption, value=asked):
                self.program.set_slider(caption, asked)
                self.assertEqual(self.program.slider_value(caption), taken,
                                 f"the '{caption}' slider announces a position outside its range")
                self.assertEqual(self.program.field_text(caption), shown,
                                 f"the '{caption}' field reads otherwise than its slider's setting")
        self.assertIsNone(self.program.process.poll(), "the program ended while sliders were set")
        self.assertRegex(self.program.result().name, r"^\d+$",
                         "the result the screen reader reads is not a number")

    def test_read_only_fields_refuse_text_written_through_the_screen_reader(self):
        # k 10, alpha .70 under the null and .80 under the alternative, .05, power .80: N 109.
        settings = {ITEMS: 10, ALPHA_NULL: 70, ALPHA_ALT: 80, TYPE_I: 3, POWER: 5}
        for caption, position in settings.items():
            self.program.set_slider(caption, position)
        shown = {caption: self.program.field_text(caption) for caption in settings}
        self.assertEqual(self.program.result().name, "109")
        writes = [(ALPHA_NULL, "abc"), (ALPHA_NULL, "-3"), (ITEMS, "7"), (POWER, ".99")]
        for caption, text in writes:
            with self.subTest(field=caption, text=text):
                editable = self.program.find(pyatspi.ROLE_TEXT, caption).queryEditableText()
                for write in (lambda: editable.setTextContents(text),
                              lambda: editable.insertText(0, text, len(text))):
                    try:
                        write()
                    except GLib.Error:
                        pass  # refused outright is as good as ignored
                    self.assertEqual(self.program.field_text(caption), shown[caption],
                                     f"the read-only '{caption}' field took {text!r} from the screen reader")
                    self.assertEqual(self.program.slider_value(caption), settings[caption])
                    self.assertEqual(self.program.result().name, "109",
                                     f"writing {text!r} into the '{caption}' field changed N")
        # The sliders still take their values from the screen reader.
        for caption, position in {ITEMS: 20, ALPHA_NULL: 80, ALPHA_ALT: 90}.items():
            self.program.set_slider(caption, position)
        self.assertEqual(self.program.field_text(ITEMS), "20")
        self.assertEqual(self.program.result().name, "37")

    def test_a_minimised_window_keeps_its_title_as_its_name(self):
        env = dict(os.environ, DISPLAY=SESSION.display)

        def x(*args):
            return subprocess.run(args, env=env, check=True, capture_output=True, text=True,
                                  timeout=EXIT_DEADLINE).stdout

        # The calculator's frame as the window manager manages it.
        window = x("xdotool", "search", "--onlyvisible", "--pid", str(self.program.process.pid),
                   "--name", "^Tamrix$").split()[0]
        queries = BusQueries(self.program)
        self.addCleanup(queries.close)
        x("xdotool", "windowminimize", window)
        end = time.monotonic() + STARTUP_DEADLINE
        _poll("the window manager never minimised the calculator",
              lambda: True if "Iconic" in x("xprop", "-id", window, "WM_STATE") else None, end)
        # Qt renames the window as soon as it learns it is minimised; read the name
        # straight from the program a few times while it takes that in.
        for _ in range(10):
            self.assertEqual(queries.name(self.program.window), "Tamrix",
                             "minimised, the calculator window reads to a screen reader under another name")
            time.sleep(0.2)
        self.assertEqual(x("xprop", "-id", window, "_NET_WM_ICON_NAME").split("=", 1)[-1].strip(), '"Tamrix"',
                         "the minimised calculator shows the window manager an icon name other than its title")
        x("xdotool", "windowactivate", "--sync", window)
        self.assertEqual(queries.name(self.program.window), "Tamrix")

    def test_file_quit_through_the_screen_reader_ends_the_program_cleanly(self):
        self.program.set_slider(ITEMS, 10)  # a computation first, so its path is part of the run
        self.program.quit_from_menu()
        status = self.program.wait_for_exit()
        self.assertIsNotNone(status, "choosing File > Quit through the screen reader left the program running")
        self.assertEqual(status, 0, "the program ended with a failure after File > Quit:\n" + self.program.output())


class BusQueries:
    """The program's accessible objects as a screen reader asks them, straight over the
    accessibility bus (past libatspi's cache), each call with its own reply timeout."""

    def __init__(self, program):
        from gi.repository import Gio
        self.Gio = Gio
        self.program = program
        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                    GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, CALL_TIMEOUT_MS,
                                    None).unpack()[0]
        self.bus = Gio.DBusConnection.new_for_address_sync(
            address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None)
        self.name_on_bus = self._program_bus_name()
        self.times = collections.defaultdict(list)  # seconds per answer, by method

    def close(self):
        self.bus.close_sync(None)

    def _dbus(self, method, args):
        return self.bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", method,
                                  args, None, self.Gio.DBusCallFlags.NONE, CALL_TIMEOUT_MS, None).unpack()[0]

    def _program_bus_name(self):
        for name in self._dbus("ListNames", None):
            if not name.startswith(":"):
                continue
            try:
                if self._dbus("GetConnectionUnixProcessID", GLib.Variant("(s)", (name,))) == self.program.process.pid:
                    return name
            except GLib.Error:
                continue  # a connection that went away meanwhile
        raise AssertionError("the program has no connection to the accessibility bus")

    def ask(self, accessible, method, signature, *args, label=""):
        """One query; a query left unanswered within the bound ends the program and fails."""
        started = time.monotonic()
        try:
            reply = self.bus.call_sync(self.name_on_bus, accessible.path, TEXT, method, GLib.Variant(f"({signature})", args),
                                       None, self.Gio.DBusCallFlags.NONE, QUERY_TIMEOUT_MS, None)
        except GLib.Error as error:
            took = time.monotonic() - started
            if error.matches(self.Gio.io_error_quark(), self.Gio.IOErrorEnum.TIMED_OUT):
                # Hung: end it now, or every later call (and the test's own clean-up) waits on it too.
                self.program.process.kill()
                raise AssertionError(f"{method}{args} on {label!r} got no answer within "
                                     f"{QUERY_TIMEOUT_MS / 1000:.0f} s") from None
            raise AssertionError(f"{method}{args} on {label!r} failed after {took:.3f} s: "
                                 f"{error.message}") from None
        self.times[method].append(time.monotonic() - started)
        return reply.unpack()

    def name(self, accessible):
        reply = self.bus.call_sync(self.name_on_bus, accessible.path, "org.freedesktop.DBus.Properties", "Get",
                                   GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", "Name")), None,
                                   self.Gio.DBusCallFlags.NONE, CALL_TIMEOUT_MS, None)
        return reply.unpack()[0]

    def report(self):
        """Median and slowest answer per method, for the log."""
        lines = []
        for method, times in sorted(self.times.items()):
            times = sorted(times)
            lines.append(f"  {method}: {len(times)} queries, median {times[len(times) // 2] * 1000:.2f} ms, "
                         f"max {times[-1] * 1000:.2f} ms")
        return "\n".join(lines)


class TextQueriesAnswerAtOnce(unittest.TestCase):
    """Whatever a screen reader asks of a field's or the information text's text,
    and at whatever offset, the program answers at once and is idle afterwards."""

    def setUp(self):
        if STARTUP_FAILURE:
            self.skipTest(f"the program did not start in an earlier test: {STARTUP_FAILURE}")
        self.program = Program()
        self.addCleanup(self.program.end)
        self.program.wait_for_calculator()
        self.queries = BusQueries(self.program)
        self.addCleanup(self.queries.close)

    def check_pieces(self, accessible, text, offsets):
        """Every boundary kind at, before and after each offset: each piece is the text
        between the offsets it names, and the piece at an offset holds it."""
        def ask(*query):
            return self.queries.ask(accessible, *query, label=text)

        for offset in offsets:
            inside = 0 <= offset <= len(text)
            for boundary in BOUNDARIES:
                for method in ("GetTextAtOffset", "GetTextBeforeOffset", "GetTextAfterOffset"):
                    piece, start, end = ask(method, "iu", offset, boundary)
                    where = f"{method}({offset}, boundary {boundary}) on {text!r}"
                    if start >= 0:
                        self.assertEqual(piece, text[start:end], f"{where} names {start}..{end} but gives {piece!r}")
                    if method == "GetTextAtOffset" and inside and offset < len(text):
                        self.assertTrue(start <= offset < end, f"{where} gives {start}..{end}, "
                                                               "not a piece that holds the offset")
            for granularity in GRANULARITIES:
                piece, start, end = ask("GetStringAtOffset", "iu", offset, granularity)
                if inside and offset < len(text):
                    self.assertTrue(start <= offset < end and piece == text[start:end],
                                    f"GetStringAtOffset({offset}, granularity {granularity}) on {text!r} "
                                    f"gives {piece!r} at {start}..{end}")
            ask("GetCharacterAtOffset", "i", offset)
            for coords in (SCREEN, WINDOW):
                ask("GetCharacterExtents", "iu", offset, coords)

    def check_extents(self, accessible, text):
        def ask(*query):
            return self.queries.ask(accessible, *query, label=text)

        for start, end in ((0, len(text)), (0, INT_MAX), (-1, len(text) + 1), (INT_MAX - 1, INT_MAX), (0, -1)):
            for coords in (SCREEN, WINDOW):
                ask("GetRangeExtents", "iiu", start, end, coords)
        x, y, width, height = ask("GetRangeExtents", "iiu", 0, len(text), SCREEN)
        for point in ((x + width // 2, y + height // 2), (x, y), (-1, -1), (INT_MAX, INT_MAX)):
            for coords in (SCREEN, WINDOW):
                ask("GetOffsetAtPoint", "iiu", *point, coords)

    def assert_idle(self):
        """Spinning, the program takes a full second of CPU per second; idle, next to none.
        A few short windows, so a moment's work after the last answer is not mistaken for spinning."""
        ticks_per_second = os.sysconf("SC_CLK_TCK")
        used = []
        for _ in range(4):
            before = self.program.cpu_ticks()
            time.sleep(1.0)
            used.append((self.program.cpu_ticks() - before) / ticks_per_second)
            if used[-1] < 0.3:
                return
        self.fail(f"the program keeps working after the screen reader's queries: CPU seconds per second {used}")

    def test_every_text_query_on_every_field_and_the_information_text_answers_at_once(self):
        # Fields reading ".70", ".025", "37" and so on: the numbers a screen reader meets.
        for caption, position in {ITEMS: 37, ALPHA_NULL: 70, ALPHA_ALT: 5, TYPE_I: 4, POWER: 3}.items():
            self.program.set_slider(caption, position)
        # One hung query ends the program, so the first one fails the test.
        for caption in (ITEMS, ALPHA_NULL, ALPHA_ALT, TYPE_I, POWER):
            field = self.program.find(pyatspi.ROLE_TEXT, caption)
            text = self.program.field_text(caption)
            self.assertTrue(text, f"the '{caption}' field shows no text to query")
            self.check_pieces(field, text, [-1, *range(len(text) + 1), len(text) + 1, INT_MAX])
            self.check_extents(field, text)

        self.program.press_menu_item("Information Window")
        end = time.monotonic() + STARTUP_DEADLINE
        info = _poll("the screen reader never saw the information text",
                     lambda: next((a for window in self.program.app if window is not None
                                   and window.name == "Info" for a in _descendants(window)
                                   if a.getRole() == pyatspi.ROLE_TEXT), None), end)
        text = info.queryText().getText(0, -1)
        self.assertGreater(len(text), 100, "the information text is not where the screen reader looks")
        words = [i + 1 for i, c in enumerate(text[:-1]) if c.isspace() and not text[i + 1].isspace()]
        self.check_pieces(info, text, [-1, 0, 1, *words[:3], len(text) // 2, len(text) - 1, len(text),
                                       len(text) + 1, INT_MAX])
        self.check_extents(info, text)

        sys.stderr.write("\nanswer times:\n" + self.queries.report() + "\n")
        self.assert_idle()


class CalculatorInCommaLocales(unittest.TestCase):
    """Where the locale writes numbers with a decimal comma, the calculator still reads
    and writes them with a point, and N is right."""

    def test_first_worked_example_reads_the_same_in_german_and_french(self):
        settings = {ITEMS: 2, ALPHA_NULL: 70, ALPHA_ALT: 80, TYPE_I: 2, POWER: 8}
        # k stays at the slider's starting position, whose field is empty until it moves.
        shown = {ALPHA_NULL: ".70", ALPHA_ALT: ".80", TYPE_I: ".10", POWER: ".95"}
        for locale in ("de_DE.UTF-8", "fr_FR.UTF-8"):
            with self.subTest(locale=locale):
                program = Program(LC_ALL=locale)
                self.addCleanup(program.end)
                program.wait_for_calculator()
                for caption, position in settings.items():
                    program.set_slider(caption, position)
                self.assertEqual({caption: program.field_text(caption) for caption in shown}, shown,
                                 f"under {locale} the fields read otherwise than their sliders")
                self.assertEqual(program.result().name, "266",
                                 f"under {locale} the screen reader reads '{RESULT}' wrongly")
                program.end()


def main():
    global SESSION, PROGRAM_PATH, Atspi, GLib, pyatspi
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    PROGRAM_PATH = os.path.abspath(sys.argv.pop(1))
    # pyatspi calls libatspi entry points that newer versions mark deprecated.
    warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")
    from gi.repository import GLib as glib
    GLib = glib
    SESSION = Session()
    try:
        # libatspi finds the accessibility bus through the environment set up above.
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi as atspi
        import pyatspi as client
        Atspi, pyatspi = atspi, client
        Atspi.set_timeout(CALL_TIMEOUT_MS, int(STARTUP_DEADLINE * 1000))
        # A runner of our own keeps the filter above; unittest.main's would reset it.
        runner = unittest.TextTestRunner(verbosity=2, warnings=None)
        program = unittest.main(argv=sys.argv, exit=False, testRunner=runner)
    finally:
        SESSION.stop()
    sys.exit(0 if program.result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
