#!/usr/bin/env python3
"""End-to-end runs of the real tamrix binary on a private Xvfb, driven from outside.

    tamrix_e2e.py --program BUILD/tamrix --case NAME [--shots DIR]

Each case starts its own X server with a window manager (openbox) on it, as a
user's desktop has, and the program; it acts only through the X server (XTEST
keys and clicks, close requests, window geometry and pixels, the window
manager's properties) and stops all of them at the end. A top-level window's
X geometry is exactly the Qt top-level, i.e. the client area plus the menu bar
above it; the window manager's frame lies around it.
"""

import argparse
import os
import sys

from xsession import Failure, XSession

WAIT_SECONDS = 20  # the bound on any single wait; a healthy run needs far less

# The splash's timer hands over one second after it starts, which is after the program
# started; a Qt timer of that length fires at most 5 % early. A calculator on screen sooner
# than this after the start can only have come from the key or click on the splash.
BEFORE_ANY_TICK = 0.9
# Runs tried before a trigger is declared broken: a run whose start-up alone took most of a
# second cannot tell the trigger from the timer and is tried again.
ATTEMPTS = 5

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


class SplashMissed(Failure):
    """The splash's timer hid the splash before the window manager had put it on screen:
    on a loaded machine its one second can pass before the map does. Such a run shows
    nothing of the splash to judge, so it is run afresh."""


def open_to_splash(s):
    """Returns the first window the program maps, checked to be the splash."""
    splash = s.wait_mapped("any window of the program appearing")
    _, _, width, height = s.geometry(splash)
    title = s.name(splash)
    print(f"first window: {width}x{height}, title {title!r}")
    mapped = {e.window for e in s.log if e.kind == "map"}
    if title == "Tamrix" and any(e.kind == "unmap" and e.window not in mapped for e in s.log):
        raise SplashMissed("the splash was hidden by its timer before it reached the screen")
    expect(title != "Tamrix", "the first window to appear was the calculator, not the splash")
    expect((width, height) == SPLASH_SIZE,
           f"the first window to appear was {width}x{height}, not the 300x200 splash")
    expect(title == "", f"the splash window carries the title {title!r}; it should have none")
    return splash


def check_splash_frame(s, splash):
    """Under the window manager the splash is a bare box in the middle of the screen."""
    extents = s.frame_extents(splash)
    x, y, width, height = s.geometry(splash)
    print(f"splash at {x},{y}, frame extents {extents}")
    expect(extents == (0, 0, 0, 0),
           f"the window manager draws a frame {extents} (left, right, top, bottom) around the "
           "splash; it should be a box without a title bar")
    centred = ((SCREEN[0] - width) // 2, (SCREEN[1] - height) // 2)
    expect(abs(x - centred[0]) <= 1 and abs(y - centred[1]) <= 1,
           f"the splash opens at {x},{y}, not centred on the screen at {centred[0]},{centred[1]}")


MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE = 1 << 3, 1 << 4
MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 1 << 5, 1 << 6


def check_buttons(s, window, what, minimize):
    """A fixed-size window asks for no maximise button and the window manager lets no one
    maximise or resize it; a minimise button is asked for only where the list has one.
    (openbox draws its buttons whatever a window asks for; what it allows follows the
    window's fixed size.)"""
    actions = s.allowed_actions(window)
    print(f"{what}: window manager allows {sorted(actions)}")
    for action in ("MAXIMIZE_HORZ", "MAXIMIZE_VERT", "RESIZE"):
        expect(action not in actions, f"the window manager lets the user {action} the {what}, "
                                      "whose size is fixed")
    expect("CLOSE" in actions, f"the {what} cannot be closed from the window manager")
    hints = s.window_property(window, "_MOTIF_WM_HINTS")
    expect(len(hints) >= 3, f"the {what} tells the window manager nothing of its buttons")
    functions, decorations = hints[1], hints[2]
    expect(not functions & MWM_FUNC_MAXIMIZE and not decorations & MWM_DECOR_MAXIMIZE,
           f"the {what} asks the window manager for a maximise button")
    asked = bool(functions & MWM_FUNC_MINIMIZE and decorations & MWM_DECOR_MINIMIZE)
    expect(asked == minimize, f"the {what} {'does not ask' if minimize else 'asks'} the window "
                              "manager for a minimise button")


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
    check_buttons(s, calculator, "calculator window", minimize=True)
    return menu_bar


def wait_for_calculator_by_itself(s):
    """Starts the program and waits, giving no input, for the calculator to replace the splash."""
    splash = first_splash(s)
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
    """The splash comes first; a key press on it brings up the calculator before the
    splash's timer could have; Ctrl+Q then quits with 0."""
    splash_then_calculator(s, "a key press", lambda splash: s.keys("space"))


def case_splash_click(s, shots):
    """A click on the splash's picture brings up the calculator as a key press does."""
    splash_then_calculator(
        s, "a click", lambda splash: s.click(splash, SPLASH_SIZE[0] // 2, SPLASH_SIZE[1] // 2))


def fresh_splashes(s):
    """Starts the program afresh up to ATTEMPTS times and gives its splash each time: a run
    in which the splash's timer beat the input under test cannot tell anything."""
    for attempt in range(ATTEMPTS):
        if attempt:
            s.restart_program()
        else:
            s.start_program()
        try:
            splash = open_to_splash(s)
        except SplashMissed as missed:
            print(f"note: {missed}; a fresh run")
            continue
        yield splash


def first_splash(s):
    """Starts the program and returns its splash, from a fresh run where the timer hid the
    splash before it reached the screen."""
    for splash in fresh_splashes(s):
        return splash
    raise Failure(f"in {ATTEMPTS} runs the splash never reached the screen before its timer "
                  "hid it")


def splash_then_calculator(s, action_name, act):
    for splash in fresh_splashes(s):
        check_splash_frame(s, splash)
        try:
            # The window manager must give the splash the keyboard, or a key cannot reach it.
            s.wait_focus(splash, "the splash")
            act(splash)
        except Failure:
            s.catch_up()
            if s.mapped(splash):
                raise
            print(f"note: the splash left by its timer before {action_name} could be given")
            continue
        shown = s.next_event(f"the 'Tamrix' window appearing after {action_name} on the splash",
                             lambda e: e.kind == "map" and is_calculator(s)(e.window))
        s.wait_gone(splash, f"the splash disappearing after {action_name}")
        after = shown.seen - s.started_at
        print(f"calculator on screen {after:.3f} s after the program started")
        if after < BEFORE_ANY_TICK:
            break
        print(f"note: too late to tell {action_name} from the splash's timer; a fresh run")
    else:
        raise Failure(f"in {ATTEMPTS} runs the calculator never came up within "
                      f"{BEFORE_ANY_TICK} s of the start: {action_name} on the splash does not "
                      "hand over, only its one-second timer does")
    calculator = shown.window
    measure_calculator(s, calculator)
    s.wait_focus(calculator, "the calculator window after it appeared")
    s.keys("ctrl+q")
    code = s.wait_exit("Ctrl+Q in the calculator window")
    expect(code == 0, f"Ctrl+Q ended the program with exit code {code}, not 0")


def case_splash_quit(s, shots):
    """Ctrl+Q on the splash ends the program with 0 without handing over."""
    for splash in fresh_splashes(s):
        try:
            s.wait_focus(splash, "the splash")
            s.keys("ctrl+q")
        except Failure:
            s.catch_up()
            if s.mapped(splash):
                raise
        code = s.wait_exit("Ctrl+Q on the splash")
        s.catch_up()
        # Had the timer handed over first, the calculator would have taken the key.
        if all(e.window == splash for e in s.log if e.kind == "map"):
            expect(code == 0, f"Ctrl+Q on the splash ended the program with exit code {code}, "
                              "not 0")
            return
        print("note: the splash's timer handed over before Ctrl+Q; a fresh run")
    raise Failure(f"in {ATTEMPTS} runs Ctrl+Q on the splash never ended the program before the "
                  "calculator came up")


def case_splash_timer(s, shots):
    """Left alone, the yellow splash gives way to the calculator; File > Quit ends with 0."""
    splash = first_splash(s)
    check_splash_frame(s, splash)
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
    # Centred on the screen, give or take the window manager's frame around it.
    left, right, top, bottom = s.frame_extents(info) or (0, 0, 0, 0)
    off = (x + width // 2 - SCREEN[0] // 2, y + height // 2 - SCREEN[1] // 2)
    expect(abs(off[0]) <= left + right + 1 and abs(off[1]) <= top + bottom + 1,
           f"the Info window opens at {x},{y}, {off} from the middle of the screen")
    check_buttons(s, info, "Info window", minimize=False)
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


def case_front(s, shots):
    """The question mark and Window > Control Window bring their window to the front and
    make it active, also when it is covered; after the hand-over nothing pulls the
    calculator over the information window the user is reading."""
    calculator = wait_for_calculator_by_itself(s)
    menu_bar = measure_calculator(s, calculator)
    s.wait_until("the calculator did not come up in front and active",
                 lambda: s.on_top(calculator))
    question_mark = (QUESTION_MARK[0], QUESTION_MARK[1] + menu_bar)
    s.click(calculator, *question_mark)
    info = s.wait_mapped("the Info window opening from the question mark", is_info(s))
    s.wait_until("the Info window did not come up in front and active", lambda: s.on_top(info))
    # The splash's timer ticked every second for the whole run and showed the calculator
    # each time; three seconds hold two ticks at least.
    s.hold(3, "the calculator came back over the Info window the user is reading",
           lambda: s.on_top(info))

    for round_ in range(2):
        # The user clicks the calculator: it covers the Info window.
        s.click(calculator, *BACKGROUND_SPOT[:2])
        s.wait_until("a click on the calculator did not bring it to the front",
                     lambda: s.on_top(calculator))
        expect(s.mapped(info), "the Info window went away when the calculator was clicked")
        if round_ == 0:
            s.click(calculator, *question_mark)
            how = "a second click on the question mark"
        else:
            open_menu(s, calculator, 2, "Window")
            s.keys("Down", "Return")  # Control Window, then Information Window
            how = "Window > Information Window"
        s.wait_until(f"{how} left the covered Info window behind the calculator",
                     lambda: s.on_top(info))
        expect(s.mapped(calculator), f"the calculator went away after {how}")

    # From the Info window's own menu: Window > Control Window.
    open_menu(s, info, 2, "Window")
    s.keys("Return")  # Control Window
    s.wait_until("Window > Control Window in the Info window did not bring the calculator to "
                 "the front and make it active", lambda: s.on_top(calculator))
    expect(s.mapped(info), "the Info window went away after Window > Control Window")
    s.keys("ctrl+q")
    code = s.wait_exit("Ctrl+Q in the calculator window")
    expect(code == 0, f"Ctrl+Q ended the program with exit code {code}, not 0")


CASES = {
    "splash_key": case_splash_key,
    "splash_click": case_splash_click,
    "splash_quit": case_splash_quit,
    "splash_timer": case_splash_timer,
    "front": case_front,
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
