#!/usr/bin/env python3
"""Writes assets/Localization/nbidi.json from the Unicode character data of Python's unicodedata.

decomMapping: each Arabic presentation form (U+FB50-U+FDFF, U+FE70-U+FEFF) to the letters it is
a form of, so that text arriving already shaped is shaped again from its letters.
composeMapping: each canonical two-character sequence of the Arabic block to its precomposed
letter (alef with madda above, with hamza, ...).
"""
import json
import pathlib
import unicodedata


def decompositions():
    mapping = {}
    for block in (range(0xFB50, 0xFE00), range(0xFE70, 0xFF00)):
        for code in block:
            parts = unicodedata.decomposition(chr(code)).split()
            if not parts or not parts[0].startswith("<"):
                continue
            mapping[str(code)] = "".join(chr(int(p, 16)) for p in parts[1:])
    return mapping


def compositions():
    mapping = {}
    for code in range(0x0600, 0x0700):
        parts = unicodedata.decomposition(chr(code)).split()
        if len(parts) == 2 and not parts[0].startswith("<"):
            mapping["".join(chr(int(p, 16)) for p in parts)] = chr(code)
    return mapping


def main():
    out = pathlib.Path(__file__).resolve().parent.parent / "assets" / "Localization" / "nbidi.json"
    data = {"decomMapping": decompositions(), "composeMapping": compositions()}
    out.write_text(json.dumps(data, ensure_ascii=False, indent=1, sort_keys=True) + "\n",
                   encoding="utf-8")
    print(f"{out}: {len(data['decomMapping'])} decompositions, "
          f"{len(data['composeMapping'])} compositions")


if __name__ == "__main__":
    main()
