#!/usr/bin/python3
"""Turns the timings of run-batch-bench.sh into the Markdown tables of bench/README.md."""

import csv
import sys

TARGETS = (  # the command compared with, and the least factor of its throughput to reach
    ('python3-sgp4', 20),
    ('tle.js', 5),
)
FIX_TARGETS = (('python3-sgp4 fix_checksum', 20), ('tle.js computeChecksum', 5))


def main(path):
    rows = list(csv.DictReader(open(path), delimiter='\t'))
    for catalog in dict.fromkeys(row['catalog'] for row in rows):
        table = {row['command']: row for row in rows if row['catalog'] == catalog}
        sets = int(next(iter(table.values()))['sets'])
        print(f'\n{sets:,} sets ({catalog}):\n')
        print('| command | wall time | processor time | sets per second | peak memory |')
        print('|---|---:|---:|---:|---:|')
        for name, row in table.items():
            seconds = float(row['seconds'])
            print(f'| `{name}` | {seconds:.3f} s | {float(row["cpu_seconds"]):.3f} s | '
                  f'{sets / seconds:,.0f} | {int(row["peak_kb"]) / 1024:.1f} MB |')
        print()
        for column, what in (('seconds', 'wall time'), ('cpu_seconds', 'processor time')):
            check = float(table['quorvel-check'][column])
            fix = float(table['quorvel-check --fix-checksums'][column])
            for (other, factor), (fix_other, _) in zip(TARGETS, FIX_TARGETS):
                print(f'- against {other}, {what}: check {float(table[other][column]) / check:.1f}x, '
                      f'fix {float(table[fix_other][column]) / fix:.1f}x (target {factor}x)')
            floor = float(table['wc -l'][column])
            print(f'- against `wc -l`, {what}: check {check / floor:.1f}x, fix {fix / floor:.1f}x '
                  f'its time (target: within 3x)')
            if 'quorvel-check --strict' in table:
                strict = float(table['quorvel-check --strict'][column])
                print(f'- --strict against the plain check, {what}: {strict / check:.2f}x '
                      f'(target: at most 1.5x)')


if __name__ == '__main__':
    main(sys.argv[1])
