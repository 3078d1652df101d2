#!/usr/bin/env python3
"""Menus drop down at once while the program that owns the X clipboard never answers.

    stopped_clipboard_owner.py --program BUILD/tamrix --owner stopped|silent [--patience S]

Another program (clipboard_owner.py) puts text on the clipboard and then never
hands it over: "stopped" is stopped with SIGSTOP, as Ctrl+Z does to a program in
a terminal; "silent" names its formats (TARGETS) but never sends the data. A
request to such an owner costs the toolkit its whole clipboard timeout (5 s).

In the calculator, Ctrl+V on a read-only field and then each menu (File by a
click on its title and from the keyboard, Edit and Window from the keyboard);
in the information window, whose text is editable, each menu again and the
text's context menu (right click): every menu must drop down within MENU_BOUND
of the key or click that opens it. A paste into the editable text itself has to
ask the owner and may wait for the toolkit's timeout; it must still end within
PASTE_BOUND. Last, with a live owner on the clipboard, Edit > Paste must be on
offer and put its text into the information window (read back by selecting all,
copying and fetching the clipboard from here).
"""

import argparse
import os
import signal
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "e2e"))

from xsession import Failure, XSession, expect_no_sanitizer_report  # noqa: E402
import clipboard_owner  # noqa: E402
import tamrix_e2e as e2e  # noqa: E402

WAIT_SECONDS = 30  # the bound on any single wait; the sanitizer build is slow to start
# A menu that asks the owner even once waits 5 s (the toolkit's clipboard timeout); one
# that asks nothing drops down in milliseconds. 2 s lies far from both, so neither machine
# load nor a sanitizer build can tip it.
MENU_BOUND = 2.0
# A paste into the editable text asks the owner and may wait out the toolkit's timeout a
# few times over; a hang is anything much longer.
PASTE_BOUND = 25.0
MENUS = ("File", "Edit", "Window")


class Owner:
    """A clipboard owner in a process of its own."""

    def __init__(self, display, text, silent=False):
        args = [sys.executable, os.path.join(HERE, "clipboard_owner.py"), "--display", display,
                "--text", text]
        if silent:
            args.append("--silent")
        self.proc = subprocess.Popen(args, stdout=subprocess.PIPE, text=True)
        if self.proc.stdout.readline().strip() != "ready":
            raise Failure("the clipboard owner did not take the clipboard")

    def stop(self):
        os.kill(self.proc.pid, signal.SIGSTOP)

    def end(self):
        if self.proc.poll() is None:
            self.proc.kill()  # SIGKILL ends a stopped process too
        self.proc.wait()


def popup_after(s, window, what, act, measured):
    """Does `act` and returns the seconds until a menu of `window` is mapped."""
    start = time.monotonic()
    act()
    shown = s.next_event(what, lambda e: e.kind == "map" and e.window != window)
    took = shown.seen - start
    measured.append((what, took))
    print(f"{what}: {took * 1000:.0f} ms", flush=True)
    return shown.window


def close_menu(s, popup):
    s.keys("Escape")
    s.wait_gone(popup, "the menu closing on Escape")
    # A menu opened from the keyboard leaves the bar taking keys until a second Escape.
    s.keys("Escape")


def open_each_menu(s, window, menu_bar, where, measured):
    def by_click():
        s.click(window, 10, menu_bar // 2)

    popup = popup_after(s, window, f"{where}: File dropping down on a click on its title",
                        by_click, measured)
    close_menu(s, popup)
    for position, title in enumerate(MENUS):
        def by_keys():
            s.keys("alt")
            s.keys(*["Right"] * position, "Down")

        popup = popup_after(s, window, f"{where}: {title} dropping down from the keyboard",
                            by_keys, measured)
        close_menu(s, popup)


def run(s, owner_kind, measured):
    marker = f"tamrix-paste-{os.getpid()}"
    owner = Owner(s.display, "hung owner's text", silent=owner_kind == "silent")
    try:
        if owner_kind == "stopped":
            owner.stop()
        calculator = e2e.wait_for_calculator_by_itself(s)
        menu_bar = e2e.measure_calculator(s, calculator)
        e2e.settle(s, calculator, menu_bar)

        # Ctrl+V on a read-only field, before any menu has opened, then File.
        field = e2e.shift(e2e.FIELDS["items"], menu_bar)
        s.click(calculator, field[0] + 5, field[1] + field[3] // 2)

        def paste_then_file():
            s.keys("ctrl+v")
            s.keys("alt", "Down")

        popup = popup_after(s, calculator, "calculator: Ctrl+V on a read-only field, then File",
                            paste_then_file, measured)
        close_menu(s, popup)
        open_each_menu(s, calculator, menu_bar, "calculator", measured)

        s.click(calculator, e2e.QUESTION_MARK[0], e2e.QUESTION_MARK[1] + menu_bar)
        info = s.wait_mapped("the Info window opening from the question mark", e2e.is_info(s))
        s.wait_focus(info, "the Info window")
        _, _, _, info_height = s.geometry(info)
        info_bar = info_height - e2e.INFO_CLIENT[1]
        open_each_menu(s, info, info_bar, "information window", measured)

        # The editable text's own menu, on a right click in its middle.
        def context_click():
            x, y, width, _ = s.geometry(info)
            middle = (x + width // 2, y + info_bar + e2e.INFO_CLIENT[1] // 2)
            s.xdotool("mousemove", *map(str, middle), "click", "3")

        popup = popup_after(s, info, "information window: the text's context menu on a right "
                            "click", context_click, measured)
        s.keys("Escape")
        s.wait_gone(popup, "the context menu closing on Escape")

        # The editable text has to ask the owner: the toolkit's own timeout, then nothing.
        def paste_then_window():
            s.keys("ctrl+v")
            s.keys("alt", *["Right"] * 2, "Down")

        pasted = []
        popup = popup_after(s, info, "information window: Ctrl+V into the editable text, "
                            "then Window", paste_then_window, pasted)
        took = pasted[0][1]
        if took > PASTE_BOUND:
            raise Failure(f"Ctrl+V into the editable text held the program for {took:.1f} s")
        close_menu(s, popup)
    finally:
        owner.end()

    # A live owner again: Edit > Paste is offered and puts its text in. (Paste is the only
    # item on offer with nothing selected, so the menu opens onto it.)
    live = Owner(s.display, marker)
    try:
        s.keys("ctrl+End", "alt", "Right", "Down")
        s.keys("Up", "Return", "ctrl+a", "ctrl+c")
        seen = None
        deadline = time.monotonic() + WAIT_SECONDS
        while time.monotonic() < deadline:
            s.alive("pasting from a live owner")
            seen = clipboard_owner.read_clipboard(s.display, 2.0)
            if seen and marker in seen and "Bonett" in seen:
                break
            time.sleep(0.1)
        else:
            raise Failure(f"the text of a live owner did not go into the information window "
                          f"(the clipboard then held {seen!r:.80})")
        print("live owner: its text was pasted into the information window")
    finally:
        live.end()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--owner", choices=("stopped", "silent"), required=True)
    parser.add_argument("--patience", type=float, default=WAIT_SECONDS,
                        help="the longest wait for a menu, to measure a slow program")
    args = parser.parse_args()
    measured = []
    try:
        with XSession(os.path.abspath(args.program), args.patience) as s:
            try:
                run(s, args.owner, measured)
                s.alive("at the end")
            finally:
                output = s.program_output()
                if output.strip():
                    print(f"--- the program's standard error ---\n{output[-6000:]}",
                          file=sys.stderr)
            expect_no_sanitizer_report(output)
        slow = [(what, took) for what, took in measured if took > MENU_BOUND]
        if slow:
            raise Failure("menus took longer than {:g} s to drop down: {}".format(
                MENU_BOUND, "; ".join(f"{what} {took:.1f} s" for what, took in slow)))
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    print(f"passed: every menu within {MENU_BOUND:g} s with a {args.owner} clipboard owner")
    return 0


if __name__ == "__main__":
    sys.exit(main())
