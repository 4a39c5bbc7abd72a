"""The study (s04): the desk drawer, the detective's case board and the safe."""

from content.roomkit import Box, Dials, Digits, Room, motion, row
from content.rooms.Detect2024.bakery import CAKE_COUNTS, CAKES
from content.rooms.Detect2024.items import BRASS, Items
from content.rooms.Detect2024.street import FOOTPRINTS, SLEUTH, footprint, magpie
from content.shared import cast, props
from content.shared import draw as d

THREAD_WORD = "CAKE"

_OAK = "#a8703f"
_SAFE = "#5f8a84"
_CARDS = {
    "B": (330, 110),
    "A": (545, 130),
    "E": (290, 490),
    "C": (280, 300),
    "K": (480, 420),
    "F": (110, 490),
}


def doctors_mark():
    """The sign that ties the thread to the doctor's bag."""
    return d.circle(0, 0, 44, d.WHITE) + d.cross(0, 0, 32, d.GREEN)


def _case_board(study) -> None:
    view = study.close_up("s04_p01", Box(40, 270, 380, 350), (660, 608))
    start = (110, 130)
    stops = [(x, y - 48) for x, y in (start, *(_CARDS[letter] for letter in THREAD_WORD))]
    thread = "M" + "L".join(f"{x} {y}" for x, y in stops)
    cards = (
        d.put(x, y, props.note(104, 124, d.text(0, 12, letter, 72), pin=None), rotate=(index % 3 - 1) * 5)
        for index, (letter, (x, y)) in enumerate(_CARDS.items())
    )
    view.draw(
        d.put(330, 304, props.pinboard(600, 548, _OAK)),
        d.put(100, 320, props.frame(76, 76, d.put(8, 30, magpie(), scale=0.3), d.WHITE), rotate=-7),
    )
    view.thing(
        "thread",
        cards,
        d.put(*start, props.note(116, 130, d.put(0, 12, doctors_mark()), "#d8ecd8", None), rotate=-4),
        d.group(d.curve(thread, d.SHADOW, 6, opacity=0.2), at=(2, 4)),
        d.curve(thread, "#d9404a", 6),
        (d.circle(x, y - 48, 10, d.ball(BRASS)) for x, y in (start, *_CARDS.values())),
    )


def _desk(study, items: Items) -> None:
    lamp = d.join(
        d.glow(0, -70, 110, opacity=0.5),
        d.rect(-4, -90, 8, 86, BRASS),
        d.ellipse(0, -4, 32, 9, d.shaded(BRASS)),
        d.rect(-50, -116, 100, 36, d.shaded("#4f9c72", 0.25), (22, 22, 4, 4)),
    )
    flask = d.join(
        d.path("M-9-70H9V-44L32-8Q34 0 24 0H-24Q-34 0-32-8L-9-44Z", "#e4f2f4", stroke="#9cc0cc", sw=3),
        d.path("M-18-28H18L29-8Q30-2 24-2H-24Q-30-2-29-8Z", d.PURPLE),
    )
    study.draw(
        d.put(235, 1030, props.table(410, 280, _OAK)),
        d.rect(62, 772, 346, 188, d.shaded(d.darker(_OAK, 0.14)), 8),
        d.put(100, 748, lamp),
        d.put(370, 750, flask),
        d.put(270, 752, props.book_pile(), scale=0.72),
    )
    study.draw(
        d.circle(370, 672, 5, d.PURPLE, opacity=0.7),
        d.circle(378, 656, 3, d.PURPLE, opacity=0.7),
        loop=motion.drift(4, -30),
    )

    view = study.close_up("s04_p02", Box(95, 690, 280, 290), (660, 684), tap=Box(62, 740, 346, 220))
    front = d.rect(40, 212, 580, 400, d.shaded(d.lighter(_OAK, 0.1)), 16, stroke=d.darker(_OAK, 0.3), sw=4)
    labels = (
        d.circle(x, y, 56, d.CREAM) + d.put(x, y + 2, cake, scale=0.88)
        for (x, y), cake in zip(row(330, 290, 3, 160), CAKES)
    )
    drawer = view.thing("drawer", front, labels, until="drawer_open")
    tray = [(60, 216), (600, 216), (636, 450), (24, 450)]
    view.draw(
        d.rect(40, 212, 580, 400, "#4a2e2c", 16),
        d.polygon(tray, d.linear("#3f5c4c", "#6fa080"), 8, stroke=_OAK, sw=16),
        d.rect(8, 440, 644, 200, d.shaded(d.lighter(_OAK, 0.1)), 16, stroke=d.darker(_OAK, 0.3), sw=4),
        d.circle(330, 540, 24, d.ball(BRASS)),
        after="drawer_open",
    )
    for name, art in (
        ("letter", d.put(150, 350, props.envelope(), rotate=-14, scale=0.7)),
        ("pencil", d.put(520, 340, props.pencil(), rotate=24, scale=0.8)),
    ):
        clutter = view.thing(name, art, after="drawer_open")
        view.react(name, clutter, {clutter: motion.wiggle(6)}, "paper.mp3", after="drawer_open")
    view.take(items.lens, d.put(345, 336, items.lens.art, scale=1.35), after="drawer_open", step=4)
    view.lock(
        Digits(row(330, 424, 3, 160), (112, 132), [BRASS], confirm=(330, 552)),
        CAKE_COUNTS,
        "drawer_open",
        step="4a",
        sound="drawer.mp3",
    )
    view.locked(drawer)


def _safe(study, items: Items) -> None:
    view = study.close_up("s04_p03", Box(460, 740, 280, 300), (660, 707))
    for opened, when in ((False, {"until": "safe_open"}), (True, {"after": "safe_open"})):
        view.draw(d.put(350, 670, props.safe(230, 250, _SAFE, opened, dial=False), scale=2.4), **when)
    view.draw(d.ellipse(360, 536, 120, 36, d.shaded("#c9505a", 0.2)), after="safe_open")
    view.take(
        items.coin,
        d.glow(360, 430, 150),
        d.put(360, 440, items.coin.art, scale=1.1),
        after="safe_open",
        step=14,
    )
    centres = row(342, 350, 4, 100)
    hand = d.circle(0, 0, 45, d.ball(d.CREAM, 0.08), stroke=BRASS, sw=5) + d.group(
        footprint("#6b5a6e"), scale=0.72
    )
    view.draw(
        d.put(342, 352, props.metal_plate(430, 176, d.darker(_SAFE, 0.3), screws=False)),
        d.crown(342, 196, 40, BRASS),
        until="safe_open",
    )
    view.lock(
        Dials(centres, [hand] * len(centres), size=(96, 96), confirm=(342, 506)),
        FOOTPRINTS,
        "safe_open",
        step="14a",
        sound="unlock.mp3",
    )


def build(room: Room, items: Items) -> None:
    study = room.scene("s04")
    globe = d.join(
        d.path("M-22 0L0-20L22 0Z", BRASS),
        d.circle(0, -50, 32, d.ball("#7fbfe0")),
        d.path("M-20-68Q0-78 2-60Q-8-52-4-38Q-24-42-20-68ZM12-52Q28-56 24-36Q12-30 12-52Z", d.GREEN),
        d.arc(0, -50, 38, 20, 200, BRASS, 5),
    )
    rows = [None, d.put(-56, 0, globe) + d.put(44, 0, props.book_pile(), scale=0.8), None, None, None]
    study.draw(
        props.wall("#b4cfae", 880, "sprigs", panelling="#b98456"),
        props.ceiling(y=110),
        props.floor("#b07c52", 880),
        d.put(375, 1090, props.rug("#c4706a", 720, 200)),
        d.put(600, 900, props.bookcase(260, 640, _OAK, rows)),
        d.put(-70, 520, props.frame(70, 100)),
        d.put(820, 960, props.plant(height=300)),
    )
    _case_board(study)
    _desk(study, items)
    _safe(study, items)
    vudov = study.thing(
        "vudov",
        d.put(420, 1195, cast.figure(SLEUTH, "think", "thinking"), scale=0.62),
        shared=False,
        after="door_open",
        who="Vudov",
    )
    study.react("vudov", vudov, {vudov: motion.hop()}, "pop.mp3", after="door_open")
