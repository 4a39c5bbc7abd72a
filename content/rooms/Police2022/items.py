"""Everything that goes into the bag, and the two items with a view of their own."""

from content.roomkit import Box, Room, motion
from content.rooms.Police2022 import fittings, people
from content.rooms.Police2022.fittings import METAL, NAVY, NIGHT, PAPER, TYRE
from content.shared import cast, props
from content.shared import draw as d

# Where the thief's print has a gap in each of its ridges, in quarter turns from the top, innermost first.
PRINT_GAPS = [1, 3, 2]


def ridge(r, gap, color, width):
    return d.arc(0, 0, r, 90 * gap + 32, 90 * gap + 328, color, width)


def fingerprint(color="#4a3f6c"):
    """About 120 wide."""
    ridges = (ridge(17 * (index + 1), gap, color, 8) for index, gap in enumerate(PRINT_GAPS))
    return d.group(d.circle(0, 0, 4, color), ridges, scale=(1, 1.15))


def donut(icing=d.PINK):
    ring = "M0-{0}A{0} {0} 0 1 0 0.1-{0}ZM0-{1}A{1} {1} 0 1 1-0.1-{1}Z"
    sprinkles = (
        d.put(*d.polar(0, 0, 33, 40 * index), d.rect(-6, -2, 12, 4, color, 2), rotate=70 * index)
        for index, color in enumerate([d.WHITE, d.YELLOW, d.TEAL] * 3)
    )
    return d.join(
        d.path(ring.format(56, 15), d.ball("#e0a860")), d.path(ring.format(47, 19), icing), sprinkles
    )


def glasses():
    return d.join(
        d.mirrored(
            d.circle(40, 0, 30, "#e4f4fa", stroke=d.PURPLE, sw=7),
            d.curve("M70-6L84-40q4-10 14-4", d.PURPLE, 6),
            d.arc(40, 0, 19, 290, 350, d.WHITE, 5),
        ),
        d.curve("M-11-5Q0-14 11-5", d.PURPLE, 6),
    )


def pass_card():
    return d.join(
        d.rect(-70, -46, 140, 92, d.shaded(d.TEAL), 12),
        d.rect(-70, -30, 140, 14, NAVY),
        d.put(-34, 14, flask(d.WHITE), scale=0.42),
        d.curve("M0 4H52M0 24H36", d.WHITE, 7),
    )


def flask(liquid, mark=None):
    glass = d.path(
        "M-14-56H14V-20L48 40Q54 56 36 56H-36Q-54 56-48 40L-14-20Z", "#eef8fc", stroke="#9ab4c8", sw=4
    )
    return d.join(
        glass,
        d.clip(glass, d.rect(-60, 0, 120, 54, d.shaded(liquid))),
        d.rect(-20, -62, 40, 10, "#9ab4c8", 5),
        mark and mark(0, 30, 16, d.WHITE),
    )


def whistle():
    return d.join(
        d.curve("M44 0q40-10 30-44t-50-16", d.RED, 5),
        d.path("M-66-26H14A36 36 0 1 1-20 12V-2H-66Z", d.ball(METAL), stroke="#7f8aa0", sw=4),
        d.rect(-24, -28, 18, 12, TYRE, 2),
        d.circle(14, 10, 12, "#8f9ab0"),
    )


def _car_key(color, tag):
    return d.join(
        d.group(props.key(METAL), rotate=-45),
        d.curve("M-34-34Q-60-10-34 18", "#7f8aa0", 4),
        d.put(-34, 46, d.circle(0, 0, 40, PAPER, stroke=color, sw=7), tag),
    )


def _film():
    holes = (d.repeat(d.rect(4, y, 7, 7, PAPER), 5, dx=15) for y in (-30, 23))
    return d.join(
        d.rect(-10, -36, 92, 72, "#6a4a44", 4),
        holes,
        d.rect(-58, -48, 60, 96, d.rounded(d.YELLOW), 6),
        d.rect(-62, -54, 68, 12, TYRE, 4),
        d.rect(-62, 42, 68, 12, TYRE, 4),
        d.rect(-38, -68, 20, 16, TYRE, 3),
        d.circle(-28, 0, 15, d.RED),
    )


def _brush():
    return d.join(
        d.rect(-8, -10, 16, 100, d.rounded(d.RED), 8),
        d.path("M-12-24C-66-60-40-100 0-100S66-60 12-24Z", d.linear("#6a5a8c", "#d8d0e8")),
        d.curve("M-6-30L-24-78M0-30V-86M6-30L24-78", "#8f80b0", 3),
        d.rect(-13, -28, 26, 26, d.rounded(d.GOLD), 4),
    )


def _tape():
    return d.join(
        d.path("M0 34H84l-8 7l8 7l-8 6H0Z", "#d8ecf4", stroke="#9ab4c8", sw=3),
        d.circle(0, 0, 54, d.ball("#f2dc9c"), stroke="#c9a85c", sw=3),
        d.circle(0, 0, 30, "#c9945c"),
        d.circle(0, 0, 23, PAPER),
    )


def _spade():
    return d.join(
        d.rect(-7, -80, 14, 120, d.rounded(d.WOOD)),
        d.curve("M0-76L-24-112H24Z", d.RED, 10),
        d.path("M-34 30H34V70Q30 104 0 116Q-30 104-34 70Z", d.rounded(METAL, 0.3), stroke="#7f8aa0", sw=3),
    )


def _sheet(*shapes):
    return d.join(d.rect(-62, -80, 124, 160, PAPER, 6, stroke="#cfc4b8", sw=3), shapes)


def scarf():
    end = d.join(
        d.rect(-18, 0, 36, 84, d.shaded(d.PURPLE), 4),
        d.curve("M-18 52H18M-18 68H18", d.WHITE, 6, cap="butt"),
        d.repeat(d.line(-14, 84, -14, 98, d.PURPLE, 5), 4, dx=9.4),
    )
    return d.join(
        d.ellipse(0, -52, 52, 24, "none", stroke=d.darker(d.PURPLE), sw=22),
        d.curve("M-52-52A52 26 0 0 0 52-52", d.PURPLE, 28),
        d.put(14, -26, end, rotate=-24),
        d.put(6, -26, end, rotate=14),
        d.circle(12, -24, 21, d.ball(d.PURPLE)),
    )


def loot_box(opened=False):
    """Standing on the origin."""
    lock = d.put(
        0,
        -52,
        d.circle(0, 0, 33, d.ball(d.GOLD)),
        d.circle(0, 0, 22, NIGHT),
        d.circle(0, 0, 10, d.GOLD),
        d.around(d.circle(0, -27, 3, NIGHT), 8),
    )
    return props.strongbox(200, 120, "#8f78b8", opened) + lock


def _picks():
    pick = d.curve("M0-50V44l12 14", METAL, 8) + d.rect(-9, -34, 18, 50, d.rounded(d.PURPLE), 7)
    return d.join(
        (d.group(pick, rotate=angle, about=(0, -56)) for angle in (-30, 0, 30)),
        d.circle(0, -62, 18, "none", stroke=d.GOLD, sw=6),
    )


def _snapshot():
    """600 by 460: the thief digs between a windmill and a fountain."""
    scene = d.join(
        d.rect(-270, -200, 540, 380, d.linear("#3a4880", "#8a8cc0")),
        d.scatter(d.sparkle(0, 0, 7, d.WHITE), 16, -260, -190, 520, 150, seed=3),
        d.moon(40, -150, 28, d.YELLOW),
        d.ellipse(0, 200, 460, 120, "#5f9078"),
        d.put(-176, -10, fittings.windmill(), scale=2.3),
        d.put(180, 34, fittings.fountain(), scale=1.6),
        d.ellipse(10, 150, 70, 18, "#5a4038"),
        d.tinted(
            people.stand(
                -24, 146, people.THIEF, "hold", scale=0.4, holding=d.group(fittings.crown(), scale=1.2)
            ),
            color=NIGHT,
            amount=0.92,
        ),
        d.put(48, 128, loot_box(), scale=0.36),
    )
    return d.rect(-296, -226, 592, 452, PAPER, 8, stroke="#cfc4b8", sw=3) + d.clip(
        d.rect(-270, -200, 540, 380, d.WHITE), scene
    )


def _bottle():
    glass = "M-13-92H13V-58C14-40 38-34 38-8V78Q38 92 24 92H-24Q-38 92-38 78V-8C-38-34-14-40-13-58Z"
    return d.join(
        d.path(glass, d.rounded("#a8dcc0"), stroke="#6aa88a", sw=2),
        d.rect(-16, -100, 32, 14, d.rounded(d.RED), 4),
        d.curve("M-30-4V70", d.WHITE, 4, opacity=0.6),
        d.rect(-38, 56, 76, 22, d.YELLOW),
        d.drop(0, 67, 8, d.ORANGE),
    )


class Items:
    def __init__(self, room: Room) -> None:
        thief = d.put(0, 6, cast.head(people.THIEF), scale=0.46)
        self.coin = room.item("coin", props.coin())
        self.donut = room.item("donut", donut())
        self.desk_key = room.item("desk_key", d.group(props.key(d.GOLD, d.star), rotate=-40))
        self.pencil = room.item("pencil", d.group(props.pencil(), rotate=40))
        self.glasses = room.item("glasses", glasses())
        self.portrait = room.item("portrait", _sheet(thief))
        self.card = room.item("card", d.group(pass_card(), rotate=-10))
        self.whistle = room.item("whistle", whistle())
        self.van_key = room.item("van_key", _car_key(d.PURPLE, d.group(fittings.van(), scale=0.4)))
        self.film = room.item("film", _film())
        self.scissors = room.item("scissors", d.group(props.scissors(d.BLUE), rotate=30))
        self.bottle = room.item("s03_p02_2_bottle", d.group(_bottle(), rotate=20))
        self.photo = room.item("s08_p01_photo", d.group(_snapshot(), scale=0.26, rotate=-6))
        self.brush = room.item("brush", d.group(_brush(), rotate=35))
        self.car_key = room.item("car_key", _car_key(NAVY, fittings.crest(24)))
        self.tape = room.item("tape", _tape())
        self.spade = room.item("spade", d.group(_spade(), rotate=35))
        self.print = room.item(
            "print", d.rect(-74, -80, 148, 160, PAPER, 10, stroke="#cfc4b8", sw=3), fingerprint()
        )
        self.report = room.item(
            "report",
            _sheet(
                d.put(-28, -38, fingerprint(), scale=0.4),
                d.put(28, -38, thief, scale=0.5),
                d.curve("M-30 32L-8 54L34 8", d.GREEN, 14),
            ),
        )
        self.scarf = room.item("scarf", scarf())
        self.box = room.item("box", d.put(0, 60, loot_box()))
        self.picks = room.item("picks", _picks())
        self.crown = room.item("crown", fittings.crown())
        self._photo_view(room)
        self._bottle_view(room)

    def _photo_view(self, room: Room) -> None:
        view = room.item_view(self.photo, "s08_p01_photo", (680, 560))
        view.draw(d.rect(0, 0, 680, 560, props.wallpaper("#d9b48c", "boards")))
        view.thing("picture", d.put(340, 280, d.drop_shadow(_snapshot()), rotate=-2))

    def _bottle_view(self, room: Room) -> None:
        view = room.item_view(self.bottle, "s03_p02_bottle", (560, 820))
        view.draw(
            d.rect(0, 0, 560, 820, d.linear("#d4e4f0", "#a9c0d8")),
            d.glow(280, 400, 330),
            d.contact_shadow(280, 776, 200),
            d.put(280, 424, _bottle(), scale=3.8),
        )
        smudge = view.thing(
            "smudge",
            d.put(286, 490, d.blurred(fingerprint("#5f9080"), blur=9), scale=1.7, opacity=0.5),
            until="dusted",
        )
        print_ = view.thing("print", d.put(286, 490, fingerprint(), scale=1.7), after="dusted")
        area = Box(150, 360, 270, 270)
        brush = view.prop("brush", d.put(390, 400, _brush(), rotate=-130, scale=1.6))
        view.act(
            "dusted",
            area,
            uses=self.brush,
            step=18,
            miss={smudge: motion.shake(3)},
            miss_sound="glass.mp3",
            sound="paper.mp3",
            play={brush: motion.through("shift", [(0, 0), (-70, 20), (10, 50), (-70, 70), (0, 90)], 1)},
        )
        strip = view.prop("strip", d.rect(160, 360, 252, 262, d.WHITE, 6, opacity=0.55))
        view.act(
            "lifted",
            area,
            uses=self.tape,
            after="dusted",
            takes=self.bottle,
            gives=self.print,
            step=20,
            close=True,
            miss={print_: motion.shake(3)},
            miss_sound="glass.mp3",
            sound="cut.mp3",
            play={strip: motion.arrive(0, -120, 0.6)},
        )
