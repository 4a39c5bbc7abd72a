"""The bedroom with the light on, and all that Vudov can reach without leaving the quilt."""

from content.roomkit import CANVAS, Box, Digits, Room, Scene, Sliders, motion, row
from content.rooms.Bed import characters as who
from content.rooms.Bed import furniture, under_the_quilt
from content.rooms.Bed.fittings import (
    BIRCH,
    ICE,
    carcass,
    hollow,
    in_use,
    locked_door,
    rubbing,
    snowflake,
    steam,
)
from content.rooms.Bed.furniture import GLASS
from content.rooms.Bed.items import Items, phone
from content.shared import draw as d

# The symbols that can be drawn in mist, and the one in each pane of the window, in reading order.
DOODLES = (d.drop, d.heart, d.star, d.fish, d.moon, d.crown)
PANES = (3, 1, 4, 2)

_FLOCK = {
    who.BLACK_WOOL: ((330, 190), (130, 400)),
    who.WHITE_WOOL: ((190, 215), (470, 225), (260, 400), (555, 400), (120, 305)),
    who.PINK_WOOL: ((255, 305), (565, 300), (420, 395)),
}
_ICICLES = (2, 0, 3, 1)


def _sheep_picture(scene: Scene) -> None:
    picture = scene.close_up("s02_p05", Box(30, 280, 270, 200), (675, 500))
    fence = d.repeat(d.rect(352, 268, 13, 66, d.CREAM, 6), 3, 40) + d.repeat(
        d.rect(340, 284, 118, 9, d.CREAM, 4), 2, dy=24
    )
    meadow = d.join(
        d.rect(50, 50, 575, 400, d.linear("#6f7cc9", "#b9c2f0")),
        d.moon(550, 112, 34, "#ffe9a0"),
        d.scatter(d.sparkle(0, 0, 9, d.CREAM), 14, 70, 64, 430, 90, seed=3),
        d.ellipse(170, 440, 330, 190, "#8fc7a4"),
        d.ellipse(540, 470, 330, 200, "#7dba96"),
        fence,
        (
            d.put(x, y, who.sheep(wool), scale=0.8, flip=x > 540)
            for wool, places in _FLOCK.items()
            for x, y in places
        ),
    )
    picture.draw(
        d.drop_shadow(d.rect(26, 26, 623, 448, d.shaded(BIRCH), 16), dy=12, blur=10),
        d.clip(d.rect(50, 50, 575, 400, d.WHITE, 8), meadow),
    )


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
    wheels = row(330, 500, 3, 128)
    flock = (d.put(x - 4, 384, who.sheep(wool), scale=0.74) for (x, _), wool in zip(wheels, _FLOCK))
    code = "".join(str(len(places)) for places in _FLOCK.values())
    face = Digits(wheels, rims=["#8b86d6"], confirm=(330, 620))
    locked_door(
        table,
        door,
        BIRCH,
        face,
        code,
        "table_open",
        d.rect(140, 332, 380, 104, "#9fcfb0", 16) + d.join(flock),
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


def heater(glowing: bool = False) -> str:
    """As large as it is in its close-up, from (130, 220) to (530, 760)."""
    bar = d.rect(186, 604, 288, 18, d.linear("#ffe58a", "#ff7a45") if glowing else d.shaded("#9a93a3"), 9)
    return d.join(
        d.contact_shadow(330, 756, 250, 36),
        d.mirrored(d.rect(160, 720, 70, 40, "#6d7598", 14), x=330),
        d.rect(130, 220, 400, 516, d.rounded("#f2a58e", 0.14), 54),
        d.rect(166, 586, 328, 126, "#b8492f" if glowing else "#54485e", 24),
        d.repeat(bar, 3, dy=36),
        d.repeat(d.line(204, 590, 204, 708, d.CREAM, 4, opacity=0.7), 8, 36),
    )


def _heater(scene: Scene, items: Items) -> None:
    view = scene.close_up("s02_p04", Box(556, 760, 220, 267), tap=Box(596, 770, 150, 250))
    tracks = row(330, 312, 4, 82)
    view.draw(
        heater(),
        d.rect(156, 250, 348, 236, "#5a66ae", 24),
        (d.polygon([(x - 20, 262), (x + 20, 262), (x, 480)], ICE, 4, opacity=0.4) for x, _ in tracks),
        d.repeat(d.line(170, 312, 490, 312, ICE, 2, opacity=0.5), 4, dy=46),
        d.repeat(d.ellipse(190, 258, 36, 17, d.WHITE), 6, 56),
        d.mirrored(snowflake(200, 536, 26), x=330),
    )
    view.draw(d.clip(d.rect(160, 582, 340, 134, d.WHITE), heater(glowing=True)), after="warm")
    view.draw(d.glow(330, 650, 330, "#ffb35c", 0.55), after="warm", loop=motion.flicker(0.6, 3))
    view.draw(steam(330, 200, 1.6, "#ffd9a8"), after="warm", loop=motion.drift(0, -70))
    knob = d.polygon([(-30, -20), (30, -20), (0, 28)], d.shaded(ICE), 9, stroke=d.WHITE, sw=3)
    face = Sliders(tracks, [knob] * 4, 4, (0, 46), (80, 64), confirm=(330, 534))
    view.lock(face, _ICICLES, "warm", after="cat_moved", stays=True, sound="fire.mp3", step=9)
    rug = d.path(
        "M122 250Q122 208 180 208H480Q538 208 538 250L546 574Q330 596 114 574Z",
        d.pattern(
            64,
            64,
            d.rect(0, 0, 64, 64, "#7fb9a6"),
            d.curve("M0 32H64M32 0V64", d.CREAM, 16, opacity=0.35, cap="butt"),
        ),
    )
    cat = view.thing(
        "cat", d.drop_shadow(rug), d.put(330, 236, who.cat(asleep=True), scale=1.9), until="cat_moved"
    )
    view.draw(who.snores(450, 110, 1.2), until="cat_moved", loop=motion.drift(10, -24))
    hand = in_use(view, items.scratcher, 350, 130, scale=1.3, rotate=-130)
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
    scene.draw(furniture.sleeper(who.STUBBLY, "worried"), until="warm", loop=motion.bob(2, 0, 0.25))
    scene.draw(furniture.sleeper(who.STUBBLY, "sleepy"), after="warm", until="up")
    # By the time breakfast is eaten, he has slipped out to the hall.
    scene.draw(furniture.quilt(), until="up", loop=motion.pulse(1.012, 1.02, 4), pivot=(375, 1110))
    scene.draw(furniture.quilt(awake=True), after="up", until="fed")
    area = Box(200, 660, 350, 440)
    scene.link("s02_p07_a", area, until="warm")
    scene.link("s02_p06_lock", area, after="warm", until="up")
    scene.link("s02_p01", area, after="up", until="fed")


def build(room: Room, items: Items) -> None:
    scene = room.scene("s02")
    scene.draw(furniture.walls())
    _sheep_picture(scene)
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
    cat = scene.thing("cat", d.put(520, 1204, who.cat(), scale=0.75), after="cat_moved", until="dressed")
    scene.react("cat", cat, {cat: motion.hop()}, "meow.mp3", after="cat_moved", until="dressed")
    scene.draw(d.vignette(*CANVAS, 0.6, "#7db8f0"), until="warm", shared=False)
    under_the_quilt.build(room, d.put(-132, -196, heater(glowing=True), scale=0.4))
