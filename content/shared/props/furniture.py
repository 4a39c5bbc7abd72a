"""Furniture, seen from the front and a little from above. `height` is where things stand on top."""

from content.shared import draw as d
from content.shared.props.building import inset
from content.shared.props.decor import books

_FOOT = 22
_SIDE = 14


def _top(width, height, color):
    """A slab whose upper face reaches a little before and behind the line y = -height."""
    half = width / 2
    face = [
        (-half + 16, -height - 16),
        (half - 16, -height - 16),
        (half, -height + 10),
        (-half, -height + 10),
    ]
    return d.polygon(face, d.lighter(color, 0.25), 4) + d.rect(
        -half, -height + 8, width, 17, d.shaded(color), 6
    )


def _leg(x, top, foot, color, width=22):
    corners = [(x - width / 2, top), (x + width / 2, top), (x + width * 0.3, foot), (x - width * 0.3, foot)]
    return d.polygon(corners, d.rounded(color, 0.12), 4)


def _carcass(width, height, color):
    return d.join(
        d.contact_shadow(0, -2, width * 0.64, 22),
        d.mirrored(_leg(width / 2 - 26, -_FOOT - 4, 0, d.darker(color, 0.25), 28)),
        d.rect(-width / 2, -height + 14, width, height - 14 - _FOOT, d.shaded(d.darker(color, 0.1), 0.06), 8),
        _top(width + 20, height, color),
    )


def _hollow(x, y, width, height, color):
    return d.rect(x, y, width, height, d.linear(d.darker(color, 0.62), d.darker(color, 0.38)), 4)


def _knob(x, y, color):
    return d.circle(x, y + 3, 9, d.SHADOW, opacity=0.25) + d.circle(x, y, 9, d.ball(color))


def table(width=320, height=200, color=d.WOOD, cloth=None):
    """A four-legged table, under a scalloped cloth if that is given a colour."""
    half = width / 2
    count = round(width / 40)
    cover = cloth and d.join(
        d.repeat(d.circle(-half + half / count, -height + 46, half / count, cloth), count, width / count),
        _top(width, height, cloth),
        d.rect(-half, -height + 14, width, 34, cloth),
        d.line(-half + 10, -height + 42, half - 10, -height + 42, d.WHITE, 5, dash=(1, 13)),
    )
    return d.join(
        d.contact_shadow(0, -10, width * 0.6, 30),
        d.mirrored(
            _leg(half - 54, -height + 20, -24, d.darker(color, 0.28), 18),
            _leg(half - 24, -height + 20, 0, color),
        ),
        d.rect(-half + 14, -height + 20, width - 28, 30, d.darker(color, 0.16), 4),
        cover or _top(width, height, color),
    )


def drawer(width, height, color=d.WOOD, opened=False, inside="", knob=d.GOLD):
    """One drawer, centred on the origin. Pulled out, its front drops and `inside` peeks over it."""
    half, top = width / 2, -height / 2

    def front(grow):
        return d.join(
            d.rect(-half - grow, top + 3, width + 2 * grow, height, d.darker(color, 0.3), 7),
            d.rect(-half - grow, top, width + 2 * grow, height, d.shaded(d.lighter(color, 0.06)), 7),
            _knob(0, 0, knob),
        )

    if not opened:
        return front(0)
    drop = height * 0.6
    tray = [
        (-half + 4, top + 6),
        (half - 4, top + 6),
        (half + 8, top + drop + 4),
        (-half - 8, top + drop + 4),
    ]
    return d.join(
        _hollow(-half, top, width, height, color),
        d.polygon(tray, d.linear(d.darker(color, 0.55), d.darker(color, 0.2)), stroke=color, sw=5),
        d.put(0, top + drop, inside),
        d.put(0, drop, front(12)),
    )


def cabinet(width=240, height=280, color=d.WOOD, drawers=3, opened=None, inside="", knob=d.GOLD):
    """A chest of drawers; `opened` is the number of the open one, from 0 at the top."""
    pitch = (height - _FOOT - 38) / drawers
    order = sorted(range(drawers), key=lambda index: index == opened)
    return d.join(
        _carcass(width, height, color),
        (
            d.put(
                0,
                -height + 31 + pitch * (index + 0.5),
                drawer(width - 2 * _SIDE, pitch - 10, color, index == opened, inside, knob),
            )
            for index in order
        ),
    )


def cupboard(width=280, height=300, color=d.WOOD, opened=False, inside="", knob=d.GOLD):
    """Two doors: a sideboard, or when tall a wardrobe."""
    half, top, foot = width / 2 - _SIDE, -height + 34, -_FOOT - 12
    if opened:
        swing = half + width * 0.2
        leaf = d.polygon(
            [(half, top), (swing, top - 14), (swing, foot + 20), (half, foot)],
            d.shaded(color),
            3,
            stroke=d.darker(color, 0.2),
            sw=3,
        )
        front = d.join(
            _hollow(-half, top, 2 * half, foot - top, color),
            d.rect(-half, foot - 18, 2 * half, 18, d.darker(color, 0.22)),
            d.put(0, foot - 8, inside),
            d.mirrored(leaf),
        )
    else:
        front = d.mirrored(
            d.rect(2, top, half - 2, foot - top, d.shaded(color, 0.08), 6),
            inset(30, top + 18, half - 46, foot - top - 38, color),
            _knob(16, (top + foot) / 2, knob),
        )
    return _carcass(width, height, color) + front


def bookcase(width=280, height=560, color=d.WOOD, rows=(None, None, None, None)):
    """Each of `rows`, from the top, is what stands on that shelf (round its middle), or None for books."""
    inner, pitch = width - 2 * _SIDE - 4, (height - _FOOT - 32) / len(rows)
    shelves = []
    for index, row in enumerate(rows):
        foot = -height + 32 + pitch * (index + 1) - _SIDE
        things = books(inner - 10, min(104, pitch * 0.76), seed=index) if row is None else row
        shelves += [
            _hollow(-inner / 2, foot - pitch + _SIDE, inner, pitch - _SIDE, color),
            d.rect(-inner / 2, foot, inner, 5, d.lighter(color, 0.2)),
            d.put(0, foot, things),
        ]
    return d.join(_carcass(width, height, color), shelves)


def shelf(width=260, color=d.WOOD):
    """A wall shelf; things stand on it at the origin."""
    x = width / 2 - 42
    bracket = d.path(f"M{x - 8} 14h16v40q-8 6-16 0Z", d.shaded(d.darker(color, 0.2)))
    return d.drop_shadow(d.mirrored(bracket), d.rect(-width / 2, 0, width, 18, d.shaded(color, 0.2), 6))


def stool(color=d.WOOD, seat=d.RED, height=130):
    return d.join(
        d.contact_shadow(0, -4, 78),
        d.line(0, -height + 16, 0, -14, d.darker(color, 0.28), 13),
        d.line(-40, -height * 0.36, 40, -height * 0.36, d.darker(color, 0.14), 9),
        d.mirrored(d.line(30, -height + 16, 48, -5, color, 15)),
        d.rect(-60, -height - 2, 120, 30, d.darker(seat, 0.14), 15),
        d.ellipse(0, -height + 2, 59, 16, d.shaded(seat, 0.2)),
    )


def chair(color=d.WOOD, seat=d.RED):
    """Its seat is 130 high."""
    deep = d.darker(color, 0.18)
    return d.join(
        d.contact_shadow(0, -8, 92, 22),
        d.mirrored(d.line(50, -280, 46, -24, deep, 14)),
        d.repeat(d.line(-22, -270, -22, -140, deep, 8), 3, 22),
        d.path("M-62-286Q0-310 62-286V-252Q0-268-62-252Z", d.shaded(color), stroke=color, sw=6),
        d.mirrored(_leg(56, -116, 0, color, 19)),
        d.rect(-70, -126, 140, 22, d.shaded(color), 7),
        d.polygon([(-56, -152), (56, -152), (74, -118), (-74, -118)], d.shaded(seat, 0.18), 16),
    )


def sofa(width=460, color=d.RED, cushion=d.YELLOW):
    """Its seat is 130 high; about 240 wide, it is an armchair."""
    half, seats = width / 2, max(1, round((width - 100) / 170))
    pitch = (width - 100) / seats
    place = d.join(
        d.rect(-half + 52, -262, pitch - 4, 150, d.shaded(color), 36),
        d.circle(-half + 50 + pitch / 2, -204, 6, d.darker(color, 0.2)),
        d.rect(-half + 50, -138, pitch - 1, 62, d.shaded(d.lighter(color, 0.12), 0.16), 24),
    )
    pillow = cushion and d.put(
        -half + 108,
        -170,
        d.path(
            "M-44-42Q0-32 44-42Q34 0 44 42Q0 32-44 42Q-34 0-44-42Z",
            d.ball(cushion, 0.12),
            stroke=cushion,
            sw=6,
        ),
        d.flower(0, 0, 18, d.WHITE, opacity=0.75),
        rotate=-12,
    )
    return d.join(
        d.contact_shadow(0, -2, width * 0.6, 26),
        d.mirrored(_leg(half - 44, -34, 0, d.darker(d.WOOD), 26)),
        d.rect(-half + 26, -276, width - 52, 220, d.darker(color, 0.14), 54),
        d.rect(-half + 16, -90, width - 32, 64, d.shaded(d.darker(color, 0.08)), 16),
        d.repeat(place, seats, pitch),
        pillow,
        d.mirrored(d.rect(half - 60, -180, 60, 154, d.shaded(color, 0.16), (30, 30, 16, 16))),
    )
