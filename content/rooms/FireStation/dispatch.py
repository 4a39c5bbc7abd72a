"""The dispatch room (s03), upstairs: the town map, the siren desk, the drill locker and the top of the pole."""

from content.roomkit import Box, Room, Sequence, Sliders, grid, motion, row
from content.rooms.FireStation import crew, engine, food, gear, yard
from content.rooms.FireStation.gear import BRASS, CHROME, ENGINE_RED, NAVY, RUBBER
from content.rooms.FireStation.items import Items
from content.shared import cast, props
from content.shared import draw as d

# Numbers of `_landmarks()`, as the route passes them.
_ROUTE = [3, 0, 5, 1, 4]
_ROUTE_LINE = "M110 440H250V280H110V120H400V440H560V200"
_LANDMARK_PLACES = [(110, 200), (400, 300), (560, 96), (250, 380), (510, 440), (290, 120)]
_LOCKER = "#e9c98c"
_POLE_X = 92


def _landmarks():
    tree = d.rect(-5, 4, 10, 28, "#9a6c4c") + d.circle(0, -8, 23, d.ball(d.GREEN))
    house = (
        d.rect(-20, -4, 40, 32, d.ORANGE)
        + d.polygon([(-31, 0), (0, -30), (31, 0)], ENGINE_RED, 3)
        + d.rect(-6, 10, 12, 18, d.CREAM)
    )
    boat = (
        d.polygon([(-30, 12), (30, 12), (19, 28), (-19, 28)], NAVY, 3)
        + d.polygon([(-4, -32), (24, 7), (-4, 7)], d.BLUE, 2)
        + d.polygon([(-9, -18), (-9, 7), (-25, 7)], d.TEAL, 2)
    )
    clock = d.circle(0, 0, 26, d.WHITE, stroke=d.PURPLE, sw=7) + d.curve("M0-15V0L11 7", NAVY, 4)
    bridge = d.path("M-32-8Q0-22 32-8V22H18A18 20 0 0 0-18 22H-32Z", "#a87858") + d.curve(
        "M-30-20Q0-34 30-20M-20-24v10M0-27v10M20-24v10", "#a87858", 4
    )
    return [
        d.circle(0, 0, 43, d.WHITE, stroke=NAVY, sw=4) + art
        for art in (
            tree,
            house,
            boat,
            clock,
            bridge,
            d.flower(0, 2, 32, d.PINK) + d.circle(0, 2, 7, d.YELLOW),
        )
    ]


def _small_engine():
    return d.group(d.put(-375, -720, engine.whole()), scale=0.15)


def _map(office) -> None:
    view = office.close_up("s03_p01", Box(190, 250, 390, 320), (680, 558))
    screen = d.rect(36, 36, 608, 486, "#cfe8c0", 14)
    view.draw(
        d.drop_shadow(d.rect(12, 12, 656, 534, d.shaded(RUBBER), 28)),
        d.rect(36, 36, 608, 486, d.linear("#2c3350", "#414b70"), 14),
        d.curve("M120 400L330 90M200 420L380 160", d.WHITE, 26, opacity=0.05),
        d.arc(340, 280, 44, 35, 325, "#6a7498", 11),
        d.line(340, 222, 340, 272, "#6a7498", 11),
    )
    streets = "M20 120H660M20 280H660M20 440H660M110 20V540M250 20V540M400 20V540M560 20V540"
    roofs = (
        d.rect(x - 26, y - 20, 52, 40, color, 7)
        for (x, y), color in zip(
            ((180, 200), (325, 200), (325, 360), (170, 350), (325, 500), (180, 66), (480, 66)),
            ["#f0c8a0", "#e8b0a8", "#c0c8e8"] * 3,
        )
    )
    arrows = (
        d.put(x, y, d.curve("M-8 5L0-5L8 5", d.WHITE, 4), rotate=angle)
        for x, y, angle in (
            (205, 440, 90),
            (180, 280, -90),
            (190, 120, 90),
            (400, 200, 180),
            (400, 395, 180),
            (560, 340, 0),
        )
    )
    view.thing(
        "route",
        screen,
        d.clip(
            screen,
            d.curve("M660 60C560 150 470 150 480 280S530 440 490 560", gear.WATER, 44),
            d.curve(streets, d.CREAM, 30),
            roofs,
        ),
        d.curve(_ROUTE_LINE, ENGINE_RED, 20),
        arrows,
        (d.put(*place, mark) for place, mark in zip(_LANDMARK_PLACES, _landmarks())),
        d.put(106, 436, d.outlined(_small_engine())),
        d.outlined(d.flame(560, 206, 40, d.ORANGE), d.flame(560, 220, 20, d.YELLOW)),
        after="awake",
    )


def _dispatcher(office, items: Items) -> None:
    headset = (
        d.arc(0, -6, 112, -90, 90, RUBBER, 13)
        + d.mirrored(d.rect(92, -24, 32, 64, ENGINE_RED, 14))
        + d.curve("M-106 34Q-96 76-46 74", RUBBER, 6)
        + d.circle(-44, 74, 10, RUBBER)
    )
    person = crew.DISPATCHER.dressed(hat=headset)
    office.draw(d.rect(235, 660, 150, 190, d.shaded(NAVY), 44))
    dozing = office.thing(
        "dispatcher",
        d.put(
            310,
            1000,
            cast.figure(person, cast.Pose((22, -62), (22, -62), tilt=16), "asleep", shadow=False),
            scale=0.7,
        ),
        until="awake",
        shared=False,
    )
    awake = office.thing(
        "awake_dispatcher",
        d.put(310, 985, cast.figure(person, "wave", "happy", shadow=False), scale=0.7),
        after="awake",
        shared=False,
    )
    office.draw(
        cast.thought(196, 610, d.put(-3, 12, food.mug(full=True), scale=0.46), 125, 48),
        until="awake",
        shared=False,
        loop=motion.bob(0, -6),
    )
    office.draw(crew.snores(385, 650), until="awake", shared=False, loop=motion.drift(10, -20))
    wood = "#b98860"
    office.draw(
        d.contact_shadow(390, 1010, 280, 24),
        d.rect(180, 830, 420, 180, d.shaded(wood), 8),
        (props.inset(x, 866, 118, 120, wood) for x in (198, 464)),
        d.circle(390, 926, 46, d.shaded(BRASS)),
        d.flame(390, 926, 31, ENGINE_RED),
        d.polygon([(186, 790), (594, 790), (618, 836), (162, 836)], d.lighter(wood, 0.3), 6),
        d.rect(162, 832, 456, 16, d.shaded(wood), 6),
        d.polygon([(280, 800), (350, 800), (356, 826), (272, 826)], d.WHITE, 2),
        d.curve("M290 808H340M288 817H330", d.STEEL, 2.5),
    )
    office.take(items.mug, d.put(216, 792, items.mug.art, scale=0.58), step=12)
    cup = office.thing("cocoa", d.put(216, 792, items.cocoa.art, scale=0.58), after="awake")
    area = Box(250, 600, 135, 190)
    office.act(
        "awake",
        area,
        uses=items.cocoa,
        step=14,
        miss={dozing: motion.wiggle(1.5, 0.6)},
        miss_sound="whoosh.mp3",
        play={cup: motion.arrive(0, -60), dozing: motion.hop(16).delayed(0.6)},
        sound="chime.mp3",
    )
    office.react("greet", area, {awake: motion.hop(10)}, "beep.mp3", after="awake")


def _siren_desk(office) -> None:
    view = office.close_up("s03_p02", Box(400, 620, 200, 212), (660, 700), tap=Box(410, 630, 180, 195))
    view.draw(
        d.contact_shadow(330, 668, 320, 26),
        d.put(480, 160, gear.beacon(), scale=2.3),
        d.line(130, 160, 110, 20, RUBBER, 8),
        d.circle(110, 20, 12, ENGINE_RED),
        d.rect(50, 156, 560, 510, d.shaded(CHROME, 0.18), 36),
        d.rect(80, 300, 500, 336, d.shaded(NAVY), 22),
        d.rect(150, 180, 360, 100, "#cfe8c0", 14, stroke=RUBBER, sw=6),
        d.curve("M260 240H320V214H390V240H440", ENGINE_RED, 10),
        d.put(216, 232, _small_engine(), scale=0.8),
        d.flame(464, 228, 28, d.ORANGE),
    )
    centres = grid(330, 468, 3, 2, 156)
    buttons = [d.group(mark, scale=1.5) for mark in _landmarks()]
    view.draw(
        d.tinted(
            (d.put(*centre, button) for centre, button in zip(centres, buttons)), color=NAVY, amount=0.75
        ),
        d.rect(150, 180, 360, 100, RUBBER, 14),
        until="awake",
    )
    flash = view.thing(
        "flash", d.glow(480, 96, 190, "#ff9a80", 0.9), after="siren", loop=motion.flicker(0.15, 0.8)
    )
    view.lock(
        Sequence(centres, buttons, (140, 140), once=True, sounds=["beep.mp3"]),
        _ROUTE,
        "siren",
        after="awake",
        stays=True,
        step=23,
        sound="siren.mp3",
        play={flash: motion.pulse(1.4, 1.4, 0.6).then(motion.pulse(1.4, 1.4, 0.6))},
        close=True,
    )


def _drill_locker(office, items: Items) -> None:
    view = office.close_up("s03_p03", Box(565, 440, 210, 286), (620, 844), tap=Box(606, 450, 135, 290))
    view.draw(
        d.contact_shadow(320, 1350, 240, 30),
        d.rect(116, 20, 404, 1330, d.shaded(_LOCKER), 18),
        d.rect(136, 44, 364, 770, gear.DARK_INSIDE, 10),
        props.inset(140, 850, 356, 460, _LOCKER, 12),
        d.repeat(d.line(220, 920, 416, 920, d.darker(_LOCKER, 0.3), 12), 4, dy=40),
        d.line(140, 130, 496, 130, CHROME, 12),
        d.curve("M318 130V180L220 230H416L318 180", BRASS, 8),
        d.put(318, 800, gear.boots(), scale=1.5),
        d.put(
            318,
            20,
            d.rect(-56, -24, 112, 24, RUBBER, 6),
            d.rect(-12, -80, 24, 60, BRASS),
            d.path("M-70-200H70Q70-80 0-76Q-70-80-70-200Z", d.rounded(BRASS, 0.35)),
            d.mirrored(d.curve("M68-180Q120-170 56-112", BRASS, 12)),
        ),
    )
    view.take(items.coat, d.put(318, 370, items.coat.art, scale=1.7), after="drill_locker_open", step=24)
    knobs = row(318, 590, 3, 100)
    windows = (
        d.rect(x - 36, y - 44, 72, 88, NAVY, (30, 30, 6, 6)) for x, y in grid(318, 410, 3, 4, 100, 120)
    )
    view.thing(
        "door",
        d.rect(130, 38, 376, 782, d.shaded(d.lighter(_LOCKER, 0.3), 0.06), 12),
        d.rect(156, 156, 324, 510, d.shaded(yard.TOWER), 6, stroke=d.darker(yard.TOWER), sw=4),
        d.polygon([(142, 164), (318, 62), (494, 164)], d.shaded(ENGINE_RED), 8),
        (d.line(x, 230, x, 590, d.darker(yard.TOWER, 0.4), 10) for x, _ in knobs),
        windows,
        until="drill_locker_open",
    )
    view.draw(
        d.polygon([(504, 38), (570, 6), (570, 850), (504, 820)], d.darker(_LOCKER, 0.06), 8),
        after="drill_locker_open",
    )
    view.lock(
        Sliders(knobs, [yard.flame_target()] * 3, 4, (0, -120), (96, 110), confirm=(318, 740)),
        yard.TARGET_FLOORS,
        "drill_locker_open",
        step="24a",
        sound="door.mp3",
    )


def _pole(office) -> None:
    office.draw(
        d.ellipse(_POLE_X, 1060, 104, 44, d.shaded(BRASS)),
        d.ellipse(_POLE_X, 1060, 90, 35, d.linear("#2f2c44", "#8a6a68")),
        gear.pole(_POLE_X, -146, 1094),
        shared=False,
    )
    office.draw(
        d.arrow(_POLE_X + 46, 990, 22, d.WHITE, rotate=180, stroke=ENGINE_RED, sw=4),
        shared=False,
        loop=motion.bob(0, 12, 1.4),
    )
    slider = office.prop(
        "slider",
        d.put(
            _POLE_X + 46,
            900,
            cast.figure(cast.VUDOV, crew.SLIDING, "laugh", shadow=False),
            scale=0.66,
            flip=True,
        ),
    )
    office.link(
        "s05",
        Box(20, 520, 130, 580),
        "pole",
        sound="slide.mp3",
        play={slider: motion.slide(0, 220, 0.7, "in") + motion.through("opacity", [1, 1, 1, 0], 0.7)},
    )


def build(room: Room, items: Items) -> None:
    office = room.scene("s03")
    office.draw(
        props.wall("#b9c4e4", 880, "boards", d.CREAM, "#7c8ab8", 210),
        props.ceiling("#e6eaf6", 110),
        props.floor("#d0a678", 880),
        d.put(450, 1085, props.round_rug("#7c8ab8", 420)),
        d.put(40, 400, props.window(170, 220)),
        d.put(672, 296, props.clock(44, NAVY, (1, 30))),
        d.put(850, 940, props.plant()),
        d.put(820, 480, props.frame(70, 90, d.group(gear.helmet(), scale=0.24))),
    )
    _map(office)
    _drill_locker(office, items)
    _dispatcher(office, items)
    _siren_desk(office)
    _pole(office)
    office.arrow("back", "s05")
