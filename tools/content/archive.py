#!/usr/bin/python3
"""Zips each built room for a content server: OUT/res/<Room>/ becomes OUT/archives/<Room>.zip."""

import argparse
import zipfile
from pathlib import Path

# A fixed date, so that the same room always gives the same archive.
ENTRY_DATE = (2000, 1, 1, 0, 0, 0)


def archive(room: Path, target: Path) -> None:
    with zipfile.ZipFile(target, "w") as out:
        for file in sorted(path for path in room.rglob("*") if path.is_file()):
            entry = zipfile.ZipInfo(file.relative_to(room.parent).as_posix(), ENTRY_DATE)
            entry.external_attr = 0o644 << 16
            out.writestr(entry, file.read_bytes(), zipfile.ZIP_DEFLATED)


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the folder that holds res/")
    out = parser.parse_args().out
    (out / "archives").mkdir(exist_ok=True)
    for room in sorted(out.glob("res/*/")):
        archive(room, out / "archives" / f"{room.name}.zip")


if __name__ == "__main__":
    main()
