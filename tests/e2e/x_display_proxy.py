#!/usr/bin/env python3
"""An X display in front of a real server, which it passes clients through to, refusing some.

usage: x_display_proxy.py first-only|resetting REAL_DISPLAY_NUMBER

first-only: every client after the first is refused, as by a display that goes away between a
program's own check and the toolkit's connection.
resetting: a client that comes when the last one has left is refused, as by an Xvfb that resets
whenever its last client leaves (as xvfb-run starts it) while it resets.

It takes a free display number (the lock file X servers use keeps them off it), prints the
number once it listens, and removes its socket and lock when ended.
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


def gone(client):
    """Whether the client has closed its end: the end of a stream, once there, stays."""
    try:
        return client.recv(1, socket.MSG_PEEK | socket.MSG_DONTWAIT) == b""
    except BlockingIOError:
        return False
    except OSError:
        return True


class Clients:
    def __init__(self):
        self.lock = threading.Lock()
        self.ever = False
        self.present = set()

    def admit(self, client, mode):
        with self.lock:
            self.present = {c for c in self.present if not gone(c)}
            refused = self.ever and (mode == "first-only" or not self.present)
            if not refused:
                self.ever = True
                self.present.add(client)
            return not refused

    def left(self, client):
        with self.lock:
            self.present.discard(client)


def pump(source, target, done):
    try:
        while data := source.recv(65536):
            target.sendall(data)
        target.shutdown(socket.SHUT_WR)
    except OSError:
        pass
    done()


def serve(client, real, clients):
    server = socket.socket(socket.AF_UNIX)
    server.connect(real)
    ends = []

    def done():  # the client has left once both directions have ended
        ends.append(1)
        if len(ends) == 2:
            clients.left(client)
            client.close()
            server.close()

    for a, b in ((client, server), (server, client)):
        threading.Thread(target=pump, args=(a, b, done), daemon=True).start()


def main():
    mode, real = sys.argv[1], f"{SOCKETS}/X{sys.argv[2]}"
    if mode not in ("first-only", "resetting"):
        sys.exit(f"unknown mode {mode}")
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
        clients = Clients()
        while True:
            client, _ = listener.accept()
            if clients.admit(client, mode):
                serve(client, real, clients)
            else:
                client.close()
    finally:
        for name in (path, lock):
            try:
                os.unlink(name)
            except FileNotFoundError:
                pass


main()
