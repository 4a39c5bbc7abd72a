"""Lays one place out as a scene file: flattens its scenery, crops its things and frames its window."""

from __future__ import annotations

from dataclasses import dataclass

import kit

from content.roomkit import chrome
from content.roomkit.geometry import CANVAS, PLAYABLE, SAFE, Box, Mapping
from content.roomkit.locks import Parts
from content.roomkit.model import Tap, Thing, When
from content.roomkit.places import Place, Scene
from content.shared import icons, widgets

_MEASURING_SCALE = 0.5
_SMALLEST_THING_TAP = 88
# A thing keeps this much of what lies outside the window, which a motion may bring into view.
_OFFSTAGE = 160
_POP_UP_CENTRE = (widgets.MIDDLE, 612)


@dataclass
class Shown:
    """A thing's node in one place. `mover` is the child that its loop moves."""

    node: kit.Node
    scale: float
    mover: kit.Node | None = None


@dataclass
class _Layer:
    box: Box
    things: list[Thing]
    is_scenery: bool


class Stage:
    """The nodes of one place. `shown` and `conditions` tell the scripts what to move and switch."""

    def __init__(self, place: Place) -> None:
        self.place = place
        self.shown: dict[Thing, Shown] = {}
        self.conditions: dict[str, When] = {}
        self.timeline = kit.Timeline()
        self.shield = kit.full_layout(f"{place.name}_shield", touch=True, visible=False)
        self._bundle = place.room.bundle
        self._stage = kit.layout(f"{place.name}_stage", size=place.window[2:], clip=place.framed or None)
        self._targets = [self._target(tap, box) for tap, box in self._tap_boxes()]
        self._lay_out()

    def root(self, loop_file: str | None) -> kit.Node:
        """The whole tree. The tap targets lie under the drawing, so that a lock's buttons come first."""
        corner = self._corner()
        root = kit.root(self.place.name)
        if not isinstance(self.place, Scene):
            root.add(kit.full_layout("black_bg", background="#000000"))
        # Without a size, since the panel itself would swallow the touches that fall on it.
        root.add(kit.layout("click_panel", *self._targets, position=corner, pin=(0.5, 0.5)))
        root.add(
            kit.layout(
                "anim_nodes" if loop_file else "",
                self._stage.set(custom=loop_file),
                position=corner,
                pin=(0.5, 0.5),
            )
        )
        if not isinstance(self.place, Scene):
            root.add(*self._pop_up_frame(corner))
        return root.add(self.shield)

    def _corner(self) -> tuple[float, float]:
        if isinstance(self.place, Scene):
            return CANVAS.x, SAFE.bottom - CANVAS.bottom
        return (
            _POP_UP_CENTRE[0] - self.place.window.width // 2,
            _POP_UP_CENTRE[1] - self.place.window.height // 2,
        )

    def _pop_up_frame(self, corner: tuple[float, float]) -> list[kit.Node]:
        _, _, width, height = self.place.window
        top_right = (min(corner[0] + width - 14, widgets.WIDTH - 56), corner[1] + height - 6)
        close = widgets.button(
            self._bundle, "btn_close", icons.close, widgets.CORAL, top_right, pin=(0.5, 0.5)
        )
        if not self.place.framed:
            return [close]
        box = self.place.window.grown(chrome.FRAME_MARGIN)
        document = kit.svg(*box[2:], chrome.frame(width, height, self.place.room.palette.accent), view=box)
        picture = self._bundle.picture(f"img/ui/frame_{width}x{height}.png", document)
        return [
            kit.image("", picture, position=(corner[0] + width / 2, corner[1] + height / 2), pin=(0.5, 0.5)),
            close,
        ]

    # Measuring

    def _mapping(self, thing: Thing) -> Mapping:
        if thing.place is self.place:
            return Mapping()
        return thing.place.to_outermost.then(self.place.to_outermost.inverse())

    def _extent(self, thing: Thing, solid: bool = False) -> Box:
        """Where a thing lies in this place; when `solid`, without its shadows and glow."""
        if not thing.markup:
            return self.place.window
        view = thing.place.outermost.window.grown(_OFFSTAGE)
        document = kit.svg(
            view.width * _MEASURING_SCALE,
            view.height * _MEASURING_SCALE,
            thing.place.to_outermost.shapes(thing.markup),
            view=view,
        )
        ink = self._bundle.ink(document)
        if not ink:
            raise kit.ContentError(
                f'{thing.place.name}: "{thing.name or thing.markup[:80]}" draws nothing in view'
            )
        box = Box.between(*ink.solid) if solid else Box.between(*ink.faint).grown(1)
        return Mapping(1 / _MEASURING_SCALE, view.x, view.y).then(self.place.to_outermost.inverse()).box(box)

    # Tap targets

    def _tap_boxes(self) -> list[tuple[Tap, Box]]:
        """The taps with their boxes, the largest first: a small target on a large one takes the touch."""
        reach = PLAYABLE if isinstance(self.place, Scene) else self.place.window
        boxes = []
        for tap in self.place.taps:
            if isinstance(tap.area, Thing):
                box = (self._extent(tap.area, solid=True) & reach).at_least(_SMALLEST_THING_TAP)
            else:
                box = Box(*tap.area)
            boxes.append((tap, (box & reach).on_whole_units()))
        return sorted(boxes, key=lambda entry: -entry[1].area)

    def _target(self, tap: Tap, box: Box) -> kit.Node:
        node = kit.layout(
            tap.name, position=self.place.point(box.x, box.bottom), size=box[2:], custom=tap.deed.script
        )
        return self._switched(node, tap.deed.when)

    def _switched(self, node: kit.Node, when: When) -> kit.Node:
        if when.facts:
            self.conditions[node.name] = when
        return node.set(visible=False) if when.after else node

    # Things

    def _layers(self) -> list[_Layer]:
        """Scenery sinks into the lowest picture that it can join without getting under something."""
        window = self.place.window
        layers = [_Layer(window, [], True)]
        for thing in [*self.place.things, *getattr(self.place, "arrows", [])]:
            if thing.place is not self.place and not thing.shared:
                continue
            box = self._extent(thing)
            if not (box & window).area and thing.place is not self.place:
                continue
            if not thing.is_scenery:
                layers.append(_Layer(box & window.grown(_OFFSTAGE), [thing], False))
                continue
            top = max((index for index, layer in enumerate(layers) if (layer.box & box).area), default=0)
            home = next((layer for layer in layers[top:] if layer.is_scenery), None)
            if not home:
                layers.append(home := _Layer(box & window, [], True))
            home.things.append(thing)
            home.box = (home.box | box) & window
        return layers

    def _lay_out(self) -> None:
        is_opaque = self.place.framed or isinstance(self.place, Scene)
        for index, layer in enumerate(self._layers()):
            if not layer.is_scenery:
                self._stage.add(self._thing_node(layer.things[0], layer.box))
            elif index == 0:
                self._stage.add(self._image("", "backdrop.jpg" if is_opaque else "backdrop.png", layer))
            else:
                self._stage.add(self._image("", f"scenery{index}.png", layer))

    def _image(
        self, name: str, file: str, layer: _Layer, pivot: tuple[float, float] | None = None
    ) -> kit.Node:
        box = layer.box.on_whole_units()
        shapes = (self._mapping(thing).shapes(thing.markup) for thing in layer.things)
        picture = self._bundle.picture(f"img/{self.place.name}/{file}", kit.svg(*box[2:], *shapes, view=box))
        x, y = pivot or box.centre
        anchor = pivot and (round((x - box.x) / box.width, 5), round((box.bottom - y) / box.height, 5))
        return kit.image(name, picture, position=self.place.point(x, y), size=box[2:], anchor=anchor)

    def _node_name(self, thing: Thing) -> str:
        name = (
            thing.name
            or f"art{[other for other in self.place.things if other.place is thing.place].index(thing)}"
        )
        if thing.place is not self.place:
            return f"{self.place.name}_sees_{thing.place.name}_{name}"
        name = f"{self.place.name}_{name}"
        return f"{name}_picture" if any(tap.name == name for tap in self.place.taps) else name

    def _thing_node(self, thing: Thing, box: Box) -> kit.Node:
        mapping = self._mapping(thing)
        if thing.node and thing.place is self.place:
            shown = Shown(thing.node, 1)
            if self.place.code_lock and thing is self.place.code_lock.thing:
                self._fill_lock(thing.node)
        else:
            name = self._node_name(thing)
            pivot = mapping.point(*thing.pivot) if thing.pivot else self._extent(thing, solid=True).centre
            file = f"{name.removeprefix(f'{self.place.name}_')}_art.png"
            shown = Shown(self._image(name, file, _Layer(box, [thing], False), pivot), mapping.scale)
        if thing.loop:
            shown.mover = shown.node
            shown.node = kit.image(
                shown.mover.name,
                None,
                shown.mover,
                **{key: shown.mover.keys[key] for key in ("position", "size", "anchor")},
            )
            shown.mover.name += "_loop"
            anchor, size = shown.mover.keys["anchor"], shown.mover.keys["size"]
            shown.mover.set(position=(round(anchor[0] * size[0], 2), round(anchor[1] * size[1], 2)))
        self.shown[thing] = shown
        return shown.node.set(visible=False) if thing.is_prop else self._switched(shown.node, thing.when)

    def _fill_lock(self, node: kit.Node) -> None:
        place, lock = self.place, self.place.code_lock
        panel = lock.face.panel(Parts(place.name, place.window, self._bundle, list(lock.actions)))
        node.add(*panel.under, kit.layout("code_panel", *panel.buttons, custom=panel.keys))
