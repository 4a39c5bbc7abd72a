"""The faces of the eight kinds of code panel.

A face is given the centres of its buttons (see `row` and `grid`), and art that is drawn round the origin and
fits `size`. With `confirm`, the centre of a confirm button, the input is only tested when that is pressed.
"""

from __future__ import annotations

import string
from collections.abc import Sequence as Listed
from dataclasses import dataclass, field
import kit

from content.roomkit import chrome
from content.roomkit.geometry import Box, Point
from content.shared import draw as d

WRONG_ANIMATION = "wrong_code"

_HEX = "0123456789abcdef"
_MOVE_SECONDS = 0.12


@dataclass
class Parts:
    """Names, pictures and nodes for the lock of one place, whose drawing is seen through `window`."""

    place_name: str
    window: Box
    bundle: kit.Bundle
    # All that the lock takes, as the game compares them.
    passwords: list[str]

    def name(self, suffix: str) -> str:
        return f"{self.place_name}_{suffix}"

    def point(self, x: float, y: float) -> Point:
        return self.window.node_point(x, y)

    def picture(self, suffix: str, art: str, size: Point) -> str:
        return self.bundle.picture(f"img/{self.place_name}/{suffix}.png", _centred(art, size))

    def frame(self, suffix: str, art: str, size: Point) -> str:
        """Adds a sprite frame and returns its name as a panel's configuration gives it."""
        name = f"{self.name(suffix)}.png"
        self.bundle.frame(f"img/items/{name}", _centred(art, size), "Pic02")
        return name

    def image(self, suffix: str, frame: str, centre: Point, **keys) -> kit.Node:
        return kit.image(
            self.name(suffix), {"frame": f"img/items/{frame}"}, position=self.point(*centre), **keys
        )

    def target(self, index: int, centre: Point, size: Point) -> kit.Node:
        """An unseen button."""
        return kit.layout(self.name(f"b{index}"), position=self.point(*centre), size=size, anchor=(0.5, 0.5))


def _centred(art: str, size: Point) -> str:
    return kit.svg(*size, art, view=Box.around(0, 0, *size))


@dataclass
class Panel:
    """A face as the game wants it: its keys, the buttons in input order, and what lies under them."""

    keys: dict
    buttons: list[kit.Node]
    under: list[kit.Node] = field(default_factory=list)


@dataclass
class Face:
    confirm: Point | None = field(default=None, kw_only=True)
    sounds: Listed[str] = field(default=(), kw_only=True)  # of the buttons, in turn

    @property
    def takes_many(self) -> bool:
        return self.confirm is not None

    def encode(self, password) -> str:
        """The password as the game compares it. Refuses one that can't be entered."""
        values = self._values(password)
        limits = self._limits()
        if len(values) != len(limits) or not all(0 <= value < limit for value, limit in zip(values, limits)):
            raise kit.ContentError(
                f"the password {password!r} can't be entered on this {type(self).__name__}"
            )
        if values == self._start():
            raise kit.ContentError(f"this {type(self).__name__} starts out on its password {password!r}")
        return self._text(values)

    def still(self, password=None) -> str:
        """A drawing of the face as it starts, or as it shows a password."""
        values = self._start() if password is None else self._values(password)
        return self._drawing(values) + (d.put(*self.confirm, chrome.confirm_button()) if self.confirm else "")

    def panel(self, parts: Parts) -> Panel:
        panel = self._panel(parts)
        if self.sounds:
            panel.keys["btneffects"] = list(self.sounds)
        if self.confirm:
            size = tuple(side + 16 for side in chrome.CONFIRM_SIZE)
            panel.buttons.append(
                kit.button(
                    "code_btn_confirm",
                    parts.picture("confirm", chrome.confirm_button(), size),
                    pressed=parts.picture("confirm_down", chrome.confirm_button(True), size),
                    position=parts.point(*self.confirm),
                )
            )
        return panel

    def _values(self, password) -> list[int]:
        return [int(value, 16) if isinstance(value, str) else value for value in password]

    def _text(self, values: list[int]) -> str:
        if max(values) >= len(_HEX):
            raise kit.ContentError(f"a {type(self).__name__} can't have more than {len(_HEX)} values")
        return "".join(_HEX[value] for value in values)

    def _start(self) -> list[int]:
        return [0] * len(self._limits())

    def _limits(self) -> list[int]:
        """How many values each position of the input has."""
        raise NotImplementedError

    def _drawing(self, values: list[int]) -> str:
        raise NotImplementedError

    def _panel(self, parts: Parts) -> Panel:
        raise NotImplementedError


@dataclass
class Digits(Face):
    """Wheels of 0 to 9 ("num"). `rims` colours the wheels' borders in turn."""

    centres: list[Point]
    size: Point = (88, 112)
    rims: Listed[str] = (d.GOLD,)
    paper: str = d.CREAM
    ink: str = d.INK

    _KIND = "num"
    _ALPHABET = string.digits

    def _values(self, password: str) -> list[int]:
        return [self._ALPHABET.find(character) for character in password]

    def _text(self, values: list[int]) -> str:
        return "".join(self._ALPHABET[value] for value in values)

    def _limits(self) -> list[int]:
        return [len(self._ALPHABET)] * len(self.centres)

    def _font_size(self) -> int:
        return round(min(self.size[0] * 0.78, self.size[1] * 0.62))

    def _wheel(self, index: int) -> str:
        box = Box.around(0, 0, *self.size)
        edge = d.darker(self.paper, 0.2)
        return d.join(
            d.rect(*box, d.shaded(self.rims[index % len(self.rims)]), 16),
            d.rect(*box.grown(-8), d.linear(edge, self.paper, self.paper, self.paper, edge), 10),
        )

    def _drawing(self, values: list[int]) -> str:
        return d.join(
            d.put(*centre, self._wheel(index), d.text(0, 0, character, self._font_size(), self.ink))
            for index, (centre, character) in enumerate(zip(self.centres, self._text(values)))
        )

    def _panel(self, parts: Parts) -> Panel:
        panel = Panel({"pwdtype": self._KIND}, [])
        for index, centre in enumerate(self.centres):
            position = parts.point(*centre)
            wheel = parts.picture(f"wheel{index}", self._wheel(index), self.size)
            panel.under.append(kit.image("", wheel, position=position))
            panel.buttons.append(
                kit.text(
                    parts.name(f"b{index}"),
                    self._ALPHABET[0],
                    position=position,
                    area=self.size,
                    bold=True,
                    font_size=self._font_size(),
                    text_color=self.ink,
                    align="center",
                    vertical_align="center",
                )
            )
        return panel


@dataclass
class Letters(Digits):
    """Wheels of A to Z ("char"). Choose a word from early in the alphabet: Z takes 25 taps."""

    _KIND = "char"
    _ALPHABET = string.ascii_uppercase


@dataclass
class Pictures(Face):
    """Buttons that all step through the same `options` ("img"). The password lists option numbers."""

    centres: list[Point]
    options: list[str]
    size: Point = (104, 104)

    def _limits(self) -> list[int]:
        return [len(self.options)] * len(self.centres)

    def _drawing(self, values: list[int]) -> str:
        return d.join(d.put(*centre, self.options[value]) for centre, value in zip(self.centres, values))

    def _panel(self, parts: Parts) -> Panel:
        frames = [parts.frame(f"option{value}", art, self.size) for value, art in enumerate(self.options)]
        buttons = [parts.image(f"b{index}", frames[0], centre) for index, centre in enumerate(self.centres)]
        return Panel({"pwdtype": "img", "pwdImgs": frames}, buttons)


@dataclass
class PictureSets(Face):
    """Buttons that each step through a list of options of their own ("imgbtn")."""

    centres: list[Point]
    options: list[list[str]]
    size: Point = (104, 104)

    def _limits(self) -> list[int]:
        return [len(options) for options in self.options]

    def _drawing(self, values: list[int]) -> str:
        return d.join(
            d.put(*centre, arts[value]) for centre, arts, value in zip(self.centres, self.options, values)
        )

    def _panel(self, parts: Parts) -> Panel:
        panel = Panel({"pwdtype": "imgbtn", "btnimagenames": [], "btnimagecount": self._limits()}, [])
        for index, (centre, arts) in enumerate(zip(self.centres, self.options, strict=True)):
            frames = [parts.frame(f"set{index}_{value}", art, self.size) for value, art in enumerate(arts)]
            panel.keys["btnimagenames"].append(parts.name(f"set{index}_%d.png"))
            panel.buttons.append(parts.image(f"b{index}", frames[0], centre))
        return panel


@dataclass
class Sequence(Face):
    """Buttons to press in order ("seq"). The password lists button numbers.

    Without a confirm button, the lock shakes and starts over after as many presses as the password has.
    With `once`, a pressed button stays lit.
    """

    centres: list[Point]
    arts: list[str]
    size: Point = (104, 104)
    once: bool = False

    def encode(self, password) -> str:
        values = self._values(password)
        if self.once and self.confirm:
            raise kit.ContentError(
                "a Sequence can't have both `once` and `confirm`: its buttons would stay down"
            )
        if max(values) >= len(self.centres) or (self.once and len(set(values)) < len(values)):
            raise kit.ContentError(f"the password {password!r} can't be entered on this Sequence")
        return self._text(values)

    def _limits(self) -> list[int]:
        return []

    def _drawing(self, values: list[int]) -> str:
        return d.join(d.put(*centre, art) for centre, art in zip(self.centres, self.arts))

    def _panel(self, parts: Parts) -> Panel:
        panel = Panel({"pwdtype": "seq", "btnPressOnce": self.once, "btnfailAnim": [WRONG_ANIMATION]}, [])
        # Without a limit, one stray press can leave a part of the password that spoils every later try.
        panel.keys["btnfailLimit"] = [max(map(len, parts.passwords))]
        for index, (centre, art) in enumerate(zip(self.centres, self.arts, strict=True)):
            lit = d.group(d.tinted(art, color="#fff3b0", amount=0.5), scale=0.93)
            down = parts.picture(f"b{index}_down", lit, self.size)
            panel.buttons.append(
                kit.button(
                    parts.name(f"b{index}"),
                    parts.picture(f"b{index}", art, self.size),
                    pressed=down,
                    disabled=down,
                    position=parts.point(*centre),
                )
            )
        return panel


@dataclass
class Swap(Face):
    """Tiles that change places in pairs ("replace"). The password lists the right tile for each centre."""

    centres: list[Point]
    tiles: list[str]
    size: Point = (104, 104)

    @property
    def takes_many(self) -> bool:
        return True

    def encode(self, password) -> str:
        if len(set(self.tiles)) < len(self.tiles) or sorted(self._values(password)) != self._start():
            raise kit.ContentError(f"a Swap's tiles must all differ, and {password!r} must name each once")
        return super().encode(password)

    def _limits(self) -> list[int]:
        return [len(self.tiles)] * len(self.centres)

    def _start(self) -> list[int]:
        return list(range(len(self.tiles)))

    def _drawing(self, values: list[int]) -> str:
        return d.join(d.put(*centre, self.tiles[value]) for centre, value in zip(self.centres, values))

    def _panel(self, parts: Parts) -> Panel:
        halo = d.rect(*Box.around(0, 0, *self.size).grown(-3), None, 12, stroke=d.YELLOW, sw=6)
        return Panel(
            {"pwdtype": "replace"},
            [
                kit.button(
                    parts.name(f"b{index}"),
                    parts.picture(f"b{index}", art, self.size),
                    disabled=parts.picture(f"b{index}_chosen", d.group(art, scale=0.9) + halo, self.size),
                    position=parts.point(*centre),
                )
                for index, (centre, art) in enumerate(zip(self.centres, self.tiles, strict=True))
            ],
        )


@dataclass
class Dials(Face):
    """Hands that turn clockwise through `positions` stops ("clocking"). The password counts stops.

    A hand is turned by a tap on it, or, when hands share a centre, on its place among `buttons`.
    """

    centres: list[Point]
    hands: list[str]
    positions: int = 4
    size: Point = (130, 130)
    buttons: list[Point] | None = None
    button_size: Point = (96, 96)

    def _limits(self) -> list[int]:
        return [self.positions] * len(self.centres)

    def _drawing(self, values: list[int]) -> str:
        return d.join(
            d.put(*centre, hand, rotate=360 * value / self.positions)
            for centre, hand, value in zip(self.centres, self.hands, values)
        )

    def _panel(self, parts: Parts) -> Panel:
        hands = [
            kit.image(
                parts.name(f"hand{index}"),
                parts.picture(f"hand{index}", art, self.size),
                position=parts.point(*centre),
            )
            for index, (centre, art) in enumerate(zip(self.centres, self.hands, strict=True))
        ]
        size = self.button_size if self.buttons else self.size
        buttons = [
            parts.target(index, centre, size) for index, centre in enumerate(self.buttons or self.centres)
        ]
        return Panel(_clocking_keys("r", [360 / self.positions], self.positions, hands), buttons, hands)


def hands_at(short: str, long: str, time: tuple[int, int]) -> str:
    """The two hands, drawn pointing up round the origin, turned to a time of (hours, minutes).

    As on any clock, the short hand goes on with the minutes: at 3:45 it stands three quarters of the way
    from 3 to 4.
    """
    hours, minutes = time
    return d.join(d.group(short, rotate=30 * (hours % 12) + minutes / 2), d.group(long, rotate=6 * minutes))


@dataclass
class Clock(Face):
    """A clock set by two buttons, one that moves it on an hour and one that moves it on by `minute_step`
    minutes ("clocking"). The password is a time, (hours, minutes), and the hands show it as `hands_at`.

    Each press counts one stop, as on `Dials`, but the short hand stands where the minutes put it. So each
    hand is pictured at every place that it can take, in a window that shows one picture of each: the
    minutes' button slides the pictures up, and the hours' button slides those of the short hand sideways.
    """

    centre: Point
    short: str
    long: str
    buttons: tuple[Point, Point]
    size: Point = (280, 280)
    button_size: Point = (96, 96)
    minute_step: int = 5

    @property
    def _minute_stops(self) -> int:
        return 60 // self.minute_step

    def _values(self, password) -> list[int]:
        hours, minutes = password
        if minutes % self.minute_step:
            raise kit.ContentError(
                f"this Clock's minutes go by {self.minute_step}, so it can't show {password}"
            )
        return [hours % 12, minutes // self.minute_step]

    def _limits(self) -> list[int]:
        return [12, self._minute_stops]

    def _time(self, values: list[int]) -> tuple[int, int]:
        return values[0], values[1] * self.minute_step

    def _drawing(self, values: list[int]) -> str:
        return d.put(*self.centre, hands_at(self.short, self.long, self._time(values)))

    def _panel(self, parts: Parts) -> Panel:
        # Far enough apart that the window never shows two pictures of a hand.
        apart = max(self.size) + 40
        middle = (self.size[0] / 2, self.size[1] / 2)
        short = parts.picture("short_hand", self.short, self.size)
        long = parts.picture("long_hand", self.long, self.size)

        def still(picture: str, hours: int, stop: int, angle: float) -> kit.Node:
            # The game's y points up, so the pictures of later minutes lie lower, to be slid up into view.
            return kit.image(
                "", picture, position=(middle[0] - hours * apart, middle[1] - stop * apart), rotation=angle
            )

        stops = range(self._minute_stops)
        hours = kit.node(
            parts.name("hours"),
            *(
                still(short, hour, stop, 30 * hour + 30 * stop / self._minute_stops)
                for stop in stops
                for hour in range(12)
            ),
        )
        minutes = kit.node(
            parts.name("minutes"),
            hours,
            *(still(long, 0, stop, 360 * stop / self._minute_stops) for stop in stops),
        )
        window = kit.layout(
            parts.name("hands"),
            minutes,
            position=parts.point(*self.centre),
            size=self.size,
            anchor=(0.5, 0.5),
            clip=True,
        )
        keys = {
            "pwdtype": "clocking",
            "clockingcount": self._limits(),
            "btnactions": ["x", "y"],
            # The game takes the place of either strip from this one list, by the stop that its button is on.
            "btnactionvalues": [stop * apart for stop in range(max(self._limits()))],
            "btnactiontargets": [hours.name, minutes.name],
            # A picture that slid would be seen on its way.
            "btnactiontimes": [0],
        }
        buttons = [parts.target(index, centre, self.button_size) for index, centre in enumerate(self.buttons)]
        return Panel(keys, buttons, [window])


@dataclass
class Sliders(Face):
    """Knobs that move from their centres through `positions` stops, `step` apart ("clocking").

    `step` is (dx, 0) or (0, dy). A tap anywhere along a knob's way moves it on.
    """

    centres: list[Point]
    knobs: list[str]
    positions: int = 3
    step: Point = (0, -80)
    size: Point = (90, 90)

    def _limits(self) -> list[int]:
        return [self.positions] * len(self.centres)

    def _stop(self, centre: Point, value: float) -> Point:
        return centre[0] + value * self.step[0], centre[1] + value * self.step[1]

    def _drawing(self, values: list[int]) -> str:
        return d.join(
            d.put(*self._stop(centre, value), knob)
            for centre, knob, value in zip(self.centres, self.knobs, values)
        )

    def _panel(self, parts: Parts) -> Panel:
        last = self.positions - 1
        way = [side + abs(step) * last for side, step in zip(self.size, self.step)]
        knobs = [
            kit.image(parts.name(f"knob{index}"), parts.picture(f"knob{index}", art, self.size))
            for index, art in enumerate(self.knobs)
        ]
        # The game moves every knob to the same coordinates, so each gets an origin of its own.
        origins = [
            kit.node("", knob, position=parts.point(*centre))
            for centre, knob in zip(self.centres, knobs, strict=True)
        ]
        action, distance = ("x", self.step[0]) if self.step[0] else ("y", -self.step[1])
        stops = [value * distance for value in range(self.positions)]
        buttons = [
            parts.target(index, self._stop(centre, last / 2), way)
            for index, centre in enumerate(self.centres)
        ]
        return Panel(_clocking_keys(action, stops, self.positions, knobs), buttons, origins)


def _clocking_keys(action: str, values: list[float], positions: int, targets: list[kit.Node]) -> dict:
    return {
        "pwdtype": "clocking",
        "clockingcount": [positions],
        "btnactions": [action],
        "btnactionvalues": values,
        "btnactiontargets": [target.name for target in targets],
        "btnactiontimes": [_MOVE_SECONDS],
    }


@dataclass
class Rings(Face):
    """Rings within rings ("ring"), all under the one button PLACE_b0. The password starts at the innermost.

    `radii` are the rings' outer radii, ascending. Every ring shows the same `options`: draw them at the size
    of the outermost ring, and the inner ones are shrunk copies.
    """

    centre: Point
    radii: list[float]
    options: list[str]

    def _limits(self) -> list[int]:
        return [len(self.options)] * len(self.radii)

    def _drawing(self, values: list[int]) -> str:
        rings = [
            d.put(*self.centre, self.options[value], scale=radius / self.radii[-1])
            for radius, value in zip(self.radii, values)
        ]
        return d.join(reversed(rings))

    def _panel(self, parts: Parts) -> Panel:
        size = (2 * self.radii[-1],) * 2
        frames = [parts.frame(f"option{value}", art, size) for value, art in enumerate(self.options)]
        rings = [
            parts.image(f"ring{index}", frames[0], self.centre, scale=(radius / self.radii[-1],) * 2)
            for index, radius in enumerate(self.radii)
        ]
        face = kit.image(parts.name("b0"), None, position=parts.point(*self.centre), size=size)
        keys = {
            "pwdtype": "ring",
            "pwdImgs": frames,
            "pwdRanges": self.radii,
            "pwdRingItems": [ring.name for ring in rings],
        }
        return Panel(keys, [face], rings[::-1])
