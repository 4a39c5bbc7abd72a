"""Scenes, close-ups and pop-ups: where a room's author draws things and says what tapping them does."""

from __future__ import annotations

import kit

from content.roomkit import chrome
from content.roomkit.geometry import CANVAS, POP_UP_SIZE, Box, Mapping, Point
from content.roomkit.locks import Face
from content.roomkit.model import (
    Action,
    Area,
    Facts,
    Item,
    Lock,
    Outcome,
    Play,
    Plan,
    Reaction,
    Site,
    Tap,
    Thing,
    When,
    several,
)
from content.roomkit.motion import Motion, shake, slide
from content.shared import draw as d
from content.shared import widgets

# The player sees the right code for a moment before the lock gives way.
_SOLVED_PAUSE_SECONDS = 0.3


def _names(who: str | Item | tuple) -> tuple[str, ...]:
    return tuple(getattr(one, "name", one) for one in several(who))


class Place(Site):
    """One scene file. A scene and its close-ups share their things: each shows what falls in its window.

    `after` and `until` take a fact or several: the thing or tap is there once all of `after` are true and
    for as long as none of `until` is. An *area* is a `Box`, an (x, y, width, height) or a thing.
    """

    # Drawing

    def draw(
        self,
        *shapes,
        after: Facts = (),
        until: Facts = (),
        shared: bool = True,
        loop: Motion | None = None,
        pivot: Point | None = None,
        who: str | Item | tuple = (),
    ) -> Thing:
        """Draws over all that is there so far. What is not `shared` shows in this place alone.

        `who` names the person or animal drawn, and each thing drawn on them that they wear, carry or lie on; or
        a thing alone, lying about, which may be an item put down. None of them may show in two scenes at once,
        an item in the bag may show nowhere else, and once shown, none may be left nowhere.
        """
        thing = Thing(self, None, d.join(shapes), When.of(after, until), shared, pivot, loop, who=_names(who))
        return self._add(thing)

    def thing(self, name: str, *shapes, **options) -> Thing:
        """Like `draw`, but as the node PLACE_NAME, which can be moved and ringed in a hint picture."""
        thing = self.draw(*shapes, **options)
        thing.name = name
        return thing

    def prop(self, name: str, *shapes, pivot: Point | None = None) -> Thing:
        """A thing that is only seen while a motion plays on it, such as the key turning in its lock."""
        return self._add(Thing(self, name, d.join(shapes), shared=False, pivot=pivot, is_prop=True))

    def add(self, node: kit.Node, after: Facts = (), until: Facts = ()) -> Thing:
        """Adds a node of your own making, under its own name. `point` gives positions for it."""
        return self._add(Thing(self, node.name, "", When.of(after, until), shared=False, node=node))

    def caption(self, node_name: str, box: Box, size: int = 34, color: str = d.WHITE, **when) -> Thing:
        """A text widget of exactly this name, for the room's class to fill in the player's language."""
        box = Box(*box)
        return self.add(widgets.label(node_name, self.point(*box.centre), box[2:], size, color), **when)

    # Getting about

    def close_up(
        self,
        name: str,
        area: Box,
        size: Point = POP_UP_SIZE,
        tap: Area | None = None,
        after: Facts = (),
        until: Facts = (),
    ) -> Place:
        """A pop-up that magnifies `area`, opened by the node to_NAME over that area (or over `tap`).

        It has its own coordinates, from (0, 0) to `size`. What is drawn there also shows here, shrunk.
        """
        area = Box(*area)
        scale = max(area.width / size[0], area.height / size[1])
        seen = Box.around(*area.centre, size[0] * scale, size[1] * scale)
        close_up = Place(self.room, name, Box(0, 0, *size))
        close_up.outermost = self.outermost
        close_up.to_outermost = Mapping(scale, seen.x, seen.y).then(self.to_outermost)
        close_up.things = self.things
        self.link(close_up, tap or area, after=after, until=until)
        return close_up

    def link(
        self,
        target: Place | str,
        area: Area,
        name: str | None = None,
        after: Facts = (),
        until: Facts = (),
        sound: str | None = None,
        play: Play | None = None,
    ) -> None:
        """Leads to a scene, pop-up or mini-game. The node is to_TARGET, or PLACE_NAME when named."""
        node_name = f"{self.name}_{name}" if name else f"to_{getattr(target, 'name', target)}"
        self.taps.append(
            Tap(node_name, area, Reaction(self, When.of(after, until), play or {}, sound, go=target))
        )

    # Doing

    def act(
        self,
        fact: str,
        area: Area,
        uses: Item | None = None,
        after: Facts = (),
        until: Facts = (),
        needs: Facts = (),
        miss: Play | None = None,
        miss_sound: str | None = "locked.mp3",
        miss_tip: str | None = None,
        **outcome,
    ) -> None:
        """A tap, the node PLACE_FACT, that works once. The other keywords are those of `Outcome`.

        With `uses` that item must be selected; it leaves the bag with its last use. Without it, or while
        a fact of `needs` is missing, the tap only plays `miss` and `miss_sound` and shows `miss_tip`.
        """
        action = self._action(Outcome(fact, **outcome), When.of(after, until))
        action.uses, action.needs = uses, frozenset(several(needs))
        action.miss, action.miss_sound, action.miss_tip = miss or {}, miss_sound, miss_tip
        self.taps.append(Tap(f"{self.name}_{fact}", area, action))

    def take(
        self,
        item: Item,
        *shapes,
        after: Facts = (),
        until: Facts = (),
        shared: bool = True,
        area: Area | None = None,
        **outcome,
    ) -> Thing:
        """Draws an item lying here; the node PLACE_ITEM picks it up, which makes `item.taken` a fact."""
        thing = self.thing(
            item.name, *shapes, after=after, until=(*several(until), item.taken), shared=shared, who=item
        )
        outcome.setdefault("play", {thing: slide(0, -24, 0.12, "out")})
        action = self._action(Outcome(item.taken, gives=item, **outcome), When.of(after, until))
        self.taps.append(Tap(f"{self.name}_{item.name}", area or thing, action))
        return thing

    def react(
        self,
        name: str,
        area: Area,
        play: Play | None = None,
        sound: str | None = None,
        tip: str | None = None,
        after: Facts = (),
        until: Facts = (),
    ) -> None:
        """A tap, the node PLACE_NAME, that answers every time and changes nothing."""
        reaction = Reaction(self, When.of(after, until), play or {}, sound, tip)
        self.taps.append(Tap(f"{self.name}_{name}", area, reaction))

    def locked(self, thing: Thing, sound: str = "locked.mp3") -> None:
        """Makes a named thing rattle when tapped, for as long as it is there."""
        self.taps.append(
            Tap(f"{self.name}_{thing.name}", thing, Reaction(self, thing.when, {thing: shake()}, sound))
        )

    def switch(
        self, fact: str, area: Area, after: Facts = (), until: Facts = (), sound: str = "switch.mp3"
    ) -> None:
        """A fact that can be undone: the node PLACE_FACT_on sets it and PLACE_FACT_off clears it."""
        for suffix, state, when in (("on", True, When.of(until=fact)), ("off", False, When.of(after=fact))):
            reaction = Reaction(self, when & When.of(after, until), sound=sound, switch=(fact, state))
            self.taps.append(Tap(f"{self.name}_{fact}_{suffix}", area, reaction))

    def lock(
        self,
        face: Face,
        password,
        fact: str,
        after: Facts = (),
        until: Facts = (),
        stays: bool = False,
        **outcome,
    ) -> Thing:
        """A code panel: the node PLACE_lock, with the buttons PLACE_b0, PLACE_b1 and so on.

        Once solved it vanishes, or, when it `stays`, shows the solution until a fact of `until`.
        """
        thing = self._lock(
            face,
            {face.encode(password): Outcome(fact, **outcome)},
            False,
            When.of(after, (*several(until), fact)),
        )
        if stays:
            self.draw(face.still(password), after=(*several(after), fact), until=until)
        return thing

    def multi_lock(self, face: Face, outcomes: dict, after: Facts = (), until: Facts = ()) -> Thing:
        """A code panel that takes several passwords, each once; `outcomes` maps password to `Outcome`."""
        if not face.takes_many:
            raise kit.ContentError(f"{self.name}: a lock with several passwords needs a confirm button")
        encoded = {face.encode(password): outcome for password, outcome in outcomes.items()}
        return self._lock(face, encoded, True, When.of(after, until))

    def _lock(self, face: Face, outcomes: dict[str, Outcome], many: bool, when: When) -> Thing:
        if self.code_lock:
            raise kit.ContentError(f"{self.name} has two locks, but the game remembers one input for a place")
        actions = {password: self._action(outcome, when) for password, outcome in outcomes.items()}
        for action in actions.values():
            action.pause = _SOLVED_PAUSE_SECONDS
            if many or not face.confirm:  # the game only cheers for a single, confirmed password
                action.outcome.sound = ["openqita.mp3", *several(action.outcome.sound)]
        thing = self._add(Thing(self, "lock", face.still(), when, node=kit.node(f"{self.name}_lock")))
        self.code_lock = Lock(face, thing, actions, many)
        return thing

    def _action(self, outcome: Outcome, when: When) -> Action:
        action = Action(self, outcome, when & When.of(until=outcome.fact))
        self.room.actions.append(action)
        return action

    def _add(self, thing: Thing) -> Thing:
        self.things.append(thing)
        return thing


class Scene(Place):
    """A place that fills the screen, drawn on `CANVAS`. The game saves which scene the player is in."""

    opened_by = "scene"

    def __init__(self, room: Plan, name: str) -> None:
        super().__init__(room, name, CANVAS, framed=False)
        self.arrows: list[Thing] = []

    def arrow(
        self,
        direction: str,
        target: Place | str,
        after: Facts = (),
        until: Facts = (),
        at: Point | None = None,
    ) -> None:
        """An arrow button, the node PLACE_DIRECTION: "left", "right", "back" or "up"."""
        markup, box = chrome.arrow(direction, self.room.palette.accent, at)
        self.arrows.append(Thing(self, direction, markup, When.of(after, until), shared=False))
        self.link(target, box, direction, after, until)


class MiniGame(Place):
    """A pop-up whose nodes (see `add`) the room's class brings to life."""

    opened_by = "minigame"

    def __init__(self, room: Plan, name: str, window: Box) -> None:
        super().__init__(room, name, window)
        self.won: Action | None = None

    def win(self, fact: str, **outcome) -> dict:
        """The success script, for the custom property of the node that the class reads it from.

        It closes the game, and the links that open the game vanish, so it can't run twice.
        """
        self.won = self._action(Outcome(fact, close=True, **outcome), When())
        return self.won.script


class Ending(Scene):
    """The scene in which the closing dialog is told. An outcome leads here with `go`."""

    def __init__(self, room: Plan, name: str) -> None:
        super().__init__(room, name)
        self.opening: Play = {}
        self.last_picture: str | None = None

    def begin_with(self, play: Play) -> None:
        """Motions that play once, before the dialog takes taps."""
        self.opening = play

    def epilogue(self, *shapes) -> None:
        """A photograph of (25, 317) to (725, 1017), shown after the dialog over the caption "info8"."""
        self.last_picture = d.join(shapes)
