#!/usr/bin/python3
"""Writes large GP data files for the benchmarks, in each form the readers take.

The records are real ones (CelesTrak's OMM XML of a group, by default the Globalstar group of
tests/gp/data), varied so that no two are alike: every record gets its own name, a catalog
number spread over the five-digit and Alpha-5 ranges, its own epoch and angles, and digits that
differ in number as CelesTrak's do (an eccentricity of seven or eight decimals, a BSTAR or
MEAN_MOTION_DOT of two to eight digits). Each value is written as the same decimal text in every form, as CelesTrak writes it:
OMM XML (an <ndm> of <omm>, one a line), OMM KVN, JSON (an array on one line, numbers as
numbers) and CSV (a header row of keywords, then one record a row).

    make_gp_files.py RECORDS FOLDER [SEED] [--base=FILE.xml]

writes FOLDER/gp-RECORDS.xml, .kvn, .json and .csv.
"""

import datetime
import os
import random
import sys
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
DEFAULT_BASE = os.path.join(HERE, '..', 'tests', 'gp', 'data', 'globalstar-2026-09-08.xml')

METADATA = ('OBJECT_NAME', 'OBJECT_ID', 'CENTER_NAME', 'REF_FRAME', 'TIME_SYSTEM',
            'MEAN_ELEMENT_THEORY')
MEAN_ELEMENTS = ('EPOCH', 'MEAN_MOTION', 'ECCENTRICITY', 'INCLINATION', 'RA_OF_ASC_NODE',
                 'ARG_OF_PERICENTER', 'MEAN_ANOMALY')
TLE_PARAMETERS = ('EPHEMERIS_TYPE', 'CLASSIFICATION_TYPE', 'NORAD_CAT_ID', 'ELEMENT_SET_NO',
                  'REV_AT_EPOCH', 'BSTAR', 'MEAN_MOTION_DOT', 'MEAN_MOTION_DDOT')
# CelesTrak's CSV and JSON order: the keywords that differ from record to record.
CSV_KEYWORDS = ('OBJECT_NAME', 'OBJECT_ID') + MEAN_ELEMENTS + TLE_PARAMETERS
TEXT_KEYWORDS = ('OBJECT_NAME', 'OBJECT_ID', 'EPOCH', 'CLASSIFICATION_TYPE')
HIGHEST_CATALOG_NUMBER = 339999  # Alpha-5's last


def base_records(path):
    records = []
    for segment in ET.parse(path).getroot().iter('segment'):
        record = {}
        for block in ('metadata', 'data/meanElements', 'data/tleParameters'):
            record.update((field.tag, field.text) for field in segment.find(block))
        records.append(record)
    return records


def decimal(value, places):
    """A number as CelesTrak writes it: no digit before the point when it is zero."""
    text = f'{value:.{places}f}'
    return text.replace('0.', '.', 1) if text.startswith(('0.', '-0.')) else text


def exponent_form(random_source, low_exponent, high_exponent):
    """A drag term or derivative as CelesTrak writes it, e.g. -.24715301E-3."""
    digits = str(random_source.randint(1, 99999999)).rstrip('0') or '1'
    digits = digits[:random_source.randint(2, 8)]
    sign = '-' if random_source.random() < 0.4 else ''
    return f'{sign}.{digits}E-{random_source.randint(low_exponent, high_exponent)}'


def varied(base, index, random_source):
    record = dict(base)
    record['NORAD_CAT_ID'] = str(1 + (index * 7919) % HIGHEST_CATALOG_NUMBER)
    record['OBJECT_NAME'] = f"{base['OBJECT_NAME']} {index}"
    epoch = datetime.datetime(2026, 1, 1) + datetime.timedelta(
        microseconds=random_source.randrange(365 * 86_400_000_000))
    record['EPOCH'] = epoch.strftime('%Y-%m-%dT%H:%M:%S.%f')
    record['MEAN_MOTION'] = f"{float(base['MEAN_MOTION']) + random_source.uniform(-1, 1):.8f}"
    record['ECCENTRICITY'] = decimal(random_source.uniform(0, 0.02),
                                     random_source.choice((7, 8)))
    record['INCLINATION'] = f'{random_source.uniform(0, 180):.4f}'
    for angle in ('RA_OF_ASC_NODE', 'ARG_OF_PERICENTER', 'MEAN_ANOMALY'):
        record[angle] = f'{random_source.uniform(0, 359.9999):.4f}'
    record['REV_AT_EPOCH'] = str(random_source.randint(0, 99999))
    record['BSTAR'] = exponent_form(random_source, 3, 5)
    record['MEAN_MOTION_DOT'] = exponent_form(random_source, 4, 7)
    return record


def xml_record(record):
    def elements(keywords):
        return ''.join(f'<{key}>{record[key]}</{key}>' for key in keywords)
    name = record['OBJECT_NAME'].replace('&', '&amp;').replace('<', '&lt;')
    metadata = f'<OBJECT_NAME>{name}</OBJECT_NAME>' + elements(METADATA[1:])
    return ('<omm id="CCSDS_OMM_VERS" version="2.0">\r\n'
            '<header><CREATION_DATE/><ORIGINATOR/></header><body><segment>'
            f'<metadata>{metadata}</metadata><data>'
            f'<meanElements>{elements(MEAN_ELEMENTS)}</meanElements>'
            f'<tleParameters>{elements(TLE_PARAMETERS)}</tleParameters>'
            '</data></segment></body></omm>\r\n')


def kvn_record(record):
    lines = ['CCSDS_OMM_VERS = 2.0', 'CREATION_DATE  = ', 'ORIGINATOR     = ', '']
    for block in (METADATA, MEAN_ELEMENTS, TLE_PARAMETERS):
        lines += [f'{key:<14} = {record[key]}' for key in block] + ['']
    return '\r\n'.join(lines) + '\r\n'


def json_number(text):
    """CelesTrak's decimal text as a JSON number, which needs a digit before the point."""
    return text.replace('-.', '-0.', 1) if text.startswith('-.') else (
        '0' + text if text.startswith('.') else text)


def json_record(record):
    def member(key):
        value = record[key]
        if key in TEXT_KEYWORDS:
            return '"%s":"%s"' % (key, value.replace('\\', '\\\\').replace('"', '\\"'))
        return f'"{key}":{json_number(value)}'
    return '{' + ','.join(member(key) for key in CSV_KEYWORDS) + '}'


def csv_record(record):
    def field(value):
        return f'"{value}"' if ',' in value or '"' in value else value
    return ','.join(field(record[key]) for key in CSV_KEYWORDS) + '\r\n'


def main(arguments):
    base = DEFAULT_BASE
    for argument in [a for a in arguments if a.startswith('--base=')]:
        base = argument.split('=', 1)[1]
        arguments.remove(argument)
    if len(arguments) not in (2, 3):
        sys.exit(__doc__)
    count, folder = int(arguments[0]), arguments[1]
    random_source = random.Random(int(arguments[2]) if len(arguments) == 3 else 30)
    bases = base_records(base)
    os.makedirs(folder, exist_ok=True)
    stem = os.path.join(folder, f'gp-{count}')
    with open(stem + '.xml', 'w', newline='') as xml, open(stem + '.kvn', 'w', newline='') as kvn, \
            open(stem + '.json', 'w', newline='') as json, \
            open(stem + '.csv', 'w', newline='') as csv:
        xml.write('<?xml version="1.0" encoding="UTF-8"?>\r\n<ndm>\r\n')
        json.write('[')
        csv.write(','.join(CSV_KEYWORDS) + '\r\n')
        for index in range(count):
            record = varied(bases[index % len(bases)], index, random_source)
            xml.write(xml_record(record))
            kvn.write(kvn_record(record))
            json.write((',' if index else '') + json_record(record))
            csv.write(csv_record(record))
        xml.write('</ndm>\r\n')
        json.write(']\r\n')


if __name__ == '__main__':
    main(sys.argv[1:])
