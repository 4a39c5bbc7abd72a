"""The music room (s03): a piano that opens to a tune, and a muddled painting over the fireplace."""

from content.roomkit import Box, Room, Sequence, Swap, grid, motion, row
from content.rooms.Detect2024.items import BRASS, NOTES, TUNE, Items, quaver
from content.rooms.Detect2024.street import magpie
from content.shared import cast, props, synth
from content.shared import draw as d

_MARBLE = "#f3e9dc"
_PIANO = "#8a5548"
_PITCHES = ["C5", "D5", "E5", "G5", "A5"]
_TILE = 164
# The part of the painting that lies on each place at the start.
_MUDDLE = [4, 2, 5, 0, 3, 1]


def _fireplace():
    hearth = d.path("M-98 0V-150Q-98-216 0-216T98-150V0Z", d.linear("#3a2a34", "#5c3c3c"))
    logs = d.line(-58, -20, 52, -38, "#7a4c36", 24) + d.line(58, -20, -46, -40, "#94603f", 24)
    return d.join(
        d.contact_shadow(0, 4, 220, 24),
        d.rect(-160, -290, 320, 290, d.shaded(_MARBLE, 0.1), 6),
        d.rect(-116, -236, 232, 236, props.wallpaper("#c97f68", "bricks"), 6),
        hearth,
        logs,
        d.mirrored(d.curve("M130-230V-30M146-230V-30", d.darker(_MARBLE, 0.12), 5)),
        d.flower(0, -263, 15, d.darker(_MARBLE, 0.16)),
        d.drop_shadow(d.rect(-180, -312, 360, 26, d.shaded(_MARBLE, 0.2), 8), dy=4, blur=3),
        d.rect(-176, -6, 352, 22, d.shaded(_MARBLE, 0.2), 7),
    )


def _painting():
    """Three tiles by two, round the origin."""
    width, height = 3 * _TILE, 2 * _TILE
    rainbow = (
        d.circle(0, 190, 310 - 20 * index, None, stroke=color, sw=21)
        for index, color in enumerate(("#f29a94", "#f9d582", "#a9d8a0"))
    )
    return d.join(
        d.rect(-width / 2, -height / 2, width, height, d.linear("#a9dcf0", "#eaf6ee")),
        rainbow,
        d.sun(-196, -116, 38, d.GOLD),
        d.cloud(196, -122, 42, d.WHITE),
        d.curve("M-250 140Q0 96 250 126", "#94603f", 20),
        d.leaf(190, 92, 26, d.GREEN),
        d.leaf(-170, 100, 22, d.GREEN, rotate=-80),
        d.flower(-214, 128, 22, d.PINK),
        d.curve("M8 80V112M40 80V112", d.ORANGE, 7),
        d.put(20, 92, magpie(), scale=1.1),
    )


def _painting_puzzle(music_room, items: Items) -> None:
    view = music_room.close_up("s03_p01", Box(40, 280, 310, 240), (660, 511))
    view.draw(
        d.put(
            330,
            255,
            props.frame(3 * _TILE + 8, 2 * _TILE + 8, d.rect(-260, -180, 520, 360, "#5c3c3c"), BRASS),
            d.rect(-276, -194, 552, 388, None, 10, stroke=d.darker(BRASS, 0.14), sw=16),
        )
    )
    view.draw(
        d.rect(130, 130, 400, 260, d.linear("#3a2a34", "#7a5650"), 14),
        d.rect(130, 356, 400, 34, "#a8786a", 8),
        d.glow(330, 290, 150, opacity=0.35),
        after="painting_whole",
    )
    view.take(items.matches, d.put(330, 280, items.matches.art, scale=0.95), after="painting_whole", step=18)
    window = d.rect(-_TILE / 2 + 2, -_TILE / 2 + 2, _TILE - 4, _TILE - 4, d.WHITE, 8)
    parts = [d.clip(window, d.put(-x, -y, _painting())) for x, y in grid(0, 0, 3, 2, _TILE)]
    face = Swap(grid(330, 255, 3, 2, _TILE), [parts[part] for part in _MUDDLE], (_TILE, _TILE))
    view.lock(
        face,
        [_MUDDLE.index(part) for part in range(len(parts))],
        "painting_whole",
        step="18a",
        sound="slide.mp3",
    )


def _mantelpiece(music_room, items: Items) -> None:
    view = music_room.close_up("s03_p02", Box(20, 505, 350, 180), (680, 350), tap=Box(20, 525, 350, 130))
    candle = d.join(
        d.rect(-11, -150, 22, 84, d.rounded(d.CREAM), 5),
        d.line(0, -150, 0, -160, d.INK, 3),
        d.path("M-24-72H24L7-52V-20L32 0H-32L-7-20V-52Z", d.rounded(BRASS)),
    )
    view.draw(
        d.put(70, 220, candle),
        d.put(590, 220, props.vase("#7fa6d6", (d.PINK, d.WHITE)), scale=0.85),
        d.put(
            220,
            162,
            props.frame(70, 84, d.put(0, 4, cast.portrait(cast.MARY, "laugh", 60)), "#b9784c"),
            rotate=-4,
        ),
    )
    view.take(items.rim, d.put(456, 150, items.rim.art, rotate=33, scale=1.05), step=5)


def _piano_body():
    deep = d.darker(_PIANO, 0.25)
    return d.join(
        d.contact_shadow(330, 858, 370, 30),
        d.rect(50, 540, 560, 300, d.shaded(deep), 10),
        d.rect(120, 620, 420, 170, d.darker(deep, 0.15), 12),
        (d.rect(x - 16, y, 32, 26, d.shaded(BRASS), 11) for x, y in row(330, 826, 3, 62)),
        d.mirrored(d.rect(34, 560, 46, 300, d.rounded(_PIANO), 14), x=330),
        d.rect(40, 90, 580, 290, d.shaded(_PIANO), 14),
        d.rect(22, 70, 616, 36, d.shaded(_PIANO, 0.25), 14),
        d.rect(14, 350, 632, 240, d.shaded(d.darker(_PIANO, 0.1)), 20),
        d.rect(46, 362, 568, 14, "#c9505a"),
        d.mirrored(
            d.rect(66, 136, 100, 180, deep, 12), d.put(116, 226, d.leaf(0, 0, 28, BRASS, rotate=-45)), x=330
        ),
        d.rect(190, 130, 280, 192, d.linear("#33222c", "#5c3440"), 14),
    )


def _piano(room: Room, music_room, items: Items) -> None:
    view = music_room.close_up("s03_p03", Box(392, 520, 350, 340), (660, 641), tap=Box(400, 550, 340, 420))
    view.draw(_piano_body())
    view.take(items.heart_key, d.put(330, 228, items.heart_key.art, rotate=30), after="tune_played", step=9)
    hatch = view.thing(
        "hatch",
        d.rect(186, 126, 288, 200, d.shaded(d.lighter(_PIANO, 0.1)), 16),
        d.rect(204, 144, 252, 164, None, 10, stroke=BRASS, sw=4),
        d.put(330, 228, quaver(BRASS), scale=1.6),
        until="tune_played",
        pivot=(330, 126),
    )
    view.locked(hatch)
    keys = [
        d.join(
            d.rect(-54, -98, 108, 196, d.shaded("#fffaf0", 0.06), (2, 2, 14, 14)),
            d.rect(-56, -98, 24, 96, "#3b3040", (0, 0, 8, 0)),
            d.rect(32, -98, 24, 96, "#3b3040", (0, 0, 0, 8)),
            symbol(0, 48, 28, color),
        )
        for symbol, color in NOTES
    ]
    sounds = [
        room.bundle.sound(f"piano_{pitch}.mp3", synth.level(synth.piano(synth.hertz(pitch), 0.5), 0.45))
        for pitch in _PITCHES
    ]
    face = Sequence(row(330, 474, len(keys), 112), keys, (112, 196), sounds=sounds)
    # The keys play only once the sheet's tiny notes are read: the piano keeps the sheet, which can then no
    # longer be read, and the hint to read it would stay on offer for good.
    silent = view.thing("keys", face.still(), until="tune_read")
    view.locked(silent)
    view.lock(
        face,
        TUNE,
        "tune_played",
        after="tune_read",
        stays=True,
        takes=items.sheet,
        step="9a",
        play={hatch: motion.stretch(1, 0.05)},
    )
    # Once played, the tune stays on the piano.
    view.draw(d.put(544, 226, items.sheet.art, scale=0.8), after=("tune_played", items.sheet.taken))


def build(room: Room, items: Items) -> None:
    music_room = room.scene("s03")
    metronome = d.join(
        d.polygon([(-30, 0), (-10, -84), (10, -84), (30, 0)], d.shaded("#c98f5c"), 6),
        d.polygon([(-15, -22), (-5, -72), (5, -72), (15, -22)], d.CREAM, 2),
    )
    music_room.draw(
        props.wall("#b4c8e4", 880, "diamonds", panelling="#e8e2d6"),
        props.ceiling(y=110),
        props.floor("#c48d5e", 880),
        d.put(375, 1080, props.rug("#7f8fc4", 700, 190)),
        d.put(375, 200, props.pendant_lamp("#e9bd62"), scale=0.8),
        d.put(195, 930, _fireplace()),
        d.put(
            600,
            360,
            props.frame(130, 100, d.put(-24, 0, quaver("#d9737a")) + d.put(26, -4, quaver(d.TEAL)), d.WOOD),
        ),
        d.put(670, 558, metronome),
        d.put(490, 558, props.book_pile(), scale=0.7),
        d.put(-60, 950, props.plant(height=340)),
        d.put(820, 950, props.floor_lamp(lit=True)),
    )
    music_room.draw(
        d.line(670, 536, 670, 484, BRASS, 3),
        d.rect(664, 494, 12, 10, d.INK, 2),
        pivot=(670, 536),
        loop=motion.sway(20, 1.2),
    )
    music_room.draw(
        d.glow(195, 870, 130, "#ffb860", 0.6),
        d.flame(160, 866, 30, d.ORANGE),
        d.flame(230, 864, 34, d.ORANGE),
        d.flame(195, 846, 54, d.linear(d.RED, d.ORANGE)),
        d.flame(195, 868, 28, d.YELLOW),
        pivot=(195, 896),
        loop=motion.pulse(0.96, 1.1, 0.8),
    )
    _painting_puzzle(music_room, items)
    _mantelpiece(music_room, items)
    _piano(room, music_room, items)
    music_room.draw(d.put(570, 1060, props.stool(_PIANO, "#d9737a", 120), scale=(1.3, 1)), shared=False)
    cat = music_room.thing(
        "cat",
        d.put(230, 1085, props.cat("#9c97ad", asleep=True), scale=0.8),
        pivot=(230, 1085),
        loop=motion.pulse(1.02, 1.03, 4),
    )
    music_room.react("cat", cat, {cat: motion.wiggle()}, "meow.mp3")
