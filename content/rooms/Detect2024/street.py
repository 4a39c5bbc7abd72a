"""Baker Street (s00): the locked house, the magpie that took its key, and traces on the pavement."""

from content.roomkit import CANVAS, Box, Room, motion, row
from content.rooms.Detect2024.items import BRASS, Items, magnifier
from content.shared import cast, faces, props
from content.shared import draw as d

SLEUTH = cast.VUDOV.dressed(hat=faces.deerstalker(), coat="#c79a62", scarf=d.RED)

# Quarter turns clockwise from straight up.
FOOTPRINTS = [1, 3, 2, 1]

GROUND = 930
IRON = "#46566a"
_STONE = "#f3e6d2"
_PAVING = "#cfc4c2"
_DOOR = "#3f7f8c"


def footprint(color):
    """A shoe print whose toe points up."""
    return d.path("M0-50C26-50 28-14 15 12H-15C-28-14-26-50 0-50Z", color) + d.rect(
        -15, 21, 30, 28, color, (3, 3, 14, 14)
    )


def pavement():
    cobble = "#9c97ad"
    stones = d.pattern(
        84,
        64,
        d.rect(0, 0, 84, 64, d.darker(cobble, 0.18)),
        d.rect(3, 3, 78, 27, d.shaded(cobble), 12),
        d.repeat(d.rect(-39, 35, 78, 27, d.shaded(d.lighter(cobble, 0.1)), 12), 2, 84),
    )
    return d.join(
        props.floor(_PAVING, GROUND, "tiles", d.lighter(_PAVING, 0.14)),
        d.rect(CANVAS.x, 1200, CANVAS.width, 280, stones),
        d.rect(CANVAS.x, 1206, CANVAS.width, 40, d.linear((d.SHADOW, 0.35), (d.SHADOW, 0))),
        d.repeat(d.rect(CANVAS.x, 1178, 140, 34, d.shaded("#e4dcd8", 0.25), 6), 7, 143),
    )


def sash_window(width, height):
    net = d.mirrored(
        d.path(
            f"M0 {-height / 2}H{width / 2}V{height / 2}H{width * 0.34}Q{width * 0.3} 0 0 {-height / 2}Z",
            d.CREAM,
            opacity=0.85,
        )
    )
    view = d.rect(-width / 2, -height / 2, width, height, d.linear("#7fa6c4", "#c4dbe4")) + net
    flowers = (
        d.flower(x, y - index % 2 * 10, 17, d.ball((d.PINK, d.YELLOW, d.WHITE)[index % 3]))
        for index, (x, y) in enumerate(row(0, height / 2 - 6, round(width / 30), 30))
    )
    return d.join(
        props.window(width, height, view, _STONE),
        (d.circle(x, y, 24, d.ball("#62a070")) for x, y in row(0, height / 2 + 6, round(width / 30), 32)),
        flowers,
        d.rect(-width / 2 - 16, height / 2 + 10, width + 32, 40, d.shaded(IRON), (3, 3, 12, 12)),
    )


def house():
    rays = (d.line(375, 418, *d.polar(375, 418, 104, angle), _STONE, 5) for angle in (-60, -30, 0, 30, 60))
    sign = d.drop_shadow(d.rect(-66, -36, 132, 72, d.WHITE, 10, stroke=IRON, sw=4), dy=3, blur=3)
    return d.join(
        props.wall("#d68f76", GROUND, "bricks", _STONE),
        (d.put(x, 40, sash_window(150, 230)) for x in (90, 375, 660)),
        d.drop_shadow(d.rect(CANVAS.x, 236, CANVAS.width, 26, d.shaded(_STONE))),
        d.put(690, 560, sash_window(170, 260)),
        d.drop_shadow(d.wedge(375, 418, 130, -90, 90, d.shaded(_STONE)), dy=2),
        d.wedge(375, 418, 106, -90, 90, d.linear("#ffd98a", "#fff0c4")),
        rays,
        d.wedge(375, 418, 62, -90, 90, _DOOR, stroke=_STONE, sw=5),
        d.text(375, 388, "221", 38, d.CREAM),
        d.put(160, 590, sign, d.text(0, -13, "BAKER", 26, IRON), d.text(0, 16, "STREET", 21, d.RED)),
        pavement(),
        d.contact_shadow(375, 962, 220, 18),
        d.rect(225, 906, 300, 28, d.shaded(_STONE, 0.2), 6),
        d.rect(200, 932, 350, 30, d.shaded(_STONE, 0.2), 6),
    )


def front_door(opened=False):
    hall = d.join(
        d.rect(-110, -460, 220, 460, props.wallpaper("#f0c4bc", "stripes")),
        d.rect(-110, -100, 220, 100, d.WOOD),
        d.put(34, -300, props.frame(70, 80)),
        d.glow(30, -260, 220, opacity=0.55),
    )
    knocker = not opened and d.join(
        d.circle(0, -366, 19, None, stroke=BRASS, sw=7),
        d.circle(0, -387, 11, d.ball(BRASS)),
        d.rect(-42, -212, 84, 22, d.shaded(BRASS), 6),
        d.line(-28, -201, 28, -201, d.INK, 4),
    )
    return d.put(375, 908, props.door(_DOOR, 210, 450, opened, hall, _STONE, BRASS), knocker)


def street_lamp():
    glass = [(-40, -716), (40, -716), (25, -636), (-25, -636)]
    return d.put(
        62,
        1030,
        d.contact_shadow(0, 0, 60),
        d.glow(0, -676, 130, opacity=0.55),
        d.rect(-8, -630, 16, 560, d.rounded(IRON)),
        d.rect(-17, -170, 34, 150, d.rounded(IRON), 12),
        d.rect(-30, -30, 60, 30, d.rounded(IRON), 8),
        d.circle(0, -180, 15, d.ball(IRON)),
        d.line(-44, -570, 160, -570, IRON, 9),
        d.circle(162, -570, 8, d.ball(BRASS)),
        d.curve("M0-508Q20-560 70-568", IRON, 6),
        d.polygon(glass, d.radial("#fffbe0", "#ffd878"), 4, stroke=IRON, sw=6),
        d.line(0, -716, 0, -636, IRON, 3),
        d.polygon([(-52, -714), (0, -756), (52, -714)], d.shaded(IRON, 0.2), 8),
        d.circle(0, -756, 8, d.ball(BRASS)),
        d.rect(-22, -638, 44, 16, IRON, 6),
    )


def magpie():
    """Faces right, with its feet at the origin."""
    coal = "#3b3f5c"
    return d.join(
        d.path("M-50-70L-190-150Q-196-124-176-108L-56-36Z", d.linear("#3f8f9c", coal, angle=0)),
        d.ellipse(0, -62, 76, 58, d.ball(coal)),
        d.path("M-24-8Q50 4 70-56Q20-76-24-8Z", d.WHITE),
        d.path("M28-96Q-30-118-84-62Q-10-30 28-96Z", d.shaded("#4f7fc0", 0.2)),
        d.path("M22-98Q-14-110-40-92Q-4-76 22-98Z", d.WHITE),
        d.polygon([(84, -146), (132, -130), (86, -116)], "#f0b04c", 4),
        d.circle(52, -132, 43, d.ball(coal)),
        d.circle(66, -138, 12, d.WHITE),
        d.circle(69, -138, 7, "#22202c"),
        d.circle(66, -141, 2.5, d.WHITE),
    )


def _nest():
    straw = "#b98850"
    twigs = d.scatter(
        [d.line(-30, 0, 30, 0, d.lighter(straw, 0.35), 5), d.line(-26, 0, 26, 0, d.darker(straw, 0.3), 4)],
        46,
        -96,
        -54,
        192,
        44,
        seed=5,
        turn=24,
    )
    return d.path("M-128-62Q0-44 128-62C124-10 70 6 0 6S-124-10-128-62Z", d.shaded(straw)) + twigs


def _lamp_top(street, items: Items) -> None:
    view = street.close_up("s00_p01", Box(10, 280, 231, 280))
    bird = view.thing(
        "magpie", d.put(430, 468, magpie(), scale=0.9), pivot=(430, 470), loop=motion.sway(2.5, 3)
    )
    view.draw(d.put(420, 502, _nest()))
    ribbon = d.curve("M470 470Q486 520 470 590", d.RED, 6)
    key = view.thing(
        "key",
        d.glow(470, 640, 120),
        d.put(470, 640, props.key(BRASS), scale=0.8),
        ribbon,
        d.sparkle(530, 600, 20, d.WHITE),
        until="key_hooked",
        pivot=(470, 470),
        loop=motion.sway(5, 2),
    )
    hook = view.prop("umbrella", d.put(392, 800, d.group(items.umbrella.art, rotate=-32), scale=2))
    pull = motion.slide(0, 300, 0.4, "in")
    view.act(
        "key_hooked",
        Box(330, 330, 250, 420),
        uses=items.umbrella,
        gives=items.door_key,
        step=2,
        miss={bird: motion.hop()},
        miss_sound="tweet.mp3",
        miss_tip="too_high",
        sound="tweet.mp3",
        play={
            hook: motion.arrive(0, 240).then(motion.wiggle()).then(pull),
            key: pull.delayed(0.8),
            bird: motion.hop(50).delayed(0.6),
        },
    )


def _footprints(room: Room, street, items: Items) -> None:
    dust = d.ellipse(0, 0, 300, 130, d.radial((d.WHITE, 0.9), (d.WHITE, 0.6, 0.6), (d.WHITE, 0)))
    dust += d.scatter(d.circle(0, 0, 4, d.WHITE), 90, -280, -130, 560, 260, seed=2)
    prints = d.join(
        d.put(x, y, footprint("#6b5a6e"), rotate=90 * turns, scale=1.15)
        for (x, y), turns in zip(row(0, 0, 4, 138), FOOTPRINTS)
    )
    smudges = d.join(
        d.circle(x, y, 66, d.radial(("#6b5a6e", 0.5), ("#6b5a6e", 0))) for x, y in row(0, 0, 4, 138)
    )
    marker = d.polygon([(-34, 0), (-22, -58), (22, -58), (34, 0)], d.shaded(d.YELLOW), 6) + d.text(
        0, -29, "?", 44
    )
    street.draw(
        d.put(400, 1066, dust, smudges, scale=(0.38, 0.32)),
        d.put(478, 1040, d.contact_shadow(0, 0, 44), marker, scale=0.7),
    )
    street.draw(d.put(400, 1066, prints, scale=(0.32, 0.24), opacity=0.7), after="prints_found")

    view = room.pop_up("s00_p02", (660, 620))
    street.link(view, Box(290, 990, 230, 124))
    view.draw(
        d.rect(0, 0, 660, 620, d.darker(_PAVING, 0.16)),
        (
            d.rect(x + 4, y + 4, 292, 232, d.shaded(_PAVING, 0.06), 12)
            for y, shift in ((-130, 0), (110, -150), (350, 0), (590, -150))
            for x in range(shift - 60, 660, 300)
        ),
        d.put(330, 340, dust, scale=1.15),
        d.put(540, 150, d.contact_shadow(0, 0, 48), marker, scale=1.5),
        d.put(90, 540, d.leaf(0, 0, 30, d.ORANGE), d.leaf(60, 20, 20, d.YELLOW, rotate=100)),
        d.vignette(0, 0, 660, 620),
    )
    traces = view.thing("traces", d.put(330, 340, smudges), until="prints_found")
    view.thing("prints", d.put(330, 340, prints), after="prints_found")
    glass = view.prop(
        "glass", d.put(120, 340, magnifier(d.circle(0, 0, 54, "#dff4fb", opacity=0.5)), scale=1.6, rotate=-30)
    )
    view.act(
        "prints_found",
        Box(40, 220, 580, 240),
        uses=items.magnifier,
        step=13,
        sound="magic.mp3",
        miss={traces: motion.flicker(0.3, 0.3)},
        miss_sound="paper.mp3",
        miss_tip="too_faint",
        play={glass: motion.slide(420, 0, 1.1)},
    )


def build(room: Room, items: Items) -> None:
    street = room.scene("s00")
    street.draw(house())
    door = street.thing("door", front_door(), until="door_open")
    street.thing("doorway", front_door(opened=True), after="door_open")
    key = street.prop("key", d.put(452, 748, props.key(BRASS), scale=0.45, rotate=180), pivot=(452, 734))
    street.act(
        "door_open",
        door,
        uses=items.door_key,
        step=3,
        miss={door: motion.shake(2)},
        play={key: motion.turn(90, 0.5)},
        sound=["unlock.mp3", "door.mp3"],
    )
    street.link("s02", door, after="door_open")

    street.draw(street_lamp())
    _lamp_top(street, items)
    _footprints(room, street, items)

    for name, pose, mood, when in (
        ("officer", "think", "worried", {"until": "door_open"}),
        ("officer_pleased", "salute", "happy", {"after": "door_open"}),
    ):
        officer = street.thing(
            name, d.put(630, 1070, cast.figure(cast.POLICE_OFFICER, pose, mood), scale=0.76), **when
        )
        street.react(
            name,
            officer,
            {officer: motion.hop(10)},
            "pop.mp3",
            "officer" if "until" in when else None,
            **when,
        )
    # Once the door is open, Vudov goes in to his desk in the study.
    outside = {"until": "door_open", "who": "Vudov"}
    vudov = street.thing(
        "vudov", d.put(170, 1130, cast.figure(SLEUTH, "point", "determined"), scale=0.8), **outside
    )
    street.react("vudov", vudov, {vudov: motion.hop()}, "pop.mp3", until="door_open")
    street.arrow("right", "s01")
