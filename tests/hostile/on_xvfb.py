#!/usr/bin/env python3
"""Runs a command on a private Xvfb through the toolkit's X11 platform.

    on_xvfb.py COMMAND [ARGS...]

For GUI tests whose fault shows only against a real X server. Exits with the
command's status.
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from xsession import XSession  # noqa: E402

WAIT_SECONDS = 30


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    with XSession(sys.argv[1], WAIT_SECONDS) as s:
        env = dict(os.environ, DISPLAY=s.display, QT_QPA_PLATFORM="xcb", XDG_RUNTIME_DIR=s._tmp)
        env.pop("WAYLAND_DISPLAY", None)
        return subprocess.run(sys.argv[1:], env=env, timeout=120).returncode


if __name__ == "__main__":
    sys.exit(main())
