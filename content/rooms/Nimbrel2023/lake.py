"""The lake: rubber ducks to hook, the boathouse, the swan boat and its island, and Uncle on his bench."""

from content.roomkit import Box, Digits, Swap, grid, motion, row
from content.rooms.Nimbrel2023 import ices, park, people
from content.shared import cast
from content.shared import draw as d

# (size, digit on its tag), from left to right. The boathouse wants the digits from the largest duck down.
_DUCKS = ((0.78, 6), (1.25, 3), (0.55, 2), (1.0, 5))
# Which part of the mosaic lies in each place at first.
_SHUFFLED = [4, 2, 5, 1, 0, 3]
_TILE = 150


def _duck(color=park.BUTTER):
    return d.join(
        d.circle(16, -66, 9, None, stroke=d.STEEL, sw=4),
        d.path("M-52-22Q-30-6-8-14H30Q52 0 40 22Q30 36-6 36Q-52 34-52-22Z", d.ball(color, 0.14)),
        d.ellipse(44, -28, 15, 7, d.ORANGE),
        d.circle(16, -34, 25, d.ball(color, 0.14)),
        d.circle(24, -39, 4, park.PLUM),
        d.curve("M-26 6Q-8 26 12 8", d.darker(color, 0.14), 4),
    )


def _duck_pond(scene, bag):
    pond = scene.close_up("s05_p01", Box(196, 880, 264, 320))
    pond.draw(
        d.contact_shadow(330, 750, 370),
        d.rect(34, 150, 592, 470, d.linear("#d4f0ee", "#b5e2f5")),
        d.scatter(d.circle(0, 0, 14, None, stroke=d.WHITE, sw=3), 22, 70, 220, 520, 300),
        park.pole(34, 150, 640, park.SKY, 22),
        park.pole(626, 150, 640, park.SKY, 22),
        d.rect(34, 190, 592, 14, d.shaded(d.GOLD), 7),
        park.awning(330, 136, 650, 66, park.BUTTER, 9, 0.86),
        d.path("M10 620V710Q330 820 650 710V620Z", park.stripes(park.SKY, 40)),
        d.ellipse(330, 620, 326, 90, park.BERRY),
        d.ellipse(330, 620, 298, 70, d.shaded("#6cc4ea")),
    )
    lifted = {}
    for index, (x, (size, digit)) in enumerate(zip((120, 266, 408, 530), _DUCKS)):
        swimming = pond.thing(
            f"duck{index}",
            d.ellipse(x, 640, 56 * size, 12, d.WHITE, opacity=0.5),
            d.put(x, 640 - 32 * size, _duck(), scale=size),
            until="hooked",
            loop=motion.bob(0, -7, 1.5 + index % 2),
        )
        y = 230 + 74 * size
        pond.draw(
            d.line(x + 16 * size, 200, x + 16 * size, 234, park.PLUM, 4),
            d.line(x, y, x, 440, park.PLUM, 3),
            d.put(x, y, _duck(), scale=size),
            d.circle(x, 460, 44, park.ICING, stroke=d.GOLD, sw=6),
            d.text(x, 460, digit, 62, park.PLUM),
            after="hooked",
        )
        lifted[swimming] = motion.slide(0, y - 640 + 32 * size).delayed(0.2 + 0.2 * index)
    rod = pond.prop("rod", d.put(110, 520, bag.rod.art, scale=1.5))
    pond.act(
        "hooked",
        Box(40, 500, 580, 200),
        uses=bag.rod,
        miss={duck: motion.hop(14) for duck in lifted},
        miss_sound="honk.mp3",
        step=22,
        sound="water.mp3",
        play={rod: motion.slide(420, -120, 1.1), **lifted},
    )


def _boathouse(scene, bag):
    house = scene.close_up("s05_p02", Box(4, 590, 231, 280))
    house.draw(
        d.contact_shadow(330, 780, 350),
        d.polygon([(50, 780), (50, 220), (330, 50), (610, 220), (610, 780)], park.stripes(park.SKY, 40), 10),
        d.curve("M24 236L330 46L636 236", park.BERRY, 46),
        d.circle(330, 184, 44, None, stroke=d.WHITE, sw=26),
        d.circle(330, 184, 44, None, stroke=d.RED, sw=26, dash=(34.5, 34.5), cap="butt"),
        park.cavity(84, 280, 492, 470),
        d.rect(30, 756, 600, 34, d.shaded(d.WOOD), 10),
    )
    house.take(bag.oar, d.put(330, 520, bag.oar.art, scale=1.6), after="boathouse_open", step="24a")
    centres, ducks = row(330, 520, 4, 114), sorted(_DUCKS, reverse=True)
    house.draw(
        park.plaque(330, 515, 496, 474, "#ffe9c4"),
        d.mirrored(d.curve("M110 660" + "q18 18 36 0" * 3, park.SKY, 7), x=330),
        (d.put(x, 440 - 30 * size, _duck(), scale=size * 0.86) for (x, _), (size, _) in zip(centres, ducks)),
        until="boathouse_open",
    )
    code = "".join(str(digit) for _, digit in ducks)
    house.lock(
        Digits(centres, (100, 124), (park.SKY,), confirm=(330, 668)),
        code,
        "boathouse_open",
        step=23,
        sound="door.mp3",
    )


def _mosaic():
    """Zedozizu under a rainbow, three tiles wide and two high, round the origin."""
    bands = [d.arc(0, 150, 262 - 22 * index, -90, 90, color, 23) for index, color in enumerate(park.CANDY)]
    return d.join(
        d.rect(-225, -150, 450, 300, d.linear("#bfe6fa", park.ICING)),
        bands,
        d.sun(-184, -110, 30, d.GOLD),
        park.cloud(170, -112, 0.45),
        d.put(0, 52, people.face(), scale=1.08),
    )


def _shell(color):
    ribs = [
        d.put(
            0,
            0,
            d.path("M0 0L-26-96A27 27 0 0 1 26-96Z", d.shaded(color), stroke=d.darker(color, 0.12), sw=2),
            rotate=angle,
        )
        for angle in (-75, 75, -50, 50, -25, 25, 0)
    ]
    return d.join(ribs, d.rect(-40, -14, 80, 24, d.darker(color, 0.08), 10))


def _island(room, bag):
    island = room.pop_up("s05_p03")
    island.draw(
        d.rect(0, 0, 660, 300, d.linear(*park.AFTERNOON)),
        park.cloud(90, 70, 0.8),
        d.rect(0, 250, 660, 550, d.shaded(park.WATER)),
        d.ellipse(330, 640, 440, 250, d.shaded("#fbe6b8")),
        park.tree(620, 470, 1.3, park.ROSE),
        park.bush(30, 500, 0.9),
        d.star(70, 730, 30, park.PEACH),
        d.put(590, 760, _shell(park.LILAC), scale=0.34),
        d.contact_shadow(330, 680, 300),
        d.put(330, 560, _shell(park.ROSE), scale=(2.6, 3.5)),
        d.ellipse(330, 610, 280, 80, d.shaded(park.ROSE), stroke=d.darker(park.ROSE, 0.12), sw=5),
        d.ellipse(330, 596, 230, 50, "#fff0f4"),
    )
    star = bag.stars["blue"]
    picture = d.clip(d.rect(-225, -150, 450, 300, d.WHITE, 14), _mosaic())
    island.thing(
        "mosaic", park.plaque(330, 330, 330, 232), d.put(330, 330, picture, scale=0.68), after="shell_open"
    )
    island.take(star, d.put(330, 540, star.art, scale=1.5), after="shell_open", step=26, sound="magic.mp3")
    island.draw(park.plaque(330, 440, 490, 340), until="shell_open")
    window = d.rect(-_TILE / 2 + 2, -_TILE / 2 + 2, _TILE - 4, _TILE - 4, d.WHITE, 10)
    parts = [d.clip(window, d.put(-x, -y, _mosaic())) for x, y in grid(0, 0, 3, 2, _TILE)]
    island.lock(
        Swap(grid(330, 440, 3, 2, _TILE), [parts[part] for part in _SHUFFLED], (_TILE, _TILE)),
        [_SHUFFLED.index(part) for part in range(len(parts))],
        "shell_open",
        step=25,
        sound="chime.mp3",
    )
    return island


def _swan():
    return d.join(
        d.ellipse(0, 34, 124, 16, d.WHITE, opacity=0.45),
        d.rect(-62, -56, 40, 50, park.BERRY, 14),
        d.curve("M70 0C112-40 44-84 72-116", d.WHITE, 30),
        d.polygon([(96, -130), (134, -112), (96, -104)], d.ORANGE, 4),
        d.circle(82, -118, 23, d.WHITE),
        d.circle(88, -122, 4, park.PLUM),
        d.crown(78, -148, 14, d.GOLD),
        d.path("M-118-50Q-80-14-30-20H84Q104 34 50 38H-54Q-112 30-118-50Z", d.shaded(d.WHITE, 0.1)),
        d.curve("M-70-2Q-30 34 30 4M-48-4Q-24 12 4 0", "#d9d2e4", 5),
        d.circle(44, -16, 9, None, stroke=d.GOLD, sw=5),
    )


def _boat(room, scene, bag):
    island = _island(room, bag)
    scene.draw(
        d.ellipse(410, 610, 130, 30, d.WHITE, opacity=0.4),
        d.ellipse(410, 602, 112, 28, d.shaded("#fbe6b8")),
        park.tree(476, 600, 0.55, park.ROSE),
        d.put(396, 596, _shell(park.ROSE), scale=0.52),
    )
    star = bag.stars["blue"]
    scene.draw(d.put(396, 560, star.art, scale=0.42), until=star.taken, loop=motion.flicker(0.55, 2))
    moored = scene.thing("swan", d.put(384, 800, _swan()), until="rowed", loop=motion.bob(0, -5))
    scene.act(
        "rowed",
        moored,
        uses=bag.oar,
        miss={moored: motion.wiggle()},
        miss_sound="water.mp3",
        step=24,
        sound="water.mp3",
        go=island,
        play={moored: motion.slide(0, -130, 1) + motion.stretch(0.6, 0.6, 1)},
    )
    ready = scene.thing(
        "ferry",
        d.put(384, 800, _swan(), d.put(20, 6, bag.oar.art, scale=0.5)),
        after="rowed",
        loop=motion.bob(0, -5),
    )
    scene.link(island, ready, after="rowed", sound="water.mp3")
    scene.react("far_off", Box(310, 500, 200, 130), {moored: motion.wiggle()}, "chime.mp3", until="rowed")
    scene.link(island, Box(310, 500, 200, 130), "island", after="rowed", sound="water.mp3")


def _uncle(scene, bag):
    scene.draw(
        d.contact_shadow(620, 1086, 150),
        d.repeat(d.rect(516, 920, 14, 166, park.PLUM, 6), 2, 196),
        d.repeat(d.rect(496, 916, 250, 26, d.shaded(park.PEACH), 10), 2, dy=36),
        d.rect(486, 1000, 270, 28, d.shaded(park.PEACH), 12),
    )
    tired = scene.thing(
        "uncle",
        people.stand(people.UNCLE, 612, 1006, "sit", "sleepy", 0.62),
        after="entered",
        until="treated",
        who="Uncle",
    )
    wish = scene.thing("wish", ices.wish(662, 570, ices.UNCLES_ORDER), until="treated", loop=motion.bob())
    scene.act(
        "treated",
        tired,
        uses=bag.berry_ice,
        miss={wish: motion.wiggle(5)},
        miss_sound="wrong.mp3",
        gives=bag.ride_pass,
        step=36,
        sound="chime.mp3",
        play={tired: motion.hop()},
    )
    eating = cast.Pose((16, -30), (45, 125), (10, 0), (10, 0), seated=True)
    scene.draw(
        people.stand(
            people.UNCLE, 612, 1006, eating, "laugh", 0.62, d.put(0, -66, bag.berry_ice.art, scale=0.6)
        ),
        after="treated",
        who="Uncle",
    )


def _reeds(x, y):
    return d.put(
        x,
        y,
        (
            d.curve(f"M{dx} 0Q{dx} -50 {dx * 1.8} {-height}", "#5fae72", 6)
            + d.ellipse(dx * 1.8, -height, 7, 18, "#b87a4e")
            for dx, height in ((-16, 80), (0, 110), (16, 90))
        ),
    )


def add(room, bag):
    scene = room.scene("s05")
    shore = "M-125 800Q120 800 250 860T560 880T875 840"
    scene.draw(
        park.sky(park.AFTERNOON, 540),
        d.glow(150, 360, 220),
        d.circle(150, 360, 52, "#fff3c0"),
        park.cloud(640, 60, 1.2),
        park.cloud(40, 100),
        park.hills(540),
        park.far_tent(270, 520, 0.5, park.BERRY),
        (
            park.tree(x, 536, 0.45, color)
            for x, color in ((-60, park.ROSE), (60, park.MINT), (560, park.MINT), (790, park.ROSE))
        ),
        d.rect(-125, 530, 1000, 420, d.linear("#d4f0ee", park.WATER, "#6cc4ea")),
        d.path(f"{shore}V1479H-125Z", d.shaded(park.LAWN)),
        d.curve(shore, "#fbe6b8", 22),
        d.path("M-125 1120Q375 1010 875 1120V1300Q375 1230-125 1300Z", "#f8dfbd"),
        d.scatter(d.flower(0, 0, 10, park.ICING), 26, -125, 920, 1000, 130, seed=4),
        park.front_flowers(),
    )
    scene.draw(park.cloud(540, 290, 0.9), loop=motion.bob(30, 0, 12))
    scene.draw(
        d.scatter(d.curve("M-24 0q12 8 24 0t24 0", d.WHITE, 3, opacity=0.7), 22, -100, 560, 950, 220, seed=3),
        loop=motion.bob(14, 0, 4),
    )
    park.hot_air_balloon(scene, 330, 340, park.BERRY)
    scene.draw(_reeds(530, 876), _reeds(790, 850), _reeds(-50, 800))
    _boathouse(scene, bag)
    _boat(room, scene, bag)
    _uncle(scene, bag)
    _duck_pond(scene, bag)
    scene.take(bag.ball, d.put(128, 984, bag.ball.art, scale=0.56), step=20)
    scene.draw(park.bush(56, 1030, 0.8))
    scene.arrow("left", "s04")
    scene.arrow("right", "s06")
