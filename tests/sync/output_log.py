#!/usr/bin/env python3
"""Keeps every output of the synchronisation tests and checks that the token is in none.

    output_log.py run --dir DIR -- COMMAND [ARGUMENTS]
        runs COMMAND, passing its output (stdout and stderr) through and keeping a copy in
        DIR/outputs; exits with COMMAND's status
    output_log.py check --dir DIR
        fails when the token of the test portal (DIR/token) occurs in any kept output or in the
        portal's log
"""
import os
import subprocess
import sys


def run(folder, command):
    outputs = os.path.join(folder, "outputs")
    os.makedirs(outputs, exist_ok=True)
    name = "%s-%d.log" % (os.path.basename(command[0]), os.getpid())
    with open(os.path.join(outputs, name), "wb") as log:
        log.write(("$ " + " ".join(command) + "\n").encode())
        process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        for chunk in iter(lambda: process.stdout.read1(65536), b""):
            log.write(chunk)
            sys.stdout.buffer.write(chunk)
            sys.stdout.buffer.flush()
        return process.wait()


def check(folder):
    with open(os.path.join(folder, "token"), encoding="ascii") as file:
        token = file.read().strip().encode()
    outputs = os.path.join(folder, "outputs")
    files = [os.path.join(outputs, name) for name in sorted(os.listdir(outputs))]
    files.append(os.path.join(folder, "portal.log"))
    leaks = []
    for path in files:
        with open(path, "rb") as file:
            if token in file.read():
                leaks.append(path)
    if leaks:
        print("the portal's token appears in: " + ", ".join(leaks))
        return 1
    print("the token appears in none of %d outputs" % len(files))
    return 0


def main():
    if len(sys.argv) >= 4 and sys.argv[1] == "run" and sys.argv[2] == "--dir" and "--" in sys.argv:
        return run(os.path.abspath(sys.argv[3]), sys.argv[sys.argv.index("--") + 1:])
    if len(sys.argv) == 4 and sys.argv[1] == "check" and sys.argv[2] == "--dir":
        return check(os.path.abspath(sys.argv[3]))
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main())
