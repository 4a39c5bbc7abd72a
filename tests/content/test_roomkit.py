"""The room kit refuses rooms that can get stuck, and its scripts keep every view true to the facts."""

import itertools

from support import BuildTest, kit

from content.roomkit import (
    Box,
    Clock,
    Dials,
    Digits,
    Letters,
    Outcome,
    Palette,
    Pictures,
    PictureSets,
    Rings,
    Room,
    Sequence,
    Sliders,
    Swap,
    motion,
    row,
)
from content.shared import draw as d
from kit.built import BuiltContent, walk

SPOT = Box(100, 400, 200, 240)
BALL = d.circle(200, 500, 40, d.RED)
SHAPES = [symbol(0, 0, 40, d.BLUE) for symbol in (d.star, d.heart, d.arrow)]


class Script:
    """The part of the game's script interpreter that decides what is shown and what is in the bag."""

    def __init__(self, content: BuiltContent, *places: str) -> None:
        self.nodes = {
            node.get("name"): node for place in places for node in walk(content.scene(place)["root"])
        }
        self.met: list[str] = []
        self.bag: list[str] = []

    def shows(self, name: str) -> bool:
        return self.nodes[name].get("visible", True)

    def tap(self, name: str) -> None:
        assert self.shows(name), f"{name} can't be tapped"
        self._run(self.nodes[name]["custom"])

    def _run(self, script: dict) -> None:
        if not set(script.get("required", [])) <= {*self.met, *self.bag}:
            return
        self.met = [name for name in self.met if name not in script.get("useitem", [])] + script.get(
            "params", []
        )
        self.bag = [name for name in self.bag if name not in script.get("useitem", [])] + script.get(
            "item", []
        )
        for key, value in script.items():
            for name in value if "NodeInScene" in key else []:
                self.nodes[name]["visible"] = key.startswith("show")
        for key, value in script.items():
            if key.endswith("_callback") and script[key.removesuffix("_callback")][0] in self.met:
                self._run(value)


class RoomKitTest(BuildTest):
    def room(self, steps: int = 0) -> Room:
        room = Room(self.bundle(), Palette(), steps)
        self.hall = room.scene("s00")
        return room

    def built(self, room: Room) -> BuiltContent:
        room.finish()
        self.assertEqual(self.faults(room.bundle), [])
        return BuiltContent(self.lobby, self.folder)

    def test_a_thing_follows_its_facts_in_every_order_and_every_view(self):
        room = self.room()
        self.hall.close_up("near", SPOT).thing("ghost", BALL, after=("a", "b", "lit"), until="c")
        for fact in "abc":
            self.hall.act(fact, SPOT)
        self.hall.switch("lit", SPOT)
        content = self.built(room)
        for order in itertools.permutations(["a", "b", "c", "lit", "lit", "lit"]):
            game, facts = Script(content, "s00", "near"), set()
            for fact in order:
                game.tap(f"s00_{fact}" + ("" if fact != "lit" else "_off" if fact in facts else "_on"))
                facts ^= {fact}
                for node in ("near_ghost", "s00_sees_near_ghost"):
                    self.assertEqual(game.shows(node), facts == {"a", "b", "lit"}, (order, facts))

    def test_an_item_is_given_once_and_leaves_with_its_last_use(self):
        room = self.room()
        knife = room.item("knife", SHAPES[0])
        self.hall.take(knife, BALL)
        for fact in ("rope", "cake"):
            self.hall.act(fact, SPOT, uses=knife)
        content = self.built(room)
        for first, second in itertools.permutations(["s00_rope", "s00_cake"]):
            game = Script(content, "s00")
            game.tap("s00_knife")
            game.tap(first)
            self.assertEqual((game.bag, game.shows("s00_knife")), (["knife_i.png"], False))
            game.tap(second)
            self.assertEqual(game.bag, [])

    def test_a_fact_reaches_more_places_than_a_script_has_groups(self):
        room = self.room()
        self.hall.act("lit", SPOT)
        names = [f"p{number}" for number in range(17)]
        for name in names:
            room.pop_up(name, (300, 600)).thing("glow", BALL, after="lit")
        game = Script(self.built(room), "s00", *names)
        game.tap("s00_lit")
        self.assertTrue(all(game.shows(f"{name}_glow") for name in names))

    def test_every_kind_of_lock_builds_with_the_password_that_the_game_compares(self):
        three = row(330, 400, 3, 140)
        cases = [
            (Digits(three, confirm=(330, 600)), "907", "num", "907"),
            (Letters(three), "BAD", "char", "BAD"),
            (Pictures(three, SHAPES), [2, 0, 1], "img", "201"),
            (PictureSets(three, [SHAPES, SHAPES[:2], SHAPES]), [2, 1, 0], "imgbtn", "210"),
            (Sequence(three, SHAPES), [0, 2, 2, 1], "seq", "0221"),
            (Swap(three, SHAPES), [1, 2, 0], "replace", "120"),
            (Dials(three, SHAPES, positions=12), [11, 0, 3], "clocking", "b03"),
            (Clock((330, 400), *SHAPES[:2], three[::2]), (15, 45), "clocking", "39"),
            (Sliders(three, SHAPES), [2, 0, 1], "clocking", "201"),
            (Rings((330, 400), [70, 140], SHAPES), [1, 2], "ring", "12"),
        ]
        room = self.room()
        for index, (face, password, _, _) in enumerate(cases):
            self.hall.close_up(f"p{index}", Box(70 * index, 400, 70, 90)).lock(
                face, password, f"open{index}", stays=True
            )
        self.hall.multi_lock(
            Digits(three, confirm=(330, 600)), {"123": Outcome("one"), "456": Outcome("two")}
        )
        self.hall.thing("flag", BALL, loop=motion.sway())
        game = self.built(room)
        for index, (_, _, kind, password) in enumerate(cases):
            panel = Script(game, f"p{index}").nodes["code_panel"]["custom"]
            self.assertEqual((panel["pwdtype"], panel["password"]), (kind, [password]))
        self.assertEqual(Script(game, "s00").nodes["code_panel"]["custom"]["multipwd_pwd_1"], ["456"])

    def test_rooms_that_can_go_wrong_are_refused(self):
        def key_behind_its_own_door(room, hall, key):
            hall.take(key, BALL, after="open", step=1)
            hall.act("open", SPOT, uses=key, step=2)

        def key_that_can_be_shut_away(room, hall, key):
            hall.take(key, BALL, until="shut", step=1)
            hall.act("shut", SPOT, step=2)

        def key_that_can_be_left_behind(room, hall, key):
            hall.take(key, BALL, step=1)
            hall.link(room.scene("s01"), SPOT)
            room.place("s01").act("open", SPOT, uses=key, step=2)

        def key_that_can_be_used_up(room, hall, key):
            oil = room.item("oil", SHAPES[1])
            hall.act("find", SPOT, gives=[key, oil])
            hall.act("open", SPOT, uses=key, step=1)
            room.combine(key, oil, room.item("oily_key", SHAPES[2]), step=2)

        def hints_in_the_wrong_order(room, hall, key):
            hall.take(key, BALL, step=2)
            hall.act("open", SPOT, uses=key, step=1)

        def key_given_twice(room, hall, key):
            hall.take(key, BALL, step=1)
            hall.act("again", SPOT, gives=key, step=2)

        def misspelt_fact(room, hall, key):
            hall.take(key, BALL, step=[1, 2], after="opne")

        def forgotten_step(room, hall, key):
            hall.take(key, BALL, step=1)

        def impossible_password(room, hall, key):
            hall.lock(Digits(row(330, 400, 3, 140)), "12A", "open")

        def time_between_the_minutes_stops(room, hall, key):
            hall.lock(Clock((330, 400), *SHAPES[:2], [(200, 600), (460, 600)]), (3, 44), "open")

        def cat_in_two_scenes(room, hall, key):
            hall.take(key, BALL, step=1)
            hall.act("fed", SPOT, uses=key, step=2)
            hall.draw(BALL, until="fed", who="the cat")
            room.scene("s01").draw(BALL, after="key_taken", who="the cat")

        def slippers_by_the_bed_and_on_his_feet(room, hall, key):
            hall.take(key, BALL, step=1)
            hall.act("up", SPOT, uses=key, step=2)
            hall.draw(BALL, who="the slippers")
            room.scene("s01").draw(BALL, after="up", who=("Vudov", "the slippers"))

        def cloth_left_nowhere_when_the_cat_is_woken(room, hall, key):
            hall.take(key, BALL, step=1)
            hall.act("woken", SPOT, uses=key, step=2)
            hall.draw(BALL, until="woken", who=("the cat", "the cloth"))
            room.scene("s01").draw(BALL, after="woken", who="the cat")

        def key_on_show_while_in_the_bag(room, hall, key):
            hall.take(key, BALL, step=1)
            hall.act("open", SPOT, uses=key, step=2)
            room.scene("s01").draw(BALL, after=key.taken, until="open", who=key)

        def clue_that_stays_in_the_bag(room, hall, key):
            hall.take(key, BALL, step=1)
            hall.act("read", SPOT, after="key_taken", step=2)

        cases = {
            key_behind_its_own_door: "in the order of the hints, step 1 can't be done",
            key_that_can_be_shut_away: 'when "key_taken" is left for last, step 1',
            key_that_can_be_left_behind: 'when "key_taken" is left for last, step 1',
            key_that_can_be_used_up: 'when "open" is left for last, step 1',
            hints_in_the_wrong_order: "step 1 can't be done before step 2",
            key_given_twice: 'more than one deed gives the item "key"',
            misspelt_fact: 's00: nothing makes "opne" a fact',
            forgotten_step: 'nothing spends the hint step "2"',
            impossible_password: "can't be entered",
            time_between_the_minutes_stops: r"minutes go by 5, so it can't show \(3, 44\)",
            cat_in_two_scenes: "the cat is in s00 and s01 at once, after key_taken",
            clue_that_stays_in_the_bag: 'nothing takes the item "key" out of the bag',
            cloth_left_nowhere_when_the_cat_is_woken: "the cloth is in s00 until woken, and then nowhere",
            key_on_show_while_in_the_bag: "key is in s01 and the bag at once, after key_taken",
            slippers_by_the_bed_and_on_his_feet: "the slippers is in s00 and s01 at once, after key_taken, up",
        }
        for describe, message in cases.items():
            with self.subTest(describe.__name__), self.assertRaisesRegex(kit.ContentError, message):
                room = self.room(steps=2)
                describe(room, self.hall, room.item("key", SHAPES[0]))
                room.finish()

    def test_what_someone_wears_goes_with_them_from_scene_to_scene(self):
        room = self.room(steps=2)
        key = room.item("key", SHAPES[0])
        self.hall.take(key, BALL, step=1)
        self.hall.act("up", SPOT, uses=key, step=2)
        self.hall.draw(BALL, until="up", who="the slippers")
        self.hall.draw(BALL, until="up", who="Vudov")
        bedroom = room.scene("s01")
        bedroom.draw(BALL, after="up", who=("Vudov", "the slippers"))
        # An item is put down once it is used, and someone comes in late; neither is in two places.
        bedroom.draw(BALL, after="up", who=key)
        bedroom.draw(BALL, after=key.taken, who="the cat")
        self.built(room)
