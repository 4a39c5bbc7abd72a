"""What frames the game: the lobby's icon, the title picture and the ending."""

from content.roomkit import Room, motion
from content.rooms.Detect2024 import food, parlour, street
from content.rooms.Detect2024.items import magnifier
from content.rooms.Detect2024.street import SLEUTH
from content.shared import cast, props
from content.shared import draw as d

_ICON_SIDE = 312


def _sleuth(mood="determined"):
    glass = d.put(24, -66, magnifier(d.circle(0, 0, 54, "#dff4fb", opacity=0.7)), scale=0.56, rotate=20)
    return cast.figure(SLEUTH, "hold", mood, holding=glass)


def icon():
    scenery = d.put(-20, -180, street.house(), street.front_door(), street.street_lamp(), scale=0.62)
    return d.svg(
        _ICON_SIDE,
        _ICON_SIDE,
        scenery,
        d.glow(150, 190, 190, opacity=0.7),
        d.put(132, 452, d.outlined(_sleuth("wink"), width=5), scale=1.02),
    )


def title():
    return d.join(
        street.house(),
        street.front_door(),
        street.street_lamp(),
        d.rect(-125, -146, 1000, 1626, d.linear(("#46354f", 0.55), ("#46354f", 0.12), ("#46354f", 0.4))),
        d.glow(350, 860, 380, opacity=0.55),
        (
            d.put(x, y, d.group(street.footprint(d.WHITE), rotate=angle), scale=(0.6, 0.34), opacity=0.7)
            for x, y, angle in ((60, 1130, 70), (130, 1136, 80), (160, 1094, 60))
        ),
        d.put(590, 1050, cast.figure(cast.UNCLE, "think", "thinking"), scale=0.92),
        d.put(310, 1085, _sleuth(), scale=1.25),
        d.put(110, 1060, street.magpie(), scale=0.42),
    )


def _tea_party():
    return d.join(parlour.interior(), d.put(375, 900, props.sofa(470, parlour.SOFA, None), scale=0.93))


def _guests():
    seated = cast.Pose((22, -62), (112, 145), (10, 0), (10, 0), tilt=5, seated=True)
    mary = cast.figure(cast.MARY, seated, "laugh") + d.put(-6, -50, food.pancakes(topped=True), scale=0.8)
    return [
        d.put(375, 786, mary, scale=0.8),
        d.put(620, 945, cast.figure(cast.UNCLE, "shrug", "laugh"), scale=0.8),
        d.put(140, 945, cast.figure(SLEUTH, "cheer", "laugh"), scale=0.85),
    ]


def build_ending(room: Room) -> None:
    end = room.ending("s02_over")
    end.draw(_tea_party())
    mary, uncle, vudov = (
        end.thing(name, figure) for name, figure in zip(("mary", "uncle", "vudov"), _guests())
    )
    hearts = d.join(d.heart(x, y, r, d.PINK) for x, y, r in ((270, 500, 20), (490, 470, 26), (305, 440, 13)))
    love = end.thing("hearts", hearts, loop=motion.bob(0, -14, 2))
    end.begin_with(
        {
            mary: motion.hop(18),
            love: motion.pop_in().delayed(0.2),
            uncle: motion.wiggle(2).delayed(0.4),
            vudov: motion.hop(40).then(motion.hop(40)).delayed(0.3),
        }
    )
    end.epilogue(d.put(0, 20, _tea_party(), _guests(), hearts))
