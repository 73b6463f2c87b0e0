#!/usr/bin/env python3
"""Seeded damaged copies of the repository's own documents, opened by the
hostile-documents test.

Writes COUNT damaged copies of the fixture files of every kind (diagrams,
project, type list, class and association dictionaries, settings) into a
folder, the kinds taken in turn, then runs the test HostileDocuments.OpenEveryFile
over it (ZEL_HOSTILE_DOC_DIR), split into JOBS folders run side by side. Each
copy gets one to three of: a truncation, changed bytes, a number at the edge
of its type, an element duplicated, repeated or removed, a value taken from
elsewhere in the file (lines ending on themselves or on other lines, parents
naming their children). The same seed makes the same copies.

Not part of the test run; run by hand:

    scripts/hostile-mutate.py --copies 5000 --seed 1 --out /tmp/hostile
"""
import argparse
import concurrent.futures
import os
import random
import re
import shutil
import subprocess
import sys

EDGE_NUMBERS = [b"2147483647", b"-2147483648", b"2147483648", b"-2147483649", b"4294967295", b"4294967296",
                b"0", b"-1", b"1", b"255", b"256", b"-129", b"65535", b"65536", b"32767", b"-32768",
                b"9223372036854775807", b"-9223372036854775808", b"99999999999999999999", b"0x7fffffff",
                b"0x80000000", b"0xffffffff", b"-0", b"1e9", b""]

NUMBER = re.compile(rb'"(-?(?:0x[0-9A-Fa-f]+|\d+))"')
VALUE = re.compile(rb'(Data|Name|File|Value|ImpName)="([^"]*)"')


def elements(data):
    """(start, end) of every element, by a tag scan that needs no parser."""
    spans, stack = [], []
    for m in re.finditer(rb"<(/?)([A-Za-z_][\w.:-]*)[^<>]*?(/?)>", data):
        closing, name, empty = m.group(1), m.group(2), m.group(3)
        if empty:
            spans.append((m.start(), m.end()))
        elif closing:
            while stack:
                open_name, start = stack.pop()
                if open_name == name:
                    spans.append((start, m.end()))
                    break
        else:
            stack.append((name, m.start()))
    return spans


def truncate(rng, data):
    return data[:rng.randrange(len(data) + 1)]


def change_bytes(rng, data):
    data = bytearray(data)
    for _ in range(rng.randint(1, 8)):
        if data:
            data[rng.randrange(len(data))] = rng.randrange(256)
    return bytes(data)


def edge_number(rng, data):
    found = list(NUMBER.finditer(data))
    if not found:
        return change_bytes(rng, data)
    m = rng.choice(found)
    return data[:m.start(1)] + rng.choice(EDGE_NUMBERS) + data[m.end(1):]


def duplicate_element(rng, data):
    spans = elements(data)
    if not spans:
        return truncate(rng, data)
    start, end = rng.choice(spans)
    return data[:end] + data[start:end] + data[end:]


def repeat_element(rng, data):
    spans = [s for s in elements(data) if s[1] - s[0] < 2000]
    if not spans:
        return duplicate_element(rng, data)
    start, end = rng.choice(spans)
    return data[:end] + data[start:end] * rng.choice([100, 1000, 5000]) + data[end:]


def remove_element(rng, data):
    spans = elements(data)
    if not spans:
        return truncate(rng, data)
    start, end = rng.choice(spans)
    return data[:start] + data[end:]


def borrow_value(rng, data):
    found = list(VALUE.finditer(data))
    if len(found) < 2:
        return edge_number(rng, data)
    target, source = rng.choice(found), rng.choice(found)
    return data[:target.start(2)] + source.group(2) + data[target.end(2):]


MUTATIONS = [truncate, change_bytes, edge_number, edge_number, duplicate_element, repeat_element, remove_element,
             borrow_value, borrow_value]


def mutate(rng, data):
    for _ in range(rng.randint(1, 3)):
        data = rng.choice(MUTATIONS)(rng, data)
    return data


def copy_name(seed_name, n, rng):
    if seed_name.lower() == "application.xml":
        return "%05d.application.xml" % n
    stem, ext = os.path.splitext(seed_name)
    # The extension in any letter case.
    ext = "".join(c.upper() if rng.random() < 0.5 else c.lower() for c in ext)
    return "%05d-%s%s" % (n, stem, ext)


def run_part(binary, folder):
    env = dict(os.environ, ZEL_HOSTILE_DOC_DIR=folder, QT_QPA_PLATFORM="offscreen", TZ="JST-9")
    done = subprocess.run([binary, "--gtest_filter=HostileDocuments.OpenEveryFile"], env=env,
                          stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    return done.returncode, done.stdout.decode("utf-8", "replace")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--copies", type=int, default=5000)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--out", default="/tmp/zel-hostile-mutations")
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--binary", default=os.path.join(here, "..", "build", "bin", "brwork_tests"))
    args = parser.parse_args()

    if os.path.exists(args.out):
        shutil.rmtree(args.out)
    seeds = os.path.join(args.out, "seeds")
    env = dict(os.environ, ZEL_HOSTILE_SEED_DIR=seeds, QT_QPA_PLATFORM="offscreen")
    subprocess.run([args.binary, "--gtest_filter=HostileDocuments.WriteSeedFiles"], env=env, check=True,
                   stdout=subprocess.DEVNULL)
    seed_files = sorted(os.listdir(seeds))
    print("seeds:", " ".join(seed_files))

    rng = random.Random(args.seed)
    parts = [os.path.join(args.out, "part%d" % i) for i in range(args.jobs)]
    for part in parts:
        os.makedirs(part)
    for n in range(args.copies):
        seed_name = seed_files[n % len(seed_files)]
        with open(os.path.join(seeds, seed_name), "rb") as f:
            data = mutate(rng, f.read())
        with open(os.path.join(parts[n % args.jobs], copy_name(seed_name, n, rng)), "wb") as f:
            f.write(data)
        # A project's documents lie beside it.
        if seed_name.lower().endswith(".kwp") and n // len(seed_files) == 0:
            for part in parts:
                for name in seed_files:
                    if name.lower().endswith(".kwd"):
                        shutil.copy(os.path.join(seeds, name), part)

    with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        runs = list(pool.map(lambda part: run_part(args.binary, part), parts))

    counts = {}
    for part in parts:
        for name in os.listdir(part):
            if name.endswith(".result"):
                with open(os.path.join(part, name), encoding="utf-8", errors="replace") as f:
                    kind = f.read().split(":")[0].split("\n")[0]
                counts[kind] = counts.get(kind, 0) + 1
    print("results:", ", ".join("%s %d" % item for item in sorted(counts.items())))
    failed = [output for code, output in runs if code != 0]
    for output in failed:
        print(output[-20000:])
    print("FAILED" if failed else "passed", "(%d copies, seed %d, in %s)" % (args.copies, args.seed, args.out))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
