"""quorvel-check --strict flags every element set that python3-sgp4's twoline2rv refuses.

Breaks the real sets of the SGP4 verification catalog and the AO-91 set in many ways, one or
two changes a set, with the checksum digits fitted afterwards so that a wrong checksum cannot
hide what the change did. Every set that sgp4.io.twoline2rv raises on must come out of
quorvel-check --strict --format=tsv as INVALID, MALFORMED or with a finding.

    strict_sgp4_test.py QUORVEL_CHECK DATA_FOLDER [SETS]

Exits 77, which CTest counts as skipped, where python3-sgp4 is not installed.
"""

import os
import random
import subprocess
import sys
import tempfile

from sgp4_peer import fit_checksum, twoline2rv, wgs72

AO91 = ('1 43017U 17073E   18004.50934508  .00000557  00000-0  48727-4 0  9999',
        '2 43017  97.6961 302.6011 0262055  84.4275 278.6759 14.77823083  6933')

# What a change puts in a column: digits, look-alikes of digits, letters, signs, points,
# blanks of other kinds and control characters.
CHARACTERS = '0123456789 OolIAZaz+-.,*eE\t\xa0\xb7#'


def real_sets(folder):
    with open(os.path.join(folder, 'sgp4-ver-69.tle'), encoding='latin-1') as catalog:
        lines = [line.rstrip('\r\n') for line in catalog if not line.startswith('#')]
    return [(lines[i], lines[i + 1]) for i in range(0, len(lines) - 1, 2)] + [AO91]


def change(rng, lines):
    which = rng.randrange(2)
    line = lines[which]
    column = rng.randrange(2, 68)
    kind = rng.randrange(8)
    if kind == 0:    # a character lost: the rest of the line moves left
        line = line[:column] + line[column + 1:]
    elif kind == 1:  # a character too many
        line = line[:column] + rng.choice(CHARACTERS) + line[column:]
    elif kind == 2:  # two characters swapped
        line = line[:column] + line[column + 1] + line[column] + line[column + 2:]
    elif kind == 3:  # another catalog number in this line only
        line = line[:2] + rng.choice(('00001', 'A0001', 'I0001', '4301 ', ' 4301')) + line[7:]
    elif kind == 4 and which == 0:  # a day of the year out of range, or at its edge
        line = line[:20] + rng.choice(('000', '365', '366', '367', '999')) + line[23:]
    elif kind == 5 and which == 1:  # a mean motion of zero, or below one
        line = line[:52] + rng.choice((' 0.00000000', '00.00000000', ' 0.00000001')) + line[63:]
    else:            # one column replaced
        line = line[:column] + rng.choice(CHARACTERS) + line[column + 1:]
    lines[which] = line


def broken_sets(folder, count):
    rng = random.Random(20)
    bases = real_sets(folder)
    sets = []
    for _ in range(count):
        lines = list(rng.choice(bases))
        for _ in range(rng.randrange(1, 3)):
            change(rng, lines)
        sets.append((fit_checksum(lines[0]), fit_checksum(lines[1])))
    return sets


def refused(line1, line2):
    try:
        twoline2rv(line1, line2, wgs72)
    except Exception as error:  # any failure to read the set: it is of no use to sgp4
        return f'{type(error).__name__}: {error}'
    return None


def flagged_rows(check, sets):
    """The first lines of the records that quorvel-check flags."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, 'broken.tle')
        with open(path, 'w', encoding='latin-1', newline='\n') as catalog:
            for line1, line2 in sets:
                catalog.write(f'{line1}\n{line2}\n\n')  # a blank line ends every record
        run = subprocess.run([check, '--strict', '--format=tsv', path], capture_output=True,
                             check=False, encoding='latin-1')
    if run.returncode not in (0, 1):
        sys.exit(f'quorvel-check failed ({run.returncode}): {run.stderr}')
    flagged = set()
    for row in run.stdout.splitlines()[1:]:
        fields = row.split('\t')
        if fields[7] != 'VALID' or fields[9] != '':
            flagged.add(int(fields[1]))
    return flagged


def main():
    check, folder = sys.argv[1], sys.argv[2]
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 3000
    sets = broken_sets(folder, count)
    flagged = flagged_rows(check, sets)
    refusals = missed = marked = 0
    for number, (line1, line2) in enumerate(sets):
        first = 3 * number + 1  # each set is its two lines and a blank line
        is_flagged = first in flagged or first + 1 in flagged
        marked += is_flagged
        reason = refused(line1, line2)
        if reason is None:
            continue
        refusals += 1
        if not is_flagged:
            missed += 1
            if missed <= 10:
                print(f'not flagged, refused by sgp4 ({reason}):\n  {line1!r}\n  {line2!r}')
    print(f'{count} broken sets: sgp4 refuses {refusals}, quorvel-check --strict flags '
          f'{marked}, misses {missed} of the refused')
    return 1 if missed else 0


if __name__ == '__main__':
    sys.exit(main())
