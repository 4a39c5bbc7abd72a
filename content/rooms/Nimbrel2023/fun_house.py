"""Inside the fun house: a dusty mirror, the photo booth and the puppet theatre."""

from content.roomkit import Box, Digits, Pictures, grid, motion, row
from content.rooms.Nimbrel2023 import items, park, people
from content.shared import draw as d
from content.shared import props

_BOOTH_CODE = "472"
_GLASS = (
    "M150 60Q330-10 510 60C580 230 470 380 530 560Q560 680 510 750H150Q100 680 130 560C190 380 80 230 150 60Z"
)


def _camera():
    return d.join(
        d.rect(-26, -48, 52, 24, park.PLUM, 8),
        d.rect(-62, -34, 124, 80, park.PLUM, 16),
        d.circle(0, 6, 26, park.SKY, stroke=park.ICING, sw=7),
        d.circle(44, -18, 6, park.BUTTER),
    )


def _mirror(scene, bag):
    scene.draw(
        d.contact_shadow(128, 930, 110),
        d.curve("M128 760V890M70 926L128 880L186 926", d.darker(d.GOLD, 0.1), 16),
    )
    mirror = scene.close_up("s07_p01", Box(0, 480, 256, 310))
    glass = d.path(_GLASS, d.linear("#e4f6ff", "#b8d6f5"))
    sign = d.join(
        park.plaque(0, 0, 300, 270, rim=park.BERRY),
        d.put(0, -62, _camera(), scale=0.9),
        d.text(0, 56, _BOOTH_CODE, 124, park.PLUM, spacing=6),
    )
    mirror.draw(d.drop_shadow(d.path(_GLASS, d.GOLD, stroke=d.GOLD, sw=44)), glass)
    # A thing of its own, so that a hint can light the number.
    mirror.thing("sign", d.clip(glass, d.put(330, 270, sign, flip=True)))
    mirror.draw(
        d.clip(
            glass,
            d.put(330, 800, people.stand(people.VUDOV, 0, 0, "cheer", "laugh", 1), scale=(1.4, 0.9)),
            d.line(130, 220, 280, 40, d.WHITE, 26, opacity=0.35),
        )
    )
    specks = d.scatter(d.circle(0, 0, 26, "#b3a6bd", opacity=0.5), 60, 120, 30, 420, 720, scale=(0.2, 1.3))
    dust = mirror.thing(
        "dust",
        d.path(_GLASS, d.shaded("#cbc0d0")),
        d.clip(glass, specks),
        d.curve("M240 400q50-60 90-10t80-30", "#e4f6ff", 20, opacity=0.8),
        until="wiped",
    )
    hanky = mirror.prop("hanky", d.put(240, 200, bag.hanky.art, scale=1.5))
    mirror.act(
        "wiped",
        dust,
        uses=bag.hanky,
        miss_sound="knock.mp3",
        step=31,
        sound="paper.mp3",
        play={
            hanky: motion.through("shift", [(0, 0), (190, 60), (0, 190), (190, 290), (40, 420)], 1.2),
            dust: motion.through("opacity", [1, 0], 1.2),
        },
    )


def _booth(scene, bag):
    scene.draw(
        d.contact_shadow(630, 944, 150),
        d.rect(512, 440, 236, 504, d.rounded(park.MINT, 0.1), 22),
        d.rect(504, 920, 252, 26, d.shaded(park.PLUM), 10),
        d.rect(532, 470, 196, 160, park.PLUM, 14),
        d.repeat(d.rect(532, 470, 28, 156, d.rounded(park.BERRY), (0, 0, 12, 12)), 7, 28),
        d.rect(524, 462, 212, 14, d.GOLD, 7),
        park.plaque(630, 400, 150, 96),
        d.put(630, 402, _camera(), scale=0.75),
    )
    booth = scene.close_up("s07_p02", Box(515, 636, 230, 279), tap=Box(512, 440, 236, 500))
    booth.draw(
        d.rect(70, 30, 520, 470, d.shaded("#d9f5ea", 0.04), 36, stroke=park.ICING, sw=8),
        d.circle(330, 170, 96, d.ball(park.PLUM), stroke=d.STEEL, sw=16),
        d.circle(330, 170, 50, d.ball(park.SKY)),
        d.circle(310, 148, 14, d.WHITE),
        d.rect(462, 76, 92, 62, d.ball("#fff6c8"), 14, stroke=d.STEEL, sw=6),
        d.put(94, 90, d.path(_GLASS, "#cfe6fa", stroke=d.GOLD, sw=50), scale=0.17),
        d.rect(190, 540, 280, 48, d.shaded(d.GOLD), 22),
        d.rect(212, 556, 236, 16, park.PLUM, 8),
    )
    flash = booth.prop("flash", d.glow(330, 300, 520, d.WHITE, 1))
    booth.lock(
        Digits(row(330, 390, 3, 130), (104, 124), (park.BERRY,)),
        _BOOTH_CODE,
        "snapped",
        stays=True,
        step=32,
        sound="clap.mp3",
        play={flash: motion.through("opacity", [0, 1, 0, 1, 0, 1, 0], 1)},
    )
    booth.take(bag.photos, d.put(330, 660, bag.photos.art, scale=0.52), after="snapped", step="33a")


def _theatre(scene, bag):
    scene.draw(
        d.contact_shadow(382, 924, 140),
        d.rect(266, 770, 232, 154, park.stripes(park.BUTTER, 19), 10),
        d.circle(382, 850, 44, park.BERRY, stroke=park.ICING, sw=6),
        d.star(382, 850, 26, park.BUTTER),
        park.pennant(382, 432, park.MINT),
        park.awning(382, 506, 262, 80, park.SKY, top=0),
    )
    theatre = scene.close_up("s07_p03", Box(260, 500, 244, 296))
    theatre.draw(
        d.rect(10, 50, 640, 740, d.shaded(park.SKY), 20),
        d.rect(30, 76, 600, 690, d.linear("#3c2b58", "#7a5fa8"), 14),
        d.scatter(d.sparkle(0, 0, 10, park.BUTTER), 14, 270, 440, 120, 260),
        d.mirrored(d.path("M30 70H330Q200 130 70 110Q60 260 30 330Z", d.rounded(park.BERRY)), x=330),
    )
    centres, size = grid(330, 400, 2, 2, 356, 330), (216, 250)
    theatre.draw(
        d.put(
            x,
            y + 150,
            d.rect(-116, -28, 232, 18, d.shaded(d.WOOD), 8),
            d.rect(-62, -18, 124, 56, d.WHITE, 6, stroke="#d9d2e4"),
            d.put(0, 10, items.pips(index + 1)),
        )
        for index, (x, y) in enumerate(centres)
    )
    puppets = [d.put(0, 120, people.zedozizu(arms=arms), scale=0.65) for arms in items.POSES]
    theatre.lock(
        Pictures(centres, puppets, size),
        items.PHOTO_POSES,
        "danced",
        stays=True,
        step=33,
        takes=bag.photos,
        sound="fanfare.mp3",
    )
    star = bag.stars["green"]
    theatre.draw(
        d.line(330, 76, 330, 290, d.GOLD, 5),
        d.rect(256, 446, 148, 16, d.GOLD, 8),
        d.mirrored(d.curve("M398 448V370Q398 290 330 290", d.GOLD, 5), x=330),
    )
    theatre.take(star, d.put(330, 388, star.art), after="danced", step=34, sound="magic.mp3")
    bars = [d.curve(f"M{330 + dx} 448V370Q{330 + dx} 290 330 290", d.GOLD, 5) for dx in (-46, -23, 0, 23, 46)]
    cage = theatre.thing("cage", d.put(330, 388, star.art), bars, until="danced")
    theatre.locked(cage, "metal.mp3")


def add(room, bag):
    scene = room.scene("s07")
    lamps = park.along((-125, 250), (875, 250), 70, 17)
    scene.draw(
        props.wall("#a98ad8", 860, "diamonds", park.BUTTER),
        props.floor("#ffe9d6", 860, "tiles", park.ROSE),
        park.awning(375, 150, 1300, 300, park.BERRY, 15, 0.3),
        park.string((-125, 250), (875, 250), 70, park.PLUM),
        d.put(128, 400, d.circle(0, 0, 52, park.ICING), d.around(d.wedge(0, 0, 46, 0, 36, park.BERRY), 5)),
        d.put(-60, 950, props.stool(park.LILAC)),
        d.vignette(-125, -146, 1000, 1625),
    )
    scene.draw(park.bulbs(lamps, True, 9), loop=motion.flicker(0.6, 2))
    _mirror(scene, bag)
    _theatre(scene, bag)
    _booth(scene, bag)
    scene.draw(
        d.contact_shadow(x, y + r, r * 1.1)
        + d.circle(x, y, r, d.ball(color))
        + d.star(x, y, r / 2, park.ICING)
        for x, y, r, color in (
            (640, 1110, 58, park.SKY),
            (560, 1170, 36, park.BUTTER),
            (730, 1200, 42, park.MINT),
            (20, 1270, 50, park.BERRY),
        )
    )
    people.vudov_waits_for(scene, "danced", 190, 1200, "shrug", "surprised")
    scene.arrow("back", "s04")
