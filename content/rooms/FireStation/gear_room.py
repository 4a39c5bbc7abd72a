"""The gear room (s01): drying hoses, air cylinders, the helmet shelf and the tool chest."""

from content.roomkit import Box, Digits, Room, Swap, motion, row
from content.rooms.FireStation import crew, gear
from content.rooms.FireStation.gear import BRASS, CHROME, ENGINE_RED, NAVY, RUBBER
from content.rooms.FireStation.items import Items
from content.shared import cast, props
from content.shared import draw as d

# The coupling that each hose ends in, by the number on its nozzle.
HOSE_ENDS = [3, 1, 4, 2]
# Colour, mark, and the stop that the needle shows.
CYLINDERS = [("#f2c23c", d.sun, 3), ("#4f8fdc", d.drop, 6), ("#5fb06a", d.leaf, 5)]
# Who wears which helmet, in the order of the shelf's portraits. None is the dog.
OWNERS = [
    (crew.COOK, "#5fb06a", d.square),
    (crew.DISPATCHER, "#4f8fdc", d.moon),
    (crew.CAPTAIN, "#f4f0ea", d.star),
    (None, "#f2c23c", d.heart),
    (crew.VETERAN, "#8a68b8", d.triangle),
]

_HELMETS_AT_FIRST = [2, 4, 0, 1, 3]
# Each hose's way from its nozzle, and where it ends.
_HOSES = [
    ("M120 190C120 330 540 250 540 420S400 560 400 690", 400),
    ("M260 190C260 300 90 300 90 420S540 520 540 690", 540),
    ("M400 190C400 300 250 330 250 450S120 580 120 690", 120),
    ("M540 190C540 300 400 330 400 440S260 600 260 690", 260),
]
_LOCKER = "#7fa8b8"


def owner_head(person, hat=""):
    if person:
        return cast.head(person.dressed(hat=hat))
    return crew.dog_head() + hat


def cylinder(color, symbol):
    """Its foot is at the origin, and its neck 300 above."""
    return d.join(
        d.rect(-16, -310, 32, 50, d.rounded(BRASS, 0.3)),
        d.rect(-66, -276, 132, 276, d.rounded(color, 0.25), (64, 64, 22, 22)),
        d.rect(-66, -52, 132, 18, d.darker(color, 0.3)),
        d.circle(0, -150, 44, d.CREAM),
        symbol(0, -150, 30, d.darker(color, 0.15)),
    )


def _hose_board(gear_room) -> None:
    view = gear_room.close_up("s01_p01", Box(14, 250, 297, 360))
    pegs = d.pattern(44, 44, d.rect(0, 0, 44, 44, "#5f7f98"), d.circle(22, 22, 3.5, "#4a6680"))
    view.draw(
        d.drop_shadow(d.rect(22, 24, 616, 756, d.shaded(d.WOOD), 24)), d.rect(40, 42, 580, 720, pegs, 12)
    )
    view.thing(
        "hoses",
        (d.drop_shadow(gear.tube(way, gear.CANVAS_HOSE, 30), dy=4, blur=3) for way, _ in _HOSES),
        (d.put(x, 130, gear.numbered_nozzle(index + 1)) for index, (x, _) in enumerate(row(330, 0, 4, 140))),
        (d.put(x, 702, gear.coupling(end), scale=1.2) for (_, x), end in zip(_HOSES, HOSE_ENDS)),
    )


def _cylinders(gear_room, items: Items) -> None:
    view = gear_room.close_up("s01_p02", Box(14, 625, 297, 315), (660, 700))
    view.draw(d.contact_shadow(310, 640, 330, 44), d.rect(40, 330, 420, 26, d.shaded(NAVY), 8))
    # The third lies on its side, so its gauge must be read from the red stop.
    places = [(140, 540, 0), (340, 540, 0), (60, 590, 90)]
    # A thing of its own, so that a hint can light the gauges.
    view.thing(
        "cylinders",
        (
            d.put(
                x,
                y,
                d.drop_shadow(
                    cylinder(color, symbol),
                    d.put(0, -386, gear.gauge(color, symbol), d.group(gear.needle(), rotate=45 * stop)),
                ),
                rotate=angle,
            )
            for (x, y, angle), (color, symbol, stop) in zip(places, CYLINDERS)
        ),
    )
    grime = view.thing(
        "soot",
        (d.put(*d.polar(x, y, 386, angle), gear.soot(-62, -62, 124, 124, x)) for x, y, angle in places),
        until="gauges_clean",
    )
    sponge = view.prop("sponge", d.put(140, 154, items.sponge.art))
    view.act(
        "gauges_clean",
        Box(40, 60, 520, 620),
        uses=items.sponge,
        step=21,
        miss={grime: motion.shake(2)},
        miss_sound="metal.mp3",
        sound="water.mp3",
        play={
            sponge: motion.through(
                "shift", [(0, 0), (30, 30), (-20, -20), (220, 20), (180, -20), (330, 450), (280, 420)], 1.4
            )
        },
    )


def _helmet_shelf(gear_room, items: Items) -> None:
    view = gear_room.close_up("s01_p03", Box(325, 245, 416, 340), (680, 556))
    centres = row(340, 326, 5, 128)
    view.draw(
        d.drop_shadow(
            d.rect(210, 24, 260, 220, d.shaded(_LOCKER), 16), d.rect(14, 250, 652, 290, d.shaded(d.WOOD), 16)
        ),
        d.rect(228, 42, 224, 186, gear.DARK_INSIDE, 8),
        d.rect(24, 262, 632, 120, d.darker(d.WOOD, 0.35), 8),
        d.rect(8, 376, 664, 20, d.shaded(d.lighter(d.WOOD)), 6),
        (
            d.put(
                x,
                466,
                d.circle(0, 0, 56, "#dcecf2", stroke=BRASS, sw=6),
                d.clip(d.circle(0, 0, 53, d.WHITE), d.group(owner_head(person), scale=0.41)),
            )
            for (x, _), (person, _, _) in zip(centres, OWNERS)
        ),
        d.put(104, 250, props.carton(150, 110)),
        d.put(570, 190, props.rope(), scale=0.75),
    )
    view.take(items.helmet, d.put(340, 166, items.helmet.art, scale=0.76), after="helmets_sorted", step=18)
    door = view.thing(
        "door",
        d.rect(222, 36, 236, 198, d.shaded(d.lighter(_LOCKER, 0.2)), 10),
        d.put(340, 134, d.tinted(gear.helmet(), color=d.CREAM, amount=1), scale=0.55),
        d.circle(438, 136, 9, d.ball(BRASS)),
        until="helmets_sorted",
    )
    view.locked(door)
    view.draw(
        d.polygon([(222, 36), (176, 16), (176, 250), (222, 234)], d.darker(_LOCKER, 0.08), 6),
        after="helmets_sorted",
    )
    tiles = [d.put(0, 16, gear.helmet(*OWNERS[owner][1:]), scale=(0.46, 0.56)) for owner in _HELMETS_AT_FIRST]
    view.lock(
        Swap(centres, tiles, (126, 120)),
        [_HELMETS_AT_FIRST.index(owner) for owner in range(5)],
        "helmets_sorted",
        stays=True,
        step="18a",
        sound="door.mp3",
    )


def _tool_chest(gear_room, items: Items) -> None:
    view = gear_room.close_up("s01_p04", Box(400, 860, 250, 280), (660, 740), tap=Box(415, 900, 220, 230))
    centres = row(330, 486, 3, 130)
    view.draw(
        d.contact_shadow(330, 706, 320, 34),
        (d.circle(x, 680, 34, d.ball(RUBBER)) + d.circle(x, 680, 12, CHROME) for x in (130, 530)),
        d.rect(60, 150, 540, 516, d.shaded(ENGINE_RED, 0.15), 18),
        d.polygon([(96, 100), (564, 100), (612, 156), (48, 156)], d.shaded(RUBBER, 0.25), 12),
        d.put(220, 124, props.wrench(), rotate=84, scale=0.8),
        d.put(460, 134, props.mug(d.YELLOW), scale=1.3),
        d.rect(86, 176, 488, 130, gear.DARK_INSIDE, 10),
        d.rect(86, 326, 488, 322, d.shaded(NAVY), 14),
        d.rect(130, 340, 400, 78, d.WHITE, 39),
        (shape(x, 380, 26, "#48404e") for (x, _), (shape, _) in zip(centres, crew.SPOTS)),
        (d.put(x, 596, crew.paw(d.CREAM), rotate=angle) for x, angle in ((160, -20), (500, 20))),
    )
    view.take(
        items.hammer, d.put(330, 246, props.hammer(), rotate=80, scale=1.35), after="tools_open", step=4
    )
    drawer = view.thing(
        "drawer",
        d.rect(
            82, 172, 496, 138, d.shaded(d.lighter(ENGINE_RED, 0.1)), 10, stroke=d.darker(ENGINE_RED), sw=3
        ),
        d.rect(200, 226, 260, 22, d.shaded(CHROME, 0.3), 11),
        until="tools_open",
    )
    view.locked(drawer)
    view.draw(
        d.rect(66, 284, 528, 50, d.shaded(d.lighter(ENGINE_RED, 0.1)), 10, stroke=d.darker(ENGINE_RED), sw=3),
        d.rect(200, 300, 260, 18, d.shaded(CHROME, 0.3), 9),
        after="tools_open",
    )
    view.lock(
        Digits(centres, rims=[CHROME], confirm=(330, 598)),
        "".join(str(count) for _, count in crew.SPOTS),
        "tools_open",
        stays=True,
        step="4a",
        sound="drawer.mp3",
    )


def _coat_bays():
    bay = d.join(
        d.rect(-62, 0, 124, 290, d.shaded(_LOCKER)),
        d.rect(-54, 8, 108, 274, d.linear(d.darker(_LOCKER, 0.4), d.darker(_LOCKER, 0.15)), 6),
        d.line(0, 10, 0, 34, CHROME, 5),
        d.put(0, 104, gear.coat(), scale=(0.56, 0.72)),
        d.put(0, 278, gear.boots(), scale=0.66),
    )
    return d.contact_shadow(620, 892, 340, 18) + d.put(400, 600, d.repeat(bay, 5, 128))


def _rubber_mat():
    studs = d.pattern(30, 16, d.rect(0, 0, 30, 16, "#5f7f98"), d.ellipse(15, 8, 8, 4, "#55738c"))
    return d.polygon([(130, 1050), (660, 1050), (710, 1220), (80, 1220)], studs, 14, stroke=d.YELLOW, sw=7)


def build(room: Room, items: Items) -> None:
    gear_room = room.scene("s01")
    gear_room.draw(
        props.wall("#cfe2dc", 880, "tiles", "#7fa8b8"),
        props.ceiling("#e8f0ec", 90),
        props.floor("#8fa0b4", 880, "tiles", "#9dadbe"),
        gear.tube("M-125 170H875", ENGINE_RED, 20),
        (d.rect(x, 156, 14, 28, d.shaded(BRASS), 4) for x in range(-60, 875, 170)),
        d.put(-72, 470, gear.axe()),
        d.put(812, 400, gear.hose_roll(), scale=0.62),
        _coat_bays(),
        d.put(-70, 900, gear.extinguisher()),
        _rubber_mat(),
    )
    _hose_board(gear_room)
    _cylinders(gear_room, items)
    _helmet_shelf(gear_room, items)
    _tool_chest(gear_room, items)
    boy = gear_room.thing(
        "boy",
        d.put(
            270,
            1196,
            d.put(0, -22, cast.figure(crew.BOY, "shrug", "laugh", shadow=False)),
            gear.boots(),
            scale=0.64,
        ),
        shared=False,
    )
    gear_room.react("wobble", boy, {boy: motion.wiggle(6, 0.6)}, "thud.mp3")
