"""Installs the build into a fresh prefix and checks it as a desktop would see it.

usage: check_install.py CMAKE BUILD_DIR SOURCE_DIR

The installed program finds its pictures from its own path (../share/tamrix
beside its bin folder). To see that it does, the installed binary is started
the way the desktop entry starts it (by name through PATH) from an unrelated
working directory, under strace, and the test reads which picture files it
opened and whether the opens succeeded. That watches the real program's real
lookup from outside; nothing is added to the program for the test. The build
tree's own resources folder is not next to the installed binary, so an open
that lands under the prefix can only have come from the installed layout.
"""

import configparser
import os
import re
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
from xml.etree import ElementTree

PICTURES = ["TamrixBig2", "Tamrix2", "Tamrix48", "Quest"]
ICON_SIZES = [48, 128, 256]

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
    return condition


def png_header(path):
    """Width, height and colour type from the IHDR chunk, which PNG puts first."""
    with open(path, "rb") as f:
        head = f.read(26)
    if len(head) < 26 or head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    width, height = struct.unpack(">II", head[16:24])
    return width, height, head[25]


def check_files(prefix, source):
    binary = os.path.join(prefix, "bin", "tamrix")
    check(os.path.isfile(binary) and os.access(binary, os.X_OK), "bin/tamrix is not an executable")

    # Exactly the repository's resources, byte for byte: none missing, none stale.
    data = os.path.join(prefix, "share", "tamrix")
    resources = os.path.join(source, "resources")
    expected = sorted(n for n in os.listdir(resources) if n.endswith(".png")) + ["information.txt"]
    installed = sorted(os.listdir(data)) if os.path.isdir(data) else []
    check(installed == sorted(expected),
          f"share/tamrix holds {installed}, expected {sorted(expected)}")
    for name in set(installed) & set(expected):
        with open(os.path.join(data, name), "rb") as a:
            with open(os.path.join(resources, name), "rb") as b:
                check(a.read() == b.read(), f"share/tamrix/{name} differs from resources/{name}")

    for size in ICON_SIZES:
        icon = os.path.join(prefix, "share", "icons", "hicolor", f"{size}x{size}", "apps",
                            "tamrix.png")
        if check(os.path.isfile(icon), f"no {size}x{size} icon"):
            header = png_header(icon)
            # Colour type 6: RGBA, so the rounded corners are see-through.
            check(header == (size, size, 6), f"{size}x{size} icon has IHDR {header}")


def check_desktop_entry(prefix):
    entry = os.path.join(prefix, "share", "applications", "tamrix.desktop")
    if not check(os.path.isfile(entry), "share/applications/tamrix.desktop is missing"):
        return
    validated = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
    # Hints are advice; warnings and errors are not.
    complaints = [l for l in validated.stdout.splitlines() if ": hint: " not in l]
    check(validated.returncode == 0 and not complaints,
          f"desktop-file-validate: {validated.returncode}\n{validated.stdout}{validated.stderr}")

    parser = configparser.ConfigParser(interpolation=None)
    parser.optionxform = str
    parser.read(entry, encoding="utf-8")
    fields = dict(parser["Desktop Entry"]) if parser.has_section("Desktop Entry") else {}
    for key, value in [("Type", "Application"), ("Name", "Tamrix"), ("Terminal", "false")]:
        check(fields.get(key) == value,
              f"desktop entry {key}={fields.get(key)!r}, expected {value!r}")
    check(fields.get("Comment"), "desktop entry has no Comment")
    categories = fields.get("Categories", "").split(";")
    check("Education" in categories and "Science" in categories, f"Categories={categories}")
    # What the desktop starts and shows must be what was installed.
    check(fields.get("Exec", "").split()[:1] == ["tamrix"], f"Exec={fields.get('Exec')!r}")
    check(fields.get("Icon") == "tamrix", f"Icon={fields.get('Icon')!r}")


def check_metainfo(prefix):
    metainfo = os.path.join(prefix, "share", "metainfo", "tamrix.metainfo.xml")
    if not check(os.path.isfile(metainfo), "share/metainfo/tamrix.metainfo.xml is missing"):
        return
    # The component id is the desktop entry's name, which is not a reverse domain name: the
    # project has no domain to name it by. Everything else must pass.
    validated = subprocess.run(
        ["appstreamcli", "validate", "--no-net", "--override=cid-desktopapp-is-not-rdns=info",
         metainfo], capture_output=True, text=True)
    check(validated.returncode == 0,
          f"appstreamcli validate: {validated.returncode}\n{validated.stdout}{validated.stderr}")

    root = ElementTree.parse(metainfo).getroot()
    launchable = root.find("launchable[@type='desktop-id']")
    check(launchable is not None and launchable.text == "tamrix.desktop"
          and os.path.isfile(os.path.join(prefix, "share", "applications", launchable.text)),
          "the metainfo does not launch the installed desktop entry tamrix.desktop")
    check(root.findtext("metadata_license") == "CC0-1.0",
          f"metadata licence {root.findtext('metadata_license')!r}, expected CC0-1.0")
    check(root.findtext("summary") and root.find("description") is not None,
          "the metainfo has no summary or description")


OPEN = re.compile(r'^open(?:at)?\((?:[^,]+, )?"([^"]+)".*\)\s+=\s+(-?\d+)')


def opened_pictures(prefix, scale, wanted):
    """The picture files the installed program opens, with the result of each
    open, once it has tried a file of each name in `wanted` wherever it looked
    (or a minute has gone)."""
    workdir = tempfile.mkdtemp(prefix="tamrix-cwd-")
    log = os.path.join(workdir, "strace.log")
    env = dict(os.environ)
    env["PATH"] = os.path.join(prefix, "bin") + os.pathsep + env.get("PATH", "")
    env["QT_QPA_PLATFORM"] = "offscreen"
    env.pop("QT_SCALE_FACTOR", None)
    if scale != 1:
        env["QT_SCALE_FACTOR"] = str(scale)
    # The main thread alone loads pictures, so there is no need to follow threads.
    command = ["strace", "-qq", "-e", "trace=open,openat", "-o", log, "tamrix"]
    process = subprocess.Popen(command, cwd=workdir, env=env, start_new_session=True,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    # The splash shows the big logo at once and after a second gives way to the
    # calculator window with the other three.
    opens = {}
    deadline = time.monotonic() + 60
    try:
        while time.monotonic() < deadline and process.poll() is None:
            time.sleep(0.2)
            if os.path.exists(log):
                with open(log, errors="replace") as f:
                    for line in f:
                        match = OPEN.match(line)
                        if match and match.group(1).endswith(".png"):
                            opens[match.group(1)] = int(match.group(2))
            tried = {os.path.basename(path) for path in opens}
            if all(os.path.basename(path) in tried for path in wanted):
                break
    finally:
        if process.poll() is None:
            os.killpg(process.pid, signal.SIGKILL)
        _, err = process.communicate()
        shutil.rmtree(workdir, ignore_errors=True)
    if process.returncode != -signal.SIGKILL:
        failures.append(f"the installed program ended by itself ({process.returncode}):\n"
                        + err.decode(errors="replace"))
    return opens


def check_pictures_found(prefix):
    data = os.path.realpath(os.path.join(prefix, "share", "tamrix"))
    names = {n + s for n in PICTURES for s in (".png", "@2x.png")}
    for scale, suffix in [(1, ".png"), (2, "@2x.png")]:
        wanted = [os.path.join(data, name + suffix) for name in PICTURES]
        opens = opened_pictures(prefix, scale, wanted)
        for path in wanted:
            check(opens.get(path, -1) >= 0,
                  f"at scale {scale} the installed program did not open {path}; it opened {opens}")
        stray = [p for p in opens if os.path.basename(p) in names and os.path.dirname(p) != data]
        check(not stray, f"at scale {scale} pictures were looked up outside share/tamrix: {stray}")


def main():
    cmake, build, source = sys.argv[1:4]
    for tool in ("desktop-file-validate", "appstreamcli", "strace"):
        if not shutil.which(tool):
            print(f"{tool} is missing (scripts/setup.sh installs it)")
            return 1
    prefix = tempfile.mkdtemp(prefix="tamrix-prefix-")
    try:
        env = dict(os.environ)
        env.pop("DESTDIR", None)  # would move the install away from the prefix
        installed = subprocess.run([cmake, "--install", build, "--prefix", prefix],
                                   env=env, capture_output=True, text=True)
        if installed.returncode != 0:
            print(installed.stdout, installed.stderr)
            return 1
        check_files(prefix, source)
        check_desktop_entry(prefix)
        check_metainfo(prefix)
        check_pictures_found(prefix)
    finally:
        shutil.rmtree(prefix, ignore_errors=True)
    for failure in failures:
        print("FAILED:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
