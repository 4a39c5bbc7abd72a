"""The room kit: describe a room's places, things and deeds, and it writes the scene files.

See docs/room-kit.md.
"""

from content.roomkit import motion
from content.roomkit.data_file import Line, Story
from content.roomkit.geometry import CANVAS, PLAYABLE, SAFE, Box, grid, row
from content.roomkit.locks import (
    Clock,
    Dials,
    Digits,
    Letters,
    Pictures,
    PictureSets,
    Rings,
    Sequence,
    Sliders,
    Swap,
    hands_at,
)
from content.roomkit.model import Item, Outcome, Thing
from content.roomkit.places import Place, Scene
from content.roomkit.room import Room
from content.shared.room_parts import Palette, add_title

__all__ = [
    "CANVAS",
    "PLAYABLE",
    "SAFE",
    "Box",
    "Clock",
    "Dials",
    "Digits",
    "Item",
    "Letters",
    "Line",
    "Outcome",
    "Palette",
    "PictureSets",
    "Pictures",
    "Place",
    "Rings",
    "Room",
    "Scene",
    "Sequence",
    "Sliders",
    "Story",
    "Swap",
    "Thing",
    "add_title",
    "grid",
    "hands_at",
    "motion",
    "row",
]
