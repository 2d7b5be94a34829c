"""quorvel-check's GP readers and writers against python3-sgp4's sgp4.omm reader.

For CelesTrak's XML of a day, for the CSV and XML that quorvel-check writes of it, and for the
XML it writes of real element sets: every record that sgp4.omm reads, quorvel-check reads to the
same values (through --to=json), and every set that quorvel-check writes of it (--to=tle) reads
in Satrec.twoline2rv to the elements that sgp4.omm gives the record, to the set's precision.

    omm_peer_test.py QUORVEL_CHECK GP_DATA_FOLDER TLE_DATA_FOLDER

Exits 77, which CTest counts as skipped, where python3-sgp4 is not installed.
"""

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

# What a set's columns lose, in the units Satrec keeps (radians, radians a minute, days): half
# a unit of the last column where the value is rounded, a whole one where it is cut (the
# eccentricity, as CelesTrak's own sets cut it).
DEGREE = math.pi / 180
TOLERANCES = {
    'ecco': 1e-7, 'inclo': 0.5e-4 * DEGREE, 'nodeo': 0.5e-4 * DEGREE, 'argpo': 0.5e-4 * DEGREE,
    'mo': 0.5e-4 * DEGREE, 'no_kozai': 0.5e-8 * 2 * math.pi / 1440, 'jdsatepochF': 0.5e-8,
}


def run(check, *arguments, text=None):
    result = subprocess.run([check, *arguments], input=text, capture_output=True, text=True,
                            check=False)
    return result.stdout, result.stderr


def peer_records(text, form):
    source = io.StringIO(text)
    return list(omm.parse_xml(source) if form == 'xml' else omm.parse_csv(source))


def same_values(ours, theirs, where):
    """Every value the peer read is the value quorvel-check read."""
    faults = []
    for key, value in theirs.items():
        if key not in ours:
            faults.append(f'{where}: {key} missing from quorvel-check\'s record')
        elif isinstance(ours[key], (int, float)):
            if not math.isclose(float(ours[key]), float(value), rel_tol=1e-12, abs_tol=1e-15):
                faults.append(f'{where}: {key} {ours[key]!r}, the peer {value!r}')
        elif str(ours[key]) != value:
            faults.append(f'{where}: {key} {ours[key]!r}, the peer {value!r}')
    return faults


def same_elements(lines, fields, where):
    """The set quorvel-check wrote reads to the elements the peer gives the record."""
    from_set = Satrec.twoline2rv(lines[1], lines[2])
    from_record = Satrec()
    omm.initialize(from_record, fields)
    faults = []
    for name, tolerance in TOLERANCES.items():
        mine, theirs = getattr(from_set, name), getattr(from_record, name)
        if abs(mine - theirs) > tolerance * 1.000001 + 1e-15:
            faults.append(f'{where}: {name} {mine!r} from the set, {theirs!r} from the record')
    if from_set.jdsatepoch != from_record.jdsatepoch:
        faults.append(f'{where}: epoch day {from_set.jdsatepoch} against {from_record.jdsatepoch}')
    # BSTAR in five digits after an implied point: half a unit of the fifth. MEAN_MOTION_DOT in
    # eight decimals. (sgp4.omm keeps MEAN_MOTION_DDOT in the record's units where twoline2rv
    # converts it, and SGP4 does not use it: same_values compares it.)
    for name, unit in (('bstar', exponent_unit(from_record.bstar)),
                       ('ndot', 1e-8 * 2 * math.pi / 1440 / 1440)):
        mine, theirs = getattr(from_set, name), getattr(from_record, name)
        if abs(mine - theirs) > unit * 0.5000001 + 1e-20:
            faults.append(f'{where}: {name} {mine!r} from the set, {theirs!r} from the record')
    return faults


def exponent_unit(value):
    """The unit of the fifth digit of `value` written as .DDDDDE-N."""
    return 0.0 if value == 0 else 10.0 ** (math.floor(math.log10(abs(value))) + 1 - 5)


def compare(check, text, form, name):
    theirs = peer_records(text, form)
    ours_json, _ = run(check, f'--from={form}', '--to=json', text=text)
    ours = json.loads(ours_json)
    sets_text, refused = run(check, f'--from={form}', '--to=tle', text=text)
    sets = sets_text.splitlines()
    faults = []
    if len(ours) != len(theirs):
        faults.append(f'{name}: {len(ours)} records read, the peer {len(theirs)}')
    if refused:
        faults.append(f'{name}: refused: {refused}')
    for index, (mine, fields) in enumerate(zip(ours, theirs)):
        where = f'{name}, record {index + 1}'
        faults += same_values(mine, fields, where)
        faults += same_elements(sets[3 * index:3 * index + 3], fields, where)
    print(f'{name}: {len(theirs)} records compared')
    return faults


def main(check, gp_data, tle_data):
    with open(os.path.join(gp_data, 'globalstar-2026-09-08.xml'), encoding='utf-8') as source:
        celestrak_xml = source.read()
    written_csv, _ = run(check, '--to=csv', text=celestrak_xml)
    with open(os.path.join(tle_data, 'celestrak-2021-2026.tle'), encoding='utf-8') as source:
        sets_as_xml, _ = run(check, '--to=xml', text=source.read())
    faults = (compare(check, celestrak_xml, 'xml', 'CelesTrak\'s XML')
              + compare(check, written_csv, 'csv', 'its CSV as written')
              + compare(check, sets_as_xml, 'xml', 'recent sets written as XML'))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main(*sys.argv[1:4]))
