"""The big wheel at sunset: its levers, the view from the top, and the switchboard of the evening lights."""

from content.roomkit import Box, Rings, Sliders, motion, row
from content.rooms.Nimbrel2023 import items, park, people, plaza
from content.shared import draw as d

_HUB = (375, 540)
_RADIUS = 240
_CABINS = 8
_LOOP_SECONDS = 12
_BEDS = (
    (d.circle, "#cfc6dc"),
    (d.heart, park.BERRY),
    (d.star, "#f7c840"),
    (d.drop, "#5fb0ea"),
    (d.moon, "#8c6fd6"),
)
# The round garden's beds, from the middle outwards.
_GARDEN = [2, 4, 1]
_RING_RADII = [88, 154, 220]


def rim(lit=False):
    """The turning part, round the origin."""
    lamps = [
        d.polar(0, 0, r, 360 * index / count)
        for r, count in ((_RADIUS, 40), (150, 20))
        for index in range(count)
    ]
    return d.join(
        d.around(d.line(0, 0, 0, -_RADIUS, park.ICING, 6), 2 * _CABINS),
        d.circle(0, 0, _RADIUS, None, stroke=park.BERRY, sw=18),
        d.circle(0, 0, 150, None, stroke=park.LILAC, sw=13),
        park.bulbs(lamps, lit, 5),
    )


def stand(lit=False):
    return d.join(
        d.mirrored(d.line(0, 0, 130, 370, "#8c78bd", 24)),
        d.line(-84, 240, 84, 240, "#8c78bd", 12),
        d.circle(0, 0, 70, park.ICING, stroke=d.GOLD, sw=8),
        d.put(0, 14, people.face(lit=lit), scale=0.46),
    )


def cabin(color):
    """Hangs from the origin."""
    return d.join(
        d.line(0, 0, 0, 16, park.PLUM, 5),
        d.rect(-32, 28, 64, 34, "#fff6d8", stroke=park.ICING, sw=5),
        d.line(0, 28, 0, 60, park.ICING, 4),
        d.path("M-42 32Q0-8 42 32Z", d.shaded(color)),
        d.rect(-38, 56, 76, 36, d.shaded(color), (4, 4, 26, 26)),
        d.circle(0, 0, 7, d.GOLD),
    )


def _cabin_at(index):
    return d.put(*d.polar(0, 0, _RADIUS, 360 * index / _CABINS), cabin((park.MINT, park.BUTTER)[index % 2]))


def whole(lit=False):
    return d.join(rim(lit), stand(lit), map(_cabin_at, range(_CABINS)))


def add_turning(scene, hub, lit=False, **when):
    """A quarter turn brings each cabin to where one of its colour was, so the loop has no seam."""
    scene.draw(
        d.put(*hub, rim(lit)), pivot=hub, loop=motion.turn(90, _LOOP_SECONDS, "linear"), shared=False, **when
    )
    scene.draw(d.put(*hub, stand(lit)), **when)
    for index in range(_CABINS):
        way = [d.polar(0, 0, _RADIUS, 360 * index / _CABINS + angle) for angle in range(0, 91, 6)]
        shifts = [(x - way[0][0], y - way[0][1]) for x, y in way]
        scene.draw(
            d.put(*hub, _cabin_at(index)),
            loop=motion.through("shift", shifts, _LOOP_SECONDS, "linear"),
            shared=False,
            **when,
        )


def _power_lamp(x, y, lit, size=1.0):
    return d.put(
        x,
        y,
        lit and d.glow(0, 0, 110),
        d.circle(0, 0, 56, d.GOLD if lit else "#cfc6dc", stroke=park.ICING, sw=8),
        d.bolt(0, 0, 36, d.WHITE if lit else park.PLUM),
        scale=size,
    )


def _levers(scene):
    box = scene.close_up("s06_p01", Box(10, 820, 215, 260))
    centres = row(330, 640, 4, 122)
    box.draw(
        d.contact_shadow(330, 780, 320),
        d.rect(50, 40, 560, 740, d.rounded(park.PEACH, 0.1), 44),
        d.rect(80, 230, 500, 480, d.shaded("#e4f6ff", 0.04), 26, stroke=park.ICING, sw=8),
        d.repeat(d.line(100, 292, 560, 292, "#c5dcf0", 4), 4, dy=116),
        (d.rect(x - 11, 280, 22, 372, park.PLUM, 11) for x, _ in centres),
        park.plaque(250, 136, 250, 136),
        d.path("M170 160H330Q320 194 250 194T170 160Z", park.ROSE),
        d.mirrored(d.curve("M250 156C250 70 300 80 306 140", park.SKY, 9), x=250),
        d.line(250, 156, 250, 88, park.SKY, 9),
        _power_lamp(480, 136, False),
    )
    box.draw(_power_lamp(480, 136, True), after="turning")
    box.lock(
        Sliders(centres, [plaza.jet_ball(color) for color in plaza.JET_COLORS], 4, (0, -116), (100, 100)),
        plaza.JETS,
        "turning",
        stays=True,
        step=37,
        sound="motor.mp3",
    )


def _bed(number):
    """One ring, at the size of the outermost."""
    shape, color = _BEDS[number]
    # The large symbol in the middle is hidden by the rings within, so it only shows on the innermost.
    return d.join(
        d.circle(0, 0, 216, color, stroke=park.ICING, sw=7),
        d.around(shape(0, -185, 22, d.WHITE), 12),
        shape(0, 0, 100, d.WHITE),
    )


def _rings(centre):
    return Rings(centre, _RING_RADII, [_bed(number) for number in range(len(_BEDS))])


def _planting():
    """Turns the plain rings into a garden: a box hedge round each bed, and petals all over."""
    petals = d.scatter(d.flower(0, 0, 6, d.WHITE, opacity=0.3), 420, -216, -216, 432, 432)
    return d.join(
        d.clip(d.circle(0, 0, 216, d.WHITE), petals),
        (d.around(d.circle(0, -r, 8, d.ball("#78c688")), r // 2) for r in _RING_RADII[:-1]),
    )


def _view_from_top(room, bag):
    top = room.pop_up("s06_p03", (680, 860))
    top.draw(
        d.rect(0, 0, 680, 260, d.linear(*park.SUNSET)),
        d.glow(130, 190, 170),
        d.circle(130, 190, 44, "#fff3c0"),
        park.hills(310),
        d.rect(0, 280, 680, 580, d.shaded(park.LAWN)),
        d.ellipse(610, 320, 130, 36, park.WATER),
        d.curve("M340 520L120 290M340 520L700 640M340 520L-20 660", "#f8dfbd", 40),
        park.far_tent(110, 310, 0.5, park.BERRY),
        park.far_tent(240, 290, 0.36, park.SKY),
        (
            park.tree(x, y, 0.42, color)
            for x, y, color in (
                (50, 440, park.ROSE),
                (630, 470, park.MINT),
                (60, 570, park.MINT),
                (640, 590, park.ROSE),
            )
        ),
    )
    # A thing of its own, so that a hint can light the garden.
    top.thing(
        "garden",
        d.put(
            340,
            520,
            d.circle(0, 0, 256, "#f8dfbd"),
            d.around(d.circle(0, -228, 19, d.ball("#78c688")), 40),
            _rings((0, 0)).still(_GARDEN),
            _planting(),
            scale=(0.95, 0.84),
        ),
    )
    top.draw(
        park.pole(14, 0, 800, park.MINT, 28),
        park.pole(666, 0, 800, park.MINT, 28),
        park.awning(340, 20, 700, 30, park.MINT, 11, 1),
        d.rect(-10, 780, 700, 90, d.shaded(park.MINT)),
        d.rect(-10, 768, 700, 24, park.ICING),
        people.stand(people.VUDOV, 96, 940, "point", "surprised", 0.72),
        park.cloud(500, 226, 1),
    )
    star = bag.stars["gold"]
    top.take(star, d.put(500, 166, star.art), step=39, sound="magic.mp3")
    return top


def _boarding(room, scene, bag):
    top = _view_from_top(room, bag)
    scene.draw(
        d.contact_shadow(360, 980, 170),
        d.rect(236, 900, 250, 44, d.shaded(park.LILAC), 12),
        d.rect(256, 940, 210, 40, d.shaded(d.lighter(park.LILAC)), 12),
        park.pole(262, 836, 940),
        park.pole(460, 836, 940),
        d.circle(460, 832, 13, d.GOLD),
    )
    scene.draw(d.curve("M200 1040C260 1050 230 990 270 966", park.PLUM, 7), _power_lamp(262, 820, False, 0.4))
    scene.draw(_power_lamp(262, 820, True, 0.4), after="turning")
    rope = scene.thing(
        "rope",
        park.string((262, 850), (460, 850), 22, park.PLUM),
        park.plaque(361, 900, 120, 78),
        d.put(361, 900, bag.ride_pass.art, scale=0.48),
        until="boarded",
    )
    scene.act(
        "boarded",
        Box(246, 800, 230, 180),
        uses=bag.ride_pass,
        needs="turning",
        miss={rope: motion.shake()},
        step=38,
        sound="magic.mp3",
        go=top,
    )
    scene.arrow("up", top, after="boarded", at=(361, 910))


def _switchboard(scene, bag):
    board = scene.close_up("s06_p04", Box(494, 780, 252, 305))
    board.draw(
        d.contact_shadow(330, 790, 330),
        d.rect(36, 20, 588, 770, d.rounded("#7a5fb0", 0.12), (90, 90, 24, 24), stroke=d.GOLD, sw=8),
        d.circle(330, 432, 232, park.PLUM, stroke=d.GOLD, sw=10),
        d.circle(104, 700, 50, park.ICING),
        d.put(104, 654, cabin(park.MINT), scale=0.92),
    )
    placed = []
    for step, (at, (name, star)) in enumerate(zip(row(330, 116, 4, 132), bag.stars.items()), 40):
        fact = f"{name}_set"
        placed.append(fact)
        socket = board.thing(
            f"{name}_socket", d.star(*at, 52, "#3c2b58", inner=0.58, stroke=items.STAR_COLORS[name], sw=7)
        )
        shining = board.thing(f"{name}_shining", d.put(*at, star.art), after=fact)
        board.act(
            fact,
            Box.around(*at, 124),
            uses=star,
            miss={socket: motion.wiggle(8)},
            step=step,
            sound="chime.mp3",
            play={shining: motion.pop_in()},
        )
    board.draw(
        d.around(d.wedge(0, 0, 222, 0, 30, "#6a519c"), 6, 330, 432),
        d.circle(330, 432, 160, park.ROSE, opacity=0.5),
        d.put(330, 450, people.face("sad"), scale=1.1),
    )
    board.lock(_rings((330, 432)), _GARDEN, "tuned", after=placed, stays=True, step=44, sound="magic.mp3")
    bulb = d.put(
        536,
        702,
        d.circle(0, 0, 19, park.BUTTER),
        d.rect(-9, 14, 18, 20, d.WHITE, 5),
        (d.group(d.line(0, -29, 0, -39, d.WHITE, 5), rotate=angle) for angle in range(-90, 91, 45)),
    )
    board.draw(d.circle(536, 704, 60, d.ball("#a99cc0"), stroke=d.GOLD, sw=8), bulb)
    board.thing(
        "button",
        d.glow(536, 704, 120),
        d.circle(536, 704, 60, d.ball(park.BERRY), stroke=d.GOLD, sw=8),
        bulb,
        after="tuned",
        loop=motion.pulse(1.1, 1.1, 1),
    )
    board.act(
        "lit", Box.around(536, 704, 140), needs="tuned", step=45, sound="fanfare.mp3", go="s06_p04_1_over"
    )


def add(room, bag):
    scene = room.scene("s06")
    park.outdoors(scene, park.SUNSET, 800, "#f0cfd6", [(90, 290, 0.7)])
    scene.draw(park.tree(10, 840, 1.1, park.ROSE), park.tree(760, 840, 1.1), park.cloud(660, 320, 0.7))
    gold = bag.stars["gold"]
    aloft = scene.thing("aloft", d.put(660, 278, gold.art, scale=0.6), until=gold.taken, loop=motion.bob())
    scene.react("aloft", aloft, {aloft: motion.wiggle(12)}, "chime.mp3", until=gold.taken)
    scene.draw(d.put(*_HUB, whole()), until="turning")
    add_turning(scene, _HUB, after="turning")
    _boarding(room, scene, bag)
    _levers(scene)
    _switchboard(scene, bag)
    scene.take(bag.mallet, d.put(250, 1130, bag.mallet.art, scale=0.62, rotate=-100), step=27)
    people.vudov_waits_for(scene, "turning", 420, 1246, "carry", "surprised")
    scene.arrow("left", "s05")
    scene.arrow("right", "s01")
