"""A bundle keeps its folder equal to its description, with the least work."""

import numpy
from support import DOT, BuildTest, kit

from kit.built import BuiltContent


def square(side: int, colour: str) -> str:
    return kit.svg(side, side, f'<rect width="{side}" height="{side}" fill="{colour}"/>')


class BundleTest(BuildTest):
    def files(self) -> dict[str, bytes]:
        return {
            str(path.relative_to(self.folder)): path.read_bytes()
            for path in self.folder.rglob("*")
            if path.is_file()
        }

    def test_a_rebuild_makes_what_changed_or_went_missing_and_removes_what_was_dropped(self):
        first = self.bundle()
        for name in ("kept.png", "changed.png", "lost.png", "old/dropped.png"):
            first.picture(name, DOT)
        first.write(self.folder)
        (self.folder / "lost.png").unlink()
        (self.folder / "img/hint_images").mkdir()
        (self.folder / "img/hint_images/h_h1.jpg").touch()

        second = self.bundle()
        for name, document in (("kept.png", DOT), ("changed.png", square(9, "red")), ("lost.png", DOT)):
            second.picture(name, document)

        self.assertEqual(second.write(self.folder), 2)
        self.assertEqual(BuiltContent(self.folder).picture("changed.png").size, (9, 9))
        self.assertFalse((self.folder / "old").exists())
        self.assertLessEqual({"lost.png", "img/hint_images/h_h1.jpg"}, set(self.files()))

    def test_two_builds_give_the_same_bytes(self):
        builds = []
        for self.folder in (self.out / "one", self.out / "two"):
            bundle = self.bundle()
            bundle.picture("photo.jpg", DOT)
            bundle.sound("tone.mp3", numpy.sin(numpy.arange(5000) / 10))
            bundle.write(self.folder)
            builds.append(self.files())
        self.assertEqual(*builds)

    def test_frames_come_back_from_their_sheet_whole(self):
        frames = {f"{side}.png": (side, (side % 256, 0, 200, 255)) for side in range(40, 700, 60)}
        bundle = self.bundle()
        for name, (side, colour) in frames.items():
            bundle.frame(name, square(side, f"rgb{colour[:3]}"))
        bundle.write(self.folder)
        for name, (side, colour) in frames.items():
            self.assertEqual(
                BuiltContent(self.folder).picture({"frame": name}).getcolors(), [(side**2, colour)]
            )

    def test_refusals(self):
        cases = {
            "two different files": lambda bundle: [
                bundle.picture("a.png", svg) for svg in (DOT, square(9, "red"))
            ],
            "outside the folder": lambda bundle: bundle.text("../a", ""),
            "a.png: bad SVG": lambda bundle: (bundle.picture("a.png", "<svg"), bundle.write(self.folder)),
            'no key "fontSize"': lambda bundle: kit.layout("box", font_size=3),
        }
        for message, describe in cases.items():
            with self.subTest(message), self.assertRaisesRegex(kit.ContentError, message):
                describe(self.bundle())
