"""Turns motions into timeline tracks.

The game saves which nodes are shown, but not where a timeline left them. So every animation puts its nodes
back at its last frame, and whatever is to last is a thing that comes or goes with a fact.
"""

from collections.abc import Collection

import kit
from kit.timeline import FRAMES_PER_SECOND

from content.roomkit.model import Play, Thing
from content.roomkit.motion import REST, Motion, through
from content.roomkit.stage import Stage

_FADE_SECONDS = 0.22
_PROP_FADE_SECONDS = 0.12
# All loops of a place share one timeline of this length; each is timed to fit it a whole number of times.
_LOOP_FRAMES = 12 * FRAMES_PER_SECOND

Tracks = dict[tuple[str, str], list[tuple]]


def _frame(seconds: float) -> int:
    return round(seconds * FRAMES_PER_SECOND)


def _converted(name: str, value, node: kit.Node, scale: float):
    if name == "shift":
        x, y = node.keys.get("position", (0, 0))
        return round(x + value[0] * scale, 2), round(y - value[1] * scale, 2)
    return round(value * 255) if name == "opacity" else value


def _tracks(motion: Motion, node: kit.Node, scale: float, rest_at: int | None = None) -> Tracks:
    tracks = {}
    for name, keys in motion.tracks.items():
        framed = [(0, keys[0][1], "hold"), *((_frame(time), value, easing) for time, value, easing in keys)]
        if rest_at is not None:
            framed[-1:] = [(*framed[-1][:2], "hold"), (rest_at, REST[name], "hold")]
        tracks[node.name, "position" if name == "shift" else name] = [
            (frame, _converted(name, value, node, scale), easing) for frame, value, easing in framed
        ]
    return tracks


def _fade(start: float, first: float, last: float, seconds: float = _FADE_SECONDS) -> Motion:
    return through("opacity", [first, last], seconds, "linear").delayed(start)


def add_animation(
    stage: Stage,
    name: str,
    play: Play,
    coming: Collection[Thing] = (),
    going: Collection[Thing] = (),
    pause: float = 0,
    shielded: bool = False,
) -> None:
    """Plays the motions, then fades in the things that come and fades out those that go.

    A thing that comes with a motion of its own is there from that motion's start. While a `shielded`
    animation plays, nothing in the place can be touched: a lock can't be solved again, nor its pop-up closed.
    """
    motions = {thing: motion.delayed(pause) for thing, motion in play.items()}
    change = max((motion.end for thing, motion in motions.items() if thing not in coming), default=pause)
    for thing in [*coming, *going, *(thing for thing in play if thing.is_prop)]:
        own = motions.get(thing)
        if own and "opacity" in own.tracks:
            continue
        if thing.is_prop:
            fade = _fade(own.start, 0, 1, _PROP_FADE_SECONDS) + _fade(own.end, 1, 0, _PROP_FADE_SECONDS)
        elif thing in coming:
            fade = _fade(own.start if own else change, 0, 1)
        else:
            # A little after what replaces it, or the backdrop would show through both.
            fade = _fade(change + (_FADE_SECONDS / 2 if coming else 0), 1, 0)
        motions[thing] = own + fade if own else fade

    last = _frame(max((motion.end for motion in motions.values()), default=pause)) + 1
    tracks: Tracks = {(stage.shield.name, "visible"): [(0, shielded), (last, False)]}
    for thing, motion in motions.items():
        if thing not in stage.shown:
            raise kit.ContentError(
                f'{stage.place.name}: "{name}" moves a thing that is unnamed or not in view'
            )
        shown = stage.shown[thing]
        tracks |= _tracks(motion, shown.node, shown.scale, last)
        if thing.is_prop or thing in coming:
            tracks[shown.node.name, "visible"] = [(0, True), (last, not thing.is_prop)]
        elif thing in going:
            tracks[shown.node.name, "visible"] = [(last, False)]
    stage.timeline.append(name, tracks)


def loop_timeline(stage: Stage) -> kit.Timeline | None:
    """The timeline of everything in the place that never stops moving."""
    loops = {thing: shown for thing, shown in stage.shown.items() if thing.loop}
    timeline = kit.Timeline(_LOOP_FRAMES)
    for thing, shown in loops.items():
        count = max(1, round(_LOOP_FRAMES / _frame(thing.loop.end)))
        period = _LOOP_FRAMES / count
        for (node, name), keys in _tracks(thing.loop, shown.mover, shown.scale).items():
            for turn in range(count):
                # A round ends one frame early, so that its last key is not the next round's first.
                start, end = round(turn * period), round((turn + 1) * period) - 1
                placed = [
                    (start + round(frame / _frame(thing.loop.end) * (end - start)), *rest)
                    for frame, *rest in keys
                ]
                timeline.track(node, name, *placed[:-1], (*placed[-1][:2], "hold"))
    return timeline if loops else None
