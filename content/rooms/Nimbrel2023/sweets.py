"""Sweet Street: the ice cream machine, a girl who lost her balloon, and the keeper of the far side of the park."""

from content.roomkit import Box, Outcome, PictureSets, motion
from content.rooms.Nimbrel2023 import ices, items, park, people
from content.shared import draw as d


def _floss_stall():
    def floss(x, color):
        return d.line(x, -110, x, -150, park.ICING, 5) + d.join(
            d.circle(x + dx, y, 19, d.ball(color, 0.08)) for dx, y in ((0, -186), (-11, -166), (11, -166))
        )

    return d.join(
        d.contact_shadow(0, 0, 150),
        d.rect(-104, -250, 208, 150, "#f5d9ea"),
        park.pole(-108, -260, 0),
        park.pole(108, -260, 0),
        floss(-62, park.ROSE),
        floss(0, park.SKY),
        floss(62, park.LILAC),
        d.rect(-118, -110, 236, 110, park.stripes(park.BUTTER, 20), 8),
        d.rect(-128, -120, 256, 18, d.shaded(park.BERRY), 9),
        park.awning(0, -256, 276, 66, park.LILAC),
    )


def _lollipop(x, y, size, color):
    swirl = d.curve("M0 0a8 8 0 0 1 16 0a18 18 0 0 1-36 0a29 29 0 0 1 58 0a40 40 0 0 1-80 0", park.ICING, 9)
    return d.put(
        x,
        y,
        d.rect(-7, -260, 14, 260, d.rounded(park.ICING), 6),
        d.circle(0, -300, 56, d.ball(color)),
        d.put(0, -302, swirl),
        scale=size,
    )


def _machine(scene, bag):
    scene.draw(
        d.put(185, 500, ices.SCOOPS[0], scale=1.35),
        d.put(95, 540, ices.SCOOPS[2], scale=1.05),
        d.put(275, 540, ices.SCOOPS[3], scale=1.05),
        d.put(185, 392, ices.TOPPINGS[0]),
    )
    machine = scene.close_up("s03_p01", Box(20, 560, 330, 400))
    machine.draw(
        d.contact_shadow(330, 780, 350),
        d.rect(40, 70, 580, 710, d.rounded(park.MINT, 0.1), 36),
        d.rect(26, 748, 608, 38, d.shaded(park.PLUM), 16),
        park.awning(330, 76, 650, 60, park.BERRY, 9, 0.9),
        d.rect(80, 170, 260, 540, d.shaded("#d9f5ea", 0.04), 30, stroke=park.ICING, sw=8),
        park.cavity(380, 170, 200, 330, 30),
        d.rect(450, 172, 60, 50, d.rounded(d.STEEL), (0, 0, 22, 22)),
        d.rect(392, 474, 176, 18, d.shaded(d.STEEL), 8),
    )
    machine.draw(
        d.put(
            480,
            680,
            d.rect(-56, -34, 112, 68, d.WHITE, 32),
            d.circle(-44, 42, 9, d.WHITE),
            d.repeat(d.circle(-26, 0, 7, "#9a88bb"), 3, 26),
        )
    )
    size = (220, 164)
    choices = [
        [park.tile(d.group(art, scale=1.2), size=size) for art in arts]
        for arts in (ices.TOPPINGS, ices.SCOOPS, ices.HOLDERS)
    ]
    orders = {}
    for order, item, step in (
        (ices.KEEPERS_ORDER, bag.lemon_ice, 18),
        (ices.UNCLES_ORDER, bag.berry_ice, 35),
    ):
        served = machine.prop(item.name, d.put(480, 352, item.art, scale=0.85), pivot=(480, 474))
        orders[order] = Outcome(
            f"{item.name}_made",
            step,
            item,
            sound="motor.mp3",
            play={served: motion.pop_in(0.6).then(motion.hop(10, 0.5))},
        )
    machine.multi_lock(
        PictureSets([(210, 270), (210, 440), (210, 610)], choices, size, confirm=(480, 572)),
        orders,
        after="ices_on",
    )
    shutter = machine.thing(
        "shutter",
        d.rect(72, 160, 516, 570, park.stripes(park.ROSE, 22, 90), 30, stroke=park.ICING, sw=8),
        park.coin_slot(330, 440, bag.token.art),
        until="ices_on",
        pivot=(330, 160),
    )
    token = machine.prop("token", d.put(415, 440, bag.token.art, scale=0.7))
    machine.act(
        "ices_on",
        shutter,
        uses=bag.token,
        miss={shutter: motion.shake()},
        step=17,
        sound="coin.mp3",
        play={token: motion.stretch(0.1, 1), shutter: motion.stretch(1, 0.02).delayed(0.5)},
    )


def _girl(scene, bag):
    dream = d.join(
        d.drop_shadow(d.circle(432, 872, 52, d.WHITE), d.circle(398, 930, 10, d.WHITE)),
        d.curve("M432 884q-8 14 0 28", park.PLUM, 2),
        d.ellipse(432, 862, 24, 28, d.ball(d.RED)),
    )
    sad = scene.thing(
        "girl", people.stand(people.GIRL, 350, 1196, "carry", "sad"), dream, until="consoled", shared=False
    )
    scene.act(
        "consoled",
        sad,
        uses=bag.red,
        needs="inflated",
        miss={sad: motion.shake()},
        miss_sound="wrong.mp3",
        gives=bag.token,
        step=16,
        sound="chime.mp3",
        play={sad: motion.hop()},
    )
    scene.draw(people.stand(people.GIRL, 350, 1196, "hold", "laugh"), after="consoled", shared=False)
    # The print can still be read, in case the balloon is given away before the clock is set.
    scene.draw(
        d.line(428, 930, 420, 1078, d.WHITE, 3),
        d.put(428, 860, items.full_balloon(), scale=0.26),
        after="consoled",
        pivot=(420, 1078),
        loop=motion.sway(1.5, 4),
    )
    scene.close_up("s03_p02", Box.around(430, 864, 150, 182), after="consoled")


def _keeper(scene, bag):
    gate = scene.thing(
        "barrier",
        park.fence(520, 1070, 10, park.ROSE),
        d.circle(706, 1014, 26, d.RED),
        d.rect(689, 1008, 34, 12, d.WHITE, 3),
        until="let_through",
    )
    hot = scene.thing(
        "keeper", people.stand(people.KEEPER, 590, 1100, "salute", "worried", 0.7), until="let_through"
    )
    wish = scene.thing(
        "wish", ices.wish(640, 530, ices.KEEPERS_ORDER), until="let_through", loop=motion.bob()
    )
    scene.act(
        "let_through",
        Box(510, 690, 240, 400),
        uses=bag.lemon_ice,
        miss={wish: motion.wiggle(5)},
        miss_sound="wrong.mp3",
        step=19,
        sound="fanfare.mp3",
        play={hot: motion.hop(), gate: motion.slide(360, 0, 0.8).delayed(0.3)},
    )
    scene.draw(
        people.stand(
            people.KEEPER, 590, 1100, "hold", "laugh", 0.7, d.put(0, -66, bag.lemon_ice.art, scale=0.55)
        ),
        after="let_through",
    )


def add(room, bag):
    scene = room.scene("s03")
    park.outdoors(scene, park.NOON, 720, "#fbe2b8", [(400, 290, 0.8)])
    scene.draw(
        d.glow(660, 270, 170),
        d.sun(660, 270, 62, park.BUTTER),
        park.bunting((-125, 110), (875, 40), 60, 18),
        _lollipop(-40, 830, 1.2, park.BERRY),
        _lollipop(770, 830, 1.1, park.SKY),
        _lollipop(390, 740, 0.85, park.PEACH),
        park.bush(690, 800, 0.8),
        d.put(490, 790, _floss_stall(), scale=0.86),
    )
    _machine(scene, bag)
    _keeper(scene, bag)
    _girl(scene, bag)
    people.vudov_waits_for(scene, "let_through", 196, 1216)
    scene.arrow("left", "s02")
    scene.arrow("right", "s04", after="let_through")
