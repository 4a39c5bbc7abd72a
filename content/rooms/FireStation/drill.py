"""The hose drill in the yard (s04): the water main, the hydrant, the practice fire and the hoops."""

from content.roomkit import Box, Dials, Scene, grid, motion, row
from content.rooms.FireStation import crew, gear
from content.rooms.FireStation.gear import BARK, BRASS, CHROME, ENGINE_RED, NAVY, RUBBER, WATER
from content.rooms.FireStation.items import Items
from content.shared import cast, props
from content.shared import draw as d

HOOP_CODE = "8103"

# The upper halves of digits, which their reflections complete.
_HOOPS = {
    "8": "M0 0C-52-8-46-92 0-92S52-8 0 0",
    "1": "M0 0V-94",
    "0": "M-38 0V-40C-38-110 38-110 38-40V0",
    "3": "M-32-74C-14-108 40-92 34-46Q30-4-10 0",
}
# Each pipe is an elbow from its top to its right, turned by so many quarters: at first, and when the main is whole.
_ELBOWS_AT_FIRST = [0, 3, 1, 2, 1, 0, 3, 2]
_ELBOWS_JOINED = [2, 1, 2, 1, 0, 3, 0, 3]


def _hoop(shape, color):
    return (
        d.curve(shape, d.darker(color, 0.3), 17)
        + d.curve(shape, color, 11)
        + d.curve(shape, d.WHITE, 11, dash=(14, 22), cap="butt")
    )


def puddle_sign():
    """Marks the lock that the hoops open."""
    arch = "M-26 0L0-40L26 0"
    return d.join(
        d.ellipse(0, 18, 120, 36, WATER),
        d.group(d.curve(arch, d.WHITE, 9), scale=(1, -1), opacity=0.7),
        d.group(_hoop(arch, ENGINE_RED)),
        d.curve("M-92 18h34M56 26h34", d.WHITE, 4),
    )


def _elbow(quarters, color=CHROME):
    return d.group(
        gear.tube("M0-60V-34Q0 0 34 0H60", color, 40),
        d.rect(-26, -60, 52, 13, d.shaded(BRASS), 4),
        d.rect(47, -26, 13, 52, d.shaded(BRASS), 4),
        rotate=90 * quarters,
    )


def _water_main(yard, items: Items) -> None:
    view = yard.close_up("s04_p02", Box(250, 675, 170, 180), (680, 720))
    centres = grid(340, 250, 4, 2, 120)
    view.draw(
        d.drop_shadow(d.rect(40, 70, 600, 620, d.shaded("#5f8fb8"), 28)),
        d.rect(92, 122, 496, 256, d.darker(NAVY, 0.2), 14),
        (d.rect(x - 57, y - 57, 114, 114, NAVY, 10) for x, y in centres),
        gear.tube("M100 190H44Q14 190 14 220V700", WATER, 40),
        gear.tube("M580 190H636Q666 190 666 220V700", CHROME, 40),
        d.circle(60, 110, 34, d.WHITE),
        d.drop(60, 110, 23, d.BLUE),
        d.circle(620, 110, 34, d.WHITE),
        d.put(620, 136, _hydrant(), scale=0.3),
        d.rect(190, 420, 300, 240, gear.DARK_INSIDE, 16),
    )
    view.take(items.wheel, d.put(340, 542, items.wheel.art, scale=1.45), after="main_joined", step=26)
    hatch = view.thing(
        "hatch",
        d.rect(184, 414, 312, 252, d.shaded("#8fb8d8"), 18),
        d.put(340, 540, d.tinted(gear.valve_wheel(), color=d.CREAM, amount=1)),
        until="main_joined",
    )
    view.locked(hatch)
    turns = [(joined - first) % 4 for first, joined in zip(_ELBOWS_AT_FIRST, _ELBOWS_JOINED)]
    view.lock(
        Dials(
            centres, [_elbow(quarters) for quarters in _ELBOWS_AT_FIRST], 4, (120, 120), sounds=["metal.mp3"]
        ),
        turns,
        "main_joined",
        step="26a",
        sound="water.mp3",
    )
    view.draw(
        (d.put(*centre, _elbow(quarters, WATER)) for centre, quarters in zip(centres, _ELBOWS_JOINED)),
        gear.tube("M580 190H636Q666 190 666 220V700", WATER, 40),
        after="main_joined",
    )


def _hydrant():
    return d.join(
        d.rect(-54, -112, 108, 34, d.shaded(d.darker(ENGINE_RED, 0.1)), 8),
        d.rect(48, -116, 16, 42, d.shaded(BRASS), 4),
        d.rect(-8, -182, 16, 22, BRASS, 3),
        d.rect(-34, -168, 68, 164, d.rounded(ENGINE_RED, 0.25), (32, 32, 0, 0)),
        d.rect(-42, -138, 84, 13, d.shaded(ENGINE_RED, 0.3), 6),
        d.rect(-46, -16, 92, 16, d.shaded(d.darker(ENGINE_RED, 0.1)), 5),
        d.circle(0, -86, 19, d.darker(ENGINE_RED, 0.3)),
        d.square(0, -86, 9, BRASS),
    )


def _hoops(yard) -> None:
    view = yard.close_up("s04_p04", Box(400, 960, 260, 190), (660, 482), tap=Box(425, 985, 215, 140))
    hoops = d.join(
        d.put(x, 0, _hoop(_HOOPS[digit], ENGINE_RED)) for (x, _), digit in zip(row(0, 0, 4, 112), HOOP_CODE)
    )
    pool = "M70 226H590C660 240 640 330 590 360S420 400 320 392S100 400 60 340S20 236 70 226Z"
    view.draw(
        d.path(pool, "#c9b99e", opacity=0.7),
        d.curve("M200 300l30 14l26-12l30 20M420 330l24-16l30 10", "#b0a084", 3),
    )
    mirror = d.join(
        d.put(x, 0, d.curve(_HOOPS[digit], "#c8544e", 15))
        for (x, _), digit in zip(row(0, 0, 4, 112), HOOP_CODE)
    )
    view.thing(
        "puddle",
        d.path(pool, d.linear("#c8ecfa", WATER), stroke="#e8f8ff", sw=5),
        d.put(330, 228, mirror, scale=(1.1, -1.1), opacity=0.8),
        d.curve("M90 352h60M470 362h70M280 368h50", d.WHITE, 5, opacity=0.8),
        after="fire_out",
    )
    view.thing(
        "hoops",
        d.rect(100, 222, 460, 12, d.shaded(CHROME), 6, opacity=0.8),
        d.put(330, 228, hoops, scale=1.1),
    )


def _practice_fire(yard):
    logs = d.join(
        d.line(-56, -30, 40, -66, BARK, 20),
        d.line(56, -30, -40, -68, d.lighter(BARK, 0.15), 20),
        d.line(0, -30, 4, -80, d.darker(BARK, 0.1), 18),
    )
    yard.draw(d.contact_shadow(500, 930, 100), d.put(500, 930, logs), until="fire_out")
    yard.draw(d.contact_shadow(500, 930, 100), d.put(500, 930, d.tinted(logs, amount=0.65)), after="fire_out")
    yard.draw(
        (d.cloud(x, y, r, d.WHITE, opacity=0.7) for x, y, r in ((490, 830, 20), (514, 796, 26))),
        after="fire_out",
        loop=motion.drift(6, -40),
    )
    fire = yard.thing(
        "fire",
        d.put(500, 890, gear.flames(), scale=0.85),
        after="siren",
        until="fire_out",
        pivot=(500, 890),
        loop=motion.pulse(0.95, 1.12, 0.7),
    )
    yard.draw(
        d.mirrored(d.line(446, 910, 436, 932, RUBBER, 8), x=500),
        d.polygon([(420, 884), (580, 884), (564, 918), (436, 918)], d.shaded("#6c7490"), 6),
        gear.hazard_band(430, 890, 140, 12),
    )
    yard.react(
        "crackle",
        Box(430, 770, 130, 160),
        {fire: motion.pulse(1.1, 1.25, 0.5)},
        "fire.mp3",
        after="siren",
        until="fire_out",
    )
    return fire


def _hose_drill(yard, items: Items, fire) -> None:
    hydrant = yard.thing("hydrant", d.contact_shadow(84, 1090, 70), d.put(84, 1090, _hydrant()))
    stand = yard.thing(
        "stand",
        d.contact_shadow(350, 1076, 50),
        d.curve("M350 1000L320 1076M350 1000L380 1076M350 1000V1068", RUBBER, 7),
        d.circle(350, 996, 14, None, stroke=CHROME, sw=7),
    )
    hose = yard.thing(
        "hose",
        gear.tube("M146 995C220 995 150 1110 230 1104S290 1040 338 1004", gear.CANVAS_HOSE, 22),
        d.put(340, 1002, d.rect(-15, -9, 30, 18, d.shaded(BRASS), 4), rotate=50),
        after="hose_on",
    )
    yard.draw(
        d.put(268, 1092, cast.figure(crew.CADET, "hold", "determined"), scale=0.62),
        after=("coat_on", "nozzle_on"),
        until="fire_out",
        shared=False,
        who="Vudov",
    )
    yard.draw(
        d.put(268, 1092, cast.figure(crew.CADET, "cheer", "laugh"), scale=0.62),
        after="fire_out",
        shared=False,
        who="Vudov",
    )
    nozzle = yard.thing("nozzle", d.put(366, 980, gear.nozzle(), rotate=50, scale=0.5), after="nozzle_on")
    wheel = yard.thing(
        "wheel",
        d.put(84, 1004, d.outlined(gear.valve_wheel(), color=d.darker(ENGINE_RED, 0.4), width=3), scale=0.52),
        after="wheel_on",
    )

    def wish(name, art, x, y, towards):
        return {yard.prop(f"{name}_wish", cast.thought(x, y, art, towards)): crew.passing_thought()}

    outlet = Box(20, 905, 150, 195)
    yard.act(
        "hose_on",
        outlet,
        uses=items.hose,
        step=27,
        miss=wish("hose", d.put(-6, 0, items.hose.art, scale=0.42), 200, 900, 210),
        miss_sound="metal.mp3",
        play={hose: motion.pop_in(0.5)},
        sound="screw.mp3",
    )
    yard.act(
        "nozzle_on",
        Box(300, 940, 110, 140),
        uses=items.nozzle,
        after="hose_on",
        step=28,
        miss=wish("nozzle", d.group(items.nozzle.art, scale=0.5), 370, 890, 190) | {stand: motion.wiggle()},
        miss_sound="metal.mp3",
        play={nozzle: motion.arrive(40, -34)},
        sound="screw.mp3",
    )
    yard.act(
        "wheel_on",
        outlet,
        uses=items.wheel,
        after="hose_on",
        step="29a",
        miss=wish("wheel", d.group(items.wheel.art, scale=0.5), 90, 830, 180) | {hydrant: motion.shake(2)},
        miss_sound="metal.mp3",
        play={wheel: motion.pop_in()},
        sound="metal.mp3",
    )
    jet = yard.prop(
        "jet",
        d.curve("M396 954Q470 770 510 850", WATER, 20),
        d.curve("M396 954Q470 770 510 850", d.WHITE, 7, dash=(20, 16)),
        (d.drop(x, y, 10, WATER) for x, y in ((470, 850), (546, 826), (560, 866), (524, 796), (440, 820))),
        pivot=(396, 954),
    )
    drill = d.put(
        -30,
        52,
        cast.figure(
            crew.CADET,
            "hold",
            "determined",
            holding=d.group(gear.nozzle(), rotate=50, scale=0.8),
            shadow=False,
        ),
        scale=0.26,
    ) + d.flame(42, 8, 22, d.ORANGE)
    unready = yard.prop("drill_wish", cast.thought(120, 820, drill, 190, 80))
    yard.act(
        "fire_out",
        outlet,
        after="wheel_on",
        needs=("coat_on", "nozzle_on", "siren"),
        step=29,
        miss={unready: crew.passing_thought(), wheel: motion.wiggle(10)},
        miss_sound="wrong.mp3",
        sound=["spray.mp3", "water.mp3"],
        play={
            wheel: motion.turn(360, 0.8),
            jet: motion.pop_in(0.3).then(motion.wiggle(4, 0.7)).then(motion.wiggle(4, 0.7)).delayed(0.5),
            fire: motion.stretch(0.1, 0.05, 1.2).delayed(0.9),
        },
    )


def _veteran(yard) -> None:
    """At the siren the old firefighter comes down the pole and out to the drill, by the tower."""
    veteran = crew.in_turnout(crew.VETERAN, d.PURPLE)
    for pose, mood, when in (
        ("point", "determined", {"after": "siren", "until": "fire_out"}),
        ("cheer", "laugh", {"after": "fire_out"}),
    ):
        yard.draw(
            d.put(118, 978, cast.figure(veteran, pose, mood), scale=0.5),
            shared=False,
            who=crew.OLD_FIREFIGHTER,
            **when,
        )


def build(yard: Scene, items: Items) -> None:
    _water_main(yard, items)
    _veteran(yard)
    yard.draw(d.contact_shadow(204, 926, 44), d.put(204, 892, props.bucket(d.TEAL, WATER), scale=0.46))
    yard.take(items.sponge, d.put(204, 868, items.sponge.art, scale=0.44, rotate=-10), step=16)
    fire = _practice_fire(yard)
    _hoops(yard)
    _hose_drill(yard, items, fire)
