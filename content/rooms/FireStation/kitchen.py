"""The mess kitchen (s02): the fridge, the shopping, the stove under its window, the drain and the crew's photograph."""

from content.roomkit import Box, Digits, Room, grid, motion, row
from content.rooms.FireStation import crew, food, gear, gear_room
from content.rooms.FireStation.gear import CHROME, ENGINE_RED, NAVY, RUBBER
from content.rooms.FireStation.items import PRICES, Items, basket, stove_knob
from content.shared import cast, props
from content.shared import draw as d

# The window's panes, from the one with one drop to the one with six.
PANE_ORDER = [4, 0, 5, 2, 3, 1]
WINDOW_FRAME = "#5fa08c"

_FRIDGE = "#f4f1ea"
_FRIDGE_GOODS = [food.cheese, food.apple, food.milk]
_DROPS = [
    [(0, 0)],
    [(-28, -36), (28, 36)],
    [(-36, -52), (0, 0), (36, 52)],
    grid(0, 0, 2, 2, 70, 90),
    [*grid(0, 0, 2, 2, 84, 116), (0, 0)],
    grid(0, 0, 2, 3, 70, 62),
]
# Where each of `gear_room.OWNERS` stands in the photograph; the dog is last, in front.
_PHOTO_PLACES = [(118, 4), (264, 2), (416, 0), (562, 1), (340, 3)]


def kettle():
    return d.join(
        d.curve("M-48-96C-48-170 48-170 48-96", RUBBER, 13),
        d.path("M60-30L116-98L100-110L50-72Z", d.darker(ENGINE_RED, 0.1)),
        d.path("M-78 0C-92-130 92-130 78 0Z", d.ball(ENGINE_RED)),
        d.ellipse(0, -96, 36, 9, CHROME),
        d.circle(0, -110, 10, RUBBER),
        d.rect(-80, -12, 160, 14, d.shaded(CHROME), 6),
        d.curve("M-56-40Q-52-68-32-78", d.WHITE, 7, opacity=0.6),
    )


def _fridge(kitchen, items: Items) -> None:
    view = kitchen.close_up("s02_p01", Box(5, 420, 231, 280), tap=Box(20, 430, 200, 290))
    view.draw(
        d.contact_shadow(330, 1370, 340, 40),
        d.rect(44, 30, 572, 1340, d.rounded(_FRIDGE, 0.12), (70, 70, 24, 24)),
        d.rect(64, 790, 532, 550, d.shaded(_FRIDGE, 0.05), 22, stroke="#d6d0c8", sw=4),
        d.rect(540, 820, 24, 170, d.rounded(CHROME, 0.3), 12),
        d.rect(80, 70, 500, 680, d.linear("#a9d4e6", "#e8f6fa"), (46, 46, 16, 16)),
        (d.rect(80, y, 500, 14, d.WHITE, 5) for y in (290, 510)),
        d.put(160, 668, food.milk(), scale=1.7),
        d.put(320, 700, food.apple(), scale=1.2),
        d.put(470, 694, food.cheese(), scale=1.5),
        d.put(510, 510, food.jar(d.ORANGE), scale=2),
        d.ellipse(270, 500, 150, 16, d.WHITE, stroke="#a9c4d6"),
        d.put(330, -4, props.cactus(ENGINE_RED), scale=1.5),
        d.put(130, 30, food.jar(d.YELLOW), scale=2.4),
    )
    view.take(
        items.frozen_fish, d.put(330, 204, items.frozen_fish.art, scale=1.35), after="fridge_open", step="32a"
    )
    view.take(items.sausage, d.put(270, 440, food.sausage(), scale=1.35), after="fridge_open", step=2)
    centres = row(320, 480, 3, 140)
    view.thing(
        "door",
        d.rect(64, 52, 532, 716, d.shaded(_FRIDGE, 0.05), (54, 54, 22, 22), stroke="#d6d0c8", sw=4),
        d.rect(548, 540, 24, 190, d.rounded(CHROME, 0.3), 12),
        d.put(320, 180, props.note(170, 150, d.put(0, 12, basket(), scale=1.2)), rotate=-4),
        (d.put(x, 352, d.drop_shadow(good(), dy=3, blur=2)) for (x, _), good in zip(centres, _FRIDGE_GOODS)),
        until="fridge_open",
    )
    view.draw(
        d.polygon(
            [(66, 52), (-10, 10), (-10, 810), (66, 768)], d.shaded(_FRIDGE), 14, stroke="#d6d0c8", sw=4
        ),
        after="fridge_open",
    )
    view.lock(
        Digits(centres, (100, 124), [d.TEAL], confirm=(320, 630)),
        "".join(str(PRICES[good]) for good in _FRIDGE_GOODS),
        "fridge_open",
        takes=items.receipt,
        step="2a",
        sound="door.mp3",
    )


def _window(kitchen) -> None:
    view = kitchen.close_up("s02_p05", Box(245, 280, 290, 250), (660, 570))
    centres = grid(330, 272, 3, 2, 184, 226)
    glass = d.rect(54, 46, 552, 452, d.WHITE)
    view.draw(
        d.drop_shadow(d.rect(28, 20, 604, 504, d.shaded(WINDOW_FRAME), 16)),
        d.clip(glass, d.put(330, 272, props.daylight(552, 452))),
    )
    marks = (
        d.put(*centres[pane], (d.drop(x, y, 24, "#5fa4d4") for x, y in drops))
        for pane, drops in zip(PANE_ORDER, _DROPS)
    )
    view.thing(
        "mist",
        d.rect(54, 46, 552, 452, d.linear(("#f4f8fa", 0.88), ("#ffffff", 0.96))),
        marks,
        after="stove_on",
    )
    view.draw(
        d.curve("M238 40V504M422 40V504M48 272H612", WINDOW_FRAME, 16, cap="butt"),
        d.drop_shadow(d.rect(8, 512, 644, 34, d.shaded(WINDOW_FRAME, 0.2), 10)),
    )


def _stove(kitchen, items: Items) -> None:
    view = kitchen.close_up("s02_p03", Box(245, 560, 290, 352), tap=Box(255, 580, 270, 300))
    view.draw(
        d.contact_shadow(330, 770, 330, 28),
        d.rect(36, 330, 588, 436, d.shaded(NAVY, 0.18), 16),
        d.polygon([(66, 256), (594, 256), (632, 336), (28, 336)], d.shaded(CHROME), 10),
        (d.ellipse(x, 296, 100, 24, RUBBER) for x in (190, 460)),
        d.rect(36, 336, 588, 116, d.shaded(d.lighter(NAVY, 0.15))),
        (d.put(x, 394, stove_knob(), scale=0.76) for x in (400, 520)),
        d.circle(190, 394, 40, d.darker(NAVY, 0.3), stroke=d.CREAM, sw=3, dash=(8, 8)),
        d.square(190, 394, 11, CHROME),
        d.flame(106, 394, 24, d.ORANGE),
        d.rect(96, 530, 468, 190, d.linear("#2f2c44", "#6a5058"), 22, stroke=CHROME, sw=8),
        d.curve("M170 690L260 556M220 690L290 586", d.WHITE, 12, opacity=0.14),
        d.line(100, 488, 560, 488, CHROME, 16),
        d.rect(410, 476, 110, 160, d.CREAM, 8),
        d.curve("M410 596H520M410 612H520", ENGINE_RED, 7, cap="butt"),
    )
    view.draw(d.put(190, 394, stove_knob(), scale=0.76, rotate=90), after="stove_on")
    view.draw(
        (
            d.flame(x + dx, 292, 17, d.linear("#8fd0ff", d.BLUE))
            for x in (190, 460)
            for dx in range(-72, 73, 36)
        ),
        after="stove_on",
        loop=motion.flicker(0.6, 0.6),
    )
    pot = view.thing("kettle", d.put(190, 278, kettle(), scale=1.1))
    view.draw(
        (
            d.cloud(x, y, r, d.WHITE, opacity=0.85)
            for x, y, r in ((322, 130, 26), (350, 76, 40), (316, 10, 52))
        ),
        after="stove_on",
        loop=motion.drift(10, -70, 2),
    )
    pan = view.thing(
        "pan",
        d.line(550, 240, 640, 206, RUBBER, 20),
        d.path("M356 236Q362 282 410 282H510Q558 282 564 236Z", d.rounded("#6c7490")),
        d.ellipse(460, 236, 104, 26, RUBBER, stroke="#9aa2ba", sw=7),
    )
    knob = view.prop("knob", d.put(190, 394, stove_knob(), scale=0.76))
    view.act(
        "stove_on",
        Box(70, 330, 220, 130),
        uses=items.knob,
        step=11,
        miss={pot: motion.wiggle(2)},
        miss_sound="click.mp3",
        play={knob: motion.arrive(0, 80, 0.3).then(motion.turn(90)), pot: motion.wiggle(3, 0.6).delayed(0.7)},
        sound="kettle.mp3",
    )
    pan_area = Box(350, 150, 250, 150)
    ice = view.prop("ice", d.put(460, 190, items.frozen_fish.art, scale=0.85), pivot=(460, 240))
    view.take(
        items.fish,
        d.put(460, 222, food.grilled_fish(), scale=(1.2, 0.9)),
        after="fish_fried",
        area=pan_area,
        step=32,
    )
    view.act(
        "fish_fried",
        pan_area,
        uses=items.frozen_fish,
        needs="stove_on",
        step="32b",
        miss={pan: motion.wiggle(2)},
        miss_sound="metal.mp3",
        sound="spray.mp3",
        play={ice: motion.arrive(0, -100, 0.3).then(motion.stretch(1.05, 0.4, 0.9))},
    )


def _crew_member(x, owner):
    person, color, badge = gear_room.OWNERS[owner]
    hat = gear.worn_helmet(color, badge)
    if not person:
        return d.put(
            x,
            376,
            d.ellipse(0, 130, 76, 90, d.WHITE),
            d.curve("M-50 84Q0 110 50 84", ENGINE_RED, 16),
            gear_room.owner_head(None, hat),
            scale=0.56,
        )
    return d.put(x, 560, cast.figure(crew.in_turnout(person).dressed(hat=hat), "stand", "happy"), scale=0.68)


def _photograph(kitchen, items: Items) -> None:
    view = kitchen.close_up("s02_p04", Box(545, 285, 200, 150), (680, 510))
    paper = d.rect(44, 50, 592, 410, d.linear("#a8dcf2", "#eef8f0"))
    view.thing(
        "crew",
        d.drop_shadow(d.rect(18, 24, 644, 462, d.shaded(d.WOOD), 14)),
        paper,
        d.clip(
            paper,
            d.rect(44, 330, 592, 130, gear.BRICK),
            (_crew_member(x, owner) for x, owner in _PHOTO_PLACES),
        ),
    )
    grime = view.thing(
        "soot",
        d.clip(
            paper,
            gear.soot(50, 130, 580, 240, 4),
            d.blurred((d.cloud(x, 130, 90, "#5d5662") for x in (150, 330, 520)), blur=10),
        ),
        until="photo_clean",
    )
    sponge = view.prop("sponge", d.put(140, 160, items.sponge.art, scale=1.2))
    view.act(
        "photo_clean",
        Box(44, 50, 592, 410),
        uses=items.sponge,
        step=17,
        miss={grime: motion.shake(2)},
        miss_sound="knock.mp3",
        sound="water.mp3",
        play={
            sponge: motion.through(
                "shift", [(0, 0), (80, 170), (160, 0), (240, 170), (320, 0), (400, 170)], 1.2
            )
        },
    )


def _shopping(kitchen, items: Items) -> None:
    kitchen.draw(d.put(215, 1150, props.table(330, 170, d.WOOD, "#f0958a")))
    view = kitchen.close_up("s02_p02", Box(70, 790, 260, 240), (660, 610), tap=Box(80, 820, 250, 200))
    paper = "#dcb47c"
    view.draw(
        d.contact_shadow(230, 524, 170),
        d.put(
            170,
            190,
            d.rect(-30, -120, 60, 240, d.rounded("#e8b468"), 30),
            d.repeat(d.line(-14, -76, 14, -90, d.CREAM, 7), 3, dy=40),
            rotate=-12,
        ),
        d.put(
            250,
            200,
            d.rect(-14, -40, 28, 140, "#e4f2cc"),
            (d.leaf(x, -60, 36, d.GREEN, rotate=angle) for x, angle in ((-14, -60), (20, -20))),
            rotate=6,
        ),
        d.contact_shadow(500, 524, 100),
        d.put(470, 480, food.apple(), scale=1.1),
        d.put(546, 492, food.apple(), scale=0.95),
    )
    view.take(
        items.receipt, d.put(318, 220, items.receipt.art, rotate=10), step=1, area=Box(230, 100, 190, 220)
    )
    view.draw(
        d.path("M104 264" + "l16-14l16 14" * 8 + "L368 524H96Z", d.shaded(paper)),
        d.path("M326 264L332 524H368L360 264Z", d.darker(paper, 0.1)),
        d.circle(216, 400, 70, d.CREAM),
        d.put(216, 400, basket(), scale=1.2),
    )


def _drain(kitchen, items: Items) -> None:
    kitchen.draw(
        d.ellipse(500, 1120, 70, 32, d.shaded(CHROME), stroke=d.darker(CHROME, 0.3)),
        d.ellipse(500, 1120, 57, 24, "#2f2c44"),
    )
    kitchen.draw(d.put(504, 1124, stove_knob(), scale=(0.4, 0.3)), until=items.knob.taken)
    kitchen.draw(d.curve("M464 1104V1136M488 1097V1143M512 1097V1143M536 1104V1136", CHROME, 6))
    kitchen.draw(d.sparkle(526, 1104, 16, d.WHITE), until=items.knob.taken, loop=motion.flicker(0, 1.6))
    view = kitchen.room.pop_up("s02_p06", (620, 620))
    kitchen.link(view, Box(420, 1070, 160, 100))
    view.draw(
        d.group(d.rect(0, 0, 310, 310, props.wallpaper("#e6d2b0", "tiles")), scale=2),
        d.circle(310, 310, 250, d.shaded(CHROME), stroke=d.darker(CHROME, 0.3), sw=5),
        d.circle(310, 310, 214, d.radial("#4a5a78", "#232034")),
        d.arc(310, 330, 110, 120, 220, gear.WATER, 5, opacity=0.4),
    )
    knob = view.thing("knob", d.put(310, 330, stove_knob(), scale=0.95, rotate=30), until=items.knob.taken)
    view.draw(
        d.clip(
            d.circle(310, 310, 220, d.WHITE),
            (d.rect(x - 13, 80, 26, 460, d.rounded(CHROME, 0.3)) for x in (150, 244, 376, 470)),
        ),
        d.around(d.put(0, -232, props.screw(11)), 6, 310, 310),
        d.vignette(0, 0, 620, 620),
    )
    magnet = view.prop(
        "magnet",
        d.line(310, -140, 310, 180, d.INK, 4),
        d.put(310, 226, props.magnet(), rotate=180, scale=0.75),
    )
    view.act(
        "knob_fished",
        Box(110, 110, 400, 400),
        uses=items.magnet,
        gives=items.knob,
        step=10,
        miss={knob: motion.wiggle(8)},
        miss_sound="metal.mp3",
        sound="metal.mp3",
        play={
            magnet: motion.arrive(0, -260, 0.6).then(motion.slide(0, -220, 0.6)),
            knob: motion.slide(0, -220, 0.6).delayed(0.6),
        },
    )


def _cook(kitchen, items: Items) -> None:
    toque = d.join(
        (d.circle(x, y, 46, d.ball(d.WHITE, 0.06)) for x, y in ((-52, -146), (52, -146), (0, -168))),
        d.rect(-72, -130, 144, 56, d.rounded(d.WHITE, 0.08), 10),
    )
    apron = d.path(
        "M-42-330H42L50-260Q84-240 80-130Q0-110-80-130Q-84-240-50-260Z", d.shaded(d.WHITE, 0.06)
    ) + d.flame(0, -216, 30, ENGINE_RED)

    def cook(name, pose, mood, **when):
        figure = cast.figure(crew.COOK.dressed(hat=toque), pose, mood)
        return kitchen.thing(
            name, d.put(640, 1040, figure, apron, scale=0.72, flip=True), shared=False, **when
        )

    puzzled = cook("cook", "shrug", "worried", until="stove_on")
    glad = cook("glad_cook", "wave", "laugh", after="stove_on")
    kitchen.draw(
        cast.thought(590, 520, d.group(stove_knob(), scale=0.62), 160, 50),
        until="stove_on",
        shared=False,
        loop=motion.bob(0, -6),
    )
    kitchen.draw(
        cast.thought(590, 520, d.put(-4, 0, food.mug(), scale=0.6), 160, 50),
        after="stove_on",
        until="cocoa_made",
        shared=False,
        loop=motion.bob(0, -6),
    )
    area = Box(560, 600, 160, 430)
    kitchen.react("sigh", area, {puzzled: motion.wiggle(2)}, "wrong.mp3", until="stove_on")
    kitchen.react("chuckle", area, {glad: motion.hop(12)}, "pop.mp3", after="cocoa_made")
    cup = kitchen.prop("cup", d.put(530, 740, items.cocoa.art, scale=0.6))
    kitchen.act(
        "cocoa_made",
        area,
        uses=items.mug,
        gives=items.cocoa,
        after="stove_on",
        step=13,
        miss={glad: motion.hop(12)},
        miss_sound="pop.mp3",
        play={cup: motion.pop_in().then(motion.bob(0, -10, 0.6))},
        sound="water.mp3",
    )


def build(room: Room, items: Items) -> None:
    kitchen = room.scene("s02")
    kitchen.draw(
        props.wall("#fbe6ae", 880, "stripes"),
        d.group(d.rect(-250, 1120, 2000, 570, props.wallpaper("#a9d6c4", "tiles")), scale=0.5),
        d.rect(-125, 552, 1000, 12, d.shaded(WINDOW_FRAME)),
        props.ceiling(y=100),
        props.floor("#e6d2b0", 880, "tiles", "#c98f78"),
        d.put(670, 900, props.cupboard(270, 215, WINDOW_FRAME)),
        d.put(776, 694, props.plant(height=150), scale=0.8),
        d.put(-66, 480, props.shelf(110), d.put(-22, 0, food.jar(d.RED)), d.put(24, 0, food.jar(d.GREEN))),
        d.put(390, 216, props.pendant_lamp(ENGINE_RED, cord=480), scale=0.8),
        d.put(-70, 1120, props.stool(seat=WINDOW_FRAME)),
    )
    _window(kitchen)
    _photograph(kitchen, items)
    _fridge(kitchen, items)
    _stove(kitchen, items)
    _shopping(kitchen, items)
    _drain(kitchen, items)
    _cook(kitchen, items)
