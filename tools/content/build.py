#!/usr/bin/python3
"""Builds what ships from the sources in content/: OUT/lobby/ and OUT/res/<Room>/."""

import argparse
import importlib
import shutil
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from kit import Bundle, ContentError, RoomRules
from kit.bundle import CACHE
from kit.checks import check_room

REPOSITORY = Path(__file__).resolve().parents[2]
LOBBY = "lobby"

sys.path.insert(0, str(REPOSITORY))


def room_names() -> list[str]:
    return sorted(path.parent.name for path in REPOSITORY.glob("content/rooms/*/__init__.py"))


def all_names() -> list[str]:
    return [LOBBY, *room_names()]


def folder_of(name: str, out: Path) -> Path:
    return out / LOBBY if name == LOBBY else out / "res" / name


def describe(name: str, out: Path) -> Bundle:
    bundle = Bundle(name, out / CACHE, always_has_sheets=name != LOBBY)
    if name != LOBBY:
        importlib.import_module(f"content.rooms.{name}").build(bundle)
        return bundle
    importlib.import_module("content.lobby").build(bundle)
    for room_name in room_names():
        room = importlib.import_module(f"content.rooms.{room_name}")
        bundle.picture(room.ICON, room.icon())
    return bundle


def build(name: str, out: Path) -> RoomRules | None:
    """Brings one folder up to date and returns what a room is to be checked against."""
    bundle = describe(name, out)
    print(f"{name}: {bundle.write(folder_of(name, out))} files made")
    if name != LOBBY and not bundle.rules:
        raise ContentError("the room was never finished")
    return bundle.rules


def build_and_check(names: list[str], out: Path) -> list[str]:
    """Returns the faults. Rooms are checked last, since they take sounds and scenes from the lobby."""
    with ProcessPoolExecutor(len(names)) as pool:
        builds = {name: pool.submit(build, name, out) for name in names}
    faults = []
    for name, outcome in builds.items():
        try:
            if rules := outcome.result():
                faults += [
                    f"{name}: {fault}" for fault in check_room(out / LOBBY, folder_of(name, out), rules)
                ]
        except ContentError as error:
            faults.append(f"{name}: {error}")
    return faults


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
    if LOBBY not in names and not (options.out / LOBBY).exists():
        names.append(LOBBY)

    remove_dropped_rooms(options.out)
    faults = build_and_check(names, options.out)
    for fault in faults:
        print(f"error: {fault}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
