#!/usr/bin/python3
"""Times two or more builds of quorvel-check on one catalog, taking turns run by run.

Each round runs every build once with the plain check and once with --fix-checksums, output to
/dev/null, then `wc -l` on the catalog, the floor of reading it, so that a machine that grows
busier or quieter during the session weighs on every build and on the floor alike. Prints, for
each build and command, the median and the least wall time, processor time (user and system),
the median wall time as a multiple of `wc -l`'s, and the highest peak resident memory of the
runs. Needs /usr/bin/time. Under `taskset -c 0,1` every run has the same two processors.

    compare_checkers.py CATALOG ROUNDS CHECKER...
"""

import os
import statistics
import sys
import tempfile
import time


# A child forked from Python counts Python's own memory, more than the checker's, in its peak:
# the checker is started from /usr/bin/time, a small program, which reports the peak of the
# checker alone.
TIME = '/usr/bin/time'


def run_once(argv, null, report):
    """Wall seconds, processor seconds and peak megabytes of one run of argv."""
    start = time.perf_counter()
    pid = os.fork()
    if pid == 0:
        os.dup2(null, 1)
        os.execv(TIME, [TIME, '-f', '%M', '-o', report, *argv])
    _, _, usage = os.wait4(pid, 0)
    wall = time.perf_counter() - start
    with open(report) as peak:
        return wall, usage.ru_utime + usage.ru_stime, int(peak.read().split()[-1]) / 1024


def main(catalog, rounds, checkers):
    with open(catalog, 'rb') as cached:  # into the page cache before the first timed run
        while cached.read(1 << 24):
            pass
    null = os.open(os.devnull, os.O_WRONLY)
    modes = (('check', []), ('--fix-checksums', ['--fix-checksums']))
    runs = {(checker, mode): [] for checker in checkers for mode, _ in modes}
    floor = []
    with tempfile.TemporaryDirectory() as folder:
        report = os.path.join(folder, 'peak')
        for _ in range(rounds):
            for checker in checkers:
                for mode, options in modes:
                    runs[(checker, mode)].append(
                        run_once([checker, *options, catalog], null, report))
            floor.append(run_once(['/usr/bin/wc', '-l', catalog], null, report))
    runs[('wc -l', '')] = floor
    floor_wall = statistics.median(wall for wall, _, _ in floor)
    print('| build | command | wall median (least) | processor median (least) | × `wc -l` '
          '| peak memory |')
    print('|---|---|---:|---:|---:|---:|')
    for (checker, mode), times in runs.items():
        wall, cpu, peak = zip(*times)
        print(f'| {checker} | {mode} | {statistics.median(wall) * 1000:.0f} ms '
              f'({min(wall) * 1000:.0f}) | {statistics.median(cpu) * 1000:.0f} ms '
              f'({min(cpu) * 1000:.0f}) | {statistics.median(wall) / floor_wall:.1f} '
              f'| {max(peak):.1f} MB |')


if __name__ == '__main__':
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    main(sys.argv[1], int(sys.argv[2]), sys.argv[3:])
