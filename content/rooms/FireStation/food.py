"""What the mess kitchen buys and cooks, each drawn round the origin."""

from content.shared import draw as d


def apple():
    return d.join(
        d.line(0, -26, 4, -44, d.INK, 5),
        d.leaf(17, -42, 11, d.GREEN),
        d.path("M0-26C30-46 50-14 38 16S12 44 0 36C-12 44-26 46-38 16S-30-46 0-26Z", d.ball(d.RED)),
    )


def milk():
    return d.join(
        d.polygon([(-27, -20), (-17, -42), (17, -42), (27, -20)], d.BLUE, 2),
        d.rect(-18, -50, 36, 10, d.darker(d.BLUE), 2),
        d.rect(-27, -21, 54, 66, d.rounded("#f2f7fc", 0.12), 4, stroke=d.BLUE, sw=3),
        d.drop(0, 12, 17, d.BLUE),
    )


def cheese():
    return d.join(
        d.polygon([(-44, -4), (22, -36), (44, -4)], "#fde68c", 4),
        d.rect(-44, -6, 88, 42, d.shaded("#f6c63f"), 5),
        (d.circle(x, y, r, "#d99f2a") for x, y, r in ((-24, 14, 8), (4, 22, 6), (24, 8, 8))),
    )


def sausage():
    bend = "M-62 14Q0-34 62 14"
    return d.join(
        d.mirrored(d.polygon([(70, 20), (96, 24), (84, 46)], "#a8503c", 4)),
        d.curve(bend, "#a8503c", 46),
        d.curve(bend, "#d4705a", 38),
        d.curve("M-30-14l8 16M-3-20l6 18M26-16l2 17", "#a8503c", 4),
        d.curve("M-62 4Q-52-6-42-10", d.WHITE, 5, opacity=0.5),
    )


def fish(color="#6fa8cc"):
    return d.join(
        d.polygon([(-24, -26), (4, -50), (20, -20)], d.darker(color), 6),
        d.fish(0, 0, 76, d.shaded(color, 0.3)),
        d.circle(-41, -7, 9, d.WHITE),
        d.circle(-42, -7, 4.5, d.INK),
        d.curve("M-22-20Q-12 0-22 20", d.darker(color), 3),
    )


def grilled_fish():
    return fish("#e0a058") + d.curve("M0-18l-8 34M15-14l-7 28M29-8l-4 16", "#8a5030", 4)


def frozen_fish():
    return d.join(
        d.rect(-92, -62, 184, 124, "#d6f0fb", 22),
        fish(),
        d.rect(-92, -62, 184, 124, d.linear((d.WHITE, 0.65), ("#9fd8f2", 0.4)), 22, stroke="#8cc8e6", sw=5),
        d.curve("M-74-20V-44H-44", d.WHITE, 7),
        d.sparkle(66, -38, 17, d.WHITE),
    )


def mug(full=False):
    """The dispatcher's, with a bolt on it."""
    steam = full and d.curve("M-14-62q-10-12 0-24t0-22M14-62q-10-12 0-24t0-22", "#d8c4b8", 6)
    return d.join(
        d.curve("M36-22C76-26 74 28 34 26", d.darker(d.TEAL, 0.1), 12),
        d.rect(-42, -40, 84, 88, d.rounded(d.TEAL), (2, 2, 22, 22)),
        d.ellipse(
            0, -40, 40, 12, "#8a5238" if full else d.darker(d.TEAL, 0.4), stroke=d.lighter(d.TEAL, 0.5), sw=5
        ),
        full and d.cloud(0, -47, 20, d.WHITE),
        d.bolt(0, 10, 24, d.YELLOW),
        steam,
    )


def jar(color):
    return d.join(
        d.rect(-20, -50, 40, 50, d.rounded(color), 9),
        d.rect(-17, -59, 34, 12, d.shaded(d.STEEL), 4),
        d.circle(0, -24, 11, d.CREAM),
    )
