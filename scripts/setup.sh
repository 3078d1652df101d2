#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need.
# Run as root on Debian 12; packages already present are left alone.
set -euo pipefail

packages=(
    cmake g++ make pkg-config clang-format
    qt6-base-dev qt6-base-dev-tools libgl-dev
    # The framework asks the X server who owns the clipboard.
    libxcb1-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    xvfb xauth xdotool x11-utils python3
    fonts-dejavu-core
    # The accessibility test: the AT-SPI bus and registry, a session bus, Python's client.
    at-spi2-core dbus-daemon python3-pyatspi
    # The fuzz build: clang with libFuzzer and the sanitizer runtimes.
    clang libclang-rt-dev
    # The performance probe (bench/perf): Xlib with the XTEST, RECORD and DAMAGE clients.
    libx11-dev libxtst-dev libxdamage-dev
    # The install test: the desktop entry's validator, and strace to watch the installed
    # program open its pictures.
    desktop-file-utils strace
    # The locale tests: decimal commas, as German and French desktops have.
    locales
    # The end-to-end tests run under a real window manager; the install test validates the
    # AppStream metainfo.
    openbox appstream
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The locale tests run the program under these; generated once, kept by the system.
for locale in de_DE fr_FR; do
    locale -a | grep -qx "$locale.utf8" || localedef -i "$locale" -f UTF-8 "$locale.UTF-8"
done
