"""Cakes, fruit and what goes into pancakes, each drawn round the origin."""

from content.shared import draw as d

CRUST = "#e2a356"
BATTER = "#fbe6ac"
_BERRY = "#ea5560"


def croissant():
    rolls = [(-62, 15, 17), (62, 15, 17), (-32, 20, 26), (32, 20, 26), (0, 23, 31)]
    return d.put(
        0,
        46,
        (
            d.group(
                d.ellipse(0, -50, rx, ry, d.ball(CRUST), stroke=d.darker(CRUST, 0.22), sw=2), rotate=angle
            )
            for angle, rx, ry in rolls
        ),
        scale=0.9,
    )


def doughnut():
    sprinkles = (
        d.put(*d.polar(0, -2, 25, angle), d.line(-3, 0, 3, 0, color, 3.5), rotate=angle * 2.3)
        for angle, color in zip(range(0, 360, 40), [d.WHITE, d.YELLOW, d.TEAL] * 3)
    )
    return d.join(
        d.circle(0, 0, 27, None, stroke=d.ball(CRUST), sw=30),
        d.circle(0, -2, 25, None, stroke=d.ball("#f58fae", 0.12), sw=23),
        sprinkles,
    )


def cupcake():
    case = "#7fbfe0"
    return d.join(
        d.polygon([(-34, 0), (34, 0), (25, 42), (-25, 42)], d.rounded(case), 5),
        d.curve("M-18 4L-14 38M0 4V38M18 4L14 38", d.darker(case), 3),
        (
            d.rect(-half, y, 2 * half, 20, d.shaded("#8d5a44", 0.2), 10)
            for half, y in ((38, -14), (29, -27), (18, -38))
        ),
        d.circle(0, -42, 9, d.ball(_BERRY)),
    )


def loaf(length=110):
    cuts = d.repeat(d.line(-length * 0.28, -12, -length * 0.28 + 10, 2, d.CREAM, 5), 4, length * 0.16)
    return d.rect(-length / 2, -22, length, 44, d.shaded(CRUST, 0.25), (24, 24, 14, 14)) + cuts


def strawberry():
    seeds = [(-16, -8), (0, -4), (16, -8), (-9, 10), (9, 10), (0, 24)]
    return d.join(
        d.path("M0 42C-22 34-40 0-32-18C-24-32 24-32 32-18C40 0 22 34 0 42Z", d.ball(_BERRY)),
        (d.ellipse(x, y, 2, 3.2, "#ffeab0") for x, y in seeds),
        d.group(d.star(0, -27, 24, d.GREEN, inner=0.42), scale=(1, 0.55), about=(0, -27)),
        d.line(0, -30, 3, -42, d.darker(d.GREEN), 5),
    )


def banana():
    return d.join(
        d.path("M24-38C50 6 10 50-40 26L-42 16C-6 18 18-2 14-36Z", d.ball("#f9d44e"), stroke="#dba832", sw=2),
        d.curve("M22-26C30 8 0 30-32 22", "#e6b93c", 2.5),
        d.line(19, -36, 17, -43, "#7a5a34", 8),
    )


def grapes():
    berries = [(-22, -14), (0, -16), (22, -14), (-12, 6), (12, 6), (0, 26)]
    return d.join(
        d.line(0, -26, -4, -41, "#7a5a34", 5),
        d.leaf(15, -33, 12, d.GREEN),
        (d.circle(x, y, 14, d.ball("#8f6cc4")) for x, y in berries),
    )


def pear():
    return d.join(
        d.line(0, -30, 5, -42, "#7a5a34", 5),
        d.path("M0-34C18-34 12-12 24 2C42 28 16 42 0 42S-42 28-24 2C-12-12-18-34 0-34Z", d.ball("#a9cf62")),
    )


def orange():
    return d.circle(0, 4, 35, d.ball("#f79a3e")) + d.leaf(12, -32, 12, d.GREEN)


FRUIT = [pear(), strawberry(), orange(), banana(), grapes()]


def pancake(y=0):
    return d.join(
        d.rect(-78, y - 8, 156, 26, d.rounded("#f3cf8a"), 13),
        d.ellipse(0, y - 4, 76, 19, d.radial("#c97f3c", CRUST, "#eebb70")),
    )


def pancakes(topped=False):
    topping = topped and d.join(
        d.path(
            "M-52-34C-30-50 34-50 54-34C58-14 44-24 42-6C34 4 30-20 14-18C8 8-6 6-8-18C-30-16-56-20-52-34Z",
            d.shaded("#fffaf2", 0.06),
        ),
        (
            d.put(x, y, strawberry(), scale=size, rotate=angle)
            for x, y, size, angle in (
                (-28, -52, 0.5, -25),
                (28, -52, 0.5, 25),
                (0, -62, 0.62, 0),
                (-84, 34, 0.42, -50),
                (84, 34, 0.42, 40),
            )
        ),
    )
    return d.join(
        d.ellipse(0, 38, 112, 30, "#bcd4e6"),
        d.ellipse(0, 33, 112, 28, d.WHITE, stroke="#8fb8d8", sw=3),
        (pancake(y) for y in (24, 6, -12, -30)),
        topping,
    )


def strawberries():
    heap = [(-40, -22, -25), (38, -22, 20), (0, -42, 5), (-18, -8, -8), (22, -6, 14)]
    wicker = "#d9ac6c"
    return d.join(
        (d.put(x, y, strawberry(), scale=0.8, rotate=angle) for x, y, angle in heap),
        d.polygon([(-72, 0), (72, 0), (56, 64), (-56, 64)], d.shaded(wicker), 10),
        d.curve("M-62 24H62M-58 44H58", d.darker(wicker), 6, dash=(13, 11)),
        d.rect(-78, -6, 156, 16, d.shaded(d.lighter(wicker)), 8),
    )


def wheat(color=CRUST):
    grain = d.group(d.ellipse(0, -10, 5.5, 11, color), rotate=38, at=(2, 0))
    return d.join(
        d.line(0, 34, 0, -16, color, 3.5),
        d.repeat(d.mirrored(grain), 3, dy=-14),
        d.ellipse(0, -46, 5, 10, color),
    )


def flour():
    cloth = "#ecd9b4"
    return d.join(
        d.ellipse(0, -62, 48, 26, d.ball(d.WHITE, 0.06)),
        d.path("M-52-50C-62-10-74 50-62 80Q0 92 62 80C74 50 62-10 52-50Z", d.rounded(cloth, 0.14)),
        d.rect(-62, -64, 124, 26, d.shaded(d.darker(cloth, 0.08)), 13),
        d.circle(0, 24, 42, d.CREAM, stroke="#c9705c", sw=4),
        d.put(0, 32, wheat(), scale=0.72),
    )


def milk():
    glass = "M-20-84H20V-58C20-44 42-38 42-14V78Q42 90 30 90H-30Q-42 90-42 78V-14C-42-38-20-44-20-58Z"
    return d.join(
        d.path(glass, d.rounded("#fbfbf8", 0.1), stroke="#a9c6d8", sw=4),
        d.rect(-26, -96, 52, 18, d.shaded(d.BLUE), 7),
        d.rect(-42, 2, 84, 58, d.rounded(d.BLUE, 0.12)),
        d.drop(0, 31, 21, d.WHITE),
    )


def bowl(filling=None):
    """`filling` is None, "flour" or "batter"."""
    china = "#6fb0d6"
    inside = {
        None: "",
        "flour": d.path("M-62-18Q-30-36-12-56Q0-66 12-56Q30-36 62-18Q0 0-62-18Z", d.ball(d.WHITE, 0.07)),
        "batter": d.ellipse(0, -24, 78, 17, BATTER)
        + d.curve("M-44-24Q0-42 40-26Q10-12-16-23", "#efcd82", 4)
        + d.line(28, -26, 76, -92, d.WOOD, 12),
    }[filling]
    return d.join(
        d.rect(-38, 48, 76, 16, d.darker(china), 6),
        d.path("M-92-28C-92 30-50 54 0 54S92 30 92-28Z", d.ball(china)),
        d.curve("M-78 8Q0 42 78 8", d.CREAM, 9, dash=(1, 19)),
        d.ellipse(0, -28, 90, 24, d.linear("#c8d8e2", "#eef4f6"), stroke=d.lighter(china, 0.5), sw=6),
        inside,
    )
