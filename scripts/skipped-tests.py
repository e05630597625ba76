#!/usr/bin/env python3
"""Lists the tests that skipped, with their reasons, from ctest's logs.

    scripts/skipped-tests.py [--left-out ROUND LISTING REASON] ROUND=build/Testing/Temporary/LastTest.log ...

ctest marks a skipped GoogleTest test "(Skipped)" without its reason, and a
Qt Test function that skips inside a passing binary does not show at all. Both
write the reason into the test's output, which ctest keeps in LastTest.log:

    /path/SomeTest.cpp:42: Skipped            (GoogleTest, reason on the lines after)
    the reason
    [  SKIPPED ] Suite.Name (0 ms)

    SKIP   : Class::function(tag) the reason  (Qt Test)

Tests a round left out as a whole (the sanitizer round's window tests when
the time budget has no room for them) are named by --left-out: the round,
a file holding `ctest -N`'s listing of those tests, and why. They follow the
skips as one group headed "N tests left out: reason".

The skips are printed grouped by reason, each group headed
"N tests skipped: reason"; "No test skipped." only when no test skipped and
none was left out.
"""

import argparse
import re
import sys
from collections import OrderedDict

GTEST_SKIP_AT = re.compile(r"^\S.*:\d+: Skipped$")
GTEST_SKIPPED = re.compile(r"^\[  SKIPPED \] (\S+) \(\d+ ms\)$")
QTEST_SKIP = re.compile(r"^SKIP   : (\S+\(.*?\)) ?(.*)$")
CTEST_LISTED = re.compile(r"^\s*Test\s+#\d+: (\S+)$")


def skips_in(log_path):
    """Yields (test name, reason) for every skip in one ctest log."""
    try:
        lines = open(log_path, encoding="utf-8", errors="replace").read().splitlines()
    except OSError:
        return
    reason = None
    collecting = False
    for line in lines:
        if GTEST_SKIP_AT.match(line):
            reason, collecting = [], True
            continue
        if collecting:
            if line.strip() == "" or line.startswith("["):
                collecting = False
            else:
                reason.append(line.strip())
                continue
        m = GTEST_SKIPPED.match(line)
        if m:
            if reason is not None:
                yield m.group(1), " ".join(reason) or "no reason given"
            reason = None
            continue
        m = QTEST_SKIP.match(line)
        if m:
            yield m.group(1), m.group(2).strip() or "no reason given"


def listed_in(listing_path):
    """The test names in a file of `ctest -N` output."""
    try:
        lines = open(listing_path, encoding="utf-8", errors="replace").read().splitlines()
    except OSError:
        return []
    return [m.group(1) for m in map(CTEST_LISTED.match, lines) if m]


def plural(count):
    return f"{count} test{'' if count == 1 else 's'}"


def print_group(heading, tests):
    print(heading)
    for name, rounds in tests.items():
        print(f"    {name} ({', '.join(rounds)})" if rounds else f"    {name}")


def main(argv):
    parser = argparse.ArgumentParser(description="Lists the skipped tests of ctest runs, with their reasons.")
    parser.add_argument("--left-out", nargs=3, action="append", default=[], metavar=("ROUND", "LISTING", "REASON"),
                        help="the tests of a round left out as a whole: ctest -N's listing of them, and why")
    parser.add_argument("logs", nargs="*", metavar="ROUND=LOG")
    args = parser.parse_args(argv)

    # reason -> test name -> the rounds it skipped in
    groups = OrderedDict()
    for arg in args.logs:
        round_name, _, log_path = arg.rpartition("=")
        for name, reason in skips_in(log_path):
            rounds = groups.setdefault(reason, OrderedDict()).setdefault(name, [])
            if round_name and round_name not in rounds:
                rounds.append(round_name)
    left_out = []
    for round_name, listing, reason in args.left_out:
        tests = OrderedDict((name, [round_name]) for name in listed_in(listing))
        left_out.append((reason, tests))
    if not groups and not left_out:
        print("No test skipped.")
        return 0
    for reason, tests in groups.items():
        print_group(f"{plural(len(tests))} skipped: {reason}", tests)
    for reason, tests in left_out:
        # A listing that could not be read still says that the round was left out.
        print_group(f"{plural(len(tests)) if tests else 'Tests'} left out: {reason}", tests)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
