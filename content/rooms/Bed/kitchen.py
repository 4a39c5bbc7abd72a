"""The kitchen: a fridge with magnets, a cat-proof bread bin, the toaster, the pan and yesterday's parcel."""

from content.roomkit import Box, Dials, Room, Scene, Swap, grid, motion, row
from content.rooms.Bed import characters as who
from content.rooms.Bed import hall
from content.rooms.Bed.fittings import BIRCH, hollow, in_use, locked_door, shell, steam, winter_street
from content.rooms.Bed.items import TOASTED, Items, egg, fried_egg, slice_of_bread
from content.shared import cast, props
from content.shared import draw as d

_UNITS = "#7fb3a8"
_FRIDGE = "#f3a898"
_SHELL = "#f7dcb8"


def _furnishings() -> str:
    glass = Box(470, 300, 220, 190)
    jars = (
        d.put(
            x,
            420,
            d.rect(-22, -height, 44, height, d.rounded(color), 9),
            d.rect(-24, -height - 10, 48, 14, d.shaded(BIRCH), 5),
            d.circle(0, -height / 2, 11, d.CREAM),
        )
        for x, height, color in ((272, 70, d.RED), (328, 54, d.ORANGE), (384, 62, d.GREEN))
    )
    hooks = ((280, d.BLUE), (378, d.PINK))
    mugs = (
        d.line(x + 20, 500, x + 20, 522, d.STEEL, 3) + d.put(x, 556, props.mug(color), scale=0.62)
        for x, color in hooks
    )
    tile = d.pattern(
        42,
        42,
        d.rect(0, 0, 42, 42, d.WHITE),
        d.rect(1, 1, 40, 40, "#dcecf2", 4),
        d.flower(21, 21, 8, "#b5d2e6"),
    )
    return d.join(
        shell("#f7e2a8", "dots", "#d9a58a", "tiles"),
        d.rect(222, 570, 660, 170, tile),
        d.put(*glass.centre, props.window(*glass[2:], d.put(-580, -395, winter_street(glass)))),
        d.put(328, 420, props.shelf(190, BIRCH)),
        jars,
        d.line(246, 500, 420, 500, d.STEEL, 6),
        mugs,
        d.contact_shadow(560, 938, 400, 26),
        d.rect(228, 750, 660, 184, d.shaded(_UNITS)),
        d.repeat(props.inset(240, 782, 140, 132, _UNITS) + d.rect(288, 796, 44, 8, d.GOLD, 4), 4, 158),
        d.rect(222, 722, 660, 30, d.lighter(BIRCH, 0.3)),
        d.rect(220, 748, 660, 18, d.shaded(BIRCH), 6),
        d.put(800, 742, props.teapot(d.RED), scale=0.7),
        d.put(-65, 950, props.plant(height=240)),
        d.put(330, 210, props.pendant_lamp(d.RED, cord=460), scale=0.8),
    )


def _chick() -> str:
    return d.join(
        d.polygon([(20, -24), (38, -16), (20, -10)], d.ORANGE, 2),
        d.circle(2, -18, 22, d.ball(d.YELLOW)),
        d.circle(10, -22, 3.4, d.INK),
    )


def _magnets() -> list[str]:
    """From the egg to the hen."""
    whole = d.group(egg(), scale=0.5)
    legs = d.curve("M-10 30v16h8M8 30v16h8", d.ORANGE, 4)
    hen = d.join(
        legs,
        d.repeat(d.circle(12, -46, 7, d.RED), 3, 9),
        d.path("M-50-26Q-30-18-20-6Q4-4 6-28Q22-52 36-28Q46 34-2 36Q-48 34-50-26Z", d.ball("#c9854e")),
        d.polygon([(34, -32), (50, -25), (35, -19)], d.GOLD, 2),
        d.ellipse(36, -13, 5, 8, d.RED),
        d.circle(25, -29, 3.2, d.INK),
        d.curve("M-24 8Q-6 28 14 8", "#8f5830", 4),
    )
    stages = (
        whole,
        whole + d.curve("M-30-4l14 10l10-16l12 16l10-14l14 8", d.INK, 3.5),
        _chick()
        + d.path("M-34 0l14-10l10 12l12-12l10 12l12-12l10 10A34 42 0 0 1-34 0Z", d.ball(_SHELL, 0.14)),
        legs
        + d.ellipse(-6, 12, 30, 24, d.ball(d.YELLOW))
        + _chick()
        + d.curve("M-20 8q8 14 20 4", d.GOLD, 4),
        hen,
    )
    return [d.circle(0, 0, 66, d.shaded("#7cb6d9"), stroke=d.WHITE, sw=6) + stage for stage in stages]


def _fridge(scene: Scene, items: Items) -> None:
    view = scene.close_up("s06_p01", Box(-17, 530, 264, 382), (594, 860), tap=Box(15, 400, 200, 510))
    door = Box(84, 30, 426, 800)
    view.draw(
        d.contact_shadow(297, 900, 290, 44),
        d.rect(72, -300, 450, 1196, d.shaded(d.darker(_FRIDGE, 0.1)), (90, 90, 24, 24)),
        d.rect(84, -288, 426, 300, d.shaded(_FRIDGE), (80, 80, 14, 14)),
        d.rect(466, -160, 22, 130, d.shaded(d.CREAM), 11),
        d.put(260, -130, props.note(150, 160), rotate=-6),
        d.rect(*door, d.linear("#fffbe8", "#d3e8f2"), 12),
        d.repeat(d.rect(84, 290, 426, 14, "#a9cfe0", 5), 2, dy=260),
        d.put(170, 196, props.bottle(d.WHITE)),
        d.put(
            330,
            290,
            d.polygon([(-70, 0), (90, 0), (90, -84), (-70, -40)], d.shaded(d.YELLOW), 8),
            d.circle(40, -40, 13, d.GOLD),
            d.circle(-16, -22, 9, d.GOLD),
        ),
        (d.circle(x, 720, 48, d.ball(color)) for x, color in ((180, d.GREEN), (280, d.RED), (400, d.ORANGE))),
        d.rect(104, 700, 386, 116, "#c4e2f0", 16, opacity=0.7, stroke=d.WHITE, sw=4),
        d.path("M150 504H240Q236 540 204 542L220 552H170L186 542Q154 540 150 504Z", d.shaded(d.BLUE)),
    )
    centres = [(190, 130), (380, 275), (190, 420), (380, 565), (190, 710)]
    arrows = (
        d.arrow(285, 202 + 145 * index, 26, d.CREAM, rotate=233 if index % 2 else 127) for index in range(4)
    )
    decor = d.join(arrows, d.rect(466, 70, 22, 150, d.shaded(d.CREAM), 11))
    muddle = (3, 4, 0, 2, 1)
    stages = _magnets()
    face = Swap(centres, [stages[stage] for stage in muddle], (144, 144))
    locked_door(
        view,
        door,
        _FRIDGE,
        face,
        [muddle.index(stage) for stage in range(5)],
        "fridge_open",
        decor,
        step="18a",
    )
    view.take(items.egg, d.put(195, 456, items.egg.art, scale=0.62), after="fridge_open", step="28a")
    view.take(items.foam, d.put(380, 440, items.foam.art, scale=1.1), after="fridge_open", step=18)


def _bread_bin(scene: Scene, items: Items) -> None:
    view = scene.close_up("s06_p03", Box(228, 590, 165, 200))
    door = Box(66, 250, 528, 330)
    view.draw(
        d.contact_shadow(330, 606, 330, 34),
        d.rect(40, 200, 580, 404, d.shaded(d.darker(BIRCH, 0.14)), (110, 110, 14, 14)),
        hollow(door, BIRCH),
    )
    view.draw(
        d.rect(340, 400, 210, 150, d.shaded("#cf904e"), (70, 70, 12, 12)),
        d.repeat(d.line(390, 420, 410, 460, "#f6dcae", 10), 3, 50),
    )
    dials = row(330, 390, 4, 128)
    paw = d.circle(0, 0, 56, d.ball(d.CREAM, 0.08), stroke=d.darker(BIRCH, 0.3), sw=4) + d.group(
        hall.paw(d.INK), scale=0.85
    )
    slats = d.repeat(d.line(76, 290, 584, 290, d.darker(BIRCH, 0.12), 3), 7, dy=42)
    locked_door(
        view,
        door,
        BIRCH,
        Dials(dials, [paw] * 4, size=(120, 120), confirm=(330, 520)),
        hall.PAWS,
        "bin_open",
        slats,
        step="26a",
    )
    view.take(items.bread, d.put(210, 456, items.bread.art, scale=1.1), after="bin_open", step=26)


def _toast_with_trail() -> str:
    spots = grid(0, 0, 3, 3, 44)
    trail = [spots[index] for index in hall.KEY_TRAIL]
    burn = "#7a4424"
    return d.join(
        slice_of_bread(TOASTED),
        (d.circle(x, y, 6, burn, opacity=0.55) for x, y in spots),
        d.curve("M" + "L".join(f"{x} {y}" for x, y in trail), burn, 6),
        d.circle(*trail[0], 11, burn),
        d.triangle(*trail[-1], 12, burn),
    )


def _toaster(scene: Scene, items: Items) -> None:
    view = scene.close_up("s06_p04", Box(392, 575, 165, 200))
    marked = view.thing("marked_toast", d.put(330, 236, _toast_with_trail(), scale=1.9), after="toasted")
    bread = view.prop("bread", d.put(330, 250, slice_of_bread(), scale=1.7))
    toaster = view.thing(
        "toaster",
        d.contact_shadow(330, 664, 280, 30),
        d.mirrored(d.rect(150, 630, 60, 34, "#54485e", 10), x=330),
        d.rect(540, 460, 56, 26, "#54485e", 12),
        d.rect(110, 384, 440, 260, d.rounded("#8fb8e8", 0.16), (80, 80, 24, 24)),
        d.rect(176, 382, 308, 20, "#54485e", 10),
        d.rect(110, 604, 440, 40, d.shaded(d.STEEL), (0, 0, 24, 24)),
        d.circle(330, 506, 62, d.CREAM),
        d.put(330, 508, slice_of_bread(TOASTED), scale=0.42),
        d.curve("M146 540V480Q148 436 180 426", d.WHITE, 12, opacity=0.55),
    )
    play = {
        bread: motion.slide(0, 210, 0.5),
        toaster: motion.shake(4, 0.6).delayed(0.5),
        marked: motion.arrive(0, 200, 0.4, "back").delayed(1.1),
    }
    view.act(
        "toasted",
        toaster,
        uses=items.bread,
        miss={toaster: motion.shake()},
        miss_sound="click.mp3",
        sound="bell.mp3",
        play=play,
        gives=items.toast,
        step=27,
    )


def _stove(scene: Scene, items: Items) -> None:
    view = scene.close_up("s06_p05", Box(560, 590, 180, 190), (660, 696))
    view.draw(
        d.contact_shadow(310, 566, 310, 30),
        d.rect(50, 470, 520, 96, d.shaded("#f0c860"), 20),
        d.repeat(d.circle(230, 524, 22, d.ball(d.RED)) + d.line(230, 524, 230, 508, d.WHITE, 5), 2, 160),
        d.rect(150, 446, 320, 26, "#54485e", 8),
    )
    view.draw(
        d.repeat(d.flame(190, 446, 24, d.ORANGE), 6, 48),
        after="fried",
        until="served",
        loop=motion.flicker(0.6, 0.6),
    )
    pan = view.thing(
        "pan",
        d.line(490, 330, 630, 270, d.darker(BIRCH, 0.3), 34),
        d.path("M100 340Q110 436 310 436T520 340Z", d.shaded("#4d4660")),
        d.ellipse(310, 336, 212, 84, "#7a7390"),
        d.ellipse(310, 340, 194, 70, d.linear("#3a344c", "#575070")),
    )
    fried = view.thing("fried_egg", d.put(310, 342, fried_egg(), scale=(2, 1)), after="fried", until="served")
    view.draw(steam(310, 270, 1.4, "#a9a6b8"), after="fried", until="served", loop=motion.drift(0, -60))
    wish = view.thing(
        "wish", who.wish(500, 120, items.toast.art, 1.2), after="fried", until="served", shared=False
    )
    falling = in_use(view, items.egg, 310, 290, scale=0.7)
    view.act(
        "fried",
        pan,
        uses=items.egg,
        step="28b",
        miss={pan: motion.wiggle(2)},
        miss_sound="metal.mp3",
        sound="fire.mp3",
        play={falling: motion.arrive(0, -180, 0.5, "in")},
    )
    view.act(
        "served",
        pan,
        uses=items.toast,
        after="fried",
        miss={wish: motion.wiggle(8)},
        miss_sound="pop.mp3",
        sound="whoosh.mp3",
        play={fried: motion.hop(170, 0.6)},
        gives=items.breakfast,
        step=28,
    )


def _table(scene: Scene, items: Items) -> None:
    here = {"after": "dressed", "until": "fed", "shared": False}
    scene.draw(d.put(500, 1170, props.chair(BIRCH), scale=0.95))
    vudov = scene.thing(
        "vudov", d.put(500, 1075, cast.figure(who.SUITED, "sit", "happy"), scale=0.8), who="Vudov", **here
    )
    wish = scene.thing("wish", who.wish(664, 850, items.breakfast.art, 0.8), loop=motion.bob(), **here)
    scene.draw(
        d.put(375, 1230, props.table(470, 190, BIRCH, "#f3b8b0")),
        d.ellipse(490, 1038, 56, 12, d.WHITE, stroke="#9cc8ea", sw=3),
        d.put(388, 1044, props.mug("#8b86d6"), scale=0.66),
    )
    scene.draw(steam(386, 990, 0.45), until="fed", loop=motion.drift(0, -20))
    scene.draw(d.scatter(d.circle(0, 0, 2.6, "#bd7c40"), 9, 460, 1032, 60, 10), after="fed")
    meal = in_use(scene, items.breakfast, 496, 1000, scale=0.42)
    eating = {
        meal: motion.slide(0, -70, 0.4).then(motion.stretch(0.1, 0.1, 0.8)),
        vudov: motion.hop(8).then(motion.hop(8)).delayed(0.5),
    }
    scene.act(
        "fed",
        Box(420, 800, 160, 260),
        uses=items.breakfast,
        after="dressed",
        miss={wish: motion.wiggle(8)},
        miss_sound="pop.mp3",
        sound="chime.mp3",
        play=eating,
        step=29,
    )
    cat = scene.thing("cat", d.put(300, 1212, who.cat(), scale=0.62), after="dressed", who="the cat")
    scene.react("cat", cat, {cat: motion.hop()}, "meow.mp3", after="dressed")


def _parcel(scene: Scene, items: Items) -> None:
    view = scene.close_up("s06_p02", Box(160, 900, 180, 180), (660, 660))
    label = d.rect(150, 384, 130, 104, d.WHITE, 8) + d.put(215, 436, items.razor.art, scale=0.42)
    string = d.curve("M330 280V526M122 350H538", d.RED, 9) + d.mirrored(
        d.curve("M330 282C380 210 430 270 330 282l50 40", d.RED, 8), x=330
    )
    tied = view.thing(
        "tied", d.put(330, 526, props.carton(210, 110), scale=2), label, string, until="unpacked"
    )
    view.draw(d.put(330, 526, props.carton(210, 110, opened=True), scale=2), label, after="unpacked")
    scissors = in_use(view, items.scissors, 440, 250, rotate=-100, scale=1.2)
    view.act(
        "unpacked",
        tied,
        uses=items.scissors,
        step="17a",
        miss={tied: motion.wiggle(2)},
        miss_sound="paper.mp3",
        sound="cut.mp3",
        play={scissors: motion.slide(-70, 10, 0.6)},
    )
    view.take(items.blade, d.put(330, 262, items.blade.art, scale=1.6), after="unpacked", step=17)


def build(room: Room, items: Items) -> None:
    scene = room.scene("s06")
    scene.draw(_furnishings())
    for part in (_fridge, _bread_bin, _toaster, _stove, _table, _parcel):
        part(scene, items)
