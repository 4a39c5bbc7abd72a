"""A bundle describes one shipped folder, file by file, and then brings the folder up to date."""

from __future__ import annotations

import hashlib
import json
import plistlib
from collections.abc import Callable
from dataclasses import dataclass
from pathlib import Path, PurePosixPath
from typing import Any

import numpy

from . import audio, raster, sheets
from .errors import ContentError
from .ink import Ink, InkMeter
from .nodes import Node
from .rules import RoomRules
from .timeline import Timeline

CACHE = "content-cache"
SHEETS = ("Pic01", "Pic02")

# Composed later, from screenshots of the running game.
HINT_PICTURES = "img/hint_images/"

# A change to the code that makes the bytes has to remake them all.
_MAKERS = b"".join(Path(module.__file__).read_bytes() for module in (audio, raster, sheets))


@dataclass(frozen=True)
class _Recipe:
    digest: str
    make: Callable[[], bytes]


class Bundle:
    """The files of `lobby/` or of one `res/<Room>/`. Paths are relative to that folder.

    Describing a file twice is fine as long as both descriptions agree.
    """

    def __init__(self, name: str, cache: Path, always_has_sheets: bool = False) -> None:
        self.name = name
        self.rules: RoomRules | None = None
        # For previews: whether each switched node is shown, at moments of play.
        self.moments: dict[str, dict[str, bool]] = {}
        # For the tests: the name that each title picture shows.
        self.titles: dict[str, str] = {}
        self._manifest = cache / f"{name}.json"
        self._ink_file = cache / f"{name}.ink"
        self._ink_meter = InkMeter(_load(self._ink_file))
        self._recipes: dict[str, _Recipe] = {}
        self._frames: dict[str, dict[str, str]] = {sheet: {} for sheet in SHEETS if always_has_sheets}

    def scene(self, name: str, root: Node, timeline: Timeline | None = None) -> str:
        """Adds the scene file NAME.csb and returns its file name."""
        data = {"root": root.to_json()}
        if timeline and timeline.to_json():
            data["timeline"] = timeline.to_json()
        return self.json(name.removesuffix(".csb") + ".csb", data)

    def picture(self, path: str, document: str) -> str:
        """Adds an SVG document as a ".png" or ".jpg" file and returns the path."""
        suffix = self._suffix(path, ".png", ".jpg")
        return self._add(path, document.encode(), lambda: raster.encode(raster.render(document), suffix))

    def frame(self, name: str, document: str, sheet: str = SHEETS[0]) -> dict[str, str]:
        """Adds an SVG document as a frame of a sprite sheet and returns it as a node's picture."""
        if sheet not in SHEETS:
            raise ContentError(f'frame "{name}": the game loads no sheet "{sheet}"')
        if self._frames.setdefault(sheet, {}).setdefault(name, document) != document:
            raise ContentError(f'two different frames are named "{name}"')
        return {"frame": name}

    def sound(self, path: str, samples: numpy.ndarray, rate: int = audio.SAMPLE_RATE) -> str:
        """Adds samples from -1 to 1, mono or shaped (frames, 2), as a ".wav" or ".mp3" file."""
        is_wav = self._suffix(path, ".wav", ".mp3") == ".wav"
        wav = audio.to_wav(numpy.asarray(samples), rate)
        return self._add(path, wav, lambda: wav if is_wav else audio.to_mp3(wav))

    def text(self, path: str, content: str) -> str:
        data = content.encode()
        return self._add(path, data, lambda: data)

    def json(self, path: str, data: Any) -> str:
        return self.text(path, json.dumps(data, ensure_ascii=False, indent=1) + "\n")

    def plist(self, path: str, data: dict[str, Any]) -> str:
        """Adds an XML property list, such as a particle file."""
        return self.text(path, plistlib.dumps(data).decode())

    def ink(self, document: str) -> Ink | None:
        """Where an SVG document draws, if anywhere."""
        return self._ink_meter.measure(document)

    def write(self, folder: Path) -> int:
        """Makes the files that changed since the last build and removes those no longer described.

        Returns the number of files made.
        """
        self._add_sheets()
        _save(self._ink_file, self._ink_meter.used)
        _save(self._manifest.with_suffix(".moments"), self.moments)
        _save(self._manifest.with_suffix(".titles"), self.titles)
        known = _load(self._manifest)
        stale = [
            path
            for path, recipe in self._recipes.items()
            if known.get(path) != recipe.digest or not (folder / path).exists()
        ]
        # Forgotten first, so that an interrupted build can't vouch for a half-written file.
        _save(self._manifest, {path: digest for path, digest in known.items() if path not in stale})
        # One by one: the SVG bindings crash now and then under threads. Each bundle has a process of its own.
        for path in stale:
            self._make(path, folder)
        self._remove_strays(folder)
        _save(self._manifest, {path: recipe.digest for path, recipe in self._recipes.items()})
        return len(stale)

    def _add(self, path: str, source: bytes, make: Callable[[], bytes]) -> str:
        if PurePosixPath(path).is_absolute() or ".." in PurePosixPath(path).parts:
            raise ContentError(f'"{path}" lies outside the folder')
        recipe = _Recipe(hashlib.sha256(_MAKERS + source).hexdigest(), make)
        if self._recipes.setdefault(path, recipe).digest != recipe.digest:
            raise ContentError(f'two different files are named "{path}"')
        return path

    def _add_sheets(self) -> None:
        for sheet, every_frame in self._frames.items():
            documents = {name: svg for name, svg in every_frame.items() if sheets.is_packed(svg)}
            files = {
                name: self.picture(f"{sheet}/{name}", svg)
                for name, svg in every_frame.items()
                if name not in documents
            }
            regions = sheets.arrange({name: sheets.declared_size(svg) for name, svg in documents.items()})

            def make(documents=documents, regions=regions) -> bytes:
                frames = {name: raster.render(document) for name, document in documents.items()}
                return raster.encode(sheets.compose(regions, frames), ".png")

            self._add(f"{sheet}.png", json.dumps(documents, sort_keys=True).encode(), make)
            self.text(f"{sheet}.plist", sheets.property_list(f"{sheet}.png", regions, files).decode())

    def _make(self, path: str, folder: Path) -> None:
        try:
            data = self._recipes[path].make()
        except ContentError as error:
            raise ContentError(f"{path}: {error}") from error
        (folder / path).parent.mkdir(parents=True, exist_ok=True)
        (folder / path).write_bytes(data)

    def _remove_strays(self, folder: Path) -> None:
        for entry in sorted(folder.rglob("*"), reverse=True):
            path = entry.relative_to(folder).as_posix()
            if entry.is_dir():
                if not any(entry.iterdir()):
                    entry.rmdir()
            elif path not in self._recipes and not path.startswith(HINT_PICTURES):
                entry.unlink()

    @staticmethod
    def _suffix(path: str, *allowed: str) -> str:
        suffix = PurePosixPath(path).suffix
        if suffix not in allowed:
            raise ContentError(f'"{path}" must end in {" or ".join(allowed)}')
        return suffix


def _load(file: Path) -> dict:
    return json.loads(file.read_text()) if file.exists() else {}


def _save(file: Path, data: dict) -> None:
    file.parent.mkdir(parents=True, exist_ok=True)
    draft = file.with_suffix(".new")
    draft.write_text(json.dumps(data, sort_keys=True, ensure_ascii=False))
    draft.replace(file)
