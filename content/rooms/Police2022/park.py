"""The park (s06), where the dog's trail ends at one of three mounds."""

from content.roomkit import Box, Room, motion
from content.rooms.Police2022 import fittings, people
from content.rooms.Police2022.items import Items, loot_box
from content.shared import cast
from content.shared import draw as d

_EARTH = "#a87c58"
_HIDING_PLACE = (390, 850)
_MOLEHILLS = [(110, 960), (510, 1110)]
_TRAIL = [(330, 1190), (376, 1140), (338, 1088), (392, 1040), (356, 990), (404, 944), (376, 900)]


def grounds():
    return d.join(
        d.rect(-125, -146, 1000, 1000, d.linear("#8fc8f0", "#fdeed0")),
        d.glow(620, 300, 200),
        d.circle(620, 300, 56, "#fff4c0"),
        (d.cloud(x, y, r, d.WHITE) for x, y, r in ((90, 150, 70), (420, 380, 50), (760, 120, 60))),
        d.ellipse(80, 760, 460, 150, "#a8d49c"),
        d.ellipse(700, 770, 420, 170, "#98cc94"),
        (
            d.put(x, y, fittings.tree(), scale=scale)
            for x, y, scale in ((-60, 600, 2.6), (380, 600, 1.6), (470, 590, 2), (800, 560, 3))
        ),
        d.rect(-125, 700, 1000, 780, d.linear("#a4d88c", "#7cbc78")),
        d.scatter(
            [d.flower(0, 0, 11, color) for color in (d.WHITE, d.YELLOW, d.PINK)],
            46,
            -120,
            730,
            990,
            740,
            seed=5,
        ),
        d.contact_shadow(150, 800, 130),
        d.put(150, 580, fittings.windmill(sails=False), scale=4.4),
        d.contact_shadow(620, 818, 140),
        d.put(620, 690, fittings.fountain(), scale=2.5),
    )


def _mound(x, y):
    return d.put(
        x,
        y,
        d.path("M-84 14C-60-56 60-56 84 14Q0 34-84 14Z", d.ball(_EARTH, 0.14)),
        d.scatter(d.circle(0, 0, 5, d.darker(_EARTH)), 7, -50, -24, 100, 34),
    )


def _mole():
    return d.join(
        d.rect(-32, -70, 64, 76, d.ball("#6f6480"), (32, 32, 6, 6)),
        d.mirrored(d.circle(13, -44, 4, "#2f2830"), d.ellipse(30, -4, 14, 9, d.PINK)),
        d.ellipse(0, -30, 10, 8, d.PINK),
    )


def _paw(x, y):
    return d.put(
        x,
        y,
        d.ellipse(0, 4, 12, 9, _EARTH),
        (d.circle(dx, dy, 4.5, _EARTH) for dx, dy in ((-13, -7), (-5, -13), (5, -13), (13, -7))),
    )


def build(room: Room, items: Items) -> None:
    park = room.scene("s06")
    park.draw(grounds(), (_paw(*point) for point in _TRAIL))
    park.draw(d.put(150, 500, fittings.windmill_sails(), scale=3.4), loop=motion.spin(14), pivot=(150, 500))
    for index, (x, y) in enumerate(_MOLEHILLS):
        mole = park.prop(f"mole{index}", d.put(x, y - 22, _mole()), pivot=(x, y))
        park.draw(_mound(x, y))
        park.react(
            f"molehill{index}",
            Box.around(x, y - 10, 170, 100),
            {mole: motion.pop_in().then(motion.wiggle(8, 0.7))},
            "pop.mp3",
        )

    x, y = _HIDING_PLACE
    mound = park.thing("mound", _mound(x, y), until="dug")
    park.draw(
        d.ellipse(x, y + 4, 96, 34, _EARTH), d.ellipse(x, y + 2, 76, 24, d.darker(_EARTH, 0.5)), after="dug"
    )
    spade = park.prop("spade", d.put(x + 50, y - 90, items.spade.art))
    park.act(
        "dug",
        Box.around(x, y - 10, 180, 110),
        uses=items.spade,
        step="26a",
        miss={mound: motion.shake(3)},
        miss_sound="thud.mp3",
        sound="dig.mp3",
        play={spade: motion.through("shift", [(0, -30), (-16, 24), (10, -30), (-16, 24), (20, -40)], 1)},
    )
    park.take(items.box, d.put(x, y + 12, loot_box(), scale=0.66, rotate=-6), after="dug", step=26)

    # With the box, Vudov and the dog go back to the station, and Uncle stays on.
    back = items.box.taken
    dog = park.thing(
        "dog", d.put(520, 950, people.dog(), scale=0.66), after="driven", until=back, who="the dog"
    )
    park.react("bark", dog, {dog: motion.hop(20).then(motion.hop(12))}, "pop.mp3", after="driven", until=back)
    park.draw(
        people.stand(262, 1100, cast.VUDOV, "point", "happy", 0.62), after="driven", until="dug", who="Vudov"
    )
    park.draw(
        people.stand(262, 1100, cast.VUDOV, "cheer", "laugh", 0.62), after="dug", until=back, who="Vudov"
    )
    park.draw(people.stand(668, 1204, cast.UNCLE, "hips", "happy", 0.56))
    park.arrow("left", "s05")
