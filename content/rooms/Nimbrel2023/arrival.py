"""The opening ride on the park's little train, told in three taps."""

from content.roomkit import PLAYABLE, Box, motion
from content.rooms.Nimbrel2023 import big_wheel, park, people
from content.shared import cast
from content.shared import draw as d

_RAILS_Y = 900
_SPEECH = Box(30, 980, 690, 200)
_LEG = 150
_GO = (615, 850)


def speech_box(box):
    return d.join(
        d.rect(*box, d.shaded(park.PLUM, 0.06), 40, stroke=park.ICING, sw=6),
        d.rect(*box.grown(-14), None, 28, stroke=park.ICING, sw=2, opacity=0.3, dash=(8, 9)),
        d.regular(box.right - 46, box.bottom - 40, 17, 3, park.BUTTER, turn=180),
    )


def _train(x, uncle, vudov):
    def wheel(at, r):
        return d.join(
            d.circle(at, -r, r, park.BUTTER, stroke=park.PLUM, sw=9), d.star(at, -r, r * 0.5, park.BERRY)
        )

    return d.put(
        x,
        _RAILS_Y - 4,
        d.line(-40, -52, 40, -52, park.PLUM, 10),
        d.put(
            -196,
            -104,
            cast.figure(people.UNCLE, cast.Pose(right_arm=(95, 150), seated=True), uncle),
            scale=0.5,
        ),
        d.put(
            -82,
            -118,
            cast.figure(people.VUDOV, cast.Pose((112, 145), (112, 145), seated=True), vudov),
            scale=0.56,
        ),
        d.rect(-270, -134, 254, 104, d.shaded(park.MINT), (12, 12, 30, 30)),
        d.rect(-278, -142, 270, 20, park.ICING, 10),
        d.repeat(d.heart(-213, -86, 17, park.ICING), 3, 70),
        d.polygon([(160, -140), (148, -226), (208, -226), (196, -140)], d.rounded(park.BUTTER), 8),
        d.rect(80, -156, 160, 112, d.rounded(park.BERRY, angle=90), (6, 56, 56, 6)),
        d.repeat(d.rect(140, -156, 9, 112, d.GOLD), 2, 44),
        d.circle(240, -104, 16, d.ball(park.BUTTER)),
        d.rect(16, -214, 104, 176, d.shaded(park.LILAC), 12),
        d.rect(36, -192, 64, 66, "#e4f6ff", 16),
        park.awning(68, -214, 136, 30, park.BERRY, 5),
        d.rect(10, -52, 246, 20, park.PLUM, 10),
        wheel(-220, 26),
        wheel(-66, 26),
        wheel(70, 40),
        wheel(156, 26),
        wheel(216, 26),
        scale=0.86,
    )


def add(room):
    scene = room.scene("s00_startanim")
    scene.draw(
        park.sky(park.MORNING, 700),
        d.glow(110, 330, 200),
        d.sun(110, 330, 70, park.BUTTER),
        park.cloud(640, 110, 1.2),
        park.cloud(60, 90),
        park.hills(720),
        d.put(560, 470, big_wheel.whole(), scale=0.64),
        park.far_tent(330, 706, 0.8, park.BERRY),
        park.far_tent(730, 706, 0.7, park.SKY),
        d.rect(-125, 700, 1000, 780, d.shaded(park.LAWN)),
        park.tree(40, 750, 0.8, park.ROSE),
        park.tree(190, 730, 0.6),
        park.tree(820, 760, 0.8),
        park.fence(-110, 830, 28),
        d.rect(-125, _RAILS_Y - 6, 1000, 46, "#ecd9bb"),
        d.repeat(d.rect(-120, _RAILS_Y + 4, 30, 24, d.WOOD, 5), 18, 58),
        d.rect(-125, _RAILS_Y - 4, 1000, 12, d.shaded("#8c78bd")),
        d.scatter(
            [d.flower(0, 0, 14, color) for color in (park.ICING, park.ROSE, park.BUTTER)],
            60,
            -125,
            970,
            1000,
            400,
        ),
        park.front_flowers(),
    )
    scene.draw(park.cloud(350, 250, 0.8), loop=motion.bob(40, 0, 12))
    park.hot_air_balloon(scene, 280, 420, park.LILAC)

    waiting = scene.thing("waiting", _train(260, "smile", "happy"), until="set_off")
    rolling = scene.thing(
        "rolling",
        _train(260 + _LEG, "happy", "surprised"),
        after="set_off",
        until="neared",
        loop=motion.bob(0, -3, 0.5),
    )
    nearly = scene.thing(
        "nearly",
        _train(260 + _LEG + 90, "laugh", "laugh"),
        after="neared",
        until="arrived",
        loop=motion.bob(0, -3, 0.5),
    )
    for x, when in ((413, {"until": "set_off"}), (563, {"after": "set_off", "until": "neared"})):
        scene.draw(park.cloud(x, 676, 0.34), loop=motion.drift(-60, -80, 2), **when)
    # In front of the engine, clear of the opening dialog, which sits lower on a taller screen.
    scene.thing(
        "go",
        d.circle(_GO[0], _GO[1], 62, d.ball(park.BERRY), stroke=park.ICING, sw=8),
        d.regular(_GO[0] + 5, _GO[1], 34, 3, d.WHITE, turn=90),
        until="set_off",
        loop=motion.pulse(1.1, 1.1, 1.2),
    )
    scene.draw(speech_box(_SPEECH), after="set_off")
    scene.caption("s00_start_info_2", _SPEECH.grown(-40), 32, after="set_off", until="neared")
    scene.caption("s00_start_info_3", _SPEECH.grown(-40), 32, after="neared")

    scene.act("set_off", PLAYABLE, sound="whistle.mp3", play={waiting: motion.slide(_LEG, 0, 1.1)})
    scene.act("neared", PLAYABLE, after="set_off", play={rolling: motion.slide(90, 0, 0.7)})
    scene.act(
        "arrived",
        PLAYABLE,
        after="neared",
        sound="whistle.mp3",
        go="s00",
        play={nearly: motion.slide(640, 0, 1.3, "in")},
    )
