"""Things to pick up. Each is centred on the origin, about 200 units long and upright: tilt it for a bag."""

from content.shared import draw as d

_DARK_STEEL = d.darker(d.STEEL, 0.25)
_GLASS = "#cfeef7"


def _grip(y, length, width, color):
    return d.rect(-width / 2, y, width, length, d.rounded(color), width * 0.4)


def key(color=d.GOLD, bow=d.circle):
    """`bow` is the symbol that its head is shaped like, such as `draw.heart`."""
    deep = d.darker(color, 0.2)
    return d.join(
        d.path("M0 50H38V64H26V74H38V90H0Z", d.darker(color, 0.08), stroke=deep, sw=3),
        d.rect(-9, -34, 18, 134, d.rounded(color), 9, stroke=deep, sw=2),
        d.rect(-17, -8, 34, 12, d.shaded(color), 6, stroke=deep, sw=2),
        bow(0, -58, 43, d.ball(color), stroke=deep, sw=3),
        d.circle(0, -60, 13, d.darker(color, 0.5)),
    )


def hammer(color=d.RED):
    return d.join(
        _grip(-70, 150, 20, d.WOOD),
        _grip(26, 76, 28, color),
        d.path("M-36-94H14Q52-94 66-52Q42-70 18-64V-54H-18V-62H-36Z", d.shaded(_DARK_STEEL, 0.3)),
        d.rect(-58, -100, 26, 44, d.shaded(d.STEEL, 0.25), 7),
    )


def wrench(color=d.STEEL):
    return d.join(
        _grip(-50, 120, 26, color),
        d.line(0, -16, 0, 42, d.darker(color, 0.16), 8),
        d.path("M-15-100A38 38 0 1 0 15-100V-70L0-60L-15-70Z", d.ball(color)),
        d.circle(0, 76, 19, None, stroke=d.ball(color), sw=15),
    )


def scissors(color=d.RED):
    half = d.group(
        d.path("M-2-104Q20-50 10 22L-8 18Z", d.rounded(d.STEEL)),
        d.line(2, 18, 4, 38, color, 13),
        d.ellipse(12, 64, 18, 26, None, stroke=color, sw=12),
        rotate=-16,
    )
    return d.mirrored(half) + d.circle(0, -2, 6, d.ball(d.GOLD))


def magnifier(color=d.GOLD):
    return d.join(
        d.rect(-7, 4, 14, 30, d.rounded(color)),
        _grip(26, 76, 25, d.darker(d.WOOD, 0.25)),
        d.circle(0, -44, 50, _GLASS, opacity=0.7),
        d.circle(0, -44, 51, None, stroke=d.shaded(color, 0.25), sw=12),
        d.arc(0, -44, 34, 280, 345, d.WHITE, 7),
    )


def pencil(color=d.YELLOW):
    return d.join(
        d.polygon([(-14, -58), (0, -102), (14, -58)], "#f3d6ac", 2),
        d.polygon([(-5, -86), (0, -103), (5, -86)], d.INK, 1),
        _grip(66, 36, 28, d.PINK),
        d.rect(-14, -60, 28, 128, d.rounded(color)),
        d.curve("M-5-58V66M5-58V66", d.darker(color, 0.12), 2),
        d.rect(-15, 64, 30, 17, d.rounded(d.STEEL), 2),
    )


def crank(color=d.RED):
    bar = "M-44-74V-8H36V40"
    return d.join(
        d.curve(bar, _DARK_STEEL, 19),
        d.curve(bar, d.lighter(d.STEEL, 0.2), 8),
        d.hexagon(-44, -76, 25, d.ball(d.STEEL)),
        d.hexagon(-44, -76, 11, d.INK),
        d.put(36, 0, _grip(22, 78, 36, color)),
    )


def magnet(color=d.RED):
    return d.join(
        d.curve("M-46-44V20A46 46 0 0 0 46 20V-44", d.shaded(color, 0.18), 40, cap="butt"),
        d.mirrored(d.rect(26, -82, 40, 40, d.rounded(d.STEEL), (6, 6, 0, 0))),
        d.curve("M-55-30V18", d.WHITE, 6, opacity=0.45),
    )


def rope(color="#d9b47c"):
    coils = [
        f"M-4-66C{-90 + step}-50 {-90 + step} {76 - step / 2} 0 {76 - step / 2}S{90 - step}-50 4-66"
        for step in (0, 22, 44)
    ]
    return d.join(
        (
            d.curve(data, d.darker(color, 0.25), 18)
            + d.curve(data, color, 13)
            + d.curve(data, d.darker(color, 0.16), 12, dash=(2, 9), cap="butt")
        )
        for data in (*coils, "M6-60Q30-100 66-84", "M-22-66H22", "M-24-52H24")
    )


def coin(color=d.GOLD, mark=d.star):
    return d.join(
        d.circle(0, 6, 70, d.darker(color, 0.25)),
        d.circle(0, 0, 70, d.ball(color)),
        d.circle(0, 0, 55, None, stroke=d.darker(color, 0.16), sw=4),
        mark(0, 3, 33, d.darker(color, 0.22)),
        mark(0, 0, 33, d.lighter(color, 0.5)),
    )


def bottle(liquid=d.GREEN, label=""):
    """Empty when `liquid` is None; `label` is drawn round the middle of its paper label."""
    glass = d.path(
        "M-16-80H16V-46Q46-34 46 0V82Q46 98 30 98H-30Q-46 98-46 82V0Q-46-34-16-46Z",
        _GLASS,
        stroke=d.darker(_GLASS, 0.2),
        sw=4,
    )
    return d.join(
        d.rect(-13, -102, 26, 28, d.rounded(d.WOOD), 5),
        glass,
        liquid and d.rect(-41, -4, 82, 97, d.rounded(liquid), (2, 2, 13, 13)),
        d.rect(-21, -84, 42, 12, _GLASS, 6, stroke=d.darker(_GLASS, 0.2), sw=3),
        label and d.rect(-29, 18, 58, 54, d.CREAM, 7) + d.put(0, 45, label),
        d.curve("M-22-28Q-35-18-35 4", d.WHITE, 6, opacity=0.8),
    )


def bucket(color=d.STEEL, water=None):
    return d.join(
        d.curve("M-68-32C-66-118 66-118 68-32", _DARK_STEEL, 7),
        d.path("M-70-30L-52 72Q0 94 52 72L70-30Z", d.rounded(color)),
        d.curve("M-62 10Q0 34 62 10", d.darker(color, 0.16), 5),
        d.ellipse(0, -30, 70, 19, d.darker(color, 0.4), stroke=d.lighter(color, 0.3), sw=7),
        water and d.ellipse(0, -27, 61, 13, d.shaded(water, 0.3)),
    )


def matchbox(color=d.RED):
    match = d.line(0, -62, 0, -20, "#f3d6ac", 7) + d.ellipse(0, -66, 7, 10, d.RED)
    return d.join(
        d.rect(-46, -84, 92, 70, d.darker(d.CREAM, 0.3), 5, stroke=d.CREAM, sw=5),
        d.put(-28, 0, d.repeat(match, 4, 19)),
        d.rect(-52, -36, 104, 122, d.shaded(color), 7),
        d.circle(0, 25, 36, d.CREAM),
        d.flame(0, 25, 25, d.ORANGE),
    )


def envelope(color=d.CREAM, seal=d.RED):
    edge = d.darker(color, 0.2)
    return d.join(
        d.rect(-92, -60, 184, 120, d.shaded(color, 0.06), 9, stroke=edge, sw=3),
        d.curve("M-88 56L-22 0M88 56L22 0", edge),
        d.polygon([(-90, -59), (90, -59), (0, 20)], color, 9, stroke=edge),
        d.circle(0, 10, 19, d.ball(seal)),
        d.heart(0, 11, 9, d.lighter(seal, 0.4)),
    )
