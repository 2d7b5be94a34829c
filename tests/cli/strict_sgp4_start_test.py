"""quorvel-check --strict's rule sgp4 fires exactly where python3-sgp4 cannot start from a set.

python3-sgp4 is the peer: a set that its twoline2rv reads, but whose initialisation or step at
the epoch ends with an error, must carry the finding sgp4, and no other set may. The sets are
those of the project's catalogs (every pair of element lines in the files named) and many made
here: well formed, with their elements drawn across the whole of their ranges and crowded
towards the bounds of the theory (eccentricities close to 1, mean motions of a few turns a year
or of more than 16 a day).

    strict_sgp4_start_test.py [--drive Z:] --sets N [--catalogs FILE...] -- COMMAND...

COMMAND runs quorvel-check: the program itself, or Wine and the Windows build's program, which
sees the catalog it is given on the drive named by --drive. Exits 77, which CTest counts as skipped, where python3-sgp4 is not installed.
"""

import argparse
import random
import subprocess
import sys
import tempfile

try:
    from sgp4.api import WGS72, Satrec
except ImportError:
    print('python3-sgp4 is not installed (apt-get install python3-sgp4, or scripts/setup.sh): '
          'skipped')
    sys.exit(77)

# The words of each of python3-sgp4's error numbers, for the report.
PEER_ERRORS = {1: 'mean eccentricity', 2: 'mean motion', 3: 'perturbed eccentricity',
               4: 'semi-latus rectum', 6: 'decayed'}


def checksum(line):
    total = sum(int(c) if c.isdigit() else c == '-' for c in line[:68])
    return line[:68] + str(total % 10)


def catalog_sets(paths):
    """Every line 1 followed by a line 2 in the files, each line cut after column 69."""
    sets = []
    for path in paths:
        with open(path, encoding='latin-1') as catalog:
            lines = [line.rstrip('\r\n')[:69] for line in catalog]
        for first, second in zip(lines, lines[1:]):
            if first.startswith('1 ') and second.startswith('2 '):
                sets.append((first, second))
    return sets


def eccentricity(rng):
    kind = rng.randrange(4)
    if kind == 0:
        return rng.randrange(10_000_000)
    if kind == 1:  # within a few parts in ten million of 1
        return 9_999_999 - int(10 ** rng.uniform(0, 7))
    if kind == 2:
        return rng.randrange(1_000)
    return rng.randrange(5_000_000, 10_000_000)


def mean_motion(rng):
    kind = rng.randrange(3)
    if kind == 0:  # from a turn in 300 years to 20 a day
        value = 10 ** rng.uniform(-5, 1.3)
    elif kind == 1:  # low orbits, down to and below the surface
        value = rng.uniform(14, 18)
    else:  # about the 12-hour and the 24-hour resonances
        value = rng.choice((1.0027, 2.0055)) * rng.uniform(0.9, 1.1)
    return max(value, 1e-8)


def drag(rng):
    sign = rng.choice(' -')
    return f'{sign}{rng.randrange(100000):05d}-{rng.randrange(10)}'


def generated_set(rng, number):
    year = rng.randrange(100)
    day = rng.randrange(1, 366) + rng.random()
    line1 = (f'1 {number:05d}U 20001A   {year:02d}{day:012.8f} '
             f'{rng.choice(" -")}.{rng.randrange(10**8):08d}  00000-0 {drag(rng)} 0  999')
    angles = [rng.uniform(0, 359.9999) for _ in range(4)]
    line2 = (f'2 {number:05d} {rng.uniform(0, 180):8.4f} {angles[0]:8.4f} '
             f'{eccentricity(rng):07d} {angles[1]:8.4f} {angles[2]:8.4f} '
             f'{mean_motion(rng):11.8f}{rng.randrange(100000):5d}0')
    return checksum(line1), checksum(line2)


def peer_error(line1, line2):
    """python3-sgp4's error at the epoch; None where it cannot read the set."""
    try:
        satellite = Satrec.twoline2rv(line1, line2, WGS72)
    except Exception:  # not a set it reads: another rule's matter
        return None
    return satellite.error


def sgp4_rows(command, drive, sets):
    """The sets' numbers (counted from 0) that carry the finding sgp4, and those with other
    findings."""
    with tempfile.NamedTemporaryFile('w', encoding='latin-1', suffix='.tle') as catalog:
        for line1, line2 in sets:
            catalog.write(f'{line1}\n{line2}\n')
        catalog.flush()
        run = subprocess.run(command + ['--strict', '--format=tsv', drive + catalog.name],
                             capture_output=True, check=False, encoding='latin-1')
    if run.returncode not in (0, 1):
        sys.exit(f'quorvel-check failed ({run.returncode}): {run.stderr}')
    fired, other = set(), set()
    for row in run.stdout.splitlines()[1:]:
        fields = row.split('\t')
        number = (int(fields[1]) - 1) // 2
        findings = fields[9].split(',') if fields[9] else []
        if 'sgp4' in findings:
            fired.add(number)
        elif findings:
            other.add(number)
    return fired, other


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--drive', default='')
    parser.add_argument('--sets', type=int, required=True)
    parser.add_argument('--catalogs', nargs='*', default=[])
    parser.add_argument('command', nargs='+')
    arguments = parser.parse_args()
    rng = random.Random(33)
    corpus = catalog_sets(arguments.catalogs)
    count = arguments.sets
    sets = corpus + [generated_set(rng, index % 100000) for index in range(count)]
    fired, other = sgp4_rows(arguments.command, arguments.drive, sets)
    refused = {}
    missed, wrong = [], []
    for number, (line1, line2) in enumerate(sets):
        error = peer_error(line1, line2)
        if error:
            refused[error] = refused.get(error, 0) + 1
        if error and number not in fired and number not in other:
            missed.append((number, error))
        elif number in fired and not error:
            wrong.append((number, error))
    for label, cases in (('not flagged', missed), ('flagged, but python3-sgp4 starts', wrong)):
        for number, error in cases[:10]:
            print(f'{label} (python3-sgp4: {PEER_ERRORS.get(error, error)}):\n'
                  f'  {sets[number][0]}\n  {sets[number][1]}')
    peer = ', '.join(f'{PEER_ERRORS.get(e, e)} {n}' for e, n in sorted(refused.items()))
    print(f'{len(corpus)} sets of the catalogs and {count} made: python3-sgp4 cannot start '
          f'from {sum(refused.values())} ({peer}); sgp4 fires on {len(fired)}; '
          f'{len(missed)} missed, {len(wrong)} flagged wrongly')
    return 1 if missed or wrong else 0


if __name__ == '__main__':
    sys.exit(main())
