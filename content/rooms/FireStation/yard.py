"""The drill yard (s04): the tower, the cat's tree and the captain. `drill` adds what stands between them."""

from content.roomkit import Box, Room, grid, motion
from content.rooms.FireStation import crew, drill, food, gear
from content.rooms.FireStation.gear import BARK, BRASS, ENGINE_RED, RUBBER, WATER
from content.rooms.FireStation.items import Items
from content.shared import cast, props
from content.shared import draw as d

TOWER = "#f0d9b0"
# The floor on which each column of the tower's windows shows a target, counted from the lowest.
TARGET_FLOORS = [2, 3, 1]
CAT = "#a39cb4"


def flame_target():
    return d.flame(0, 0, 42, d.linear(ENGINE_RED, d.ORANGE), stroke=d.CREAM, sw=4) + d.flame(
        0, 14, 21, d.YELLOW
    )


def grounds():
    roofs = (
        d.put(
            x,
            720,
            d.rect(-44, -height, 88, height, color),
            d.polygon([(-52, -height), (0, -height - 44), (52, -height)], d.darker(color, 0.12), 4),
            (d.rect(dx, 20 - height, 16, 24, d.WHITE, 3, opacity=0.7) for dx in (-26, 10)),
        )
        for x, height, color in (
            (-70, 130, "#c4d0e8"),
            (290, 110, "#e8cfd0"),
            (385, 150, "#c4d0e8"),
            (480, 90, "#ecdcc0"),
            (590, 120, "#c8e0d8"),
            (810, 140, "#e8cfd0"),
        )
    )
    return d.join(
        d.rect(-125, -146, 1000, 900, d.linear("#7cc4ee", "#b8e2f4", "#f0f8ec")),
        d.glow(420, 150, 260, opacity=0.8),
        d.circle(420, 150, 56, "#fff4c0"),
        roofs,
        d.group(d.rect(-250, 1400, 2000, 300, props.wallpaper(gear.BRICK, "bricks")), scale=0.5),
        d.rect(-125, 688, 1000, 18, d.shaded(d.CREAM), 4),
        props.floor("#dccfb8", 840, "tiles", "#e2d6c2"),
        d.scatter(d.curve("M-8 0l-4-14M0 0V-20M8 0l5-13", "#7fb86c", 4), 26, -125, 842, 1000, 8, seed=5),
    )


def tree():
    crown = (
        (560, 330, 100, 0.1),
        (760, 300, 130, 0.12),
        (820, 450, 100, 0.16),
        (660, 230, 116, 0),
        (690, 400, 104, 0.04),
        (590, 270, 70, -1),
    )
    leaves = (
        d.circle(x, y, r, d.ball(d.darker("#7fc274", shade) if shade >= 0 else "#94d082", 0.12))
        for x, y, r, shade in crown
    )
    return d.join(
        d.ellipse(690, 872, 110, 22, "#9bcf86"),
        d.path("M680 556Q600 536 466 546Q458 554 466 564Q610 560 680 620Z", d.shaded(BARK)),
        d.path("M640 874Q664 820 660 440H724Q716 800 748 874Z", d.rounded(BARK)),
        d.curve("M684 800V700M702 660V560", d.darker(BARK), 4),
        (
            d.leaf(x, y, 17, "#6cb064", rotate=angle)
            for x, y, angle in ((456, 540, -90), (452, 574, 190), (492, 582, 140))
        ),
        leaves,
        d.scatter(d.leaf(0, 0, 11, "#b4e098"), 26, 520, 190, 300, 220, seed=2, turn=90),
    )


def tower():
    windows = (
        d.rect(x - 23, y - 33, 46, 66, gear.DARK_INSIDE, (22, 22, 3, 3), stroke=d.CREAM, sw=4)
        for x, y in _windows()
    )
    return d.join(
        d.contact_shadow(130, 862, 150, 18),
        d.rect(22, 330, 216, 530, d.rounded(TOWER, 0.1)),
        d.repeat(d.rect(16, 432, 228, 9, d.shaded(gear.BRICK), 3), 4, dy=96),
        windows,
        d.line(130, 260, 130, 186, RUBBER, 4),
        d.polygon([(132, 188), (186, 202), (132, 218)], d.YELLOW, 3),
        d.polygon([(2, 338), (130, 246), (258, 338)], d.shaded(ENGINE_RED), 8),
        d.rect(92, 756, 76, 104, d.shaded(ENGINE_RED), (38, 38, 0, 0), stroke=d.CREAM, sw=5),
        d.circle(154, 816, 5, BRASS),
    )


def _windows():
    return grid(130, 534, 3, 4, 66, 96)


def _tower(yard) -> None:
    yard.draw(tower())
    yard.close_up("s04_p01", Box(-20, 240, 330, 500), (560, 848), tap=Box(22, 300, 216, 430))
    targets = (
        d.put(*_windows()[3 * (3 - floor) + column], flame_target(), scale=0.66)
        for column, floor in enumerate(TARGET_FLOORS)
    )
    yard.thing("targets", targets, after="siren", until="fire_out", loop=motion.bob(0, -3, 0.8))


def _cat(yard, items: Items) -> None:
    napper = yard.thing(
        "napping_cat", d.put(540, 690, props.cat(CAT, asleep=True), scale=0.56), until="siren"
    )
    yard.react("purr", napper, {napper: motion.pulse(1.04, 1.06, 0.6)}, "meow.mp3", until="siren")
    cat = yard.thing(
        "cat", d.put(520, 546, props.cat(CAT), d.drop(52, -150, 12, WATER), scale=0.6), after="siren"
    )
    # It won't come down while the fire burns.
    for thought, when in (
        (flame_target(), {"after": "ladder_up", "until": "fire_out"}),
        (food.grilled_fish(), {"after": ("ladder_up", "fire_out")}),
    ):
        yard.draw(
            cast.thought(410, 420, d.group(thought, scale=0.56), 120, 54),
            shared=False,
            loop=motion.bob(0, -6),
            **when,
        )
    ladder = yard.thing("ladder", d.put(604, 720, gear.ladder(370, 25), rotate=-3), after="ladder_up")
    wish = yard.prop("ladder_wish", cast.thought(410, 420, d.group(items.ladder.art, scale=0.36), 120))
    yard.act(
        "ladder_up",
        Box(460, 430, 280, 330),
        uses=items.ladder,
        after="siren",
        step=31,
        miss={cat: motion.shake(3), wish: crew.passing_thought()},
        miss_sound="meow.mp3",
        play={ladder: motion.arrive(0, 80)},
        sound="metal.mp3",
    )
    fish = yard.prop("fish", d.put(590, 520, items.fish.art, scale=0.5))
    yard.act(
        "cat_saved",
        Box(450, 420, 200, 200),
        uses=items.fish,
        after="ladder_up",
        needs="fire_out",
        step=33,
        miss={cat: motion.shake(3)},
        miss_sound="meow.mp3",
        sound="meow.mp3",
        play={
            fish: motion.arrive(14, 300, 0.8).then(motion.wiggle(10, 0.8)),
            cat: motion.hop(20).then(motion.slide(50, 0, 0.4)).delayed(0.8),
        },
        go="s04_p03_1_over",
    )


def _captain(yard) -> None:
    for name, pose, mood, when in (
        ("captain", "hips", "smile", {"until": "siren"}),
        ("drill_captain", "point", "determined", {"after": "siren", "until": "fire_out"}),
        ("proud_captain", "salute", "laugh", {"after": "fire_out"}),
    ):
        captain = yard.thing(
            name,
            d.put(692, 1060, cast.figure(crew.CAPTAIN, pose, mood), scale=0.56, flip=True),
            shared=False,
            **when,
        )
        yard.react(f"{name}_nods", Box(650, 760, 95, 300), {captain: motion.hop(10)}, "pop.mp3", **when)


def build(room: Room, items: Items) -> None:
    yard = room.scene("s04")
    yard.draw(grounds())
    yard.draw(d.cloud(340, 320, 56, d.WHITE), d.cloud(-30, 160, 70, d.WHITE), loop=motion.bob(30, 0, 12))
    yard.draw(tree(), d.put(-60, 1000, gear.cone()), d.put(810, 1120, gear.cone()))
    _tower(yard)
    _cat(yard, items)
    drill.build(yard, items)
    _captain(yard)
    yard.arrow("back", "s05", at=(330, 1160))
