"""Reads built content back the way the game finds it: through search paths and sprite sheets."""

import io
import json
import plistlib
from collections.abc import Iterator
from pathlib import Path
from typing import Any

from PIL import Image

from .bundle import SHEETS
from .errors import ContentError
from .nodes import Picture

NodeData = dict[str, Any]


def walk(node: NodeData) -> Iterator[NodeData]:
    """A node and everything below it, in the order of the game's name search."""
    yield node
    for child in node.get("children", []):
        yield from walk(child)


class BuiltContent:
    """Built folders in search order: the lobby, then a room."""

    def __init__(self, *folders: Path) -> None:
        self.folders = folders
        self.frames: dict[str, tuple[Path, tuple[int, ...] | None]] = {}
        for path in filter(None, (self.find(f"{sheet}.plist") for sheet in SHEETS)):
            sheet = plistlib.loads(path.read_bytes())
            for name, region in sheet["regions"].items():
                self.frames[name] = (path.parent / sheet["picture"], tuple(map(int, region.split())))
            for name, file in sheet.get("files", {}).items():
                self.frames[name] = (path.parent / file, None)

    def find(self, path: str) -> Path | None:
        return next((folder / path for folder in self.folders if (folder / path).is_file()), None)

    def scene(self, name: str) -> dict[str, Any]:
        """A scene file, with the files that its nodes include put in their place."""
        path = self.find(name.removesuffix(".csb") + ".csb")
        if not path:
            raise ContentError(f'there is no scene file "{name}"')
        data = json.loads(path.read_text(encoding="utf-8"))
        for node in [node for node in walk(data["root"]) if "file" in node]:
            included = self.scene(node["file"])["root"]
            node.setdefault("size", included.get("size", (0, 0)))
            node["children"] = included.get("children", []) + node.get("children", [])
        return data

    def has_picture(self, picture: Picture) -> bool:
        return bool(self.find(picture)) if isinstance(picture, str) else picture["frame"] in self.frames

    def picture(self, picture: Picture) -> Image.Image:
        if not self.has_picture(picture):
            raise ContentError(f"there is no picture {json.dumps(picture)}")
        if isinstance(picture, str):
            return Image.open(io.BytesIO(self.find(picture).read_bytes()))
        path, region = self.frames[picture["frame"]]
        whole = Image.open(io.BytesIO(path.read_bytes()))
        x, y, width, height = region or (0, 0, *whole.size)
        return whole.crop((x, y, x + width, y + height))
