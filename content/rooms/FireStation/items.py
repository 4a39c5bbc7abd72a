"""Everything that goes into the bag, and the two items with a view of their own."""

from content.roomkit import Box, Room, motion
from content.rooms.FireStation import food, gear
from content.shared import draw as d
from content.shared import props

# Each line of the receipt is two goods and their price together.
PRICES = {food.apple: 4, food.milk: 3, food.cheese: 6}
_PURCHASES = [(food.apple, food.apple), (food.apple, food.milk), (food.milk, food.cheese)]


def basket(color=gear.NAVY):
    """The grocer's sign."""
    return d.join(
        d.curve("M-20-6L-8-32M20-6L8-32", color, 6),
        d.polygon([(-38, -8), (38, -8), (28, 32), (-28, 32)], color, 6),
        d.curve("M-15 3V21M0 3V21M15 3V21", d.WHITE, 5),
    )


def _receipt():
    teeth = "l-20 16l-20-16" * 11
    totals = [PRICES[first] + PRICES[second] for first, second in _PURCHASES]
    lines = (
        d.put(
            0,
            -120 + 125 * index,
            d.put(-150, 0, first()),
            d.text(-82, 0, "+", 48),
            d.put(-12, 0, second()),
            d.text(68, 0, "=", 48),
            d.text(145, 0, total, 76),
        )
        for index, ((first, second), total) in enumerate(zip(_PURCHASES, totals))
    )
    bars = (d.rect(-130 + 14 * index, 236, 3 + index * 7 % 8, 54, d.INK) for index in range(19))
    return d.join(
        d.path(f"M-220-330H220V320{teeth}Z", d.shaded("#fffdf6", 0.04), stroke="#d8ccc0", sw=4),
        d.put(0, -262, basket(), scale=1.2),
        d.curve("M-186-196H186M-186 204H186", "#b8aca4", 4, dash=(12, 12)),
        lines,
        bars,
    )


def _key(bent=False):
    """The key of the stairs, whose door bears the same flame."""
    deep = d.darker(gear.BRASS, 0.25)
    shaft = "M0-24V10L26 34L10 56L50 92" if bent else "M0-24V98"
    bit = d.path("M0-44H36V-30H25V-20H36V-6H0Z", gear.BRASS, stroke=deep, sw=3)
    return d.join(
        d.put(50, 92, bit, rotate=-48) if bent else d.put(0, 98, bit),
        d.curve(shaft, deep, 19),
        d.curve(shaft, gear.BRASS, 13),
        d.circle(0, -60, 44, d.ball(gear.BRASS), stroke=deep, sw=3),
        d.circle(0, -60, 32, d.CREAM),
        d.flame(0, -60, 23, gear.ENGINE_RED),
    )


def _pike_pole():
    return d.join(
        d.rect(-8, -70, 16, 210, d.rounded(d.YELLOW), 8),
        d.rect(-10, 84, 20, 58, d.rounded(gear.ENGINE_RED), 8),
        d.curve("M0-88C20-122 58-104 44-66", d.darker(d.STEEL, 0.25), 13),
        d.polygon([(0, -150), (11, -104), (10, -58), (-10, -58), (-11, -104)], d.rounded(d.STEEL, 0.3), 3),
    )


def balloon(string=110):
    return d.join(
        d.curve(f"M0 56q-12 {string / 4} 0 {string / 2}t0 {string / 2}", d.INK, 2.5),
        d.triangle(0, 56, 8, d.darker(d.BLUE)),
        d.ellipse(0, 0, 45, 54, d.ball(d.BLUE, 0.25)),
        d.star(0, 2, 20, d.WHITE),
        d.arc(0, -6, 34, 295, 335, d.WHITE, 5, opacity=0.7),
    )


def stove_knob(color=gear.ENGINE_RED):
    return d.join(
        d.circle(0, 0, 50, d.ball(d.STEEL), stroke=d.darker(d.STEEL, 0.3), sw=3),
        d.circle(0, 0, 38, d.ball(color)),
        d.rect(-10, -42, 20, 84, d.rounded(d.darker(color, 0.15), 0.3), 9),
        d.line(0, -32, 0, -14, d.WHITE, 5),
    )


def _sponge():
    holes = (
        d.ellipse(x, y, r, r * 0.8, "#dcae34")
        for x, y, r in ((-44, 4, 8), (-14, 22, 6), (8, -4, 9), (42, 18, 8), (48, -12, 5))
    )
    foam = (
        d.circle(x, y, r, d.WHITE, stroke="#a8d8f0", sw=3)
        for x, y, r in ((-44, -40, 18), (-18, -48, 22), (8, -40, 14), (36, -66, 10))
    )
    return d.join(d.rect(-72, -36, 144, 80, d.shaded(d.YELLOW, 0.2), 26), holes, foam)


class Items:
    def __init__(self, room: Room) -> None:
        self.receipt = room.item("s02_p02_2_1_receipt", d.group(_receipt(), scale=0.3, rotate=8))
        self.crooked_key = room.item("s02_p02_3_1_crookedkey", d.group(_key(bent=True), rotate=-20))
        self.key = room.item("key", d.group(_key(), rotate=-40))
        self.sausage = room.item("sausage", d.group(food.sausage(), rotate=-20))
        self.hammer = room.item("hammer", d.group(props.hammer(), rotate=30))
        self.hook = room.item("hook", d.group(_pike_pole(), rotate=40))
        self.balloon = room.item("balloon", balloon(50))
        self.magnet = room.item(
            "magnet", d.curve("M0-60q-20-30 10-44t40-10", d.INK, 4), d.group(props.magnet(), rotate=180)
        )
        self.knob = room.item("knob", stove_knob())
        self.mug = room.item("mug", food.mug())
        self.cocoa = room.item("cocoa", food.mug(full=True))
        self.sponge = room.item("sponge", _sponge())
        self.helmet = room.item("helmet", gear.helmet())
        self.coat = room.item("coat", gear.coat())
        self.hose = room.item("hose", gear.hose_roll())
        self.nozzle = room.item("nozzle", d.group(gear.nozzle(), rotate=45))
        self.wheel = room.item("wheel", gear.valve_wheel())
        self.ladder = room.item("ladder", d.group(gear.ladder(230, 34), rotate=30))
        self.frozen_fish = room.item("frozen_fish", food.frozen_fish())
        self.fish = room.item("fish", d.group(food.grilled_fish(), rotate=20))
        self._receipt_view(room)
        self._crooked_key_view(room)

    def _receipt_view(self, room: Room) -> None:
        view = room.item_view(self.receipt, "s02_p02_2_1_receipt", (600, 780))
        check = d.pattern(
            80,
            80,
            d.rect(0, 0, 80, 80, "#fdeee2"),
            d.rect(0, 0, 40, 80, d.RED, opacity=0.3),
            d.rect(0, 0, 80, 40, d.RED, opacity=0.3),
            angle=12,
        )
        view.draw(d.rect(0, 0, 600, 780, check), d.vignette(0, 0, 600, 780))
        view.thing("paper", d.put(300, 388, d.drop_shadow(_receipt()), rotate=-2))

    def _crooked_key_view(self, room: Room) -> None:
        view = room.item_view(self.crooked_key, "s02_p02_3_1_crookedkey", (660, 660))
        anvil = "M40 380H590V440Q470 450 450 520Q460 570 530 590V630H170V590Q250 570 250 510Q110 490 40 380Z"
        view.draw(
            d.rect(0, 0, 660, 660, props.wallpaper("#c9dad8", "boards")),
            d.rect(0, 600, 660, 60, d.shaded(d.WOOD)),
            d.glow(330, 300, 300),
            d.contact_shadow(350, 630, 260),
            d.path(anvil, d.shaded("#6c7490", 0.25)),
            d.line(70, 386, 584, 386, "#b4bcd0", 10),
            d.vignette(0, 0, 660, 660),
        )
        bent = view.thing(
            "bent", d.put(330, 338, _key(bent=True), rotate=-66, scale=1.9), until="key_straight"
        )
        view.draw(d.put(330, 322, _key(), rotate=-78, scale=1.9), after="key_straight")
        hammer = view.prop("hammer", d.put(520, 130, props.hammer(), rotate=-80, scale=1.5), pivot=(650, 150))
        sparks = view.prop(
            "sparks",
            (d.sparkle(x, y, r, d.YELLOW) for x, y, r in ((310, 220, 30), (480, 270, 22), (350, 160, 16))),
        )
        view.act(
            "key_straight",
            Box(90, 160, 480, 280),
            uses=self.hammer,
            takes=self.crooked_key,
            gives=self.key,
            step=5,
            miss={bent: motion.wiggle()},
            miss_sound="metal.mp3",
            sound=["knock.mp3", "metal.mp3"],
            play={
                hammer: motion.through("rotation", [20, -10, 20, -10, 20, -10, 10], 0.9),
                bent: motion.shake(4, 0.9),
                sparks: motion.flicker(0, 0.7).delayed(0.15),
            },
        )
