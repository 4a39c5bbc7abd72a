"""The kitchen (s05): the larder, the ice box, the mixing bowl and the stove."""

from content.roomkit import Box, Pictures, Room, motion, row
from content.rooms.Detect2024 import food
from content.rooms.Detect2024.items import BRASS, HEART_PINK, Items
from content.shared import props
from content.shared import draw as d

# Numbers of `food.FRUIT`.
DREAMT_FRUIT = [3, 1, 4, 2]

_PAINT = "#9cc4b0"
_ICE_BOX = "#bfe0ee"
_IRON = "#565a72"
_COPPER = "#d98a5c"


def snowflake(color):
    return d.around(d.curve("M0 0V-34M-9-28L0-19L9-28", color, 5), 6)


def _jar(color):
    return d.join(
        d.rect(-22, -52, 44, 52, d.rounded(color), 10),
        d.rect(-19, -62, 38, 13, d.shaded(d.CREAM), 4),
        d.rect(-14, -36, 28, 20, d.CREAM, 4),
    )


def _larder(kitchen, items: Items) -> None:
    view = kitchen.close_up("s05_p01", Box(-10, 270, 330, 320), (660, 640), tap=Box(40, 290, 230, 270))
    for opened, when in ((False, {"until": "larder_open"}), (True, {"after": "larder_open"})):
        cupboard = d.put(
            330,
            600,
            props.cupboard(220, 270, _PAINT, opened, d.put(64, 0, _jar(d.ORANGE), scale=0.8)),
            scale=2,
        )
        # Without its feet, it hangs on the wall.
        view.draw(d.drop_shadow(d.clip(d.rect(0, 0, 660, 556, d.WHITE), cupboard)), **when)
    view.take(items.flour, d.put(280, 396, items.flour.art, scale=1.45), after="larder_open", step=12)
    lock = view.thing(
        "heart",
        d.drop_shadow(d.heart(330, 334, 82, d.ball(HEART_PINK), stroke=d.darker(HEART_PINK), sw=4)),
        d.put(330, 330, props.keyhole(36, HEART_PINK)),
        until="larder_open",
    )
    key = view.prop(
        "key", d.put(330, 390, props.key(HEART_PINK, d.heart), rotate=180, scale=0.8), pivot=(330, 330)
    )
    view.act(
        "larder_open",
        Box(140, 130, 380, 400),
        uses=items.heart_key,
        step="12a",
        miss={lock: motion.wiggle(6)},
        play={key: motion.turn(90, 0.5)},
        sound="unlock.mp3",
    )


def _ice_box(kitchen, items: Items) -> None:
    view = kitchen.close_up("s05_p02", Box(510, 500, 240, 291), tap=Box(530, 500, 205, 440))
    view.draw(
        d.contact_shadow(335, 1215, 330, 40),
        d.mirrored(d.rect(100, 1170, 60, 50, _IRON, 14), x=335),
        d.rect(60, 40, 550, 1144, d.rounded(_ICE_BOX, 0.12), (110, 110, 36, 36)),
        d.rect(84, 730, 502, 426, d.shaded(d.lighter(_ICE_BOX, 0.3), 0.06), 30),
        d.rect(116, 770, 26, 150, d.rounded(BRASS), 13),
        d.rect(92, 90, 486, 600, d.linear("#7fb0cc", "#dff2f8"), (80, 80, 24, 24)),
        d.rect(92, 330, 486, 16, d.WHITE, 6),
        d.rect(92, 630, 486, 60, d.WHITE, (0, 0, 24, 24)),
        (
            d.put(x, y, d.rect(-44, -44, 88, 88, d.shaded("#eefaff"), 18, opacity=0.9), rotate=angle)
            for x, y, angle in ((190, 284, 0), (286, 284, 0), (240, 198, 6))
        ),
        d.put(460, 330, _jar(d.PURPLE), scale=2.2),
    )
    view.take(
        items.strawberries, d.put(335, 530, items.strawberries.art, scale=1.75), after="ice_box_open", step=16
    )
    door = view.thing(
        "door",
        d.rect(84, 70, 502, 636, d.shaded(d.lighter(_ICE_BOX, 0.3), 0.06), (90, 90, 30, 30)),
        d.rect(116, 520, 26, 150, d.rounded(BRASS), 13),
        d.put(335, 200, snowflake(d.BLUE), scale=2),
        until="ice_box_open",
    )
    view.draw(
        d.polygon(
            [(590, 70), (672, 30), (672, 750), (590, 706)],
            d.shaded(_ICE_BOX),
            16,
            stroke=d.darker(_ICE_BOX),
            sw=4,
        ),
        after="ice_box_open",
    )
    options = [d.rect(-54, -58, 108, 116, d.WHITE, 20, stroke=d.BLUE, sw=5) + fruit for fruit in food.FRUIT]
    view.lock(
        Pictures(row(335, 390, 4, 120), options, (116, 124), confirm=(335, 560)),
        DREAMT_FRUIT,
        "ice_box_open",
        step="16a",
        sound="door.mp3",
    )
    view.locked(door)


def _stove(kitchen, items: Items) -> None:
    view = kitchen.close_up("s05_p03", Box(262, 590, 280, 350), (660, 825), tap=Box(290, 620, 225, 300))
    view.draw(
        d.rect(470, -1800, 70, 2080, d.rounded(_IRON)),
        d.rect(460, 60, 90, 26, d.rounded(_IRON), 8),
        d.contact_shadow(330, 780, 320, 30),
        d.mirrored(d.path("M96 720H170L140 784H90Z", d.darker(_IRON)), x=330),
        d.rect(86, 310, 488, 420, d.shaded(_IRON, 0.16), 22),
        d.polygon([(96, 230), (564, 230), (600, 306), (60, 306)], d.lighter(_IRON, 0.22), 12),
        d.rect(58, 296, 544, 34, d.shaded(_IRON, 0.25), 14),
        d.line(110, 376, 550, 376, BRASS, 12),
        d.rect(160, 430, 340, 250, d.linear("#241c28", "#40303a"), (90, 90, 20, 20), stroke=BRASS, sw=12),
    )
    logs = view.thing(
        "logs",
        d.line(220, 646, 430, 606, "#8a583a", 44),
        d.line(440, 646, 236, 604, "#a87048", 44),
        d.circle(440, 646, 20, "#e8c48c"),
        d.circle(220, 646, 20, "#e8c48c"),
    )
    view.thing(
        "fire",
        d.glow(330, 560, 230, "#ffb860", 0.7),
        d.flame(262, 574, 50, d.ORANGE),
        d.flame(398, 570, 56, d.ORANGE),
        d.flame(330, 540, 88, d.linear(d.RED, d.ORANGE)),
        d.flame(330, 578, 46, d.YELLOW),
        after="stove_lit",
        pivot=(330, 620),
        loop=motion.pulse(0.96, 1.1, 0.8),
    )
    match = view.prop("match", d.line(350, 570, 470, 640, "#f0d8a8", 12), d.flame(346, 544, 30, d.YELLOW))
    view.act(
        "stove_lit",
        Box(160, 430, 340, 250),
        uses=items.matches,
        step=19,
        miss={logs: motion.shake(3)},
        miss_sound="knock.mp3",
        play={match: motion.arrive(120, 80, 0.6)},
        sound="fire.mp3",
    )

    pan = view.thing(
        "pan",
        d.line(170, 218, 30, 170, d.darker(d.WOOD), 26),
        d.path("M150 216Q156 286 220 286H380Q444 286 450 216Z", d.rounded(_COPPER)),
        d.ellipse(300, 216, 150, 42, "#4a4254", stroke=d.lighter(_COPPER, 0.2), sw=10),
    )
    pan_area = Box(110, 90, 380, 220)
    view.react("cold_pan", pan_area, {pan: motion.wiggle(2)}, "metal.mp3", "cold_pan", until="stove_lit")
    bowl = view.prop("bowl", d.put(420, 80, items.batter.art, scale=1.1))
    stream = view.prop(
        "stream",
        d.curve("M346 100Q310 120 304 214", food.BATTER, 22),
        d.ellipse(300, 220, 100, 24, food.BATTER),
    )
    stack = view.take(
        items.pancakes,
        d.put(300, 216, (food.pancake(y) for y in (0, -18, -36, -54)), scale=1.4),
        after="pancakes_fried",
        area=pan_area,
        step=20,
    )
    view.draw(
        d.curve("M250 100q-16-20 0-40t0-40M350 100q-16-20 0-40t0-40", d.WHITE, 10, opacity=0.7),
        after="pancakes_fried",
        until=items.pancakes.taken,
        loop=motion.drift(0, -30, 2),
    )
    view.act(
        "pancakes_fried",
        pan_area,
        uses=items.batter,
        after="stove_lit",
        step="20a",
        miss={pan: motion.wiggle(2)},
        miss_sound="metal.mp3",
        sound="spray.mp3",
        play={
            bowl: motion.turn(-50).then(motion.wiggle(3, 0.6)),
            stream: motion.pulse(1.03, 1, 0.8).delayed(0.35),
            stack: motion.hop(90, 0.5).delayed(1.2),
        },
    )


def _mixing_table(kitchen, items: Items) -> None:
    kitchen.draw(d.put(170, 1085, props.table(300, 210, d.WOOD, "#f2b0aa")))
    view = kitchen.close_up("s05_p04", Box(20, 660, 280, 280), (660, 660))
    recipe = d.join(
        d.put(-160, 0, items.flour.art, scale=0.55),
        d.text(-88, 0, "+", 56),
        d.put(-28, 0, items.milk.art, scale=0.55),
        d.arrow(40, 0, 20, d.RED, rotate=90),
        d.put(140, 0, food.pancakes(), scale=0.62),
    )
    view.thing("recipe", d.put(330, 110, props.note(470, 170, d.put(0, 10, recipe)), rotate=-2))
    bowl = view.thing(
        "bowl", d.contact_shadow(330, 514, 150), d.put(330, 410, food.bowl(), scale=1.7), until="flour_poured"
    )
    full = view.thing(
        "floury_bowl",
        d.contact_shadow(330, 514, 150),
        d.put(330, 410, food.bowl("flour"), scale=1.7),
        after="flour_poured",
        until="milk_poured",
    )
    view.take(
        items.batter,
        d.contact_shadow(330, 514, 150),
        d.put(330, 410, items.batter.art, scale=1.7),
        after="milk_poured",
        step=17,
    )
    pour = motion.turn(-115, 0.5).then(motion.wiggle(5, 0.5))
    for fact, item, target, after, sound, step in (
        ("flour_poured", items.flour, bowl, (), "paper.mp3", "17a"),
        ("milk_poured", items.milk, full, "flour_poured", "water.mp3", "17b"),
    ):
        held = view.prop(item.name, d.put(430, 230, item.art, scale=1.1))
        view.act(
            fact,
            target,
            uses=item,
            after=after,
            step=step,
            miss={target: motion.wiggle()},
            miss_sound="knock.mp3",
            play={held: pour},
            sound=sound,
        )


def build(room: Room, items: Items) -> None:
    kitchen = room.scene("s05")
    pans = (
        d.line(x, 322, x, 400 - r, d.darker(_COPPER), 9)
        + d.circle(x, 400, r, d.ball(_COPPER))
        + d.circle(x, 400, r * 0.7, None, stroke=d.darker(_COPPER, 0.12), sw=3)
        for x, r in ((350, 34), (420, 26))
    )
    kitchen.draw(
        props.wall("#f8e2a4", 880, "dots"),
        d.rect(-125, 620, 1000, 224, props.wallpaper("#f2f4ee", "tiles")),
        d.rect(-125, 608, 1000, 16, d.shaded(_PAINT)),
        props.ceiling(y=110),
        props.floor("#d98f78", 880, "tiles", "#f6e8d6"),
        d.drop_shadow(d.line(315, 320, 450, 320, d.WOOD, 12), pans),
        d.put(
            640, 390, props.shelf(200), d.put(-62, 0, _jar(d.RED)), d.put(30, 0, props.teapot(), scale=0.85)
        ),
        d.put(
            380,
            560,
            props.shelf(130),
            d.put(-28, 0, props.mug(d.TEAL), scale=0.8),
            d.put(32, 0, _jar(d.GREEN), scale=0.85),
        ),
        d.put(500, 1090, props.round_rug(_PAINT, 330)),
        d.put(-60, 960, props.stool()),
        d.put(815, 940, props.plant()),
    )
    _larder(kitchen, items)
    _stove(kitchen, items)
    _ice_box(kitchen, items)
    _mixing_table(kitchen, items)
