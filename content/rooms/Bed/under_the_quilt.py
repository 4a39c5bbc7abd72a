"""The bed from above: Vudov too cold to move, Vudov stretching, and the quilt spread out without him."""

from content.roomkit import Box, Room, Sequence, motion
from content.rooms.Bed import characters as who
from content.rooms.Bed import furniture
from content.rooms.Bed.fittings import BIRCH, caption, snowflake
from content.rooms.Bed.items import Items
from content.shared import cast
from content.shared import draw as d

# Limbs, as the player sees them, and the order in which Uncle's video lifts them.
LEFT_HAND, RIGHT_HAND, LEFT_FOOT, RIGHT_FOOT = range(4)
EXERCISE = (LEFT_HAND, RIGHT_FOOT, RIGHT_HAND, LEFT_FOOT, RIGHT_HAND)
QUILT_CODE = "527"

_HEART_PATCHES = (
    ".............",
    ".###.###.###.",
    ".#.....#...#.",
    ".###.###...#.",
    "...#.#.....#.",
    ".###.###...#.",
    ".............",
)
_PATCH_SIDE = 46


def _mattress() -> str:
    return d.join(
        d.rect(
            0,
            0,
            660,
            800,
            d.pattern(44, 44, d.rect(0, 0, 44, 44, "#e3e4f8"), d.rect(0, 0, 14, 44, "#d8daf4")),
        ),
        d.drop_shadow(d.rect(-20, -20, 700, 76, d.shaded(BIRCH), 10)),
        d.vignette(0, 0, 660, 800, 0.18),
        d.put(330, 170, who.pillow(400, 160)),
    )


def _cold(room: Room) -> None:
    heater = d.put(-132, -196, d.glow(330, 640, 330, d.ORANGE), furniture.heater(glowing=True), scale=0.4)
    view = room.pop_up("s02_p07_a")
    view.draw(_mattress())
    shivers = d.mirrored(d.curve("M140 0l12 14l-12 14l12 14M164 4l10 12l-10 12l10 12", "#7fa8dc", 5))
    head = d.put(250, 204, cast.head(who.STUBBLY, "worried"), shivers, scale=1.1)
    view.draw(d.rect(140, 274, 220, 120, d.rounded(who.FLANNEL), 50))
    view.draw(head, loop=motion.bob(4, 0, 0.2))
    cover = "M70 340Q300 300 590 340Q650 560 620 830H40Q10 560 70 330Z"
    view.draw(who.quilted(cover, 84), who.turned_down("M84 342Q300 304 576 342", 46))
    view.draw(
        d.put(330, 510, who.quilt_face(), scale=1.4),
        (snowflake(x, y, r, "#9cc4ee") for x, y, r in ((60, 120, 26), (44, 290, 18), (610, 270, 20))),
    )
    view.draw(who.wish(546, 140, heater, 1.15), loop=motion.bob())
    caption(view, "s02_p07_hint", Box(20, 676, 620, 104))


def _hand() -> str:
    skin = who.STUBBLY.skin
    return d.put(
        4,
        0,
        (d.line(0, -14, *d.polar(0, -14, 42, angle), skin, 15) for angle in (-75, -26, -2, 22, 46)),
        d.circle(0, -12, 27, d.ball(skin, 0.08)),
        d.rect(-27, 10, 54, 62, d.rounded(who.FLANNEL), 12),
        d.repeat(d.rect(-27, 22, 54, 8, "#e9f2ff"), 3, dy=17),
        rotate=50,
    )


def _foot() -> str:
    skin = who.STUBBLY.skin
    return d.join(
        d.rect(-20, -30, 40, 50, skin),
        d.put(
            10,
            20,
            d.ellipse(0, 0, 28, 36, d.ball(skin, 0.1)),
            (d.circle(x, y, r, skin) for x, y, r in ((-18, 32, 11), (-1, 38, 8), (12, 35, 7), (22, 27, 6.5))),
            rotate=-25,
        ),
        d.rect(-32, -72, 64, 58, d.rounded(who.FLANNEL), 10),
    )


def _stretching(room: Room, items: Items) -> None:
    view = room.pop_up("s02_p06_lock")
    view.draw(_mattress(), d.glow(600, 400, 420, "#ffc880", 0.4))
    head = view.thing("head", d.put(330, 170, cast.head(who.STUBBLY, "sleepy"), scale=0.86))
    centres = [(104, 290), (556, 290), (236, 592), (424, 592)]
    view.draw(d.circle(x, y, 70, "#ffe9a0", stroke=d.WHITE, sw=5, opacity=0.85) for x, y in centres)
    limbs = [d.group(_hand(), flip=True), _hand(), d.group(_foot(), flip=True), _foot()]
    cover = "M170 256Q330 228 490 256Q524 390 506 526Q330 546 154 526Q136 390 170 256Z"
    blanket = d.join(
        who.quilted(cover),
        who.turned_down("M178 262Q330 236 482 262", 32),
        d.put(330, 400, who.quilt_face(True)),
    )
    play = {head: motion.hop(30, 0.7)}
    face = Sequence(
        centres,
        [d.outlined(limb, color="#d9a98c", width=1.5) for limb in limbs],
        (156, 156),
        sounds=["pop.mp3"],
    )
    # He stretches only as Uncle shows him on the mobile, and then, up at last, puts it back on the bedside table.
    view.draw(face.still(), until="charged")
    view.lock(
        face,
        EXERCISE,
        "up",
        after="charged",
        sound="yawn.mp3",
        play=play,
        step=10,
        close=True,
        takes=items.mobile,
    )
    quilt = view.thing("quilt", blanket)
    play[quilt] = motion.wiggle(6, 0.7)
    # Until then he only shakes his head, so that a tap is seen to have reached him.
    view.react("not_yet", Box(34, 220, 592, 442), {head: motion.shake(6)}, "yawn.mp3", until="charged")
    caption(view, "s02_p06_hint", Box(20, 684, 620, 96))


def _spread_quilt(room: Room) -> None:
    view = room.pop_up("s02_p01")
    side = _PATCH_SIDE
    lines = ("." * 13,) * 3 + _HEART_PATCHES
    patches = (
        d.put(
            31 + (x + 0.5) * side,
            300 + (y + 0.5) * side,
            who.heart_patch(side) if mark == "#" else who.plain_patch(side, x, y),
        )
        for y, line in enumerate(lines)
        for x, mark in enumerate(line)
    )
    outline = Box(31, 300, 13 * side, len(lines) * side)
    view.draw(
        _mattress(),
        d.ellipse(330, 176, 84, 48, "#d9d6f0", opacity=0.6),
        d.drop_shadow(d.rect(*outline.grown(10), "#e98a7e", 34)),
        d.clip(d.rect(*outline, d.WHITE, 26), patches),
        who.turned_down("M44 300H616", 40),
    )
    face = view.thing("face", d.put(330, 396, who.quilt_face(awake=True), scale=0.95))
    view.react("face", face, {face: motion.wiggle(8, 0.6)}, "yawn.mp3")


def build(room: Room, items: Items) -> None:
    _cold(room)
    _stretching(room, items)
    _spread_quilt(room)
