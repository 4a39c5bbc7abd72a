"""Everything that goes into the bag."""

from content.roomkit import Room
from content.rooms.Detect2024 import food
from content.shared import draw as d
from content.shared import props

BRASS = "#e3b04f"
HEART_PINK = "#f28aa0"

# The piano's marked keys from left to right, and the tune that opens it.
NOTES = [
    (d.circle, d.RED),
    (d.triangle, "#f0b53c"),
    (d.square, d.GREEN),
    (d.diamond, d.BLUE),
    (d.heart, d.PURPLE),
]
TUNE = [2, 0, 3, 4, 1]


def _umbrella():
    """Rolled up, with its hook at the top."""
    cloth = "#d9605c"
    return d.join(
        d.line(0, -60, 0, 122, "#6b5a58", 6),
        d.curve("M0-56V-98A21 21 0 0 1 42-98V-88", "#a8693f", 12),
        d.path("M0 108L-30-46Q-19-36-11-52Q0-40 11-52Q19-36 30-46Z", d.rounded(cloth)),
        d.curve("M-11-48L0 100L11-48", d.darker(cloth), 2.5),
        d.line(-17, 10, 18, 2, d.CREAM, 8),
    )


def _lens():
    return d.join(
        d.circle(0, 0, 52, d.radial("#f4fcff", "#a9dcee", cx=0.35, cy=0.3, r=0.8), stroke="#7dbbd4", sw=5),
        d.arc(0, 0, 36, 285, 340, d.WHITE, 8),
        d.arc(0, 0, 38, 110, 160, d.WHITE, 4, opacity=0.7),
    )


def magnifier(glass=""):
    """The lens is at the origin, and the handle points down."""
    return d.join(
        glass,
        d.rect(-8, 56, 16, 30, d.rounded(BRASS)),
        d.rect(-14, 78, 28, 96, d.rounded("#8a4f3a"), 12),
        d.circle(0, 0, 56, None, stroke=d.darker(BRASS), sw=14),
        d.circle(0, 0, 56, None, stroke=BRASS, sw=8),
    )


def _stethoscope():
    tube = "#4f8fc0"
    return d.join(
        d.mirrored(
            d.curve("M-22-100Q-52-96-44-56", d.darker(d.STEEL, 0.1), 8), d.circle(-20, -100, 9, d.INK)
        ),
        d.curve("M-44-56C-36 4 36 4 44-56M0-10V40C0 104 72 104 72 46", tube, 13),
        d.circle(72, 24, 29, d.ball(d.STEEL)),
        d.circle(72, 24, 17, d.ball(d.WHITE, 0.1)),
    )


def stave(width):
    return d.repeat(
        d.line(-width / 2, -width * 0.12, width / 2, -width * 0.12, "#b9a48e", width / 160),
        5,
        dy=width * 0.06,
    )


def quaver(color=d.INK):
    return d.ellipse(-10, 24, 14, 11, color) + d.curve("M2 22V-32Q8-14 22-12Q26-2 18 8", color, 6)


def music_sheet():
    """The tune is on it, but in specks."""
    specks = (d.circle(-15 + index * 6, 28 - note * 1.6, 1.5, "#8a7668") for index, note in enumerate(TUNE))
    border = d.rect(-66, -81, 132, 162, None, 6, stroke="#c9a468", sw=2)
    writing = d.join(d.put(0, -40, quaver(), scale=0.75), d.put(0, 26, stave(44)), specks)
    return props.note(
        150,
        180,
        writing + d.clip(d.polygon([(-75, -90), (75, -90), (75, 60), (45, 90), (-75, 90)], d.WHITE), border),
        "#fbe6b8",
        None,
    )


class Items:
    def __init__(self, room: Room) -> None:
        def tilted(name, art, angle=40):
            return room.item(name, d.group(art, rotate=angle))

        self.umbrella = tilted("umbrella", _umbrella())
        self.door_key = tilted("door_key", props.key(BRASS))
        self.lens = room.item("lens", _lens())
        self.rim = tilted("rim", magnifier())
        self.magnifier = tilted("magnifier", magnifier(_lens()))
        self.sheet = tilted("sheet", music_sheet(), -6)
        self.heart_key = tilted("heart_key", props.key(HEART_PINK, d.heart))
        self.stethoscope = room.item("stethoscope", _stethoscope())
        self.coin = room.item("coin", props.coin(mark=d.crown))
        self.matches = tilted("matches", props.matchbox(), 15)
        self.flour = room.item("flour", food.flour())
        self.milk = room.item("milk", food.milk())
        self.strawberries = room.item("strawberries", food.strawberries())
        self.batter = room.item("batter", food.bowl("batter"))
        self.pancakes = room.item("pancakes", food.pancakes())
        self.treat = room.item("treat", food.pancakes(topped=True))
        room.combine(self.lens, self.rim, self.magnifier, step=6)
        room.combine(self.pancakes, self.strawberries, self.treat, step=21)
