"""The front desk (s00): the sergeant, his note pad, the donut machine, the monitor, lost property and the witness."""

from content.roomkit import Box, Dials, Room, grid, motion, row
from content.rooms.Police2022 import fittings, people
from content.rooms.Police2022.fittings import METAL, NAVY, NIGHT, PAPER, TYRE, UNIFORM
from content.rooms.Police2022.items import Items, donut, glasses
from content.shared import cast, props
from content.shared import draw as d

# The bay that hides under the van. The camera sees the numbers upside down.
VAN_BAY = 87
# In quarter turns from the top.
_NOTE_ARROWS = [1, 2, 3, 1]


def _pointer(color):
    return d.polygon([(0, -44), (34, -4), (13, -4), (13, 40), (-13, 40), (-13, -4), (-34, -4)], color, 4)


def _umbrella(color):
    return d.path("M-44 0A44 44 0 0 1 44 0q-15-12-29 0q-15-12-30 0q-14-12-29 0Z", color) + d.curve(
        "M0-6V34q0 14-14 10", color, 6
    )


def _donut_machine(hall, items: Items) -> None:
    view = hall.close_up("s00_p01", Box(10, 510, 230, 430), (460, 860), tap=Box(25, 530, 200, 390))
    view.draw(
        d.contact_shadow(230, 836, 240, 24),
        d.rect(30, 30, 400, 810, d.rounded("#f4a0b0", 0.12), (50, 50, 14, 14)),
        d.put(230, 108, donut("#8a5c44")),
        d.mirrored(d.sparkle(340, 108, 26, d.WHITE), x=230),
        d.rect(62, 184, 336, 300, d.linear("#fff4e0", "#f6dcc0"), 18, stroke=d.WHITE, sw=8),
        (d.rect(66, y, 328, 10, METAL) for y in (318, 462)),
        (
            d.put(x, y, donut(icing), scale=0.82)
            for (x, y), icing in zip(
                grid(230, 344, 3, 2, 106, 144), [d.PINK, d.CREAM, "#8a5c44", d.TEAL, d.YELLOW, d.PURPLE]
            )
        ),
        d.rect(90, 650, 280, 150, d.linear(NIGHT, "#5a5478"), 22, stroke=d.WHITE, sw=8),
    )
    slot = view.thing(
        "slot",
        fittings.label(
            230,
            566,
            280,
            104,
            d.put(-80, 0, props.coin(), scale=0.66),
            d.put(0, 0, _pointer(NAVY), rotate=90, scale=0.5),
            d.circle(80, 0, 38, d.ball(METAL)),
            d.rect(74, -26, 12, 52, TYRE, 5),
        ),
    )
    coin = view.prop("coin", d.put(310, 566, props.coin(), scale=0.6))
    view.act(
        "paid",
        slot,
        uses=items.coin,
        step="2a",
        miss={slot: motion.shake(3)},
        sound="coin.mp3",
        play={coin: motion.arrive(0, 90, 0.3).then(motion.stretch(0.1, 1))},
    )
    view.take(items.donut, d.put(230, 732, donut()), after="paid", step=2)


def _monitor(hall) -> None:
    view = hall.close_up("s00_p02", Box(235, 262, 280, 198), (680, 480))
    bays = row(340, 330, 6, 96)
    numbers = range(VAN_BAY + 4, VAN_BAY - 2, -1)
    van = d.join(
        d.rect(-38, -190, 76, 232, d.rounded("#c9a0dc"), 18),
        d.rect(-28, -160, 56, 34, fittings.GLASS, 8),
        d.rect(-26, -108, 52, 132, d.lighter("#c9a0dc"), 8),
    )
    view.draw(d.rect(310, -60, 60, 90, d.rounded(METAL)))
    view.thing(
        "screen",
        d.drop_shadow(d.rect(14, 20, 652, 440, d.shaded(TYRE), 26)),
        d.rect(40, 46, 600, 376, d.linear("#7c88a0", "#5f6a84"), 10),
        d.curve("".join(f"M{52 + 96 * index} 130V396" for index in range(7)) + "M52 396H628", d.WHITE, 5),
        (
            d.put(x, y, van if number == VAN_BAY else d.group(d.text(0, 0, number, 62, d.WHITE), rotate=180))
            for (x, y), number in zip(bays, numbers)
        ),
        # The way in, painted for the driver, tells which way up to read.
        d.put(
            330, 86, d.text(0, 0, "P", 52, d.YELLOW), d.put(64, 0, _pointer(d.YELLOW), scale=0.55), rotate=180
        ),
    )
    view.draw(d.circle(76, 80, 12, d.RED), loop=motion.flicker(0, 1.4))


def _lost_property(hall, items: Items) -> None:
    view = hall.close_up("s00_p03", Box(525, 330, 218, 238), (660, 720))
    color = "#f0c060"
    centres = row(335, 410, 4, 126)
    fittings.locker(
        view,
        (44, 30, 590, 660),
        color,
        "lost_open",
        fittings.label(
            335,
            170,
            400,
            150,
            d.put(-120, 0, _umbrella(d.RED)),
            d.text(0, 0, "?", 90, NAVY),
            d.put(116, 6, glasses(), scale=0.6),
        ),
        (d.circle(x, y, 58, PAPER, stroke=d.darker(color, 0.3), sw=4) for x, y in centres),
    )
    view.draw(
        d.rect(66, 330, 546, 18, d.darker(color, 0.28)),
        d.put(200, 240, _umbrella(d.RED), scale=1.9, rotate=-14),
        d.put(460, 330, props.book_pile(), scale=1.5),
        after="lost_open",
    )
    view.take(items.glasses, d.put(340, 560, glasses(), scale=1.8), after="lost_open", step=6)
    view.lock(
        Dials(centres, [_pointer(NAVY)] * 4, size=(116, 116), confirm=(335, 570)),
        _NOTE_ARROWS,
        "lost_open",
        step="6a",
        sound="unlock.mp3",
    )


def _note_pad(hall, items: Items) -> None:
    hall.draw(
        d.polygon([(272, 742), (346, 742), (340, 680), (280, 680)], PAPER, 4, stroke="#b8aca4"),
        d.rect(284, 674, 52, 10, d.RED, 4),
        d.put(310, 714, _umbrella("#d0c4bc"), scale=0.36),
    )
    view = hall.room.pop_up("s00_p04", (660, 660))
    hall.link(view, Box(258, 660, 104, 96))
    arrows = d.join(
        d.put(x, y, _pointer(d.WHITE), rotate=90 * turns)
        for (x, y), turns in zip(row(330, 410, 4, 112), _NOTE_ARROWS)
    )
    view.draw(
        d.rect(0, 0, 660, 660, props.wallpaper("#d9b48c", "boards")),
        d.drop_shadow(d.rect(60, 70, 540, 530, PAPER, 12)),
        d.path("M60 110H600V150" + "l-27 16l-27-16" * 10 + "Z", "#efe6d8"),
        d.rect(60, 62, 540, 52, d.shaded(d.RED), 12),
        d.put(330, 240, _umbrella("#d0c4bc")),
    )
    dents = view.thing(
        "dents",
        d.curve(
            "M130 400l30 14M226 386l10 40M270 420l18-20M370 400l30 20M470 396l40 10M500 430l14-10",
            "#e2d8cc",
            6,
        ),
        until="rubbed",
    )
    shading = d.curve("M92 480" + "l14-140l10 140" * 20, "#6f6c80", 22, opacity=0.92)
    view.thing("rubbing", shading, arrows, after="rubbed")
    pencil = view.prop("pencil", d.put(150, 320, props.pencil(), rotate=-150, scale=1.6))
    view.act(
        "rubbed",
        Box(80, 320, 500, 190),
        uses=items.pencil,
        step=5,
        miss={dents: motion.shake(3)},
        miss_sound="paper.mp3",
        sound="paper.mp3",
        play={
            pencil: motion.through(
                "shift", [(0, 0), (90, 70), (170, -20), (260, 70), (340, -20), (420, 60)], 1
            )
        },
    )


def _desk(hall, items: Items) -> None:
    hungry = hall.thing(
        "sergeant", people.stand(440, 930, people.SERGEANT, "think", "worried", 0.74), until="fed"
    )
    glad = hall.thing(
        "glad_sergeant",
        people.stand(440, 930, people.SERGEANT, "hold", "laugh", 0.74, holding=d.group(donut(), scale=0.7)),
        after="fed",
    )
    hall.draw(
        cast.thought(306, 546, d.group(donut(), scale=0.62), 100, 50), until="fed", loop=motion.bob(0, -6)
    )
    hall.draw(
        d.contact_shadow(420, 956, 210),
        d.rect(262, 756, 316, 200, d.shaded(UNIFORM), (0, 0, 8, 8)),
        d.rect(
            262,
            850,
            316,
            36,
            d.pattern(
                36,
                36,
                d.rect(0, 0, 36, 36, d.WHITE),
                d.rect(0, 0, 18, 18, NAVY),
                d.rect(18, 18, 18, 18, NAVY),
            ),
        ),
        d.put(420, 858, fittings.crest(52)),
        d.rect(248, 738, 344, 26, d.shaded(d.WOOD), 10),
        d.put(552, 738, d.path("M-24 0A24 24 0 0 1 24 0Z", d.ball(d.GOLD)), d.circle(0, -27, 5, d.GOLD)),
    )
    area = Box(370, 520, 150, 220)
    hall.act(
        "fed",
        area,
        uses=items.donut,
        gives=items.desk_key,
        step=3,
        miss={hungry: motion.wiggle(1.5)},
        miss_sound="wrong.mp3",
        play={hungry: motion.hop(14)},
        sound="chime.mp3",
    )
    hall.react("munch", area, {glad: motion.hop(10)}, "pop.mp3", after="fed")


def _witness(hall, items: Items) -> None:
    hall.draw(
        d.contact_shadow(580, 1106, 170),
        d.rect(450, 940, 280, 56, d.shaded(d.TEAL), 14),
        (d.rect(x, 990, 14, 116, d.rounded(METAL), 5) for x in (466, 700)),
        d.rect(440, 1014, 300, 26, d.shaded(d.TEAL, 0.2), 12),
    )
    squinting = hall.thing(
        "witness",
        people.stand(620, 1016, cast.GRANNY.dressed(glasses=False), "sit", "worried", 0.62),
        until="seeing",
    )
    hall.thing("glad_witness", people.stand(620, 1016, cast.GRANNY, "sit", "happy", 0.62), after="seeing")
    hall.draw(
        cast.thought(672, 672, d.group(glasses(), scale=0.42), 205, 52),
        until="seeing",
        loop=motion.bob(0, -6),
    )
    hall.draw(
        cast.thought(672, 672, d.put(0, 4, _head_outline(), scale=0.36), 205, 52),
        after="seeing",
        loop=motion.bob(0, -6),
    )
    area = Box(550, 620, 180, 470)
    hall.act(
        "seeing",
        area,
        uses=items.glasses,
        step=7,
        miss={squinting: motion.wiggle(2)},
        miss_sound="wrong.mp3",
        sound="chime.mp3",
        play={squinting: motion.hop(12)},
        go="s00_p05",
    )
    hall.link(_statement(hall.room), area, after="seeing")
    hall.take(
        items.coin, d.put(520, 1112, props.coin(), scale=(0.5, 0.4)), area=Box(474, 1066, 92, 88), step=1
    )
    hall.draw(d.sparkle(544, 1094, 15, d.WHITE), until=items.coin.taken, loop=motion.flicker(0, 1.6))


def _head_outline():
    return d.ellipse(0, 0, 78, 94, "#c9d0e4") + d.text(0, 0, "?", 130, NAVY)


def _statement(room: Room):
    """What the witness is sure that the thief did not wear."""
    view = room.pop_up("s00_p05", (680, 860))
    cross = d.curve("M-22-22L22 22M22-22L-22 22", d.WHITE, 18) + d.curve(
        "M-22-22L22 22M22-22L-22 22", "#e04848", 10
    )
    ruled_out = [
        option
        for options, worn in zip(people.FEATURES, people.THIEF_FEATURES)
        for option in options
        if option is not options[worn]
    ]
    view.draw(
        d.rect(0, 0, 680, 860, props.wallpaper("#cfe2f0", "stripes")),
        d.put(140, 750, cast.portrait(cast.GRANNY, "cross", 92)),
        d.circle(260, 720, 16, d.WHITE),
        d.circle(300, 686, 24, d.WHITE),
        d.put(540, 760, _head_outline(), scale=0.8),
    )
    view.thing(
        "memory",
        d.drop_shadow(d.rect(24, 50, 632, 600, d.WHITE, 70)),
        (
            d.put(
                x,
                y,
                d.rect(-94, -78, 188, 156, people.SKIN, 30),
                d.group(option, scale=0.72),
                d.put(68, 56, cross),
            )
            for (x, y), option in zip(grid(340, 348, 3, 3, 200, 186), ruled_out)
        ),
    )
    return view


def build(room: Room, items: Items) -> None:
    hall = room.scene("s00")
    hall.draw(
        props.wall("#cfe2f0", 900, "stripes", panelling="#8fb4dc"),
        props.ceiling(y=100),
        props.floor("#e8e4dc", 900, "tiles", "#b4c4dc"),
        fittings.strip_light(375, 130),
        d.put(120, 380, props.clock(66, NAVY, (9, 0))),
        d.put(-70, 920, props.plant(UNIFORM, height=300)),
        d.put(812, 470, props.frame(90, 120, fittings.crest(40), d.WOOD)),
        d.put(300, 1130, props.round_rug(UNIFORM, 360)),
    )
    _monitor(hall)
    _lost_property(hall, items)
    _donut_machine(hall, items)
    _desk(hall, items)
    _note_pad(hall, items)
    _witness(hall, items)
    # Vudov goes to the laboratory as soon as it opens.
    here = {"until": "lab_open"}
    vudov = hall.thing(
        "vudov",
        people.stand(290, 1160, cast.VUDOV, "point", "determined", 0.62),
        shared=False,
        who="Vudov",
        **here,
    )
    hall.react("greeting", vudov, {vudov: motion.hop()}, "pop.mp3", **here)
