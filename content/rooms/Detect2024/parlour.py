"""The parlour (s02): Mary on the sofa, the sheet of music that she dropped, and the doctor's bag."""

from content.roomkit import Box, Letters, Room, motion, row
from content.rooms.Detect2024 import food
from content.rooms.Detect2024.items import BRASS, NOTES, TUNE, Items, magnifier, music_sheet, quaver, stave
from content.rooms.Detect2024.kitchen import DREAMT_FRUIT, snowflake
from content.rooms.Detect2024.study import THREAD_WORD, doctors_mark
from content.shared import cast, props, synth
from content.shared import draw as d

SOFA = "#6fa8a0"

_SWOONING = cast.Pose((42, 70), (14, -70), (0, -4), (3, 0), tilt=28)
_LEATHER = "#9a5f44"


def interior():
    return d.join(
        props.wall("#f0c4bc", 880, "stripes", panelling="#f6e8d6"),
        props.ceiling(y=110),
        props.floor("#c48d5e", 880),
        d.put(400, 430, props.window(250, 300), props.curtains("#d9737a", 250, 300)),
        d.put(100, 380, props.frame(84, 110, d.put(0, 6, cast.portrait(cast.GRANNY, radius=72), scale=0.9))),
        d.put(676, 360, props.clock(54, time=(4, 0))),
        d.put(680, 510, props.frame(84, 66)),
        d.put(375, 1060, props.round_rug("#d98a86", 680)),
        d.put(-50, 940, props.floor_lamp(lit=True)),
        d.put(810, 950, props.plant(height=320)),
    )


def _dream():
    puffs = [
        (-170, 6, 78),
        (-96, -58, 84),
        (10, -76, 88),
        (116, -54, 82),
        (176, 14, 74),
        (110, 66, 70),
        (0, 72, 76),
        (-110, 66, 70),
    ]
    bubble = d.join(
        (d.circle(x, y, r, d.WHITE) for x, y, r in puffs),
        d.ellipse(0, 0, 170, 80, d.WHITE),
        d.circle(-186, 140, 20, d.WHITE),
        d.circle(-206, 178, 12, d.WHITE),
    )
    fruit = (
        d.put(x, y, food.FRUIT[kind], scale=0.82) for (x, y), kind in zip(row(36, 62, 4, 78), DREAMT_FRUIT)
    )
    return d.join(
        d.drop_shadow(bubble),
        d.put(0, -62, food.pancakes(topped=True), scale=0.88),
        d.rect(-200, 18, 400, 88, "#e2f2fa", 30),
        d.put(-158, 62, snowflake("#5b9be0"), scale=0.8),
        fruit,
    )


def _mary(parlour, items: Items) -> None:
    view = parlour.close_up("s02_p01", Box(175, 420, 510, 600), (660, 776), tap=Box(215, 660, 440, 230))
    view.draw(
        d.put(330, 700, props.sofa(500, SOFA, None), scale=1.27),
        d.put(120, 490, d.rect(-80, -48, 160, 96, d.ball("#f6d488", 0.12), 40), rotate=35),
    )
    mary = view.thing(
        "mary",
        d.put(618, 512, cast.figure(cast.MARY, _SWOONING, "asleep", shadow=False), rotate=-83),
        pivot=(500, 560),
        loop=motion.pulse(1, 1.02, 4),
    )
    stars = (d.star(x, y, 14, d.GOLD, stroke=d.WHITE) for x, y in ((80, 340), (140, 306), (206, 326)))
    view.draw(stars, until="mary_heard", loop=motion.bob(6, -8, 2))
    rumble = d.curve("M-26 0q-11-10 0-20t0-20M0-6q-11-10 0-20t0-20M26 0q-11-10 0-20t0-20", d.WHITE, 6)
    view.draw(d.put(400, 404, rumble), loop=motion.flicker(0, 2))
    dream = view.thing("dream", d.put(372, 178, _dream(), scale=0.95), after="mary_heard", pivot=(200, 360))
    parlour.link(view, dream, "dream", after="mary_heard")
    scope = view.prop("stethoscope", d.put(310, 440, items.stethoscope.art))
    view.act(
        "mary_heard",
        mary,
        uses=items.stethoscope,
        step=11,
        miss={mary: motion.shake(3)},
        miss_sound="rumble.mp3",
        miss_tip="rumble",
        sound="rumble.mp3",
        play={scope: motion.arrive(-90, 60).then(motion.shake(4, 0.8)), dream: motion.pop_in().delayed(1.3)},
    )
    plate = view.prop("treat", d.put(340, 420, items.treat.art, scale=1.1))
    view.act(
        "mary_fed",
        mary,
        uses=items.treat,
        after="mary_heard",
        step=22,
        go="s02_over",
        miss={mary: motion.shake(3)},
        miss_sound="rumble.mp3",
        miss_tip="craving",
        sound="fanfare.mp3",
        play={plate: motion.arrive(0, 200, 0.6).then(motion.wiggle(3, 0.8)), mary: motion.hop(20).delayed(1)},
    )


def _bag_body():
    return d.join(
        d.contact_shadow(0, 0, 310, 30),
        d.path(
            "M-230-300H230C270-200 282-90 270-36Q264 0 226 0H-226Q-264 0-270-36C-282-90-270-200-230-300Z",
            d.shaded(_LEATHER, 0.16),
        ),
        d.curve(
            "M-216-276C-250-190-258-90-248-40M248-40C258-90 250-190 216-276",
            d.lighter(_LEATHER, 0.45),
            4,
            dash=(12, 10),
        ),
        d.put(0, -226, doctors_mark(), scale=1.05),
    )


def _doctors_bag(parlour, items: Items) -> None:
    view = parlour.close_up("s02_p02", Box(500, 915, 190, 205), (660, 712))
    clasp = d.rect(-244, -318, 488, 34, d.shaded(BRASS, 0.25), 16)
    shut = d.join(
        d.curve("M-110-380C-110-510 110-510 110-380", d.darker(_LEATHER, 0.3), 30),
        d.path("M-232-300Q-220-390-150-390H150Q220-390 232-300Z", d.shaded(d.lighter(_LEATHER, 0.1))),
        d.mirrored(d.rect(90, -402, 40, 34, d.shaded(BRASS), 8)),
    )
    gaping = d.rect(-226, -400, 452, 110, d.linear("#3d2630", "#6a3a40"), 40, stroke=BRASS, sw=20)
    view.draw(d.put(330, 620, shut), until="bag_open")
    view.draw(d.put(330, 620, gaping), after="bag_open")
    view.take(
        items.stethoscope,
        d.put(300, 222, items.stethoscope.art, scale=1.35, rotate=-10),
        after="bag_open",
        step=10,
    )
    view.draw(d.put(330, 620, _bag_body(), clasp))
    view.lock(
        Letters(row(330, 526, 4, 106), (96, 120), [BRASS]), THREAD_WORD, "bag_open", stays=True, step="10a"
    )


def _sheet(room: Room, parlour, items: Items) -> None:
    parlour.take(
        items.sheet,
        d.put(360, 1040, d.group(music_sheet(), rotate=14), scale=(0.62, 0.42)),
        shared=False,
        step=7,
    )
    view = room.item_view(items.sheet, "sheet_view", (660, 800), framed=False)
    view.draw(d.put(330, 400, music_sheet(), scale=4))
    notes = (
        d.line(x + 21, y - 22 * note, x + 21, y - 22 * note - 70, d.INK, 5)
        + NOTES[note][0](x, y - 22 * note, 26, NOTES[note][1])
        for (x, y), note in zip(row(0, 56, len(TUNE), 88), TUNE)
    )
    enlarged = d.join(
        d.drop_shadow(d.circle(0, 0, 262, "#f6fcfd", stroke=BRASS, sw=20), blur=8),
        d.put(0, -176, quaver(), scale=1.1),
        d.put(0, 10, stave(456)),
        notes,
    )
    tune = view.thing("tune", d.put(330, 396, enlarged), after="tune_read")
    glass = view.prop(
        "glass", d.put(330, 504, magnifier(d.circle(0, 0, 54, "#dff4fb", opacity=0.5)), scale=2, rotate=-30)
    )
    view.act(
        "tune_read",
        Box(130, 360, 400, 290),
        uses=items.magnifier,
        step=8,
        miss_sound="paper.mp3",
        miss_tip="too_small",
        sound="magic.mp3",
        play={glass: motion.arrive(140, 120, 0.6), tune: motion.pop_in().delayed(0.6)},
    )


def build(room: Room, items: Items) -> None:
    parlour = room.scene("s02")
    parlour.draw(interior())
    _mary(parlour, items)
    _sheet(room, parlour, items)
    _doctors_bag(parlour, items)
    for name, pose, mood, tip, when in (
        ("detective", "think", "thinking", "detective", {"until": "mary_heard"}),
        ("detective_amazed", "shrug", "surprised", "craving", {"after": "mary_heard"}),
    ):
        figure = d.put(104, 1075, cast.figure(cast.DETECTIVE, pose, mood), scale=0.8)
        detective = parlour.thing(name, figure, shared=False, **when)
        parlour.react(name, detective, {detective: motion.hop(10)}, "pop.mp3", tip, **when)
    parlour.arrow("back", "s00")
    room.bundle.sound("rumble.mp3", _rumble())


def _rumble():
    growl = synth.swell(synth.tone([110, 150, 95, 170, 120, 80], 1.1, (1, 0.7, 0.5, 0.3, 0.2), 0.14, 17))
    return synth.level(growl, 0.45)
