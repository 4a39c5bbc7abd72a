"""The room kit: describe a room's places, things and deeds, and it writes the scene files (see README.md)."""

from content.roomkit import motion
from content.roomkit.data_file import Line, Story
from content.roomkit.geometry import CANVAS, PLAYABLE, SAFE, Box, grid, row
from content.roomkit.locks import Dials, Digits, Letters, Pictures, PictureSets, Rings, Sequence, Sliders, Swap
from content.roomkit.model import Item, Outcome, Thing
from content.roomkit.places import Place, Scene
from content.roomkit.room import Room

__all__ = [
    "CANVAS", "PLAYABLE", "SAFE", "Box", "Dials", "Digits", "Item", "Letters", "Line", "Outcome", "PictureSets",
    "Pictures", "Place", "Rings", "Room", "Scene", "Sequence", "Sliders", "Story", "Swap", "Thing", "grid",
    "motion", "row",
]
