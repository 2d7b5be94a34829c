#!/usr/bin/python3
"""quorvel-check's GP readers and writers against a peer, python3-sgp4 (Debian's package).

The records compared are those of every OMM XML, CSV and JSON file in the GP data folder (the
form recognised from the content), the CSV that quorvel-check writes of each XML file (read
back with --from=csv), and real element sets of the TLE data folder written as XML (read back
with --from=xml). For each of them:
- the values that quorvel-check writes in `--to=csv`, `--to=xml` and `--to=json` equal those
  that python3-sgp4's `sgp4.omm` reader reads from the record (Python's json module for JSON,
  which sgp4.omm does not read), keyword for keyword and record for record, as numbers:
  ".0014354" and "0.0014354" are the same value, ".0014354" and ".0014350" are not. Its CSV and
  XML are read by sgp4.omm, its JSON by Python's json; the JSON keeps every keyword that
  sgp4.omm reads from an XML or CSV record;
- every TLE that `--to=tle` writes reads in `Satrec.twoline2rv` to the elements that
  python3-sgp4 initialises from the same record, to the precision of the TLE's columns;
- nothing is refused: every run exits 0 with nothing on standard error.

    sgp4_peer_test.py QUORVEL_CHECK GP_DATA_FOLDER TLE_DATA_FOLDER

Exits 0 when all agree, 1 on any difference (each one named), 77 without python3-sgp4.
"""

import datetime
import decimal
import io
import json
import math
import os
import subprocess
import sys

try:
    from sgp4 import omm
    from sgp4.api import Satrec
except ImportError:
    print('python3-sgp4 is not installed (apt-get install python3-sgp4, or scripts/setup.sh): '
          'skipped')
    sys.exit(77)

# Real element sets of every kind of orbit, from the TLE data folder, written as XML.
RECENT_SETS = 'celestrak-2021-2026.tle'
TEXT_KEYWORDS = {'OBJECT_NAME', 'OBJECT_ID', 'CLASSIFICATION_TYPE'}
# The keywords that python3-sgp4 initialises a Satrec from.
SATREC_KEYWORDS = {'OBJECT_ID', 'EPOCH', 'MEAN_MOTION', 'ECCENTRICITY', 'INCLINATION',
                   'RA_OF_ASC_NODE', 'ARG_OF_PERICENTER', 'MEAN_ANOMALY', 'EPHEMERIS_TYPE',
                   'CLASSIFICATION_TYPE', 'NORAD_CAT_ID', 'ELEMENT_SET_NO', 'REV_AT_EPOCH',
                   'BSTAR', 'MEAN_MOTION_DOT', 'MEAN_MOTION_DDOT'}
DEGREE = math.pi / 180
# The TLE's columns hold the elements to these many decimals: a value rounded into them lies
# within half a unit of their last decimal of the record's own, and the eccentricity, which is
# cut as CelesTrak's own sets have it, within one. Angles are read in radians, the mean motion in
# radians a minute, the epoch's fraction in days.
TLE_TOLERANCES = {
    'ecco': 1e-7,
    'inclo': 0.5e-4 * DEGREE,
    'nodeo': 0.5e-4 * DEGREE,
    'argpo': 0.5e-4 * DEGREE,
    'mo': 0.5e-4 * DEGREE,
    'no_kozai': 0.5e-8 * 2 * math.pi / 1440,
    'jdsatepochF': 0.5e-8,
}
NDOT_TLE_UNITS = 1036800.0 / math.pi  # Satrec.ndot in revolutions a day squared, halved
# Satrec.nddot from twoline2rv in the TLE's own unit, revolutions a day cubed over six, which
# sgp4.omm keeps MEAN_MOTION_DDOT in (SGP4 does not use it).
NDDOT_TLE_UNITS = 1440.0 ** 3 / (2 * math.pi)
SIGNIFICANT_DIGITS = 5  # BSTAR and the second derivative: five digits and an exponent
SAME_IN_TLE = ('satnum', 'elnum', 'revnum', 'classification', 'ephtype', 'intldesg',
               'jdsatepoch')


class Source:
    """Records as a file or a text holds them, and how quorvel-check is given them."""

    def __init__(self, name, form, text, path=None):
        self.name, self.form, self.text, self.path = name, form, text, path

    def records(self):
        """The records as python3-sgp4 (or, for JSON, Python) reads them: text values."""
        return read_records(self.form, self.text)

    def written(self, checker, form, faults):
        """What quorvel-check writes of the records in `form`: from the file, whose form it
        recognises, or from the text on standard input, read in the source's form."""
        if self.path:
            command, given = [checker, f'--to={form}', self.path], None
        else:
            command, given = [checker, f'--from={self.form}', f'--to={form}'], self.text
        result = subprocess.run(command, input=given, capture_output=True, text=True,
                                encoding='utf-8', check=False)
        if result.returncode != 0 or result.stderr:
            faults.append(f'{self.name}: quorvel-check --to={form} exited {result.returncode}: '
                          + result.stderr.strip())
        return result.stdout


def read_records(form, text):
    source = io.StringIO(text, newline='')
    if form == 'xml':
        return list(omm.parse_xml(source))
    if form == 'csv':
        return list(omm.parse_csv(source))
    return json_records(source)


def json_records(source):
    """The records of a JSON text, every number as the text it was written in."""
    records = json.load(source, parse_float=str, parse_int=str)
    records = records if isinstance(records, list) else [records]
    return [{key: value for key, value in record.items() if isinstance(value, str)}
            for record in records]


def epoch(text):
    return datetime.datetime.strptime(text.rstrip('Z'), '%Y-%m-%dT%H:%M:%S.%f')


def same_value(keyword, ours, theirs):
    """Numbers are alike by value, dates by the time they name, the rest letter for letter."""
    if keyword in TEXT_KEYWORDS:
        return ours == theirs
    if keyword == 'EPOCH':
        return epoch(ours) == epoch(theirs)
    try:
        return decimal.Decimal(ours) == decimal.Decimal(theirs)
    except decimal.InvalidOperation:
        return ours == theirs


def compare_values(name, ours, theirs, required, faults):
    """`ours` as quorvel-check wrote them against `theirs` as the peer read the source; each of
    ours has the keywords `required` of its record."""
    if len(ours) != len(theirs):
        faults.append(f'{name}: quorvel-check wrote {len(ours)} records, the peer read '
                      f'{len(theirs)}')
    for index, (our, their) in enumerate(zip(ours, theirs)):
        for keyword, value in our.items():
            if keyword in their and not same_value(keyword, value, their[keyword]):
                faults.append(f'{name}, record {index}: quorvel-check writes {keyword} '
                              f'{value!r}, the peer reads {their[keyword]!r}')
        missing = sorted(required(their) - set(our))
        if missing:
            faults.append(f'{name}, record {index}: quorvel-check writes no {", ".join(missing)}')


def satrec_of(fields):
    satellite = Satrec()
    omm.initialize(satellite, fields)
    return satellite


def within_digits(ours, theirs):
    """Two values alike to the five significant digits a TLE's exponent field holds."""
    if theirs == 0:
        return ours == 0
    scale = 10 ** (math.floor(math.log10(abs(theirs))) - SIGNIFICANT_DIGITS + 1)
    return abs(ours - theirs) <= 0.5 * scale * (1 + 1e-9)


def tle_sets(name, text, faults):
    lines = text.splitlines()
    if len(lines) % 3 != 0:
        faults.append(f'{name}: quorvel-check --to=tle wrote {len(lines)} lines, not sets of '
                      'three')
    return [(lines[i], lines[i + 1], lines[i + 2]) for i in range(0, len(lines) - 2, 3)]


def compare_elements(name, sets, theirs, faults):
    if len(sets) != len(theirs):
        faults.append(f'{name}: quorvel-check wrote {len(sets)} TLEs for {len(theirs)} records')
    for index, ((title, line1, line2), record) in enumerate(zip(sets, theirs)):
        where = f'{name}, record {index} ({title.strip()})'
        written = Satrec.twoline2rv(line1, line2)
        expected = satrec_of(record)
        for element, tolerance in TLE_TOLERANCES.items():
            difference = abs(getattr(written, element) - getattr(expected, element))
            if difference > tolerance * (1 + 1e-6):
                faults.append(f'{where}: {element} {getattr(written, element)!r} in the TLE, '
                              f'{getattr(expected, element)!r} from the record')
        if abs(written.ndot - expected.ndot) * NDOT_TLE_UNITS > 0.5e-8 * (1 + 1e-9):
            faults.append(f'{where}: MEAN_MOTION_DOT {written.ndot * NDOT_TLE_UNITS!r} in the TLE')
        if not within_digits(written.bstar, expected.bstar):
            faults.append(f'{where}: bstar {written.bstar!r} in the TLE, {expected.bstar!r} '
                          'from the record')
        if not within_digits(written.nddot * NDDOT_TLE_UNITS, expected.nddot):
            faults.append(f'{where}: MEAN_MOTION_DDOT {written.nddot * NDDOT_TLE_UNITS!r} in '
                          f'the TLE, {expected.nddot!r} in the record')
        for element in SAME_IN_TLE:
            if getattr(written, element) != getattr(expected, element):
                faults.append(f'{where}: {element} {getattr(written, element)!r} in the TLE, '
                              f'{getattr(expected, element)!r} from the record')


def compare(checker, source, faults):
    """Every check of the module's description on the records of one source; their count."""
    theirs = source.records()
    read_by_sgp4 = source.form in ('xml', 'csv')

    def every_keyword(record):
        return set(record) if read_by_sgp4 else SATREC_KEYWORDS & set(record)

    def satrec_keywords(record):
        return SATREC_KEYWORDS & set(record)

    for form, required in (('csv', satrec_keywords), ('xml', satrec_keywords),
                           ('json', every_keyword)):
        ours = read_records(form, source.written(checker, form, faults))
        compare_values(f'{source.name} written as {form.upper()}', ours, theirs, required,
                       faults)
    sets = tle_sets(source.name, source.written(checker, 'tle', faults), faults)
    compare_elements(source.name, sets, theirs, faults)
    return len(theirs)


def read_text(path):
    with open(path, encoding='utf-8', newline='') as file:
        return file.read()


def sources(checker, gp_data, tle_data, faults):
    """The files of the GP data folder, then what quorvel-check writes of some of them."""
    files = []
    for name in sorted(os.listdir(gp_data)):
        form = os.path.splitext(name)[1][1:]
        if form in ('xml', 'csv', 'json'):
            path = os.path.join(gp_data, name)
            files.append(Source(name, form, read_text(path), path))
    written = [Source(f'{source.name} written as CSV and read back', 'csv',
                      source.written(checker, 'csv', faults))
               for source in files if source.form == 'xml']
    recent = Source(RECENT_SETS, 'tle', read_text(os.path.join(tle_data, RECENT_SETS)))
    written.append(Source(f'{RECENT_SETS} written as XML and read back', 'xml',
                          recent.written(checker, 'xml', faults)))
    return files + written


def main(checker, gp_data, tle_data):
    faults = []
    records = 0
    every_source = sources(checker, gp_data, tle_data, faults)
    for source in every_source:
        try:
            counted = compare(checker, source, faults)
        except (ValueError, KeyError) as failure:
            faults.append(f'{source.name}: {failure!r}')
            continue
        records += counted
        print(f'{source.name}: {counted} records compared')
    for fault in faults:
        print(fault)
    print(f'{len(every_source)} sources, {records} records: {len(faults)} differences')
    return 1 if faults or not records else 0


if __name__ == '__main__':
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:4]))
