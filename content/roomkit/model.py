"""What a room is made of. A room's progress is a set of *facts*; everything on show follows from them.

The kit's other modules build on these: `places` and `room` fill them in, the rest read them.
"""

from __future__ import annotations

from collections.abc import Iterable
from dataclasses import dataclass, field
from typing import Protocol

import kit

from content.roomkit.geometry import Box, Mapping, Point
from content.roomkit.motion import Motion
from content.shared.room_parts import Palette

Facts = str | Iterable[str]


def several(value) -> tuple:
    """One value, a list or tuple of them, or None, as a tuple."""
    if value is None:
        return ()
    return tuple(value) if isinstance(value, (list, tuple, set, frozenset)) else (value,)


@dataclass(frozen=True)
class When:
    """Holds once all of `after` are facts, for as long as none of `until` is."""

    after: frozenset[str] = frozenset()
    until: frozenset[str] = frozenset()

    @classmethod
    def of(cls, after: Facts = (), until: Facts = ()) -> When:
        return cls(frozenset(several(after)), frozenset(several(until)))

    @property
    def facts(self) -> frozenset[str]:
        return self.after | self.until

    def holds(self, facts: set[str] | frozenset[str]) -> bool:
        return self.after <= facts and not self.until & facts

    def __and__(self, other: When) -> When:
        return When(self.after | other.after, self.until | other.until)


@dataclass(eq=False)
class Item:
    """Something for the bag. `art` is drawn round the origin, at any size."""

    name: str
    art: str
    keep: bool = False
    view: Site | None = None

    @property
    def file(self) -> str:
        return f"{self.name}_i.png"

    @property
    def taken(self) -> str:
        """The fact that the player has picked the item up, whether or not it is still in the bag."""
        return f"{self.name}_taken"


@dataclass(eq=False)
class Thing:
    """A drawing in its place's coordinates. In its own place, `node` stands in for the drawing when given."""

    place: Site
    name: str | None
    markup: str
    when: When = When()
    shared: bool = True
    pivot: Point | None = None
    loop: Motion | None = None
    is_prop: bool = False
    node: kit.Node | None = None
    # A person or an animal, and what they wear or carry, or such a thing alone: each is in one scene at a time.
    who: tuple[str, ...] = ()

    @property
    def is_scenery(self) -> bool:
        return not (self.name or self.when.facts or self.loop)


Area = Box | tuple[float, float, float, float] | Thing
Play = dict[Thing, Motion]


@dataclass(eq=False)
class Outcome:
    """What happens, once, when the player does or solves something.

    `fact` becomes true and the hint `step` is spent. `gives` and `takes` are items for and from the bag.
    `play` and `sound` come first. Afterwards the player may `go` to a place, or the pop-up may `close`.
    """

    fact: str
    step: int | str | list | None = None
    gives: Item | list[Item] | None = None
    takes: Item | list[Item] | None = None
    sound: str | list[str] | None = None
    play: Play = field(default_factory=dict)
    go: Site | str | None = None
    close: bool = False

    @property
    def facts(self) -> frozenset[str]:
        return frozenset([self.fact, *(item.taken for item in several(self.gives))])


@dataclass(eq=False)
class Action:
    """A way to an outcome: a tap, a lock or a mini-game. `script` is filled in when the room is finished."""

    place: Site
    outcome: Outcome
    when: When
    uses: Item | None = None
    needs: frozenset[str] = frozenset()
    miss: Play = field(default_factory=dict)
    miss_sound: str | None = None
    miss_tip: str | None = None
    pause: float = 0
    script: dict = field(default_factory=dict)


@dataclass(eq=False)
class Reaction:
    """What a repeatable tap does. It may set or clear a switch, but gives nothing."""

    place: Site
    when: When
    play: Play = field(default_factory=dict)
    sound: str | None = None
    tip: str | None = None
    go: Site | str | None = None
    switch: tuple[str, bool] | None = None
    script: dict = field(default_factory=dict)


@dataclass(eq=False)
class Tap:
    """An unseen target. `name` is its node's whole name."""

    name: str
    area: Area
    deed: Action | Reaction


class Face(Protocol):
    """The look and the buttons of a code panel, as the game compares its input. `locks` has one of each kind."""

    confirm: Point | None

    @property
    def takes_many(self) -> bool:
        """Whether the panel can take several passwords."""

    def encode(self, password) -> str:
        """The password as the game compares it."""

    def still(self, password=None) -> str:
        """A drawing of the face as it starts, or as it shows the password."""

    def panel(self, parts):
        """Its nodes, and the keys of the game's panel, for the scene file of one place."""


@dataclass(eq=False)
class Lock:
    """A place's code panel: its face, the thing that stands for it, and the deed of each password."""

    face: Face
    thing: Thing
    actions: dict[str, Action]  # by the engine's form of the password
    many: bool


@dataclass(eq=False)
class Combination:
    parts: tuple[Item, Item]
    result: Item
    step: int | str | None


class Site:
    """One scene file as the kit reads it: a window on a drawing, its things and its taps.

    A close-up shares its `things` with its `outermost` place, the scene or pop-up that it lies in, and
    `to_outermost` carries its coordinates there. `places.Place` has the calls that fill it in.
    """

    # The script key that opens a place of this kind.
    opened_by = "pop"

    def __init__(self, room: Plan, name: str, window: Box, framed: bool = True) -> None:
        self.room = room
        self.name = name
        self.window = window
        self.framed = framed
        self.outermost = self
        self.to_outermost = Mapping()
        self.things: list[Thing] = []
        self.taps: list[Tap] = []
        self.code_lock: Lock | None = None
        room.register(self)

    def point(self, x: float, y: float) -> Point:
        """A point of the drawing as the position of a node."""
        return self.window.node_point(x, y)


class Plan:
    """A room as the kit reads it: its places, items, deeds and hint steps. `room.Room` fills it in."""

    def __init__(
        self, bundle: kit.Bundle, palette: Palette, steps: int | Iterable[int | str], first_scene: str = "s00"
    ) -> None:
        self.bundle = bundle
        self.steps = [str(step) for step in (range(1, steps + 1) if isinstance(steps, int) else steps)]
        self.first_scene = first_scene
        self.palette = palette
        self.places: dict[str, Site] = {}
        self.items: list[Item] = []
        self.actions: list[Action] = []
        self.combinations: list[Combination] = []
        self.end: Site | None = None

    def register(self, place: Site) -> None:
        if self.places.setdefault(place.name, place) is not place:
            raise kit.ContentError(f'two places are named "{place.name}"')

    def place(self, place: Site | str) -> Site:
        if isinstance(place, str) and place not in self.places:
            raise kit.ContentError(f'there is no place "{place}"')
        return self.places[place] if isinstance(place, str) else place

    def reactions(self) -> list[Reaction]:
        return [
            tap.deed for place in self.places.values() for tap in place.taps if isinstance(tap.deed, Reaction)
        ]

    def switches(self) -> set[str]:
        return {reaction.switch[0] for reaction in self.reactions() if reaction.switch}

    def taken_or_combined(self, item: Item) -> bool:
        """Whether a deed takes the item out of the bag, or it is combined into another."""
        return any(item in mix.parts for mix in self.combinations) or any(
            item in several(action.outcome.takes) for action in self.actions
        )

    def uses_that_spend(self, item: Item | None) -> set[str]:
        """The facts that, once all are true, take an item out of the bag; none if it leaves another way."""
        if not item or item.keep or self.taken_or_combined(item):
            return set()
        return {action.outcome.fact for action in self.actions if action.uses is item}
