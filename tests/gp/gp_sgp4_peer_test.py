#!/usr/bin/python3
"""quorvel-check's GP reader and TLE writer against a peer, python3-sgp4 (Debian's package).

For every OMM XML, CSV and JSON file in the data folder:
- the values quorvel-check reads, as its `--to=csv` output gives them, equal those that
  python3-sgp4's `sgp4.omm` reader reads (Python's json module for JSON, which sgp4.omm does not
  read), keyword for keyword and record for record, as numbers: ".0014354" and "0.0014354" are
  the same value, ".0014354" and ".0014350" are not;
- the OMM XML that its `--to=xml` output writes reads in `sgp4.omm` to the same values, and
  the JSON of its `--to=json` in Python's json module;
- every TLE that its `--to=tle` output writes reads in `Satrec.twoline2rv` to the elements
  that python3-sgp4 initialises from the same record, to the precision of the TLE's columns.
A file that quorvel-check does not convert yet is named in NOT_CONVERTED with the reason, and
must stay refused: once it converts, the test fails until the file is taken off the list.

    gp_sgp4_peer_test.py QUORVEL_CHECK DATA_FOLDER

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
    print('python3-sgp4 is not installed: skipped')
    sys.exit(77)

TEXT_KEYWORDS = {'OBJECT_NAME', 'OBJECT_ID', 'CLASSIFICATION_TYPE'}
DEGREE = math.pi / 180
# The TLE's columns hold the elements to these many decimals: a value rounded into them lies
# within half a unit of their last decimal of the record's own, and the eccentricity, which is
# cut as CelesTrak's own sets have it, within one. Angles are read in radians, the mean motion in
# radians a minute, the first derivative in the TLE's own unit.
TLE_TOLERANCES = {
    'ecco': 1e-7,
    'inclo': 0.5e-4 * DEGREE,
    'nodeo': 0.5e-4 * DEGREE,
    'argpo': 0.5e-4 * DEGREE,
    'mo': 0.5e-4 * DEGREE,
    'no_kozai': 0.5e-8 * 2 * math.pi / 1440,
}
EPOCH_TOLERANCE_DAYS = 0.5e-8
NDOT_TLE_UNITS = 1036800.0 / math.pi  # Satrec.ndot in revolutions a day squared, halved
SIGNIFICANT_DIGITS = 5  # BSTAR and the second derivative: five digits and an exponent
NOT_CONVERTED = {}


def json_records(source):
    """The records of a JSON text, every number as the text it was written in."""
    records = json.load(source, parse_float=str, parse_int=str)
    records = records if isinstance(records, list) else [records]
    return [{key: value for key, value in record.items() if isinstance(value, str)}
            for record in records]


def peer_records(path):
    """The records of a file as python3-sgp4 (or, for JSON, Python) reads them: text values."""
    with open(path, encoding='utf-8', newline='') as source:
        if path.endswith('.xml'):
            return list(omm.parse_xml(source))
        if path.endswith('.csv'):
            return list(omm.parse_csv(source))
        return json_records(source)


def run_checker(checker, form, path):
    result = subprocess.run([checker, f'--to={form}', path], capture_output=True, check=False)
    if result.returncode != 0:
        raise AssertionError(f'quorvel-check --to={form} {path} exited {result.returncode}: '
                             + result.stderr.decode('utf-8', 'replace').strip())
    return result.stdout.decode('utf-8')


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


def satrec_of(fields):
    satellite = Satrec()
    omm.initialize(satellite, fields)
    return satellite


def compare_values(name, ours, theirs, faults):
    if len(ours) != len(theirs):
        faults.append(f'{name}: quorvel-check wrote {len(ours)} records, the peer read '
                      f'{len(theirs)}')
    for index, (our, their) in enumerate(zip(ours, theirs)):
        for keyword, value in our.items():
            if keyword in their and not same_value(keyword, value, their[keyword]):
                faults.append(f'{name}, record {index}: quorvel-check writes {keyword} '
                              f'{value!r}, the peer reads {their[keyword]!r}')
        missing = sorted(set(their) & set(omm_keywords(their)) - set(our))
        if missing:
            faults.append(f'{name}, record {index}: quorvel-check writes no {", ".join(missing)}')


def omm_keywords(record):
    """The keywords of a record that python3-sgp4 initialises a Satrec from."""
    return {'OBJECT_ID', 'EPOCH', 'MEAN_MOTION', 'ECCENTRICITY', 'INCLINATION', 'RA_OF_ASC_NODE',
            'ARG_OF_PERICENTER', 'MEAN_ANOMALY', 'EPHEMERIS_TYPE', 'CLASSIFICATION_TYPE',
            'NORAD_CAT_ID', 'ELEMENT_SET_NO', 'REV_AT_EPOCH', 'BSTAR', 'MEAN_MOTION_DOT',
            'MEAN_MOTION_DDOT'} & set(record)


def within_digits(ours, theirs):
    """Two values alike to the five significant digits a TLE's exponent field holds."""
    if theirs == 0:
        return ours == 0
    scale = 10 ** (math.floor(math.log10(abs(theirs))) - SIGNIFICANT_DIGITS + 1)
    return abs(ours - theirs) <= 0.5 * scale * (1 + 1e-9)


def tle_sets(text):
    lines = text.splitlines()
    if len(lines) % 3 != 0:
        raise AssertionError(f'quorvel-check --to=tle wrote {len(lines)} lines, not sets of three')
    return [(lines[i], lines[i + 1], lines[i + 2]) for i in range(0, len(lines), 3)]


def compare_elements(name, sets, theirs, faults):
    if len(sets) != len(theirs):
        faults.append(f'{name}: quorvel-check wrote {len(sets)} TLEs for {len(theirs)} records')
    for index, ((title, line1, line2), record) in enumerate(zip(sets, theirs)):
        where = f'{name}, record {index} ({title.strip()})'
        written = Satrec.twoline2rv(line1, line2)
        expected = satrec_of(record)
        for element, tolerance in TLE_TOLERANCES.items():
            difference = abs(getattr(written, element) - getattr(expected, element))
            if difference > tolerance * (1 + 1e-9):
                faults.append(f'{where}: {element} {getattr(written, element)!r} in the TLE, '
                              f'{getattr(expected, element)!r} from the record')
        days = (written.jdsatepoch - expected.jdsatepoch) + (written.jdsatepochF
                                                              - expected.jdsatepochF)
        if abs(days) > EPOCH_TOLERANCE_DAYS * (1 + 1e-6):
            faults.append(f'{where}: the epoch differs by {days * 86400:.6f} s')
        if abs(written.ndot - expected.ndot) * NDOT_TLE_UNITS > 0.5e-8 * (1 + 1e-9):
            faults.append(f'{where}: MEAN_MOTION_DOT {written.ndot * NDOT_TLE_UNITS!r} in the TLE')
        for element in ('bstar', 'nddot'):
            if not within_digits(getattr(written, element), getattr(expected, element)):
                faults.append(f'{where}: {element} {getattr(written, element)!r} in the TLE, '
                              f'{getattr(expected, element)!r} from the record')
        for element in ('satnum', 'elnum', 'revnum', 'classification', 'ephtype'):
            if getattr(written, element) != getattr(expected, element):
                faults.append(f'{where}: {element} {getattr(written, element)!r} in the TLE, '
                              f'{getattr(expected, element)!r} from the record')
        if written.intldesg != expected.intldesg:
            faults.append(f'{where}: designator {written.intldesg!r} in the TLE, '
                          f'{expected.intldesg!r} from OBJECT_ID')


def still_refused(checker, name, path, faults):
    result = subprocess.run([checker, '--to=csv', path], capture_output=True, check=False)
    if result.returncode == 0:
        faults.append(f'{name}: quorvel-check converts it now: take it off NOT_CONVERTED')
    else:
        print(f'{name}: not compared, since {NOT_CONVERTED[name]}')


def main(checker, folder):
    faults = []
    files = sorted(name for name in os.listdir(folder) if name.endswith(('.xml', '.csv', '.json')))
    records = 0
    for name in files:
        path = os.path.join(folder, name)
        if name in NOT_CONVERTED:
            still_refused(checker, name, path, faults)
            continue
        theirs = peer_records(path)
        records += len(theirs)
        try:
            csv_text = run_checker(checker, 'csv', path)
            compare_values(f'{name} written as CSV', list(omm.parse_csv(io.StringIO(csv_text))),
                           theirs, faults)
            xml_text = run_checker(checker, 'xml', path)
            compare_values(f'{name} written as XML', list(omm.parse_xml(io.StringIO(xml_text))),
                           theirs, faults)
            json_text = run_checker(checker, 'json', path)
            compare_values(f'{name} written as JSON', json_records(io.StringIO(json_text)),
                           theirs, faults)
            compare_elements(name, tle_sets(run_checker(checker, 'tle', path)), theirs, faults)
        except (AssertionError, ValueError, KeyError) as failure:
            faults.append(f'{name}: {failure}')
    for fault in faults:
        print(fault)
    print(f'{len(files)} files, {records} records: {len(faults)} differences')
    return 1 if faults or not records else 0


if __name__ == '__main__':
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
