"""Walls, floors, doors and windows. Walls and floors are drawn in screen units and cover every screen."""

import random

from content.shared import draw as d

LEFT, TOP, RIGHT, BOTTOM = -125, -146, 875, 1480
SPAN = RIGHT - LEFT
MIDDLE = 375

# Floor lines meet this far above the foot of the wall.
_HORIZON = 620


def wallpaper(color, style):
    """A fill: "plain", "stripes", "dots", "diamonds", "sprigs", "stars", "bricks", "tiles" or "boards"."""
    pale, deep = d.lighter(color, 0.28), d.darker(color, 0.07)

    def staggered(motif):
        return 96, 96, d.put(24, 24, motif) + d.put(72, 72, motif)

    sprig = d.line(0, 13, 0, -4, pale, 2.5) + d.mirrored(d.leaf(7, 2, 6, pale)) + d.circle(0, -9, 5, pale)
    bricks = (
        d.rect(x + 3, y + 3, 104, 42, tone, 6)
        for x, y, tone in (
            (0, 0, color),
            (110, 0, deep),
            (-55, 48, d.lighter(color, 0.08)),
            (55, 48, color),
            (165, 48, d.lighter(color, 0.08)),
        )
    )
    width, height, motif = {
        "plain": (100, 100, ""),
        "stripes": (84, 100, d.rect(0, 0, 34, 100, pale, opacity=0.7) + d.rect(58, 0, 3, 100, pale)),
        "dots": staggered(d.circle(0, 0, 6, pale)),
        "diamonds": (72, 108, d.curve("M36 0L72 54L36 108L0 54Z", pale, 2.5) + d.diamond(36, 54, 8, pale)),
        "sprigs": staggered(sprig),
        "stars": staggered(d.star(0, 0, 10, pale)),
        "bricks": (220, 96, d.join(d.rect(0, 0, 220, 96, pale), bricks)),
        "tiles": (76, 76, d.rect(0, 0, 76, 76, pale) + d.rect(2, 2, 72, 72, d.shaded(color, 0.05), 7)),
        "boards": (90, 100, d.rect(0, 0, 4, 100, d.darker(color, 0.13)) + d.rect(4, 0, 3, 100, pale)),
    }[style]
    return d.pattern(width, height, d.rect(0, 0, width, height, color), motif)


def _moulding(y, height, color):
    return d.join(
        d.rect(LEFT, y + height, SPAN, 12, d.linear((d.SHADOW, 0.16), (d.SHADOW, 0))),
        d.rect(LEFT, y, SPAN, height, d.shaded(color, 0.08)),
        d.rect(LEFT, y + height * 0.25, SPAN, 2.5, d.darker(color, 0.12)),
    )


def inset(x, y, width, height, color, r=8):
    """A sunken panel in woodwork of that colour."""
    return d.join(
        d.rect(x, y + 2, width, height, d.lighter(color, 0.25), r),
        d.rect(x, y, width, height, d.darker(color, 0.17), r),
        d.rect(x + 3, y + 5, width - 6, height - 6, d.shaded(d.darker(color, 0.04), 0.06), r),
    )


def wall(color, floor_y=900, style="stripes", trim=d.CREAM, panelling=None, panel_height=230):
    """The back wall down to `floor_y`, with skirting, and with wood panelling if that is given a colour."""
    height, rail = floor_y - TOP, floor_y - panel_height
    panels = panelling and d.join(
        d.rect(LEFT, rail, SPAN, panel_height, panelling),
        d.repeat(inset(LEFT + 16, rail + 42, 111, panel_height - 102, panelling), 7, 143),
        _moulding(rail, 20, trim),
    )
    light = d.linear((d.SHADOW, 0.2), (d.SHADOW, 0, 0.45), (d.SHADOW, 0, 0.8), (d.SHADOW, 0.06))
    return d.join(
        d.rect(LEFT, TOP, SPAN, height, wallpaper(color, style)),
        panels,
        d.rect(LEFT, TOP, SPAN, height, light),
        _moulding(floor_y - 36, 36, trim),
    )


def ceiling(color=d.CREAM, y=130):
    """A ceiling down to `y`, with its cornice."""
    return d.rect(LEFT, TOP, SPAN, y - TOP, d.linear(d.darker(color, 0.14), color)) + _moulding(y, 30, color)


def _floor_patch(floor_y, left, right, near, far):
    """The corners of a patch whose sides are measured along the wall, from its middle."""

    def corner(x, y):
        return MIDDLE + x * (y - floor_y + _HORIZON) / _HORIZON, y

    return [corner(left, far), corner(right, far), corner(right, near), corner(left, near)]


def _floor_rows(floor_y, first_depth):
    rows, y = [], floor_y
    while y < BOTTOM:
        rows.append((y, y + first_depth * ((y - floor_y + _HORIZON) / _HORIZON) ** 2))
        y = rows[-1][1]
    return rows


def _planks(color, floor_y):
    dice = random.Random(3)
    for column in range(-8, 8):
        for far, near in _floor_rows(floor_y, dice.uniform(70, 230)):
            tone = d.mix(d.lighter(color, 0.1), d.darker(color, 0.06), dice.random())
            yield d.polygon(
                _floor_patch(floor_y, column * 66, column * 66 + 66, near, far),
                tone,
                stroke=d.darker(color, 0.16),
                sw=2,
            )


def _tiles(color, second, floor_y):
    for row, (far, near) in enumerate(_floor_rows(floor_y, 46)):
        for column in range(-5, 5):
            yield d.polygon(
                _floor_patch(floor_y, column * 104, column * 104 + 104, near, far),
                second if (row + column) % 2 else color,
                stroke=d.darker(color, 0.08),
                sw=2,
            )


def floor(color=d.WOOD, floor_y=900, style="planks", second=None):
    """The floor in perspective: "planks", "tiles" (chequered with `second`) or "carpet"."""
    depth = BOTTOM - floor_y
    surface = {
        "planks": _planks(color, floor_y),
        "tiles": _tiles(color, second or d.lighter(color, 0.35), floor_y),
        "carpet": d.scatter(d.curve("M-6 0h12", d.lighter(color, 0.16)), 260, LEFT, floor_y + 8, SPAN, depth),
    }[style]
    light = d.linear((d.SHADOW, 0.26), (d.SHADOW, 0.05, 0.12), (d.SHADOW, 0, 0.5), (d.SHADOW, 0.16))
    return d.join(
        d.rect(LEFT, floor_y, SPAN, depth, color), surface, d.rect(LEFT, floor_y, SPAN, depth, light)
    )


def _door_leaf(width, height, color, knob):
    """Its hinges' foot is at the origin."""
    panel = (width - 84) / 2
    panels = d.repeat(
        inset(30, -height + 36, panel, height * 0.42, color)
        + inset(30, -height * 0.38, panel, height * 0.3, color),
        2,
        panel + 24,
    )
    x, y = width - 28, -height * 0.45
    return d.join(
        d.rect(0, -height, width, height, d.shaded(color, 0.08)),
        panels,
        d.rect(x - 13, y - 22, 26, 70, d.shaded(d.darker(knob, 0.1)), 12),
        d.circle(x, y + 26, 4.5, d.INK),
        d.line(x, y + 26, x, y + 36, d.INK, 4),
        d.circle(x + 1, y + 3, 17, d.SHADOW, opacity=0.2),
        d.circle(x, y, 17, d.ball(knob)),
    )


def door(color=d.WOOD, width=270, height=620, opened=False, inside="", trim=d.CREAM, knob=d.GOLD):
    """A panelled door in its frame; open, it shows `inside`, or warm light."""
    left = -width / 2
    gap = d.rect(left, -height, width, height, d.linear("#ffe7b0", "#fff8e2"))
    frame = d.drop_shadow(
        d.rect(left - 24, -height - 24, width + 48, height + 24, d.shaded(trim, 0.06), (6, 6, 0, 0)),
        d.rect(left - 34, -height - 40, width + 68, 20, d.shaded(trim), 6),
        dy=2,
    )
    frame += d.rect(left - 4, -height - 4, width + 8, height + 4, d.darker(trim, 0.3))
    if not opened:
        return frame + d.put(left, 0, _door_leaf(width, height, color, knob))
    edge = left + width * 0.3
    leaf = d.polygon([(left, -height), (edge, -height + 44), (edge, -34), (left, 0)], d.darker(color, 0.14))
    beyond = inside or d.rect(left, -90, width, 90, "#f2d49c")
    return d.join(
        frame,
        gap,
        d.clip(gap, beyond),
        leaf,
        d.rect(edge, -height + 44, 9, height - 78, color),
        d.circle(edge - 14, -height * 0.46, 11, d.ball(knob)),
    )


def daylight(width, height):
    """The view from a window by day."""
    left, top = -width / 2, -height / 2
    return d.join(
        d.rect(left, top, width, height, d.linear("#9fd6ee", "#e8f6ee")),
        d.cloud(left * 0.45, top * 0.5, width * 0.16, d.WHITE),
        d.cloud(-left * 0.55, top * 0.2, width * 0.11, d.WHITE),
        d.ellipse(left * 0.6, -top, width * 0.6, height * 0.27, "#bfe2a4"),
        d.ellipse(-left * 0.7, -top, width * 0.6, height * 0.19, "#9bd08e"),
    )


def window(width=260, height=320, view=None, trim=d.CREAM):
    """A four-pane window with a sill; `view` is drawn round the origin."""
    left, top = -width / 2, -height / 2
    glass = d.rect(left, top, width, height, d.WHITE, 6)
    gleam = d.curve(
        f"M{left} {top * 0.1}L{left * 0.1} {top}M{left} {-top * 0.9}L{-left * 0.9} {top}",
        d.WHITE,
        24,
        opacity=0.14,
    )
    return d.join(
        d.drop_shadow(d.rect(left - 20, top - 20, width + 40, height + 40, d.shaded(trim, 0.06), 12)),
        d.clip(glass, view or daylight(width, height), gleam),
        d.rect(left, top, width, height, None, 6, stroke=d.darker(trim, 0.16), sw=4),
        d.curve(f"M0 {top - 4}V{4 - top}M{left - 4} 0H{4 - left}", trim, 11),
        d.drop_shadow(d.rect(left - 36, 10 - top, width + 72, 22, d.shaded(trim), 8), dy=4, blur=3),
    )


def curtains(color, width=260, height=320, closed=False):
    """Curtains for a window of that size, tied back unless `closed`."""
    x, top, hem = width / 2 + 48, -height / 2 - 44, height / 2 + 56
    tie, deep = height * 0.16, d.darker(color, 0.16)
    if closed:
        cloth = d.rect(0, top, x, hem - top, color, (0, 0, 12, 12))
        drape = cloth + d.clip(
            cloth, d.repeat(d.rect(0, top, x / 4, hem - top, d.rounded(color, 0.14)), 4, x / 4)
        )
    else:
        inner = x - width * 0.46
        folds = (
            d.curve(
                f"M{inner + (x - inner) * share} {top + 8}Q{inner + (x - inner) * share} {tie - 70} "
                f"{x - 40 + 34 * share} {tie}L{x - 66 + 62 * share} {hem - 8}",
                deep,
                4,
                opacity=0.6,
            )
            for share in (0.28, 0.55, 0.8)
        )
        drape = d.join(
            d.path(
                f"M{inner} {top}H{x}V{hem}Q{x - 36} {hem + 12} {x - 72} {hem}Q{x - 66} {tie + 50} "
                f"{x - 42} {tie}Q{inner} {tie - 60} {inner} {top}Z",
                d.rounded(color, 0.12),
            ),
            folds,
            d.line(x - 42, tie + 4, x, tie - 2, d.GOLD, 12),
        )
    rod = d.darker(d.WOOD, 0.25)
    return d.join(
        d.drop_shadow(d.mirrored(drape), dy=4, blur=4, opacity=0.22),
        d.line(-x - 12, top, x + 12, top, rod, 11),
        d.mirrored(d.circle(x + 18, top, 12, d.ball(d.GOLD))),
    )


def round_rug(color, width=520, border=d.CREAM):
    """An oval rug, centred on the origin."""
    rx, ry = width / 2, width * 0.17
    return d.join(
        d.ellipse(0, 6, rx, ry, d.darker(color, 0.3)),
        d.ellipse(0, 0, rx, ry, color),
        d.ellipse(0, -1, rx * 0.88, ry * 0.84, None, stroke=border, sw=5, dash=(14, 12)),
        d.ellipse(0, -2, rx * 0.72, ry * 0.66, d.lighter(color, 0.18)),
        d.ellipse(0, -3, rx * 0.42, ry * 0.36, color, stroke=border, sw=4),
    )


def rug(color, width=520, depth=170, border=d.CREAM):
    """A fringed rug in perspective, centred on the origin."""

    def outline(margin):
        near, far, y = width / 2 - margin * 1.8, width * 0.39 - margin * 1.3, depth / 2 - margin
        return [(-far, -y), (far, -y), (near, y), (-near, y)]

    return d.join(
        d.line(
            -width / 2 + 8, depth / 2 + 5, width / 2 - 8, depth / 2 + 5, border, 16, dash=(4, 6), cap="butt"
        ),
        d.polygon(outline(0), d.darker(color, 0.1), 8),
        d.polygon(outline(16), color, 4, stroke=border, sw=4),
        (
            d.group(
                d.diamond(0, 0, depth * 0.2, None, stroke=border, sw=3),
                d.diamond(0, 0, 10, border),
                at=(step * width * 0.21, 0),
                scale=(1.6, 1),
            )
            for step in (-1, 0, 1)
        ),
    )
