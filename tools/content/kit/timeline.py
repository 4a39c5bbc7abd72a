"""Builder for the timeline of a scene file (docs/scene-files.md)."""

from __future__ import annotations

from typing import Any

from .errors import ContentError

FRAMES_PER_SECOND = 30

_PROPERTIES = {"position", "scale", "rotation", "opacity", "color", "visible", "picture"}
_EASINGS = {"linear", "in", "out", "inOut", "back", "bounce", "hold"}

# (frame, value) or (frame, value, easing)
Key = tuple


class Timeline:
    """Tracks, named animations and frame events. The methods return the timeline, so they chain."""

    def __init__(self, frames: int | None = None) -> None:
        self._frames = frames
        self._animations: dict[str, tuple[int, int]] = {}
        self._tracks: dict[tuple[str, str], dict[int, Key]] = {}
        self._events: list[dict[str, Any]] = []

    def track(self, node: str, prop: str, *keys: Key) -> Timeline:
        """Adds keys to the track of a node's property; the node "" is the one the timeline runs on."""
        if prop not in _PROPERTIES:
            raise ContentError(f'track of "{node}": unknown property "{prop}"')
        for key in keys:
            if len(key) > 2 and key[2] not in _EASINGS:
                raise ContentError(f'track of "{node}": unknown easing "{key[2]}"')
            self._tracks.setdefault((node, prop), {})[key[0]] = key
        return self

    def animation(self, name: str, first: int, last: int) -> Timeline:
        """Names a range of frames."""
        if name in self._animations:
            raise ContentError(f'two animations are named "{name}"')
        self._animations[name] = (first, last)
        return self

    def append(self, name: str, tracks: dict[tuple[str, str], list[Key]]) -> Timeline:
        """Adds an animation after the others. Its keys, by (node, property), count frames from its start."""
        first = max((last + 1 for _, last in self._animations.values()), default=0)
        for (node, prop), keys in tracks.items():
            self.track(node, prop, *((first + frame, *rest) for frame, *rest in keys))
        return self.animation(name, first, first + max(key[0] for keys in tracks.values() for key in keys))

    def event(self, frame: int, name: str) -> Timeline:
        self._events.append({"frame": frame, "name": name})
        return self

    def to_json(self) -> dict[str, Any]:
        tracks = [
            {"node": node, "property": prop, "keys": [keys[frame] for frame in sorted(keys)]}
            for (node, prop), keys in self._tracks.items()
        ]
        data = {
            "frames": self._frames,
            "animations": self._animations,
            "tracks": tracks,
            "events": self._events,
        }
        return {key: value for key, value in data.items() if value}
