"""The carousel, where Zedozizu waits, with its tool chest and the organ that sets it going."""

from content.roomkit import Box, Sequence, motion, row
from content.rooms.Nimbrel2023 import arrival, items, park, people
from content.shared import draw as d
from content.shared import props

# The organ's notes from the lowest, and the tune on its card.
NOTES = ("C5", "D5", "E5", "G5", "A5")
_TUNE = [0, 2, 4, 3, 1, 2]
_RIM_LAMPS = row(375, 486, 13, 46)


def _pony(coat, mane):
    return d.join(
        d.curve("M-58-8C-100-26-84 30-104 40", mane, 20),
        d.curve("M-40 18L-62 52L-84 60M38 16L70 30L62 60", d.darker(coat, 0.1), 15),
        d.curve("M-30 22L-36 56L-52 78M28 22L50 50L38 76", coat, 16),
        d.ellipse(0, 2, 64, 36, d.ball(coat, 0.08)),
        d.curve("M36-8L52-60", coat, 38),
        d.curve("M50-88C22-80 26-50 12-32", mane, 20),
        d.polygon([(48, -82), (54, -110), (68, -84)], coat, 4),
        d.put(70, -62, d.ellipse(0, 0, 36, 23, d.ball(coat, 0.08)), rotate=28),
        d.circle(68, -68, 4.5, park.PLUM),
        d.circle(72, -54, 6, park.ROSE),
        d.curve("M88-70L78-42L14-26", d.GOLD, 3),
        d.rect(-28, -36, 48, 44, mane, (6, 6, 22, 22), stroke=d.GOLD, sw=4),
    )


def _ponies():
    looks = (
        (190, 690, park.ICING, park.BERRY),
        (375, 670, "#ffe3c2", park.SKY),
        (560, 690, park.ICING, park.LILAC),
    )
    return [d.put(x, y, _pony(coat, mane), scale=0.85) for x, y, coat, mane in looks]


def _frame():
    return d.join(
        d.contact_shadow(375, 860, 380, 50),
        d.path("M60 800V842Q375 920 690 842V800Z", d.rounded(park.BERRY, 0.12)),
        d.curve("M70 826Q375 900 680 826", park.BUTTER, 9, dash=(1, 26)),
        d.ellipse(375, 800, 315, 44, d.shaded("#ffe9c4")),
        d.rect(290, 500, 170, 296, d.rounded(park.MINT), 14),
        d.repeat(d.rect(304, 570, 40, 170, "#e4f6ff", 20, stroke=d.GOLD, sw=4), 3, 51),
        (park.pole(x, 500, 806) for x in (88, 662)),
        (park.pole(x, 500, 812, d.GOLD, 10) for x in (186, 371, 556)),
        park.awning(375, 510, 640, 10, park.LILAC, 13, 1),
        park.awning(375, 462, 620, 150, park.BERRY, 13, 0.04),
        d.rect(55, 460, 640, 52, d.shaded(park.BUTTER), 22),
        d.circle(375, 308, 20, d.ball(d.GOLD)),
        park.bulbs(_RIM_LAMPS, r=9),
    )


def whole():
    """The carousel in one drawing, where it stands in its scene."""
    return d.join(_frame(), _ponies(), park.bulbs(_RIM_LAMPS, True, 9))


def _ride(scene, bag):
    scene.draw(_frame())
    scene.draw(_ponies(), until="playing")
    for index, pony in enumerate(_ponies()):
        scene.draw(pony, after="playing", loop=motion.bob(0, 36 if index % 2 else -36, 2))
    scene.draw(park.bulbs(_RIM_LAMPS, True, 9), after="playing", loop=motion.flicker(0.5, 1))
    star = bag.stars["pink"]
    stuck = scene.thing("stuck", d.put(452, 330, star.art, scale=0.7, rotate=20), until="playing")
    scene.react("stuck", stuck, {stuck: motion.wiggle(12)}, "chime.mp3", until="playing")
    scene.take(
        star,
        d.put(290, 800, star.art, scale=0.8),
        after="playing",
        step=15,
        sound="magic.mp3",
        area=Box.around(290, 800, 110),
    )


def _staff(width, gap, notes):
    """Five lines round the origin, with a note on one of them for each of `notes`."""
    lines = d.repeat(d.line(-width / 2, -2 * gap, width / 2, -2 * gap, "#a999c4", 3), 5, dy=gap)
    return d.join(
        lines,
        (
            d.put(
                x,
                (2 - note) * gap,
                d.ellipse(0, 0, gap * 0.56, gap * 0.42, park.PLUM),
                d.line(gap * 0.5, 0, gap * 0.5, -gap * 1.2, park.PLUM, 4),
            )
            for (x, _), note in zip(row(0, 0, len(notes), width / len(notes)), notes)
        ),
    )


def _cogs():
    def cog(x, y, r, color):
        return d.put(
            x,
            y,
            d.around(d.rect(-9, -r - 12, 18, 24, color, 4), r // 5),
            d.circle(0, 0, r, d.ball(color)),
            d.circle(0, 0, r / 3, park.PLUM),
        )

    return d.join(
        cog(-150, 0, 56, d.GOLD),
        cog(-42, 26, 36, park.ROSE),
        cog(54, -12, 46, d.STEEL),
        cog(160, 14, 46, d.GOLD),
    )


def _organ(scene, bag):
    organ = scene.close_up("s02_p03", Box(497, 790, 248, 300))
    pipes = [
        d.rect(x - 24, 20 + abs(x - 320) * 0.4, 48, 200, d.rounded(d.GOLD), 22)
        + d.ellipse(x, 66 + abs(x - 320) * 0.4, 11, 7, park.PLUM)
        for x, _ in row(320, 0, 9, 56)
    ]
    organ.draw(
        d.contact_shadow(330, 780, 330),
        pipes,
        d.repeat(d.circle(130, 744, 42, park.BUTTER, stroke=park.PLUM, sw=12), 2, 380),
        d.rect(36, 176, 568, 560, d.shaded(park.LILAC), 40, stroke=park.ICING, sw=8),
        park.cavity(70, 210, 500, 210),
        d.put(320, 330, _cogs()),
        d.rect(66, 204, 508, 30, d.rounded(park.ICING, angle=90), 14),
        d.circle(320, 684, 36, d.shaded(d.GOLD)),
        d.hexagon(320, 684, 19, park.PLUM),
        d.mirrored(d.curve("M120 684q30-30 60 0t60 0", park.ICING, 6), x=320),
    )
    card = organ.thing(
        "card",
        d.rect(84, 226, 472, 186, park.ICING, 6),
        d.put(320, 328, _staff(430, 30, _TUNE)),
        after="wound",
        pivot=(320, 226),
    )
    centres = row(320, 540, 5, 104)
    keys = [
        d.rect(-47, -92, 94, 184, d.shaded(park.ICING, 0.05), 18, stroke=color, sw=6)
        + d.put(0, 8, _staff(66, 27, [note]))
        for note, color in enumerate(park.CANDY)
    ]
    organ.lock(
        Sequence(centres, keys, (102, 192), sounds=[f"organ_{note}.mp3" for note in NOTES]),
        _TUNE,
        "playing",
        after="wound",
        stays=True,
        step=14,
        sound="fanfare.mp3",
        close=True,
    )
    lid = organ.thing(
        "lid",
        d.rect(62, 444, 516, 192, d.shaded(park.BERRY), 20, stroke=d.GOLD, sw=6),
        d.put(320, 530, d.tinted(bag.crank.art, color=park.ICING, amount=1), scale=0.7),
        d.arrow(320, 614, 14, park.ICING, rotate=180),
        until="wound",
        pivot=(320, 444),
    )
    handle = organ.thing(
        "handle",
        d.line(320, 684, 400, 684, d.STEEL, 18),
        d.circle(320, 684, 20, d.ball(d.STEEL)),
        d.circle(404, 684, 26, d.ball(park.PLUM)),
        after="wound",
        pivot=(320, 684),
    )
    organ.act(
        "wound",
        Box(62, 444, 516, 290),
        uses=bag.crank,
        miss={lid: motion.shake()},
        step=13,
        sound="screw.mp3",
        play={
            handle: motion.turn(720, 1.1),
            lid: motion.stretch(1, 0.03).delayed(0.6),
            card: motion.through("scale", [(1, 0), (1, 1)], 1.1),
        },
    )
    for x, seconds in ((560, 3), (680, 2)):
        scene.draw(
            d.ellipse(x, 780, 12, 9, park.PLUM),
            d.curve(f"M{x + 10} 780v-38l16 10", park.PLUM, 4),
            after="playing",
            shared=False,
            loop=motion.drift(20, -110, seconds),
        )


def _trunk(opened):
    """The showman's trunk, standing on the origin; of an open one, only the front."""
    lid = d.join(
        d.rect(-260, -390, 520, 130, d.shaded(park.SKY), (90, 90, 8, 8)),
        d.mirrored(d.rect(140, -390, 44, 130, d.shaded(park.BUTTER))),
        d.rect(-268, -276, 536, 30, d.GOLD, 12),
    )
    stud = d.repeat(d.circle(162, -210, 8, park.ICING), 3, dy=70)
    return d.join(
        d.rect(-250, -260, 500, 260, d.shaded(park.SKY), 18),
        d.mirrored(d.rect(140, -260, 44, 260, d.shaded(park.BUTTER)), stud),
        d.rect(-262, -26, 524, 30, d.shaded(d.GOLD), 12),
        d.rect(-262, -270, 524, 22, d.GOLD, 10) if opened else lid,
        d.star(0, -130, 78, park.MINT, stroke=park.ICING, sw=8),
        d.put(0, -126, props.keyhole(36)),
    )


def _tool_chest(scene, bag):
    corner = scene.close_up("s02_p02", Box(6, 850, 190, 230))
    corner.draw(d.contact_shadow(330, 704, 330))
    corner.draw(
        d.rect(76, 150, 508, 290, d.shaded(park.SKY), (90, 90, 0, 0)),
        park.cavity(104, 178, 452, 280, 66),
        d.put(180, 420, props.rope(), scale=0.9),
        after="chest_open",
    )
    corner.take(bag.pump, d.put(350, 326, bag.pump.art, scale=1.5), after="chest_open", step=9)
    corner.draw(d.put(330, 700, _trunk(True)), after="chest_open")
    shut = corner.thing("chest", d.put(330, 700, _trunk(False)), until="chest_open")
    key = corner.prop("key", d.put(330, 630, props.key(park.MINT, d.star), rotate=180), pivot=(330, 574))
    corner.act(
        "chest_open",
        shut,
        uses=bag.key,
        miss={shut: motion.shake()},
        step=8,
        sound="unlock.mp3",
        play={key: motion.turn(90)},
    )


def _meeting(room, bag):
    talk = room.pop_up("s02_p01_1", (680, 860))
    speech = Box(20, 620, 640, 220)
    talk.draw(
        d.rect(0, 0, 680, 860, d.linear(*park.NOON)),
        d.rect(0, 470, 680, 390, d.shaded("#f3dcef")),
        d.blurred(d.put(-35, -330, _frame(), _ponies()), blur=4),
        d.rect(0, 0, 680, 860, d.WHITE, opacity=0.25),
    )
    talk.draw(
        d.put(470, 640, people.zedozizu("sad"), scale=1.15),
        people.stand(people.VUDOV, 150, 680, "carry", "worried", 1.05),
        until="heard",
    )
    talk.draw(
        d.put(
            470,
            640,
            people.zedozizu("happy", people.LEFT_UP),
            d.put(-134, -270, bag.key.art, scale=0.5),
            scale=1.15,
        ),
        people.stand(people.VUDOV, 140, 680, "hips", "determined", 1.05),
        after="heard",
    )
    talk.draw(
        park.plaque(340, 110, 480, 140, rim=park.LILAC),
        (
            d.put(*at, items.glow_star(color), scale=0.75, rotate=at[0] % 30 - 15)
            for at, color in zip(row(340, 112, 4, 110), items.STAR_COLORS.values())
        ),
        arrival.speech_box(speech),
    )
    talk.caption("s02_p01_1_info_4", speech.grown(-36), 30, until="heard")
    talk.caption("s02_p01_1_info_5", speech.grown(-36), 30, after="heard")
    talk.act("heard", talk.window, sound="pop.mp3")
    talk.act("met", talk.window, after="heard", gives=bag.key, step=5, close=True)
    return talk


def _zedozizu(room, scene, bag):
    pink = bag.stars["pink"].taken
    scene.draw(d.contact_shadow(400, 1170, 90))
    sad = scene.thing(
        "sad",
        d.put(400, 1170, people.zedozizu("sad"), d.put(84, -60, bag.hanky.art, scale=0.5), scale=0.74),
        until=pink,
        shared=False,
        pivot=(400, 1170),
        loop=motion.pulse(1.02, 0.97, 1.5),
    )
    scene.link(_meeting(room, bag), sad, until="met")
    scene.react("sad", sad, {sad: motion.wiggle()}, "pop.mp3", after="met", until=pink)
    cheered = scene.thing(
        "cheered",
        d.put(400, 1170, people.zedozizu("laugh", people.LEFT_UP), scale=0.74),
        after=pink,
        shared=False,
    )
    scene.react("cheered", cheered, {cheered: motion.hop()}, "chime.mp3", after=pink)
    scene.take(bag.hanky, d.put(288, 964, bag.hanky.art, scale=0.56), after=pink, shared=False, step=30)


def add(room, bag):
    scene = room.scene("s02")
    park.outdoors(scene, park.NOON, 720, "#ecd6ee", [(110, 300, 0.8), (660, 250, 0.7)])
    scene.draw(
        park.tree(-30, 790, 1.3),
        park.tree(780, 790, 1.3, park.ROSE),
        park.bunting((-125, 60), (875, 100), 60, 18),
    )
    _ride(scene, bag)
    _tool_chest(scene, bag)
    _organ(scene, bag)
    _zedozizu(room, scene, bag)
    people.vudov_waits_for(scene, "playing", 232, 1270, "carry", "worried")
    scene.arrow("left", "s01")
    scene.arrow("right", "s03")
