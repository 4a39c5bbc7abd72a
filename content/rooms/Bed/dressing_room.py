"""The other end of the bedroom: the wardrobe, the chest and the ironing board."""

from content.roomkit import Box, Pictures, Room, Scene, grid, motion, row
from content.rooms.Bed import bathroom, bedroom, furniture
from content.rooms.Bed import characters as who
from content.rooms.Bed.fittings import BIRCH, carcass, hollow, locked_door, rubbing, shell, steam
from content.rooms.Bed.items import Items
from content.shared import cast, props
from content.shared import draw as d

_WARDROBE = "#8fb9ae"
_CHEST = "#eac48c"


def _furnishings() -> str:
    photo = d.join(
        d.rect(-50, -60, 100, 120, "#cfe8f5"),
        d.put(16, 92, cast.figure(cast.UNCLE, "stand", "laugh"), scale=0.26),
        d.put(-22, 92, cast.figure(cast.VUDOV, "stand", "happy"), scale=0.26),
    )
    return d.join(
        shell("#f0c9bd", "stripes", "#d2a878"),
        d.put(400, 1120, props.round_rug("#c58aa0", 660)),
        d.put(398, 400, props.frame(100, 120, photo, BIRCH)),
        d.put(400, 220, props.pendant_lamp("#8b86d6", cord=400), scale=0.8),
        d.put(815, 960, props.floor_lamp(d.PINK)),
        d.put(-70, 960, props.carton(130, 120)),
    )


def _hanger(x: float, y: float) -> str:
    return d.put(
        x,
        y,
        d.curve("M0 30V8C20 0 14-22 0-22Q-10-22-12-12", d.STEEL, 6),
        d.curve("M-76 66L0 30L76 66", BIRCH, 12),
    )


def _pyjamas(color: str) -> str:
    """The wardrobe holds little else."""
    top = d.path("M-24 0L-76 24L-100 190L-68 196L-58 100V230H58V100L68 196L100 190L76 24L24 0L0 30Z", color)
    return d.join(
        d.mirrored(d.rect(4, 200, 50, 190, d.darker(color, 0.12), 6)),
        top,
        d.clip(top, d.repeat(d.rect(-110, 30, 220, 11, d.CREAM, opacity=0.7), 7, dy=29)),
        d.line(0, 30, 0, 228, d.darker(color), 3),
    )


def _wardrobe(scene: Scene, items: Items) -> None:
    view = scene.close_up("s03_p01", Box(-10, 400, 330, 440), (660, 880), tap=Box(20, 360, 270, 560))
    door = Box(86, -20, 488, 850)
    view.draw(
        d.put(300, -92, props.strongbox(300, 110, "#c58aa0")),
        carcass(Box(60, -60, 540, 1110), _WARDROBE),
        d.put(330, 938, props.drawer(488, 170, _WARDROBE)),
        hollow(door, _WARDROBE),
        d.line(90, 130, 570, 130, d.STEEL, 12),
        (
            _hanger(x, 140) + d.put(x, 176, _pyjamas(color))
            for x, color in ((200, "#e9a0a0"), (460, "#e9cf8c"))
        ),
        _hanger(330, 140),
        d.put(480, 806, props.carton(130, 100)),
    )
    lone = d.put(-44, 0, bathroom.sock(d.CREAM)) + d.put(
        44, 0, bathroom.missing_sock(), d.text(-2, -8, "?", 44, d.CREAM)
    )
    decor = d.join(
        props.inset(120, 20, 420, 770, _WARDROBE, 18),
        d.curve("M150 130Q330 170 510 130", d.CREAM, 5),
        d.put(330, 226, lone, scale=1.25),
        d.rect(548, 380, 16, 110, d.shaded(d.GOLD), 8),
    )
    tiles = [
        d.rect(-58, -76, 116, 152, d.CREAM, 18, stroke=d.GOLD, sw=5) + d.put(0, 0, sock)
        for sock in bathroom.SOCKS
    ]
    face = Pictures(row(330, 450, 3, 132), tiles, (124, 160), confirm=(330, 630))
    locked_door(view, door, _WARDROBE, face, bathroom.ODD_SOCKS, "wardrobe_open", decor, step="22a")
    heap = d.put(270, 690, items.creased_shirt.art, scale=1.3, rotate=-14)
    view.take(items.creased_shirt, heap, after="wardrobe_open", step=22)


def _chest(scene: Scene, items: Items) -> None:
    view = scene.close_up("s03_p02", Box(482, 650, 264, 320))
    door = Box(86, 204, 488, 484)
    view.draw(
        carcass(Box(60, 170, 540, 540), _CHEST),
        hollow(door, _CHEST),
        d.put(170, 150, props.cactus("#8b86d6"), scale=1.1),
        d.put(440, 150, props.book_pile(), scale=1.5),
        d.put(176, 600, props.bottle(d.PINK), scale=0.8),
        d.rect(86, 372, 488, 18, d.shaded(_CHEST)),
        (
            d.rect(x, y, 170, 40, d.shaded(color), 18)
            for (x, y), color in zip(grid(245, 311, 2, 2, 210, 40), (d.TEAL, d.PINK, d.CREAM, d.BLUE))
        ),
    )
    panes = [
        d.rect(-70, -70, 140, 140, d.shaded("#dde6fa"), 6) + doodle(0, 0, 44, None, stroke="#5f6cb4", sw=8)
        for doodle in bedroom.DOODLES
    ]
    window = d.join(
        d.drop_shadow(d.rect(166, 236, 328, 328, d.CREAM, 12)),
        d.mirrored(d.rect(132, 226, 44, 346, d.rounded("#5e64ad"), 12), x=330),
        d.line(120, 226, 540, 226, d.darker(BIRCH, 0.3), 9),
    )
    face = Pictures(grid(330, 400, 2, 2, 150), panes, (140, 140), confirm=(330, 628))
    locked_door(view, door, _CHEST, face, bedroom.PANES, "chest_open", window, step="11a")
    view.take(items.dryer, d.put(390, 540, items.dryer.art, scale=1.2), after="chest_open", step=11)


def _pinboard(scene: Scene, items: Items) -> None:
    view = scene.close_up("s03_p03", Box(480, 330, 264, 220), (660, 550))
    days = (d.circle(x, y, 7, "#c9c3d6") for x, y in grid(0, 20, 5, 4, 30))
    calendar = d.join(
        d.rect(-92, -104, 184, 208, d.WHITE, 8),
        d.rect(-92, -104, 184, 52, d.RED, (8, 8, 0, 0)),
        days,
        d.circle(-60, 5, 15, None, stroke=d.RED, sw=4),
    )
    view.draw(
        d.put(330, 275, props.pinboard(280, 220, BIRCH), scale=2),
        d.put(190, 210, d.drop_shadow(calendar), rotate=-4),
        d.put(230, 400, props.note(130, 110, who.snores(-24, 24, 0.9, "#8b86d6"), "#fff3b0"), rotate=6),
        d.put(470, 420, d.drop_shadow(props.envelope()), scale=0.75, rotate=-8),
        d.circle(452, 124, 9, d.ball(d.RED)),
    )
    view.take(
        items.scissors, d.drop_shadow(d.put(470, 205, items.scissors.art, rotate=174, scale=1.1)), step=16
    )


def _ironing_board(scene: Scene, items: Items) -> None:
    view = scene.close_up("s03_p04", Box(170, 950, 440, 280), (660, 420), tap=Box(170, 1000, 440, 190))
    top = "M40 160Q90 96 220 92H590Q616 92 620 120L630 196Q630 222 600 222H220Q80 220 40 160Z"
    cover = d.pattern(
        44, 44, d.rect(0, 0, 44, 44, "#9cc8ea"), d.circle(11, 11, 5, d.WHITE), d.circle(33, 33, 5, d.WHITE)
    )
    view.draw(
        d.contact_shadow(370, 386, 240, 22),
        d.curve("M230 220L510 384M510 220L230 384", "#e4e9f2", 14),
        d.put(0, 14, d.path(top, "#6f9fc8")),
        d.path(top, cover),
    )

    def laid_out(item):
        return d.put(350, 156, d.group(item.art, rotate=-90), scale=(1.8, 0.66))

    outline = view.thing(
        "outline",
        d.group(d.tinted(laid_out(items.shirt), color=d.WHITE, amount=1), opacity=0.4),
        until="shirt_laid",
        shared=False,
    )
    creased = view.thing("creased", laid_out(items.creased_shirt), after="shirt_laid", until="ironed")
    board = Box(60, 60, 560, 200)
    view.act(
        "shirt_laid",
        board,
        uses=items.creased_shirt,
        step="24a",
        miss={outline: motion.shake()},
        miss_sound="paper.mp3",
        sound="paper.mp3",
    )
    iron = view.prop("iron", d.put(420, 110, items.iron.art), steam(330, 90))
    view.act(
        "ironed",
        board,
        uses=items.iron,
        after="shirt_laid",
        step="24b",
        miss={creased: motion.shake()},
        miss_sound="paper.mp3",
        sound="spray.mp3",
        play={iron: rubbing(-150, 0, 1.4)},
    )
    view.take(items.shirt, laid_out(items.shirt), after="ironed", step=24)


def _vudov(scene: Scene, items: Items) -> None:
    here = {"after": "shaved", "until": "dressed", "shared": False}
    vudov = scene.thing(
        "vudov",
        d.put(392, 1000, cast.figure(who.SHAVED, "think", "thinking"), scale=0.8),
        who=("Vudov", who.SLIPPERS),
        **here
    )
    wish = scene.thing("wish", who.wish(520, 560, items.shirt.art, 0.85), loop=motion.bob(), **here)
    # Dressed, he steps out of his slippers, and leaves them where he stood.
    scene.draw(furniture.slippers(96, 1016), after="dressed", who=who.SLIPPERS)
    suited = scene.prop("suited", d.put(392, 1000, cast.figure(who.SUITED, "cheer", "laugh"), scale=0.8))
    change = {
        vudov: motion.through("opacity", [1, 0], 0.3),
        suited: motion.hop(30).then(motion.hop(30)).then(motion.wiggle(2, 0.5)).delayed(0.15),
    }
    scene.act(
        "dressed",
        Box(320, 570, 150, 420),
        uses=items.shirt,
        after="shaved",
        miss={wish: motion.wiggle(8)},
        miss_sound="pop.mp3",
        sound="magic.mp3",
        play=change,
        step=25,
    )


def build(room: Room, items: Items) -> None:
    scene = room.scene("s03")
    scene.draw(_furnishings())
    _wardrobe(scene, items)
    _pinboard(scene, items)
    _chest(scene, items)
    _vudov(scene, items)
    _ironing_board(scene, items)
