#!/usr/bin/env python3
"""The real program on a terminal of this script's own, which answers the
program's question whether it repeats UTF-8 characters (or does not
answer), then quits it with F10, x, Enter. Checks what the program sent
and what it left for the shell after it.

Usage: answering_terminal.py ZELVO CASE
  repeats   answers that it repeats them: frame lines go out as one
            character and REP from then on
  ascii     answers that it does not (as xterm and tmux do): no REP
            follows a UTF-8 character anywhere
  silent    never answers: the program still ends when told, the terminal
            given back
  late      answers only a moment after the program is told to end: the
            answer is taken then, not left for the shell to read as typed
            text
Prints "answering_terminal CASE: ok" or fails with a message."""

import os
import re
import select
import sys
import time

# Tests leave nothing in the source tree.
sys.dont_write_bytecode = True
import pty_writes  # noqa: E402

QUESTION = b"\x1b[2H\xe2\x95\x90\x1b[1b\x1b[6n"
ANSWER_REPEATS = b"\x1b[2;3R"
ANSWER_ASCII = b"\x1b[2;2R"
SPACE = b" "
QUIT = b"\x1b[21~"  # F10
EXIT_ANSWER = b"x\r"
LEAVE = b"\x1b[?1049l"
# After the program: what input is left, read without waiting for a line.
LEFT_FOR_SHELL = 'stty -icanon min 0 time 3; od -An -tx1; echo "left:done"'
TIMEOUT_S = 20
LATE_ANSWER_S = 0.02


def fail(message):
    sys.exit("answering_terminal: " + message)


def start(zelvo):
    """The program, then the shell's reader of what input is left, on a new
    80x25 terminal; its process id and master side."""
    env = dict(os.environ, TERM="xterm-256color", LANG="C.UTF-8")
    env.pop("LC_ALL", None)
    env.pop("NO_COLOR", None)
    script = '"$0"; echo "ended $?"; ' + LEFT_FOR_SHELL
    return pty_writes.start(["sh", "-c", script, zelvo], (25, 80), env)


class Terminal:
    def __init__(self, zelvo):
        self.pid, self.master = start(zelvo)
        self.output = b""
        self.deadline = time.monotonic() + TIMEOUT_S

    def read_until(self, wanted, start=0):
        """Output until `wanted` appears after `start`; where it ends."""
        while True:
            at = self.output.find(wanted, start)
            if at >= 0:
                return at + len(wanted)
            left = self.deadline - time.monotonic()
            if left <= 0:
                fail("no %r in the output: %r" % (wanted, self.output[-400:]))
            ready, _, _ = select.select([self.master], [], [], left)
            if ready:
                try:
                    got = os.read(self.master, 65536)
                except OSError:
                    got = b""
                if not got:
                    fail("output ended before %r: %r" % (wanted, self.output[-400:]))
                self.output += got

    def write(self, data):
        os.write(self.master, data)

    def finish(self):
        """Reads to the end; the program's exit status and what it left."""
        end = self.read_until(b"left:done")
        os.waitpid(self.pid, 0)
        text = self.output[:end].decode("utf-8", "replace")
        status = re.search(r"ended (\d+)", text)
        if not status:
            fail("no exit status in the output")
        # The tty's echo of what it got, then od's bytes of it.
        return int(status.group(1)), text[status.end():text.rfind("left:done")].strip()


def quit_program(terminal, after):
    terminal.write(QUIT)
    at = terminal.read_until(b"EXIT program", after)
    terminal.write(EXIT_ANSWER)
    return at


def utf8_repeats(output):
    """REPs that follow a character that is not ASCII."""
    return re.findall(rb"[\x80-\xff]\x1b\[\d*b", output)


def main():
    zelvo, case = sys.argv[1], sys.argv[2]
    terminal = Terminal(zelvo)
    asked = terminal.read_until(QUESTION)
    if terminal.output[:asked].count(b"\x1b[6n") != 1:
        fail("asked more than once")
    title = terminal.read_until(b"Hit Any Key to Continue", asked)
    if case not in ("repeats", "ascii", "silent", "late"):
        fail("no case " + case)
    if case in ("repeats", "ascii"):
        terminal.write(ANSWER_REPEATS if case == "repeats" else ANSWER_ASCII)
    terminal.write(SPACE)
    project = terminal.read_until(b"Project Information", title)
    quit_program(terminal, project)
    if case == "late":
        # Past the flush of the input as the terminal is given back, where
        # the program did not wait for it.
        time.sleep(LATE_ANSWER_S)
        terminal.write(ANSWER_REPEATS)
    status, left = terminal.finish()
    if status != 0:
        fail("exit status %d" % status)
    if LEAVE not in terminal.output:
        fail("the terminal was not given back")
    if left:
        fail("left for the shell to read: %r" % left)
    after_answer = terminal.output[title:]
    if case == "repeats":
        if not utf8_repeats(after_answer):
            fail("no UTF-8 character repeated after the answer")
        if utf8_repeats(terminal.output[asked:title]):
            fail("a UTF-8 character repeated before the answer")
    elif utf8_repeats(terminal.output[asked:]):
        fail("a UTF-8 character repeated: %r" % utf8_repeats(terminal.output[asked:])[:3])
    print("answering_terminal %s: ok" % case)


if __name__ == "__main__":
    main()
