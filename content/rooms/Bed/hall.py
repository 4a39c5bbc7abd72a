"""The hall: the shoe cupboard, the doormat, the key box and the front door with its list of things to do."""

from content.roomkit import Box, Digits, Room, Scene, Sequence, grid, motion, row
from content.rooms.Bed import characters as who
from content.rooms.Bed.fittings import BIRCH, carcass, hollow, in_use, locked_door, shell
from content.rooms.Bed.items import TOASTED, Items, slice_of_bread
from content.rooms.Bed.under_the_quilt import QUILT_CODE
from content.shared import cast, props
from content.shared import draw as d

DOOR = "#6f86c4"
DOOR_FOOT = (450, 900)
# Quarter turns of the paw prints on the mat, and the buttons that the line on the toast passes. It ends going up.
PAWS = (1, 2, 0, 3)
KEY_TRAIL = (6, 3, 1, 4, 8, 5)

_CUPBOARD = "#e9d3b0"


def paw(color: str) -> str:
    toes = d.mirrored(
        d.ellipse(13, -28, 10, 14, color), d.group(d.ellipse(34, -6, 9, 13, color), rotate=20, about=(34, -6))
    )
    return toes + d.path("M0-6C14-6 32 18 28 30C24 42 8 34 0 34S-24 42-28 30C-32 18-14-6 0-6Z", color)


def _mat() -> str:
    coir = "#b9834f"
    return d.join(
        d.drop_shadow(d.rect(-300, -150, 600, 300, "#8f5f3a", 36)),
        d.rect(-280, -130, 560, 260, coir, 24),
        d.scatter(d.line(0, 0, 0, 9, d.lighter(coir, 0.2), 3), 240, -268, -122, 536, 236, turn=40),
        (
            d.put(x, y, paw(d.CREAM), rotate=90 * turns, scale=1.2)
            for (x, y), turns in zip(row(0, 0, 4, 132), PAWS)
        ),
    )


def _boot() -> str:
    return d.join(
        d.contact_shadow(8, 0, 48),
        d.path("M-26-96H20V-44Q54-38 54-6H-26Z", d.rounded("#a8564f", 0.14)),
        d.rect(-29, -10, 86, 12, d.INK, 5),
        d.rect(-32, -108, 58, 24, d.CREAM, 11),
    )


def _briefcase() -> str:
    leather = "#8a5a3e"
    return d.join(
        d.contact_shadow(0, 0, 100),
        d.curve("M-26-108v-20h52v20", d.darker(leather), 9),
        d.rect(-80, -110, 160, 110, d.shaded(leather), 14),
        d.rect(-80, -110, 160, 54, d.shaded(d.lighter(leather, 0.12)), 14),
        d.mirrored(d.rect(34, -68, 18, 24, d.shaded(d.GOLD), 4)),
    )


def interior() -> str:
    coat = d.join(
        d.path("M0 0Q40 10 48 60L58 220Q0 236-58 220L-48 60Q-40 10 0 0Z", d.rounded("#d98a62", 0.14)),
        d.curve("M0 50V226M-34 60L-40 170M34 60L40 170", d.darker("#d98a62"), 3),
        d.repeat(d.circle(10, 90, 4.5, d.CREAM), 3, dy=36),
        d.curve("M-26 22Q0 62 26 22", d.CREAM, 16),
    )
    umbrella = d.curve("M0-150V-200a14 14 0 0 1 28 0", d.INK, 6) + d.polygon(
        [(-22, -160), (22, -160), (0, -10)], d.rounded(d.RED), 6
    )
    return d.join(
        shell("#bcd3b4", "sprigs", "#c39870", panelling="#f3e8d2"),
        d.drop_shadow(d.rect(30, 360, 230, 34, d.shaded(BIRCH), 10)),
        d.put(90, 380, d.drop_shadow(coat)),
        d.repeat(d.circle(90, 377, 10, d.ball(d.GOLD)), 2, 116),
        d.put(400, 1230, props.rug("#c9776c", 520, 250)),
        d.ellipse(176, 1056, 104, 20, "#d5effc", opacity=0.55),
        d.repeat(d.put(136, 1050, _boot(), scale=0.85), 2, 52, 10),
        d.put(450, 985, _mat(), scale=(0.56, 0.32)),
        d.put(
            800,
            950,
            umbrella,
            d.contact_shadow(0, 0, 60),
            d.rect(-40, -100, 80, 100, d.rounded("#8b86d6"), 10),
        ),
        d.put(-65, 520, props.frame(80, 110, color=BIRCH)),
        d.put(190, 200, props.pendant_lamp(d.GOLD, cord=460), scale=0.7),
    )


def _shoe(color: str) -> str:
    return d.path("M-60 0V-54Q-30-40-10-54Q6-30 40-28Q66-22 64 0Z", d.shaded(color)) + d.rect(
        -62, -4, 128, 12, d.darker(color, 0.4), 5
    )


def _cupboard(scene: Scene, items: Items) -> None:
    view = scene.close_up("s05_p02", Box(10, 650, 264, 320))
    door = Box(86, 234, 488, 454)
    view.draw(
        carcass(Box(60, 200, 540, 510), _CUPBOARD),
        hollow(door, _CUPBOARD),
        d.rect(86, 400, 488, 18, d.shaded(_CUPBOARD)),
        (
            d.put(x, 392, _shoe(color), scale=1.1)
            for x, color in ((190, d.RED), (230, d.RED), (430, d.TEAL), (470, d.TEAL))
        ),
        d.put(470, 180, props.vase(), scale=0.95),
    )
    swatch = (
        d.put(x, y, who.heart_patch(64) if index % 2 else who.plain_patch(64, index, 0))
        for index, (x, y) in enumerate(row(330, 316, 5, 64))
    )
    decor = d.join(d.drop_shadow(d.rect(162, 276, 336, 80, "#e98a7e", 12)), swatch)
    face = Digits(row(330, 464, 3, 120), rims=["#e5706c"], confirm=(330, 604))
    locked_door(view, door, _CUPBOARD, face, QUILT_CODE, "cupboard_open", decor, step="23a")
    view.take(items.iron, d.put(330, 576, items.iron.art, scale=1.5), after="cupboard_open", step=23)


def _key_box(scene: Scene, items: Items) -> None:
    view = scene.close_up("s05_p03", Box(612, 420, 132, 160))
    door = Box(90, 170, 480, 570)
    view.draw(
        d.drop_shadow(
            d.rect(*door.grown(24), d.shaded("#d9776c"), 20),
            d.polygon([(20, 166), (330, 20), (640, 166)], d.shaded("#a8564f"), 20),
            dy=16,
            blur=14,
        ),
        d.put(330, 112, d.tinted(props.key(), color="#e9b9a0", amount=1), rotate=90, scale=0.6),
        hollow(door, "#e9b9a0"),
        d.repeat(d.circle(210, 300, 14, d.ball(d.STEEL)), 3, 120),
    )
    button = d.circle(0, 0, 46, d.ball("#9a5c34"), stroke=d.CREAM, sw=4)
    face = Sequence(grid(330, 470, 3, 3, 112), [button] * 9, once=True)
    locked_door(
        view,
        door,
        d.CREAM,
        face,
        KEY_TRAIL,
        "key_box_open",
        d.put(330, 466, slice_of_bread(TOASTED), scale=(2.5, 2.7)),
        step="30a",
    )
    view.take(items.key, d.put(330, 430, props.key(), scale=1.7), after="key_box_open", step=30)


def _front_door(scene: Scene, items: Items) -> None:
    scene.draw(d.put(*DOOR_FOOT, props.door(DOOR)))
    door = scene.close_up("s05_p01", Box(290, 330, 330, 400), tap=Box(320, 290, 260, 600))
    chores = (
        ("washed", items.towel),
        ("shaved", items.razor),
        ("dressed", items.shirt),
        ("fed", items.breakfast),
    )
    lines = [(fact, item, 150 + 104 * index) for index, (fact, item) in enumerate(chores)]
    sheet = door.thing(
        "list",
        d.put(310, 300, props.note(260, 480, d.circle(0, 0, 0, None))),
        (
            d.put(256, y, item.art, scale=0.42)
            + d.rect(336, y - 28, 56, 56, d.WHITE, 10, stroke="#8b86d6", sw=4)
            for _, item, y in lines
        ),
    )
    for fact, _, y in lines:
        door.draw(d.curve(f"M346 {y}l16 18l34-46", "#4f9f6a", 11), after=fact)
    key = in_use(door, items.key, 534, 690, scale=0.7)
    door.act(
        "unlocked",
        Box(60, 40, 540, 720),
        uses=items.key,
        needs="fed",
        miss={sheet: motion.wiggle(2)},
        sound="unlock.mp3",
        play={key: motion.turn(90, 0.6)},
        step=31,
        go="s05_p01_1_over",
    )


def build(room: Room, items: Items) -> None:
    scene = room.scene("s05")
    scene.draw(interior())
    scene.take(items.towel, d.drop_shadow(d.put(210, 462, items.towel.art, scale=0.82)), step=13)
    for part in (_cupboard, _key_box, _front_door):
        part(scene, items)
    scene.draw(d.put(680, 950, _briefcase(), scale=0.72))
    mat = room.pop_up("s05_p04", (660, 440))
    mat.draw(d.rect(0, 0, 660, 440, props.wallpaper("#c39870", "boards")), d.put(330, 220, _mat()))
    scene.link(mat, Box(280, 930, 330, 110))
    vudov = scene.thing(
        "vudov",
        d.put(660, 1080, cast.figure(who.SUITED, "hips", "determined"), scale=0.8),
        after="fed",
        shared=False,
        who="Vudov",
    )
    scene.react("vudov", vudov, {vudov: motion.hop()}, "pop.mp3", after="fed")
