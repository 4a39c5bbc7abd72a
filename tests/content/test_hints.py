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


if __name__ == "__main__":
    unittest.main()
