"""The laboratory (s09): the developing tray, the cupboard, the fingerprint scanner and the bench for the thief's box."""

from content.roomkit import Box, Pictures, Rings, Room, motion
from content.rooms.Police2022 import fittings, lock_picking, people
from content.rooms.Police2022.fittings import METAL, NAVY, NIGHT, PAPER, TYRE
from content.rooms.Police2022.items import PRINT_GAPS, Items, fingerprint, flask, loot_box, ridge
from content.shared import cast, props
from content.shared import draw as d

_RED, _YELLOW, _BLUE = "#e8504c", "#fadc40", "#3f7fe0"
# What the cupboard's flasks step through: brown, orange, green, purple and pink.
_MIXTURES = ["#8a6650", "#f59434", "#4fb060", "#9058c8", "#f8a8c0"]
_RECIPES = [(_BLUE, _YELLOW, 2), (_RED, _BLUE, 3), (_YELLOW, _RED, 1), (d.WHITE, _RED, 4)]
_SCREEN_GREEN = "#8ff0c0"


def _cupboard(lab, items: Items) -> None:
    view = lab.close_up("s09_p01", Box(14, 262, 290, 352))
    rows = [130 + 142 * index for index in range(len(_RECIPES))]
    sums = (
        d.put(
            0,
            y,
            d.put(150, 0, flask(first)),
            d.text(236, 10, "+", 60, NAVY),
            d.put(320, 0, flask(second)),
            d.text(410, 10, "=", 60, NAVY),
        )
        for y, (first, second, _) in zip(rows, _RECIPES)
    )
    fittings.locker(view, (36, 20, 600, 764), "#a4dcd0", "cupboard_open", sums)
    view.draw(
        d.rect(58, 350, 556, 18, d.darker("#a4dcd0", 0.28)),
        (d.put(x, 274, flask(color), scale=1.35) for x, color in zip((170, 336, 502), _MIXTURES[1:])),
        after="cupboard_open",
    )
    view.take(items.brush, d.put(336, 590, items.brush.art, scale=1.8), after="cupboard_open", step=17)
    options = [
        d.rect(-64, -66, 128, 132, PAPER, 22, stroke=NAVY, sw=4) + d.group(flask(color), scale=0.92)
        for color in _MIXTURES
    ]
    view.lock(
        Pictures([(516, y) for y in rows], options, (136, 138), confirm=(336, 696)),
        [mixture for *_, mixture in _RECIPES],
        "cupboard_open",
        step="17a",
        sound="unlock.mp3",
    )


def _scanner(lab, items: Items) -> None:
    view = lab.close_up("s09_p03", Box(420, 258, 310, 404), (660, 860))
    view.draw(
        d.drop_shadow(d.rect(24, 20, 612, 820, d.shaded("#e8ecf4"), 40, stroke=METAL, sw=5)),
        d.rect(54, 50, 552, 500, d.linear(NIGHT, NAVY), 26),
        (d.circle(x, 800, 10, color) for x, color in ((500, d.RED), (536, d.YELLOW), (572, d.GREEN))),
    )
    bed = view.thing(
        "bed",
        d.rect(70, 580, 220, 230, d.linear("#a8d8e8", "#d8f0f8"), 18, stroke=NAVY, sw=5),
        d.put(180, 695, fingerprint("#8fbcd0"), scale=1.2),
        d.rect(100, 610, 160, 170, "none", 10, stroke="#8fbcd0", sw=4, dash=(12, 10)),
    )
    view.draw(d.put(330, 300, d.text(0, 0, "?", 200, "#4f6494")), until="scanning")
    view.thing("card", d.put(180, 695, items.print.art, scale=1.3), after="scanning")
    beam = view.prop("beam", d.rect(70, 584, 220, 14, _SCREEN_GREEN, 7))
    view.act(
        "scanning",
        bed,
        uses=items.print,
        step=21,
        miss={bed: motion.shake(3)},
        miss_sound="wrong.mp3",
        sound="beep.mp3",
        play={beam: motion.slide(0, 210, 0.9)},
    )
    view.draw(
        d.put(330, 290, cast.portrait(people.THIEF, "smile", 170)),
        d.circle(330, 290, 176, "none", stroke=_SCREEN_GREEN, sw=12),
        after="matched",
    )
    view.take(items.report, d.put(470, 680, items.report.art, scale=1.2), after="matched", step="21_1")
    ridges = [
        d.circle(0, 0, 228, NIGHT, stroke="#4f6494", sw=4) + ridge(190, gap, _SCREEN_GREEN, 44)
        for gap in range(4)
    ]
    view.lock(
        Rings((330, 300), [90, 156, 232], ridges, confirm=(460, 680)),
        PRINT_GAPS,
        "matched",
        after="scanning",
        step="21_1a",
        sound="motor.mp3",
    )


def _tray(lab, items: Items) -> None:
    view = lab.close_up("s09_p04", Box(20, 690, 280, 238), (660, 560))
    view.draw(
        d.rect(56, 110, 16, 330, d.rounded(METAL)),
        d.curve("M64 116Q64 60 200 60H300", METAL, 16),
        d.glow(330, 230, 260, d.RED, 0.4),
        d.circle(330, 128, 30, d.ball(d.RED)),
        d.path("M250 124C250 30 410 30 410 124Z", d.shaded(TYRE)),
    )
    tray = view.thing(
        "tray",
        d.polygon([(120, 340), (540, 340), (610, 480), (50, 480)], PAPER, 20, stroke=METAL, sw=5),
        d.polygon([(138, 356), (522, 356), (572, 462), (88, 462)], d.linear("#f0b8b0", "#f8dcd0"), 14),
        d.rect(50, 470, 560, 44, d.shaded("#e4e4ec"), 16),
        d.put(330, 492, items.film.art, scale=0.3),
    )
    film = view.prop("film", d.put(330, 396, items.film.art))
    view.draw(d.put(330, 408, items.film.art, scale=(1, 0.6), opacity=0.25), until="developed")
    view.act(
        "developed",
        tray,
        uses=items.film,
        step="16a",
        miss={tray: motion.shake(3)},
        miss_sound="water.mp3",
        sound="water.mp3",
        play={film: motion.arrive(0, -140).then(motion.stretch(1.3, 0.1, 0.7))},
    )
    view.take(items.photo, d.put(330, 406, items.photo.art, scale=(1.7, 0.85)), after="developed", step=16)


def _bench(lab, items: Items) -> None:
    view = lab.close_up("s09_p02", Box(440, 690, 280, 238), (660, 560))
    mat = view.thing("mat", d.polygon([(110, 400), (550, 400), (620, 510), (40, 510)], d.shaded(d.TEAL), 16))
    view.draw(
        d.put(330, 480, d.tinted(loot_box(), color=NAVY, amount=1), scale=1.9, opacity=0.14),
        until="box_placed",
    )
    area = Box(110, 190, 440, 320)
    lowered = view.prop("lowered", d.put(330, 480, loot_box(), scale=1.9))
    view.act(
        "box_placed",
        area,
        uses=items.box,
        step=27,
        miss={mat: motion.shake(3)},
        miss_sound="knock.mp3",
        sound="thud.mp3",
        play={lowered: motion.arrive(0, -160)},
    )
    shut = view.thing("box", d.put(330, 480, loot_box(), scale=1.9), after="box_placed", until="cracked")
    view.draw(d.put(330, 480, loot_box(opened=True), scale=1.9), after="cracked")
    view.draw(d.put(380, 400, items.picks.art, rotate=130), after="picking", until="cracked")
    view.draw(
        cast.thought(560, 110, d.group(items.picks.art, scale=0.6), 225, 70),
        after="box_placed",
        until="picking",
        shared=False,
        loop=motion.bob(0, -6),
    )
    view.take(
        items.crown,
        d.glow(330, 210, 170) + d.put(330, 200, fittings.crown(), scale=1.6),
        after="cracked",
        step=29,
    )
    game = lock_picking.build(lab.room)
    view.act(
        "picking",
        area,
        uses=items.picks,
        after="box_placed",
        step="29a",
        miss={shut: motion.shake(4)},
        miss_sound="locked.mp3",
        sound="metal.mp3",
        go=game,
    )
    view.link(game, area, after="picking")


def _microscope():
    return d.join(
        d.rect(-44, -14, 88, 14, TYRE, 6),
        d.curve("M24-14C56-50 50-100 6-112", NAVY, 15),
        d.rect(-40, -50, 70, 9, METAL, 3),
        d.put(
            -8,
            -104,
            d.rect(-13, -46, 26, 84, d.rounded(PAPER), 6, stroke=METAL),
            d.rect(-9, -60, 18, 16, TYRE, 3),
            rotate=20,
        ),
    )


def build(room: Room, items: Items) -> None:
    lab = room.scene("s09")
    lab.draw(
        props.wall("#e0f2ee", 960, "tiles", trim="#a4c8c0"),
        props.ceiling(d.WHITE, 100),
        props.floor("#dfe6ee", 960, "tiles", "#a9ccd0"),
        fittings.strip_light(375, 130),
        d.put(362, 420, props.note(84, 110, d.put(0, 6, flask(d.PINK), scale=0.5))),
        d.put(362, 560, props.note(84, 96)),
        d.put(810, 480, props.shelf(120), d.put(0, -40, flask(d.PINK), scale=0.7)),
        d.put(-64, 480, props.shelf(110), d.put(0, -40, flask(d.BLUE), scale=0.7)),
        d.contact_shadow(375, 1070, 560, 30),
        d.rect(-125, 920, 1000, 150, d.shaded("#7fb8c4")),
        (
            props.inset(x, 944, 170, 106, "#7fb8c4") + d.rect(x + 60, 962, 50, 9, METAL, 4)
            for x in range(-90, 800, 190)
        ),
        d.rect(-125, 846, 1000, 66, d.linear("#e8e8f0", d.WHITE)),
        d.rect(-125, 908, 1000, 18, d.shaded("#d4d8e4")),
        d.put(372, 886, _microscope()),
    )
    _cupboard(lab, items)
    _scanner(lab, items)
    _tray(lab, items)
    _bench(lab, items)
    chemist = lab.thing(
        "chemist",
        people.stand(
            600, 1290, people.CHEMIST, "hold", "happy", 0.62, True, d.group(flask(d.GREEN), scale=0.6)
        ),
        shared=False,
    )
    lab.react("greeting", chemist, {chemist: motion.hop(12)}, "glass.mp3")
    # Vudov works here from its opening until the patrol car takes him to the park, and again once he has
    # brought the box back from there.
    magnifier = d.group(props.magnifier(), scale=0.7, at=(6, -30))
    vudov = people.stand(160, 1210, cast.VUDOV, "hold", "determined", 0.62, holding=magnifier)
    lab.draw(vudov, shared=False, after="lab_open", until="driven", who="Vudov")
    back = people.stand(160, 1210, cast.VUDOV, "hold", "happy", 0.62, holding=magnifier)
    lab.draw(back, shared=False, after=items.box.taken, who="Vudov")
    lab.arrow("back", "s05")
