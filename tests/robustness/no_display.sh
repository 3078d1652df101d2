#!/usr/bin/env bash
# Without a display the program says so in one line on standard error and
# exits with 1: once with no display configured at all, once with a display
# that nothing serves. Usage: no_display.sh PROGRAM
set -u
program=$1
failures=0

# A display number with no X server behind it, from :987 on.
display=987
while [ -e "/tmp/.X11-unix/X$display" ] || [ -e "/tmp/.X$display-lock" ]; do
    display=$((display + 1))
done

check() {
    local what=$1
    shift
    local err
    err=$(mktemp)
    timeout 60 env "$@" "$program" </dev/null >/dev/null 2>"$err"
    local status=$?
    local lines
    lines=$(wc -l <"$err")
    if [ "$status" -eq 1 ] && [ "$lines" -eq 1 ] && [ -n "$(tr -d '[:space:]' <"$err")" ]; then
        echo "ok   $what: $(cat "$err")"
    else
        echo "FAIL $what: exit status $status, $lines lines on standard error:"
        cat "$err"
        failures=$((failures + 1))
    fi
    rm -f "$err"
}

check "no display configured" -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
check "display :$display not served" -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=":$display"

[ "$failures" -eq 0 ]
