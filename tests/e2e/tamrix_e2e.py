#!/usr/bin/env python3
"""End-to-end runs of the real tamrix binary on a private Xvfb, driven from outside.

    tamrix_e2e.py --program BUILD/tamrix --case NAME [--shots DIR]

Each case starts its own X server and program, acts only through the X server
(XTEST keys and clicks, close requests, window geometry and pixels) and stops
both at the end. There is no window manager: top-level windows sit at the
position the program gives them and their X geometry is exactly the Qt
top-level, i.e. the client area plus the menu bar above it.
"""

import argparse
import os
import sys

from xsession import Failure, XSession

WAIT_SECONDS = 20  # the bound on any single wait; a healthy run needs far less

SCREEN = (1024, 768)
SPLASH_SIZE = (300, 200)
CALCULATOR_CLIENT = (500, 425)
INFO_CLIENT = (450, 375)

YELLOW = 0xFFFD00
WHITE = 0xFFFFFF
PANEL_GREY = 0xE6E6E6

# Places in the calculator's client area (x, y, width, height).
BACKGROUND_SPOT = (495, 90, 1, 1)  # plain window background
RESULT_PANEL_SPOT = (321, 385, 1, 1)  # inside the result panel, clear of its two labels
RESULT_NUMBER = (221, 374, 95, 20)  # the N after "Number of subject needed = "
FIELDS = {
    "items": (26, 108, 60, 20),
    "null alpha": (26, 165, 60, 20),
    "alternative alpha": (26, 225, 60, 20),
    "Type I error rate": (26, 285, 60, 20),
    "power": (306, 285, 60, 20),
}
QUESTION_MARK = (458, 379)  # the picture that opens the information window


def expect(condition, message):
    if not condition:
        raise Failure(message)


def shift(rect, dy):
    x, y, w, h = rect
    return x, y + dy, w, h


def is_calculator(s):
    return lambda window: s.name(window) == "Tamrix"


def is_info(s):
    return lambda window: s.name(window) == "Info"


def open_to_splash(s):
    """Starts the program; returns the first window it maps, checked to be the splash."""
    s.start_program()
    splash = s.wait_mapped("any window of the program appearing")
    _, _, width, height = s.geometry(splash)
    title = s.name(splash)
    print(f"first window: {width}x{height}, title {title!r}")
    expect(title != "Tamrix", "the first window to appear was the calculator, not the splash")
    expect((width, height) == SPLASH_SIZE,
           f"the first window to appear was {width}x{height}, not the 300x200 splash")
    expect(title == "", f"the splash window carries the title {title!r}; it should have none")
    return splash


def measure_calculator(s, calculator):
    """Checks the calculator's frame and returns the menu bar height above its client area."""
    x, y, width, height = s.geometry(calculator)
    menu_bar = height - CALCULATOR_CLIENT[1]
    print(f"calculator window: {width}x{height} at {x},{y} "
          f"(client area 500x425 + menu bar {menu_bar})")
    expect(width == CALCULATOR_CLIENT[0] and 0 < menu_bar <= 60,
           f"the calculator window is {width}x{height}; expected a 500x425 client area "
           "with a menu bar above it")
    smallest, largest = s.size_limits(calculator)
    expect(smallest == largest == (width, height),
           f"the calculator window can be resized (size limits {smallest} to {largest})")
    return menu_bar


def wait_for_calculator_by_itself(s):
    """Starts the program and waits, giving no input, for the calculator to replace the splash."""
    splash = open_to_splash(s)
    calculator = s.wait_mapped("the calculator appearing after the splash, with no input given",
                               is_calculator(s))
    s.wait_gone(splash, "the splash disappearing once the calculator is up")
    return calculator


def settle(s, calculator, menu_bar):
    """Waits until the calculator has the keyboard and has painted its background."""
    s.wait_focus(calculator, "the calculator window after it appeared")
    s.wait_pixels("the calculator's white background never appeared", calculator,
                  shift(BACKGROUND_SPOT, menu_bar), lambda p: p[0][0] == WHITE)


def open_menu(s, window, position, title):
    """Drops down the menu at `position` in the bar (0 = File) from the keyboard."""
    s.keys("alt")
    s.keys(*["Right"] * position, "Down")
    s.wait_mapped(f"the {title} menu dropping down after Alt, Right x{position}, Down",
                  lambda w: w != window)


def case_splash_key(s, shots):
    """The splash comes first; a key press on it brings up the calculator; Ctrl+Q quits with 0."""
    splash_then_calculator(s, "a key press", lambda splash: s.keys("space"))


def case_splash_click(s, shots):
    """A click on the splash's picture brings up the calculator as a key press does."""
    splash_then_calculator(
        s, "a click", lambda splash: s.click(splash, SPLASH_SIZE[0] // 2, SPLASH_SIZE[1] // 2))


def splash_then_calculator(s, action_name, act):
    splash = open_to_splash(s)
    # The splash also leaves by itself after a second; this cannot tell the two apart, but
    # it does show that the input is taken without harm and the hand-over completes.
    try:
        s.wait_focus(splash, "the splash")
        act(splash)
    except Failure:
        s.catch_up()
        if s.mapped(splash):
            raise
        print(f"note: the splash left by its timer before {action_name} could be given")
    calculator = s.wait_mapped(f"the 'Tamrix' window appearing after {action_name} on the splash",
                               is_calculator(s))
    s.wait_gone(splash, f"the splash disappearing after {action_name}")
    measure_calculator(s, calculator)
    s.wait_focus(calculator, "the calculator window after it appeared")
    s.keys("ctrl+q")
    code = s.wait_exit("Ctrl+Q in the calculator window")
    expect(code == 0, f"Ctrl+Q ended the program with exit code {code}, not 0")


def case_splash_timer(s, shots):
    """Left alone, the yellow splash gives way to the calculator; File > Quit ends with 0."""
    splash = open_to_splash(s)
    s.wait_pixels("the splash window never showed its yellow background", splash,
                  (4, 4, 1, 1), lambda p: p[0][0] == YELLOW)
    if shots:
        s.save_png(splash, os.path.join(shots, "splash.png"))
    calculator = s.wait_mapped("the calculator appearing after the splash, with no input given",
                               is_calculator(s))
    s.wait_gone(splash, "the splash disappearing once the calculator is up")
    menu_bar = measure_calculator(s, calculator)
    settle(s, calculator, menu_bar)
    open_menu(s, calculator, 0, "File")
    s.keys("Return")  # Quit is the first item
    code = s.wait_exit("File > Quit")
    expect(code == 0, f"File > Quit ended the program with exit code {code}, not 0")


# Tab order from the null-alpha field: rEdit, kEdit, rSlider, kSlider, oEdit, oSlider,
# Type1Fld, Type1Slider, Type2Fld, Type2Slider. The first move (Tab Tab Right) puts the
# null-alpha slider at .02; each row then moves one slider so that N changes every time
# (N: 91444 -> 22630 -> 11431 -> 45252 -> 241138 -> 467801).
SLIDER_MOVES = [
    # (slider, keys that reach it from the previous one, keys that move it, its field)
    ("null alpha", [], ["Right"], "null alpha"),
    ("items", ["Tab"], ["End"], "items"),
    ("alternative alpha", ["Tab", "Tab"], ["Right"], "alternative alpha"),
    ("Type I error rate", ["Tab", "Tab"], ["End"], "Type I error rate"),
    ("power", ["Tab", "Tab"], ["End"], "power"),
]


def case_sliders(s, shots):
    """Every slider moved from the keyboard updates its own field and the N shown."""
    calculator = wait_for_calculator_by_itself(s)
    menu_bar = measure_calculator(s, calculator)
    settle(s, calculator, menu_bar)

    def look(rect):
        return s.pixels(calculator, *shift(rect, menu_bar))

    expect(look(RESULT_PANEL_SPOT)[0][0] == WHITE,
           "the 'Number of subject needed' panel shows before any slider was moved")
    s.keys("Tab", "Tab", "Right")
    s.wait_pixels("moving the null-alpha slider (Tab, Tab, Right) did not bring up "
                  "'Number of subject needed = '", calculator,
                  shift(RESULT_PANEL_SPOT, menu_bar), lambda p: p[0][0] == PANEL_GREY)

    # Everything painted before the panel appeared, so no field carries a focus mark now.
    fields_before = {name: look(rect) for name, rect in FIELDS.items()}
    number = look(RESULT_NUMBER)
    numbers = []
    for slider, reach, move, field in SLIDER_MOVES:
        s.keys(*reach, *move)
        previous = number
        number = s.wait_pixels(
            f"moving the {slider} slider ({' '.join(reach + move)}) did not change the "
            "number of subjects shown", calculator, shift(RESULT_NUMBER, menu_bar),
            lambda p: p != previous)
        # The field is set in the same handler as N, so it is painted by now.
        expect(look(FIELDS[field]) != fields_before[field],
               f"moving the {slider} slider left the {field} field showing what it did before")
        numbers.append(number)

    # Back to the lowest power: N must read exactly as it did before the power moved.
    s.keys("Home")
    s.wait_pixels("moving the power slider back (Home) did not bring back the number shown "
                  "before it moved", calculator, shift(RESULT_NUMBER, menu_bar),
                  lambda p: p == numbers[-2])
    if shots:
        s.save_png(calculator, os.path.join(shots, "calculator.png"))
    s.keys("ctrl+q")
    code = s.wait_exit("Ctrl+Q after moving the sliders")
    expect(code == 0, f"Ctrl+Q ended the program with exit code {code}, not 0")


def case_windows(s, shots):
    """Window > Information Window opens 'Info'; closing it keeps the program; closing the
    calculator ends it with 0, also while 'Info' is open."""
    calculator = wait_for_calculator_by_itself(s)
    menu_bar = measure_calculator(s, calculator)
    settle(s, calculator, menu_bar)

    open_menu(s, calculator, 2, "Window")
    s.keys("Down", "Return")  # Control Window, then Information Window
    info = s.wait_mapped("a window titled 'Info' after Window > Information Window", is_info(s))
    x, y, width, height = s.geometry(info)
    print(f"Info window: {width}x{height} at {x},{y}")
    expect((width, height) == (INFO_CLIENT[0], INFO_CLIENT[1] + menu_bar),
           f"the Info window is {width}x{height}; expected a 450x375 client area "
           f"and the {menu_bar}-pixel menu bar")
    centred = ((SCREEN[0] - width) // 2, (SCREEN[1] - height) // 2)
    expect(abs(x - centred[0]) <= 1 and abs(y - centred[1]) <= 1,
           f"the Info window opens at {x},{y}, not centred on the screen at {centred[0]},"
           f"{centred[1]}")
    if shots:
        # Painted once its menu bar looks like the calculator's.
        bar = s.pixels(calculator, 2, 2, 1, 1)
        s.wait_pixels("the Info window never painted its menu bar", info, (2, 2, 1, 1),
                      lambda p: p == bar)
        s.save_png(info, os.path.join(shots, "info.png"))

    s.close_request(info)
    s.wait_gone(info, "the Info window closing on a close request")
    # Still running and still answering: the question mark opens a fresh Info window.
    s.click(calculator, QUESTION_MARK[0], QUESTION_MARK[1] + menu_bar)
    s.wait_mapped("the Info window opening again from the question mark after it was closed",
                  is_info(s))
    expect(s.mapped(calculator), "the calculator window went away when Info was closed")

    s.close_request(calculator)
    code = s.wait_exit("a close request to the calculator window")
    expect(code == 0, f"closing the calculator window ended the program with exit code {code}, "
                      "not 0")


def case_comma_locales(s, shots):
    """Under German and French locales the fields and N read exactly as under "C": ".70",
    ".80" and 266 for Bonett's first example (k 2, Type I error rate .10, power .95)."""
    moves = (("Tab Tab", 69, "null alpha"), ("Tab Tab Tab", 79, "alternative alpha"),
             ("Tab Tab", 1, "Type I error rate"), ("Tab Tab", 7, "power"))
    shown = None
    for locale in ("C", "de_DE.UTF-8", "fr_FR.UTF-8"):
        os.environ["LC_ALL"] = locale
        calculator = wait_for_calculator_by_itself(s)
        menu_bar = measure_calculator(s, calculator)
        settle(s, calculator, menu_bar)
        rects = [shift(FIELDS[f], menu_bar) for f in ("null alpha", "alternative alpha")]
        rects.append(shift(RESULT_NUMBER, menu_bar))
        for reach, steps, field in moves:
            if shown:  # the reference is known: all keys at once, then compare
                s.keys(*reach.split(), *["Right"] * steps)
                continue
            s.keys(*reach.split())
            for _ in range(steps):  # each step awaited by its field: N may not change
                before = s.pixels(calculator, *shift(FIELDS[field], menu_bar))
                s.keys("Right")
                s.wait_pixels(f"the {field} field did not change", calculator,
                              shift(FIELDS[field], menu_bar), lambda p: p != before)
        if shown:
            for rect, reference in zip(rects, shown):
                s.wait_pixels(f"under {locale} the alpha fields or N did not read as under C",
                              calculator, rect, lambda p: p == reference)
        else:
            shown = [s.pixels(calculator, *rect) for rect in rects]
        s.keys("ctrl+q")
        expect(s.wait_exit(f"Ctrl+Q under {locale}") == 0, f"Ctrl+Q under {locale} failed")


CASES = {
    "splash_key": case_splash_key,
    "splash_click": case_splash_click,
    "splash_timer": case_splash_timer,
    "sliders": case_sliders,
    "windows": case_windows,
    "comma_locales": case_comma_locales,
}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--case", required=True, choices=sorted(CASES))
    parser.add_argument("--shots", help="folder for pictures of the windows")
    args = parser.parse_args()
    if args.shots:
        os.makedirs(args.shots, exist_ok=True)

    session = XSession(os.path.abspath(args.program), WAIT_SECONDS)
    try:
        with session as s:
            try:
                CASES[args.case](s, args.shots)
            except Failure:
                print(f"windows mapped and unmapped: {s.log}", file=sys.stderr)
                raise
            finally:
                output = s.program_output()
                if output.strip():
                    print(f"--- the program's standard error ---\n{output}", file=sys.stderr)
    except Failure as failure:
        print(f"FAILED: {failure}", file=sys.stderr)
        return 1
    except FileNotFoundError as missing:
        print(f"FAILED: {missing.filename} is not installed (scripts/setup.sh installs it)",
              file=sys.stderr)
        return 1
    print(f"passed: {args.case}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
