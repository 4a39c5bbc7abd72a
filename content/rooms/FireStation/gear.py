"""The station's colours and its equipment. Standing things have their foot at the origin, others their centre."""

from content.shared import draw as d
from content.shared import faces

ENGINE_RED = "#e5504a"
NAVY = "#414b70"
BRASS = "#e9b84e"
CHROME = "#ccd5df"
RUBBER = "#433f52"
BARK = "#9a6c4c"
BRICK = "#dc9a7e"
CANVAS_HOSE = "#f3dfb4"
WATER = "#7cc8f0"
TURNOUT = "#ee8f45"
REFLECTIVE = "#fff0a0"
DARK_INSIDE = d.linear("#2f2c44", "#565470")

# The shapes of hose couplings, and their colours.
COUPLINGS = [
    (d.circle, CHROME),
    (d.triangle, "#f2c23c"),
    (d.square, "#5fb06a"),
    (d.star, "#e8645a"),
    (d.diamond, "#4f8fdc"),
]


def tube(data, color, width):
    """A hose or a pipe along SVG path data."""
    return d.join(
        d.curve(data, d.darker(color, 0.32), width, cap="butt"),
        d.curve(data, color, width * 0.76, cap="butt"),
        d.curve(data, d.lighter(color, 0.5), width * 0.18, cap="butt", opacity=0.8),
    )


def coupling(number):
    shape, color = COUPLINGS[number]
    return shape(0, 0, 38, d.ball(color), stroke=d.darker(color, 0.35), sw=4) + d.circle(0, 2, 11, RUBBER)


def nozzle(color=BRASS):
    """It points up, and is 150 long."""
    return d.join(
        d.polygon([(-12, -66), (12, -66), (24, 44), (-24, 44)], d.rounded(color, 0.3), 4),
        d.rect(-18, -78, 36, 20, d.rounded(ENGINE_RED), 6),
        d.rect(-31, 38, 62, 34, d.rounded(d.darker(color, 0.12), 0.3), 8),
        d.curve("M-18 44V66M-6 44V66M6 44V66M18 44V66", d.darker(color, 0.35), 3),
    )


def numbered_nozzle(number):
    return (
        nozzle() + d.circle(0, 2, 29, d.CREAM, stroke=d.darker(BRASS), sw=4) + d.text(0, 2, number, 42, NAVY)
    )


def hose_roll(color=CANVAS_HOSE):
    turns = (d.circle(0, 0, r, color, stroke=d.darker(color, 0.3), sw=3.5) for r in (76, 61, 46, 31))
    return d.join(
        tube("M0 67H92", color, 21),
        turns,
        d.circle(0, 0, 68, None, stroke=ENGINE_RED, sw=3),
        d.circle(0, 0, 17, d.ball(BRASS)),
        d.circle(0, 0, 8, RUBBER),
        d.rect(84, 50, 28, 34, d.shaded(BRASS, 0.3), 6),
    )


def valve_wheel():
    color = d.YELLOW
    return d.join(
        d.around(d.line(0, 0, 0, -56, d.darker(color, 0.15), 13), 5),
        d.circle(0, 0, 60, None, stroke=d.darker(color, 0.25), sw=22),
        d.circle(0, -2, 60, None, stroke=color, sw=16),
        d.arc(0, -2, 61, 290, 340, d.lighter(color, 0.6), 5),
        d.circle(0, 0, 21, d.ball(BRASS)),
        d.square(0, 0, 10, RUBBER),
    )


def helmet(color=ENGINE_RED, badge=None):
    """Off the head, 270 wide. `badge` is a symbol to wear in place of the flame."""
    return d.put(0, 92, worn_helmet(color, badge))


def worn_helmet(color, badge=None):
    return d.join(
        faces.fire_helmet(color),
        badge and d.circle(0, -106, 39, d.WHITE, stroke=BRASS, sw=6) + badge(0, -106, 25, NAVY),
    )


def coat(color=TURNOUT):
    """A turnout coat, 200 long."""
    deep = d.darker(color, 0.16)
    body = d.path("M-24-100H24Q54-96 56-66L62 96Q0 108-62 96L-56-66Q-54-96-24-100Z", d.rounded(color, 0.12))
    sleeve = d.curve("M46-76Q76-40 76 44", deep, 33) + d.line(60, 26, 92, 25, REFLECTIVE, 12, cap="butt")
    return d.join(
        d.mirrored(sleeve),
        body,
        d.clip(
            body,
            (d.rect(-70, y, 140, 16, REFLECTIVE) + d.rect(-70, y + 6, 140, 4, CHROME) for y in (-36, 68)),
        ),
        d.line(0, -80, 0, 100, d.darker(color, 0.3), 3),
        d.repeat(d.rect(-8, -58, 16, 6, CHROME, 3), 4, dy=36),
        d.mirrored(d.rect(20, 16, 30, 34, deep, 5), d.polygon([(0, -74), (18, -110), (40, -94)], NAVY, 6)),
    )


def boots(color=RUBBER):
    boot = d.join(
        d.path("M4-92H44V-38Q72-34 72-8V0H4Z", d.rounded(color, 0.22)),
        d.rect(2, -8, 72, 10, d.YELLOW, 4),
        d.rect(2, -96, 44, 13, d.YELLOW, 4),
    )
    return d.contact_shadow(0, 2, 86) + d.mirrored(boot)


def extinguisher():
    return d.join(
        d.contact_shadow(0, 0, 44),
        d.curve("M6-148Q50-150 44-84", RUBBER, 7),
        d.polygon([(38, -90), (50, -90), (56, -56), (32, -56)], RUBBER, 3),
        d.rect(-8, -156, 16, 28, BRASS),
        d.curve("M-30-170L6-158M-32-150H4", RUBBER, 7),
        d.rect(-28, -134, 56, 134, d.rounded(ENGINE_RED, 0.25), (26, 26, 6, 6)),
        d.rect(-19, -90, 38, 48, d.CREAM, 6),
        d.flame(0, -66, 15, d.ORANGE),
    )


def cone():
    body = d.polygon([(0, -104), (30, -8), (-30, -8)], d.rounded(d.ORANGE), 12)
    return d.join(
        d.contact_shadow(0, 0, 54),
        body,
        d.clip(body, d.rect(-40, -62, 80, 20, d.WHITE)),
        d.rect(-42, -12, 84, 12, d.darker(d.ORANGE), 5),
    )


def axe():
    return d.join(
        d.rect(-7, -90, 14, 190, d.rounded(d.WOOD), 7),
        d.path("M-44-70L-10-84H14L48-98Q62-68 48-38L14-56H-10Z", d.shaded(ENGINE_RED)),
        d.path("M48-98Q62-68 48-38L38-43Q49-68 38-94Z", d.WHITE),
    )


def ladder(length, half_width=30, color=CHROME):
    rungs = round(length / 38)
    rung = d.line(-half_width, 0, half_width, 0, d.darker(color, 0.25), 7)
    rail = d.rect(
        half_width - 5,
        -length / 2,
        11,
        length,
        d.rounded(color, 0.25),
        5,
        stroke=d.darker(color, 0.35),
        sw=1.5,
    )
    tips = (d.rect(half_width - 6, y, 13, 22, ENGINE_RED, 5) for y in (-length / 2, length / 2 - 22))
    return d.put(0, length * (0.5 / rungs - 0.5), d.repeat(rung, rungs, dy=length / rungs)) + d.mirrored(
        rail, tips
    )


def gauge(color, symbol):
    """A face of eight stops and radius 84, with a red stop at the top."""
    return d.join(
        d.circle(0, 0, 84, d.shaded(color, 0.25), stroke=d.darker(color, 0.35), sw=3),
        d.circle(0, 0, 69, d.radial(d.WHITE, d.WHITE, "#e6e4e0")),
        d.around(d.line(0, -53, 0, -63, NAVY, 5), 8),
        d.polygon([(-15, -69), (15, -69), (0, -42)], ENGINE_RED, 3),
        symbol and symbol(0, 33, 13, d.darker(color, 0.15)),
    )


def needle():
    return d.polygon([(0, -60), (8, 12), (-8, 12)], RUBBER, 2) + d.circle(0, 0, 11, d.ball(BRASS))


def shutter(x, y, width, height, color=CHROME, slat=30):
    count = round(height / slat)
    return d.repeat(
        d.rect(x, y, width, height / count, d.shaded(color, 0.14), 3, stroke=d.darker(color, 0.2), sw=1.5),
        count,
        dy=height / count,
    )


def hazard_band(x, y, width, height):
    return d.rect(
        x,
        y,
        width,
        height,
        d.pattern(40, 40, d.rect(0, 0, 40, 40, d.YELLOW), d.rect(0, 0, 20, 40, RUBBER), angle=45),
    )


def pole(x, top, bottom):
    return d.rect(x - 11, top, 22, bottom - top, d.rounded(BRASS, 0.42))


def beacon(color=ENGINE_RED):
    return d.join(
        d.rect(-24, -50, 48, 44, d.rounded(color, 0.35), (22, 22, 0, 0)),
        d.line(-11, -34, -11, -18, d.WHITE, 5, opacity=0.7),
        d.rect(-31, -10, 62, 12, d.shaded(CHROME), 4),
    )


def flames():
    return d.join(
        d.glow(0, -60, 150, "#ffc070", 0.65),
        d.flame(-48, -36, 44, d.ORANGE),
        d.flame(50, -38, 48, d.ORANGE),
        d.flame(0, -68, 82, d.linear(ENGINE_RED, d.ORANGE)),
        d.flame(0, -36, 44, d.YELLOW),
    )


def soot(x, y, width, height, seed=1):
    """Hides all of a box."""
    return d.join(
        d.blurred(d.rect(x - 8, y - 8, width + 16, height + 16, "#5d5662", 40), blur=7),
        d.rect(x, y, width, height, "#5d5662", 36),
        d.scatter(
            [d.cloud(0, 0, 26, "#4b4552", opacity=0.6), d.circle(0, 0, 6, "#7a7280")],
            round(width * height / 3000),
            x + 20,
            y + 20,
            width - 40,
            height - 40,
            seed,
            turn=180,
        ),
    )


def crest():
    """The brigade's arms on a board of 450 by 300."""
    shield = "M0-112Q44-88 88-96V4Q84 84 0 124Q-84 84-88 4V-96Q-44-88 0-112Z"
    board = d.rect(-225, -150, 450, 300, NAVY)
    rays = (d.wedge(0, 0, 300, angle, angle + 15, d.lighter(NAVY, 0.12)) for angle in range(0, 360, 30))
    return d.clip(
        board,
        board,
        rays,
        d.rect(-213, -138, 426, 276, None, 14, stroke=BRASS, sw=8),
        d.put(-138, -22, ladder(190, 26), rotate=-24),
        d.put(132, -14, axe(), rotate=24),
        tube("M-170 104C-120 60-90 128 0 100S110 70 150 100", CANVAS_HOSE, 20),
        d.put(168, 102, nozzle(), rotate=100, scale=0.42),
        d.circle(-174, 106, 16, d.ball(BRASS)),
        d.path(shield, d.shaded(ENGINE_RED), stroke=BRASS, sw=12),
        d.flame(0, 4, 68, d.YELLOW),
        d.drop(0, 26, 30, d.WHITE),
    )
