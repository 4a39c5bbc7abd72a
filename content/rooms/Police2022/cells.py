"""The cells (s08): the line-up behind its blind, two lockers, the guard, the thief and the police dog."""

from content.roomkit import Box, Letters, Room, Sequence, grid, motion, row
from content.rooms.Police2022 import fittings, people
from content.rooms.Police2022.fittings import METAL, NAVY, PAPER, TYRE, UNIFORM
from content.rooms.Police2022.items import Items, scarf, whistle
from content.shared import cast, props
from content.shared import draw as d

# From the shortest to the tallest, their cards spell the locker's word.
_WORD = "BADGE"
_LINE_UP = [
    (cast.Person(cast.STOUT, hair="curly", hair_color="#d0703c", top=d.GREEN), 3),
    (cast.Person(hair="bob", top=d.PINK, skirt=d.RED), 0),
    (cast.Person(hair="parted", skin="#c98f68", hair_color="#3f302e", top=d.YELLOW, glasses=True), 4),
    (cast.Person(cast.STOUT, moustache=True, top=d.TEAL, hair_color="#a89a90"), 1),
    (cast.Person(hair="long", hair_color="#e9b45c", top=d.PURPLE), 2),
]
# The thief's doodles, and how many strokes he has put beside each.
_DOODLES = [(d.sun, 3), (d.fish, 1), (d.moon, 4), (d.flower, 2)]


def _line_up(cells) -> None:
    view = cells.close_up("s08_p01", Box(12, 268, 420, 321), (680, 520))
    glass = d.rect(36, 36, 608, 446, d.linear("#f6f2e8", "#e4dccc"), 8)
    view.draw(d.drop_shadow(d.rect(14, 14, 652, 490, d.shaded(NAVY), 18)))
    extras = []
    for (person, rank), (x, _) in zip(_LINE_UP, row(340, 0, 5, 120)):
        card = d.rect(-36, -36, 72, 72, d.WHITE, 8, stroke=NAVY, sw=4) + d.text(0, 0, _WORD[rank], 56, NAVY)
        extras += [
            people.stand(x, 476, person, "carry", scale=0.44 + 0.08 * rank),
            d.put(x, 404 - 20 * rank, card),
        ]
    view.thing(
        "line_up",
        glass,
        d.clip(glass, (d.line(36, y, 644, y, "#a8a4b4", 3) for y in range(58, 480, 48)), extras),
        after="shown",
    )
    view.thing(
        "blind",
        d.repeat(d.rect(36, 36, 608, 30, d.shaded("#d8dcec", 0.14), 4), 14, dy=32),
        d.curve("M130 36V482M550 36V482", "#a8aec8", 4),
        until="shown",
    )


def _staff_locker(cells, items: Items) -> None:
    view = cells.close_up("s08_p02", Box(12, 640, 222, 269))
    centres = row(336, 470, 5, 102)
    people_by_height = (
        d.circle(x, 310 - 34 * rank - 62, 19, NAVY)
        + d.rect(x - 24, 310 - 34 * rank - 38, 48, 74 + 34 * rank, NAVY, (20, 20, 4, 4))
        for rank, (x, _) in enumerate(centres)
    )
    fittings.locker(
        view,
        (36, 30, 600, 750),
        UNIFORM,
        "locker_open",
        d.rect(78, 76, 516, 290, PAPER, 18),
        people_by_height,
    )
    view.draw(
        d.rect(58, 390, 556, 18, d.darker(UNIFORM, 0.28)),
        d.put(200, 380, people.GUARD.hat, scale=1.1),
        after="locker_open",
    )
    view.take(items.whistle, d.put(470, 320, whistle(), scale=1.5), after="locker_open", step="10b")
    view.take(items.card, d.put(336, 630, items.card.art, scale=1.8), after="locker_open", step=10)
    view.lock(
        Letters(centres, (92, 120), [NAVY], confirm=(336, 640)),
        _WORD,
        "locker_open",
        step="10a",
        sound="unlock.mp3",
    )


def _property_locker(cells, items: Items) -> None:
    view = cells.close_up("s08_p03", Box(226, 640, 222, 269))
    color = "#a88cc8"
    fittings.locker(
        view,
        (36, 30, 600, 750),
        color,
        "property_open",
        d.put(336, 186, cast.portrait(people.THIEF, "smile", 104)),
    )
    view.draw(d.put(220, 620, props.rope(), scale=1.6), after="property_open")
    view.take(
        items.picks,
        d.line(420, 52, 420, 190, METAL, 8) + d.put(420, 330, items.picks.art, scale=2.2),
        after="property_open",
        step=28,
    )
    keys = [
        d.rect(-76, -76, 152, 152, d.shaded(PAPER), 30, stroke=d.darker(color, 0.3), sw=5)
        + shape(0, 0, 48, TYRE)
        for shape, _ in _DOODLES
    ]
    order = sorted(range(len(_DOODLES)), key=lambda index: _DOODLES[index][1])
    view.lock(
        Sequence(grid(336, 530, 2, 2, 190), keys, (160, 160), once=True),
        order,
        "property_open",
        step="28a",
        sound="unlock.mp3",
    )


def _cell(cells, items: Items) -> None:
    view = cells.close_up("s08_p04", Box(452, 400, 310, 500), (540, 870))
    opening = d.rect(20, 10, 520, 850, d.linear("#b4b0cc", "#cfcadc"), 6)
    view.draw(
        d.rect(0, -110, 560, 980, d.shaded("#8f8cab"), 8),
        d.rect(20, -90, 520, 110, "#b4b0cc"),
        opening,
        d.rect(20, 770, 520, 90, "#a29cb8"),
        d.put(290, -10, props.window(170, 110, trim="#8f8cab")),
        d.rect(40, 640, 480, 36, d.shaded(d.WOOD), 8),
        d.curve("M70 676V790M490 676V790", "#77738f", 14),
    )
    marks = (
        d.put(
            x,
            y,
            shape(-46, 0, 34, d.WHITE),
            (d.line(8 + 19 * stroke, -26, 10 + 19 * stroke, 26, d.WHITE, 8) for stroke in range(count)),
        )
        for (shape, count), (x, y) in zip(_DOODLES, grid(276, 190, 2, 2, 250, 110))
    )
    smug = view.thing("thief", people.stand(280, 640, people.THIEF, "sit", "smile", 0.82), until="confessed")
    view.thing(
        "sorry_thief",
        people.stand(280, 830, people.THIEF.dressed(scarf=None), "shrug", "sad", 0.88),
        after="confessed",
    )
    view.draw(
        (d.rect(x - 7, -100, 14, 964, d.rounded("#77809c", 0.35)) for x in (24, 134, 424, 534)),
        (d.rect(14, y, 530, 18, d.shaded("#77809c")) for y in (40, 846)),
        d.rect(272, -100, 14, 146, d.rounded("#77809c", 0.35)),
        d.rect(14, 700, 530, 18, d.shaded("#77809c")),
        d.rect(272, 700, 14, 160, d.rounded("#77809c", 0.35)),
        d.put(424, 560, props.padlock(), scale=1.2),
    )
    view.thing(
        "doodles",
        d.drop_shadow(d.rect(40, 84, 476, 214, "#4f5a70", 14, stroke=d.WOOD, sw=10)),
        marks,
        after="confessed",
    )
    view.draw(
        cast.thought(92, 400, d.group(items.report.art, scale=0.5), 110, 66),
        until="confessed",
        shared=False,
        loop=motion.bob(0, -6),
    )
    view.act(
        "confessed",
        Box(150, 320, 260, 440),
        uses=items.report,
        gives=items.scarf,
        step=22,
        miss={smug: motion.wiggle(2)},
        miss_sound="wrong.mp3",
        play={smug: motion.hop(36).then(motion.shake(6))},
        sound="paper.mp3",
    )


def _guard(cells, items: Items) -> None:
    waiting = cells.thing(
        "guard", people.stand(560, 1206, people.GUARD, "hips", "thinking", 0.56), until="shown", shared=False
    )
    pointing = cells.thing(
        "glad_guard",
        people.stand(560, 1206, people.GUARD, "salute", "happy", 0.56),
        after="shown",
        shared=False,
    )
    cells.draw(
        cast.thought(432, 968, d.group(items.portrait.art, scale=0.44), 85, 50),
        until="shown",
        shared=False,
        loop=motion.bob(0, -6),
    )
    area = Box(490, 906, 140, 300)
    cells.act(
        "shown",
        area,
        uses=items.portrait,
        step=9,
        miss={waiting: motion.wiggle(1.5)},
        miss_sound="wrong.mp3",
        play={waiting: motion.hop(14)},
        sound="slide.mp3",
    )
    cells.react("salute", area, {pointing: motion.hop(10)}, "pop.mp3", after="shown")


def _dog(cells, items: Items) -> None:
    cells.draw(
        d.put(240, 1120, props.round_rug(d.RED, 280)),
        d.put(
            386,
            1160,
            d.path("M-36 0L-28-26H28L36 0Z", d.rounded(d.YELLOW)),
            d.ellipse(0, -26, 28, 7, "#9a6c4c"),
        ),
    )
    cells.thing(
        "sleeping_dog",
        d.put(236, 1128, people.dog(asleep=True), scale=0.9),
        until="dog_awake",
        shared=False,
        loop=motion.pulse(1.01, 1.05),
        who="the dog",
        pivot=(236, 1128),
    )
    awake = cells.thing(
        "dog",
        d.put(250, 1134, people.dog(), scale=0.8),
        after="dog_awake",
        until="on_the_scent",
        shared=False,
        who="the dog",
    )
    # Back from the park, where its trail led to the box.
    home = cells.thing(
        "dog_home",
        d.put(250, 1134, people.dog(), scale=0.8),
        after=items.box.taken,
        shared=False,
        who="the dog",
    )
    cells.react("dog_home", home, {home: motion.hop(14)}, "pop.mp3", after=items.box.taken)
    cells.draw(
        cast.thought(100, 984, d.group(whistle(), scale=0.5), 135, 48),
        until="dog_awake",
        shared=False,
        loop=motion.bob(0, -6),
    )
    cells.draw(
        cast.thought(110, 984, d.group(scarf(), scale=0.5), 95, 48),
        after="dog_awake",
        until="on_the_scent",
        shared=False,
        loop=motion.bob(0, -6),
    )
    area = Box(130, 930, 240, 210)
    blown = cells.prop("whistle", d.put(250, 984, whistle(), scale=0.7))
    cells.act(
        "dog_awake",
        area,
        uses=items.whistle,
        step=23,
        miss_sound="knock.mp3",
        play={blown: motion.shake(4, 0.6)},
        sound="whistle.mp3",
    )
    cells.act(
        "on_the_scent",
        area,
        uses=items.scarf,
        after="dog_awake",
        step=24,
        miss={awake: motion.hop(14)},
        miss_sound="pop.mp3",
        play={awake: motion.hop(26).then(motion.slide(700, 0, 0.7))},
        sound="whoosh.mp3",
    )


def build(room: Room, items: Items) -> None:
    cells = room.scene("s08")
    cells.draw(
        props.wall("#dcd8ec", 900, "bricks", trim="#a8a4c4"),
        props.ceiling("#f0eef6", 100),
        props.floor("#cfd0dc", 900, "tiles", "#c0c2d2"),
        fittings.strip_light(375, 130),
        d.put(-66, 930, props.bucket(d.YELLOW), scale=0.9),
        d.put(820, 930, props.stool(METAL, NAVY)),
    )
    _line_up(cells)
    _staff_locker(cells, items)
    _property_locker(cells, items)
    _cell(cells, items)
    _dog(cells, items)
    _guard(cells, items)
