#!/usr/bin/env python3
"""Replays sessions (lines "PAGE<TAB>[actions]") through two daimo-cli programs and compares
their --json output, standard error and exit status byte for byte; an optional fifth argument
is the code edition both programs run in (--edition)."""
import collections
import concurrent.futures
import json
import os
import subprocess
import sys


EDITION = []


def run(cli, form, actions):
    p = subprocess.run([cli, "--json", *EDITION, form, *actions], capture_output=True, timeout=60)
    return p.returncode, p.stdout, p.stderr


def compare(old, new, line):
    form, actions = line.split("\t", 1)
    actions = json.loads(actions)
    a = run(old, form, actions)
    b = run(new, form, actions)
    return form, actions, a, b


def main():
    old, new, sessions, report = sys.argv[1:5]
    if len(sys.argv) > 5:
        EDITION.extend(["--edition", sys.argv[5]])
    with open(sessions, encoding="utf-8") as f:
        lines = [l.rstrip("\n") for l in f if l.strip()]
    per_page = collections.Counter()
    differ = collections.Counter()
    with open(report, "w", encoding="utf-8") as out, \
            concurrent.futures.ThreadPoolExecutor(os.cpu_count() or 2) as pool:
        for form, actions, a, b in pool.map(lambda l: compare(old, new, l), lines, chunksize=16):
            per_page[form] += 1
            if a != b:
                differ[form] += 1
                out.write(json.dumps({"page": form, "actions": actions,
                                      "old": [a[0], a[1].decode("utf-8", "replace"),
                                              a[2].decode("utf-8", "replace")],
                                      "new": [b[0], b[1].decode("utf-8", "replace"),
                                              b[2].decode("utf-8", "replace")]},
                                     ensure_ascii=False) + "\n")
    for form in sorted(per_page, key=lambda f: int(f[4:])):
        print(f"{form}: {per_page[form]} sessions, {differ[form]} differences")
    total = sum(per_page.values())
    print(f"all: {total} sessions, {sum(differ.values())} differences"
          + (f" (see {report})" if differ else ""))
    sys.exit(1 if differ else 0)


if __name__ == "__main__":
    main()
