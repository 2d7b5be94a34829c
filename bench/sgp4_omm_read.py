#!/usr/bin/python3
"""The GP readers' comparison with python3-sgp4 (Debian's package): reads OMM XML or CSV with
its sgp4.omm reader and initialises a Satrec from every record, as its documentation shows.
It checks nothing beyond what initialisation itself refuses.

    sgp4_omm_read.py FILE.xml|FILE.csv
"""

import sys

from sgp4 import omm
from sgp4.api import Satrec


def main(path):
    with open(path, newline='') as source:
        records = omm.parse_csv(source) if path.endswith('.csv') else omm.parse_xml(source)
        count = 0
        for fields in records:
            satellite = Satrec()
            omm.initialize(satellite, fields)
            count += 1
    print(f'{count} records')


if __name__ == '__main__':
    main(sys.argv[1])
