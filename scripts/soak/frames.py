#!/usr/bin/env python3
"""Counts the frames a window shows: its picture is read many times a second and every new
picture adds one to the count, written to COUNT_FILE as "<count> <seconds since the last new
picture> <the most new pictures a second over the last 30 s>". Runs until the window is gone. A
count read too slowly to see every frame only comes out low, which makes the waits built on it
longer, never shorter; the rate tells a slow game from one whose picture stands still.

usage: frames.py WINDOW_ID COUNT_FILE
"""
import collections
import ctypes
import os
import sys
import time
import zlib


class Cookie(ctypes.Structure):
    _fields_ = [("sequence", ctypes.c_uint)]


class Geometry(ctypes.Structure):
    _fields_ = [("response_type", ctypes.c_uint8), ("depth", ctypes.c_uint8),
                ("sequence", ctypes.c_uint16), ("length", ctypes.c_uint32),
                ("root", ctypes.c_uint32), ("x", ctypes.c_int16), ("y", ctypes.c_int16),
                ("width", ctypes.c_uint16), ("height", ctypes.c_uint16),
                ("border_width", ctypes.c_uint16)]


def main():
    window, path = int(sys.argv[1], 0), sys.argv[2]
    xcb = ctypes.CDLL("libxcb.so.1")
    libc = ctypes.CDLL("libc.so.6")
    xcb.xcb_connect.restype = ctypes.c_void_p
    xcb.xcb_connect.argtypes = [ctypes.c_char_p, ctypes.c_void_p]
    xcb.xcb_connection_has_error.argtypes = [ctypes.c_void_p]
    xcb.xcb_get_geometry.restype = Cookie
    xcb.xcb_get_geometry.argtypes = [ctypes.c_void_p, ctypes.c_uint32]
    xcb.xcb_get_geometry_reply.restype = ctypes.POINTER(Geometry)
    xcb.xcb_get_geometry_reply.argtypes = [ctypes.c_void_p, Cookie, ctypes.c_void_p]
    xcb.xcb_get_image.restype = Cookie
    xcb.xcb_get_image.argtypes = [ctypes.c_void_p, ctypes.c_uint8, ctypes.c_uint32,
                                  ctypes.c_int16, ctypes.c_int16, ctypes.c_uint16,
                                  ctypes.c_uint16, ctypes.c_uint32]
    xcb.xcb_get_image_reply.restype = ctypes.c_void_p
    xcb.xcb_get_image_reply.argtypes = [ctypes.c_void_p, Cookie, ctypes.c_void_p]
    xcb.xcb_get_image_data.restype = ctypes.POINTER(ctypes.c_uint8)
    xcb.xcb_get_image_data.argtypes = [ctypes.c_void_p]
    xcb.xcb_get_image_data_length.argtypes = [ctypes.c_void_p]
    libc.free.argtypes = [ctypes.c_void_p]

    connection = xcb.xcb_connect(None, None)
    if not connection or xcb.xcb_connection_has_error(connection):
        sys.exit("frames.py: no X display")
    geometry = xcb.xcb_get_geometry_reply(connection,
                                          xcb.xcb_get_geometry(connection, window), None)
    if not geometry:
        sys.exit("frames.py: no window %#x" % window)
    width, height = geometry.contents.width, geometry.contents.height
    libc.free(geometry)

    count, last, changed = 0, None, time.monotonic()
    news, rates = collections.deque(), collections.deque()
    while True:
        reply = xcb.xcb_get_image_reply(
            connection, xcb.xcb_get_image(connection, 2, window, 0, 0, width, height, 0xFFFFFFFF),
            None)
        if not reply:
            return
        data = ctypes.string_at(xcb.xcb_get_image_data(reply),
                                xcb.xcb_get_image_data_length(reply))
        libc.free(reply)
        now = time.monotonic()
        sum_ = zlib.crc32(data)
        if sum_ != last:
            last, count, changed = sum_, count + 1, now
            news.append(now)
        while news and news[0] < now - 2:
            news.popleft()
        rates.append((now, len(news) / 2))
        while rates[0][0] < now - 30:
            rates.popleft()
        with open(path + ".new", "w") as out:
            out.write("%d %d %d\n" % (count, now - changed, max(rate for _, rate in rates)))
        os.replace(path + ".new", path)
        time.sleep(0.02)


if __name__ == "__main__":
    main()
