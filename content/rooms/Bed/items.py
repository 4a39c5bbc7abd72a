"""Everything that can be in the bag. Each is drawn about 200 units long, round the origin."""

from content.roomkit import Room
from content.rooms.Bed.fittings import DUSK, ICE
from content.shared import draw as d
from content.shared import props

TOASTED = "#eab66c"

_TEAL = "#4fa8a4"


def phone(screen: str = "") -> str:
    return d.join(
        d.rect(-54, -100, 108, 200, d.shaded("#f08f80"), 18),
        d.rect(-47, -92, 94, 184, d.linear("#4a4780", DUSK, angle=60), 12),
        d.rect(-14, -88, 28, 5, "#22203c", 3),
        screen,
    )


def flat_battery() -> str:
    return d.join(
        d.rect(-26, -14, 48, 28, None, 5, stroke=d.WHITE, sw=3.5),
        d.rect(23, -6, 5, 12, d.WHITE, 2),
        d.rect(-21, -9, 7, 18, d.RED, 2),
    )


def _power_bank():
    return d.join(
        d.curve("M0-50C0-110 80-110 78-50V10", "#8f97b5", 8),
        d.rect(66, 6, 24, 36, d.shaded("#6d7598"), 6),
        d.rect(71, 42, 14, 16, d.STEEL, 3),
        d.rect(-56, -62, 104, 156, d.shaded("#7cc79a"), 20),
        d.bolt(-4, 2, 38, d.CREAM),
        d.repeat(d.circle(-28, 70, 5, d.YELLOW), 4, 16),
    )


def _scratcher():
    bamboo = "#d9a45c"
    return d.group(
        d.rect(-7, -60, 14, 170, d.rounded(bamboo), 7),
        d.rect(-10, 50, 20, 62, d.rounded(d.RED), 9),
        d.repeat(d.line(-7, -20, 7, -20, d.darker(bamboo, 0.3), 3), 2, dy=36),
        (
            d.line(x * 0.8, -80, x, top, bamboo, 10)
            for x, top in ((-18, -104), (-6, -112), (6, -112), (18, -104))
        ),
        d.line(-14, -64, -32, -80, bamboo, 10),
        d.rect(-20, -88, 40, 38, d.shaded(bamboo), (6, 6, 18, 18)),
    )


def _dryer():
    return d.join(
        d.curve("M36 86q0 26-30 14t-40 2", "#6d7598", 6),
        d.put(
            26,
            30,
            d.rect(-18, -44, 36, 104, d.rounded("#e9788c"), 14),
            d.rect(-7, -6, 14, 26, d.CREAM, 6),
            rotate=-10,
        ),
        d.path("M-76-66L30-86A48 48 0 0 1 30 10L-76-10Z", d.shaded(d.PINK, 0.2)),
        d.rect(-98, -70, 28, 64, d.shaded("#6d7598"), 8),
        d.circle(30, -38, 28, d.CREAM),
        d.around(d.line(0, -8, 0, -20, "#e9788c", 4), 8, 30, -38),
    )


def _towel():
    color = "#7fd0c4"
    return d.join(
        d.rect(-46, -92, 108, 156, d.darker(color, 0.16), 14),
        d.repeat(d.line(-54, 84, -54, 100, d.CREAM, 5), 9, 12),
        d.rect(-62, -96, 112, 184, d.rounded(color, 0.1), (20, 14, 6, 6)),
        d.rect(-62, 44, 112, 14, d.CREAM),
        d.rect(-62, 65, 112, 6, d.CREAM),
        d.drop(-6, -16, 24, d.CREAM),
    )


def _grip():
    return d.join(
        d.curve("M-22-62L0-34L22-62", "#8794a8", 11),
        d.rect(-9, -42, 18, 40, d.rounded(d.STEEL), 4),
        d.rect(-16, -14, 32, 118, d.rounded(_TEAL), 15),
        d.repeat(d.line(-8, 14, 8, 14, d.lighter(_TEAL, 0.55), 4), 5, dy=15),
    )


def _blade():
    return d.join(
        d.rect(-58, -26, 116, 52, d.shaded("#66738c"), 12),
        d.rect(-48, -20, 96, 8, "#8fdcd0", 4),
        d.repeat(d.rect(-48, -7, 96, 7, d.linear(d.WHITE, d.STEEL), 2), 3, dy=10),
    )


def _foam():
    beard = d.path("M0-2C10-14 22-8 30 0Q36 2 40-4C38 18 10 18 0 6Z", DUSK)
    return d.join(
        (
            d.circle(x, y, r, d.ball(d.WHITE, 0.1), stroke="#c5d2e6", sw=2)
            for x, y, r in ((50, -84, 15), (30, -92, 18))
        ),
        d.rect(-14, -88, 34, 26, d.shaded(d.RED), 6),
        d.rect(-36, -68, 72, 40, d.rounded(d.STEEL), 18),
        d.rect(-40, -50, 80, 150, d.rounded(d.BLUE), 10),
        d.rect(-40, -8, 80, 66, d.CREAM),
        d.put(0, 22, d.mirrored(beard), scale=0.8),
    )


def _shirt(creased: bool = False) -> str:
    color = "#eaf1ff"
    smooth = "M-24-84L-62-70L-98 30L-72 40L-52-14V92H52V-14L72 40L98 30L62-70L24-84Z"
    rumpled = (
        "M-24-84L-62-66L-72-36L-92-20L-90 26L-68 40L-64 6L-50-12L-58 28L-46 54L-58 88L-20 80L6 96L30 80L56 90"
        "L46 50L58 20L50-14L66 8L76 42L100 24L84-8L82-44L58-72L24-84Z"
    )
    seam = "#7f8bb5"
    return d.join(
        d.path(rumpled if creased else smooth, d.shaded(color, 0.1), stroke=seam, sw=3),
        creased
        and d.curve("M-42-40l18 12l-12 14M40-30l-18 14l16 14M-38 30l20 10l-10 18M18 44l18 8l-10 16", seam, 3),
        d.line(0, -60, 0, 84, seam, 2),
        d.repeat(d.circle(7, -30, 3, seam), 4, dy=32),
        not creased
        and d.polygon([(-8, -66), (8, -66), (5, -52), (14, 24), (0, 42), (-14, 24), (-5, -52)], d.RED, 3),
        d.mirrored(d.polygon([(0, -64), (24, -90), (36, -76), (20, -48)], d.WHITE, 3, stroke=seam, sw=2.5)),
    )


def _iron():
    return d.join(
        d.curve("M-30-14Q-14-62 20-62H66Q82-62 78-10", "#7c6fc0", 20),
        d.path("M-100 44Q-74-22-10-22H80L94 44Z", d.shaded("#a99be6", 0.2)),
        d.rect(-106, 40, 204, 16, d.shaded(d.STEEL), 8),
        d.circle(24, 10, 17, d.CREAM),
        d.line(24, 10, 32, 0, d.RED, 4),
        d.ellipse(-40, 16, 22, 9, ICE),
    )


def slice_of_bread(crumb: str = "#fff1d2") -> str:
    outline = "M-68 84V-24C-104-44-90-92-40-92H40C90-92 104-44 68-24V84Z"
    return d.path(outline, d.radial(d.lighter(crumb, 0.35), crumb, r=0.7), stroke="#bd7c40", sw=13)


def egg() -> str:
    return d.path("M0-84C44-84 66-6 66 24A66 62 0 0 1-66 24C-66-6-44-84 0-84Z", d.ball("#f7dcb8", 0.14))


def fried_egg() -> str:
    white = "M-56-20C-56-62-6-60 14-52C56-58 66-16 56 10C62 50 12 60-12 48C-54 56-70 14-56-20Z"
    return d.join(
        d.path(white, d.WHITE, stroke="#f1dcb8", sw=3),
        d.circle(0, -2, 25, d.ball("#ffbe3c")),
        d.ellipse(-8, -11, 7, 4, d.WHITE, opacity=0.7),
    )


class Items:
    """The mobile, the grip, the blade and the razor are named by the item rules of the room's class."""

    def __init__(self, room: Room) -> None:
        self.mobile = room.item("s02_p02_mobile", phone(d.put(0, 0, d.sun(0, 0, 26, d.YELLOW))), keep=True)
        self.power_bank = room.item("power_bank", _power_bank())
        self.scratcher = room.item("scratcher", d.group(_scratcher(), rotate=35))
        self.dryer = room.item("dryer", _dryer())
        self.towel = room.item("towel", _towel())
        self.grip = room.item("s04_p03_4_grip", d.group(_grip(), rotate=30))
        self.blade = room.item("s06_p02_2_blade", d.group(_blade(), rotate=-15))
        self.razor = room.item(
            "s04_p03_4_razor", d.group(_grip(), d.put(0, -76, _blade(), scale=0.85), rotate=30)
        )
        self.scissors = room.item("scissors", props.scissors(d.ORANGE))
        self.foam = room.item("foam", _foam())
        self.creased_shirt = room.item("creased_shirt", _shirt(creased=True))
        self.iron = room.item("iron", _iron())
        self.shirt = room.item("shirt", _shirt())
        self.bread = room.item("bread", d.put(26, -14, slice_of_bread(), rotate=10), slice_of_bread())
        self.toast = room.item("toast", slice_of_bread(TOASTED))
        self.egg = room.item("egg", egg())
        self.breakfast = room.item("breakfast", slice_of_bread(TOASTED), fried_egg())
        self.key = room.item("key", d.group(props.key(), rotate=40))
        room.combine(self.grip, self.blade, self.razor, step=20)
