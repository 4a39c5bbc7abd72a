"""The bathroom, where the tap has frozen and Vudov waits to be washed and shaved."""

from content.roomkit import Box, Clock, Room, Scene, hands_at, motion
from content.rooms.Bed import characters as who
from content.rooms.Bed.fittings import (
    BIRCH,
    ICE,
    PORCELAIN,
    hollow,
    in_use,
    locked_door,
    rubbing,
    shell,
    snowflake,
    steam,
)
from content.rooms.Bed.items import Items
from content.shared import cast, props
from content.shared import draw as d

_SOCK = "M-24-54H16V8L30 22C46 42 22 62 4 50L-18 32Q-26 24-24 10Z"
_CABINET = "#f3e3c8"
# The numerals at which the short and the long hand point.
_TIME = (7, 10)


def sock(color: str, motif: str = "") -> str:
    outline = d.path(_SOCK, d.rounded(color, 0.1))
    return d.join(
        outline,
        d.clip(outline, motif, d.rect(-30, -56, 60, 15, d.WHITE), d.circle(28, 48, 19, d.WHITE)),
        d.path(_SOCK, None, stroke=d.darker(color, 0.3), sw=2),
    )


def missing_sock() -> str:
    return d.path(_SOCK, None, stroke=d.CREAM, sw=3, dash=(6, 7))


SOCKS = (
    sock(d.RED, d.repeat(d.rect(-30, -32, 70, 8, d.WHITE), 4, dy=17)),
    sock("#4f6fc0", d.star(-4, -12, 15, d.YELLOW)),
    sock(
        d.YELLOW,
        d.join(d.circle(x, y, 5.5, d.INK) for x, y in ((-13, -28), (6, -18), (-12, -4), (6, 8), (-6, 24))),
    ),
    sock("#4f9f6a", d.repeat(d.curve("M-26-26l10 9l10-9l10 9l12-9", d.WHITE, 4.5), 3, dy=19)),
    sock("#fbc2cf", d.heart(-4, -10, 14, "#d8455c")),
    sock("#6a4f94", d.moon(-4, -12, 14, d.WHITE)),
)
_WASHING = (2, 4, 0, 5, 2, 1, 0, 3, 5)
ODD_SOCKS = [kind for kind in _WASHING if _WASHING.count(kind) == 1]


def _duck() -> str:
    duck = d.join(
        d.path("M-34-22Q-10-10 8-22Q40-20 30 4Q0 16-26 4Z", d.ball(d.YELLOW)),
        d.polygon([(-26, -42), (-46, -34), (-26, -28)], d.ORANGE, 4),
        d.circle(-14, -38, 17, d.ball(d.YELLOW)),
        d.circle(-19, -41, 2.6, d.INK),
    )
    return d.put(650, 800, duck)


def _furnishings() -> str:
    pleats = d.repeat(d.rect(690, 400, 40, 440, d.rounded("#f7d9a0", 0.1), 14), 5, 38)
    return d.join(
        shell("#b5dfdc", "tiles", "#8fb0cc", "tiles"),
        d.line(600, 400, 875, 400, d.STEEL, 8),
        d.circle(600, 400, 9, d.ball(d.STEEL)),
        pleats,
        d.scatter(d.circle(0, 0, 7, d.WHITE, opacity=0.7), 26, 700, 420, 170, 380, seed=5),
        d.contact_shadow(690, 985, 240, 30),
        d.repeat(d.rect(540, 940, 34, 46, d.shaded(d.GOLD), 14), 2, 260),
        d.path("M490 820H890V860Q890 960 790 960H590Q490 960 490 860Z", d.shaded(PORCELAIN, 0.14)),
        d.rect(474, 804, 430, 30, d.shaded(PORCELAIN, 0.08), 15),
        d.put(330, 1120, props.round_rug("#f3b8b0", 480)),
        d.put(-60, 960, props.bucket("#f3b8b0"), scale=0.7),
        d.put(375, 170, props.pendant_lamp("#f7d9a0", cord=420), scale=0.7),
    )


def _washing_line(scene: Scene) -> None:
    def hung(index, kind):
        x = 63 + 78 * index
        y = 268 - 20 * ((x - 375) / 375) ** 2
        return d.put(
            x, y + 54, d.drop_shadow(SOCKS[kind], dy=4, blur=3), d.rect(-9, -66, 10, 26, d.shaded(BIRCH), 3)
        )

    scene.draw(d.curve("M-125 232Q375 304 875 232", d.darker(BIRCH, 0.3), 4))
    socks = scene.thing(
        "socks", (hung(index, kind) for index, kind in enumerate(_WASHING)), loop=motion.bob(3, 0, 4)
    )
    scene.react("socks", socks, {socks: motion.shake(8, 0.5)}, "paper.mp3")


def _clock_face(r: float) -> str:
    return d.join(
        d.circle(0, 0, r, d.ball("#ee8f6a")),
        d.circle(0, 0, r * 0.88, d.WHITE),
        (d.text(*d.polar(0, 0, r * 0.71, 30 * hour), hour, r * 0.21) for hour in range(1, 13)),
    )


def _hands(r: float) -> list[str]:
    return [
        d.line(0, 0, 0, -r * 0.38, d.RED, r * 0.1),
        d.line(0, 0, 0, -r * 0.57, "#44508f", r * 0.055) + d.circle(0, 0, r * 0.07, "#44508f"),
    ]


def _tap() -> str:
    return d.join(
        d.mirrored(
            d.rect(52, 26, 30, 44, d.rounded(d.STEEL), 6), d.rect(40, 12, 54, 20, d.shaded(d.STEEL), 10)
        ),
        d.circle(-67, 22, 7, d.RED),
        d.circle(67, 22, 7, d.BLUE),
        d.curve("M16 66V-36C16-84-34-84-34-36", "#8f9db2", 28),
        d.curve("M12 60V-36C12-76-36-78-38-40", "#dfe6ee", 8),
    )


def _basin(scene: Scene, items: Items) -> None:
    view = scene.close_up("s04_p01", Box(22, 395, 315, 420), (630, 840), tap=Box(50, 400, 260, 440))
    glass = d.circle(315, 250, 206, d.WHITE)
    hands = hands_at(*_hands(150), _TIME)
    brush = d.line(0, 0, 16, -110, d.RED, 9) + d.rect(16, -118, 16, 30, d.WHITE, 4)
    view.draw(
        d.drop_shadow(d.circle(315, 250, 226, d.shaded(BIRCH)), dy=10, blur=8),
        d.clip(
            glass,
            d.rect(100, 30, 430, 440, props.wallpaper("#cfe9ec", "tiles")),
            d.put(315, 250, _clock_face(150), hands, flip=True),
            d.curve("M100 250L300 30M130 290L360 30", d.WHITE, 16, opacity=0.3),
        ),
        d.contact_shadow(315, 1130, 150, 30),
        d.path("M255 800H375L395 1130H235Z", d.rounded(PORCELAIN, 0.14)),
        d.path("M70 690Q80 850 315 850T560 690Z", d.shaded(PORCELAIN, 0.16)),
        d.ellipse(315, 686, 256, 62, PORCELAIN),
        d.ellipse(315, 698, 200, 38, d.linear("#bccbdc", "#e4edf5")),
        d.put(330, 576, _tap()),
        d.put(510, 640, brush, d.rect(-26, -56, 52, 72, d.rounded(d.YELLOW), 10)),
        d.rect(96, 634, 72, 30, d.shaded(d.PINK), 14),
    )
    ferns = (
        snowflake(*place)
        for place in (
            (230, 160, 52),
            (400, 210, 68),
            (270, 340, 60),
            (420, 360, 30),
            (160, 260, 26),
            (330, 90, 24),
        )
    )
    view.draw(d.clip(glass, d.circle(315, 250, 208, d.radial("#c4e0f5", "#eaf6ff")), ferns), until="thawed")
    block = d.polygon(
        [(250, 520), (300, 484), (372, 500), (384, 650), (330, 716), (262, 706)],
        d.shaded(ICE),
        16,
        stroke=d.WHITE,
        sw=5,
        opacity=0.8,
    )
    ice = view.thing(
        "ice",
        block,
        d.curve("M274 540L270 620M290 660v20", d.WHITE, 7),
        d.sparkle(368, 508, 24, d.WHITE),
        until="thawed",
    )
    view.draw(
        d.ellipse(315, 706, 170, 27, "#9ad4f0"),
        d.line(296, 552, 296, 700, "#9ad4f0", 16),
        d.line(293, 570, 293, 660, d.WHITE, 4),
        after="thawed",
    )
    view.draw(steam(200, 660, 1.1), steam(430, 650, 0.9), after="thawed", loop=motion.drift(0, -70))
    blast = d.repeat(d.curve("M-190-70q14-12 28 0t28 0t24 0", d.ORANGE, 6), 3, dy=30)
    dryer = view.prop("dryer", d.put(510, 610, items.dryer.art, blast, scale=1.1))
    view.act(
        "thawed",
        Box(110, 50, 410, 690),
        uses=items.dryer,
        miss={ice: motion.shake(3)},
        miss_sound="glass.mp3",
        sound="motor.mp3",
        play={dryer: rubbing(0, 50, 1.3)},
        step=12,
    )


def _cabinet(scene: Scene, items: Items) -> None:
    view = scene.close_up("s04_p03", Box(368, 385, 198, 240))
    door = Box(96, 70, 468, 660)
    view.draw(
        d.drop_shadow(d.rect(*door.grown(26), d.shaded(BIRCH), 26), dy=14, blur=12),
        hollow(door, _CABINET),
        d.rect(96, 350, 468, 22, d.shaded(_CABINET)),
        d.put(210, 252, props.bottle(d.TEAL)),
        d.put(400, 300, d.rect(-80, -24, 160, 74, d.shaded(d.WHITE), 12), d.cross(0, 12, 24, d.RED)),
        d.put(
            470,
            660,
            d.rect(-50, -50, 100, 84, d.rounded(d.PINK), 14),
            d.rect(-54, -70, 108, 28, d.shaded(d.CREAM), 8),
        ),
    )
    buttons = [(230, 550), (430, 550)]
    hands = _hands(190)
    keys = (
        d.put(x, y, d.drop_shadow(d.circle(0, 0, 56, d.ball(d.WHITE, 0.1))), d.put(0, lift, hand, scale=0.62))
        for (x, y), hand, lift in zip(buttons, hands, (22, 32))
    )
    face = Clock((330, 284), *hands, buttons, (240, 240), (120, 120), confirm=(330, 664))
    locked_door(
        view,
        door,
        _CABINET,
        face,
        _TIME,
        "cabinet_open",
        d.join(d.put(330, 284, _clock_face(190)), keys),
        step="15a",
    )
    view.take(items.grip, d.put(270, 550, items.grip.art, scale=1.45), after="cabinet_open", step=15)


def _vudov(scene: Scene, items: Items) -> None:
    def standing(person, pose, mood):
        return d.put(430, 1150, cast.figure(person, pose, mood), scale=0.88)

    scene.draw(
        standing(who.STUBBLY, "stand", "sleepy"), after="up", until="washed", who=("Vudov", who.SLIPPERS)
    )
    scene.draw(
        standing(who.STUBBLY, "hips", "smile"), after="washed", until="lathered", who=("Vudov", who.SLIPPERS)
    )
    lathered = scene.thing(
        "lathered",
        standing(who.LATHERED, "hips", "surprised"),
        after="lathered",
        until="shaved",
        who=("Vudov", who.SLIPPERS),
    )
    view = scene.close_up(
        "s04_p04", Box(320, 600, 297, 360), tap=Box(345, 660, 190, 480), after="up", until="shaved"
    )
    running_tap = d.put(10, -10, _tap(), d.drop(-34, 20, 26, d.BLUE))
    wanted = (
        (running_tap, "up", "thawed"),
        (items.towel.art, "thawed", "washed"),
        (items.foam.art, "washed", "lathered"),
        (items.razor.art, "lathered", "shaved"),
    )
    thaw, wash, lather, shave = (
        view.thing(f"wish_{until}", who.wish(530, 150, art, 1.5), after=after, until=until, loop=motion.bob())
        for art, after, until in wanted
    )
    face = Box(80, 150, 340, 380)
    view.react("yawn", face, {thaw: motion.wiggle(8)}, "yawn.mp3", until="thawed")

    def groom(fact, item, after, wish, sound, step, more=None, **outcome):
        play = {in_use(view, item, 250, 400, scale=1.2): rubbing(50, 20)} | (more or {})
        view.act(
            fact,
            face,
            uses=item,
            after=after,
            miss={wish: motion.wiggle(8)},
            miss_sound="pop.mp3",
            sound=sound,
            play=play,
            step=step,
            **outcome,
        )

    groom("washed", items.towel, "thawed", wash, "water.mp3", 14)
    groom("lathered", items.foam, "washed", lather, "spray.mp3", 19)
    sparkles = (d.sparkle(x, y, r, d.YELLOW) for x, y, r in ((70, 440, 40), (430, 450, 30), (60, 220, 24)))
    smooth = view.prop(
        "smooth", view.to_outermost.inverse().shapes(standing(who.SHAVED, "hips", "wink")), sparkles
    )
    proud = {
        lathered: motion.through("opacity", [1, 0], 0.15).delayed(1.1),
        smooth: motion.hop(8, 1).delayed(1),
    }
    groom("shaved", items.razor, "lathered", shave, "cut.mp3", 21, proud, close=True)


def build(room: Room, items: Items) -> None:
    scene = room.scene("s04")
    scene.draw(_furnishings())
    duck = scene.thing("duck", _duck())
    scene.react("duck", duck, {duck: motion.hop()}, "tweet.mp3")
    _washing_line(scene)
    _basin(scene, items)
    _cabinet(scene, items)
    _vudov(scene, items)
