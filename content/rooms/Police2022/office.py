"""The Sheriff's office (s03): his desk with the photofit computer, the town map, and the museum's camera stills."""

from content.roomkit import Box, Digits, PictureSets, Room, Swap, grid, motion
from content.rooms.Police2022 import fittings, people
from content.rooms.Police2022.fittings import METAL, NAVY, NIGHT, PAPER, TYRE
from content.rooms.Police2022.items import Items
from content.shared import cast, props
from content.shared import draw as d

# Windmills, fountains and trees. Only one lawn has a windmill to its left and a fountain to its right.
_TOWN = ["F.W.T", "W.T.F", "T.F.W", ".TW.F", "W.W.T"]
_HIDING_PLACE = "44"
_LANDMARKS = {"W": fittings.windmill, "F": fittings.fountain, "T": fittings.tree}
_ROW_COLOR, _COLUMN_COLOR = "#e0605a", "#3f7fd0"
# The order in which the stills hang at first.
_SHUFFLED = [3, 0, 5, 2, 1, 4]
_STILL = (184, 168)


def _photo_mount():
    """Where a photograph goes on the map: its four corners, and nothing in them yet."""
    corner = d.polygon([(-70, -53), (-46, -53), (-70, -29)], NAVY, 3)
    corners = d.join(d.group(corner, scale=(sx, sy)) for sx in (1, -1) for sy in (1, -1))
    return d.group(
        d.rect(-70, -53, 140, 106, d.darker(PAPER, 0.05), 6, stroke="#cfc4b8", sw=3, dash=(10, 8)),
        d.rect(-30, -16, 60, 40, None, 8, stroke="#cfc4b8", sw=5),
        d.rect(-12, -26, 24, 10, "#cfc4b8", 3),
        d.circle(0, 4, 11, None, stroke="#cfc4b8", sw=5),
        corners,
        rotate=-6,
    )


def _map(office, items: Items) -> None:
    view = office.close_up("s03_p04", Box(14, 250, 280, 373), (660, 880))
    cells = grid(366, 366, 5, 5, 104)
    view.draw(
        d.drop_shadow(d.rect(14, 14, 632, 852, d.shaded(d.WOOD), 18)), d.rect(32, 32, 596, 816, PAPER, 8)
    )
    view.thing(
        "town",
        d.rect(102, 102, 528, 528, "#f3e8d0", 12),
        (d.rect(x - 47, y - 47, 94, 94, "#c4e2b0", 16) for x, y in cells),
        (
            d.put(x, y, _LANDMARKS[mark](), scale=0.78)
            for (x, y), mark in zip(cells, "".join(_TOWN))
            if mark != "."
        ),
        (
            d.circle(66, y, 27, _ROW_COLOR) + d.text(66, y, number, 36, d.WHITE)
            for number, (_, y) in enumerate(cells[::5], 1)
        ),
        (
            d.square(x, 68, 30, _COLUMN_COLOR) + d.text(x, 68, number, 36, d.WHITE)
            for number, (x, _) in enumerate(cells[:5], 1)
        ),
    )
    view.draw(
        d.put(120, 740, _photo_mount()),
        d.circle(228, 740, 16, _ROW_COLOR),
        d.square(456, 740, 18, _COLUMN_COLOR),
    )
    x, y = cells[5 * (int(_HIDING_PLACE[0]) - 1) + int(_HIDING_PLACE[1]) - 1]
    view.draw(
        d.glow(x, y, 80),
        d.line(x, y + 20, x + 10, y - 20, TYRE, 6),
        d.circle(x + 12, y - 26, 22, d.ball(d.RED)),
        after="mapped",
    )
    view.lock(
        Digits([(296, 740), (392, 740)], (86, 116), [_ROW_COLOR, _COLUMN_COLOR], confirm=(560, 740)),
        _HIDING_PLACE,
        "mapped",
        stays=True,
        gives=items.car_key,
        takes=items.photo,
        step="18_1",
        sound="chime.mp3",
    )
    # Its place found, the photograph stays on the map, in the corners kept for it.
    view.draw(
        d.put(126, 736, items.photo.art, scale=1.05, rotate=8),
        after=("mapped", items.photo.taken),
        who=items.photo,
    )


def _still(moment: int):
    """One of the six moments of the theft: he comes, opens the case, takes the crown and goes."""
    thief = {
        1: (-74, "walk", False),
        2: (-20, "point", False),
        3: (-20, "cheer", False),
        4: (-70, "walk", True),
    }.get(moment)
    case = d.rect(18, -26, 62, 58, fittings.GLASS, 8, opacity=0.55, stroke=d.WHITE)
    screen = d.rect(-86, -78, 172, 156, d.linear("#7f8cc0", "#aab4d8"), 10)
    loot = d.group(fittings.crown(), scale=0.34)
    shapes = [
        d.rect(-86, 56, 172, 30, "#6a74a4"),
        d.rect(26, 32, 46, 40, d.rounded(d.CREAM)),
        moment <= 2 and d.put(49, 14, loot),
        case if moment <= 1 else d.put(78, 32, d.put(-78, -32, case), rotate=62),
        thief and people.stand(thief[0] + 22, 74, people.THIEF, thief[1], scale=0.2, flip=thief[2]),
        moment == 3 and d.put(2, -52, loot),
        moment == 4 and d.put(-66, -52, loot),
        moment == 5 and people.stand(-34, 74, people.GUARD, "shrug", "surprised", 0.2),
    ]
    clock = d.put(56, -52, props.clock(22, NAVY, (1 + moment, 0)))
    return d.join(d.rect(-90, -82, 180, 164, PAPER, 12), d.clip(screen, screen, shapes, clock))


def _stills(office, items: Items) -> None:
    view = office.close_up("s03_p03", Box(330, 262, 400, 306), (680, 520))
    centres = grid(344, 268, 3, 2, 198, 212)
    order = d.curve("M70 268H618", d.GOLD, 5, dash=(4, 14))
    fittings.locker(
        view,
        (16, 14, 652, 494),
        "#7f9cc0",
        "case_open",
        order,
        (
            d.circle(x, y - 97, 15, d.GOLD) + d.text(x, y - 97, number, 22, NAVY)
            for number, (x, y) in enumerate(centres, 1)
        ),
    )
    view.draw((d.put(x, 446, props.carton(130, 110), scale=1.1) for x in (140, 560)), after="case_open")
    view.take(
        items.scissors,
        d.put(350, 330, props.scissors(d.BLUE), rotate=20, scale=1.5),
        after="case_open",
        step=14,
    )
    view.lock(
        Swap([(x, y + 6) for x, y in centres], [_still(moment) for moment in _SHUFFLED], _STILL),
        [_SHUFFLED.index(moment) for moment in range(6)],
        "case_open",
        step="14a",
        sound="unlock.mp3",
    )


def _strips():
    """For each third of a face, its choices."""
    head = d.rect(-104, -130, 208, 310, people.SKIN, 100) + d.mirrored(d.circle(106, 0, 18, people.SKIN))
    nose = d.curve("M-10 44Q0 54 10 44", "#d9a080", 5)
    window = d.rect(-150, -58, 300, 116, d.WHITE, 12)
    return [
        [
            d.clip(window, d.rect(-150, -58, 300, 116, "#d4ecf8"), d.put(0, -y, head, nose), option)
            for option in options
        ]
        for options, y in zip(people.FEATURES, (-122, 0, 122))
    ]


def _computer(office, items: Items) -> None:
    view = office.close_up("s03_p05", Box(70, 660, 230, 251), (660, 720))
    view.draw(
        d.rect(280, 560, 100, 110, d.rounded(METAL)),
        d.rect(190, 654, 280, 30, d.shaded(METAL), 12),
        d.rect(30, 40, 600, 540, d.shaded("#e6e2dc"), 34, stroke="#c4bcb4", sw=4),
        d.rect(58, 68, 544, 430, d.linear(NAVY, NIGHT), 18),
        d.put(500, 200, cast.portrait(cast.GRANNY, "smile", 64)),
        d.rect(180, 528, 300, 18, TYRE, 9),
    )
    view.take(items.portrait, d.put(330, 622, items.portrait.art, scale=1.1), after="photofit", step=8)
    view.lock(
        PictureSets(
            [(240, 162 + 122 * index) for index in range(3)], _strips(), (300, 116), confirm=(500, 400)
        ),
        people.THIEF_FEATURES,
        "photofit",
        stays=True,
        step="8a",
        sound="motor.mp3",
    )


def _desk(office, items: Items) -> None:
    wood = "#b57f54"
    office.draw(
        d.contact_shadow(225, 1100, 250),
        d.rect(40, 918, 370, 70, d.shaded(d.darker(wood, 0.1))),
        d.rect(40, 918, 26, 182, d.rounded(wood), 5),
        d.rect(240, 918, 170, 182, d.shaded(d.darker(wood, 0.1)), 6),
        d.polygon([(54, 880), (396, 880), (428, 922), (22, 922)], d.shaded(d.lighter(wood)), 8),
        d.put(356, 904, props.table_lamp(d.GREEN, d.GOLD, lit=True), scale=0.7),
    )
    view = office.close_up("s03_p02", Box(225, 905, 200, 200), (660, 660))
    view.draw(d.put(330, 500, props.drawer(480, 190, wood)))
    front = d.join(
        d.rect(90, 130, 480, 220, d.shaded(wood), 14, stroke=d.darker(wood), sw=5),
        d.star(330, 244, 74, d.shaded(d.GOLD)),
        d.put(330, 248, props.keyhole(26)),
    )
    shut = view.thing("drawer", front, until="desk_open")
    view.draw(
        d.rect(90, 130, 480, 220, d.linear(d.darker(wood, 0.7), d.darker(wood, 0.3)), 14), after="desk_open"
    )
    view.take(items.pencil, d.put(330, 226, props.pencil(), rotate=78, scale=2.2), after="desk_open", step=4)
    view.draw(d.put(0, 160, front), after="desk_open")
    view.act(
        "desk_open",
        shut,
        uses=items.desk_key,
        step="4a",
        miss={shut: motion.shake(4)},
        miss_sound="locked.mp3",
        sound="drawer.mp3",
    )


def _sheriff(office, items: Items) -> None:
    sheriff = office.thing(
        "sheriff", people.stand(590, 1090, people.SHERIFF, "think", "thinking", 0.76), shared=False
    )
    office.draw(
        cast.thought(440, 660, d.group(fittings.crown(), scale=0.56), 95, 54),
        shared=False,
        loop=motion.bob(0, -6),
    )
    office.act(
        "solved",
        sheriff,
        uses=items.crown,
        step=30,
        miss={sheriff: motion.wiggle(1.5)},
        miss_sound="wrong.mp3",
        play={sheriff: motion.hop(24)},
        sound="fanfare.mp3",
        go="s03_p01_over",
    )


def walls():
    return d.join(
        props.wall("#f3dfb8", 900, "diamonds", panelling="#b98a60"),
        props.ceiling(y=100),
        props.floor("#cf9f70", 900),
    )


def build(room: Room, items: Items) -> None:
    office = room.scene("s03")
    office.draw(
        walls(),
        d.put(375, 190, props.pendant_lamp(d.GREEN, cord=420), scale=0.7),
        d.put(470, 1110, props.rug(NAVY, 520, 150, d.GOLD)),
        d.put(
            800,
            930,
            props.cabinet(170, 360, METAL, knob=NAVY),
            d.put(0, -360, props.plant(height=150), scale=0.8),
        ),
        d.put(-66, 930, props.bookcase(130, 520, "#b57f54")),
    )
    _map(office, items)
    _stills(office, items)
    _desk(office, items)
    _computer(office, items)
    _sheriff(office, items)
