"""A private X server for one run of the real program, watched from outside.

Every Python harness (end-to-end, accessibility, hostile input) gets its X
server and window manager here, so there is one way to start them.

Xvfb is started with -displayfd, so it picks a free display and tells us when it
is ready. A window manager from Debian (openbox) then manages the screen, as on
a user's desktop, unless the session is made with window_manager=False.

An observer connection (libX11 through ctypes) selects SubstructureNotify on the
root window. Without a window manager the program's top-level windows are the
root's children and their maps and unmaps arrive here directly. Under a window
manager each top-level window is reparented into a frame of the manager's: the
reparenting arrives here, and from then on the frame's map and unmap stand for
the window's own, in the order the server performed them. Waits read those
events with a deadline, or poll with short pauses until a deadline; nothing
sleeps for a fixed time.

The window manager's own view is read from the properties it keeps
(_NET_ACTIVE_WINDOW, _NET_CLIENT_LIST_STACKING, _NET_FRAME_EXTENTS,
_NET_WM_ALLOWED_ACTIONS).

Input goes through xdotool, which uses the XTEST extension, as a keyboard and a
mouse would. A window manager's close request is the ICCCM client message
WM_PROTOCOLS / WM_DELETE_WINDOW sent to the window, which is exactly what a
window manager sends when the user clicks the close box.
"""

import ctypes
import ctypes.util
import os
import select
import shutil
import signal
import struct
import subprocess
import tempfile
import time
import zlib

_Window = ctypes.c_ulong
_Atom = ctypes.c_ulong

_MAP_NOTIFY, _UNMAP_NOTIFY, _DESTROY_NOTIFY, _FOCUS_IN = 19, 18, 17, 9
_REPARENT_NOTIFY = 21
_ANY_PROPERTY_TYPE = 0
_CLIENT_MESSAGE = 33
_SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
_FOCUS_CHANGE_MASK = 1 << 21
_Z_PIXMAP = 2
_ALL_PLANES = 0xFFFFFFFF
_XEVENT_SIZE = 24 * 8  # sizeof(XEvent) on LP64
_P_MIN_SIZE, _P_MAX_SIZE = 1 << 4, 1 << 5

_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


class _XImage(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int),
        ("data", ctypes.c_void_p),
        ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int),
        ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int),
    ]


class _XSizeHints(ctypes.Structure):
    _fields_ = [("flags", ctypes.c_long)] + [
        (name, ctypes.c_int)
        for name in ("x", "y", "width", "height", "min_width", "min_height", "max_width",
                     "max_height", "width_inc", "height_inc", "min_aspect_x", "min_aspect_y",
                     "max_aspect_x", "max_aspect_y", "base_width", "base_height", "win_gravity")
    ]


def _load_xlib():
    path = ctypes.util.find_library("X11") or "libX11.so.6"
    x = ctypes.CDLL(path)
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x.XDefaultRootWindow.restype = _Window
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XSelectInput.argtypes = [ctypes.c_void_p, _Window, ctypes.c_long]
    x.XConnectionNumber.argtypes = [ctypes.c_void_p]
    x.XPending.argtypes = [ctypes.c_void_p]
    x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XInternAtom.restype = _Atom
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XFetchName.argtypes = [ctypes.c_void_p, _Window, ctypes.POINTER(ctypes.c_char_p)]
    x.XFree.argtypes = [ctypes.c_void_p]
    x.XGetGeometry.argtypes = [ctypes.c_void_p, _Window, ctypes.POINTER(_Window)] + [
        ctypes.POINTER(ctypes.c_int)
    ] * 2 + [ctypes.POINTER(ctypes.c_uint)] * 4
    x.XGetInputFocus.argtypes = [ctypes.c_void_p, ctypes.POINTER(_Window),
                                 ctypes.POINTER(ctypes.c_int)]
    x.XGetImage.restype = ctypes.POINTER(_XImage)
    x.XGetImage.argtypes = [ctypes.c_void_p, _Window, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                            ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    x.XGetPixel.restype = ctypes.c_ulong
    x.XGetPixel.argtypes = [ctypes.POINTER(_XImage), ctypes.c_int, ctypes.c_int]
    x.XDestroyImage.argtypes = [ctypes.POINTER(_XImage)]
    x.XSendEvent.argtypes = [ctypes.c_void_p, _Window, ctypes.c_int, ctypes.c_long,
                             ctypes.c_void_p]
    x.XGetWMNormalHints.argtypes = [ctypes.c_void_p, _Window, ctypes.POINTER(_XSizeHints),
                                    ctypes.POINTER(ctypes.c_long)]
    x.XSetErrorHandler.restype = ctypes.c_void_p
    x.XSetErrorHandler.argtypes = [_ERROR_HANDLER]
    x.XTranslateCoordinates.argtypes = [ctypes.c_void_p, _Window, _Window, ctypes.c_int,
                                        ctypes.c_int, ctypes.POINTER(ctypes.c_int),
                                        ctypes.POINTER(ctypes.c_int), ctypes.POINTER(_Window)]
    x.XGetWindowProperty.argtypes = [
        ctypes.c_void_p, _Window, _Atom, ctypes.c_long, ctypes.c_long, ctypes.c_int, _Atom,
        ctypes.POINTER(_Atom), ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
    x.XGetAtomName.restype = ctypes.c_void_p
    x.XGetAtomName.argtypes = [ctypes.c_void_p, _Atom]
    return x


def _end_with_parent():
    """In a child: have the kernel end it if the test itself is killed (say, on a timeout)."""
    pr_set_pdeathsig = 1
    ctypes.CDLL(None).prctl(pr_set_pdeathsig, signal.SIGKILL)


class Failure(AssertionError):
    """A check failed; the message says what a user would have seen."""


SANITIZER_MARKS = ("AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer",
                   "runtime error:")


def expect_no_sanitizer_report(output):
    """Fails when the program's standard error holds a sanitizer's report."""
    marks = [m for m in SANITIZER_MARKS if m in output]
    if marks:
        raise Failure(f"a sanitizer reported a fault ({', '.join(marks)})")


class Event:
    def __init__(self, kind, window):
        self.kind = kind  # "map", "unmap", "destroy" or "focus"
        self.window = window
        self.seen = time.monotonic()  # when the observer read it: never before it happened

    def __repr__(self):
        return f"{self.kind} 0x{self.window:x}"


class XSession:
    """Xvfb, an observer connection on it, and the program under test."""

    def __init__(self, program, timeout, window_manager=True):
        self.program = program  # None for a caller that starts its own clients on the display
        self.timeout = timeout  # the longest any single wait may take, in seconds
        self.window_manager = window_manager
        self.proc = None
        self.xvfb = None
        self.wm = None
        self.dpy = None
        self.started_at = None  # time.monotonic() just before the program was started
        self._frames = {}  # window manager's frame -> the program's window inside it
        self.log = []  # every map/unmap/destroy seen, in order
        self._pending = []
        self._errors = 0
        self._tmp = tempfile.mkdtemp(prefix="tamrix-e2e-")

    # --- start and stop -------------------------------------------------

    def __enter__(self):
        try:
            self._start_server()
        except BaseException:
            self.__exit__()
            raise
        return self

    def _start_server(self):
        read_end, write_end = os.pipe()
        try:
            self.xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
                 "-nolisten", "tcp", "-noreset"],
                pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                preexec_fn=_end_with_parent)
        finally:
            os.close(write_end)
        number = self._read_display_number(read_end)
        self.display = f":{number}"

        self._x = _load_xlib()
        # Keep the callback alive: a request on a window that has just gone away
        # must not end the observer the way Xlib's default handler would.
        self._handler = _ERROR_HANDLER(self._on_x_error)
        self._x.XSetErrorHandler(self._handler)
        self.dpy = self._x.XOpenDisplay(self.display.encode())
        if not self.dpy:
            raise Failure(f"cannot connect to Xvfb on {self.display}")
        self.root = self._x.XDefaultRootWindow(self.dpy)
        self._x.XSelectInput(self.dpy, self.root, _SUBSTRUCTURE_NOTIFY_MASK)
        self._x.XSync(self.dpy, 0)
        if self.window_manager:
            self._start_window_manager()

    def _start_window_manager(self):
        """Starts openbox with its Debian defaults and waits until it manages the screen."""
        home = os.path.join(self._tmp, "home")
        os.makedirs(home)
        env = dict(os.environ, DISPLAY=self.display, HOME=home,
                   XDG_CONFIG_HOME=os.path.join(home, ".config"),
                   XDG_CACHE_HOME=os.path.join(home, ".cache"))
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   preexec_fn=_end_with_parent)
        deadline = time.monotonic() + self.timeout
        # An EWMH window manager announces itself on the root once it has taken over.
        while not self.window_property(self.root, "_NET_SUPPORTING_WM_CHECK"):
            if self.wm.poll() is not None:
                raise Failure(f"openbox ended with exit code {self.wm.returncode} at start")
            if time.monotonic() > deadline:
                raise Failure("openbox did not take over the screen in time")
            self._read_events(0.05)
        self.catch_up()
        self._pending.clear()
        self.log.clear()

    def _read_display_number(self, fd):
        deadline = time.monotonic() + self.timeout
        text = b""
        try:
            while not text.endswith(b"\n"):
                left = deadline - time.monotonic()
                if left <= 0 or not select.select([fd], [], [], left)[0]:
                    raise Failure("Xvfb did not report a display in time")
                chunk = os.read(fd, 16)
                if not chunk:
                    raise Failure("Xvfb ended before it reported a display")
                text += chunk
        finally:
            os.close(fd)
        return int(text)

    def _on_x_error(self, _dpy, _event):
        self._errors += 1
        return 0

    def start_program(self):
        self.started_at = time.monotonic()
        env = dict(os.environ)
        env.update(DISPLAY=self.display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=self._tmp)
        env.pop("WAYLAND_DISPLAY", None)
        self.stderr_path = os.path.join(self._tmp, "tamrix.stderr")
        with open(self.stderr_path, "w") as stderr:
            self.proc = subprocess.Popen([self.program], env=env, stdout=subprocess.DEVNULL,
                                         stderr=stderr, preexec_fn=_end_with_parent)

    def program_output(self):
        try:
            with open(self.stderr_path, errors="replace") as f:
                return f.read()
        except (OSError, AttributeError):
            return ""

    def restart_program(self):
        """Ends the program if it still runs, forgets its windows and starts it afresh."""
        if self.proc and self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        # Its windows are gone once the server has seen the connection close.
        deadline = time.monotonic() + self.timeout
        while any(self.mapped(e.window) for e in self.log):
            if time.monotonic() > deadline:
                raise Failure("the windows of the ended program stayed on screen")
            self._read_events(0.05)
        self.catch_up()
        self._pending.clear()
        self.log.clear()
        self.start_program()

    def __exit__(self, *exc):
        if self.proc and self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        if self.wm and self.wm.poll() is None:
            self.wm.terminate()
            try:
                self.wm.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.wm.kill()
                self.wm.wait()
        if self.dpy:
            self._x.XCloseDisplay(self.dpy)
        if self.xvfb:
            self.xvfb.terminate()
            try:
                self.xvfb.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.xvfb.kill()
                self.xvfb.wait()
        shutil.rmtree(self._tmp, ignore_errors=True)
        return False

    # --- events ---------------------------------------------------------

    def _read_events(self, wait):
        """Moves whatever the server has sent into the pending list; waits up to `wait` s."""
        x = self._x
        if not x.XPending(self.dpy):
            select.select([x.XConnectionNumber(self.dpy)], [], [], max(wait, 0))
        buf = ctypes.create_string_buffer(_XEVENT_SIZE)
        while x.XPending(self.dpy):
            x.XNextEvent(self.dpy, buf)
            kind = int.from_bytes(buf.raw[0:4], "little")
            window = int.from_bytes(buf.raw[40:48], "little")
            if kind == _FOCUS_IN:
                window = int.from_bytes(buf.raw[32:40], "little")
            if kind == _REPARENT_NOTIFY:
                # A window manager framing a top-level window, or letting it go.
                parent = int.from_bytes(buf.raw[48:56], "little")
                for frame in [f for f, inside in self._frames.items() if inside == window]:
                    del self._frames[frame]
                if parent != self.root:
                    self._frames[parent] = window
                continue
            if kind in (_MAP_NOTIFY, _UNMAP_NOTIFY) and window in self._frames:
                window = self._frames[window]
            elif kind == _DESTROY_NOTIFY and window in self._frames:
                # The frame goes after it was unmapped; the window itself may live on.
                del self._frames[window]
                continue
            name = {_MAP_NOTIFY: "map", _UNMAP_NOTIFY: "unmap", _DESTROY_NOTIFY: "destroy",
                    _FOCUS_IN: "focus"}.get(kind)
            if name:
                event = Event(name, window)
                self._pending.append(event)
                if name != "focus":
                    self.log.append(event)

    def next_event(self, what, accept=lambda e: True):
        """The next event `accept` takes, in server order; fails naming `what` on timeout."""
        deadline = time.monotonic() + self.timeout
        while True:
            for i, event in enumerate(self._pending):
                if accept(event):
                    del self._pending[: i + 1]
                    return event
            self._pending.clear()
            left = deadline - time.monotonic()
            if left <= 0:
                raise Failure(f"{what} did not happen within {self.timeout:g} s"
                              f"{self._exit_note()}")
            self._read_events(min(left, 0.5))
            if self.proc and self.proc.poll() is not None and not self._pending:
                raise Failure(f"{what} never happened{self._exit_note()}")

    def wait_mapped(self, what, accept=lambda w: True):
        """Waits for a top-level window that `accept` takes to be mapped; returns its id."""
        return self.next_event(what, lambda e: e.kind == "map" and accept(e.window)).window

    def catch_up(self):
        """Takes in every event the server has sent so far."""
        self._x.XSync(self.dpy, 0)
        self._read_events(0)

    def mapped(self, window):
        """Whether the last map, unmap or destroy seen so far for `window` was a map."""
        for event in reversed(self.log):
            if event.window == window:
                return event.kind == "map"
        return False

    def wait_gone(self, window, what):
        """Waits until `window` is unmapped or destroyed (at once if it already is)."""
        if self.mapped(window):
            self.next_event(what, lambda e: e.kind in ("unmap", "destroy") and e.window == window)

    def wait_focus(self, window, what):
        """Waits until the keyboard focus is on `window` (where XTEST keys go)."""
        self._x.XSelectInput(self.dpy, window, _FOCUS_CHANGE_MASK)
        self._x.XSync(self.dpy, 0)
        deadline = time.monotonic() + self.timeout
        while self.focus() != window:
            if not self.mapped(window):
                raise Failure(f"{what}: the window went away before it got the keyboard focus")
            if time.monotonic() > deadline:
                raise Failure(f"{what}: the window never got the keyboard focus"
                              f"{self._exit_note()}")
            self._read_events(min(deadline - time.monotonic(), 0.5))
            self._pending = [e for e in self._pending if e.kind != "focus"]

    def wait_exit(self, what):
        try:
            return self.proc.wait(timeout=self.timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"{what}: the program was still running {self.timeout:g} s later")

    def _exit_note(self):
        if self.proc and self.proc.poll() is not None:
            return f" (the program had ended with exit code {self.proc.returncode})"
        return ""

    def alive(self, what):
        if self.proc.poll() is not None:
            raise Failure(f"{what}: the program ended with exit code {self.proc.returncode}")

    # --- looking at windows ---------------------------------------------

    def name(self, window):
        out = ctypes.c_char_p()
        if not self._x.XFetchName(self.dpy, window, ctypes.byref(out)) or not out.value:
            return ""
        text = out.value.decode("latin-1")
        self._x.XFree(out)
        return text

    def geometry(self, window):
        """(x, y, width, height) of the window as the server has it; x and y on the screen,
        also when the window sits in a window manager's frame."""
        root = _Window()
        x, y = ctypes.c_int(), ctypes.c_int()
        w, h, border, depth = (ctypes.c_uint() for _ in range(4))
        if not self._x.XGetGeometry(self.dpy, window, ctypes.byref(root), ctypes.byref(x),
                                    ctypes.byref(y), ctypes.byref(w), ctypes.byref(h),
                                    ctypes.byref(border), ctypes.byref(depth)):
            raise Failure(f"window 0x{window:x} is gone")
        child = _Window()
        if not self._x.XTranslateCoordinates(self.dpy, window, self.root, 0, 0, ctypes.byref(x),
                                             ctypes.byref(y), ctypes.byref(child)):
            raise Failure(f"window 0x{window:x} is gone")
        return x.value, y.value, w.value, h.value

    def window_property(self, window, name):
        """A 32-bit property of the window as a list of numbers; [] when it is not set."""
        x = self._x
        actual_type, actual_format = _Atom(), ctypes.c_int()
        count, after, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        atom = x.XInternAtom(self.dpy, name.encode(), 0)
        errors = self._errors
        status = x.XGetWindowProperty(self.dpy, window, atom, 0, 1024, 0, _ANY_PROPERTY_TYPE,
                                      ctypes.byref(actual_type), ctypes.byref(actual_format),
                                      ctypes.byref(count), ctypes.byref(after),
                                      ctypes.byref(data))
        x.XSync(self.dpy, 0)
        if status != 0 or self._errors != errors or not data.value:
            return []
        try:
            if actual_format.value != 32:
                return []
            # Xlib hands format-32 items over as longs.
            return list((ctypes.c_ulong * count.value).from_address(data.value))
        finally:
            x.XFree(data)

    def atom_name(self, atom):
        text = self._x.XGetAtomName(self.dpy, atom)
        if not text:
            return ""
        try:
            return ctypes.string_at(text).decode("latin-1")
        finally:
            self._x.XFree(text)

    def active_window(self):
        """The window the window manager has made active (0 for none)."""
        active = self.window_property(self.root, "_NET_ACTIVE_WINDOW")
        return active[0] if active else 0

    def stacking(self):
        """The managed windows from bottom to top, as the window manager stacks them."""
        return self.window_property(self.root, "_NET_CLIENT_LIST_STACKING")

    def on_top(self, window):
        """Whether the window is the topmost managed window and the active one."""
        order = self.stacking()
        return bool(order) and order[-1] == window and self.active_window() == window

    def frame_extents(self, window):
        """(left, right, top, bottom) of the frame the window manager draws around the window."""
        extents = self.window_property(window, "_NET_FRAME_EXTENTS")
        return tuple(extents) if len(extents) == 4 else None

    def allowed_actions(self, window):
        """What the window manager lets the user do with the window, e.g. "MAXIMIZE_HORZ"."""
        prefix = "_NET_WM_ACTION_"
        return {name[len(prefix):] if name.startswith(prefix) else name
                for name in map(self.atom_name, self.window_property(window,
                                                                      "_NET_WM_ALLOWED_ACTIONS"))}

    def wait_until(self, what, condition):
        """Polls `condition()` with short pauses until it holds (bounded)."""
        deadline = time.monotonic() + self.timeout
        while not condition():
            if self.proc:
                self.alive(what)
            if time.monotonic() > deadline:
                raise Failure(f"{what} (still not so after {self.timeout:g} s)")
            self._read_events(0.05)

    def hold(self, seconds, what, condition):
        """Checks with short pauses that `condition()` stays true for `seconds`."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if not condition():
                raise Failure(what)
            if self.proc:
                self.alive(what)
            self._read_events(0.05)

    def focus(self):
        window, revert = _Window(), ctypes.c_int()
        self._x.XGetInputFocus(self.dpy, ctypes.byref(window), ctypes.byref(revert))
        return window.value

    def size_limits(self, window):
        """((min w, min h), (max w, max h)) from WM_NORMAL_HINTS; None for a limit not given."""
        hints = _XSizeHints()
        supplied = ctypes.c_long()
        if not self._x.XGetWMNormalHints(self.dpy, window, ctypes.byref(hints),
                                         ctypes.byref(supplied)):
            return None, None
        smallest = (hints.min_width, hints.min_height) if hints.flags & _P_MIN_SIZE else None
        largest = (hints.max_width, hints.max_height) if hints.flags & _P_MAX_SIZE else None
        return smallest, largest

    def pixels(self, window, x, y, width, height):
        """The pixels of a rectangle of a mapped window, as 0xRRGGBB rows; None if unreadable."""
        errors = self._errors
        image = self._x.XGetImage(self.dpy, window, x, y, width, height, _ALL_PLANES, _Z_PIXMAP)
        self._x.XSync(self.dpy, 0)
        if not image or self._errors != errors:
            return None
        try:
            img = image.contents
            if img.bits_per_pixel != 32 or img.byte_order != 0:
                raise Failure("expected a 32-bit little-endian TrueColor screen from Xvfb")
            raw = ctypes.string_at(img.data, img.bytes_per_line * height)
            return tuple(
                tuple(int.from_bytes(raw[j * img.bytes_per_line + 4 * i:][:3], "little")
                      for i in range(width))
                for j in range(height))
        finally:
            self._x.XDestroyImage(image)

    def save_png(self, window, path):
        """Saves what the window shows as a PNG, for a person to look at afterwards."""
        _, _, width, height = self.geometry(window)
        rows = self.pixels(window, 0, 0, width, height)
        if rows is None:
            return
        raw = b"".join(b"\0" + b"".join(p.to_bytes(3, "big") for p in row) for row in rows)

        def chunk(kind, data):
            body = kind + data
            return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n"
                    + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                    + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))

    def wait_pixels(self, what, window, rect, accept):
        """Polls a rectangle until `accept(pixels)` holds (bounded); returns the pixels."""
        deadline = time.monotonic() + self.timeout
        seen = None
        while True:
            seen = self.pixels(window, *rect)
            if seen is not None and accept(seen):
                return seen
            self.alive(what)
            if not self.mapped(window):
                raise Failure(f"{what} (the window went away first)")
            if time.monotonic() > deadline:
                raise Failure(f"{what} (still not so after {self.timeout:g} s)")
            self._read_events(0.05)  # a short pause between looks, still serving events

    # --- acting on the program ------------------------------------------

    def xdotool(self, *args):
        env = dict(os.environ, DISPLAY=self.display)
        subprocess.run(["xdotool", *args], env=env, check=True, timeout=self.timeout,
                       stdout=subprocess.DEVNULL)

    def keys(self, *keys):
        self.xdotool("key", "--clearmodifiers", *keys)

    def click(self, window, x, y):
        """A left click at (x, y) inside `window`."""
        wx, wy, _, _ = self.geometry(window)
        self.xdotool("mousemove", str(wx + x), str(wy + y), "click", "1")

    def close_request(self, window):
        """What a window manager sends when the user clicks the window's close box."""
        x = self._x
        protocols = x.XInternAtom(self.dpy, b"WM_PROTOCOLS", 0)
        delete = x.XInternAtom(self.dpy, b"WM_DELETE_WINDOW", 0)
        event = bytearray(_XEVENT_SIZE)
        event[0:4] = _CLIENT_MESSAGE.to_bytes(4, "little")
        event[32:40] = window.to_bytes(8, "little")
        event[40:48] = protocols.to_bytes(8, "little")
        event[48:52] = (32).to_bytes(4, "little")  # format: data.l
        event[56:64] = delete.to_bytes(8, "little")  # data.l[0]
        event[64:72] = (0).to_bytes(8, "little")  # data.l[1]: CurrentTime
        buf = (ctypes.c_char * _XEVENT_SIZE).from_buffer(event)
        x.XSendEvent(self.dpy, window, 0, 0, buf)
        x.XSync(self.dpy, 0)
