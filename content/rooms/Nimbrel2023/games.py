"""The games: the high striker, the tin cans, and the clown's face that is the fun house's door."""

from content.roomkit import Box, motion
from content.rooms.Nimbrel2023 import park, people
from content.shared import draw as d

_MOUTH = "M296 636Q400 690 504 636Q508 730 462 780H338Q292 730 296 636Z"
_NOSE = (400, 580)


def _fun_house(scene, bag):
    curls = [
        d.circle(x, y, 46, d.ball(color))
        for x, y, color in ((556, 600, park.MINT), (566, 530, park.SKY), (536, 468, park.BERRY))
    ]
    scene.draw(
        d.contact_shadow(400, 792, 290, 26),
        d.rect(180, 470, 440, 320, park.stripes(park.LILAC, 27.5), 10),
        park.awning(400, 470, 490, 70, park.BUTTER, 11),
        d.mirrored(curls, x=400),
        d.path("M290 790C210 700 220 430 400 430S590 700 510 790Z", d.ball("#fff3e4", 0.07)),
        d.polygon([(326, 450), (400, 286), (474, 450)], d.rounded(park.SKY), 14),
        (d.circle(x, y, 10, park.ICING) for x, y in ((400, 350), (372, 408), (426, 402))),
        d.circle(400, 286, 22, d.ball(park.BERRY)),
        d.rect(312, 434, 176, 26, park.BUTTER, 13),
        d.mirrored(
            d.ellipse(508, 590, 30, 22, park.ROSE), d.curve("M440 494q26-20 52 2", park.BERRY, 7), x=400
        ),
        d.path(_MOUTH, d.linear("#3c2b58", "#b072c0")),
        d.polygon([(334, 770), (466, 770), (492, 836), (308, 836)], d.shaded(park.ROSE), 14),
    )
    scene.draw(
        d.mirrored(d.curve("M442 522Q464 546 488 522", park.PLUM, 8), x=400),
        d.circle(*_NOSE, 38, "#e8d9d4", stroke=d.RED, sw=4, dash=(8, 10)),
        d.circle(*_NOSE, 9, park.PLUM),
        until="honked",
    )
    scene.draw(
        d.mirrored(d.ellipse(464, 532, 17, 24, park.PLUM), x=400),
        d.repeat(d.circle(330, 523, 7, d.WHITE), 2, 128),
        after="honked",
    )
    curtain = d.repeat(d.rect(290, 630, 22, 150, d.rounded(park.BUTTER, 0.14)), 10, 22)
    door = scene.thing(
        "door",
        d.clip(d.path(_MOUTH, d.WHITE), curtain),
        d.star(400, 722, 26, park.BERRY),
        until="honked",
        pivot=(400, 650),
    )
    scene.draw(d.path(_MOUTH, None, stroke=park.BERRY, sw=20))
    nose = scene.thing("red_nose", d.put(*_NOSE, bag.nose.art, scale=0.72), after="honked")
    scene.act(
        "honked",
        Box(310, 530, 180, 260),
        uses=bag.nose,
        miss={door: motion.shake()},
        step=29,
        sound="honk.mp3",
        play={nose: motion.pop_in(), door: motion.stretch(1, 0.02).delayed(0.5)},
    )
    scene.link("s07", Box(310, 650, 180, 130), after="honked")
    scene.arrow("up", "s07", after="honked", at=(400, 820))


def _high_striker(scene, bag):
    scale = [d.rect(68, 440 + index * 98, 54, 94, color, 8) for index, color in enumerate(park.CANDY)]
    scene.draw(
        d.contact_shadow(110, 1030, 130),
        d.rect(56, 410, 78, 590, d.rounded(park.ICING, 0.1), 16),
        scale,
        d.line(95, 420, 95, 960, park.PLUM, 5),
        d.rect(20, 976, 200, 56, d.shaded(park.PLUM, 0.2), 16),
        d.rect(130, 950, 76, 30, d.rounded(park.BERRY), (14, 14, 0, 0)),
        d.put(100, 1004, d.tinted(bag.mallet.art, color=park.ICING, amount=1), scale=0.22),
        d.rect(52, 326, 86, 12, d.GOLD, 6),
    )
    bell = scene.thing("bell", d.circle(95, 384, 46, d.ball(d.GOLD)), d.circle(95, 384, 12, d.darker(d.GOLD)))
    puck = scene.thing("puck", d.rect(70, 930, 50, 36, d.ball(park.PLUM, 0.3), 14))
    prize = scene.thing("prize", d.put(95, 294, bag.nose.art, scale=0.54), until="rung")
    mallet = scene.prop("mallet", d.put(290, 880, bag.mallet.art, rotate=-30), pivot=(290, 980))
    fall = motion.through("shift", [(0, 0), (70, -30), (130, 770)], 0.7, "in").delayed(0.75)
    scene.act(
        "rung",
        Box(20, 260, 190, 780),
        uses=bag.mallet,
        miss={puck: motion.hop(50)},
        miss_sound="thud.mp3",
        step=28,
        sound=["thud.mp3", "bell.mp3"],
        play={
            mallet: motion.turn(-70, 0.3, "in"),
            puck: motion.hop(500, 0.9).delayed(0.3),
            bell: motion.wiggle(14).delayed(0.75) + motion.shake().delayed(0.75),
            prize: fall,
        },
    )
    scene.take(
        bag.nose,
        d.contact_shadow(225, 1096, 36),
        d.put(225, 1064, bag.nose.art, scale=0.54),
        after="rung",
        step="29a",
    )


def _can(color):
    return d.join(
        d.rect(-40, -52, 80, 104, d.rounded(d.STEEL), 9),
        d.rect(-40, -36, 80, 72, d.rounded(color)),
        d.star(0, 0, 22, park.ICING),
    )


def _can_stall(scene, bag):
    stall = scene.close_up("s04_p01", Box(490, 770, 256, 310))
    stall.draw(
        d.contact_shadow(330, 780, 340),
        d.rect(60, 120, 540, 480, d.linear("#4d3a73", "#8268ad")),
        d.rect(60, 330, 130, 12, d.WOOD, 4),
        d.put(132, 332, people.zedozizu(), scale=0.4),
        d.scatter(d.sparkle(0, 0, 11, park.BUTTER, opacity=0.6), 14, 200, 180, 380, 330, seed=2),
        park.pole(56, 110, 780, width=30),
        park.pole(604, 110, 780, width=30),
        d.rect(40, 590, 580, 190, park.stripes(park.MINT, 41.5), 12),
        d.rect(24, 568, 612, 40, d.shaded(d.WOOD), 16),
        park.awning(330, 116, 650, 96, park.BERRY),
        park.plaque(330, 692, 300, 124),
        d.put(250, 692, bag.ball.art, scale=0.62),
        d.arrow(326, 692, 20, park.PLUM, rotate=90),
        d.put(404, 692, _can(park.SKY), scale=0.75),
    )
    spots = ((176, 516), (266, 516), (356, 516), (221, 412), (311, 412), (266, 308))
    cans = [
        stall.thing(f"can{index}", d.put(*at, _can(park.CANDY[index % 5])), until="toppled")
        for index, at in enumerate(spots)
    ]
    stall.draw(
        (
            d.put(x, y, _can(color), rotate=turn)
            for x, y, turn, color in (
                (140, 528, 90, park.BERRY),
                (372, 528, -90, park.MINT),
                (256, 516, 0, park.BUTTER),
            )
        ),
        after="toppled",
    )
    rod = stall.thing(
        "prize",
        d.put(492, 390, bag.rod.art, rotate=-24, scale=1.25),
        d.mirrored(d.polygon([(492, 400), (530, 378), (530, 422)], park.BUTTER, 6), x=492),
        until="toppled",
    )
    ball = stall.prop("ball", d.put(330, 740, bag.ball.art))
    tumble = {
        can: (motion.slide((x - 262) * 1.2, 540 - y, 0.5, "in") + motion.turn(x - 250 + 70, 0.5)).delayed(
            0.35
        )
        for can, (x, y) in zip(cans, spots)
    }
    stall.act(
        "toppled",
        Box(110, 240, 470, 330),
        uses=bag.ball,
        miss={cans[-1]: motion.wiggle(8)},
        miss_sound="metal.mp3",
        step=21,
        gives=bag.rod,
        sound=["whoosh.mp3", "glass.mp3"],
        play={
            ball: motion.slide(-64, -310, 0.35, "out") + motion.stretch(0.5, 0.5, 0.35),
            **tumble,
            rod: motion.hop(40).delayed(0.9),
        },
    )


def add(room, bag):
    scene = room.scene("s04")
    park.outdoors(scene, park.AFTERNOON, 720, "#d9e0f5", [(640, 320, 0.8), (250, 230, 0.6)])
    scene.draw(
        park.tree(700, 760, 1.05, park.ROSE),
        park.tree(-40, 790, 1.2),
        park.far_tent(830, 790, 0.9, park.SKY),
        park.bunting((-125, 50), (875, 90), 60, 18),
    )
    _fun_house(scene, bag)
    _high_striker(scene, bag)
    _can_stall(scene, bag)
    people.vudov_waits_for(scene, "rung", 390, 1190, "hips", "determined")
    park.pigeon(scene, "pigeon", 300, 930, flip=True)
    scene.arrow("left", "s03")
    scene.arrow("right", "s05")
