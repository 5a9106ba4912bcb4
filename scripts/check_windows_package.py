#!/usr/bin/python3
"""Checks the 32-bit Windows release ZIP.

Usage: check_windows_package.py ZIP VERSION

Lists what the ZIP holds, then checks that it holds both programs, the
walkthrough's page and the README, and that every .exe in it is a PE32 console program for 32-bit
x86 whose version resource gives VERSION as file and product version. Prints
each program's version information. Exit status 1 on any failure.
(Debian's python3-pefile reads the version resource.)
"""
import sys
import zipfile

import pefile

REQUIRED = {"counting_sort_demo.exe", "counting_sort_walkthrough.exe",
            "counting_sort_walkthrough.html", "README.md"}


def check_exe(name, data, version):
    pe = pefile.PE(data=data)
    problems = []
    if pe.FILE_HEADER.Machine != pefile.MACHINE_TYPE["IMAGE_FILE_MACHINE_I386"]:
        problems.append("not for 32-bit x86")
    if pe.OPTIONAL_HEADER.Magic != pefile.OPTIONAL_HEADER_MAGIC_PE:
        problems.append("not PE32")
    if pe.OPTIONAL_HEADER.Subsystem != pefile.SUBSYSTEM_TYPE["IMAGE_SUBSYSTEM_WINDOWS_CUI"]:
        problems.append("not a console program")
    strings = {}
    for info in getattr(pe, "FileInfo", None) or []:
        for entry in info:
            for table in getattr(entry, "StringTable", []):
                strings.update({k.decode(): v.decode() for k, v in table.entries.items()})
    fixed = pe.VS_FIXEDFILEINFO[0] if getattr(pe, "VS_FIXEDFILEINFO", None) else None
    if fixed is None:
        problems.append("no version resource")
    else:
        numbers = (fixed.FileVersionMS >> 16, fixed.FileVersionMS & 0xFFFF,
                   fixed.FileVersionLS >> 16)
        if ".".join(map(str, numbers)) != version:
            problems.append(f"binary file version {numbers}, expected {version}")
    for key in ("FileVersion", "ProductVersion"):
        if strings.get(key) != version:
            problems.append(f"{key} is {strings.get(key)!r}, expected {version!r}")
    if not strings.get("FileDescription"):
        problems.append("no FileDescription")
    print(f"{name}: PE32 console program, Intel 80386; "
          + ", ".join(f"{k}: {strings[k]}" for k in
                      ("FileDescription", "FileVersion", "ProductName", "ProductVersion")
                      if k in strings))
    return [f"{name}: {p}" for p in problems]


def main():
    if len(sys.argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    path, version = sys.argv[1:]
    problems = []
    with zipfile.ZipFile(path) as archive:
        print(f"{path}:")
        for info in archive.infolist():
            print(f"  {info.file_size:>9}  {info.filename}")
        names = {n.split("/")[-1]: n for n in archive.namelist() if not n.endswith("/")}
        problems += [f"missing {name}" for name in sorted(REQUIRED - names.keys())]
        for base, full in sorted(names.items()):
            if base.endswith(".exe"):
                problems += check_exe(base, archive.read(full), version)
    for p in problems:
        print(f"error: {p}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
