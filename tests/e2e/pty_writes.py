#!/usr/bin/env python3
"""Runs a program on a terminal of its own and writes its input exactly as a
test says, each write in one piece and with pauses between them, which tmux
cannot do (it joins an Esc with the key after it for its escape-time). The
program's output is copied to standard output, so that the tmux pane this
runs in shows its screen.

Usage: pty_writes.py CONTROL_FIFO COMMAND [ARGUMENT...]

Each line written to CONTROL_FIFO is one step:
  write HEX   the bytes, given in hex, in one write ("write 1b34")
  pause MS    a pause of MS milliseconds
Ends with the program's exit status (128 + N for a program ended by signal
N)."""

import fcntl
import os
import select
import struct
import sys
import termios
import time


def start(command, size=None, env=None):
    """The program on a new terminal of `size` (rows, columns; ours when
    none), in `env` (ours when none); its process id and master side."""
    master, slave = os.openpty()
    if size is None:
        window = fcntl.ioctl(sys.stdout.fileno(), termios.TIOCGWINSZ, struct.pack("HHHH", 0, 0, 0, 0))
    else:
        window = struct.pack("HHHH", size[0], size[1], 0, 0)
    fcntl.ioctl(slave, termios.TIOCSWINSZ, window)
    pid = os.fork()
    if pid == 0:
        os.close(master)
        os.setsid()
        fcntl.ioctl(slave, termios.TIOCSCTTY, 0)
        for fd in (0, 1, 2):
            os.dup2(slave, fd)
        os.close(slave)
        os.execvpe(command[0], command, os.environ if env is None else env)
    os.close(slave)
    return pid, master


def run_step(master, line):
    words = line.split()
    if not words:
        return
    if words[0] == "write":
        data = bytes.fromhex("".join(words[1:]))
        while data:
            data = data[os.write(master, data):]
    elif words[0] == "pause":
        time.sleep(int(words[1]) / 1000)
    else:
        sys.exit("pty_writes.py: unknown step: " + line)


def main():
    control_path, command = sys.argv[1], sys.argv[2:]
    # Opened for writing too, so that a test closing its end is no end of input.
    control = os.open(control_path, os.O_RDWR | os.O_NONBLOCK)
    pid, master = start(command)
    steps = b""
    while True:
        ready, _, _ = select.select([master, control], [], [])
        if master in ready:
            try:
                output = os.read(master, 65536)
            except OSError:
                output = b""
            if not output:
                break
            os.write(sys.stdout.fileno(), output)
        if control in ready:
            steps += os.read(control, 65536)
            while b"\n" in steps:
                line, steps = steps.split(b"\n", 1)
                run_step(master, line.decode())
    _, status = os.waitpid(pid, 0)
    sys.exit(os.waitstatus_to_exitcode(status) if os.WIFEXITED(status) else 128 + os.WTERMSIG(status))


if __name__ == "__main__":
    main()
