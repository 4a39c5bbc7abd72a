"""The bakery next door (s01): a window full of cakes to count, an umbrella and a milk machine."""

from content.roomkit import CANVAS, Box, Room, motion, row
from content.rooms.Detect2024 import food
from content.rooms.Detect2024.items import BRASS, Items
from content.rooms.Detect2024.street import GROUND, IRON, pavement, sash_window
from content.shared import props
from content.shared import draw as d

# What the study's desk asks to have counted, in its order, and the window's shelves.
CAKES = [food.croissant(), food.doughnut(), food.cupcake()]
_SHELVES = [[1, 0, 2, 1], [2, 1, 0, 2], [0, 1, 2, 1]]
CAKE_COUNTS = "".join(str(sum(shelf.count(cake) for shelf in _SHELVES)) for cake in range(len(CAKES)))

_PAINT = "#6fae9c"
_AWNING = "#e9807a"


def _shop_front():
    stripes = (
        d.rect(
            CANVAS.x + index * 62.5,
            372,
            62.5,
            84,
            d.shaded(d.CREAM if index % 2 else _AWNING),
            (0, 0, 31, 31),
        )
        for index in range(16)
    )
    board = d.join(
        d.drop_shadow(d.rect(-250, -50, 500, 100, d.shaded(d.darker(_PAINT, 0.35)), 24)),
        d.rect(-240, -40, 480, 80, None, 17, stroke=BRASS, sw=3),
        d.text(0, 0, "BAKERY", 58, d.CREAM, spacing=7),
        d.mirrored(d.put(190, 8, food.wheat(BRASS), scale=0.66, rotate=20)),
    )
    return d.join(
        props.wall("#ecd2a4", GROUND, "bricks"),
        (d.put(x, 30, sash_window(150, 220)) for x in (90, 375, 660)),
        d.drop_shadow(d.rect(CANVAS.x, 240, CANVAS.width, GROUND - 240, props.wallpaper(_PAINT, "boards"))),
        d.rect(CANVAS.x, 232, CANVAS.width, 22, d.shaded(d.CREAM)),
        d.rect(CANVAS.x, GROUND - 44, CANVAS.width, 44, d.shaded(d.darker(_PAINT, 0.25))),
        d.put(375, 310, board),
        d.drop_shadow(stripes, dy=14, blur=8),
        pavement(),
    )


def _window(bakery) -> None:
    view = bakery.close_up("s01_p01", Box(20, 456, 400, 420), (660, 693))
    glass = d.rect(44, 50, 572, 590, d.radial("#fff3d4", "#f0cf9c", r=0.75), 12)
    view.draw(d.drop_shadow(d.rect(18, 24, 624, 642, d.shaded(d.CREAM), 22)), glass)
    view.thing(
        "cakes",
        (
            [
                d.rect(44, y + 48, 572, 20, d.shaded(d.WOOD)),
                d.rect(44, y + 68, 572, 22, d.linear((d.SHADOW, 0.16), (d.SHADOW, 0))),
                [
                    d.ellipse(x, y + 46, 60, 9, d.WHITE) + d.put(x, y - 6, CAKES[cake], scale=1.15)
                    for (x, _), cake in zip(row(330, 0, 4, 138), shelf)
                ],
            ]
            for y, shelf in zip((170, 355, 540), _SHELVES)
        ),
    )
    view.draw(d.clip(glass, d.curve("M0 330L330 0M60 420L480 0", d.WHITE, 36, opacity=0.14)))


def _milk_machine(bakery, items: Items) -> None:
    view = bakery.close_up("s01_p02", Box(430, 560, 355, 430), tap=Box(520, 570, 200, 400))
    enamel = "#8fc2e6"
    view.draw(
        d.contact_shadow(345, 762, 220, 26),
        d.mirrored(d.rect(205, 730, 50, 34, IRON, 8), x=345),
        d.rect(180, 40, 330, 704, d.rounded(enamel, 0.14), (70, 70, 18, 18)),
        d.text(345, 104, "MILK", 62, d.WHITE, spacing=5),
        d.rect(208, 156, 274, 220, d.linear("#5f86a8", "#a9cbe0"), 20, stroke=d.CREAM, sw=9),
        (d.put(x, y, items.milk.art, scale=0.8) for x, y in row(345, 294, 3, 84)),
        d.rect(240, 548, 210, 170, d.linear("#33435a", "#5b7490"), 22, stroke=d.CREAM, sw=9),
    )
    slot = view.thing(
        "slot",
        d.put(
            345,
            462,
            props.metal_plate(250, 116, d.CREAM, screws=False),
            d.put(
                -74,
                -2,
                d.circle(0, 0, 31, d.ball(d.GOLD), stroke=d.darker(d.GOLD), sw=4),
                d.crown(0, 0, 17, d.darker(d.GOLD, 0.3)),
            ),
            d.arrow(-10, -2, 17, d.RED, rotate=90),
            d.circle(64, -2, 42, d.ball(d.STEEL)),
            d.rect(57, -32, 14, 60, d.INK, 6),
        ),
    )
    coin = view.prop("coin", d.put(409, 460, items.coin.art, scale=0.45))
    bottle = view.take(items.milk, d.put(345, 638, items.milk.art, scale=0.8), after="milk_paid", step=15)
    view.act(
        "milk_paid",
        slot,
        uses=items.coin,
        step="15a",
        miss={slot: motion.shake(3)},
        miss_sound="metal.mp3",
        sound=["coin.mp3", "motor.mp3"],
        play={
            coin: motion.arrive(60, -60).then(motion.stretch(0.1, 1, 0.25)),
            bottle: motion.arrive(0, -40, 0.4, "bounce").delayed(0.9),
        },
    )


def build(room: Room, items: Items) -> None:
    bakery = room.scene("s01")
    bakery.draw(_shop_front())
    _window(bakery)
    _milk_machine(bakery, items)

    upright = d.group(items.umbrella.art, rotate=-46)
    bakery.take(
        items.umbrella,
        d.put(452, 850, upright, scale=1.05),
        area=Box(405, 715, 105, 270),
        shared=False,
        step=1,
    )
    stand = d.rect(-36, -96, 72, 96, d.rounded("#e9c06a"), (4, 4, 12, 12))
    bakery.draw(
        d.put(
            462,
            990,
            d.contact_shadow(0, 0, 56),
            stand,
            d.rect(-41, -102, 82, 15, d.rounded(BRASS), 7),
            d.drop(0, -44, 17, d.CREAM),
        ),
        shared=False,
    )

    basket = d.join(
        (
            d.put(x, -92, food.loaf(170), rotate=angle, scale=(1, 0.75))
            for x, angle in ((-24, 76), (26, 104), (0, 90))
        ),
        d.polygon([(-58, -80), (58, -80), (46, 0), (-46, 0)], d.shaded("#c39058"), 10),
        d.curve("M-50-56H50M-46-36H46M-44-16H44", "#9c6c40", 6, dash=(12, 10)),
    )
    bakery.draw(d.put(80, 1030, d.contact_shadow(0, 0, 70), basket, scale=0.85), shared=False)
    cat = bakery.thing(
        "cat", d.put(250, 1080, props.cat(), scale=0.9), pivot=(250, 1080), loop=motion.pulse(1, 1.025, 3)
    )
    bakery.react("cat", cat, {cat: motion.hop(16)}, "meow.mp3")
    pigeon = d.join(
        d.polygon([(-20, -26), (-52, -40), (-46, -20)], "#7f88a8", 3),
        d.ellipse(0, -24, 30, 20, d.ball("#a9b0c8")),
        d.circle(24, -44, 13, d.ball("#8f98b8")),
        d.circle(28, -46, 2.5, d.INK),
        d.polygon([(35, -46), (46, -41), (35, -39)], d.ORANGE),
        d.curve("M-4-6V2M8-6V2", d.ORANGE, 3),
    )
    bakery.draw(
        d.contact_shadow(560, 1112, 40), d.scatter(d.circle(0, 0, 3, food.CRUST), 9, 600, 1104, 60, 22)
    )
    bakery.draw(
        d.put(560, 1110, pigeon),
        pivot=(560, 1106),
        loop=motion.through("rotation", [0, 0, 0, 38, 0, 38, 0, 0], 3),
    )
    bakery.arrow("left", "s00")
