"""What goes into the bag, and the two things that are looked at there: the red balloon and the photographs."""

from types import SimpleNamespace

from content.roomkit import Box, hands_at, motion
from content.rooms.Nimbrel2023 import ices, park, people
from content.shared import cast, props
from content.shared import draw as d

STAR_COLORS = {"pink": "#ff8fb0", "blue": "#6cc4f5", "green": "#7fdc9a", "gold": "#ffd24f"}
# A quarter to four, printed on the balloon.
BALLOON_TIME = (3, 45)
POSES = (people.ARMS_DOWN, people.LEFT_UP, people.RIGHT_UP, people.ARMS_UP, people.ARMS_OUT)
PHOTO_POSES = [2, 3, 4, 1]


def glow_star(color):
    return d.join(
        d.glow(0, 0, 84, d.lighter(color, 0.5), 0.9),
        d.star(0, 0, 54, d.ball(color, 0.14), inner=0.58, stroke=d.WHITE, sw=5),
        d.mirrored(d.ellipse(13, -2, 4, 6, park.PLUM), d.ellipse(23, 10, 6, 4, d.WHITE, opacity=0.6)),
        d.curve("M-7 10Q0 18 7 10", park.PLUM, 3),
    )


def clock_face():
    """Of radius 200; the tower's clock and the balloon's print are the same."""
    return d.join(
        d.circle(0, 0, 200, park.ICING, stroke=d.GOLD, sw=16),
        d.around(d.circle(0, -181, 5, park.BERRY), 12),
        (d.text(*d.polar(0, 0, 150, hour * 30), hour, 40, park.PLUM) for hour in range(1, 13)),
    )


def clock_hands():
    return [
        d.line(0, 0, 0, -66, park.BERRY, 18) + d.heart(0, -76, 25, park.BERRY, rotate=180),
        d.join(
            d.line(0, 0, 0, -108, park.PLUM, 10), d.star(0, -112, 18, park.PLUM), d.circle(0, 0, 15, d.GOLD)
        ),
    ]


def full_balloon():
    hands = hands_at(*clock_hands(), BALLOON_TIME)
    return d.join(
        d.polygon([(0, 260), (28, 312), (-28, 312)], d.darker(d.RED, 0.1), 8),
        d.path("M0 284C-120 270-250 130-250-30A250 240 0 0 1 250-30C250 130 120 270 0 284Z", d.ball(d.RED)),
        d.arc(0, -30, 222, 300, 335, d.WHITE, 16, opacity=0.55),
        d.put(0, -14, clock_face(), hands, scale=0.88),
    )


def _limp_balloon():
    return d.group(
        d.curve("M0 66q-34 10-22 30t-30 16", park.LILAC, 4),
        d.polygon([(0, 48), (16, 74), (-16, 74)], d.darker(d.RED), 5),
        d.path(
            "M-8 58C-14 36-54 26-52-14C-58-44-34-68-8-68C20-76 56-54 52-18C56 22 14 36 8 58Z", d.ball(d.RED)
        ),
        d.curve("M38-34q-8 18 0 34M-8 28l4 20M10 26l-4 16", d.darker(d.RED, 0.2), 3),
        d.arc(0, -16, 40, 290, 335, d.WHITE, 6, opacity=0.6),
        d.put(0, -14, clock_face(), scale=(0.09, 0.12), rotate=12),
        rotate=24,
    )


def _pump():
    return d.join(
        d.curve("M18 60C84 72 40-16 80-24", "#58bfa4", 8),
        d.rect(72, -34, 26, 16, d.GOLD, 5),
        d.rect(-5, -84, 10, 50, d.rounded(d.STEEL)),
        d.rect(-42, -96, 84, 20, d.shaded(park.BERRY), 10),
        d.rect(-22, -46, 44, 120, d.rounded(park.SKY), 10),
        d.star(0, 10, 13, park.ICING),
        d.rect(-46, 68, 92, 16, d.shaded(park.BERRY), 8),
    )


def _ticket(color, emblem):
    return d.join(
        d.path("M-100-56H100V-16a16 16 0 0 0 0 32V56H-100V16a16 16 0 0 0 0-32Z", d.shaded(color)),
        d.rect(-76, -44, 152, 88, None, 10, stroke=park.ICING, sw=4, dash=(8, 8)),
        emblem,
    )


def wheel_emblem(color=park.PLUM):
    return d.join(
        d.circle(0, -4, 26, None, stroke=color, sw=4),
        d.curve("M-16 36L0-4L16 36", color, 4),
        d.around(d.line(0, 0, 0, -26, color, 2) + d.circle(0, -28, 6, color), 8, 0, -4),
    )


def _ball():
    skin = d.circle(0, 0, 60, d.ball(park.BUTTER))
    return d.join(
        skin, d.clip(skin, d.curve("M-70-14Q0 22 70-14", park.BERRY, 40)), d.star(0, 4, 16, park.ICING)
    )


def _rod():
    return d.group(
        park.pole(0, -90, 100, park.MINT, 13),
        d.rect(-10, 56, 20, 50, d.rounded(park.BERRY), 8),
        d.curve("M0-88V-104C0-140 48-140 48-108Q48-92 34-88", d.darker(d.GOLD, 0.1), 9),
        rotate=32,
    )


def _oar():
    return d.join(
        d.rect(-7, -120, 14, 160, d.rounded(d.WOOD), 6),
        d.rect(-20, -128, 40, 16, d.WOOD, 8),
        d.rect(-30, 20, 60, 110, d.rounded(park.SKY), (28, 28, 14, 14)),
        d.rect(-30, 84, 60, 16, park.ICING),
    )


def _mallet():
    return d.join(
        d.rect(-9, -40, 18, 150, d.rounded(d.WOOD), 8),
        d.rect(-66, -100, 132, 72, d.rounded(park.BERRY, angle=90), 18),
        d.mirrored(d.rect(38, -100, 14, 72, park.ICING)),
        d.star(0, -63, 20, park.BUTTER),
    )


def _hanky():
    cloth = d.path("M-66-56Q0-72 62-60Q76 0 64 62Q0 50-62 66Q-52 0-66-56Z", "#e4f6ff", stroke=park.SKY, sw=8)
    return d.group(cloth, d.repeat(d.repeat(d.circle(-34, -34, 7, park.SKY), 3, 35), 3, dy=34), rotate=18)


def pips(count, color=park.BERRY):
    return d.repeat(d.circle(-(count - 1) * 12, 0, 9, color), count, 24)


def _photo(number):
    pose = people.pose_like(POSES[PHOTO_POSES[number]])
    window = d.rect(-116, -146, 232, 250, d.shaded(d.lighter(park.CANDY[number + 1], 0.45)), 8)
    sitter = d.put(
        0, 140, cast.figure(people.VUDOV, pose, ("wink", "laugh", "surprised", "happy")[number]), scale=0.74
    )
    return d.join(
        d.drop_shadow(d.rect(-132, -162, 264, 324, d.WHITE, 10)),
        window,
        d.clip(window, sitter),
        d.put(0, 133, pips(number + 1)),
    )


def _balloon_view(room, bag):
    view = room.item_view(bag.red, "s01_p04_red")
    view.draw(
        d.rect(0, 0, 660, 800, d.linear(*park.NOON)),
        park.cloud(100, 690, 1.3),
        park.cloud(570, 740),
        park.cloud(570, 80, 0.8),
    )
    limp = view.thing("limp", d.put(330, 420, bag.red.art, scale=2.4), until="inflated")
    full = view.thing(
        "full",
        d.curve("M330 660q-30 50 0 80t0 70", d.WHITE, 5),
        d.put(330, 360, full_balloon()),
        after="inflated",
        pivot=(330, 660),
    )
    pump = view.prop("pump", d.put(130, 650, bag.pump.art, scale=1.3))
    strokes = motion.through("scale", [(1, 1), (1.05, 0.82)] * 3 + [(1, 1)], 0.9)
    view.act(
        "inflated",
        Box(130, 180, 400, 480),
        uses=bag.pump,
        miss={limp: motion.wiggle(6)},
        miss_sound="paper.mp3",
        step=10,
        sound="spray.mp3",
        play={pump: strokes, limp: motion.stretch(1.5, 1.3, 0.9), full: motion.pop_in(0.5).delayed(0.8)},
    )


def _photos_view(room, bag):
    view = room.item_view(bag.photos, "s07_p02_photos")
    view.draw(d.rect(0, 0, 660, 800, park.stripes(park.ROSE, 44, 30)), d.vignette(0, 0, 660, 800))
    spots = ((480, 590, 5), (176, 208, -6), (180, 584, -3), (484, 222, 7))
    view.draw(d.put(x, y, _photo(number), rotate=tilt) for number, (x, y, tilt) in enumerate(spots))


def add(room):
    """Returns the items, as attributes."""
    drawings = {
        "coin": props.coin(),
        "ticket": _ticket(park.BERRY, d.put(0, 10, people.face(), scale=0.32)),
        "key": d.group(props.key(park.MINT, d.star), rotate=40),
        "pump": _pump(),
        "crank": props.crank(park.LILAC),
        "token": props.coin(park.ROSE, d.heart),
        "lemon_ice": ices.ice(ices.KEEPERS_ORDER),
        "berry_ice": ices.ice(ices.UNCLES_ORDER),
        "ball": _ball(),
        "rod": _rod(),
        "oar": d.group(_oar(), rotate=35),
        "mallet": d.group(_mallet(), rotate=30),
        "nose": d.circle(0, 0, 60, d.ball(d.RED, 0.25)) + d.ellipse(-20, -24, 15, 10, d.WHITE, opacity=0.7),
        "hanky": _hanky(),
        "ride_pass": _ticket(d.GOLD, wheel_emblem()),
    }
    bag = SimpleNamespace(**{name: room.item(name, art) for name, art in drawings.items()})
    bag.stars = {name: room.item(f"{name}_star", glow_star(color)) for name, color in STAR_COLORS.items()}
    bag.red = room.item("s01_p04_red", _limp_balloon())
    bag.photos = room.item(
        "s07_p02_photos", d.put(-50, 0, _photo(1), rotate=-14), d.put(50, 10, _photo(0), rotate=9)
    )
    _balloon_view(room, bag)
    _photos_view(room, bag)
    return bag
