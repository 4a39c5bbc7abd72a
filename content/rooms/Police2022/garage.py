"""The garage (s05): the thief's van, the cabinet with its key, the patrol car and the door of the laboratory."""

from content.roomkit import Box, Digits, Room, motion, row
from content.rooms.Police2022 import fittings, people
from content.rooms.Police2022.fittings import GLASS, METAL, NAVY, NIGHT, PAPER, TYRE
from content.rooms.Police2022.items import Items, flask, pass_card
from content.rooms.Police2022.reception import VAN_BAY
from content.shared import draw as d
from content.shared import props

_VAN = "#c9a0dc"
_CAR = (372, 1180)


def _key_cabinet(garage, items: Items) -> None:
    view = garage.close_up("s05_p01", Box(372, 420, 160, 194))
    bay = d.join(
        d.rect(-170, -110, 340, 220, "#6f7a94", 14),
        d.curve("M-120-90V90H120V-90", d.WHITE, 7),
        d.put(0, -26, fittings.van(), scale=1.2),
        d.text(0, 54, "? ?", 52, d.YELLOW),
    )
    fittings.locker(view, (50, 30, 570, 740), "#e9846a", "keys_open", d.put(336, 200, bay))
    view.draw((d.circle(x, 210, 12, METAL) for x, _ in row(336, 0, 3, 150)), after="keys_open")
    view.take(items.van_key, d.put(366, 340, items.van_key.art, scale=2.2), after="keys_open", step=12)
    view.lock(
        Digits(row(336, 440, 2, 140), (116, 140), [NAVY], confirm=(336, 630)),
        str(VAN_BAY),
        "keys_open",
        step="12a",
        sound="unlock.mp3",
    )


def _van(garage, items: Items) -> None:
    view = garage.close_up("s05_p02", Box(8, 480, 356, 432))
    view.draw(
        d.contact_shadow(330, 776, 350, 30),
        d.mirrored(d.rect(460, 660, 110, 124, d.rounded(TYRE), 26), x=330),
        d.rect(50, 50, 560, 650, d.rounded(_VAN, 0.14), (90, 90, 26, 26)),
        d.rect(108, 104, 444, 516, d.linear(NIGHT, "#6a5c88"), (50, 50, 8, 8)),
        d.rect(108, 540, 444, 80, "#8a78a8", (0, 0, 8, 8)),
        d.mirrored(d.rect(562, 470, 38, 110, d.ball(d.RED), 12), x=330),
        d.rect(30, 660, 600, 52, d.shaded(METAL), 22),
        fittings.label(330, 664, 170, 62, d.text(0, 0, "$ $ $", 36, NAVY)),
        d.put(210, 570, props.crate(170, 190)),
    )
    view.take(items.film, d.put(214, 322, items.film.art), after="van_open", step=13)
    sack = "M-92 0C-126-60-84-150-30-176L-52-226Q0-206 52-226L30-176C84-150 126-60 92 0Z"
    tied = view.thing(
        "sack",
        d.put(
            430,
            590,
            d.path(sack, d.ball("#d9b47c", 0.14)),
            d.curve("M-34-178H34M10-178l34 44M10-178l8 56", d.RED, 11),
            d.text(0, -80, "$", 84, "#9a7448"),
        ),
        after="van_open",
        until="sack_open",
    )
    view.take(items.bottle, d.put(432, 430, items.bottle.art, scale=1.3), after="sack_open", step=15)
    view.draw(
        d.put(
            430,
            590,
            d.path("M-96 0C-124-30-120-70-104-96Q0-60 104-96C120-70 124-30 96 0Z", d.ball("#d9b47c", 0.14)),
        ),
        after="sack_open",
    )
    scissors = view.prop("scissors", d.put(510, 410, props.scissors(d.BLUE), rotate=-90))
    view.act(
        "sack_open",
        tied,
        uses=items.scissors,
        after="van_open",
        step="15a",
        miss={tied: motion.wiggle(3)},
        miss_sound="glass.mp3",
        sound="cut.mp3",
        play={scissors: motion.arrive(90, 0).then(motion.wiggle(10))},
    )
    leaf = d.join(
        d.rect(333, 100, 224, 524, d.shaded(_VAN), (4, 54, 10, 4), stroke=d.darker(_VAN), sw=4),
        d.rect(362, 140, 164, 160, d.linear("#6a7aa8", GLASS), (10, 34, 10, 10)),
        d.rect(335, 480, 220, 34, d.WHITE, opacity=0.7),
        d.rect(350, 350, 64, 18, d.shaded(METAL), 8),
    )
    doors = view.thing(
        "doors", d.mirrored(leaf, x=330), d.put(330, 424, props.keyhole(30, METAL)), until="van_open"
    )
    view.draw(
        d.mirrored(
            d.polygon(
                [(556, 104), (652, 64), (652, 660), (556, 622)],
                d.shaded(d.lighter(_VAN)),
                14,
                stroke=d.darker(_VAN),
                sw=4,
            ),
            x=330,
        ),
        after="van_open",
    )
    view.act(
        "van_open",
        doors,
        uses=items.van_key,
        step="13a",
        miss={doors: motion.shake(3)},
        miss_sound="locked.mp3",
        sound="door.mp3",
    )


def _lab_door(garage, items: Items) -> None:
    def door(opened):
        return d.put(648, 900, props.door(d.TEAL, 160, 470, opened, trim="#e4e8f0", knob=METAL))

    reader = d.put(648, 700, d.rect(-40, -34, 80, 68, d.shaded(TYRE), 10), d.group(pass_card(), scale=0.42))
    shut = garage.thing(
        "lab_door",
        door(False),
        d.circle(648, 540, 54, PAPER, stroke=NAVY, sw=5),
        d.put(648, 538, flask(d.GREEN), scale=0.6),
        reader,
        until="lab_open",
    )
    garage.draw(
        door(True),
        d.put(670, 780, flask(d.GREEN), scale=0.7),
        d.rect(620, 820, 108, 14, d.WHITE),
        after="lab_open",
    )
    area = Box(556, 420, 184, 470)
    card = garage.prop("card", d.put(648, 700, pass_card(), scale=0.7))
    garage.act(
        "lab_open",
        area,
        uses=items.card,
        step=11,
        miss={shut: motion.shake(2)},
        miss_sound="locked.mp3",
        sound=["beep.mp3", "door.mp3"],
        play={card: motion.arrive(0, 90)},
    )
    garage.link("s09", area, after="lab_open")


def _patrol_car(garage, items: Items) -> None:
    x, y = _CAR
    car = garage.thing("car", d.put(x, y, fittings.patrol_car()), shared=False)
    garage.draw(
        d.clip(
            d.polygon([(x + 8, y - 136), (x + 8, y - 198), (x + 94, y - 198), (x + 138, y - 136)], d.WHITE),
            d.put(x + 60, y - 156, people.dog_head(), scale=0.5),
        ),
        after="on_the_scent",
        until="driven",
        shared=False,
        who="the dog",
    )
    garage.draw(
        d.glow(x - 30, y - 236, 70, d.RED),
        d.glow(x + 30, y - 236, 70, d.BLUE),
        after=["on_the_scent", "boot_open"],
        shared=False,
        loop=motion.flicker(0.2, 0.8),
    )
    garage.draw(
        d.polygon(
            [(x + 168, y - 134), (x + 226, y - 220), (x + 242, y - 210), (x + 190, y - 130)],
            d.shaded(NAVY),
            5,
        ),
        after="boot_open",
        shared=False,
    )
    boot = _boot(garage.room, items)
    rear = Box(x + 130, y - 220, 140, 190)
    garage.act(
        "boot_open",
        rear,
        uses=items.car_key,
        step="19a",
        miss={car: motion.shake(2)},
        miss_sound="locked.mp3",
        sound="unlock.mp3",
        go=boot,
    )
    garage.link(boot, rear, after="boot_open")

    front = Box(x - 250, y - 240, 380, 220)
    # The seat waits for the dog, which is still in the cells: an outline of it, and no more.
    seat = d.tinted(d.group(people.dog_head(), scale=0.28, at=(0, 4)), color=d.WHITE, amount=1)
    garage.draw(
        d.put(
            x - 60,
            y - 168,
            d.circle(0, 0, 24, None, stroke=d.WHITE, sw=3, dash=(6, 5)),
            d.group(seat, opacity=0.7),
        ),
        after="boot_open",
        until="on_the_scent",
        shared=False,
        loop=motion.pulse(1.12, 1.12),
    )
    garage.act(
        "driven",
        front,
        needs=["boot_open", "on_the_scent"],
        step=25,
        miss={car: motion.shake(2)},
        miss_sound="wrong.mp3",
        play={car: motion.shake(3, 0.6)},
        sound="siren.mp3",
        go="s06",
    )
    garage.link("s06", front, after="driven", sound="siren.mp3")


def _boot(room: Room, items: Items):
    view = room.pop_up("s05_p03", (680, 620))
    view.draw(
        d.rect(0, 0, 680, 620, d.shaded(NAVY)),
        d.rect(40, 50, 600, 450, d.linear("#2a2c48", "#6a7090"), 40),
        d.rect(40, 380, 600, 120, "#7c84a4", (0, 0, 40, 40)),
        d.put(540, 460, fittings.cone(), scale=2.2),
        d.rect(-10, 560, 700, 70, d.shaded(METAL), 24),
        d.mirrored(d.rect(560, 510, 100, 40, d.ball(d.RED), 14), x=340),
        d.put(340, 530, fittings.crest(26)),
    )
    # The tape lies under the spade's blade, so that the spade comes out first.
    view.take(
        items.spade, d.put(250, 400, items.spade.art, rotate=48, scale=1.6), after="boot_open", step="19b"
    )
    view.take(
        items.tape,
        d.put(130, 420, items.tape.art, scale=1.2),
        after=("boot_open", items.spade.taken),
        step=19,
    )
    return view


def _road_signs():
    return d.drop_shadow(
        d.triangle(-110, 8, 58, d.YELLOW, stroke=d.RED, sw=8),
        d.text(-110, 12, "!", 46, TYRE),
        d.circle(0, 0, 44, d.RED, stroke=d.WHITE, sw=5),
        d.rect(-28, -8, 56, 16, d.WHITE, 4),
        d.rect(80, -64, 52, 128, TYRE, 18),
        (d.circle(106, y, 15, d.ball(color)) for y, color in ((-38, d.RED), (0, d.YELLOW), (38, d.GREEN))),
    )


def build(room: Room, items: Items) -> None:
    garage = room.scene("s05")
    hazard = d.pattern(40, 40, d.rect(0, 0, 40, 40, d.YELLOW), d.rect(0, 0, 20, 40, TYRE), angle=45)
    garage.draw(
        props.wall("#d8e4dc", 900, "bricks", trim="#9ab0a8"),
        props.ceiling("#eef2ee", 100),
        props.floor("#b4bac8", 900, "carpet"),
        d.rect(-125, 800, 660, 30, hazard),
        d.curve("M-125 236H875", "#9aa8b8", 22),
        d.curve("M-125 230H875", "#c4d0dc", 5),
        (d.rect(x, 218, 20, 36, "#7f8ca0", 4) for x in (90, 400, 690)),
        fittings.strip_light(375, 130),
        d.put(190, 366, _road_signs()),
        d.put(
            450,
            336,
            d.rect(-44, -44, 88, 88, d.shaded(d.BLUE), 14, stroke=d.WHITE, sw=5),
            d.text(0, 0, "P", 66, d.WHITE),
        ),
        (d.put(450, y, d.rect(-56, -36, 112, 38, d.rounded(TYRE), 16)) for y in (916, 880, 844)),
        d.put(-50, 1010, fittings.cone()),
        d.put(800, 960, fittings.cone()),
        d.curve("M-60 1230L90 950M810 1230L680 950", d.WHITE, 8, opacity=0.6),
    )
    _van(garage, items)
    _key_cabinet(garage, items)
    _lab_door(garage, items)
    _patrol_car(garage, items)
