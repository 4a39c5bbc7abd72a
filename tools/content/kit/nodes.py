"""Builders for the node trees of scene files (docs/scene-files.md).

Every builder takes the node's name first, then what the type can't do without, then its children. The other
keys of the format are keyword arguments in snake case: `text("title", "Hello", font_size=40)`.
"""

from __future__ import annotations

from collections.abc import Iterator
from typing import Any

from .errors import ContentError

DESIGN_SIZE = (750, 1334)

# A file name, or {"frame": name} as `Bundle.frame` returns it.
Picture = str | dict[str, str]

_NODE_KEYS = set(
    "tag position size anchor scale rotation visible opacity color pin stretch custom file".split()
)
_WIDGET_KEYS = _NODE_KEYS | {"touch", "enabled"}
_LAYOUT_KEYS = _WIDGET_KEYS | {"background", "picture", "slices", "clip"}
_KEYS_BY_TYPE = {
    "node": _NODE_KEYS,
    "sprite": _NODE_KEYS | {"picture"},
    "particles": _NODE_KEYS | {"emitter"},
    "image": _WIDGET_KEYS | {"picture", "slices"},
    "button": _WIDGET_KEYS | set("picture pressed disabled slices title titleSize titleColor".split()),
    "layout": _LAYOUT_KEYS,
    "scrollView": _LAYOUT_KEYS | {"direction", "innerSize"},
    "pageView": _LAYOUT_KEYS,
    "text": _WIDGET_KEYS | set("text fontSize textColor bold area align verticalAlign".split()),
    "bitmapText": _WIDGET_KEYS | {"text", "font"},
    "atlasText": _WIDGET_KEYS | {"text", "picture", "cell", "first"},
}


def _camel_case(name: str) -> str:
    first, *rest = name.split("_")
    return first + "".join(word.capitalize() for word in rest)


class Node:
    """One node of a scene file, with its children."""

    def __init__(self, kind: str, name: str, *children: Node, **keys: Any) -> None:
        self.kind = kind
        self.name = name
        self.children = list(children)
        self.keys: dict[str, Any] = {}
        self.set(**keys)

    def set(self, **keys: Any) -> Node:
        """Sets keys of the format; None leaves a key as it is."""
        for name, value in keys.items():
            key = _camel_case(name)
            if key not in _KEYS_BY_TYPE[self.kind]:
                raise ContentError(f'node "{self.name}": the type {self.kind} has no key "{key}"')
            if value is not None:
                self.keys[key] = value
        return self

    def add(self, *children: Node) -> Node:
        """Appends children, which are drawn over the earlier ones."""
        self.children.extend(children)
        return self

    def walk(self) -> Iterator[Node]:
        """This node and everything below it, in the order of the game's name search."""
        yield self
        for child in self.children:
            yield from child.walk()

    def find(self, name: str) -> Node:
        """The first node of that name."""
        for candidate in self.walk():
            if candidate.name == name:
                return candidate
        raise ContentError(f'no node "{name}" below "{self.name}"')

    def to_json(self) -> dict[str, Any]:
        data: dict[str, Any] = {} if self.kind == "node" else {"type": self.kind}
        if self.name:
            data["name"] = self.name
        data |= self.keys
        if self.children:
            data["children"] = [child.to_json() for child in self.children]
        return data


def node(name: str, *children: Node, **keys: Any) -> Node:
    return Node("node", name, *children, **keys)


def root(name: str, *children: Node, **keys: Any) -> Node:
    """The root of a file that fills the screen."""
    return node(name, *children, **{"size": DESIGN_SIZE, **keys})


def sprite(name: str, picture: Picture | None, *children: Node, **keys: Any) -> Node:
    return Node("sprite", name, *children, picture=picture, **keys)


def particles(name: str, emitter: str, **keys: Any) -> Node:
    return Node("particles", name, emitter=emitter, **keys)


def image(name: str, picture: Picture | None, *children: Node, **keys: Any) -> Node:
    return Node("image", name, *children, picture=picture, **keys)


def button(name: str, picture: Picture | None, *children: Node, **keys: Any) -> Node:
    return Node("button", name, *children, picture=picture, **keys)


def layout(name: str, *children: Node, **keys: Any) -> Node:
    return Node("layout", name, *children, **keys)


def full_layout(name: str, *children: Node, **keys: Any) -> Node:
    """A layout that keeps filling the screen."""
    return layout(name, *children, **{"size": DESIGN_SIZE, "stretch": (1, 1), **keys})


def centred_layout(name: str, *children: Node, **keys: Any) -> Node:
    """A layout of the design size that stays in the middle of the screen."""
    return layout(name, *children, **{"size": DESIGN_SIZE, "pin": (0.5, 0.5), **keys})


def scroll_view(name: str, *children: Node, **keys: Any) -> Node:
    return Node("scrollView", name, *children, **keys)


def page_view(name: str, *pages: Node, **keys: Any) -> Node:
    return Node("pageView", name, *pages, **keys)


def text(name: str, words: str = "", *children: Node, **keys: Any) -> Node:
    return Node("text", name, *children, text=words, **keys)


def bitmap_text(name: str, words: str, font: str, **keys: Any) -> Node:
    return Node("bitmapText", name, text=words, font=font, **keys)


def atlas_text(name: str, words: str, picture: Picture, cell: tuple[int, int], **keys: Any) -> Node:
    return Node("atlasText", name, text=words, picture=picture, cell=cell, **keys)
