#!/usr/bin/env python3
"""The display goes away under the real program while the information window is open.

    lost_display.py --program BUILD/tamrix --how server|kill-client

"server" ends the private Xvfb; "kill-client" has the X server cut the
program's connection, as xkill does. Either way the toolkit can go on no
longer: the program must end with exit status 1 and one line on standard
error, with nothing destroyed twice or after the toolkit (which is what a
sanitizer build would report).
"""

import argparse
import ctypes
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from xsession import Failure, XSession, expect_no_sanitizer_report  # noqa: E402
import tamrix_e2e as e2e  # noqa: E402

WAIT_SECONDS = 30


def open_information_window(s):
    calculator = e2e.wait_for_calculator_by_itself(s)
    menu_bar = e2e.measure_calculator(s, calculator)
    e2e.settle(s, calculator, menu_bar)
    s.click(calculator, e2e.QUESTION_MARK[0], e2e.QUESTION_MARK[1] + menu_bar)
    info = s.wait_mapped("the Info window opening from the question mark", e2e.is_info(s))
    s.wait_focus(info, "the Info window")
    return info


def lose_display(s, how, info):
    if how == "server":
        # The observer's own connection dies with the server: let it go unclosed,
        # since its library would end this script on the first request.
        s.dpy = None
        s.xvfb.kill()
        s.xvfb.wait()
    else:
        s._x.XKillClient.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        s._x.XKillClient(s.dpy, info)
        s._x.XSync(s.dpy, 0)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--program", required=True)
    parser.add_argument("--how", required=True, choices=("server", "kill-client"))
    args = parser.parse_args()

    try:
        with XSession(os.path.abspath(args.program), WAIT_SECONDS) as s:
            info = open_information_window(s)
            lose_display(s, args.how, info)
            code = s.wait_exit("the display went away")
            output = s.program_output()
            lines = output.splitlines()
            print(f"exit status {code}; standard error:\n{output}", end="")
            if code != 1:
                raise Failure(f"the program ended with status {code}, not 1")
            if len(lines) != 1 or not lines[0].strip():
                raise Failure(f"the program wrote {len(lines)} lines to standard error, not one")
            expect_no_sanitizer_report(output)
    except Failure as failure:
        print(f"FAILED ({args.how}): {failure}", file=sys.stderr)
        return 1
    print(f"passed: {args.how}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
