"""Writes the panel scripts: for each deed, its gate, its animation and all that follows from its facts.

A deed changes nothing until its animation is over, and then everything in one run. So a player who quits at
any moment has either done it wholly or not at all. The game's own fades would save half, and are not used.
"""

from __future__ import annotations

from collections import defaultdict

from content.roomkit.animation import add_animation
from content.roomkit.locks import WRONG_ANIMATION
from content.roomkit.model import Action, Lock, Plan, Reaction, Tap, Thing, When, several
from content.roomkit.motion import shake
from content.roomkit.places import Place
from content.roomkit.solver import Solver
from content.roomkit.stage import Stage

# A script has one group of keys for each place whose nodes it shows or hides.
_GROUP_SUFFIXES = ["", *map(str, range(2, 16))]

# From place to the nodes to "show" and to "hide" there.
Changes = dict[str, dict[str, list[str]]]


def hint_ids(step) -> list[str]:
    return [f"{kind}_{one}" for one in several(step) for kind in ("hint", "answer")]


def _visibility_scripts(changes: Changes) -> list[dict]:
    scripts = []
    for index, (place, nodes) in enumerate(changes.items()):
        suffix = _GROUP_SUFFIXES[index % len(_GROUP_SUFFIXES)]
        if not suffix:
            scripts.append({})
        for verb, names in nodes.items():
            scripts[-1] |= {f"{verb}InScene{suffix}": [place], f"{verb}NodeInScene{suffix}": names}
    return scripts


def _add_branch(script: dict, facts: list[str], branch: dict) -> None:
    """Has a script also run `branch` when all the facts are true."""
    key = f"multirequire{sum(key.startswith('multirequire') for key in script) // 2}"
    script[key] = facts[:1]
    script[f"{key}_callback"] = ({"required": facts[1:]} if facts[1:] else {}) | branch


def _put(script: dict, key: str, values) -> None:
    if values := list(several(values)):
        script[key] = script.get(key, []) + values


class ScriptWriter:
    def __init__(self, room: Plan, stages: dict[Place, Stage], solver: Solver) -> None:
        self._room = room
        self._stages = stages
        self._solver = solver

    def write(self) -> None:
        for action in self._room.actions:
            self._write_action(action)
        for place in self._stages:
            for tap in place.taps:
                if isinstance(tap.deed, Reaction):
                    self._write_reaction(tap)
            if place.code_lock:
                self._write_lock(place.code_lock)

    def _write_action(self, action: Action) -> None:
        script, outcome, stage = action.script, action.outcome, self._stages[action.place]
        self._write_gate(action)
        coming, going = self._coming_and_going(action)
        if outcome.play or coming or going or action.pause:
            add_animation(stage, outcome.fact, outcome.play, coming, going, action.pause, shielded=True)
            script["anim"] = [outcome.fact]
        _put(script, "anim_effect" if "anim" in script else "effect", outcome.sound)
        _put(script, "useitem", [item.file for item in several(outcome.takes)])
        _put(script, "params", sorted(outcome.facts))
        _put(script, "hints", hint_ids(outcome.step))
        _put(script, "item", [item.file for item in several(outcome.gives)])
        known = When(action.when.after | action.needs | outcome.facts, action.when.until - outcome.facts)
        self._write_changes(script, outcome.facts, known, outcome.fact)
        if last_uses := self._room.uses_that_spend(action.uses):
            if last_uses <= known.after:
                _put(script, "useitem", action.uses.file)
            else:
                _add_branch(script, sorted(last_uses - known.after), {"useitem": [action.uses.file]})
        self._write_way(script, outcome.go)
        if outcome.close or any(item.view is action.place for item in several(outcome.takes)):
            script["closeroot"] = True

    def _write_gate(self, action: Action) -> None:
        script = action.script
        _put(script, "required", [*(item.file for item in several(action.uses)), *sorted(action.needs)])
        if "required" not in script:
            return
        script["force_fail_anim"] = True
        _put(script, "miss_effect", action.miss_sound)
        if action.miss_tip:
            script["miss_anim_callback"] = {"tip": [action.miss_tip]}
        if action.miss or action.miss_tip:
            script["miss_anim"] = [f"{action.outcome.fact}_miss"]
            add_animation(self._stages[action.place], script["miss_anim"][0], action.miss)

    def _coming_and_going(self, action: Action) -> tuple[list[Thing], list[Thing]]:
        """The things in view that are sure to appear, and those that may vanish."""
        gained = action.outcome.facts
        sure = action.when & When(action.needs)
        unsure = self._room.switches() - sure.facts
        states = [facts | sure.after for facts in self._solver.facts_before[action]]
        things = self._stages[action.place].shown
        coming = [
            thing
            for thing in things
            if thing.when.after & gained
            and not thing.when.facts & unsure
            and all(thing.when.holds(facts | gained) for facts in states)
        ]
        return coming, [thing for thing in things if thing.when.until & gained]

    def _write_reaction(self, tap: Tap) -> None:
        reaction, script = tap.deed, tap.deed.script
        if reaction.tip and reaction.play:
            # The script's own tip would be typed twice, before the animation and after it.
            script |= {"n_trigger": [], "n_triggervalue": [], "n_triggercallback": {"tip": [reaction.tip]}}
        else:
            _put(script, "tip", reaction.tip)
        if reaction.play:
            add_animation(self._stages[reaction.place], tap.name, reaction.play, shielded=bool(reaction.go))
            script["anim"] = [tap.name]
        _put(script, "anim_effect" if reaction.play else "effect", reaction.sound)
        if reaction.switch:
            fact, is_on = reaction.switch
            now, before = (fact, f"{fact}_off") if is_on else (f"{fact}_off", fact)
            script |= {"useitem": [before], "params": [now]}
            known = When(reaction.when.after - {fact}, reaction.when.until - {fact})
            self._write_changes(
                script, {fact}, known & (When.of(fact) if is_on else When.of(until=fact)), now
            )
        self._write_way(script, reaction.go)

    def _write_way(self, script: dict, go: Place | str | None) -> None:
        if go:
            target = self._room.place(go)
            script[target.opened_by] = [target.name]

    def _write_changes(self, script: dict, changed: set[str], known: When, true_fact: str) -> None:
        """Shows and hides every node that depends on the changed facts.

        What isn't `known` is asked at run time: a node is shown if the rest of its `after` is true, and then
        hidden again if any of its `until` is.
        """
        first: dict[tuple, Changes] = defaultdict(lambda: defaultdict(lambda: defaultdict(list)))
        then: dict[tuple, Changes] = defaultdict(lambda: defaultdict(lambda: defaultdict(list)))
        for place, stage in self._stages.items():
            for node, when in stage.conditions.items():
                if not when.facts & changed:
                    continue
                if when.until & known.after or when.after & known.until:
                    first[()][place.name]["hide"].append(node)
                    continue
                first[tuple(sorted(when.after - known.after))][place.name]["show"].append(node)
                for fact in sorted(when.until - known.until):
                    then[(fact,)][place.name]["hide"].append(node)
        own, *overflow = _visibility_scripts(first.pop((), {})) or [{}]
        script |= own
        for branch in overflow:
            _add_branch(script, [true_fact], branch)
        for facts, changes in [*first.items(), *then.items()]:
            for branch in _visibility_scripts(changes):
                _add_branch(script, list(facts), branch)

    def _write_lock(self, lock: Lock) -> None:
        keys = lock.thing.node.find("code_panel").keys["custom"]
        if "btnfailAnim" in keys:
            add_animation(self._stages[lock.thing.place], WRONG_ANIMATION, {lock.thing: shake(9)})
        for number, (password, action) in enumerate(lock.actions.items()):
            if lock.many:
                keys[f"multipwd_pwd_{number}"] = [password]
                keys[f"multipwd_pwd_used_{number}"] = [action.outcome.fact]
                keys[f"multipwd_suc_cbname_{number}"] = action.script
            else:
                keys |= {"password": [password], **action.script}
