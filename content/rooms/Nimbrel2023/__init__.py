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


def build(bundle):
    room = Room(bundle, park.PALETTE, steps=45, first_scene="s00_startanim")
    bag = items.add(room)
    arrival.add(room)
    for place in (gate, plaza, carousel, sweets, games, lake, big_wheel, fun_house):
        place.add(room, bag)
    evening.add(room)
    room.finish()
    cover.add(bundle)
