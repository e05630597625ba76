#!/usr/bin/env python3
"""Lists the tests that skipped, with their reasons, from ctest's logs.

    scripts/skipped-tests.py ROUND=build/Testing/Temporary/LastTest.log ...

ctest marks a skipped GoogleTest test "(Skipped)" without its reason, and a
Qt Test function that skips inside a passing binary does not show at all. Both
write the reason into the test's output, which ctest keeps in LastTest.log:

    /path/SomeTest.cpp:42: Skipped            (GoogleTest, reason on the lines after)
    the reason
    [  SKIPPED ] Suite.Name (0 ms)

    SKIP   : Class::function(tag) the reason  (Qt Test)

The skips are printed grouped by reason, each group headed
"N tests skipped: reason", or "No test skipped.".
"""

import re
import sys
from collections import OrderedDict

GTEST_SKIP_AT = re.compile(r"^\S.*:\d+: Skipped$")
GTEST_SKIPPED = re.compile(r"^\[  SKIPPED \] (\S+) \(\d+ ms\)$")
QTEST_SKIP = re.compile(r"^SKIP   : (\S+\(.*?\)) ?(.*)$")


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


def main(args):
    # reason -> test name -> the rounds it skipped in
    groups = OrderedDict()
    for arg in args:
        round_name, _, log_path = arg.rpartition("=")
        for name, reason in skips_in(log_path):
            rounds = groups.setdefault(reason, OrderedDict()).setdefault(name, [])
            if round_name and round_name not in rounds:
                rounds.append(round_name)
    if not groups:
        print("No test skipped.")
        return 0
    for reason, tests in groups.items():
        count = len(tests)
        print(f"{count} test{'' if count == 1 else 's'} skipped: {reason}")
        for name, rounds in tests.items():
            print(f"    {name} ({', '.join(rounds)})" if rounds else f"    {name}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
