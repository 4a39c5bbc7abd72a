"""Before the light is on: the dream that the alarm breaks into, and the dark bedroom."""

from content.roomkit import CANVAS, Box, Room, Sequence, motion, row
from content.rooms.Bed import characters as who
from content.rooms.Bed import furniture
from content.rooms.Bed.fittings import BIRCH, caption
from content.shared import cast, props
from content.shared import draw as d

_GLOW = "#d6ffb0"


def dream_sky() -> str:
    banks = ((1290, "#7f79c4", 0), (1400, "#a39ad8", 90))
    return d.join(
        d.rect(*CANVAS, d.linear("#26244d", "#45428c", "#8a7cc4")),
        d.scatter(
            [d.sparkle(0, 0, 10, "#fff3c4"), d.circle(0, 0, 3, d.WHITE)], 110, -125, -146, 1000, 1300, seed=7
        ),
        (d.repeat(d.circle(-130 + shift, y, 130, color), 7, 180) for y, color, shift in banks),
    )


def cloud_bed(mood: str = "asleep") -> str:
    """Vudov on a cloud, round the origin, in Mr. Quilt's arms."""
    puffs = ((-230, 70, 80), (-130, 110, 96), (10, 122, 100), (150, 108, 92), (246, 64, 72), (-170, 0, 84))
    cover = "M-104-40Q-20-120 110-84Q240-60 256 50Q262 112 190 118Q40 146-90 116Q-130 40-104-40Z"
    return d.join(
        (d.circle(x, y, r, d.ball("#eeeaff", 0.1)) for x, y, r in puffs),
        d.put(-165, -26, cast.head(who.STUBBLY, mood), scale=0.86, rotate=-24),
        who.quilted(cover, 54),
        who.turned_down("M-92-44Q-122 40-84 112", 34),
        d.put(84, 16, who.quilt_face(), rotate=6),
    )


def _dream(room: Room) -> None:
    dream = room.scene("s00")
    dream.draw(dream_sky(), d.glow(130, 330, 170, opacity=0.45), d.moon(130, 330, 62, "#ffe9a0"))
    for index, (x, y, wool) in enumerate(((110, 570, who.WHITE_WOOL), (265, 470, who.PINK_WOOL))):
        sheep = dream.thing(
            f"sheep{index}", d.put(x, y, who.sheep(wool), rotate=-14), loop=motion.bob(8, -22, 2 + index)
        )
        dream.react(f"sheep{index}", sheep, {sheep: motion.hop(50)}, "pop.mp3")
    sleeper = dream.thing("sleeper", d.put(375, 860, cloud_bed()), loop=motion.bob(0, -12, 4))
    dream.react("sleeper", sleeper, {sleeper: motion.wiggle(2, 0.8)}, "yawn.mp3")
    dream.draw(who.snores(250, 720), loop=motion.drift(20, -40))
    ringing = d.mirrored((d.arc(0, 0, r, 55, 95, d.YELLOW, 8) for r in (138, 164)))
    dream.draw(d.glow(545, 500, 240, opacity=0.5))
    alarm = dream.thing("alarm", d.put(545, 500, ringing, furniture.alarm_clock()), loop=motion.sway(6, 0.3))
    silenced = {alarm: motion.stretch(1.1, 0.8, 0.15).then(motion.shake(10, 0.5))}
    dream.act("awake", alarm, sound="alarm.mp3", play=silenced, step=1, go="s00_0")


def _dark_bedroom(room: Room) -> None:
    dark = room.scene("s00_0")
    dark.draw(
        furniture.walls(),
        furniture.slippers(),
        furniture.window_bars(),
        furniture.drawn_curtains(),
        furniture.sheep_picture(),
        furniture.lamp(lit=False),
        d.put(95, 950, props.cabinet(150, 160, BIRCH, 1)),
        d.put(*furniture.HEATER_AREA[:2], furniture.heater(), furniture.cat_on_blanket(), scale=1 / 3),
        furniture.bed(),
        furniture.sleeper(who.STUBBLY, "smile"),
        furniture.quilt(),
        d.rect(*CANVAS, "#14132f", opacity=0.86),
    )
    eye = d.ellipse(27, 0, 15, 18, d.WHITE) + d.circle(23, 1, 7.5, "#14132f")
    blink = motion.through("scale", [(1, 1)] * 14 + [(1, 0.1), (1, 1)], 3)
    eyes = dark.thing("eyes", d.put(376, 725, eye, d.put(-54, 0, eye), rotate=-5), loop=blink)
    dark.react("eyes", Box(215, 650, 320, 400), {eyes: motion.shake()}, "yawn.mp3")
    print_ = furniture.flight(_GLOW)
    flight = dark.thing("flight", d.blurred(print_), print_, loop=motion.flicker(0.75, 3))
    dark.react("flight", flight, {flight: motion.pulse(seconds=0.5)}, "magic.mp3")
    caption(dark, "s00_0_hint", Box(60, 1080, 630, 100))

    lamp = dark.close_up("s00_b", furniture.LAMP_AREA)
    lamp.draw(d.glow(330, 520, 300, _GLOW, 0.22))
    cords = Sequence(
        row(330, 456, 3, 150),
        [furniture.cord(kind, _GLOW) for kind in range(3)],
        (130, 264),
        sounds=["switch.mp3"],
    )
    lamp.lock(cords, furniture.FLIGHT, "light", step=2, go="s02")
    caption(lamp, "s00_b_hint", Box(20, 676, 620, 104))


def build(room: Room) -> None:
    _dream(room)
    _dark_bedroom(room)
