#!/usr/bin/env python3
"""An X display that lets its first client through to a real server and refuses every later one.

usage: x_first_client_only.py REAL_DISPLAY_NUMBER

It is what a program meets when the display goes away between its own check and the toolkit's
connection, as an Xvfb that resets when its last client leaves does. It takes a free display
number (the lock file X servers use keeps them off it), prints the number once it listens, and
removes its socket and lock when ended.
"""
import os
import signal
import socket
import sys
import threading

SOCKETS = "/tmp/.X11-unix"


def take_display_number():
    for number in range(600, 1000):
        lock = f"/tmp/.X{number}-lock"
        try:
            fd = os.open(lock, os.O_CREAT | os.O_EXCL | os.O_WRONLY, 0o444)
        except FileExistsError:
            continue
        os.write(fd, b"%10d\n" % os.getpid())
        os.close(fd)
        return number, lock
    sys.exit("no free display number")


def pump(source, target):
    while data := source.recv(65536):
        target.sendall(data)
    target.shutdown(socket.SHUT_WR)


def main():
    real = f"{SOCKETS}/X{sys.argv[1]}"
    number, lock = take_display_number()
    path = f"{SOCKETS}/X{number}"
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(0))
    try:
        if os.path.exists(path):
            os.unlink(path)
        listener = socket.socket(socket.AF_UNIX)
        listener.bind(path)
        listener.listen()
        print(number, flush=True)
        first = True
        while True:
            client, _ = listener.accept()
            if not first:
                client.close()
                continue
            first = False
            server = socket.socket(socket.AF_UNIX)
            server.connect(real)
            for a, b in ((client, server), (server, client)):
                threading.Thread(target=pump, args=(a, b), daemon=True).start()
    finally:
        for name in (path, lock):
            try:
                os.unlink(name)
            except FileNotFoundError:
                pass


main()
