"""The plaza behind the gate: the clock tower, the fountain and the balloon cart."""

from content.roomkit import Box, Clock, Digits, motion, row
from content.rooms.Nimbrel2023 import items, park, people
from content.shared import draw as d

# How high each of the fountain's jets stands, from 0; the big wheel's levers copy them.
JETS = [2, 0, 3, 1]
JET_COLORS = (park.BERRY, park.BUTTER, park.MINT, park.LILAC)

_SHAPES = (d.heart, d.star, d.circle)
# (shape, x, y)
_BALLOONS = (
    (2, 540, 330),
    (0, 622, 310),
    (2, 694, 362),
    (1, 478, 398),
    (0, 562, 412),
    (2, 636, 396),
    (0, 698, 452),
    (2, 492, 486),
    (1, 620, 484),
    (2, 680, 540),
    (0, 556, 528),
)


def _clock_tower(scene, bag):
    scene.draw(
        d.rect(72, 330, 196, 450, d.rounded("#ffe3c2", 0.1)),
        d.rect(62, 744, 216, 40, d.rounded(park.LILAC), 8),
        d.rect(62, 606, 216, 16, park.LILAC, 8),
        d.rect(138, 660, 64, 90, park.PLUM, (32, 32, 0, 0)),
        park.pennant(170, 222),
        park.awning(170, 322, 250, 104, park.LILAC, 9, top=0),
    )
    tower = scene.close_up("s01_p01", Box(55, 330, 230, 279))
    hands = items.clock_hands()
    buttons = [(110, 712), (550, 712)]
    tower.draw(d.drop_shadow(d.put(330, 500, items.clock_face())), park.cavity(220, 80, 220, 190, 50))
    tower.draw(
        (
            d.put(
                *at,
                d.circle(0, 0, 52, d.ball(park.ICING, 0.1), stroke=d.GOLD, sw=7),
                d.put(0, reach, hand, scale=0.6),
            )
            for at, hand, reach in zip(buttons, hands, (28, 34))
        )
    )
    tower.lock(
        Clock((330, 500), *hands, buttons, (280, 280), (112, 112)),
        items.BALLOON_TIME,
        "chimed",
        stays=True,
        step=11,
        sound="bell.mp3",
    )
    tower.draw(
        d.ellipse(270, 226, 36, 32, d.ball(park.SKY)),
        d.circle(282, 184, 25, d.ball(park.SKY)),
        d.polygon([(302, 176), (326, 186), (302, 194)], d.ORANGE, 2),
        d.circle(289, 179, 4, park.PLUM),
        d.leaf(260, 226, 18, park.ICING),
        after="chimed",
        loop=motion.bob(0, -8, 1),
    )
    tower.take(bag.crank, d.put(370, 180, bag.crank.art, scale=0.8), after="chimed", step=12)
    doors = tower.thing(
        "doors",
        d.rect(220, 80, 220, 190, d.shaded(park.MINT), 50, stroke=d.GOLD, sw=7),
        d.line(330, 82, 330, 268, "#58bfa4", 4),
        d.line(330, 190, 330, 244, park.ICING, 4),
        d.ellipse(330, 156, 36, 42, d.ball(d.RED)),
        d.triangle(330, 200, 8, d.RED),
        until="chimed",
    )
    tower.locked(doors)


def jet_ball(color):
    return d.circle(0, 0, 38, d.ball(color), stroke=d.WHITE, sw=5) + d.drop(0, 0, 19, d.WHITE)


def _fountain(scene):
    fountain = scene.close_up("s01_p02", Box(130, 710, 297, 360))
    fountain.draw(
        d.contact_shadow(330, 750, 380),
        d.path("M10 630V720Q330 820 650 720V630Z", d.rounded(park.ROSE, 0.12)),
        d.ellipse(330, 630, 326, 76, park.ICING),
        d.ellipse(330, 630, 292, 56, d.shaded(park.WATER)),
        (
            d.drop(x, y, 17, park.ICING)
            for x, y in ((90, 712), (210, 732), (330, 738), (450, 732), (570, 712))
        ),
    )
    for (x, _), level, color in zip(row(330, 0, 4, 130), JETS, JET_COLORS):
        top = 450 - level * 122
        fountain.draw(
            d.ellipse(x, 636, 52, 14, None, stroke=d.WHITE, sw=4, opacity=0.8),
            d.rect(x - 22, 590, 44, 48, d.rounded(d.GOLD), 12),
        )
        spray = d.mirrored(d.curve(f"M{x} {top + 50}q34-34 46 36", d.WHITE, 7, dash=(2, 15)), x=x)
        fountain.draw(
            d.polygon(
                [(x - 11, 594), (x - 25, top + 20), (x + 25, top + 20), (x + 11, 594)],
                d.rounded("#7fd0f2", 0.2),
                8,
                stroke=d.WHITE,
                sw=4,
            ),
            spray,
            d.put(x, top, jet_ball(color)),
            pivot=(x, 594),
            loop=motion.pulse(1, 1.025, 1.2 + level * 0.2),
        )


def _balloon_cart(scene, bag):
    knot = (606, 700)
    scene.thing(
        "balloons",
        (d.line(x, y, *knot, d.WHITE, 2) for _, x, y in _BALLOONS),
        (
            d.drop_shadow(
                _SHAPES[shape](x, y, 36 if shape == 2 else 41, d.ball(park.CANDY[index % 5])), dy=3, blur=3
            )
            + d.ellipse(x - 13, y - 12, 7, 5, d.WHITE, opacity=0.7)
            for index, (shape, x, y) in enumerate(_BALLOONS)
        ),
        pivot=knot,
        loop=motion.sway(1.5, 4),
    )
    cart = scene.close_up("s01_p04", Box(490, 650, 230, 279))
    wheel = d.join(
        d.around(d.line(0, 0, 0, -70, park.ICING, 9), 8),
        d.circle(0, 0, 74, None, stroke=park.BERRY, sw=18),
        d.circle(0, 0, 18, d.GOLD),
    )
    cart.draw(
        d.contact_shadow(330, 770, 330),
        d.rect(290, 110, 84, 100, d.rounded(park.LILAC), (30, 30, 0, 0)),
        d.curve("M590 290Q650 280 648 200", park.PLUM, 14),
        d.rect(60, 220, 540, 440, d.shaded(park.BUTTER), 36),
        park.awning(330, 224, 590, 44, park.MINT, 9, 0.92),
        d.put(150, 692, wheel),
        d.put(510, 692, wheel),
        park.cavity(114, 304, 432, 290),
    )
    cart.take(bag.red, d.put(330, 460, bag.red.art, scale=1.4), after="cart_open", step=7)
    centres = row(330, 474, 3, 130)
    cart.draw(
        park.plaque(330, 470, 436, 340),
        (
            d.curve(f"M{x} 374q-10 20 0 40", park.PLUM, 3) + shape(x, 352, 32, park.PLUM)
            for (x, _), shape in zip(centres, _SHAPES)
        ),
        until="cart_open",
    )
    counts = "".join(str(sum(shape == kind for shape, *_ in _BALLOONS)) for kind in range(len(_SHAPES)))
    cart.lock(
        Digits(centres, (104, 116), (park.BERRY,), confirm=(330, 584)),
        counts,
        "cart_open",
        step=6,
        sound="drawer.mp3",
    )


def add(room, bag):
    scene = room.scene("s01")
    park.outdoors(scene, park.MORNING, 700, "#f6d6cf", [(370, 290, 0.7)])
    scene.draw(
        park.far_tent(390, 700, 0.85, park.BERRY),
        park.tree(-20, 760, 1.1, park.ROSE),
        park.tree(780, 760, 1.1),
        park.bunting((-125, 90), (875, 60), 70, 18),
    )
    _clock_tower(scene, bag)
    _balloon_cart(scene, bag)
    _fountain(scene)
    scene.draw(park.lamp_post(92, 1010, 0.8))
    barrier = scene.thing(
        "barrier",
        park.fence(-100, 1060, 6, park.ROSE),
        d.circle(40, 1004, 26, d.RED),
        d.rect(23, 998, 34, 12, d.WHITE, 3),
        until="let_through",
    )
    scene.locked(barrier)
    people.vudov_waits_for(scene, "chimed", 540, 1196, "point", "surprised", flip=True)
    park.pigeon(scene, "pigeon", 220, 1170)
    scene.arrow("back", "s00")
    scene.arrow("left", "s06", after="let_through")
    scene.arrow("right", "s02")
