"""Fire Station: on a school visit, Vudov lives a firefighter's day. README.md has the design."""

from content.roomkit import Palette, Room, add_title
from content.rooms.FireStation import bay, covers, dispatch, gear_room, hall, kitchen, yard
from content.rooms.FireStation.covers import icon
from content.rooms.FireStation.items import Items
from content.rooms.FireStation.sounds import add_sounds

__all__ = ["ICON", "build", "icon"]

ICON = "icon_fire.png"

_PALETTE = Palette(accent="#e8604f", dark="#343c5a")
_GROUND_FLOOR = ["s00", "s05", "s02", "s01"]
# A step of several deeds is split into one for each; the last keeps the step's number, so that a game saved
# between them still spends it.
_STEPS = (
    "1 2a 2 3a 3 4a 4 5 6 7a 7 8 9 10 11 12 13 14 15 16 17 18a 18 19 20a 20 21 22a 22 23 24a 24 25 26a 26 "
    "27 28 29a 29 30a 30 31 32a 32b 32 33"
).split()


def build(bundle):
    room = Room(bundle, _PALETTE, steps=_STEPS)
    items = Items(room)
    for part in (bay, gear_room, kitchen, dispatch, yard, hall):
        part.build(room, items)
    room.go_round(_GROUND_FLOOR)
    covers.build_ending(room)
    room.finish()
    add_title(bundle, _PALETTE, covers.title(), "Fire Station", "消防署", "消防署")
    add_sounds(bundle)
