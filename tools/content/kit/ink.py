"""Measures where SVG documents draw, remembering the results from build to build."""

import hashlib
from typing import NamedTuple

from . import raster

_SOLID_ALPHA = 128


class Ink(NamedTuple):
    """Bounds in pixels, each (left, top, right, bottom): of everything, and without shadows and glow."""

    faint: tuple[int, int, int, int]
    solid: tuple[int, int, int, int]


class InkMeter:
    """Starts from the `used` measurements of the last build."""

    def __init__(self, known: dict[str, list | None]) -> None:
        self._known = known
        self.used: dict[str, list | None] = {}

    def measure(self, document: str) -> Ink | None:
        """None for a document that draws nothing."""
        digest = hashlib.sha256(document.encode()).hexdigest()
        if digest not in self._known:
            alpha = raster.render(document).getchannel("A")
            faint = alpha.getbbox()
            solid = alpha.point(lambda value: value >= _SOLID_ALPHA).getbbox()
            self._known[digest] = faint and [faint, solid or faint]
        bounds = self.used[digest] = self._known[digest]
        return bounds and Ink(*map(tuple, bounds))
