"""The build refuses scene files that would go silently wrong in the game."""

from support import DOT, BuildTest, kit

GOOD_SCRIPT = {
    "anim": ["open"],
    "hide": ["lid"],
    "effect": ["door.mp3"],
    "item": ["key_i.png"],
    "pop": ["box"],
    "showInScene": ["box"],
    "showNodeInScene": ["coin"],
    "hints": ["hint_1", "answer_1"],
}


class ChecksTest(BuildTest):
    def room(self, script=(), extra: kit.Node | None = None, size=(64, 64)) -> kit.Bundle:
        bundle = self.bundle()
        bundle.frame("img/items/key_i.png", DOT)
        tap = kit.layout("tap", size=size, custom=GOOD_SCRIPT | dict(script))
        root = kit.root("s00", kit.layout("click_panel", tap), kit.node("lid"), extra or kit.node(""))
        bundle.scene("s00", root, kit.Timeline().append("open", {("lid", "rotation"): [(0, 0), (9, 90)]}))
        bundle.scene("box", kit.root("box", kit.node("coin")))
        bundle.rules = kit.RoomRules(["1"], {}, "s00", "")
        return bundle

    def test_a_sound_room_passes(self):
        self.assertEqual(self.faults(self.room()), [])

    def test_each_fault_is_named(self):
        nested = {"multirequire0": ["key_i.png"], "multirequire0_callback": {"node": ["ghost"]}}
        cases = {
            's00: the script of "tap" names the missing node "lit" in "hide"': {"script": {"hide": ["lit"]}},
            'missing node "ghost"': {"script": nested},
            'missing node "lid" in "showNodeInScene"': {"script": {"showNodeInScene": ["lid"]}},
            'missing scene "s09"': {"script": {"scene": ["s09"]}},
            'missing item "saw_i.png"': {"script": {"item": ["saw_i.png"]}},
            'missing item or requirement "lit"': {"script": {"required": ["lit"]}},
            'missing sound "boom.mp3"': {"script": {"effect": ["boom.mp3"]}},
            'missing animation "shut"': {"script": {"anim": ["shut"]}},
            'nothing spends "answer_1"': {"script": {"hints": ["hint_1"]}},
            '"hint_2" is spent, but': {"script": {"hints": ["hint_1", "answer_1", "hint_2"]}},
            'missing picture "gone.png"': {"extra": kit.image("photo", "gone.png")},
            '2 nodes are named "coin"': {"extra": kit.node("coin")},
            '"click_panel2" must be a child of the root': {"extra": kit.node("", kit.layout("click_panel2"))},
            'the tap target "tap" is 200 x 63': {"size": (200, 63)},
        }
        for message, change in cases.items():
            with self.subTest(message):
                faults = self.faults(self.room(**change))
                self.assertEqual(len(faults), 1, faults)
                self.assertIn(message, faults[0])

    def test_a_file_that_the_lobby_would_hide_is_a_fault(self):
        (self.lobby / "bgm.mp3").write_text("other music")
        self.assertEqual(self.faults(self.room()), ['"bgm.mp3" is hidden by the lobby\'s file of that name'])
