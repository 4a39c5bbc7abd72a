"""The hall (s05): the roller door, the stairs, the foot of the pole, the dog's basket and the crest chest."""

from content.roomkit import Box, Room, Sequence, Swap, grid, motion
from content.rooms.FireStation import bay, crew, food, gear, kitchen
from content.rooms.FireStation.gear import BRASS, CHROME, ENGINE_RED, NAVY
from content.rooms.FireStation.items import Items
from content.shared import cast, props
from content.shared import draw as d

# The part of the crest that each tile starts out showing.
_SHUFFLE = [4, 2, 3, 5, 0, 1]
_TILE = 150
_DOOR_PAINT = "#6f9aa8"
_DOORWAY = Box(300, 440, 320, 430)


def _roller_door(hall) -> None:
    opening = d.rect(*_DOORWAY, d.WHITE)
    outside = d.join(
        d.put(460, 620, props.daylight(320, 360)),
        d.rect(300, 720, 320, 60, gear.BRICK),
        d.rect(300, 780, 320, 90, "#ddd0bc"),
        d.rect(330, 540, 90, 250, d.shaded("#f0d9b0")),
        d.polygon([(320, 544), (375, 500), (430, 544)], ENGINE_RED, 4),
        (d.rect(x - 9, y - 13, 18, 26, NAVY, 4) for x, y in grid(375, 645, 3, 4, 26, 44)),
        d.rect(566, 640, 22, 150, "#9a6c4c"),
        d.cloud(572, 610, 76, "#7fbf78"),
    )
    hall.draw(
        d.drop_shadow(d.rect(280, 420, 360, 450, d.shaded(d.CREAM), (16, 16, 0, 0))),
        d.clip(opening, outside),
        gear.hazard_band(280, 730, 20, 140),
        gear.hazard_band(620, 730, 20, 140),
    )
    hall.thing("crest", d.put(460, 338, d.drop_shadow(gear.crest()), scale=0.44))
    hall.draw(
        d.polygon(
            [(300, 870), (620, 870), (720, 1060), (240, 1060)], d.linear(("#fff6c8", 0.6), ("#fff6c8", 0))
        ),
        after="door_up",
    )
    panes = (
        d.rect(x - 38, 560, 76, 52, d.linear("#a8dcf2", "#e4f6fa"), 12, stroke=d.CREAM, sw=5)
        for x in (360, 460, 560)
    )
    door = hall.thing(
        "shutter",
        gear.shutter(*_DOORWAY, ENGINE_RED, 43),
        panes,
        d.rect(425, 826, 70, 12, CHROME, 6),
        until="door_up",
        pivot=(460, 440),
    )
    hall.draw(d.rect(290, 424, 340, 44, d.rounded(d.darker(ENGINE_RED, 0.1), angle=90), 12))
    hall.locked(door)
    hall.link("s04", _DOORWAY, after="door_up", sound="leftright.mp3")
    hall.draw(
        d.put(460, 800, d.arrow(0, 0, 30, d.WHITE, stroke=ENGINE_RED, sw=4)),
        after="door_up",
        shared=False,
        loop=motion.bob(0, -12, 1.4),
    )

    view = hall.close_up("s05_p01", Box(606, 560, 150, 170), (660, 748), tap=Box(640, 560, 108, 170))
    view.draw(
        gear.tube("M394 120V-420Q394-500 314-500H110", CHROME, 26),
        d.drop_shadow(d.rect(170, 90, 450, 570, d.shaded(d.YELLOW), 36)),
        d.put(330, 226, kitchen.kettle(), scale=0.62),
        d.rect(196, 280, 398, 340, d.shaded(kitchen.WINDOW_FRAME), 18),
    )
    for color, when in ((ENGINE_RED, {"until": "door_up"}), (d.GREEN, {"after": "door_up"})):
        view.draw(d.circle(510, 186, 36, d.ball(color, 0.3), stroke=d.CREAM, sw=8), **when)
    pane = d.rect(-56, -72, 112, 144, d.linear("#8fcbea", "#dff3f8"), 10) + d.curve(
        "M-36 0L6-52M-30 30L30-44", d.WHITE, 9, opacity=0.55
    )
    view.lock(
        Sequence(grid(395, 450, 3, 2, 124, 158), [pane] * 6, (116, 148), once=True),
        kitchen.PANE_ORDER,
        "door_up",
        stays=True,
        step=15,
        sound="motor.mp3",
        close=True,
    )


def _stairs(hall, items: Items) -> None:
    flight = "M-90 0" + "v-40h30" * 7
    steps = d.join(
        d.path(flight + "V0Z", d.shaded(d.WOOD, 0.2)),
        d.curve(flight, d.darker(d.WOOD, 0.3), 6),
        (
            d.line(
                -75 + 30 * index,
                -44 - 40 * index,
                -75 + 30 * index,
                -150 - 40 * index,
                d.darker(d.WOOD, 0.1),
                5,
            )
            for index in range(6)
        ),
        d.line(-90, -130, 90, -370, ENGINE_RED, 10),
    )
    sign = d.put(
        112,
        372,
        d.drop_shadow(d.rect(-44, -32, 88, 64, d.GREEN, 10)),
        d.curve("M-30 20h15v-13h15v-13h15v-13h15", d.WHITE, 6),
    )
    hall.draw(sign, d.put(112, 870, props.door(_DOOR_PAINT, 164, 410, True, steps)))
    leaf = hall.thing(
        "stair_door",
        d.put(112, 870, props.door(_DOOR_PAINT, 164, 410)),
        d.circle(112, 560, 36, d.CREAM),
        d.flame(112, 560, 25, ENGINE_RED),
        until="stairs_open",
    )
    key = hall.prop("key", d.put(172, 730, items.key.art, scale=0.45, rotate=220), pivot=(166, 714))
    hall.act(
        "stairs_open",
        Box(30, 460, 164, 400),
        uses=items.key,
        step=6,
        miss={leaf: motion.shake(3)},
        play={key: motion.turn(90, 0.5)},
        sound=["unlock.mp3", "door.mp3"],
    )
    hall.link("s03", Box(30, 460, 164, 400), after="stairs_open", sound="leftright.mp3")


def _bell(hall) -> None:
    hall.draw(d.drop_shadow(d.rect(664, 262, 56, 20, d.shaded(NAVY), 6)))
    bell = hall.thing(
        "bell",
        d.line(692, 280, 692, 400, d.CREAM, 5),
        d.circle(692, 404, 9, ENGINE_RED),
        d.circle(692, 360, 10, d.darker(BRASS)),
        d.path("M692 286C724 286 716 334 734 356H650C668 334 660 286 692 286Z", d.rounded(BRASS, 0.35)),
        pivot=(692, 276),
    )
    hall.react("ring", bell, {bell: motion.wiggle(14, 0.6)}, "bell.mp3")


def _basket(hall, items: Items) -> None:
    view = hall.close_up("s05_p02", Box(80, 860, 300, 280), (660, 616), tap=Box(110, 900, 260, 220))
    wicker = "#cf9f62"
    view.draw(
        d.contact_shadow(330, 556, 300, 44),
        d.ellipse(330, 470, 256, 70, d.darker(wicker, 0.2)),
        d.ellipse(330, 484, 232, 58, d.shaded("#f3c9bc")),
    )
    blanket = d.path("M230 500C210 330 340 320 430 336S560 420 548 500Z", d.shaded(d.BLUE))
    sleeper = view.thing(
        "sleeper",
        d.put(400, 496, items.crooked_key.art, rotate=100, scale=0.55),
        blanket,
        d.clip(blanket, d.repeat(d.line(270, 320, 250, 510, d.CREAM, 12, opacity=0.6), 5, 66)),
        (d.ellipse(x, 494, 40, 22, d.WHITE, stroke="#d5c8c4") for x in (150, 290)),
        d.put(220, 420, crew.dog_head(asleep=True), scale=0.92, rotate=-8),
        until="dog_fed",
    )
    view.draw(
        cast.thought(420, 200, d.group(food.sausage(), scale=0.8), 222, 104),
        until="dog_fed",
        loop=motion.bob(0, -10),
    )
    view.draw(
        d.put(330, 486, crew.dog_tail(), scale=1.45),
        after="dog_fed",
        loop=motion.sway(12, 0.6),
        pivot=(510, 268),
    )
    dog = view.thing("dog", d.put(330, 486, crew.dog(), scale=1.45), after="dog_fed")
    view.draw(
        d.path("M74 470Q330 590 586 470L566 536Q330 630 94 536Z", d.shaded(wicker)),
        d.curve("M74 470Q330 590 586 470", d.lighter(wicker), 20),
        d.curve("M92 512Q330 612 568 512", d.darker(wicker), 10, dash=(18, 16)),
        d.circle(330, 556, 34, d.CREAM),
        d.put(330, 556, crew.paw(NAVY), scale=0.66),
    )
    view.take(
        items.crooked_key,
        d.put(338, 470, d.outlined(items.crooked_key.art), rotate=-60, scale=0.72),
        after="dog_fed",
        step=3,
    )
    treat = view.prop("treat", d.put(200, 500, food.sausage(), scale=0.8))
    view.act(
        "dog_fed",
        Box(100, 320, 460, 220),
        uses=items.sausage,
        step="3a",
        miss={sleeper: motion.pulse(1.02, 1.06, 0.6)},
        miss_sound="whoosh.mp3",
        play={treat: motion.arrive(-80, -200, 0.5), sleeper: motion.hop(26).delayed(0.5)},
        sound="bark.mp3",
    )
    view.react("pat", Box(90, 90, 440, 300), {dog: motion.hop(16)}, "bark.mp3", after="dog_fed")


def _crest_tile(part):
    x, y = grid(0, 0, 3, 2, _TILE)[part]
    return d.clip(
        d.rect(-_TILE / 2 + 2, -_TILE / 2 + 2, _TILE - 4, _TILE - 4, d.WHITE, 8), d.put(-x, -y, gear.crest())
    )


def _crest_chest(hall, items: Items) -> None:
    view = hall.close_up("s05_p03", Box(420, 830, 250, 280), (660, 740), tap=Box(435, 905, 220, 195))
    view.draw(d.contact_shadow(330, 700, 340, 36))
    view.draw(
        d.rect(70, 70, 520, 190, d.darker(ENGINE_RED, 0.1), 22),
        d.rect(96, 94, 468, 150, d.darker(ENGINE_RED, 0.35), 12),
        d.polygon([(70, 244), (590, 244), (616, 300), (44, 300)], "#4a3040"),
        after="chest_open",
    )
    view.take(
        items.hook,
        d.put(330, 210, items.hook.art, rotate=28, scale=1.7),
        after="chest_open",
        step=7,
        area=Box(80, 70, 500, 220),
    )
    view.draw(
        d.rect(44, 296, 572, 400, d.shaded(ENGINE_RED, 0.15), 20),
        d.rect(92, 342, 476, 326, d.darker(NAVY, 0.4), 14, stroke=BRASS, sw=8),
        d.mirrored(
            d.path("M44 640V676Q44 696 64 696H96Q84 650 44 640Z", BRASS),
            d.repeat(d.circle(67, 360, 6, BRASS), 4, dy=76),
            x=330,
        ),
    )
    view.draw(
        d.polygon([(84, 206), (576, 206), (624, 270), (36, 270)], d.lighter(ENGINE_RED, 0.25), 14),
        d.rect(34, 262, 592, 56, d.shaded(ENGINE_RED, 0.2), 14),
        d.rect(296, 280, 68, 48, d.shaded(BRASS), 10),
        until="chest_open",
    )
    view.lock(
        Swap(grid(330, 505, 3, 2, _TILE), [_crest_tile(part) for part in _SHUFFLE], (_TILE, _TILE)),
        [_SHUFFLE.index(part) for part in range(6)],
        "chest_open",
        stays=True,
        step="7a",
        sound="door.mp3",
    )


def build(room: Room, items: Items) -> None:
    hall = room.scene("s05")
    buckets = (
        d.put(x, 560, props.bucket(ENGINE_RED), d.flame(0, 40, 22, d.CREAM), scale=0.5) for x in (-70, 815)
    )
    hall.draw(
        bay.shell(),
        buckets,
        d.put(690, 890, gear.extinguisher(), scale=0.8),
        d.put(-76, 900, gear.boots(), scale=0.66),
        d.put(815, 920, gear.cone()),
        gear.hazard_band(-125, 1290, 1000, 34),
    )
    _stairs(hall, items)
    _roller_door(hall)
    _bell(hall)
    hall.draw(
        d.ellipse(246, 916, 74, 19, d.darker(ENGINE_RED, 0.3)),
        d.ellipse(246, 906, 74, 19, ENGINE_RED),
        gear.pole(246, -146, 906),
        d.ellipse(246, 906, 20, 7, d.darker(BRASS)),
    )
    _basket(hall, items)
    _crest_chest(hall, items)
