"""Small movements, told relative to where a thing is drawn. Times are in seconds and y points down.

`a + b` plays two motions together, `a.then(b)` one after the other and `a.delayed(0.5)` later.
"""

from __future__ import annotations

from dataclasses import dataclass
from typing import Any

# Each property's value for a thing that is not moving.
REST = {"shift": (0, 0), "rotation": 0, "scale": (1, 1), "opacity": 1}

# (seconds, value, easing towards the next key)
Key = tuple[float, Any, str]


@dataclass(frozen=True)
class Motion:
    tracks: dict[str, list[Key]]

    @property
    def start(self) -> float:
        return min(keys[0][0] for keys in self.tracks.values())

    @property
    def end(self) -> float:
        return max(keys[-1][0] for keys in self.tracks.values())

    def __add__(self, other: Motion) -> Motion:
        return Motion(
            {
                name: sorted(self.tracks.get(name, []) + other.tracks.get(name, []), key=lambda key: key[0])
                for name in self.tracks | other.tracks
            }
        )

    def delayed(self, seconds: float) -> Motion:
        return Motion(
            {name: [(time + seconds, *rest) for time, *rest in keys] for name, keys in self.tracks.items()}
        )

    def then(self, other: Motion) -> Motion:
        """Goes on with another motion from the place and angle where this one ends."""
        later = other.delayed(self.end).tracks
        if "shift" in self.tracks and "shift" in later:
            x, y = self.tracks["shift"][-1][1]
            later["shift"] = [(time, (x + dx, y + dy), easing) for time, (dx, dy), easing in later["shift"]]
        if "rotation" in self.tracks and "rotation" in later:
            angle = self.tracks["rotation"][-1][1]
            later["rotation"] = [(time, angle + more, easing) for time, more, easing in later["rotation"]]
        return self + Motion(later)


def through(name: str, values: list, seconds: float, easing: str = "inOut") -> Motion:
    """Takes a property of `REST` through values that are spread evenly over the time."""
    return Motion(
        {name: [(seconds * index / (len(values) - 1), value, easing) for index, value in enumerate(values)]}
    )


def slide(dx: float, dy: float, seconds: float = 0.45, easing: str = "inOut") -> Motion:
    return through("shift", [(0, 0), (dx, dy)], seconds, easing)


def arrive(dx: float, dy: float, seconds: float = 0.45, easing: str = "out") -> Motion:
    """Comes to its place from an offset."""
    return through("shift", [(dx, dy), (0, 0)], seconds, easing)


def turn(degrees: float, seconds: float = 0.45, easing: str = "inOut") -> Motion:
    """Turns clockwise about the thing's pivot."""
    return through("rotation", [0, degrees], seconds, easing)


def stretch(x: float, y: float, seconds: float = 0.4) -> Motion:
    """Scales about the pivot: `stretch(0.1, 1)` swings a door open on its hinge."""
    return through("scale", [(1, 1), (x, y)], seconds)


def pop_in(seconds: float = 0.35) -> Motion:
    return through("scale", [(0, 0), (1, 1)], seconds, "back")


def wiggle(degrees: float = 3, seconds: float = 0.35) -> Motion:
    return through("rotation", [0, degrees, -degrees, degrees / 2, 0], seconds)


def shake(distance: float = 6, seconds: float = 0.3) -> Motion:
    return through("shift", [(share * distance, 0) for share in (0, 1, -1, 0.6, 0)], seconds)


def hop(height: float = 24, seconds: float = 0.35) -> Motion:
    return Motion({"shift": [(0, (0, 0), "out"), (seconds / 2, (0, -height), "in"), (seconds, (0, 0), "in")]})


# These end where they begin, so they suit `loop=`.


def sway(degrees: float = 3, seconds: float = 3) -> Motion:
    return through("rotation", [-degrees, degrees, -degrees], seconds)


def bob(dx: float = 0, dy: float = -8, seconds: float = 3) -> Motion:
    return through("shift", [(0, 0), (dx, dy), (0, 0)], seconds)


def pulse(x: float = 1.05, y: float = 1.05, seconds: float = 2) -> Motion:
    return through("scale", [(1, 1), (x, y), (1, 1)], seconds)


def flicker(lowest: float = 0.6, seconds: float = 2) -> Motion:
    return through("opacity", [1, lowest, 1], seconds)


def spin(seconds: float = 4) -> Motion:
    return through("rotation", [0, 360], seconds, "linear")


def drift(dx: float, dy: float, seconds: float = 3) -> Motion:
    """Appears, floats away and fades, like steam."""
    return slide(dx, dy, seconds, "linear") + through("opacity", [0, 1, 0.8, 0], seconds)
