"""What a room is made of. A room's progress is a set of *facts*; everything on show follows from them."""

from __future__ import annotations

from collections.abc import Iterable
from dataclasses import dataclass, field
from typing import TYPE_CHECKING

import kit

from content.roomkit.geometry import Box, Point
from content.roomkit.motion import Motion

if TYPE_CHECKING:
    from content.roomkit.locks import Face
    from content.roomkit.places import Place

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
    view: Place | None = None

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

    place: Place
    name: str | None
    markup: str
    when: When = When()
    shared: bool = True
    pivot: Point | None = None
    loop: Motion | None = None
    is_prop: bool = False
    node: kit.Node | None = None
    # A person or an animal, who can be in one scene at a time.
    who: str | None = None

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
    go: Place | str | None = None
    close: bool = False

    @property
    def facts(self) -> frozenset[str]:
        return frozenset([self.fact, *(item.taken for item in several(self.gives))])


@dataclass(eq=False)
class Action:
    """A way to an outcome: a tap, a lock or a mini-game. `script` is filled in when the room is finished."""

    place: Place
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

    place: Place
    when: When
    play: Play = field(default_factory=dict)
    sound: str | None = None
    tip: str | None = None
    go: Place | str | None = None
    switch: tuple[str, bool] | None = None
    script: dict = field(default_factory=dict)


@dataclass(eq=False)
class Tap:
    """An unseen target. `name` is its node's whole name."""

    name: str
    area: Area
    deed: Action | Reaction


@dataclass(eq=False)
class Lock:
    face: Face
    thing: Thing
    actions: dict[str, Action]  # by the engine's form of the password
    many: bool


@dataclass(eq=False)
class Combination:
    parts: tuple[Item, Item]
    result: Item
    step: int | str | None
