"""A whole room: its places and items, and the step that checks them and writes the files."""

from __future__ import annotations

from collections import Counter

import kit

from content.roomkit.animation import add_animation, loop_timeline
from content.roomkit.data_file import Story, data_file
from content.roomkit.geometry import POP_UP_SIZE, Box, Point
from content.roomkit.model import Combination, Item, Plan, When, several
from content.roomkit.places import Ending, MiniGame, Place, Scene
from content.roomkit.scripts import ScriptWriter, hint_ids
from content.roomkit.solver import Solver, steps_of
from content.roomkit.stage import Stage
from content.shared import draw as d
from content.shared import room_parts

_ITEM_SIDES = {"_i.png": 72, "_p.png": 440}
_ITEM_REACH = Box.around(0, 0, 1200)
# The closing dialog waits at least this long, so that a tap meant for the last puzzle doesn't skip a line.
_ENDING_PAUSE_SECONDS = 0.4


class Room(Plan):
    """`steps` is the number of hint steps, or their ids in order. The palette tints the interface.

    Play begins in `first_scene`.
    """

    def scene(self, name: str) -> Scene:
        return Scene(self, name)

    def pop_up(self, name: str, size: Point = POP_UP_SIZE, framed: bool = True) -> Place:
        """A pop-up with a view of its own, such as a drawer from above; open it with `Place.link`."""
        return Place(self, name, Box(0, 0, *size), framed)

    def go_round(self, scenes: list[str]) -> None:
        """Joins the scenes in a circle, by left and right arrows."""
        for index, name in enumerate(scenes):
            self.place(name).arrow("left", scenes[index - 1])
            self.place(name).arrow("right", scenes[(index + 1) % len(scenes)])

    def mini_game(self, name: str, size: Point = POP_UP_SIZE) -> MiniGame:
        return MiniGame(self, name, Box(0, 0, *size))

    def ending(self, name: str) -> Ending:
        self.end = Ending(self, name)
        return self.end

    def item(self, name: str, *shapes, keep: bool = False) -> Item:
        """The item NAME_i.png, drawn round the origin. One that is to `keep` stays in the bag when used."""
        self.items.append(Item(name, d.join(shapes), keep))
        return self.items[-1]

    def item_view(self, item: Item, name: str, size: Point = POP_UP_SIZE, framed: bool = True) -> Place:
        """The pop-up that opens in place of an item's large picture."""
        item.view = self.pop_up(name, size, framed)
        return item.view

    def combine(self, first: Item, second: Item, result: Item, step: int | str | None = None) -> None:
        """Two items make a third in the bag. The game keeps no fact of this, so nothing can depend on it."""
        self.combinations.append(Combination((first, second), result, step))

    def finish(self, story: Story | None = None) -> None:
        """Checks the room and adds its files to the bundle; with a story, also its data file."""
        self._close_won_games()
        self._check_sources()
        solver = Solver(self)
        self._check_whereabouts(solver)
        self._check_bag()
        stages = {place: Stage(place) for place in self.places.values()}
        ScriptWriter(self, stages, solver).write()
        for stage in stages.values():
            self._write_place(stage)
        for item in self.items:
            self._write_item(item)
        self.bundle.moments = {
            step: {
                node: when.holds(facts)
                for stage in stages.values()
                for node, when in stage.conditions.items()
            }
            for step, facts in solver.facts_at_step.items()
        }
        room_parts.add_bag_boxes(self.bundle, self.palette)
        self.bundle.rules = kit.RoomRules(
            self.steps, self._item_rules(), self.first_scene, self.end.name if self.end else ""
        )
        if story:
            self.bundle.json(f"{self.bundle.name}_sets", data_file(story, self.bundle.rules))

    def _close_won_games(self) -> None:
        for link in self.reactions():
            if link.go and (won := getattr(self.place(link.go), "won", None)):
                link.when &= When.of(until=won.outcome.fact)

    def _check_sources(self) -> None:
        """Every fact, item and step has exactly one source."""
        facts = Counter(fact for action in self.actions for fact in action.outcome.facts) + Counter(
            self.switches()
        )
        for place in self.places.values():
            used = [thing.when for thing in place.things if thing.place is place]
            used += [tap.deed.when for tap in place.taps]
            used += [When(action.needs) for action in self.actions if action.place is place]
            if unknown := sorted({fact for when in used for fact in when.facts} - set(facts)):
                raise kit.ContentError(f'{place.name}: nothing makes "{unknown[0]}" a fact')
        given = Counter(item.name for action in self.actions for item in several(action.outcome.gives))
        given += Counter(mix.result.name for mix in self.combinations)
        spent = Counter(step for move in [*self.actions, *self.combinations] for step in steps_of(move))
        if strangers := sorted(set(spent) - set(self.steps)):
            raise kit.ContentError(f"the room has no step {strangers[0]}")
        for kind, verb, names, counts in (
            ("item", "gives", [item.name for item in self.items], given),
            ("hint step", "spends", self.steps, spent),
            ("fact", "makes", facts, facts),
        ):
            for name in names:
                if counts[name] != 1:
                    who = "more than one deed" if counts[name] else "nothing"
                    raise kit.ContentError(f'{who} {verb} the {kind} "{name}"')

    def _check_bag(self) -> None:
        """Once its part is done, an item is used up or put somewhere: the bag holds only what is still of use."""
        for item in self.items:
            if not (self.uses_that_spend(item) or self.taken_or_combined(item)):
                raise kit.ContentError(
                    f'nothing takes the item "{item.name}" out of the bag when its part is done'
                )

    def _check_whereabouts(self, solver: Solver) -> None:
        """Nobody, nor what they wear or carry, shows in two places at once, or is left nowhere once shown, in
        any order of play that the solver tried.

        An item lies where it is taken from, and is then in the bag until its part is done; after that it may
        be gone, used up. The ending is left out: it comes after every other scene.
        """
        for journey in solver.journeys:
            before: dict[str, set[str]] = {}
            for earlier, facts in zip([frozenset(), *journey], journey):
                now = self._whereabouts(facts)
                facts_named = ", ".join(sorted(facts)) or "nothing"
                for who, where in now.items():
                    if len(where) > 1:
                        raise kit.ContentError(
                            f"{who} is in {' and '.join(sorted(where))} at once, after {facts_named}"
                        )
                for who, where in before.items():
                    if who not in now and who not in self._item_names():
                        raise kit.ContentError(
                            f"{who} is in {' and '.join(sorted(where))} until {', '.join(sorted(facts - earlier))},"
                            " and then nowhere"
                        )
                before = now

    def _item_names(self) -> set[str]:
        return {item.name for item in self.items}

    def _whereabouts(self, facts: frozenset[str]) -> dict[str, set[str]]:
        """The places of everybody and everything that is followed, "the bag" among them."""
        places: dict[str, set[str]] = {}
        for place in self.places.values():
            if place.outermost is self.end:
                continue
            for thing in place.things:
                if thing.place is place and not thing.is_prop and thing.when.holds(facts):
                    for who in thing.who:
                        places.setdefault(who, set()).add(place.outermost.name)
        for item in self.items:
            if self._is_in_the_bag(item, facts):
                places.setdefault(item.name, set()).add("the bag")
        return places

    def _is_in_the_bag(self, item: Item, facts: frozenset[str]) -> bool:
        """Whether an item is in the bag. One that is combined can't be followed, since the game keeps no fact
        of combining."""
        if item.taken not in facts or any(item in (*mix.parts, mix.result) for mix in self.combinations):
            return False
        if any(
            action.outcome.fact in facts for action in self.actions if item in several(action.outcome.takes)
        ):
            return False
        last_uses = self.uses_that_spend(item)
        return not (last_uses and last_uses <= facts)

    def _write_place(self, stage: Stage) -> None:
        name = stage.place.name
        loops = loop_timeline(stage)
        if loops:
            self.bundle.scene(f"{name}_loops", kit.root(""), loops)
        root = stage.root(f"{name}_loops" if loops else None)
        if stage.place is self.end:
            add_animation(stage, "opening", self.end.opening, pause=_ENDING_PAUSE_SECONDS)
            root.add(room_parts.dialog_panel(self.bundle, self.palette))
            if self.end.last_picture:
                root.add(room_parts.end_animation(self.bundle, self.palette, self.end.last_picture))
        self.bundle.scene(name, root, stage.timeline)

    def _write_item(self, item: Item) -> None:
        ink = self.bundle.ink(kit.svg(*_ITEM_REACH[2:], item.art, view=_ITEM_REACH))
        if not ink:
            raise kit.ContentError(f'the item "{item.name}" draws nothing near the origin')
        box = Box.between(*ink.solid)
        x, y = box.centre
        view = Box.around(x + _ITEM_REACH.x, y + _ITEM_REACH.y, 1.1 * max(box[2:]))
        for ending, side in _ITEM_SIDES.items():
            self.bundle.frame(f"img/items/{item.name}{ending}", kit.svg(side, side, item.art, view=view))

    def _item_rules(self) -> dict[str, dict]:
        rules = {item.file: {"pop": [item.view.name]} for item in self.items if item.view}
        for mix in self.combinations:
            for item, partner in (mix.parts, mix.parts[::-1]):
                if "combine" in rules.setdefault(item.file, {}):
                    raise kit.ContentError(f'the item "{item.name}" can combine with one partner only')
                rules[item.file] |= {"combine": [partner.file], "combineItem": [mix.result.file]}
                if mix.step:
                    rules[item.file]["hints"] = hint_ids(mix.step)
        return rules
