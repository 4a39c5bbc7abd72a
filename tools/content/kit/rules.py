"""What the checks must know about a room besides its files."""

from dataclasses import dataclass


@dataclass(frozen=True)
class RoomRules:
    """The part of a room that its class or data file hands to the game."""

    steps: list[str]
    items: dict[str, dict]
    first_scene: str
    end_node: str
