"""The glyphs on the interface's buttons. Each is drawn in one colour within 28 units of the origin."""

from content.shared import draw as d

_STROKE = 7


def menu(ink):
    return d.join(d.line(-18, y, 18, y, ink, _STROKE) for y in (-14, 0, 14))


def close(ink):
    return d.curve("M-14-14L14 14M14-14L-14 14", ink, 8)


def check(ink):
    return d.curve("M-18 1L-6 14L19-13", ink, 8.5)


def play(ink):
    return d.regular(2, 0, 26, 3, ink, turn=90)


def resume(ink):
    return d.rect(-23, -19, 9, 38, ink, 4) + d.regular(6, 0, 24, 3, ink, turn=90)


def forward(ink):
    return d.curve("M-19 0H18M3-16L19 0L3 16", ink, 8)


def back(ink):
    return d.group(forward(ink), flip=True)


def home(ink):
    walls = [(0, -14), (18, 1), (18, 22), (6, 22), (6, 7), (-6, 7), (-6, 22), (-18, 22), (-18, 1)]
    return d.curve("M-24-2L0-23L24-2", ink, 6) + d.polygon(walls, ink, 3)


def restart(ink):
    return d.arc(0, 2, 19, 0, 295, ink, _STROKE) + d.regular(-3, -17, 14, 3, ink, turn=-90)


def question(ink):
    return d.curve("M-12-11C-12-26 13-26 13-11C13-2 0-3 0 7", ink, _STROKE) + d.circle(0, 20, 4.5, ink)


def bulb(ink):
    glass = d.path("M-8 11C-8 4-15 2-15-7A15 15 0 0 1 15-7C15 2 8 4 8 11Z", ink)
    rays = (d.put(0, -7, d.line(0, -21, 0, -25, ink, 4), rotate=angle) for angle in (-90, -45, 0, 45, 90))
    return d.put(0, 3, glass, rays, d.rect(-8, 14, 16, 9, ink, (1, 1, 5, 5)))


def key(ink):
    return d.group(
        d.circle(-16, 0, 10, None, stroke=ink, sw=_STROKE),
        d.curve("M-5 0H26V11M15 0V9", ink, _STROKE),
        rotate=-35,
    )


def pencil(ink):
    return d.group(
        d.rect(-8, -29, 16, 9, ink, (5, 5, 0, 0)),
        d.rect(-8, -17, 16, 29, ink),
        d.polygon([(-8, 15), (8, 15), (0, 31)], ink, 2),
        rotate=42,
    )


def eraser(ink):
    block = d.rect(-10, -21, 20, 42, None, 5, stroke=ink, sw=5) + d.rect(-10, -21, 20, 25, ink, 3)
    return d.put(0, -2, block, rotate=45) + d.line(-4, 22, 22, 22, ink, 4)


def camera(ink):
    body = (
        "M-19-14H-12L-8-21H8L12-14H19Q25-14 25-8V14Q25 20 19 20H-19Q-25 20-25 14V-8Q-25-14-19-14Z"
        "M-12 2a12 12 0 1 0 24 0a12 12 0 1 0-24 0Z"
    )
    return d.path(body, ink) + d.circle(0, 2, 7, ink)


def speaker(ink):
    cone = d.polygon([(-25, -9), (-14, -9), (1, -22), (1, 22), (-14, 9), (-25, 9)], ink, 3)
    return cone + d.arc(0, 0, 13, 50, 130, ink, 5) + d.arc(0, 0, 24, 48, 132, ink, 5)


def music(ink):
    return d.join(
        d.curve("M-8 15V-16L18-21V10M-8-11L18-16", ink, 5.5),
        d.ellipse(-15, 15, 9.5, 8, ink),
        d.ellipse(11, 10, 9.5, 8, ink),
    )


def star(ink):
    return d.star(0, 1, 25, ink)


def keyhole(ink):
    return d.circle(0, -9, 13, ink) + d.polygon([(-5, -3), (5, -3), (13, 24), (-13, 24)], ink, 4)


def finger(ink):
    return d.path(
        "M-11-22a5.5 5.5 0 0 1 11 0V-4L17 0Q23 2 22 9L20 20Q19 27 12 27H-3Q-8 27-11 22L-23 6" "Q-21-2-11 6Z",
        ink,
    )
