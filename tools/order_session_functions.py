#!/usr/bin/python3
"""Writes tools/session_functions.txt, the code sections of the functions that
a session of the real program runs, which the program's link lays out
together (gold's --section-ordering-file). The kernel maps the 64 kB around
every page of code a process touches, so functions of the session scattered
among those it never runs (the batch front ends, the case-file reader) make
most of the program resident.

The session is bench/session_memory.sh's (the title screen, the typical case
typed, help, results, the system curve, the report, a restart), run under
valgrind's callgrind, which names every function that ran.

Usage: tools/order_session_functions.py ZELVO...
  ZELVO  built programs (build/release/bin/zelvo, build/bench/bin/zelvo):
         the functions of each are taken, since builds of other
         optimisation levels inline differently.
Needs valgrind, tmux and /usr/bin/time (tools/deps order). Run it again when
the code has changed much: a function missing from the list is only laid
out elsewhere."""

import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TREE = os.path.dirname(HERE)
OUTPUT = os.path.join(HERE, "session_functions.txt")
# Enough for the session's waits under valgrind.
WAIT_SECONDS = "120"


def functions_run(zelvo):
    """The names of the program's own functions that ran in the session (the
    drawing module is small enough to be resident whole however laid out)."""
    program = os.path.realpath(zelvo)
    ours = {program}
    with tempfile.TemporaryDirectory() as work:
        wrapper = os.path.join(work, "zelvo")
        with open(wrapper, "w") as out:
            out.write("#!/bin/sh\nexec valgrind --tool=callgrind --demangle=no "
                      "--callgrind-out-file=%s/callgrind.%%p %s \"$@\"\n" % (work, program))
        os.chmod(wrapper, 0o755)
        subprocess.run(["bash", os.path.join(TREE, "bench", "session_memory.sh"), wrapper, "2",
                        "report"], check=True, stdout=subprocess.DEVNULL,
                       env=dict(os.environ, TMUX_WAIT_SECONDS=WAIT_SECONDS))
        names = set()
        for name in os.listdir(work):
            if name.startswith("callgrind."):
                names |= functions_of(os.path.join(work, name), ours)
    if not names:
        sys.exit("order_session_functions: no function of %s ran" % program)
    return names


def functions_of(profile, ours):
    """Functions with costs of their own in the objects `ours`, from callgrind's
    output, where names and objects are given once and numbered after."""
    objects, functions, wanted = {}, {}, []
    in_program = False
    for line in open(profile):
        named = re.match(r"^(c?ob)=\((\d+)\)(?: (.*))?$", line.rstrip("\n"))
        if named:
            if named.group(3):
                objects[named.group(2)] = named.group(3)
            if named.group(1) == "ob":
                in_program = os.path.realpath(objects.get(named.group(2), "")) in ours
            continue
        named = re.match(r"^(c?fn)=\((\d+)\)(?: (.*))?$", line.rstrip("\n"))
        if named:
            if named.group(3):
                functions[named.group(2)] = named.group(3)
            if named.group(1) == "fn" and in_program:
                wanted.append(named.group(2))
    return {functions[number] for number in wanted if number in functions}


def sections_of(name):
    """The sections -ffunction-sections puts the function in: the cold part
    of a function in .text.unlikely, a complete-object constructor or
    destructor in its base-object twin's section, whose alias it is."""
    section = ".text.unlikely." + name[:-5] if name.endswith(".cold") else ".text." + name
    sections = [section]
    for complete, base in (("C1E", "C2E"), ("D1E", "D2E"), ("C1I", "C2I")):
        if complete in name:
            sections.append(section.replace(complete, base))
    return sections


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    names = set()
    for zelvo in sys.argv[1:]:
        names |= functions_run(zelvo)
    sections = sorted({section for name in names if name.startswith("_Z") or name == "main"
                       for section in sections_of(name)})
    with open(OUTPUT, "w") as out:
        out.write("\n".join(sections) + "\n")
    print("order_session_functions: %d sections of %d functions in %s" %
          (len(sections), len(names), os.path.relpath(OUTPUT, TREE)))


if __name__ == "__main__":
    main()
