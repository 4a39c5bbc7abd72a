"""Zedozizu Land: a day at the amusement park, in search of the mascot's four glow stars. See README.md."""

from content.roomkit import Room
from content.rooms.Nimbrel2023 import (
    arrival,
    big_wheel,
    carousel,
    cover,
    evening,
    fun_house,
    games,
    gate,
    items,
    lake,
    park,
    plaza,
    sweets,
)
from content.rooms.Nimbrel2023.cover import icon

__all__ = ["ICON", "build", "icon"]

ICON = "icon_zedozizu.png"

# A step of several deeds is split into one for each; the last keeps the step's number, so that a game saved
# between them still spends it.
_STEPS = (
    "1 2 3 4a 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24a 24 25 26 27 28 29a 29 30 31 32 "
    "33a 33 34 35 36 37 38 39 40 41 42 43 44 45"
).split()


def build(bundle):
    room = Room(bundle, park.PALETTE, steps=_STEPS, first_scene="s00_startanim")
    bag = items.add(room)
    arrival.add(room)
    for place in (gate, plaza, carousel, sweets, games, lake, big_wheel, fun_house):
        place.add(room, bag)
    evening.add(room)
    room.finish()
    cover.add(bundle)
