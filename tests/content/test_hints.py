"""How hint and answer pictures are composed from screenshots, on a screenshot of coloured squares."""

import importlib.util
import tempfile
import unittest
from pathlib import Path

from PIL import Image, ImageDraw
from support import REPOSITORY

_SPEC = importlib.util.spec_from_file_location("compose", REPOSITORY / "tools" / "hints" / "compose.py")
compose = importlib.util.module_from_spec(_SPEC)
_SPEC.loader.exec_module(compose)

# A lock of two rows of three keys, 100 high, in the middle of the screen.
TOP_ROW = [(x, 560, 100, 100) for x in (160, 320, 480)]
BOTTOM_ROW = [(x, 800, 100, 80) for x in (160, 320, 480)]


class HintPictureTest(unittest.TestCase):
    def setUp(self) -> None:
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        screen = Image.new("RGB", (750, 1334), "#cfe3f0")
        pen = ImageDraw.Draw(screen)
        for index, (x, y, width, height) in enumerate(TOP_ROW + BOTTOM_ROW):
            pen.rectangle((x, y, x + width, y + height), fill=("#e0855f", "#3f2f47", "#8fb8d8")[index % 3])
        self.shot = self.folder / "1.png"
        screen.save(self.shot)

    def view(self, kind: str, boxes: list, numbered: bool = False) -> Image.Image:
        shot = {"step": "1", "kind": kind, "place": "here", "shot": str(self.shot), "numbered": numbered}
        return compose.View(
            shot | {"items": [], "boxes": boxes, "beside": []}, self.folder, alone=True
        ).picture

    def test_a_view_that_shares_its_picture_shows_the_keys_beside_its_rings_whole(self):
        first, last = compose.rows_to_show(BOTTOM_ROW[:1], TOP_ROW + BOTTOM_ROW[1:], alone=False)
        for _, y, _, height in TOP_ROW + BOTTOM_ROW:
            self.assertLessEqual(first, y)
            self.assertGreaterEqual(last, y + height)
        self.assertEqual(compose.rows_to_show(BOTTOM_ROW[:1], [], alone=False), (605, 1075))

    def test_a_hint_lights_where_an_answer_rings_and_only_unmarked_views_look_alike(self):
        key = BOTTOM_ROW[1]
        hint, answer = self.view("hint", [key]), self.view("answer", [key])
        self.assertFalse(compose.look_alike(hint, answer))
        corner = (10, 10)
        self.assertLess(
            sum(hint.getpixel(corner)), sum(answer.getpixel(corner)), "a hint dims what lies apart"
        )
        self.assertTrue(compose.look_alike(self.view("hint", []), self.view("answer", [])))
        with self.assertRaisesRegex(SystemExit, "a hint can't give the order"):
            self.view("hint", [key], numbered=True)

    def test_a_view_refuses_to_cut_what_it_marks(self):
        with self.assertRaisesRegex(SystemExit, "can't show whole what it marks"):
            self.view("answer", [(160, compose.FREE_BOTTOM - 40, 100, 80)])

    def test_a_view_that_marks_an_item_in_the_bag_shows_the_bag(self):
        box = (40, compose.FREE_BOTTOM + 30, 80, 80)
        self.assertEqual(self.view("answer", [box]).height * 750 // compose.WIDTH, 1334 - compose.FREE_TOP)


class NumberedTest(unittest.TestCase):
    def test_a_place_tapped_again_keeps_one_ring_with_all_its_numbers(self):
        tile, other = (10, 10, 110, 110), (200, 10, 300, 110)
        moved_back = (12, 11, 112, 111)
        places = compose.places_of([tile, other, moved_back, other, other, other])
        self.assertEqual(places, [(tile, [1, 3]), (other, [2, 4, 5, 6])])
        self.assertEqual([compose.label_of(turns) for _, turns in places], ["1,3", "2,4-6"])

    def test_the_picture_tells_where_each_numbered_tap_lies_on_the_screen(self):
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        Image.new("RGB", (750, 1334), "#cfe3f0").save(folder / "1.png")
        keys = [(160, 560, 100, 100), (480, 800, 100, 80)]
        shot = {
            "step": "1",
            "kind": "answer",
            "place": "here",
            "shot": str(folder / "1.png"),
            "numbered": True,
        }
        view = compose.View(shot | {"items": [], "boxes": keys + keys[:1], "beside": []}, folder, alone=False)
        picture, corners, scale = compose.stack([view.picture, view.picture], room_for_picture=600)
        taps = view.taps(corners[1], scale)
        for (turns, (x, y)), (key_x, key_y, width, height) in zip(taps["rings"], keys):
            self.assertLess(y, picture.height)
            screen = [
                shown + (point - at) / taps["scale"]
                for shown, point, at in zip(taps["shows"], (x, y), taps["at"])
            ]
            self.assertAlmostEqual(screen[0], key_x + width / 2, delta=1)
            self.assertAlmostEqual(screen[1], key_y + height / 2, delta=1)
        self.assertEqual([turns for turns, _ in taps["rings"]], [[1, 3], [2]])


class BadgeTest(unittest.TestCase):
    def test_a_badge_covers_nothing_that_is_marked(self):
        ring = (28, 48, 632, 284)
        x, y, side = compose.badge_spot((660, 640), 1, [ring])
        self.assertTrue(compose.leaves_clear((x, y, x + side, y + side), ring))
        self.assertGreaterEqual(y, ring[3])
        self.assertIsNone(
            compose.badge_spot((300, 300), 1, [(20, 20, 280, 280)]), "no room but below the view"
        )
        large = (0, 0, 660, 660)
        x, y, side = compose.badge_spot((660, 660), 1, [large])
        self.assertGreater(x, 0, "inside a ring so large that it covers little of it")
        self.assertFalse(compose.leaves_clear((0, 0, 190, 190), (100, 100, 300, 300)))


class CloseUpTest(unittest.TestCase):
    """A close-up whose content, 500 wide, is a card with rounded corners, over the darkened scene; and the same
    content alone on the screen's plain colour."""

    CONTENT = (125, 400, 500, 500)
    CARD = (125, 400, 625, 900)

    def setUp(self) -> None:
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        screen = Image.new("RGB", (750, 1334), "#1c1824")
        ImageDraw.Draw(screen).rectangle((0, 600, 750, 700), fill="#2c2834")
        backed = Image.new("RGB", (750, 1334), "#fefcff")
        for picture in (screen, backed):
            ImageDraw.Draw(picture).rounded_rectangle(self.CARD, 30, fill="#f4e9d8")
            ImageDraw.Draw(picture).rectangle((300, 560, 450, 700), fill="#8fb8d8")
        self.shot, self.backed = self.folder / "1.png", self.folder / "1-backed.png"
        screen.save(self.shot)
        backed.save(self.backed)

    def view(self, kind: str = "answer", alone: bool = True, **keys) -> Image.Image:
        shot = {
            "step": "1",
            "kind": kind,
            "place": "here",
            "shot": str(self.shot),
            "numbered": False,
            "items": [],
        }
        shot |= {"boxes": [(300, 560, 150, 140)], "beside": [], "backed": str(self.backed)}
        shot |= {"content": self.CONTENT} | keys
        return compose.View(shot, self.folder, alone).picture

    def test_shows_what_lies_inside_the_close_up_and_nothing_behind_it(self):
        for kind in ("hint", "answer"):
            view = self.view(kind)
            self.assertAlmostEqual(view.height / view.width, 1, delta=0.01, msg=kind)
        for corner in ((0, 0), (view.width - 1, 0), (0, view.height - 1), (view.width - 1, view.height - 1)):
            self.assertGreater(sum(view.getpixel(corner)[:3]), 3 * 0xC0, f"the card at {corner}")
        with self.assertRaisesRegex(SystemExit, "step 1: the answer at here has a dark bar at its side"):
            self.view(content=None)

    def test_refuses_a_close_up_through_which_the_scene_shows(self):
        holed = Image.open(self.shot)
        ImageDraw.Draw(holed).rectangle((200, 750, 550, 760), fill="#1c1824")
        holed.save(self.shot)
        with self.assertRaisesRegex(SystemExit, "what lies behind its close-up shows through it"):
            self.view()

    def test_leaves_out_a_remark_beside_what_it_marks_and_refuses_one_over_it(self):
        remark = (140, 820, 470, 60)
        view = self.view(remarks=[remark], alone=False)
        self.assertLessEqual(view.height * 750 / compose.WIDTH, remark[1] - compose.REMARK_MARGIN - 400 + 1)
        with self.assertRaisesRegex(SystemExit, "has a remark over what it marks"):
            self.view(remarks=[(140, 600, 470, 60)])

    def test_refuses_a_shot_with_the_tips_line(self):
        with self.assertRaisesRegex(
            SystemExit, "step 1: the hint at here is taken with a remark of the tips line"
        ):
            self.view("hint", tips=True)


class LightTest(unittest.TestCase):
    def test_a_light_follows_its_nodes_shape_and_stays_in_the_picture(self):
        door = (300, 300, 150, 380)
        x, y, width, height = compose.spot_round(door)
        self.assertLess(width, height)
        self.assertTrue(compose.covers((x, y, width, height), (300, 300, 450, 680)))

        at_the_top = compose.spot_round((20, 10, 200, 200))
        inside = compose.kept_inside(at_the_top, (750, 900))
        self.assertLess(at_the_top[1], 0)
        self.assertGreaterEqual(inside[1], 0)
        self.assertGreaterEqual(inside[0], 0)
        self.assertEqual(inside[2:], at_the_top[2:])
        self.assertTrue(compose.covers(inside, (120, 110, 120, 110)))
        self.assertEqual(compose.kept_inside((-50, 100, 900, 200), (750, 900))[::2], (0, 750))


class PictureTest(unittest.TestCase):
    def test_views_are_made_smaller_to_fit_under_the_pages_text(self):
        views = [Image.new("RGBA", (compose.WIDTH, 500), "#3f2f47") for _ in range(2)]
        picture, corners, scale = compose.stack(views, room_for_picture=700)
        self.assertEqual(picture.size, (compose.WIDTH, 700))
        self.assertEqual(picture.getpixel((2, 350)), Image.new("RGB", (1, 1), compose.PAPER).getpixel((0, 0)))
        self.assertEqual(corners[1][1], round(500 * scale) + round(compose.GAP * scale))
        self.assertEqual(compose.stack(views)[0].size, (compose.WIDTH, 1010))


if __name__ == "__main__":
    unittest.main()
