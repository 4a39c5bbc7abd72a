"""The mobile, seen from the bag. Once charged, it shows the morning exercise that Uncle has sent."""

from content.roomkit import Box, Room, grid, motion
from content.rooms.Bed import characters as who
from content.rooms.Bed import under_the_quilt as bed
from content.rooms.Bed.fittings import in_use
from content.rooms.Bed.items import Items, flat_battery, phone
from content.shared import cast
from content.shared import draw as d

_COACH = cast.UNCLE.dressed(
    cardigan=None,
    bow_tie=None,
    top="#6aa88a",
    trousers="#4f8a70",
    shoes=d.RED,
    hat=d.curve("M-96-44Q0-74 96-44", d.RED, 20),
)
_ON_HIP, _ARM_UP, _LEG_UP = (48, -42), (120, 160), (62, 84)
# Each limb's pose, and where the lifted hand or foot then is.
_POSES = {
    bed.LEFT_HAND: (cast.Pose(_ARM_UP, _ON_HIP, tilt=8), (-156, -460)),
    bed.RIGHT_HAND: (cast.Pose(_ON_HIP, _ARM_UP, tilt=-8), (156, -460)),
    bed.LEFT_FOOT: (cast.Pose(_ON_HIP, _ON_HIP, left_leg=_LEG_UP), (-196, -126)),
    bed.RIGHT_FOOT: (cast.Pose(_ON_HIP, _ON_HIP, right_leg=_LEG_UP), (196, -126)),
}


def _card(color: str, *shapes) -> str:
    return d.rect(-94, -116, 188, 232, color, 18) + d.join(shapes)


def _exercise(number: int, limb: int) -> str:
    pose, lifted = _POSES[limb]
    spot = d.circle(*lifted, 66, "#ffd95e", stroke=d.WHITE, sw=10)
    badge = d.circle(-72, 94, 17, "#8b86d6") + d.text(-72, 94, number, 24, d.WHITE)
    return _card("#e6e8fa", d.put(0, 96, spot, cast.figure(_COACH, pose, "laugh"), scale=0.34), badge)


def _video() -> str:
    cover = _card(
        "#ffe9c4",
        d.sun(54, -78, 26, d.ORANGE),
        d.put(-8, -22, cast.head(who.STUBBLY, "sleepy"), scale=0.42),
        who.quilted("M-70 16Q0 2 70 16L76 96Q0 106-76 96Z", 28),
    )
    cards = [cover, *(_exercise(number, limb) for number, limb in enumerate(bed.EXERCISE, 1))]
    return d.rect(43, 66, 414, 778, d.CREAM, (10, 10, 50, 50)) + d.join(
        d.put(*centre, card) for centre, card in zip(grid(250, 448, 2, 3, 200, 246), cards)
    )


def build(room: Room, items: Items) -> None:
    view = room.item_view(items.mobile, "s02_p02_mobile", (500, 880), framed=False)
    view.draw(d.put(250, 440, phone(), scale=4.4))
    view.draw(d.put(250, 400, flat_battery(), scale=4), until="charged", loop=motion.flicker(0.3, 1.5))
    socket = view.thing(
        "socket", d.bolt(250, 680, 44, d.YELLOW), d.arrow(250, 780, 30, d.WHITE, rotate=180), until="charged"
    )
    view.draw(_video(), after="charged")
    bank = in_use(view, items.power_bank, 200, 720, scale=1.5)
    view.act(
        "charged",
        Box(40, 40, 420, 800),
        uses=items.power_bank,
        miss={socket: motion.hop()},
        miss_sound="beep.mp3",
        sound="chime.mp3",
        play={bank: motion.arrive(0, 60, 0.7)},
        step=5,
    )
