#!/usr/bin/env python3
"""Another program on the X clipboard, and a reader of it, through libX11 (ctypes).

    clipboard_owner.py --display :N --text TEXT [--silent]

Run as a program, it takes CLIPBOARD ownership with TEXT on it, prints "ready"
once the server says it owns the selection, and answers requests as a text
editor would: TARGETS (TARGETS, UTF8_STRING, STRING) and the text. With
--silent it answers TARGETS but never sends the data, as a hung owner does
that got as far as naming its formats. Stopped with SIGSTOP (as Ctrl+Z in a
terminal does), it answers nothing at all while it still owns the selection.

Imported, read_clipboard() fetches the clipboard's text as UTF8_STRING, the way
a pasting program does.
"""

import argparse
import ctypes
import ctypes.util
import select
import sys
import time

_Window = ctypes.c_ulong
_Atom = ctypes.c_ulong

_SELECTION_NOTIFY, _SELECTION_REQUEST, _SELECTION_CLEAR = 31, 30, 29
_XA_ATOM, _XA_STRING = 4, 31
_PROP_MODE_REPLACE = 0
_ANY_PROPERTY_TYPE = 0
_CURRENT_TIME = 0
_XEVENT_SIZE = 24 * 8  # sizeof(XEvent) on LP64


def _load_xlib():
    x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]
    x.XDefaultRootWindow.restype = _Window
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XCreateSimpleWindow.restype = _Window
    x.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, _Window, ctypes.c_int, ctypes.c_int,
                                      ctypes.c_uint, ctypes.c_uint, ctypes.c_uint,
                                      ctypes.c_ulong, ctypes.c_ulong]
    x.XInternAtom.restype = _Atom
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSetSelectionOwner.argtypes = [ctypes.c_void_p, _Atom, _Window, ctypes.c_ulong]
    x.XGetSelectionOwner.restype = _Window
    x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, _Atom]
    x.XConvertSelection.argtypes = [ctypes.c_void_p, _Atom, _Atom, _Atom, _Window,
                                    ctypes.c_ulong]
    x.XChangeProperty.argtypes = [ctypes.c_void_p, _Window, _Atom, _Atom, ctypes.c_int,
                                  ctypes.c_int, ctypes.c_void_p, ctypes.c_int]
    x.XGetWindowProperty.argtypes = [
        ctypes.c_void_p, _Window, _Atom, ctypes.c_long, ctypes.c_long, ctypes.c_int, _Atom,
        ctypes.POINTER(_Atom), ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
        ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
    x.XSendEvent.argtypes = [ctypes.c_void_p, _Window, ctypes.c_int, ctypes.c_long,
                             ctypes.c_void_p]
    x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.c_void_p]
    x.XPending.argtypes = [ctypes.c_void_p]
    x.XConnectionNumber.argtypes = [ctypes.c_void_p]
    x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    x.XFlush.argtypes = [ctypes.c_void_p]
    x.XFree.argtypes = [ctypes.c_void_p]
    return x


def _field(raw, offset):
    return int.from_bytes(raw[offset:offset + 8], "little")


def _open(display):
    x = _load_xlib()
    dpy = x.XOpenDisplay(display.encode())
    if not dpy:
        raise RuntimeError(f"cannot connect to {display}")
    window = x.XCreateSimpleWindow(dpy, x.XDefaultRootWindow(dpy), 0, 0, 1, 1, 0, 0, 0)
    atoms = {name: x.XInternAtom(dpy, name.encode(), 0)
             for name in ("CLIPBOARD", "TARGETS", "UTF8_STRING", "TAMRIX_TEST_PASTE")}
    return x, dpy, window, atoms


def serve(display, text, silent):
    x, dpy, window, atoms = _open(display)
    clipboard = atoms["CLIPBOARD"]
    x.XSetSelectionOwner(dpy, clipboard, window, _CURRENT_TIME)
    if x.XGetSelectionOwner(dpy, clipboard) != window:
        raise RuntimeError("the server did not give this program the clipboard")
    print("ready", flush=True)
    data = text.encode()
    targets = (_Atom * 3)(atoms["TARGETS"], atoms["UTF8_STRING"], _XA_STRING)
    buf = ctypes.create_string_buffer(_XEVENT_SIZE)
    while True:
        x.XNextEvent(dpy, buf)
        raw = buf.raw
        kind = int.from_bytes(raw[0:4], "little")
        if kind == _SELECTION_CLEAR:
            return  # someone else took the clipboard
        if kind != _SELECTION_REQUEST:
            continue
        # XSelectionRequestEvent: owner 32, requestor 40, selection 48, target 56,
        # property 64, time 72.
        requestor, selection, target = _field(raw, 40), _field(raw, 48), _field(raw, 56)
        prop, when = _field(raw, 64) or target, _field(raw, 72)
        if target == atoms["TARGETS"]:
            x.XChangeProperty(dpy, requestor, prop, _XA_ATOM, 32, _PROP_MODE_REPLACE,
                              targets, len(targets))
        elif target in (atoms["UTF8_STRING"], _XA_STRING):
            if silent:
                continue  # the requestor waits for an answer that never comes
            x.XChangeProperty(dpy, requestor, prop, target, 8, _PROP_MODE_REPLACE, data,
                              len(data))
        else:
            prop = 0  # refused
        # XSelectionEvent: requestor 32, selection 40, target 48, property 56, time 64.
        notify = bytearray(_XEVENT_SIZE)
        notify[0:4] = _SELECTION_NOTIFY.to_bytes(4, "little")
        for offset, value in ((32, requestor), (40, selection), (48, target), (56, prop),
                              (64, when)):
            notify[offset:offset + 8] = value.to_bytes(8, "little")
        x.XSendEvent(dpy, requestor, 0, 0, (ctypes.c_char * _XEVENT_SIZE).from_buffer(notify))
        x.XFlush(dpy)


def read_clipboard(display, timeout):
    """The clipboard's text as its owner hands it over; None if nothing comes in time."""
    x, dpy, window, atoms = _open(display)
    try:
        x.XConvertSelection(dpy, atoms["CLIPBOARD"], atoms["UTF8_STRING"],
                            atoms["TAMRIX_TEST_PASTE"], window, _CURRENT_TIME)
        x.XFlush(dpy)
        buf = ctypes.create_string_buffer(_XEVENT_SIZE)
        deadline = time.monotonic() + timeout
        while True:
            while x.XPending(dpy):
                x.XNextEvent(dpy, buf)
                if int.from_bytes(buf.raw[0:4], "little") == _SELECTION_NOTIFY:
                    if _field(buf.raw, 56) == 0:
                        return None  # the owner refused
                    return _property_text(x, dpy, window, atoms["TAMRIX_TEST_PASTE"])
            left = deadline - time.monotonic()
            if left <= 0:
                return None
            select.select([x.XConnectionNumber(dpy)], [], [], left)
    finally:
        x.XCloseDisplay(dpy)


def _property_text(x, dpy, window, prop):
    actual_type, actual_format = _Atom(), ctypes.c_int()
    count, after, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
    status = x.XGetWindowProperty(dpy, window, prop, 0, 1 << 20, 1, _ANY_PROPERTY_TYPE,
                                  ctypes.byref(actual_type), ctypes.byref(actual_format),
                                  ctypes.byref(count), ctypes.byref(after), ctypes.byref(data))
    if status != 0 or not data.value:
        return None
    try:
        return ctypes.string_at(data.value, count.value).decode("utf-8", errors="replace")
    finally:
        x.XFree(data)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--display", required=True)
    parser.add_argument("--text", required=True)
    parser.add_argument("--silent", action="store_true")
    args = parser.parse_args()
    serve(args.display, args.text, args.silent)
    return 0


if __name__ == "__main__":
    sys.exit(main())
