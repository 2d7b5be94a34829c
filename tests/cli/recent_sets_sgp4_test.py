"""quorvel-check reads today's element sets as python3-sgp4 reads them.

Takes the real sets of 2021 to 2026 in celestrak-2021-2026.tle, as CelesTrak published them
("00000+0" exponents, names padded with blanks), and the same sets relabelled with Alpha-5
catalog numbers, the checksum digits fitted. Every set that sgp4.io.twoline2rv reads and whose
checksums hold must come out of quorvel-check --strict --format=tsv as VALID, without a finding,
and with sgp4's catalog number in both catalog columns.

    recent_sets_sgp4_test.py QUORVEL_CHECK DATA_FOLDER

Exits 77, which CTest counts as skipped, where python3-sgp4 is not installed.
"""

import os
import subprocess
import sys
import tempfile

from sgp4_peer import checksum, fit_checksum, twoline2rv, wgs72

# The first, a middle and the last number of the Alpha-5 form.
ALPHA5_NUMBERS = ('A0000', 'T0446', 'Z9999')


def published_sets(folder):
    with open(os.path.join(folder, 'celestrak-2021-2026.tle'), encoding='ascii') as catalog:
        lines = catalog.read().splitlines()
    return [tuple(lines[i:i + 3]) for i in range(0, len(lines), 3)]


def relabelled(sets):
    out = []
    for index, number in enumerate(ALPHA5_NUMBERS):
        name, line1, line2 = sets[index * len(sets) // len(ALPHA5_NUMBERS)]
        out.append((f'{name.rstrip()} AS {number}', fit_checksum(line1[:2] + number + line1[7:]),
                    fit_checksum(line2[:2] + number + line2[7:])))
    return out


def sgp4_number(line1, line2):
    """The catalog number sgp4 reads, or None where it refuses the set or a checksum is wrong."""
    if any(int(line[68]) != checksum(line) for line in (line1, line2)):
        return None
    try:
        return twoline2rv(line1, line2, wgs72).satnum
    except Exception:  # any failure to read the set: it is of no use to sgp4
        return None


def checked_rows(check, sets):
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, 'sets.tle')
        with open(path, 'w', encoding='ascii', newline='\n') as catalog:
            for record in sets:
                catalog.write('\n'.join(record) + '\n')
        run = subprocess.run([check, '--strict', '--format=tsv', path], capture_output=True,
                             check=False, encoding='ascii')
    if run.returncode not in (0, 1):
        sys.exit(f'quorvel-check failed ({run.returncode}): {run.stderr}')
    return [row.split('\t') for row in run.stdout.splitlines()[1:]]


def main():
    check, folder = sys.argv[1], sys.argv[2]
    published = published_sets(folder)
    sets = published + relabelled(published)
    rows = checked_rows(check, sets)
    if len(rows) != len(sets):
        print(f'{len(sets)} sets, but {len(rows)} rows')
        return 1
    read = wrong = 0
    for (name, line1, line2), row in zip(sets, rows):
        number = sgp4_number(line1, line2)
        if number is None:
            continue
        read += 1
        expected = [name.rstrip(), str(number), str(number), 'VALID', '']
        got = [row[2], row[3], row[4], row[7], row[9]]
        if got != expected:
            wrong += 1
            print(f'{name.rstrip()}: quorvel-check gives {got}, sgp4 {expected}')
    print(f'{len(sets)} sets: sgp4 reads {read}, quorvel-check differs on {wrong}')
    return 1 if wrong or read != len(sets) else 0


if __name__ == '__main__':
    sys.exit(main())
