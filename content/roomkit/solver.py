"""Plays a room on paper, to prove that no order of play leaves it unsolvable.

It plays once in the order of the hints, and then once for each deed, putting that deed off for as long as
anything else can be done. That finds whatever can be used up, shut away or left behind too early.
"""

from __future__ import annotations

from collections import defaultdict
from dataclasses import dataclass, field

import kit

from content.roomkit.model import Action, Combination, Item, Plan, Reaction, When, several
from content.roomkit.places import Ending, Place, Scene

# A reaction among the moves is a link to a scene from which there is no way back.
Move = Action | Combination | Reaction


def steps_of(move: Move) -> list[str]:
    if isinstance(move, Reaction):
        return []
    return [str(step) for step in several(move.outcome.step if isinstance(move, Action) else move.step)]


def _label(move: Move) -> str:
    if isinstance(move, Reaction):
        return f"leaving {move.place.name}"
    return f'"{move.outcome.fact}"' if isinstance(move, Action) else f'making "{move.result.name}"'


@dataclass
class _Game:
    room: Plan
    scene: Place
    facts: set[str] = field(default_factory=set)
    bag: set[Item] = field(default_factory=set)
    spent: list[str] = field(default_factory=list)
    switches: set[str] = field(default_factory=set)  # those that the player has been able to set

    def allows(self, when: When) -> bool:
        return when.after <= self.facts | self.switches and not when.until & self.facts

    def _reactions(self, place: Place) -> list[Reaction]:
        return [
            tap.deed for tap in place.taps if isinstance(tap.deed, Reaction) and self.allows(tap.deed.when)
        ]

    def _reach(self, start: Place, avoid: set[Place] = frozenset()) -> list[Place]:
        found = [start]
        for place in found:
            for target in (self.room.place(link.go) for link in self._reactions(place) if link.go):
                if target not in found and target not in avoid:
                    found.append(target)
        return found

    def moves(self) -> list[Move]:
        scenes = [place for place in self._reach(self.scene) if isinstance(place, Scene)]
        one_way = {scene for scene in scenes if self.scene not in self._reach(scene)}
        places = self._reach(self.scene, one_way)
        places += [place for item in self.bag if item.view for place in self._reach(item.view, one_way)]
        reactions = [
            reaction
            for place in self.room.places.values()
            if place in places
            for reaction in self._reactions(place)
        ]
        if new_switches := {reaction.switch[0] for reaction in reactions if reaction.switch} - self.switches:
            self.switches |= new_switches
            return self.moves()
        return [
            *(action for action in self.room.actions if action.place in places and self._can_do(action)),
            *(mix for mix in self.room.combinations if set(mix.parts) <= self.bag),
            *(link for link in reactions if link.go and self.room.place(link.go) in one_way),
        ]

    def _can_do(self, action: Action) -> bool:
        return self.allows(action.when & When(action.needs)) and (not action.uses or action.uses in self.bag)

    def destination(self, move: Move) -> Place | None:
        go = move.outcome.go if isinstance(move, Action) else getattr(move, "go", None)
        return self.room.place(go) if go else None

    def make(self, move: Move) -> None:
        self.spent += steps_of(move)
        if isinstance(move, Combination):
            self.bag = self.bag - set(move.parts) | {move.result}
        if isinstance(move, Action):
            self.facts |= move.outcome.facts
            self.bag = self.bag - set(several(move.outcome.takes)) | set(several(move.outcome.gives))
            last_uses = self.room.uses_that_spend(move.uses)
            if last_uses and last_uses <= self.facts:
                self.bag.discard(move.uses)
        if isinstance(self.destination(move), Scene):
            self.scene = self.destination(move)


class Solver:
    """Raises a `ContentError` for a room that can get stuck, and notes the facts each action can meet."""

    def __init__(self, room: Plan) -> None:
        self._room = room
        self.facts_before: dict[Action, set[frozenset[str]]] = defaultdict(set)
        # In the order of the hints: the facts just before the deed that spends each step, and at the "end".
        self.facts_at_step: dict[str, frozenset[str]] = {}
        # Each order of play that was tried, as the facts from one deed to the next, up to the ending.
        self.journeys: list[list[frozenset[str]]] = []
        made = self._play(None)
        for move in [*room.actions, *room.combinations]:
            if move not in made:
                raise kit.ContentError(f"{_label(move)} can never be done")
        for move in made:
            self._play(move)

    def _play(self, put_off: Move | None) -> list[Move]:
        game = _Game(self._room, self._room.place(self._room.first_scene))
        made = []
        journey = [frozenset()]
        while not isinstance(game.scene, Ending) and (moves := [m for m in game.moves() if m not in made]):
            move = min(
                moves,
                key=lambda move: (
                    isinstance(game.destination(move), Ending),
                    move is put_off,
                    self._urgency(move),
                ),
            )
            if isinstance(move, Action):
                self.facts_before[move].add(frozenset(game.facts))
            if not put_off:
                self.facts_at_step |= dict.fromkeys(steps_of(move), frozenset(game.facts))
            game.make(move)
            made.append(move)
            if not isinstance(game.scene, Ending) and game.facts != journey[-1]:
                journey.append(frozenset(game.facts))
        self.journeys.append(journey)
        self._judge(game, put_off)
        self.facts_at_step.setdefault("end", frozenset(game.facts))
        return made

    def _urgency(self, move: Move) -> int:
        if isinstance(move, Reaction):
            return len(self._room.steps)
        return min(map(self._room.steps.index, steps_of(move)), default=-1)

    def _judge(self, game: _Game, put_off: Move | None) -> None:
        way = f"when {_label(put_off)} is left for last" if put_off else "in the order of the hints"
        missed = [step for step in self._room.steps if step not in game.spent]
        if missed:
            raise kit.ContentError(f"{way}, step {missed[0]} can't be done (steps left: {', '.join(missed)})")
        if self._room.end and not isinstance(game.scene, Ending):
            raise kit.ContentError(f"{way}, the ending can't be reached")
        for expected, actual in zip(self._room.steps, game.spent):
            if not put_off and expected != actual:
                raise kit.ContentError(
                    f"step {expected} can't be done before step {actual}, but its hint is first"
                )
