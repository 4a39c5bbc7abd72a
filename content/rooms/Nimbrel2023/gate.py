"""The park's gate, with its three towers and the ticket machine."""

from content.roomkit import Box, Pictures, motion, row
from content.rooms.Nimbrel2023 import park, people
from content.shared import draw as d

_EMBLEMS = (
    (d.circle, park.SKY),
    (d.heart, park.BERRY),
    (d.star, d.ORANGE),
    (d.moon, "#8c6fd6"),
    (d.leaf, "#3fa46a"),
)
# (x, height of the walls, roof, emblem on the flag), in the order of the machine's buttons.
_TOWERS = ((640, 250, park.MINT, 3), (110, 340, park.SKY, 1), (375, 440, park.BERRY, 2))
_GROUND = 880
_ARCH = "M265 880V720A110 110 0 0 1 485 720V880Z"


def _emblem(number, r):
    shape, color = _EMBLEMS[number]
    return shape(0, 0, r, color)


def _tower(height, roof):
    return d.join(
        d.rect(-62, -height, 124, height, d.rounded("#ffe9d6", 0.1)),
        d.rect(-20, -height + 50, 40, 62, park.PLUM, (20, 20, 4, 4), stroke=roof, sw=7),
        d.rect(-68, -34, 136, 34, d.rounded(roof), 8),
        park.awning(0, -height, 164, 104, roof, top=0),
    )


def _castle(scene):
    scene.draw(
        park.tree(-50, 800, 1.2, park.ROSE),
        park.tree(790, 800, 1.2),
        park.tree(530, 720, 0.8, park.ROSE),
        d.rect(-125, 730, 1000, 150, d.shaded("#ffd9d0")),
        d.repeat(d.rect(-120, 702, 40, 40, "#ffdfd6", 10), 16, 64),
        d.repeat(d.heart(-60, 800, 15, park.ROSE), 14, 70),
        (d.put(x, _GROUND, _tower(height, roof)) for x, height, roof, _ in _TOWERS),
    )
    for x, height, _, emblem in _TOWERS:
        top = _GROUND - height - 100
        scene.draw(d.line(x, top + 4, x, top - 84, park.PLUM, 5), d.circle(x, top - 88, 7, d.GOLD))
        flag = d.path("M2-82Q50-92 100-80L86-48L100-14Q50-26 2-16Z", d.WHITE, stroke=park.ROSE, sw=3)
        scene.thing(
            f"flag{emblem}",
            d.put(x, top, flag, d.put(44, -51, _emblem(emblem, 23))),
            pivot=(x, top - 50),
            loop=motion.pulse(0.92, 1.03, 2),
        )
    inside = d.join(
        d.rect(265, 600, 220, 280, d.linear(*park.NOON)),
        park.far_tent(420, 800, 0.6, park.BERRY),
        d.rect(265, 796, 220, 90, park.LAWN),
        park.tree(305, 810, 0.45, park.ROSE),
        d.polygon([(350, 796), (400, 796), (480, 880), (270, 880)], "#fbe3c8"),
    )
    scene.draw(
        d.path("M215 884V720A160 160 0 0 1 535 720V884Z", d.shaded(park.LILAC), stroke=park.ICING, sw=8),
        d.clip(d.path(_ARCH, d.WHITE), inside),
        park.bulbs([d.polar(375, 720, 135, angle) for angle in range(-100, 101, 20)], r=9),
        d.drop_shadow(d.put(375, 560, people.face(), scale=0.72)),
        park.bush(200, 900, 0.55),
        park.bush(-20, 910, 0.8, park.ICING),
    )


def _doors(scene, bag):
    bars = d.clip(
        d.path(_ARCH, d.WHITE),
        d.repeat(d.rect(268, 600, 9, 280, d.darker(d.GOLD, 0.08)), 5, 24),
        d.rect(265, 700, 110, 10, d.GOLD),
        d.rect(265, 826, 109, 54, d.shaded(d.GOLD)),
        d.heart(320, 852, 15, park.ICING),
    )
    left = scene.thing("left_door", bars, until="entered", pivot=(265, 760))
    right = scene.thing(
        "right_door", d.group(bars, flip=True, about=(375, 0)), until="entered", pivot=(485, 760)
    )
    reader = scene.thing(
        "reader",
        park.plaque(375, 768, 124, 88),
        d.put(375, 758, bag.ticket.art, scale=0.42),
        d.rect(335, 791, 80, 9, park.PLUM, 4),
        until="entered",
    )
    swing = motion.stretch(0.08, 1, 0.7).delayed(0.3)
    scene.act(
        "entered",
        Box(265, 630, 220, 250),
        uses=bag.ticket,
        miss={reader: motion.shake()},
        step=4,
        sound="fanfare.mp3",
        play={reader: motion.stretch(0, 0, 0.3), left: swing, right: swing},
    )
    scene.link("s01", Box(265, 630, 220, 220), after="entered")
    scene.arrow("up", "s01", after="entered", at=(375, 910))


def _ticket_machine(scene, bag):
    machine = scene.close_up("s00_p01", Box(496, 790, 248, 300))
    machine.draw(
        d.contact_shadow(330, 780, 320),
        d.rect(70, 120, 520, 660, d.rounded(park.SKY, 0.12), 40),
        d.rect(54, 744, 552, 40, d.shaded(park.PLUM), 16),
        park.awning(330, 120, 600, 96, park.BERRY),
        d.rect(104, 200, 452, 370, d.shaded("#e4f6ff", 0.04), 28, stroke=park.ICING, sw=8),
        d.rect(200, 606, 260, 44, d.shaded(d.GOLD), 20),
        d.rect(220, 620, 220, 16, park.PLUM, 8),
    )
    centres = row(330, 486, 3, 142)
    machine.draw(
        (
            d.put(x, 412, _tower(height, roof), scale=0.36)
            for (x, _), (_, height, roof, _) in zip(centres, _TOWERS)
        ),
        after="paid",
    )
    machine.lock(
        Pictures(centres, [park.tile(_emblem(n, 36)) for n in range(len(_EMBLEMS))], (124, 124)),
        [emblem for *_, emblem in _TOWERS],
        "printed",
        after="paid",
        stays=True,
        step=3,
        sound="motor.mp3",
    )
    shutter = machine.thing(
        "shutter",
        d.rect(104, 200, 452, 370, park.stripes(park.ROSE, 20, 90), 28),
        park.coin_slot(330, 390, bag.coin.art),
        until="paid",
        pivot=(330, 200),
    )
    coin = machine.prop("coin", d.put(415, 390, bag.coin.art, scale=0.7))
    machine.act(
        "paid",
        shutter,
        uses=bag.coin,
        miss={shutter: motion.shake()},
        step=2,
        sound="coin.mp3",
        play={coin: motion.stretch(0.1, 1), shutter: motion.stretch(1, 0.02).delayed(0.5)},
    )
    machine.take(bag.ticket, d.put(330, 684, bag.ticket.art), after="printed", step="4a")


def add(room, bag):
    scene = room.scene("s00")
    park.outdoors(scene, park.MORNING, 800, "#f8d9bd", [(630, 300, 0.8), (200, 190, 0.9)])
    park.hot_air_balloon(scene, 560, 420, park.BUTTER)
    _castle(scene)
    _doors(scene, bag)
    _ticket_machine(scene, bag)
    scene.take(bag.coin, d.put(506, 1146, bag.coin.art, scale=0.42), step=1, sound="coin.mp3")
    scene.draw(park.bush(590, 1200, 0.75))
    park.twinkle(scene, 486, 1122, until=bag.coin.taken)
    # Uncle goes in with Vudov, and waits for him by the lake.
    uncle = {"who": "Uncle"}
    people.greets(
        scene, "uncle", people.stand(people.UNCLE, 100, 1170, "think", "worried"), until="paid", **uncle
    )
    waving = people.stand(people.UNCLE, 100, 1170, "wave", "happy")
    people.greets(scene, "waving", waving, after="paid", until="entered", **uncle)
    people.vudov_waits_for(scene, "entered", 262, 1190, "point", "happy")
