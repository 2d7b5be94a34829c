#!/usr/bin/env python3
"""Checks the Windows zip: one folder named as the zip, holding the two programs as the
installer has them, the README as text with Windows' line ends, and the licence; nothing else.

Usage: check_zip.py ZIP FILES README   (FILES, the folder that the zip was made of; README, the
README.md it holds as README.txt)
Prints each fault; exits 1 when there is one, 0 when there is none."""

import os
import sys
import zipfile

CONTENTS = ("Quorvel.exe", "quorvel-check.exe", "README.txt", "LICENSE.txt")


def main():
    archive, files, readme = sys.argv[1:4]
    folder = os.path.basename(archive).removesuffix(".zip")
    faults = []
    with zipfile.ZipFile(archive) as zipped:
        names = zipped.namelist()
        wanted = [f"{folder}/{name}" for name in CONTENTS]
        if sorted(names) != sorted(wanted):
            faults.append(f"holds {names}, expected {wanted}")
        for name in CONTENTS:
            entry = f"{folder}/{name}"
            if entry not in names:
                continue
            data = zipped.read(entry)
            with open(os.path.join(files, name), "rb") as built:
                if data != built.read():
                    faults.append(f"{entry} is not the file that the installer holds")
            if name.endswith(".txt") and data.replace(b"\r\n", b"").count(b"\n"):
                faults.append(f"{entry} has a line that does not end in CR LF")
        with open(readme, "rb") as source:
            text = source.read()
        if f"{folder}/README.txt" in names and \
                zipped.read(f"{folder}/README.txt") != text.replace(b"\n", b"\r\n"):
            faults.append("README.txt is not README.md")
    for fault in faults:
        print(f"{archive}: {fault}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
