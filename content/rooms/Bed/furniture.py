"""The bedroom's furniture, which is seen in the dark, in the light, on the title and in the ending."""

from content.roomkit import Box, row
from content.rooms.Bed import characters as who
from content.rooms.Bed.fittings import BIRCH, ICE, shell, snowflake, winter_street
from content.shared import cast, props
from content.shared import draw as d

GLASS = Box(395, 285, 250, 250)
PICTURE_AREA = Box(30, 280, 270, 200)
HEATER_AREA = Box(556, 760, 220, 267)
HEATER_TRACKS = row(330, 312, 4, 82)
LAMP_AREA = Box(-15, 490, 220, 267)
# What hangs on the lamp's three cords, and the order in which the rocket on the curtains flies past them.
MOON, STAR, PLANET = range(3)
FLIGHT = (STAR, PLANET, MOON, STAR)
# Where the sheep of each colour stand in the picture.
FLOCK = {
    who.BLACK_WOOL: ((330, 190), (130, 400)),
    who.WHITE_WOOL: ((190, 215), (470, 225), (260, 400), (555, 400), (120, 305)),
    who.PINK_WOOL: ((255, 305), (565, 300), (420, 395)),
}

_CURTAIN = "#5e64ad"
_QUILT = "M212 800Q375 764 538 800Q574 900 590 1040Q598 1104 552 1108Q375 1130 198 1108Q152 1104 160 1040Q176 900 212 800Z"


def charm(kind: int, r: float, color: str) -> str:
    ring = d.group(d.ellipse(0, 0, r * 1.2, r * 0.34, None, stroke=color, sw=r * 0.16), rotate=-22)
    return (d.moon(0, 0, r, color), d.star(0, 0, r, color), d.circle(0, 0, r * 0.68, color) + ring)[kind]


def walls() -> str:
    return d.join(
        shell("#b3b6e0", "stars", "#d2a878"),
        d.put(375, 1150, props.round_rug("#8d92cf", 700)),
        d.put(-75, 960, props.plant(height=300)),
        d.put(815, 950, props.bookcase(130, 420, BIRCH, (None, None, None))),
    )


def slippers(x: float = 232, y: float = 1178) -> str:
    """The pink slippers that Vudov wears from getting up until he is dressed, left standing at (x, y)."""
    slipper = d.ellipse(0, 0, 22, 38, "#fbd0d6") + d.path(
        "M-24 4Q0-14 24 4Q24 42 0 42T-24 4Z", d.shaded(d.PINK)
    )
    return d.put(x, y, d.put(0, 0, slipper, rotate=16), d.put(54, 6, slipper, rotate=-10), scale=(1, 0.75))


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
    return d.put(375, 716, cast.head(person, mood), scale=0.68, rotate=-5)


def quilt(awake: bool = False) -> str:
    return d.join(
        who.quilted(_QUILT),
        who.turned_down("M220 802Q375 768 530 802", 36),
        d.put(375, 950, who.quilt_face(awake)),
    )


def sheep_picture() -> str:
    posts = d.repeat(d.rect(352, 268, 13, 66, d.CREAM, 6), 3, 40)
    meadow = d.join(
        d.rect(50, 50, 575, 400, d.linear("#6f7cc9", "#b9c2f0")),
        d.moon(550, 112, 34, "#ffe9a0"),
        d.scatter(d.sparkle(0, 0, 9, d.CREAM), 14, 70, 64, 430, 90, seed=3),
        d.ellipse(170, 440, 330, 190, "#8fc7a4"),
        d.ellipse(540, 470, 330, 200, "#7dba96"),
        posts + d.repeat(d.rect(340, 284, 118, 9, d.CREAM, 4), 2, dy=24),
        (
            d.put(x, y, who.sheep(wool), scale=0.8, flip=x > 540)
            for wool, places in FLOCK.items()
            for x, y in places
        ),
    )
    frame = d.drop_shadow(d.rect(26, 26, 623, 448, d.shaded(BIRCH), 16), dy=12, blur=10)
    return d.put(*PICTURE_AREA[:2], frame, d.clip(d.rect(50, 50, 575, 400, d.WHITE, 8), meadow), scale=0.4)


def heater(glowing: bool = False) -> str:
    """In the coordinates of its close-up, which magnifies three times."""
    bar = d.rect(186, 604, 288, 18, d.linear("#ffe58a", "#ff7a45") if glowing else d.shaded("#9a93a3"), 9)
    return d.join(
        d.contact_shadow(330, 756, 250, 36),
        d.mirrored(d.rect(160, 720, 70, 40, "#6d7598", 14), x=330),
        d.rect(130, 220, 400, 516, d.rounded("#f2a58e", 0.14), 54),
        d.rect(166, 586, 328, 126, "#b8492f" if glowing else "#54485e", 24),
        d.repeat(bar, 3, dy=36),
        d.repeat(d.line(204, 590, 204, 708, d.CREAM, 4, opacity=0.7), 8, 36),
        d.rect(156, 250, 348, 236, "#5a66ae", 24),
        (d.polygon([(x - 20, 262), (x + 20, 262), (x, 480)], ICE, 4, opacity=0.4) for x, _ in HEATER_TRACKS),
        d.repeat(d.line(170, 312, 490, 312, ICE, 2, opacity=0.5), 4, dy=46),
        d.repeat(d.ellipse(190, 258, 36, 17, d.WHITE), 6, 56),
        snowflake(200, 536, 26),
        d.flame(460, 534, 27, d.WHITE),
    )


# The cat's checked cloth, which it sleeps on, on the heater and later on the floor.
CLOTH = "the checked cloth"


def _check(side: float):
    weave = d.curve(f"M0 {side / 2}H{side}M{side / 2} 0V{side}", d.CREAM, side / 4, opacity=0.35, cap="butt")
    return d.pattern(side, side, d.rect(0, 0, side, side, "#7fb9a6"), weave)


def cloth_on_the_floor() -> str:
    """Pulled down with the cat when it jumps off, and left in a heap at the heater's foot."""
    heap = (
        "M592 1046Q588 1018 622 1012Q640 990 668 1004Q702 998 716 1022Q734 1038 716 1054Q660 1066 604 1060Z"
    )
    return d.join(
        d.contact_shadow(656, 1058, 70, 12),
        d.path(heap, _check(20)),
        d.path(heap, d.linear((d.WHITE, 0.2), (d.SHADOW, 0, 0.25), (d.SHADOW, 0.18))),
        d.curve("M612 1034Q640 1024 660 1040M650 1012Q676 1024 700 1020", d.darker("#7fb9a6", 0.25), 3),
    )


def cat_on_blanket() -> str:
    """It lies on the heater and hides the controls."""
    check = _check(64)
    outline = "M122 250Q122 208 180 208H480Q538 208 538 250L546 574Q330 596 114 574Z"
    return d.join(
        d.repeat(d.line(124, 570, 124, 598, "#a9d2c2", 7), 20, 21.7),
        d.drop_shadow(d.path(outline, check)),
        d.path(outline, d.linear((d.WHITE, 0.2), (d.SHADOW, 0, 0.2), (d.SHADOW, 0.16))),
        d.put(330, 232, who.curled_cat(), scale=1.8),
    )
