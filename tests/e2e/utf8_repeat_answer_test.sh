#!/usr/bin/env bash
# The program asks the terminal whether it repeats UTF-8 characters, and
# repeats them only once the terminal has said so: on a terminal that
# answers yes, one that answers no (as tmux), one that never answers and one
# whose answer comes as the program ends, which must not be left for the
# shell. Under tmux the screens are checked cell by cell by the other tests.
# Arguments: path of zelvo, the tests build directory.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
for answer in repeats ascii silent late; do
  python3 "$here/answering_terminal.py" "$1" "$answer"
done
echo "utf8_repeat_answer_test: ok"
