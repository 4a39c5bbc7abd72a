"""The look of Zedozizu Land: its colours, its skies and lawns, and the trimmings that every ride shares."""

from content.roomkit import CANVAS, Palette, motion
from content.shared import draw as d

BERRY = "#f2728f"
ROSE = "#ffb3c4"
PEACH = "#ffb98a"
BUTTER = "#ffdc73"
MINT = "#7fd6bb"
SKY = "#7cc3f0"
LILAC = "#b79cee"
PLUM = "#58407e"
ICING = "#fff8ee"
LAWN = "#a5dc94"
WATER = "#8fd8ee"
CANDY = (BERRY, BUTTER, MINT, SKY, LILAC)
PALETTE = Palette(accent=BERRY, dark=PLUM)

# The day wears on along the way round the park. Each sky runs from the top down to the horizon.
MORNING = ("#8fd0f5", "#c9ecfa", "#fff1da")
NOON = ("#6fbff2", "#a9defa", "#e6f8f7")
AFTERNOON = ("#8ec2f0", "#d3e2f5", "#ffe6bd")
SUNSET = ("#9c92e0", "#f5b5cd", "#ffd9a3")
NIGHT = ("#1d1a4d", "#3d2f7c", "#8a559f")


def sky(colors, horizon):
    return d.rect(CANVAS.x, CANVAS.y, CANVAS.width, horizon - CANVAS.y + 40, d.linear(*colors))


def cloud(x, y, size=1.0):
    puffs = ((-62, 6, 34), (-18, -18, 48), (36, -6, 38), (74, 12, 28))
    return d.put(
        x,
        y,
        [d.circle(*puff, d.WHITE) for puff in puffs],
        d.rect(-62, 0, 136, 40, d.WHITE, 6),
        scale=size,
        opacity=0.88,
    )


def hills(horizon):
    y = horizon
    return d.join(
        d.path(f"M-125 {y - 90}Q60 {y - 200} 280 {y - 90}T875 {y - 130}V{y + 40}H-125Z", "#c3e6cf"),
        d.path(f"M-125 {y - 40}Q160 {y - 110} 400 {y - 50}T875 {y - 70}V{y + 40}H-125Z", "#aedfb4"),
    )


def tree(x, y, size=1.0, color=MINT):
    """Clipped as round as a lollipop."""
    crown = [
        d.circle(cx, cy, r, d.ball(color, 0.12))
        for cx, cy, r in ((0, -222, 66), (-52, -166, 54), (52, -166, 54), (0, -156, 60))
    ]
    blossom = d.scatter(d.circle(0, 0, 6, ICING, opacity=0.7), 9, -66, -250, 132, 116, seed=int(x))
    return d.put(
        x,
        y,
        d.contact_shadow(0, 0, 70),
        d.rect(-11, -120, 22, 122, d.rounded("#bd8f78"), 8),
        crown,
        blossom,
        scale=size,
    )


def bush(x, y, size=1.0, bloom=ROSE):
    leaves = [
        d.circle(cx, cy, r, d.ball("#78c688", 0.12))
        for cx, cy, r in ((0, -52, 52), (-56, -32, 40), (56, -32, 40), (-20, -26, 34), (24, -26, 34))
    ]
    spots = ((-62, -42), (-22, -74), (24, -62), (62, -36), (-8, -30))
    flowers = [d.circle(*at, 5, BUTTER) + d.flower(*at, 14, bloom) for at in spots]
    return d.put(x, y, d.contact_shadow(0, 4, 110), leaves, flowers, scale=size)


def paving(top, color):
    """A lawn, and on it a promenade of rounded cobbles that grow towards the viewer."""
    walk = d.path(
        f"M-125 {top + 90}Q375 {top - 30} 875 {top + 90}V1479H-125Z", d.linear(d.lighter(color, 0.35), color)
    )
    stones, y = [], top + 30
    for line in range(13):
        width, height = 64 + line * 9, 22 + line * 5
        for column in range(-9, 9):
            tint = CANDY[(column + line) % 5] if (column * 3 + line * 5) % 7 == 0 else d.WHITE
            stones.append(
                d.rect(
                    375 + (column + line % 2 / 2) * (width + 9),
                    y,
                    width,
                    height,
                    tint,
                    height / 2.4,
                    opacity=0.24,
                )
            )
        y += height + 7
    return d.join(
        d.rect(CANVAS.x, top, CANVAS.width, CANVAS.bottom - top, d.shaded(LAWN)),
        walk,
        d.clip(walk, stones),
        d.curve(f"M-125 {top + 90}Q375 {top - 30} 875 {top + 90}", ICING, 9),
    )


def front_flowers():
    spots = (
        (-70, 1330, 1.5),
        (820, 1330, 1.5),
        (80, 1420, 1.6),
        (670, 1420, 1.6),
        (270, 1490, 1.5),
        (490, 1490, 1.5),
    )
    return d.join(bush(*spot, (ROSE, ICING, LILAC)[index % 3]) for index, spot in enumerate(spots))


def along(start, end, sag, count):
    """Points on a string that hangs between two others."""
    shares = [(index + 0.5) / count for index in range(count)]
    return [
        (start[0] + (end[0] - start[0]) * t, start[1] + (end[1] - start[1]) * t + 4 * sag * t * (1 - t))
        for t in shares
    ]


def string(start, end, sag, color=ICING):
    middle = (start[0] + end[0]) / 2, (start[1] + end[1]) / 2 + 2 * sag
    return d.curve(f"M{start[0]} {start[1]}Q{middle[0]} {middle[1]} {end[0]} {end[1]}", color, 3)


def bunting(start, end, sag=50, count=12):
    flags = [
        d.polygon([(x - 21, y), (x + 21, y), (x, y + 50)], d.shaded(CANDY[index % 5]), 5)
        for index, (x, y) in enumerate(along(start, end, sag, count))
    ]
    return d.join(string(start, end, sag), flags)


def bulbs(points, lit=False, r=7):
    if not lit:
        return d.join(d.circle(x, y, r, d.ball("#f6ecdf", 0.12)) for x, y in points)
    return d.join(
        d.glow(x, y, r * 4.2, d.lighter(CANDY[index % 5], 0.3), 0.9) + d.circle(x, y, r, "#fffbe0")
        for index, (x, y) in enumerate(points)
    )


def stripes(color, width=30, angle=0):
    return d.pattern(
        2 * width, 40, d.rect(0, 0, 2 * width, 40, ICING), d.rect(0, 0, width, 40, color), angle=angle
    )


def pole(x, top, bottom, color=BERRY, width=14):
    """Striped like a candy cane."""
    box = (x - width / 2, top, width, bottom - top)
    return d.rect(*box, stripes(color, width * 0.8, 50), 4) + d.rect(
        *box, d.linear((d.WHITE, 0.2), (d.WHITE, 0), (d.SHADOW, 0.2), angle=0), 4
    )


def awning(x, y, width, height, color, count=7, top=0.76):
    """A striped roof whose scalloped hem is centred on (x, y); with `top` 0 it is a tent's."""
    step, shapes = width / count, []
    for index in range(count):
        left, fill = -width / 2 + index * step, ICING if index % 2 else color
        shapes += [
            d.path(
                f"M{left} -1v{step * 0.2}a{step / 2} {step * 0.42} 0 0 0 {step} 0V-1Z", d.darker(fill, 0.07)
            ),
            d.polygon(
                [(left, 0), (left * top, -height), ((left + step) * top, -height), (left + step, 0)],
                d.shaded(fill, 0.08),
            ),
        ]
    return d.put(x, y, d.drop_shadow(shapes, opacity=0.2))


def pennant(x, y, color=BERRY):
    return d.put(x, y, d.line(0, 0, 0, -44, PLUM, 3), d.polygon([(0, -46), (38, -34), (0, -21)], color, 3))


def far_tent(x, y, size, color):
    return d.put(
        x,
        y,
        d.rect(-70, -70, 140, 70, stripes(color, 14)),
        d.path("M-22 0Q0-84 22 0Z", PLUM),
        pennant(0, -140, color),
        awning(0, -70, 170, 76, color, top=0),
        scale=size,
    )


def lamp_post(x, y, size=1.0, lit=False):
    return d.put(
        x,
        y,
        d.contact_shadow(0, 0, 40),
        d.rect(-6, -290, 12, 290, d.rounded("#8c78bd")),
        d.rect(-18, -40, 36, 42, d.rounded("#8c78bd"), (14, 14, 3, 3)),
        lit and d.glow(0, -318, 120),
        d.circle(0, -318, 32, d.ball("#fff6c8" if lit else ICING, 0.1)),
        d.rect(-17, -292, 34, 12, "#8c78bd", 5),
        d.star(0, -358, 12, d.GOLD),
        scale=size,
    )


def fence(x, y, count, color=ICING):
    picket = d.polygon([(-13, 0), (-13, -92), (0, -112), (13, -92), (13, 0)], d.shaded(color, 0.1), 5)
    rails = [d.rect(-13, top, count * 36 - 10, 12, d.darker(color, 0.14), 4) for top in (-80, -36)]
    return d.put(
        x, y, d.contact_shadow(count * 18 - 18, 0, count * 22, 12), rails, d.repeat(picket, count, 36)
    )


def plaque(x, y, width, height, color=ICING, rim=d.GOLD):
    return d.drop_shadow(
        d.rect(x - width / 2, y - height / 2, width, height, d.shaded(color, 0.04), 22, stroke=rim, sw=7),
        dy=4,
        blur=3,
    )


def cavity(x, y, width, height, r=18):
    """The dark inside of something that has been opened."""
    return d.rect(x, y, width, height, d.linear("#3c2b58", "#6d5494"), r, stroke=d.GOLD, sw=7)


def tile(*shapes, size=(124, 124)):
    """The ground of a lock's button."""
    width, height = size[0] - 8, size[1] - 8
    return d.join(
        d.rect(-width / 2, -height / 2, width, height, d.shaded(ICING, 0.05), 20, stroke=d.GOLD, sw=6), shapes
    )


def coin_slot(x, y, coin):
    """A slot beside a picture of what it takes."""
    return d.put(
        x,
        y,
        plaque(0, 0, 270, 150),
        d.put(-56, 0, coin, scale=0.62),
        d.arrow(22, 0, 18, PLUM, rotate=90),
        d.rect(62, -52, 46, 104, d.shaded(d.GOLD), 14),
        d.rect(78, -40, 14, 80, PLUM, 7),
    )


def outdoors(scene, colors, horizon, ground, clouds):
    """Starts a scene with its sky, drifting clouds, hills and promenade."""
    scene.draw(
        sky(colors, horizon), cloud(40, -70, 1.2), cloud(720, -60), hills(horizon), paving(horizon, ground)
    )
    for index, spot in enumerate(clouds):
        scene.draw(cloud(*spot), loop=motion.bob(-30 if index % 2 else 30, 0, 12))
    scene.draw(front_flowers())


def pigeon(scene, name, x, y, flip=False):
    """Pecks at the ground, and flutters up when tapped."""
    body = d.join(
        d.curve("M-4-10V0M8-10V0", d.ORANGE, 3),
        d.polygon([(-44, -34), (-10, -36), (-14, -14)], "#a9b4dd", 4),
        d.ellipse(0, -26, 26, 19, d.ball("#c9d2f0")),
        d.polygon([(28, -50), (42, -44), (28, -40)], d.ORANGE),
        d.circle(18, -46, 14, d.ball("#c9d2f0")),
        d.circle(23, -48, 2.5, PLUM),
        d.ellipse(-5, -27, 15, 9, "#a9b4dd"),
    )
    bird = scene.thing(
        name, d.put(x, y, body, flip=flip), pivot=(x, y), shared=False, loop=motion.sway(9, 1.5)
    )
    scene.react(name, bird, {bird: motion.hop(70, 0.6)}, "tweet.mp3")


def hot_air_balloon(scene, x, y, color):
    envelope = d.path("M-14 56C-70 10-54-52 0-52S70 10 14 56Z", d.ball(color))
    scene.draw(
        d.put(
            x,
            y,
            d.curve("M-12 54L-8 74M12 54L8 74", PLUM, 2),
            d.rect(-11, 72, 22, 16, d.WOOD, 4),
            envelope,
            d.clip(envelope, d.ellipse(0, 2, 24, 56, ICING), d.ellipse(0, 2, 9, 56, color)),
            scale=0.8,
        ),
        loop=motion.bob(10, -18, 6),
    )


def twinkle(place, x, y, **when):
    """Draws the eye to something small."""
    place.draw(d.sparkle(x, y, 15, d.WHITE), loop=motion.pulse(0.3, 0.3, 1.5), shared=False, **when)
