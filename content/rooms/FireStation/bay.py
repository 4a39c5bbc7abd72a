"""The engine bay (s00): the engine's locker, pump and ladder, and the visitors."""

from content.roomkit import Box, Dials, Digits, Pictures, Room, motion, row
from content.rooms.FireStation import crew, drill, engine, gear, gear_room
from content.rooms.FireStation.gear import BRICK, CHROME, NAVY
from content.rooms.FireStation.items import Items, balloon
from content.shared import cast, props
from content.shared import draw as d

_FLOOR_Y = 870
_CAST_SCALE = 0.72


def shell():
    """The brick wall, roof truss and concrete floor, which go on into the hall."""
    steel = "#5d7f8c"
    lattice = "M-125 150" + "l62.5-100l62.5 100" * 8
    return d.join(
        props.wall(BRICK, _FLOOR_Y, "plain"),
        d.group(d.rect(-250, -292, 2000, 1560, props.wallpaper(BRICK, "bricks")), scale=0.5),
        d.rect(-125, -146, 1000, 500, d.linear((d.SHADOW, 0.4), (d.SHADOW, 0))),
        d.group(d.rect(-250, 1268, 2000, 440, props.wallpaper("#f4ead6", "tiles")), scale=0.5),
        d.rect(-125, 626, 1000, 16, d.shaded(steel)),
        d.rect(-125, 846, 1000, 24, d.shaded(steel)),
        props.floor("#bfc4c8", _FLOOR_Y, "tiles", "#c7cbcd"),
        d.drop_shadow(
            d.curve(lattice, d.darker(steel, 0.1), 11),
            (d.rect(-125, y, 1000, 24, d.shaded(steel)) for y in (34, 144)),
        ),
        d.repeat(d.circle(-125, 156, 4, d.lighter(steel, 0.4)), 17, 62.5),
    )


def _arched_window(x):
    glass = d.rect(-62, -84, 124, 168, d.WHITE, (62, 62, 4, 4))
    return d.put(
        x,
        350,
        d.drop_shadow(d.rect(-76, -98, 152, 194, d.shaded(d.CREAM), (76, 76, 6, 6))),
        d.clip(glass, props.daylight(124, 168)),
        d.curve("M0-86V86M-64-22H64M-64 32H64M0-22L-44-66M0-22L44-66", d.CREAM, 6),
        d.rect(-86, 88, 172, 14, d.shaded(d.CREAM), 5),
    )


def _bunting():
    colors = [gear.ENGINE_RED, d.CREAM, d.YELLOW, d.TEAL]
    flags = (
        d.put(
            x,
            226 - 52 * ((x - 375) / 500) ** 2,
            d.polygon([(-20, 0), (20, 0), (0, 44)], colors[index % 4], 3),
            rotate=(375 - x) / 42,
        )
        for index, x in enumerate(range(-105, 875, 60))
    )
    return d.drop_shadow(d.curve("M-125 174Q375 278 875 174", d.CREAM, 3), flags, dy=4, blur=3)


def _hose_locker(bay, items: Items) -> None:
    view = bay.close_up("s00_p01", Box(35, 565, 230, 224), (660, 644))
    view.draw(
        d.rect(30, 50, 600, 540, d.shaded(d.darker(CHROME, 0.15)), 22),
        d.rect(50, 70, 560, 500, gear.DARK_INSIDE, 10),
        d.rect(50, 520, 560, 50, "#77748f"),
        d.put(540, 540, gear.extinguisher(), scale=1.6, flip=True),
        d.put(124, 540, gear.cone(), scale=1.6),
    )
    view.take(items.hose, d.put(310, 400, items.hose.art, scale=1.65), after="locker_open", step=20)
    view.draw(gear.shutter(50, 70, 560, 64))
    centres = row(330, 350, 4, 128)
    view.thing(
        "shutter",
        gear.shutter(50, 70, 560, 500, slat=36),
        d.drop_shadow(d.rect(62, 116, 536, 316, d.shaded(NAVY), 22)),
        (d.put(x, 208, gear.numbered_nozzle(index + 1), scale=0.9) for index, (x, _) in enumerate(centres)),
        until="locker_open",
    )
    options = [
        d.rect(-56, -56, 112, 112, d.CREAM, 18) + gear.coupling(number)
        for number in range(len(gear.COUPLINGS))
    ]
    view.lock(
        Pictures(centres, options, (116, 116), confirm=(330, 496)),
        gear_room.HOSE_ENDS,
        "locker_open",
        step="20a",
        sound="slide.mp3",
    )


def _pump(bay, items: Items) -> None:
    view = bay.close_up("s00_p02", Box(264, 572, 232, 290), (640, 800))
    centres = row(320, 190, 3, 182)
    cylinders = [gear_room.CYLINDERS[index] for index in (2, 0, 1)]
    view.draw(
        d.put(320, 400, props.metal_plate(590, 730, CHROME)),
        (gear.tube(f"M{x} 260V300Q{x} 330 {(x + 320) / 2} 330H320V480", gear.BRASS, 24) for x, _ in centres),
        (
            d.put(*centre, d.drop_shadow(gear.gauge(color, symbol)))
            for centre, (color, symbol, _) in zip(centres, cylinders)
        ),
        (
            d.put(x, 410, gear_room.cylinder(color, symbol), scale=0.3)
            for (x, _), (color, symbol, _) in zip(centres, cylinders)
        ),
        (
            d.put(
                x,
                610,
                d.around(d.rect(-8, -58, 16, 20, d.darker(gear.BRASS), 4), 4),
                d.circle(0, 0, 46, d.ball(gear.BRASS)),
                d.hexagon(0, 0, 22, d.darker(gear.BRASS, 0.25)),
            )
            for x in (98, 542)
        ),
        d.rect(170, 530, 300, 210, gear.DARK_INSIDE, 16, stroke=d.darker(CHROME, 0.25), sw=8),
    )
    view.take(items.nozzle, d.put(320, 650, gear.nozzle(), rotate=76, scale=1.45), after="pump_set", step=22)
    hatch = view.thing(
        "hatch",
        d.rect(170, 530, 300, 210, d.shaded(gear.ENGINE_RED), 16),
        d.put(320, 632, d.tinted(gear.nozzle(), color=d.CREAM, amount=1), rotate=90),
        until="pump_set",
    )
    view.locked(hatch)
    view.lock(
        Dials(centres, [gear.needle()] * 3, 8, (168, 168), confirm=(320, 472)),
        [stop for _, _, stop in cylinders],
        "pump_set",
        stays=True,
        step="22a",
        sound="motor.mp3",
    )


def _ladder_clamp(bay, items: Items) -> None:
    view = bay.close_up(
        "s00_p03", Box(152, 420, 220, 170), (660, 510), tap=Box(30, 450, 470, 110), until=items.ladder.taken
    )
    ladder = bay.thing("ladder", engine.roof_ladder(), until=items.ladder.taken)
    view.thing(
        "clamp",
        d.drop_shadow(
            (d.rect(x, 130, 44, 320, d.rounded(CHROME), 10) for x in (110, 506)),
            d.rect(66, 60, 528, 370, d.shaded(NAVY), 30),
        ),
        d.put(330, 128, drill.puddle_sign()),
        until="ladder_free",
    )
    view.lock(
        Digits(row(330, 256, 4, 112), rims=[gear.WATER], confirm=(330, 370)),
        drill.HOOP_CODE,
        "ladder_free",
        step="30a",
        sound="unlock.mp3",
    )
    view.act(
        "ladder_lifted",
        Box(0, 150, 660, 220),
        after="ladder_free",
        gives=items.ladder,
        step=30,
        close=True,
        play={ladder: motion.slide(0, -20, 0.25)},
        sound="metal.mp3",
    )


def _stand(x, y, person, pose, mood, **options):
    return d.put(x, y, cast.figure(person, pose, mood, **options), scale=_CAST_SCALE)


def _girl(bay, items: Items) -> None:
    stray = bay.thing(
        "balloon",
        d.put(590, 310, balloon(80)),
        until=items.balloon.taken,
        loop=motion.sway(5),
        pivot=(590, 256),
    )
    hook = bay.prop("hook", d.put(590, 520, items.hook.art, rotate=-40))
    bay.act(
        "balloon_down",
        Box(520, 245, 140, 200),
        uses=items.hook,
        gives=items.balloon,
        step=8,
        sound="whoosh.mp3",
        miss={stray: motion.wiggle(8)},
        miss_sound="pop.mp3",
        play={
            hook: motion.arrive(0, 220, 0.5).then(motion.slide(0, 220, 0.6)),
            stray: motion.slide(0, 220, 0.6).delayed(0.5),
        },
    )
    toy = d.put(0, 44, items.magnet.art, scale=0.36)
    sad = bay.thing("girl", _stand(200, 1190, crew.GIRL, "stand", "sad", holding=toy), until="girl_cheered")
    bay.draw(
        cast.thought(82, 985, d.put(0, -8, balloon(30), scale=0.56), 100, 50),
        until="girl_cheered",
        shared=False,
        loop=motion.bob(0, -6),
    )
    bay.draw(
        d.put(282, 945, balloon(110), scale=0.66),
        after="girl_cheered",
        loop=motion.sway(4),
        pivot=(282, 1055),
        shared=False,
    )
    glad = bay.thing("glad_girl", _stand(200, 1190, crew.GIRL, "hold", "laugh"), after="girl_cheered")
    bay.act(
        "girl_cheered",
        sad,
        uses=items.balloon,
        gives=items.magnet,
        step=9,
        miss={sad: motion.shake(3)},
        miss_sound="wrong.mp3",
        play={sad: motion.hop(30)},
        sound="chime.mp3",
    )
    bay.react("giggle", glad, {glad: motion.hop()}, "pop.mp3", after="girl_cheered")


def _uncle(bay) -> None:
    for name, pose, mood, when in (
        ("uncle", "hips", "smile", {"until": "siren"}),
        ("startled_uncle", "carry", "surprised", {"after": "siren", "until": "fire_out"}),
        ("proud_uncle", "hips", "laugh", {"after": "fire_out"}),
    ):
        uncle = bay.thing(name, _stand(578, 1200, cast.UNCLE, pose, mood), shared=False, **when)
        bay.react(f"{name}_nods", Box(505, 810, 125, 390), {uncle: motion.hop(12)}, "pop.mp3", **when)


def _vudov(bay, items: Items) -> None:
    def look(name, person, pose, mood, **when):
        return bay.thing(name, _stand(395, 1200, person, pose, mood), shared=False, who="Vudov", **when)

    area = Box(320, 915, 150, 290)
    look("vudov", cast.VUDOV, "wave", "happy", until="helmet_on")
    look("vudov_in_helmet", crew.VUDOV_IN_HELMET, "hips", "wink", after="helmet_on", until="coat_on")
    ready = look("vudov_ready", crew.CADET, "salute", "determined", after="coat_on", until="nozzle_on")
    bay.react("salute", area, {ready: motion.hop()}, "pop.mp3", after="coat_on", until="nozzle_on")
    stars = bay.prop(
        "stars",
        (
            d.sparkle(x, y, r, d.YELLOW)
            for x, y, r in ((315, 960, 22), (478, 1000, 26), (330, 1110, 16), (462, 1130, 18))
        ),
    )
    for item, step, y, after in ((items.helmet, 19, 945, ()), (items.coat, 25, 1110, "helmet_on")):
        wish = bay.prop(
            f"{item.name}_wish", cast.thought(440, 830, d.group(item.art, scale=0.33), 200), pivot=(410, 920)
        )
        worn = bay.prop(f"{item.name}_worn", d.put(395, y, item.art, scale=0.56))
        bay.act(
            f"{item.name}_on",
            area,
            uses=item,
            after=after,
            step=step,
            miss={wish: crew.passing_thought()},
            miss_sound="pop.mp3",
            play={worn: motion.arrive(0, -110, 0.5), stars: motion.pop_in().delayed(0.4)},
            sound="magic.mp3",
        )


def build(room: Room, items: Items) -> None:
    bay = room.scene("s00")
    bay.draw(
        shell(),
        (_arched_window(x) for x in (-80, 130, 375, 830)),
        _bunting(),
        d.put(690, 400, props.clock(38, gear.ENGINE_RED, (9, 0))),
        d.polygon([(-125, 985), (875, 985), (875, 1001), (-125, 1001)], d.YELLOW, opacity=0.85),
        gear.hazard_band(-125, 1290, 1000, 34),
        engine.body(),
        d.put(-60, 1080, gear.cone()),
        d.put(812, 1070, gear.cone()),
    )
    bay.draw(d.glow(*engine.BEACON, 90, "#9fd4ff", 0.95), after="siren", loop=motion.flicker(0.1, 0.8))
    light = bay.prop("flash", d.glow(*engine.BEACON, 110, "#9fd4ff", 1))
    bay.react(
        "horn",
        Box(520, 480, 200, 220),
        {light: motion.flicker(0, 0.5).then(motion.flicker(0, 0.5))},
        "siren.mp3",
    )
    _hose_locker(bay, items)
    _pump(bay, items)
    _ladder_clamp(bay, items)
    _uncle(bay)
    _girl(bay, items)
    _vudov(bay, items)
