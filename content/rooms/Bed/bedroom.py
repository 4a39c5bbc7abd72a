"""The bedroom with the light on, and all that Vudov can reach without leaving the quilt."""

from content.roomkit import CANVAS, Box, Digits, Room, Scene, Sliders, motion, row
from content.rooms.Bed import characters as who
from content.rooms.Bed import furniture, under_the_quilt
from content.rooms.Bed.fittings import BIRCH, ICE, carcass, hollow, in_use, locked_door, rubbing, steam
from content.rooms.Bed.furniture import GLASS
from content.rooms.Bed.items import Items, phone
from content.shared import draw as d

# The symbols that can be drawn in mist, and the one in each pane of the window, in reading order.
DOODLES = (d.drop, d.heart, d.star, d.fish, d.moon, d.crown)
PANES = (3, 1, 4, 2)

_ICICLES = (2, 0, 3, 1)


def _icicle(x: float, joints: int) -> str:
    """It has one ring for each stop of the heater's sliders."""
    length = 29 * joints
    spike = d.polygon(
        [(x - 17, GLASS.y), (x + 17, GLASS.y), (x, GLASS.y + length + 10)], d.rounded(ICE, 0.14), 5
    )
    return spike + d.clip(
        spike, d.repeat(d.rect(x - 20, GLASS.y + 29, 40, 2.5, "#7fb4dc"), joints - 1, dy=27)
    )


def _window(scene: Scene, items: Items) -> None:
    scene.draw(furniture.window_view())
    snow = d.repeat(d.ellipse(GLASS.x + 21, GLASS.y, 24, 9, d.WHITE), 6, 41.6)
    icicles = (_icicle(GLASS.x + 34 + 61 * index, stop + 1) for index, stop in enumerate(_ICICLES))
    scene.draw(icicles, snow, until="warm")
    doodles = (
        DOODLES[doodle](
            GLASS.x + 64 + 122 * (pane % 2),
            GLASS.y + 62 + 126 * (pane // 2),
            36,
            None,
            stroke="#5f6cb4",
            sw=7,
        )
        for pane, doodle in enumerate(PANES)
    )
    drips = d.scatter(d.drop(0, 0, 4, "#9aa6dc"), 22, *GLASS.grown(-8), seed=2)
    scene.draw(d.rect(*GLASS, "#e6edfb", opacity=0.86), drips, doodles, after="warm")
    scene.draw(furniture.window_bars(), furniture.curtain(356, 40), furniture.curtain(644, 40))
    curtains = scene.thing(
        "curtains", furniture.drawn_curtains(), furniture.flight("#dfe8c4"), until="curtains_open"
    )
    window = scene.close_up("s02_p03", Box(345, 235, 350, 350), (660, 660))
    hand = in_use(window, items.scratcher, 300, 470, scale=1.7)
    window.act(
        "curtains_open",
        Box(40, 40, 580, 580),
        uses=items.scratcher,
        miss={curtains: motion.shake(3)},
        miss_sound="paper.mp3",
        sound="slide.mp3",
        play={hand: motion.slide(230, 0, 0.6)},
        step=7,
    )


def _bedside_table(scene: Scene, items: Items) -> None:
    cords = (
        d.put(x, 642, furniture.cord(kind, "#eef5cf"), scale=1 / 3) for kind, x in enumerate((45, 95, 145))
    )
    scene.draw(furniture.lamp(lit=True))
    scene.draw(d.drop_shadow(cords, dy=2, blur=1.5, opacity=0.5), loop=motion.sway(1.2, 4), pivot=(95, 590))
    table = scene.close_up("s02_p02", Box(-15, 700, 220, 267))
    door = Box(126, 316, 408, 366)
    table.draw(
        carcass(Box(100, 280, 460, 426), BIRCH), hollow(door, BIRCH), d.put(230, 650, _bedtime_books())
    )
    alarm = table.thing("alarm", d.put(210, 176, furniture.alarm_clock(), scale=0.76))
    table.react("alarm", alarm, {alarm: motion.wiggle(8, 0.6)}, "alarm.mp3")
    table.draw(d.rect(378, 238, 124, 26, d.shaded("#6d7598"), 10))
    table.take(items.mobile, d.put(440, 152, phone(), scale=0.95, rotate=4), step=3)
    table.draw(d.put(440, 152, items.mobile.art, scale=0.95, rotate=4), after=("up", items.mobile.taken))
    wheels = row(330, 500, 3, 128)
    flock = (d.put(x - 4, 384, who.sheep(wool), scale=0.74) for (x, _), wool in zip(wheels, furniture.FLOCK))
    code = "".join(str(len(places)) for places in furniture.FLOCK.values())
    face = Digits(wheels, rims=["#8b86d6"], confirm=(330, 620))
    locked_door(
        table,
        door,
        BIRCH,
        face,
        code,
        "table_open",
        d.rect(140, 332, 380, 104, "#9fcfb0", 16) + d.join(flock),
        step="4a",
    )
    table.take(
        items.power_bank, d.put(410, 548, items.power_bank.art, scale=1.15), after="table_open", step=4
    )


def _bedtime_books() -> str:
    return d.join(
        d.rect(-70 + shift, -34 * (index + 1), 140, 32, d.shaded(color), 6)
        + d.rect(-56 + shift, -34 * index - 25, 126, 14, d.CREAM)
        for index, (shift, color) in enumerate(((0, d.TEAL), (8, d.RED), (-4, d.PURPLE)))
    )


def _heater(scene: Scene, items: Items) -> None:
    view = scene.close_up("s02_p04", furniture.HEATER_AREA, tap=Box(596, 770, 150, 250))
    view.draw(furniture.heater())
    view.draw(d.clip(d.rect(160, 582, 340, 134, d.WHITE), furniture.heater(glowing=True)), after="warm")
    view.draw(d.glow(330, 650, 330, "#ffb35c", 0.55), after="warm", loop=motion.flicker(0.6, 3))
    view.draw(steam(330, 200, 1.6, "#ffd9a8"), after="warm", loop=motion.drift(0, -70))
    knob = d.polygon([(-30, -20), (30, -20), (0, 28)], d.shaded(ICE), 9, stroke=d.WHITE, sw=3)
    face = Sliders(furniture.HEATER_TRACKS, [knob] * 4, 4, (0, 46), (80, 64), confirm=(330, 534))
    view.lock(face, _ICICLES, "warm", after="cat_moved", stays=True, sound="fire.mp3", step=9)
    cat = view.thing("cat", furniture.cat_on_blanket(), until="cat_moved", who=("the cat", furniture.CLOTH))
    view.draw(who.snores(110, 100, 1.1, "#5e64ad"), until="cat_moved", loop=motion.drift(10, -24))
    hand = in_use(view, items.scratcher, 470, 90, scale=1.3, rotate=-150)
    view.act(
        "cat_moved",
        cat,
        uses=items.scratcher,
        miss={cat: motion.wiggle(1.5)},
        miss_sound="meow.mp3",
        sound="meow.mp3",
        play={hand: rubbing(44, 0, 0.9), cat: motion.hop(40).delayed(0.9)},
        step=8,
    )


def _bed(scene: Scene) -> None:
    scene.draw(furniture.bed())
    scene.draw(
        furniture.sleeper(who.STUBBLY, "worried"), until="warm", loop=motion.bob(2, 0, 0.25), who="Vudov"
    )
    scene.draw(furniture.sleeper(who.STUBBLY, "sleepy"), after="warm", until="up", who="Vudov")
    # By the time breakfast is eaten, he has slipped out to the hall.
    scene.draw(furniture.quilt(), until="up", loop=motion.pulse(1.012, 1.02, 4), pivot=(375, 1110))
    scene.draw(furniture.quilt(awake=True), after="up", until="fed")
    area = Box(200, 660, 350, 440)
    scene.link("s02_p07_a", area, until="warm")
    scene.link("s02_p06_lock", area, after="warm", until="up")
    scene.link("s02_p01", area, after="up", until="fed")


def build(room: Room, items: Items) -> None:
    scene = room.scene("s02")
    scene.draw(furniture.walls(), furniture.sheep_picture())
    scene.draw(furniture.slippers(), until="up", who=who.SLIPPERS)
    scene.close_up("s02_p05", furniture.PICTURE_AREA, (675, 500))
    _window(scene, items)
    _bedside_table(scene, items)
    scene.draw(d.circle(640, 604, 5, d.darker(d.GOLD)), d.circle(640, 614, 10, None, stroke=d.RED, sw=2.5))
    scene.take(
        items.scratcher,
        d.drop_shadow(d.put(640, 688, items.scratcher.art, scale=0.62, rotate=145), dy=3, blur=2),
        step=6,
    )
    _heater(scene, items)
    _bed(scene)
    scene.draw(furniture.cloth_on_the_floor(), after="cat_moved", who=furniture.CLOTH)
    cat = scene.thing(
        "cat", d.put(520, 1204, who.cat(), scale=0.75), after="cat_moved", until="dressed", who="the cat"
    )
    scene.react("cat", cat, {cat: motion.hop()}, "meow.mp3", after="cat_moved", until="dressed")
    scene.draw(d.vignette(*CANVAS, 0.6, "#7db8f0"), until="warm", shared=False)
    under_the_quilt.build(room, items)
