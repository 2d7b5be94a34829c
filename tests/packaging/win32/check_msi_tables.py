#!/usr/bin/env python3
"""Checks the tables of a Windows Installer database as Windows Installer's own validation
would, for the faults that an installer made by hand can have: a row that misses a value its
column must have, a table whose actions are not in the sequence, a value too long for its column or not a number, a key twice, a reference to
a row that is not there, a malformed GUID, a missing product property, an upgrade that the
installer cannot see, a 64-bit component outside 64-bit folders or marked 32-bit.
It reads the tables with msiinfo (msitools).

Usage: check_msi_tables.py MSI VERSION   (the version the product must carry)
Prints each fault; exits 1 when there is one, 0 when there is none."""

import os
import re
import subprocess
import sys
import tempfile

# Column (table, column) that names a row of the table on the right, by that table's key.
REFERENCES = {
    ("Component", "Directory_"): "Directory",
    ("Directory", "Directory_Parent"): "Directory",
    ("File", "Component_"): "Component",
    ("Feature", "Feature_Parent"): "Feature",
    ("Feature", "Directory_"): "Directory",
    ("FeatureComponents", "Feature_"): "Feature",
    ("FeatureComponents", "Component_"): "Component",
    ("CreateFolder", "Directory_"): "Directory",
    ("CreateFolder", "Component_"): "Component",
    ("Registry", "Component_"): "Component",
    ("RemoveFile", "Component_"): "Component",
    ("Shortcut", "Directory_"): "Directory",
    ("Shortcut", "Component_"): "Component",
    ("Shortcut", "Icon_"): "Icon",
    ("Shortcut", "WkDir"): "Directory",
    ("Environment", "Component_"): "Component",
}
# The actions without which a table's rows are never applied.
ACTIONS = {
    "Environment": ("WriteEnvironmentStrings", "RemoveEnvironmentStrings"),
    "Shortcut": ("CreateShortcuts", "RemoveShortcuts"),
    "File": ("InstallFiles", "RemoveFiles"),
    "Upgrade": ("FindRelatedProducts", "RemoveExistingProducts"),
}
REQUIRED_PROPERTIES = ("ProductCode", "ProductLanguage", "ProductName", "ProductVersion",
                       "Manufacturer", "UpgradeCode")
GUID = re.compile(r"\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\}")
COMPONENT_64BIT = 256
COMPONENT_REGISTRY_KEY_PATH = 4


def msiinfo(*arguments):
    # Exporting a table writes its binary columns' streams into files beside the caller.
    with tempfile.TemporaryDirectory() as streams:
        return subprocess.run(["msiinfo", *arguments], check=True, capture_output=True,
                              text=True, cwd=streams).stdout


class Table:
    """One table as msiinfo exports it: the column names, their types (s72: a string of at
    most 72 characters, upper case when it may be empty; i2, i4: numbers), the key columns."""

    def __init__(self, name, text):
        lines = text.split("\n")
        self.name = name
        self.columns = lines[0].split("\t")
        self.types = lines[1].split("\t")
        self.keys = lines[2].split("\t")[1:]
        self.rows = [dict(zip(self.columns, line.split("\t"))) for line in lines[3:] if line]

    def key(self, row):
        return tuple(row[column] for column in self.keys)


def check_columns(table, faults):
    seen = set()
    for row in table.rows:
        where = f"{table.name} {'/'.join(table.key(row))}"
        for column, kind in zip(table.columns, table.types):
            value = row.get(column, "")
            if value == "" and kind[0].islower():
                faults.append(f"{where}: {column} is empty, and must not be")
            if value and kind[0] in "sSlL" and int(kind[1:]) and len(value) > int(kind[1:]):
                faults.append(f"{where}: {column} is longer than {kind[1:]} characters")
            if value and kind[0] in "iI" and not re.fullmatch(r"-?[0-9]+", value):
                faults.append(f"{where}: {column} is not a number: {value}")
        if table.key(row) in seen:
            faults.append(f"{where}: the key is there twice")
        seen.add(table.key(row))


def check_references(tables, faults):
    for (name, column), target in REFERENCES.items():
        if name not in tables:
            continue
        keys = {tables[target].key(row)[0] for row in tables[target].rows} if target in tables \
            else set()
        for row in tables[name].rows:
            if row[column] and row[column] not in keys:
                faults.append(f"{name} {'/'.join(tables[name].key(row))}: {column} names "
                              f"{row[column]}, which {target} does not hold")
    files = {row["File"] for row in tables["File"].rows}
    for row in tables["Component"].rows:
        if not int(row["Attributes"]) & COMPONENT_REGISTRY_KEY_PATH and row["KeyPath"] \
                and row["KeyPath"] not in files:
            faults.append(f"Component {row['Component']}: its key path {row['KeyPath']} is no file")
    # An advertised shortcut names a feature; any other, a path in brackets ("[#File]").
    features = {row["Feature"] for row in tables["Feature"].rows}
    for row in tables["Shortcut"].rows if "Shortcut" in tables else []:
        if not row["Target"].startswith("[") and row["Target"] not in features:
            faults.append(f"Shortcut {row['Shortcut']}: its target {row['Target']} is no feature")


def check_actions(tables, faults):
    sequence = {row["Action"] for row in tables["InstallExecuteSequence"].rows}
    for table, actions in ACTIONS.items():
        for action in actions:
            if tables.get(table) and tables[table].rows and action not in sequence:
                faults.append(f"InstallExecuteSequence: {action} is missing, so {table} is "
                              f"never applied")


def check_product(tables, version, faults):
    properties = {row["Property"]: row["Value"] for row in tables["Property"].rows}
    for name in REQUIRED_PROPERTIES:
        if not properties.get(name):
            faults.append(f"Property: {name} is missing")
    for name in ("ProductCode", "UpgradeCode"):
        if name in properties and not GUID.fullmatch(properties[name]):
            faults.append(f"Property: {name} is no GUID in braces and capitals")
    if properties.get("ProductVersion") != version:
        faults.append(f"Property: ProductVersion is {properties.get('ProductVersion')}, "
                      f"not {version}")
    icon = properties.get("ARPPRODUCTICON")
    if icon and icon not in {row["Name"] for row in tables["Icon"].rows}:
        faults.append(f"Property: ARPPRODUCTICON names {icon}, which Icon does not hold")
    # The installer sets an upgrade's action property only when it is a secure one.
    secure = properties.get("SecureCustomProperties", "").split(";")
    for row in tables["Upgrade"].rows:
        if row["UpgradeCode"] != properties.get("UpgradeCode"):
            faults.append(f"Upgrade: {row['UpgradeCode']} is not the product's upgrade code")
        if row["ActionProperty"] not in secure:
            faults.append(f"Upgrade: {row['ActionProperty']} is not in SecureCustomProperties")
    ids = [row["ComponentId"] for row in tables["Component"].rows]
    for row in tables["Component"].rows:
        if not GUID.fullmatch(row["ComponentId"]):
            faults.append(f"Component {row['Component']}: {row['ComponentId']} is no GUID")
        if ids.count(row["ComponentId"]) > 1:
            faults.append(f"Component {row['Component']}: its GUID is another's too")


def check_platform(tables, summary, faults):
    if "Template: x64;" not in summary:
        faults.append("summary: the template is not x64")
    match = re.search(r"^Version: ([0-9]+)", summary, re.MULTILINE)
    if not match or int(match.group(1)) < 200:
        faults.append("summary: a 64-bit package needs installer version 200 or later")
    parents = {row["Directory"]: row["Directory_Parent"] for row in tables["Directory"].rows}
    for row in tables["Component"].rows:
        folder = row["Directory_"]
        while folder and folder != "ProgramFiles64Folder":
            folder = parents.get(folder)
        if folder and not int(row["Attributes"]) & COMPONENT_64BIT:
            faults.append(f"Component {row['Component']}: in a 64-bit folder, not marked 64-bit")


def main():
    msi, version = sys.argv[1:3]
    msi = os.path.abspath(msi)
    names = msiinfo("tables", msi).split()
    tables = {name: Table(name, msiinfo("export", msi, name))
              for name in names if not name.startswith("_")}
    faults = []
    for table in tables.values():
        check_columns(table, faults)
    check_references(tables, faults)
    check_actions(tables, faults)
    check_product(tables, version, faults)
    check_platform(tables, msiinfo("suminfo", msi), faults)
    for fault in faults:
        print(f"{msi}: {fault}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
