"""What frames the game: the lobby's icon, the title picture and the ending."""

from content.roomkit import Box, Room, motion
from content.rooms.Bed import characters as who
from content.rooms.Bed import furniture, hall, night
from content.rooms.Bed.fittings import BIRCH, winter_street
from content.rooms.Bed.items import phone
from content.shared import cast, props
from content.shared import draw as d

_ICON_SIDE = 312
_BOSS = cast.Person(
    cast.STOUT, hair_color="#8f8a99", glasses=True, cardigan="#4b4a62", top=d.WHITE, tie=d.RED
)


def icon():
    bed = d.join(
        furniture.walls(),
        furniture.slippers(),
        furniture.bed(),
        furniture.sleeper(who.STUBBLY, "asleep"),
        furniture.quilt(),
    )
    return d.svg(
        _ICON_SIDE,
        _ICON_SIDE,
        d.put(-106, -410, bed, scale=0.7),
        who.snores(36, 96, 0.8, "#5e64ad"),
        d.put(266, 252, d.outlined(furniture.alarm_clock(), width=9), scale=0.36, rotate=14),
    )


def title():
    return d.join(
        night.dream_sky(),
        d.glow(375, 860, 420, opacity=0.35),
        d.moon(640, 140, 54, "#ffe9a0"),
        d.put(120, 590, who.sheep(), rotate=-14, scale=0.9),
        d.put(375, 850, night.cloud_bed(), scale=1.08),
        who.snores(270, 680, 1.2),
        d.put(600, 630, furniture.alarm_clock(), scale=0.62, rotate=16),
    )


def _sound_asleep() -> str:
    ringing = d.mirrored(d.arc(0, 0, r, 62, 118, d.RED, 7) for r in (84, 108))
    call = phone(
        d.put(0, -24, cast.portrait(_BOSS, "cross", 42))
        + d.circle(-22, 58, 14, d.RED)
        + d.circle(22, 58, 14, d.GREEN)
    )
    return d.join(
        furniture.walls(),
        furniture.slippers(),
        furniture.sheep_picture(),
        furniture.window_view(),
        furniture.window_bars(),
        furniture.lamp(lit=False),
        d.put(110, 950, props.cabinet(150, 160, BIRCH, 1)),
        furniture.bed(),
        furniture.sleeper(who.SUITED, "asleep"),
        furniture.quilt(),
        d.put(490, 880, who.curled_cat(), scale=0.8),
        who.snores(470, 660, 1.2, "#5e64ad"),
        d.put(122, 706, ringing, call, scale=0.85, rotate=-8),
    )


def build_ending(room: Room) -> None:
    end = room.ending("s05_p01_1_over")
    outside = winter_street(Box(-135, -620, 270, 620))
    end.draw(
        hall.interior(),
        d.put(*hall.DOOR_FOOT, props.door(hall.DOOR, opened=True, inside=outside)),
        d.glow(470, 680, 330, opacity=0.6),
    )
    quilt = end.thing(
        "quilt", d.put(490, 930, who.standing_quilt()), loop=motion.sway(1.5, 3), pivot=(490, 930)
    )
    vudov = end.thing("vudov", d.put(160, 940, cast.figure(who.SUITED, "shrug", "surprised"), scale=0.86))
    hearts = (d.heart(x, y, r, d.PINK) for x, y, r in ((330, 440, 20), (640, 420, 26), (690, 350, 15)))
    love = end.thing("hearts", hearts, loop=motion.bob(0, -14, 2))
    end.begin_with(
        {quilt: motion.pop_in(0.6), vudov: motion.hop(36).delayed(0.4), love: motion.pop_in().delayed(0.8)}
    )
    end.epilogue(d.put(0, -60, _sound_asleep()))
