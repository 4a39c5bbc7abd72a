"""The bedroom's furniture, which is seen in the dark, in the light, on the title and in the ending."""

from content.roomkit import Box
from content.rooms.Bed import characters as who
from content.rooms.Bed.fittings import BIRCH, shell, winter_street
from content.shared import cast, props
from content.shared import draw as d

GLASS = Box(395, 285, 250, 250)
LAMP_AREA = Box(-15, 490, 220, 267)
# What hangs on the lamp's three cords, and the order in which the rocket on the curtains flies past them.
MOON, STAR, PLANET = range(3)
FLIGHT = (STAR, PLANET, MOON, STAR)

_CURTAIN = "#5e64ad"
_QUILT = "M212 800Q375 764 538 800Q574 900 590 1040Q598 1104 552 1108Q375 1130 198 1108Q152 1104 160 1040Q176 900 212 800Z"


def charm(kind: int, r: float, color: str) -> str:
    ring = d.group(d.ellipse(0, 0, r * 1.2, r * 0.34, None, stroke=color, sw=r * 0.16), rotate=-22)
    return (d.moon(0, 0, r, color), d.star(0, 0, r, color), d.circle(0, 0, r * 0.68, color) + ring)[kind]


def walls() -> str:
    slipper = d.ellipse(0, 0, 22, 38, "#fbd0d6") + d.path(
        "M-24 4Q0-14 24 4Q24 42 0 42T-24 4Z", d.shaded(d.PINK)
    )
    return d.join(
        shell("#b3b6e0", "stars", "#d2a878"),
        d.put(375, 1150, props.round_rug("#8d92cf", 700)),
        d.put(232, 1178, d.put(0, 0, slipper, rotate=16), d.put(54, 6, slipper, rotate=-10), scale=(1, 0.75)),
        d.put(-75, 960, props.plant(height=300)),
        d.put(815, 950, props.bookcase(130, 420, BIRCH, (None, None, None))),
    )


def window_view() -> str:
    return d.drop_shadow(d.rect(*GLASS.grown(16), d.CREAM, 10)) + d.clip(
        d.rect(*GLASS, d.WHITE), winter_street(GLASS)
    )


def window_bars() -> str:
    x, y = GLASS.centre
    return d.join(
        d.rect(x - 4, GLASS.y, 8, GLASS.height, d.CREAM),
        d.rect(GLASS.x, y - 4, GLASS.width, 8, d.CREAM),
        d.drop_shadow(d.rect(GLASS.x - 30, GLASS.bottom + 6, GLASS.width + 60, 20, d.shaded(d.CREAM), 8)),
        d.line(GLASS.x - 44, 258, GLASS.right + 44, 258, d.darker(BIRCH, 0.3), 9),
        d.mirrored(d.circle(GLASS.x - 48, 258, 11, d.ball(d.GOLD)), x=x),
    )


def curtain(x: float, width: float) -> str:
    pleats = (
        d.rect(x + width * index / 4, 252, width / 4 + 1, 312, d.rounded(_CURTAIN, 0.12), (5, 5, 12, 12))
        for index in range(4)
    )
    return d.drop_shadow(pleats)


def drawn_curtains() -> str:
    return curtain(364, 156) + curtain(520, 156)


def flight(color: str) -> str:
    """The print on the curtains, which glows in the dark."""
    stops = ((432, 404), (500, 302), (616, 372), (560, 478))
    rocket = d.path(
        "M0-30Q18-12 12 14L22 28L6 22H-6L-22 28L-12 14Q-18-12 0-30ZM-5-6a5 5 0 1 0 10 0a5 5 0 1 0-10 0Z",
        color,
    )
    trail = "M400 532Q396 470 418 436M438 370Q442 334 466 318M540 298Q586 300 604 340M616 408Q612 442 588 460M574 508Q582 526 600 528"
    return d.join(
        d.circle(400, 536, 7, color),
        d.curve(trail, color, 4.5, dash=(1, 10)),
        (d.put(*stop, charm(kind, 25, color)) for stop, kind in zip(stops, FLIGHT)),
        d.put(634, 528, rocket, rotate=85),
    )


def lamp(lit: bool) -> str:
    shade = "#ffd977" if lit else "#c9b07c"
    return d.join(
        lit and d.glow(95, 610, 250, opacity=0.6),
        d.rect(83, 500, 24, 40, d.shaded(d.darker(d.GOLD)), 10),
        d.drop_shadow(d.path("M22 592Q26 524 95 524T168 592Z", d.ball(shade, 0.16))),
        d.rect(16, 586, 158, 12, d.shaded(d.lighter(shade, 0.5)), 6),
    )


def cord(kind: int, color: str) -> str:
    """As large as it is in the close-up, round its middle."""
    return d.line(0, -128, 0, 44, color, 7, dash=(1, 11)) + d.put(0, 76, charm(kind, 46, color))


def alarm_clock() -> str:
    bell = d.put(
        0,
        0,
        d.path("M-40-108A40 36 0 0 1 40-108Z", d.ball(d.GOLD)),
        d.line(0, -108, 0, -90, d.STEEL, 9),
        rotate=34,
    )
    return d.join(
        d.mirrored(bell, d.line(50, 70, 72, 110, d.darker(d.GOLD), 14)),
        d.line(0, -96, 0, -126, d.STEEL, 7),
        d.circle(0, -128, 10, d.STEEL),
        d.circle(0, 0, 100, d.ball(d.RED)),
        d.circle(0, 0, 79, d.CREAM),
        d.around(d.line(0, -62, 0, -70, d.INK, 4), 12),
        d.curve("M0-56V0L-20 35", d.INK, 8),
        d.circle(0, 0, 8, d.RED),
    )


def bed() -> str:
    mattress = [(214, 730), (536, 730), (578, 1070), (172, 1070)]
    return d.join(
        d.contact_shadow(375, 1128, 270, 40),
        d.drop_shadow(d.path("M205 900V660Q375 560 545 660V900Z", d.shaded(BIRCH))),
        d.curve("M232 760V678Q375 596 518 678V760", d.darker(BIRCH, 0.16), 4),
        d.mirrored(
            d.rect(194, 640, 24, 290, d.rounded(BIRCH), 8), d.circle(206, 630, 19, d.ball(BIRCH)), x=375
        ),
        d.mirrored(d.rect(176, 1080, 30, 62, d.rounded(d.darker(BIRCH)), 8), x=375),
        d.rect(168, 1050, 414, 62, d.shaded(BIRCH), 12),
        d.polygon(mattress, d.shaded("#e8e9fa", 0.08), 26),
        d.put(375, 745, who.pillow(250, 96)),
    )


def sleeper(person: cast.Person, mood: str) -> str:
    return d.put(375, 730, cast.head(person, mood), scale=0.68, rotate=-5)


def quilt(awake: bool = False) -> str:
    return d.join(
        who.quilted(_QUILT),
        d.drop_shadow(d.curve("M220 806Q375 774 530 806", d.CREAM, 34), dy=4, blur=3),
        d.put(375, 950, who.quilt_face(awake)),
    )
