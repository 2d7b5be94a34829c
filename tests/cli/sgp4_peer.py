"""What the tests against python3-sgp4 share: the peer's reader, and the format's checksum.

A test that imports this module exits 77, which CTest counts as skipped, where python3-sgp4 is
not installed.
"""

import sys

try:
    from sgp4.earth_gravity import wgs72
    from sgp4.io import twoline2rv
except ImportError:
    print('python3-sgp4 is not installed (apt-get install python3-sgp4, or scripts/setup.sh): '
          'skipped')
    sys.exit(77)

__all__ = ['checksum', 'fit_checksum', 'twoline2rv', 'wgs72']


def checksum(line):
    """The checksum digit of a line's first 68 columns: each digit its value, "-" one."""
    return sum(int(c) if c.isdigit() and c.isascii() else c == '-' for c in line[:68]) % 10


def fit_checksum(line):
    """`line` with its checksum digit fitted, if it is 69 characters long."""
    if len(line) != 69:
        return line
    return line[:68] + str(checksum(line))
