#!/usr/bin/python3
"""Builds what ships from the sources in content/: OUT/lobby/ and OUT/res/<Room>/."""

import argparse
import importlib
import shutil
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from kit import Bundle, ContentError

REPOSITORY = Path(__file__).resolve().parents[2]
LOBBY = "lobby"
CACHE = "content-cache"

sys.path.insert(0, str(REPOSITORY))


def room_names() -> list[str]:
    return sorted(path.parent.name for path in REPOSITORY.glob("content/rooms/*/__init__.py"))


def all_names() -> list[str]:
    return [path.parent.name for path in REPOSITORY.glob("content/lobby/__init__.py")] + room_names()


def folder_of(name: str, out: Path) -> Path:
    return out / LOBBY if name == LOBBY else out / "res" / name


def describe(name: str) -> Bundle:
    bundle = Bundle(name, always_has_sheets=name != LOBBY)
    if name != LOBBY:
        importlib.import_module(f"content.rooms.{name}").build(bundle)
        return bundle
    importlib.import_module("content.lobby").build(bundle)
    for room_name in room_names():
        room = importlib.import_module(f"content.rooms.{room_name}")
        bundle.picture(room.ICON, room.icon())
    return bundle


def build(name: str, out: Path) -> list[str]:
    """Brings one folder up to date and returns its faults."""
    try:
        made = describe(name).write(folder_of(name, out), out / CACHE / f"{name}.json")
    except ContentError as error:
        return [f"{name}: {error}"]
    print(f"{name}: {made} files made")
    return []


def remove_dropped_rooms(out: Path) -> None:
    for manifest in (out / CACHE).glob("*.json"):
        if manifest.stem not in all_names():
            shutil.rmtree(folder_of(manifest.stem, out), ignore_errors=True)
            manifest.unlink()


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the folder that gets lobby/ and res/")
    parser.add_argument("names", nargs="*", metavar="NAME", help='"lobby" or a room (default: everything)')
    options = parser.parse_args()
    for name in set(options.names) - set(all_names()):
        parser.error(f'there is no "{name}"; choose from {", ".join(all_names())}')
    names = options.names or all_names()

    remove_dropped_rooms(options.out)
    with ProcessPoolExecutor(max(1, len(names))) as pool:
        faults = sum(pool.map(build, names, [options.out] * len(names)), [])
    for fault in faults:
        print(f"error: {fault}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
