"""The lobby's folder. It is searched first, so it also holds the interface and the sounds of every room."""

from content.lobby import downloading, end_scene, message_box, room_interface, room_list, room_tools
from content.shared.effects import EFFECTS


def build(bundle):
    for part in (room_list, downloading, room_interface, room_tools, end_scene, message_box):
        part.build(bundle)
    for file, make in EFFECTS.items():
        bundle.sound(file, make())
