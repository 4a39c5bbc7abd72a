"""What frames the game: the lobby's icon, the title picture and the ending."""

from content.roomkit import Room, motion
from content.rooms.FireStation import crew, engine, gear, yard
from content.shared import cast, props
from content.shared import draw as d

_ICON_SIDE = 312


def _dog(x, y, scale, flip=False):
    return d.put(x, y, crew.dog_tail(), crew.dog(), scale=scale, flip=flip)


def _facade():
    doors = (
        d.put(
            x,
            0,
            d.rect(-136, 490, 272, 450, d.CREAM, (136, 136, 0, 0)),
            d.clip(
                d.rect(-118, 508, 236, 432, d.WHITE, (118, 118, 0, 0)),
                gear.shutter(-118, 508, 236, 432, "#6f9aa8", 36),
            ),
        )
        for x in (60, 375, 690)
    )
    return d.join(
        yard.grounds(),
        d.cloud(90, 130, 70, d.WHITE),
        d.cloud(680, 190, 56, d.WHITE),
        d.group(d.rect(-250, 860, 2000, 1020, props.wallpaper(gear.BRICK, "bricks")), scale=0.5),
        d.rect(-125, 410, 1000, 30, d.shaded(d.CREAM)),
        doors,
        props.floor("#c4c6c8", 940, "tiles", "#cccdcd"),
    )


def icon():
    return d.svg(
        _ICON_SIDE,
        _ICON_SIDE,
        d.rect(0, 0, _ICON_SIDE, _ICON_SIDE, d.linear("#8fd0f2", "#fdf0d0")),
        d.rect(0, 262, _ICON_SIDE, 50, "#d4c8b4"),
        d.put(-104, -262, engine.whole(), scale=0.56),
        d.put(104, 420, d.outlined(cast.figure(crew.CADET, "salute", "wink"), width=5), scale=0.86),
    )


def title():
    return d.join(
        _facade(),
        d.put(38, 130, engine.whole(), scale=0.9),
        d.put(128, 1085, cast.figure(cast.UNCLE, "wave", "laugh"), scale=0.7),
        d.put(370, 1090, cast.figure(crew.CADET, "salute", "wink"), scale=0.92),
        _dog(600, 1085, 0.66),
    )


def _parade_ground():
    rainbow = (
        d.arc(375, 640, 330 - 16 * index, -90, 90, color, 17, opacity=0.5)
        for index, color in enumerate((d.RED, d.ORANGE, d.YELLOW, d.GREEN, d.BLUE))
    )
    return d.join(yard.grounds(), d.clip(d.rect(0, 0, 750, 600, d.WHITE), rainbow), yard.tree(), yard.tower())


def _party():
    def stand(x, y, person, pose, scale, flip=False):
        return d.put(x, y, cast.figure(person, pose, "laugh"), scale=scale, flip=flip)

    hero = (
        cast.figure(crew.CADET, "carry", "laugh")
        + d.put(6, -70, props.cat(yard.CAT, asleep=True), scale=0.72)
        + d.mirrored(d.circle(34, -96, 14, cast.VUDOV.skin))
    )
    return {
        "cook": stand(270, 860, crew.in_turnout(crew.COOK, d.GREEN), "cheer", 0.56),
        "dispatcher": stand(490, 860, crew.in_turnout(crew.DISPATCHER, d.BLUE), "wave", 0.56),
        "uncle": stand(105, 900, cast.UNCLE, "hips", 0.62),
        "captain": stand(645, 900, crew.CAPTAIN, "salute", 0.62),
        "girl": stand(195, 950, crew.GIRL, "cheer", 0.56),
        "dog": _dog(580, 955, 0.5),
        "vudov": d.put(380, 955, hero, scale=0.86),
    }


def build_ending(room: Room) -> None:
    end = room.ending("s04_p03_1_over")
    end.draw(_parade_ground())
    party = [end.thing(name, figure) for name, figure in _party().items()]
    confetti = d.scatter(
        [d.star(0, 0, 11, color) for color in (d.YELLOW, d.PINK, d.WHITE, d.ORANGE)],
        28,
        40,
        300,
        670,
        220,
        seed=7,
        turn=40,
    )
    stars = end.thing("confetti", confetti, loop=motion.bob(0, 14, 2.4))
    end.begin_with(
        {stars: motion.pop_in(0.6)}
        | {
            guest: motion.hop(26).then(motion.hop(16)).delayed(0.08 * index)
            for index, guest in enumerate(party)
        }
    )
    end.epilogue(_parade_ground(), _party().values(), confetti)
