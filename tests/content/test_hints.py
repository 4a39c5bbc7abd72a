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
        shot = {"step": "1", "kind": kind, "shot": str(self.shot), "numbered": numbered, "items": []}
        return compose.draw_view(shot | {"boxes": boxes, "beside": []}, self.folder, alone=True)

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


class CloseUpTest(unittest.TestCase):
    """A pop-up's card, 500 wide, over the darkened scene, and the same screen without the card."""

    CARD = (125, 400, 625, 900)

    def setUp(self) -> None:
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        behind = Image.new("RGB", (750, 1334), "#1c1824")
        ImageDraw.Draw(behind).rectangle((0, 600, 750, 700), fill="#2c2834")
        self.behind = self.folder / "1-behind.png"
        behind.save(self.behind)
        screen = behind.copy()
        ImageDraw.Draw(screen).rounded_rectangle(self.CARD, 30, fill="#f4e9d8")
        ImageDraw.Draw(screen).rectangle((300, 560, 450, 700), fill="#8fb8d8")
        self.shot = self.folder / "1.png"
        screen.save(self.shot)

    def view(self, kind: str = "answer", alone: bool = True, **keys) -> Image.Image:
        shot = {"step": "1", "kind": kind, "shot": str(self.shot), "numbered": False, "items": []}
        shot |= {"boxes": [(300, 560, 150, 140)], "beside": [], "behind": str(self.behind)} | keys
        return compose.draw_view(shot, self.folder, alone)

    def test_shows_the_card_without_the_darkened_scene_round_it(self):
        for kind in ("hint", "answer"):
            view = self.view(kind)
            self.assertAlmostEqual(view.height / view.width, 1, delta=0.01, msg=kind)
            self.assertNotEqual(view.getpixel((compose.WIDTH // 2, 2))[:3], (0x1C, 0x18, 0x24))
        screen = Image.open(self.shot)
        whole = screen.crop((0, compose.FREE_TOP, 750, compose.FREE_BOTTOM))
        shown = compose.backdrop_mask(screen, Image.open(self.behind))
        self.assertTrue(
            compose.has_dark_bar(whole, shown.crop((0, compose.FREE_TOP, 750, compose.FREE_BOTTOM)))
        )
        with self.assertRaisesRegex(SystemExit, "step 1: the answer has a dark bar at its side"):
            self.view(behind="")

    def test_leaves_out_a_remark_beside_what_it_marks_and_refuses_one_over_it(self):
        remark = (140, 820, 470, 60)
        view = self.view(remarks=[remark], alone=False)
        self.assertLessEqual(view.height * 500 / compose.WIDTH, remark[1] - compose.REMARK_MARGIN - 400 + 1)
        with self.assertRaisesRegex(SystemExit, "has a remark over what it marks"):
            self.view(remarks=[(140, 600, 470, 60)])

    def test_refuses_a_shot_with_the_tips_line(self):
        with self.assertRaisesRegex(SystemExit, "step 1: the hint is taken with a remark of the tips line"):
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
        picture = compose.stack(views, room_for_picture=700)
        self.assertEqual(picture.size, (compose.WIDTH, 700))
        self.assertEqual(picture.getpixel((2, 350)), Image.new("RGB", (1, 1), compose.PAPER).getpixel((0, 0)))
        self.assertEqual(compose.stack(views).size, (compose.WIDTH, 1010))


if __name__ == "__main__":
    unittest.main()
