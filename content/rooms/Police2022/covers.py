"""What frames the game: the lobby's icon, the title picture and the ending."""

from content.roomkit import Room, motion
from content.rooms.Police2022 import fittings, office, people
from content.rooms.Police2022.fittings import GLASS, NAVY, UNIFORM
from content.shared import cast, props
from content.shared import draw as d

_ICON_SIDE = 312


def icon():
    return d.svg(
        _ICON_SIDE,
        _ICON_SIDE,
        d.rect(0, 0, _ICON_SIDE, _ICON_SIDE, d.linear("#8fb8ec", "#e0ecfa")),
        d.rect(0, 262, _ICON_SIDE, 50, "#b4bac8"),
        d.put(250, 286, fittings.patrol_car(), scale=0.72),
        d.put(104, 420, d.outlined(cast.figure(people.CHIEF_VUDOV, "salute", "wink"), width=5), scale=0.86),
    )


def title():
    windows = (
        d.put(x, 640, props.window(120, 150, d.rect(-60, -75, 120, 150, d.linear(GLASS, "#fff4d0"))))
        for x in (-40, 130, 620, 790)
    )
    return d.join(
        d.rect(-125, -146, 1000, 1100, d.linear("#7fb4ec", "#eaf4fc")),
        d.cloud(110, 120, 70, d.WHITE),
        d.cloud(660, 180, 54, d.WHITE),
        d.rect(-125, 480, 1000, 460, props.wallpaper("#f0e4d0", "bricks")),
        d.rect(-125, 456, 1000, 40, d.shaded(NAVY)),
        windows,
        d.put(375, 930, props.door(UNIFORM, 190, 290)),
        d.put(375, 550, fittings.crest(52)),
        d.mirrored(d.glow(520, 690, 60, d.BLUE), d.circle(520, 690, 22, d.ball(d.BLUE)), x=375),
        props.floor("#c4c8d4", 930, "tiles", "#ccd0da"),
        d.put(610, 1040, fittings.patrol_car(), scale=0.8),
        people.stand(116, 1080, cast.UNCLE, "wave", "laugh"),
        people.stand(
            310,
            1090,
            cast.VUDOV,
            "hold",
            "wink",
            0.9,
            holding=d.group(props.magnifier(), scale=0.8, at=(6, -36)),
        ),
        d.put(480, 1096, people.dog(), scale=0.72),
    )


def _ceremony():
    flags = (
        d.polygon([(x, 0), (x + 60, 0), (x + 30, 64)], color, 4)
        for x, color in zip(range(-125, 875, 68), [UNIFORM, d.WHITE, d.GOLD] * 5)
    )
    return d.join(
        office.walls(),
        d.put(0, 300, d.line(-125, 0, 875, 0, NAVY, 4), flags),
        d.glow(375, 470, 190),
        d.put(375, 470, fittings.crest(84)),
        d.put(375, 950, props.rug(d.RED, 620, 110, d.GOLD)),
    )


def _guests():
    return {
        "sergeant": people.stand(232, 880, people.SERGEANT, "cheer", "laugh", 0.54),
        "witness": people.stand(520, 880, cast.GRANNY, "wave", "laugh", 0.54),
        "uncle": people.stand(100, 930, cast.UNCLE, "hips", "laugh", 0.62),
        "sheriff": people.stand(
            648, 930, people.SHERIFF, "hold", "laugh", 0.64, True, d.put(0, -34, fittings.crown(), scale=0.9)
        ),
        "dog": d.put(226, 956, people.dog(), scale=0.6),
        "vudov": people.stand(378, 956, people.CHIEF_VUDOV, "salute", "wink", 0.88),
    }


def build_ending(room: Room) -> None:
    end = room.ending("s03_p01_over")
    end.draw(_ceremony())
    guests = [end.thing(name, figure) for name, figure in _guests().items()]
    end.begin_with(
        {
            guest: motion.hop(26).then(motion.hop(16)).delayed(0.08 * index)
            for index, guest in enumerate(guests)
        }
    )
    end.epilogue(_ceremony(), _guests().values())
