"""Boxes and points in drawing coordinates, where y points down."""

from __future__ import annotations

import math
from dataclasses import dataclass
from typing import NamedTuple

from content.shared import widgets

Point = tuple[float, float]


class Box(NamedTuple):
    """A rectangle from its upper left corner."""

    x: float
    y: float
    width: float
    height: float

    @classmethod
    def around(cls, x: float, y: float, width: float, height: float | None = None) -> Box:
        height = width if height is None else height
        return cls(x - width / 2, y - height / 2, width, height)

    @classmethod
    def between(cls, left: float, top: float, right: float, bottom: float) -> Box:
        return cls(left, top, max(0, right - left), max(0, bottom - top))

    @property
    def right(self) -> float:
        return self.x + self.width

    @property
    def bottom(self) -> float:
        return self.y + self.height

    @property
    def centre(self) -> Point:
        return self.x + self.width / 2, self.y + self.height / 2

    @property
    def area(self) -> float:
        return self.width * self.height

    def __and__(self, other: Box) -> Box:
        return Box.between(
            max(self.x, other.x),
            max(self.y, other.y),
            min(self.right, other.right),
            min(self.bottom, other.bottom),
        )

    def __or__(self, other: Box) -> Box:
        return Box.between(
            min(self.x, other.x),
            min(self.y, other.y),
            max(self.right, other.right),
            max(self.bottom, other.bottom),
        )

    def grown(self, margin: float) -> Box:
        return Box(self.x - margin, self.y - margin, self.width + 2 * margin, self.height + 2 * margin)

    def at_least(self, side: float) -> Box:
        return Box.around(*self.centre, max(side, self.width), max(side, self.height))

    def node_point(self, x: float, y: float) -> Point:
        """A point of the drawing as the position of a node in this window, which counts y up from its bottom."""
        return round(x - self.x, 2), round(self.bottom - y, 2)

    def on_whole_units(self) -> Box:
        return Box.between(
            math.floor(self.x), math.floor(self.y), math.ceil(self.right), math.ceil(self.bottom)
        )


@dataclass(frozen=True)
class Mapping:
    """Carries one place's coordinates into another's: scale first, then shift."""

    scale: float = 1
    dx: float = 0
    dy: float = 0

    def point(self, x: float, y: float) -> Point:
        return x * self.scale + self.dx, y * self.scale + self.dy

    def box(self, box: Box) -> Box:
        return Box(*self.point(box.x, box.y), box.width * self.scale, box.height * self.scale)

    def shapes(self, markup: str) -> str:
        return f'<g transform="translate({self.dx:.3f} {self.dy:.3f}) scale({self.scale:.5f})">{markup}</g>'

    def then(self, other: Mapping) -> Mapping:
        return Mapping(self.scale * other.scale, *other.point(self.dx, self.dy))

    def inverse(self) -> Mapping:
        return Mapping(1 / self.scale, -self.dx / self.scale, -self.dy / self.scale)


# What a scene's drawing covers, what every screen shows of it, and what the interface leaves free of that.
CANVAS = Box(-125, -146, *widgets.BACKDROP_SIZE)
SAFE = Box(0, 0, widgets.WIDTH, widgets.HEIGHT)
PLAYABLE = Box.between(SAFE.x, SAFE.y + widgets.COVERED_TOP, SAFE.right, SAFE.bottom - widgets.COVERED_BOTTOM)

POP_UP_SIZE = (660, 800)


def row(x: float, y: float, count: int, step: float) -> list[Point]:
    """Points side by side, centred on (x, y)."""
    return grid(x, y, count, 1, step)


def grid(
    x: float, y: float, columns: int, rows: int, step: float, row_step: float | None = None
) -> list[Point]:
    """Points in reading order, centred on (x, y)."""
    return [
        (x + (column - (columns - 1) / 2) * step, y + (line - (rows - 1) / 2) * (row_step or step))
        for line in range(rows)
        for column in range(columns)
    ]
