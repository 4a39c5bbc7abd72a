"""Builds small rooms into a scratch folder, beside a lobby that holds just the sounds."""

import sys
import tempfile
import unittest
from pathlib import Path

REPOSITORY = Path(__file__).resolve().parents[2]
sys.path[:0] = [str(REPOSITORY), str(REPOSITORY / "tools" / "content")]

import kit  # noqa: E402 - found through the path above
from kit.checks import check_room  # noqa: E402

from content.shared.effects import EFFECTS  # noqa: E402

DOT = kit.svg(80, 80, '<circle cx="40" cy="40" r="30"/>')


class BuildTest(unittest.TestCase):
    def setUp(self) -> None:
        self.out = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.lobby = self.out / "lobby"
        self.folder = self.out / "Test"
        self.lobby.mkdir()
        for sound in EFFECTS:
            (self.lobby / sound).touch()

    def bundle(self) -> kit.Bundle:
        """A bundle with the files that every room must have."""
        bundle = kit.Bundle("Test", self.out / "cache", always_has_sheets=True)
        bundle.scene("gamestart", kit.root("gamestart"))
        bundle.text("bgm.mp3", "")
        bundle.picture("img/ui/launch_continue_btn.png", DOT)
        return bundle

    def faults(self, bundle: kit.Bundle) -> list[str]:
        bundle.write(self.folder)
        return check_room(self.lobby, self.folder, bundle.rules)
