"""The ending: the whole park lit up under fireworks."""

from content.roomkit import CANVAS, motion
from content.rooms.Nimbrel2023 import big_wheel, carousel, items, park, people
from content.shared import draw as d

_HUB = (375, 470)
_FIREWORKS = (
    (90, 280, park.BERRY, 2),
    (670, 250, park.BUTTER, 3),
    (250, 90, park.MINT, 2.4),
    (560, 30, park.SKY, 4),
)
_STRINGS = (
    ((-125, 540), (40, 610), 30, 4),
    ((720, 610), (875, 540), 30, 4),
    ((-125, 1230), (875, 1230), 50, 18),
)


def _firework(x, y, color):
    spark = d.line(0, -34, 0, -72, color, 5) + d.circle(0, -88, 5, d.lighter(color, 0.6))
    return d.glow(x, y, 120, color, 0.45) + d.around(spark, 14, x, y)


def _night():
    ground = d.join(
        park.hills(780), park.paving(780, "#f0cfd6"), park.tree(770, 830, 1.1), park.front_flowers()
    )
    return d.join(
        park.sky(park.NIGHT, 780),
        d.scatter(d.sparkle(0, 0, 8, park.ICING), 70, *CANVAS[:3], 760, seed=5),
        d.tinted(ground, color="#35276e", amount=0.62),
        d.glow(*_HUB, 420, park.ROSE, 0.35),
        d.put(-120, 470, carousel.whole(), scale=0.42),
        park.far_tent(690, 830, 1, park.BERRY),
        d.ellipse(375, 930, 420, 110, d.radial((park.BUTTER, 0.55), (park.BUTTER, 0))),
    )


def _lights():
    return d.join(
        (park.string(*line[:3], park.LILAC) + park.bulbs(park.along(*line), True) for line in _STRINGS),
        park.lamp_post(40, 930, 0.9, True),
        park.lamp_post(720, 930, 0.9, True),
    )


def _friends():
    return d.join(
        people.stand(people.UNCLE, 600, 940, "wave", "laugh", 0.6),
        people.stand(people.VUDOV, 170, 940, "jump", "laugh", 0.68),
    )


def _zedozizu():
    stars = [
        d.put(*d.polar(375, 790, 150, angle), items.glow_star(color), scale=0.5)
        for angle, color in zip((-42, -14, 14, 42), items.STAR_COLORS.values())
    ]
    return d.join(d.put(375, 930, people.zedozizu("laugh", people.ARMS_UP, True), scale=0.68), stars)


def add(room):
    end = room.ending("s06_p04_1_over")
    end.draw(_night())
    for x, y, color, seconds in _FIREWORKS:
        burst = motion.through("scale", [(0.1, 0.1), (1.2, 1.2)], seconds, "out") + motion.through(
            "opacity", [1, 1, 0.8, 0], seconds
        )
        end.draw(_firework(x, y, color), loop=burst)
    big_wheel.add_turning(end, _HUB, lit=True)
    end.draw(_lights(), loop=motion.flicker(0.8, 2))
    end.draw(_friends())
    end.draw(_zedozizu(), loop=motion.bob(0, -16, 2))
    dusk = end.prop("dusk", d.rect(*CANVAS, park.NIGHT[0]))
    end.begin_with({dusk: motion.through("opacity", [0.95, 0.7, 0.8, 0.3, 0], 1.6)})
    end.epilogue(
        _night(),
        _firework(110, 420, park.BERRY),
        _firework(650, 410, park.BUTTER),
        d.put(*_HUB, big_wheel.whole(lit=True)),
        _lights(),
        _friends(),
        _zedozizu(),
    )
