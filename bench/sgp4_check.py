#!/usr/bin/python3
"""The batch checker's comparison with python3-sgp4 (Debian's package).

Reads the catalog line by line, takes a line that begins with "1 " followed by a line that
begins with "2 " as a set, and checks every set with sgp4.io.verify_checksum plus the column
tests that sgp4.io.twoline2rv applies before it parses a set. With --fix-checksums it writes
the input with each element line of 69 characters passed through sgp4.io.fix_checksum.

    sgp4_check.py [--fix-checksums] FILE
"""

import sys

from sgp4.io import fix_checksum, verify_checksum

# The 0-based indices that sgp4.io.twoline2rv requires to hold a blank or a point.
LINE1_COLUMNS = ((8, ' '), (23, '.'), (32, ' '), (34, '.'), (43, ' '), (52, ' '), (61, ' '),
                 (63, ' '))
LINE2_COLUMNS = ((7, ' '), (11, '.'), (16, ' '), (20, '.'), (25, ' '), (33, ' '), (37, '.'),
                 (42, ' '), (46, '.'), (51, ' '))


def format_ok(line, number, columns, length):
    line = line.rstrip()
    return (len(line) >= length and line.startswith(number)
            and all(line[index] == char for index, char in columns))


def set_ok(line1, line2):
    try:
        verify_checksum(line1, line2)
    except ValueError:
        return False
    return format_ok(line1, '1 ', LINE1_COLUMNS, 64) and format_ok(line2, '2 ', LINE2_COLUMNS, 69)


def check(path):
    sets = valid = 0
    previous = None
    with open(path, encoding='latin-1', newline='') as catalog:
        for line in catalog:
            line = line.rstrip('\r\n')
            if previous is not None and line.startswith('2 '):
                sets += 1
                valid += set_ok(previous, line)
                previous = None
            else:
                previous = line if line.startswith('1 ') else None
    print(f'{sets} sets: {valid} valid, {sets - valid} invalid')


def fix(path):
    out = sys.stdout
    with open(path, encoding='latin-1', newline='') as catalog:
        for line in catalog:
            text = line.rstrip('\r\n')
            if len(text) == 69 and text[:2] in ('1 ', '2 '):
                line = fix_checksum(text) + line[len(text):]
            out.write(line)


if __name__ == '__main__':
    if sys.argv[1] == '--fix-checksums':
        fix(sys.argv[2])
    else:
        check(sys.argv[1])
