#!/usr/bin/env python3
# SPDX-FileCopyrightText: The Tervane team
# SPDX-License-Identifier: GPL-3.0-or-later
"""Runs tests of a built tree many times in a row, in one lane per core at once, so that every run meets
busy cores, and tells each test's runs and failures. A test never runs in two lanes at the same time; each
lane has its own working folder and Wine prefix. A failed run's output is kept in the report folder.

    python3 -B tests/session/repeat.py BUILD_DIR RUNS [--minutes M] [--report DIR] TEST...
"""
import argparse
import json
import os
import signal
import subprocess
import threading
import time
from pathlib import Path


def ctest_commands(build_dir):
    listing = subprocess.run(["ctest", "--show-only=json-v1"], cwd=build_dir, check=True, capture_output=True,
                             text=True).stdout
    commands = {}
    for test in json.loads(listing)["tests"]:
        properties = {p["name"]: p["value"] for p in test.get("properties", [])}
        environment = dict(entry.split("=", 1) for entry in properties.get("ENVIRONMENT", []))
        commands[test["name"]] = (test["command"], environment, properties.get("TIMEOUT", 1500))  # ctest's own default
    return commands


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build_dir", type=Path)
    parser.add_argument("runs", type=int)
    parser.add_argument("tests", nargs="+")
    parser.add_argument("--minutes", type=float, default=float("inf"), help="start no run after this long")
    parser.add_argument("--report", type=Path, default=Path("/tmp/tervane-repeat"))
    parser.add_argument("--lanes", type=int, default=os.cpu_count())
    options = parser.parse_args()

    commands = ctest_commands(options.build_dir.resolve())
    unknown = [name for name in options.tests if name not in commands]
    if unknown:
        parser.error(f"no such test: {' '.join(unknown)}")
    options.report.mkdir(parents=True, exist_ok=True)
    deadline = time.monotonic() + options.minutes * 60
    runs = {name: 0 for name in options.tests}
    failed = {name: 0 for name in options.tests}
    running = set()
    lock = threading.Condition()

    def next_test():
        """The test with the fewest runs so far that no other lane is running, or None when all are done."""
        with lock:
            while True:
                pending = [n for n in options.tests if runs[n] + (n in running) < options.runs]
                if not pending or time.monotonic() > deadline:
                    return None
                free = [n for n in pending if n not in running]
                if free:
                    name = min(free, key=runs.get)
                    running.add(name)
                    return name
                lock.wait()

    def lane(number):
        folder = options.report / f"lane{number}"
        folder.mkdir(exist_ok=True)
        environment = dict(os.environ)
        if number:
            environment["TERVANE_WINE_LANE"] = str(number)
        while (name := next_test()) is not None:
            command, extra, timeout = commands[name]
            started = time.monotonic()
            # In a session of its own, so that a run out of time goes with its display and Wine.
            with subprocess.Popen(command, cwd=folder, env=environment | extra, start_new_session=True,
                                  stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                                  errors="replace") as run:
                try:
                    output, _ = run.communicate(timeout=timeout)
                    status = run.returncode
                except subprocess.TimeoutExpired:
                    os.killpg(run.pid, signal.SIGKILL)
                    output, _ = run.communicate()
                    status = "timeout"
            seconds = time.monotonic() - started
            with lock:
                running.discard(name)
                runs[name] += 1
                if status != 0:
                    failed[name] += 1
                    kept = options.report / f"{name}-failure{failed[name]}.txt"
                    kept.write_text(output)
                    print(f"FAILED {name} (run {runs[name]}, lane {number}, status {status}, "
                          f"{seconds:.0f} s): {kept}", flush=True)
                lock.notify_all()

    threads = [threading.Thread(target=lane, args=(n,)) for n in range(options.lanes)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    for name in options.tests:
        print(f"{name}: {runs[name]} runs, {failed[name]} failed")
    return 1 if any(failed.values()) else 0


if __name__ == "__main__":
    raise SystemExit(main())
