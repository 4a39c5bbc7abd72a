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


def build(bundle):
    room = Room(bundle, _PALETTE, steps=31)
    items = Items(room)
    night.build(room)
    for part in (bedroom, mobile, dressing_room, bathroom, kitchen, hall):
        part.build(room, items)
    room.go_round(_FLAT)
    covers.build_ending(room)
    room.finish()
    add_title(bundle, _PALETTE, covers.title(), "Struggle to get up", "逃離被窩", "布団から逃げる")
    sounds.add(bundle)
