"""Finds what would go silently wrong in the game: names in built scene files that lead nowhere."""

import json
import re
from collections import Counter
from collections.abc import Iterator
from dataclasses import dataclass, field
from pathlib import Path

from .built import BuiltContent, NodeData, walk
from .errors import ContentError
from .rules import RoomRules

SMALLEST_TAP_TARGET = 64

_CLICK_PANELS = ("click_panel", "click_panel2")
_CODE_PANELS = ("code_panel", "code_panel_ex", "code_panel_ex1")
_LOOP_HOLDERS = ("anim_nodes", "anim_nodes_0")
# The game looks these up within one file, so every file may have its own.
_RESERVED_NAMES = {
    "",
    "black_bg",
    "scene_bg",
    "btn_close",
    "code_btn_confirm",
    *_CLICK_PANELS,
    *_CODE_PANELS,
    *_LOOP_HOLDERS,
}
_NODE_KEYS = (
    "hide",
    "node",
    "using_item_node",
    "anim_node",
    "miss_anim_node",
    "btnactiontargets",
    "otherNodes",
    "pwdRingItems",
)
_SOUND_KEYS = ("effect", "anim_effect", "miss_effect", "miss_anim_effect", "btneffects")
_ANIMATION_KEYS = ("anim", "miss_anim", "btnanims", "btnfailAnim")
_FILES_OF_EVERY_ROOM = ("gamestart.csb", "bgm.mp3", "img/ui/launch_continue_btn.png")


def _scripts(script: dict) -> Iterator[dict]:
    """A script and those nested in it."""
    yield script
    for value in script.values():
        if isinstance(value, dict):
            yield from _scripts(value)


@dataclass
class _File:
    name: str
    data: dict
    nodes: list[NodeData] = field(init=False)
    names: set[str] = field(init=False)
    scripts: list[tuple[str, dict]] = field(init=False)

    def __post_init__(self) -> None:
        self.nodes = list(walk(self.data["root"]))
        self.names = {node.get("name", "") for node in self.nodes}
        self.scripts = [
            (node.get("name", ""), script)
            for node in self.nodes
            if isinstance(node.get("custom"), dict)
            for script in _scripts(node["custom"])
        ]

    @property
    def timeline(self) -> dict:
        return self.data.get("timeline", {})


class RoomCheck:
    """The checks of one built room, which finds files in the lobby's folder first."""

    def __init__(self, lobby: Path, folder: Path, rules: RoomRules) -> None:
        self._lobby = lobby
        self._folder = folder
        self._rules = rules
        self._content = BuiltContent(lobby, folder)
        self._files = {
            path.stem: _File(path.stem, self._content.scene(path.stem))
            for path in sorted(folder.glob("*.csb"))
        }
        self._scripts = [script for file in self._files.values() for _, script in file.scripts]
        self._requirements = {
            name
            for script in self._scripts
            for key, names in script.items()
            if re.fullmatch(r"params|multipwd_pwd_used_\d+", key)
            for name in names
        }

    def faults(self) -> list[str]:
        faults = [*self._file_faults(), *self._rule_faults(), *self._name_faults()]
        for file in self._files.values():
            faults += [f"{file.name}: {fault}" for fault in self._tree_faults(file)]
            faults += [
                f'{file.name}: the script of "{node}" {fault}'
                for node, script in file.scripts
                for fault in self._script_faults(file, script)
            ]
        return list(dict.fromkeys(faults))

    def _file_faults(self) -> Iterator[str]:
        for path in _FILES_OF_EVERY_ROOM:
            if not (self._folder / path).is_file():
                yield f'the room has no "{path}"'
        for file in sorted(path for path in self._folder.rglob("*") if path.is_file()):
            first = self._lobby / file.relative_to(self._folder)
            if first.is_file() and first.read_bytes() != file.read_bytes():
                yield f'"{file.relative_to(self._folder)}" is hidden by the lobby\'s file of that name'

    def _rule_faults(self) -> Iterator[str]:
        rules = self._rules
        pop_ups = [name for rule in rules.items.values() for name in rule.get("pop", [])]
        for name in filter(None, (rules.first_scene, rules.end_node, *pop_ups)):
            if name not in self._files:
                yield f'the room needs the missing scene "{name}"'
        ids = {f"{kind}_{step}" for step in rules.steps for kind in ("hint", "answer")}
        spent = {
            name
            for source in (*self._scripts, *rules.items.values())
            for name in source.get("hints", source.get("hint", []))
        }
        yield from (f'nothing spends "{name}"' for name in sorted(ids - spent))
        yield from (f'"{name}" is spent, but is no step of the room' for name in sorted(spent - ids))

    def _name_faults(self) -> Iterator[str]:
        """A script finds the nodes of other scenes by name in the whole room, its interface included."""
        included = {node.get("file") for file in self._files.values() for node in file.nodes}
        played = [
            file for file in self._files.values() if f"{file.name}.csb" not in {"gamestart.csb", *included}
        ]
        counts = Counter(node.get("name", "") for file in played for node in file.nodes)
        switched = {
            name
            for script in self._scripts
            for key, names in script.items()
            if "NodeInScene" in key
            for name in names
        }
        if self._content.find("main_scene.csb"):
            counts.update(_File("", self._content.scene("main_scene")).names)
        tapped = {
            child.get("name", "")
            for file in played
            for node in file.nodes
            if node.get("name") in _CLICK_PANELS
            for child in node.get("children", [])
        }
        moved = {track["node"] for file in played for track in file.timeline.get("tracks", [])}
        for name in sorted(switched | (tapped | moved) - _RESERVED_NAMES):
            if counts[name] > 1:
                yield f'{counts[name]} nodes are named "{name}"'

    def _tree_faults(self, file: _File) -> Iterator[str]:
        for node in file.nodes:
            name = node.get("name", "")
            for key in ("picture", "pressed", "disabled"):
                if key in node and not self._content.has_picture(node[key]):
                    yield f'"{name}" shows the missing picture {json.dumps(node[key])}'
            if name in _CLICK_PANELS and node not in file.data["root"]["children"]:
                yield f'"{name}" must be a child of the root'
            for child in node.get("children", []):
                if name in _CLICK_PANELS + _CODE_PANELS or child.get("type") == "button":
                    yield from self._size_faults(child)
                if name in _LOOP_HOLDERS and not self._content.find(f"{child.get('custom')}.csb"):
                    yield f'"{child.get("name")}" loops the missing file "{child.get("custom")}"'

    def _size_faults(self, node: NodeData) -> Iterator[str]:
        size = node.get("size") or node.get("area")
        if not size and "picture" in node and self._content.has_picture(node["picture"]):
            size = self._content.picture(node["picture"]).size
        width, height = (abs(side * scale) for side, scale in zip(size or (0, 0), node.get("scale", (1, 1))))
        if min(width, height) < SMALLEST_TAP_TARGET:
            yield (
                f'the tap target "{node.get("name", "")}" is {width:g} x {height:g} within reach; '
                f"the least is {SMALLEST_TAP_TARGET}"
            )

    def _script_faults(self, file: _File, script: dict) -> Iterator[str]:
        for key, values in script.items():
            if not isinstance(values, list):
                continue
            for value in values:
                if kind := self._missing(file, script, key, value):
                    yield f'names the missing {kind} "{value}" in "{key}"'

    def _missing(self, file: _File, script: dict, key: str, value: str) -> str | None:
        """The kind of thing that a value names, when there is no such thing."""
        if key in _NODE_KEYS:
            return None if value in file.names else "node"
        if key in _SOUND_KEYS:
            return None if self._content.find(value) else "sound"
        if key in _ANIMATION_KEYS:
            owner = self._files.get(script[f"{key}_node"][0]) if f"{key}_node" in script else file
            return None if owner and value in owner.timeline.get("animations", {}) else "animation"
        if re.fullmatch(r"scene|pop|minigame|(show|hide)InScene\d*", key):
            return None if self._content.find(f"{value}.csb") else "scene"
        if "NodeInScene" in key:
            owner = self._files.get(script.get(key.replace("Node", ""), [""])[0])
            return None if owner and value in owner.names else "node"
        if key in ("item", "pwdImgs"):
            return (
                None
                if f"img/items/{value}" in self._content.frames
                else "item"
                if key == "item"
                else "picture"
            )
        if re.fullmatch(r"required|useitem|multirequire\d+", key):
            is_known = value in self._requirements or f"img/items/{value}" in self._content.frames
            return None if is_known else "item or requirement"
        return None


def check_room(lobby: Path, folder: Path, rules: RoomRules) -> list[str]:
    """The faults of a built room."""
    try:
        return RoomCheck(lobby, folder, rules).faults()
    except ContentError as error:
        return [str(error)]
