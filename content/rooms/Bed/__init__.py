"""Struggle to get up: a cold workday morning in Vudov's flat. README.md has the design."""

from content.roomkit import Palette, Room, add_title
from content.rooms.Bed import bathroom, bedroom, covers, dressing_room, hall, kitchen, mobile, night, sounds
from content.rooms.Bed.covers import icon
from content.rooms.Bed.fittings import DUSK
from content.rooms.Bed.items import Items

__all__ = ["ICON", "build", "icon"]

ICON = "icon_bed.png"

_PALETTE = Palette(accent="#8b86d6", dark=DUSK)
_FLAT = ["s02", "s03", "s04", "s06", "s05"]

# A step of several deeds is split into one for each; the last keeps the step's number, so that a game saved
# between them still spends it.
_STEPS = (
    "1 2 3 4a 4 5 6 7 8 9 10 11a 11 12 13 14 15a 15 16 17a 17 18a 18 19 20 21 22a 22 23a 23 24a 24b 24 25 "
    "26a 26 27 28a 28b 28 29 30a 30 31"
).split()


def build(bundle):
    room = Room(bundle, _PALETTE, steps=_STEPS)
    items = Items(room)
    night.build(room)
    for part in (bedroom, mobile, dressing_room, bathroom, kitchen, hall):
        part.build(room, items)
    room.go_round(_FLAT)
    covers.build_ending(room)
    room.finish()
    add_title(bundle, _PALETTE, covers.title(), "Struggle to get up", "逃離被窩", "布団から逃げる")
    sounds.add(bundle)
