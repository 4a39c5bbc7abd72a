"""The small things that make a room lived in: books, plants, lamps, clocks, pictures and a cat."""

import random

from content.shared import draw as d
from content.shared.props.building import daylight

_BINDINGS = ("#d9776c", "#6f9fcf", "#e9bd62", "#7fb58c", "#a78bc4", "#ecd9b8", "#5f9fa0")
_LEAF = "#62ab72"


def book(color, width=28, height=100):
    """A spine."""
    left = -width / 2
    return d.join(
        d.rect(left, -height, width, height, d.rounded(color, 0.12), 4),
        (d.rect(left, -height * share, width, 4, d.CREAM, opacity=0.75) for share in (0.86, 0.18)),
        d.rect(left * 0.4, -height * 0.7, width * 0.4, height * 0.26, d.darker(color, 0.2), 3),
    )


def books(width, height=100, colors=_BINDINGS, seed=0):
    """A row of books whose last one leans on the rest."""
    dice = random.Random(seed)
    row, x, index = [], -width / 2, dice.randrange(len(colors))
    while x < width / 2 - height * 0.25 - 58:
        thickness = dice.uniform(20, 32)
        row.append(
            d.put(
                x + thickness / 2,
                0,
                book(colors[index % len(colors)], thickness, height * dice.uniform(0.8, 1)),
            )
        )
        x, index = x + thickness + 1, index + 1
    return d.join(
        row,
        d.put(x + 12 + height * 0.21, -3, book(colors[index % len(colors)], 24, height * 0.9), rotate=-15),
    )


def book_pile(colors=_BINDINGS[:3]):
    """Each book is 24 thick."""
    return d.join(
        d.put(
            index % 2 * 10 - 5,
            -24 * index,
            d.rect(-60 + 5 * index, -24, 120 - 10 * index, 24, color, 6),
            d.rect(-48 + 5 * index, -19, 106 - 10 * index, 14, d.CREAM, 3),
        )
        for index, color in enumerate(colors)
    )


def _pot(color):
    return d.join(
        d.contact_shadow(0, 0, 56),
        d.polygon([(-42, -66), (42, -66), (31, 0), (-31, 0)], d.rounded(color), 9),
        d.rect(-41, -62, 82, 7, d.darker(color, 0.2)),
        d.rect(-48, -82, 96, 22, d.rounded(color), 7),
    )


def plant(pot="#dd8f6c", leaves=_LEAF, height=260):
    def frond(angle, share, color):
        length = (height - 70) * share
        blade = f"M0 {-length * 0.34}C-46 {-length * 0.5} -30 {-length * 0.88} 0 {-length}"
        return d.put(
            0,
            -70,
            d.mirrored(d.path(blade + "Z", color, stroke=color, sw=1)),
            d.path(blade + "Z", d.lighter(color, 0.12)),
            d.line(0, 0, 0, -length * 0.84, d.darker(color, 0.2), 3.5),
            rotate=angle,
        )

    deep = d.darker(leaves, 0.16)
    return d.join(
        frond(-24, 0.92, deep),
        frond(27, 0.9, deep),
        frond(2, 1, leaves),
        frond(-52, 0.7, leaves),
        frond(54, 0.68, leaves),
        frond(-10, 0.6, d.lighter(leaves, 0.16)),
        _pot(pot),
    )


def cactus(pot=d.TEAL):
    return d.join(
        d.curve("M0-112H-26Q-42-112-42-150M0-128H24Q40-128 40-164", d.darker(_LEAF, 0.08), 24),
        d.rect(-23, -200, 46, 130, d.rounded(_LEAF), 23),
        d.curve("M-9-182V-90M9-176V-90", d.CREAM, 3, dash=(2, 14)),
        d.circle(8, -202, 5, d.YELLOW),
        d.flower(8, -202, 16, d.PINK),
        _pot(pot),
    )


def vase(color=d.BLUE, flowers=(d.PINK, d.YELLOW, d.RED)):
    """Holds one flower for each colour given."""
    stems = (
        d.put(
            0,
            -70,
            d.line(0, 0, 0, -90, _LEAF, 4),
            d.leaf(11, -46, 11, _LEAF),
            d.circle(0, -92 - index % 2 * 16, 8, d.CREAM),
            d.flower(0, -92 - index % 2 * 16, 23, d.ball(petals)),
            rotate=(index - (len(flowers) - 1) / 2) * 26,
        )
        for index, petals in enumerate(flowers)
    )
    return d.join(
        d.contact_shadow(0, 0, 42),
        stems,
        d.path("M-20-96H20Q10-78 26-62C48-38 36-8 22 0H-22C-36-8-48-38-26-62Q-10-78-20-96Z", d.ball(color)),
        d.curve("M-34-38Q0-26 34-38", d.CREAM, 6, dash=(1, 11)),
    )


def mug(color=d.RED):
    return d.join(
        d.contact_shadow(0, 0, 36),
        d.circle(26, -27, 13, None, stroke=d.darker(color, 0.1), sw=7),
        d.rect(-25, -50, 50, 50, d.rounded(color), (2, 2, 14, 14)),
        d.ellipse(0, -50, 24, 6, "#7a4c36", stroke=d.lighter(color, 0.4), sw=3),
        d.heart(0, -23, 9, d.CREAM),
    )


def teapot(color=d.TEAL):
    deep = d.darker(color, 0.1)
    return d.join(
        d.contact_shadow(0, 0, 60),
        d.curve("M38-62C84-76 80-20 38-20", deep, 9),
        d.path("M-38-16C-66-20-60-52-76-68L-62-72C-50-60-52-48-38-48Z", deep),
        d.path("M-28 0C-62-22-54-78 0-78S62-22 28 0Z", d.ball(color)),
        d.ellipse(0, -74, 26, 8, deep),
        d.circle(0, -86, 8, d.ball(d.GOLD)),
        d.flower(0, -36, 15, d.CREAM),
    )


def _shade(y, color, lit, size=1):
    cloth = d.lighter(color, 0.45) if lit else color
    return d.put(
        0,
        y,
        lit and d.glow(0, -24, 170),
        d.polygon([(-36, -78), (36, -78), (62, 0), (-62, 0)], d.rounded(cloth, 0.12), 8),
        d.line(-59, -3, 59, -3, d.darker(color, 0.14), 7),
        scale=size,
    )


def table_lamp(shade=d.YELLOW, base=d.TEAL, lit=False):
    return d.join(
        d.contact_shadow(0, 0, 46),
        d.line(0, -60, 0, -100, d.GOLD, 9),
        d.path("M-20 0C-48-24-30-66 0-72C30-66 48-24 20 0Z", d.ball(base)),
        _shade(-92, shade, lit),
    )


def floor_lamp(shade=d.YELLOW, lit=False, height=500):
    brass = d.darker(d.GOLD, 0.25)
    return d.join(
        d.contact_shadow(0, 0, 70),
        d.rect(-5, -height + 80, 10, height - 84, d.rounded(brass)),
        d.path("M-48 0Q-44-22 0-24Q44-22 48 0Z", d.shaded(brass, 0.25)),
        d.circle(0, -height * 0.45, 10, d.ball(brass)),
        _shade(-height + 100, shade, lit, 1.3),
    )


def pendant_lamp(color=d.TEAL, lit=True, cord=420):
    """The bulb is at the origin, and the cord runs up from it."""
    return d.join(
        lit and d.glow(0, 20, 210, opacity=0.6),
        d.line(0, -60, 0, -cord, d.INK, 4),
        d.circle(0, 2, 21, "#fff6cc" if lit else "#ddd6cc"),
        d.rect(-12, -78, 24, 22, d.rounded(d.GOLD), 5),
        d.path("M-76 0C-72-44-36-62 0-62S72-44 76 0Z", d.ball(color)),
        d.line(-75, 0, 75, 0, d.lighter(color, 0.4), 7),
    )


def clock(r=70, color=d.WOOD, time=(10, 10), numbers=False):
    """A wall clock; with `time` None it has no hands."""
    marks = (
        [d.text(*d.polar(0, 0, r * 0.66, hour * 30), hour, r * 0.2) for hour in range(1, 13)]
        if numbers
        else [
            d.around(d.circle(0, -r * 0.68, r * 0.03, d.INK), 12),
            d.around(d.line(0, -r * 0.72, 0, -r * 0.6, d.INK, r * 0.06), 4),
        ]
    )
    hands = time and [
        d.line(0, 0, *d.polar(0, 0, r * 0.38, time[0] * 30 + time[1] / 2), d.INK, r * 0.09),
        d.line(0, 0, *d.polar(0, 0, r * 0.55, time[1] * 6), d.INK, r * 0.055),
    ]
    return d.join(
        d.drop_shadow(d.circle(0, 0, r, d.shaded(color, 0.2))),
        d.circle(0, 0, r * 0.84, d.CREAM, stroke=d.darker(color, 0.2), sw=r * 0.04),
        marks,
        hands,
        d.circle(0, 0, r * 0.075, d.RED),
    )


def landscape(width, height):
    """A cottage among hills, for a frame."""
    cottage = d.join(
        d.rect(-16, -22, 32, 24, d.CREAM),
        d.polygon([(-22, -20), (0, -40), (22, -20)], d.RED, 3),
        d.rect(-4, -12, 9, 14, d.WOOD),
        d.line(-44, 0, -44, -16, d.WOOD, 4),
        d.circle(-44, -26, 14, _LEAF),
    )
    return daylight(width, height) + d.put(
        width * 0.08, height * 0.34, cottage, scale=min(width, height) / 120
    )


def frame(width=170, height=130, picture=None, color=d.GOLD):
    """A framed picture of that inner size; `picture` is drawn round the origin."""
    left, top = -width / 2, -height / 2
    canvas = d.rect(left, top, width, height, d.CREAM)
    return d.join(
        d.drop_shadow(d.rect(left - 16, top - 16, width + 32, height + 32, d.shaded(color, 0.2), 7)),
        d.rect(left - 5, top - 5, width + 10, height + 10, d.darker(color, 0.22), 3),
        canvas,
        d.clip(canvas, landscape(width, height) if picture is None else picture),
    )


def note(width=110, height=130, writing=None, color="#fffaf0", pin=d.RED):
    """A sheet with a turned corner; it shows `writing`, or scribbled lines."""
    x, y, fold = width / 2, height / 2, min(width, height) * 0.16
    lines = d.repeat(
        d.line(-x * 0.64, -y * 0.4, x * 0.64, -y * 0.4, d.darker(color, 0.22), 3.5, dash=(22, 8)),
        4,
        dy=height * 0.15,
    )
    sheet = d.polygon([(-x, -y), (x, -y), (x, y - fold), (x - fold, y), (-x, y)], d.shaded(color, 0.03), 4)
    return d.join(
        d.drop_shadow(sheet, dy=3, blur=3),
        d.polygon([(x, y - fold), (x - fold, y), (x - fold, y - fold)], d.darker(color, 0.12), 2),
        lines if writing is None else writing,
        pin and d.circle(0, -y + 12, 8, d.ball(pin)),
    )


def pinboard(width=300, height=210, color=d.WOOD):
    cork = "#dcb27c"
    specks = d.scatter(d.circle(0, 0, 2.5, d.darker(cork, 0.14)), 90, -width / 2, -height / 2, width, height)
    return frame(width, height, d.rect(-width / 2, -height / 2, width, height, cork) + specks, color)


def cat(color="#f0ad68", asleep=False):
    """Sitting, about 170 high."""
    deep = d.darker(color, 0.18)
    eye = d.curve("M10-114q8 7 16 0", d.INK, 3.5) if asleep else d.ellipse(18, -115, 5, 6.5, d.INK)
    return d.join(
        d.contact_shadow(0, 0, 70),
        d.curve("M34-10C84-6 86-48 70-70", deep, 16),
        d.path("M-44 0C-60-30-42-84-22-96H22C42-84 60-30 44 0Z", d.ball(color, 0.12)),
        d.ellipse(0, -50, 21, 32, d.CREAM),
        d.mirrored(
            d.ellipse(17, -7, 15, 9, d.CREAM),
            d.polygon([(10, -146), (44, -172), (46, -122)], color, 7),
            d.polygon([(24, -143), (39, -158), (40, -134)], d.PINK, 3),
        ),
        d.ellipse(0, -116, 50, 39, d.ball(color, 0.1)),
        d.curve("M-12-150v11M0-153v15M12-150v11", deep, 4),
        d.mirrored(
            eye, d.curve("M0-103q5 10 12 3", d.INK, 2.5), d.curve("M36-106l24-4M36-99l22 5", d.CREAM, 2)
        ),
        d.ellipse(0, -106, 5, 3.5, "#d9706c"),
    )
