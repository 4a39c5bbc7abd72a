"""The game's own pictures: the lark, the vault door and the meadow. Each is drawn round the origin."""

from content.shared import draw as d
from content.shared import icons
from content.shared import widgets as w

_FEATHER = "#d99a5b"


_BODY = "M-46-52C-26-50-14-58-8-74C0-98 42-98 46-66C58-34 34-10 2-10C-24-10-42-26-46-52Z"
_WING = "M10-50C8-24-30-18-46-48C-28-46-22-60-6-61Q8-61 10-50Z"
_TAIL = "M-34-32L-76-62Q-78-72-67-71Q-68-82-57-78L-28-50Z"
_CREST = "M26-88C22-106 10-114-2-113Q6-106 6-101Q-2-104-10-100Q4-94 6-82Z"
_EYE = "#43302e"


def lark(wing=0):
    """A crested lark facing right, about 130 units long, standing on the origin; `wing` lifts its wing."""
    body = d.path(_BODY, d.ball(_FEATHER, 0.14))
    deep = d.darker(_FEATHER, 0.22)
    feathers = d.path(_WING, d.shaded(deep))
    return d.join(
        d.curve("M-4-12V0h8M12-12V0h8", "#b5683c", 3.5),
        d.path(_TAIL, deep),
        d.path(_CREST, deep),
        d.polygon([(42, -77), (63, -71), (44, -63)], d.ORANGE, 2),
        body,
        d.clip(body, d.ellipse(30, -30, 30, 32, d.CREAM)),
        d.group(feathers, d.curve("M-24-41Q-12-36-2-44", _FEATHER, 3), rotate=wing, about=(4, -52)),
        d.circle(29, -73, 4.6, _EYE),
        d.circle(27.8, -74.6, 1.6, d.WHITE),
        d.ellipse(25, -61, 7, 5, d.PINK, opacity=0.8),
    )


def plain_lark():
    """The lark in flat shapes with a dark outline, for a few pixels: crest, tail, beak, belly and eye are all
    that is left, and each is large enough to keep."""
    outline = d.darker(_FEATHER, 0.5)
    body = d.path(_BODY, _FEATHER)
    return d.join(
        d.path(_TAIL, d.darker(_FEATHER, 0.15), stroke=outline, sw=8),
        d.path(_CREST, d.darker(_FEATHER, 0.15), stroke=outline, sw=7),
        d.polygon([(40, -86), (80, -72), (42, -56)], d.ORANGE, 3, stroke=outline, sw=5),
        body,
        d.clip(body, d.ellipse(34, -26, 34, 36, d.CREAM)),
        d.path(_BODY, None, stroke=outline, sw=8),
        d.circle(26, -70, 10, _EYE),
    )


def vault_door():
    """A round door of radius 100 with a keyhole."""
    return d.join(
        d.circle(0, 0, 100, d.shaded(d.darker(d.GOLD, 0.1), 0.2)),
        d.circle(0, -3, 94, d.ball(d.GOLD)),
        d.around(d.circle(0, -80, 6, d.CREAM), 10, 0, -2),
        d.circle(0, -1, 66, d.darker(d.GOLD, 0.2)),
        d.circle(0, -1, 61, d.ball(d.TEAL, 0.15)),
        d.put(0, -3, icons.keyhole(d.CREAM), scale=1.6),
    )


def perched_lark():
    return vault_door() + d.put(2, -96, lark(), scale=1.25)


# The window's icon and the desktop's are one picture of this many units a side.
ICON_SIDE = 256


def app_icon():
    """The lark on its door, on a rounded tile of sky."""
    return d.join(
        d.rect(8, 8, 240, 240, d.linear("#9fd6e6", "#ffe9cf"), 54),
        d.put(128, 172, perched_lark(), scale=0.66),
    )


def small_app_icon():
    """The same picture for 48 pixels and below: a plain door with its keyhole, and the lark large upon it."""
    door = d.join(
        d.circle(0, 0, 100, d.darker(d.GOLD, 0.12)),
        d.circle(0, -2, 90, d.GOLD),
        d.circle(0, -1, 62, d.TEAL),
        d.put(0, -3, icons.keyhole(d.CREAM), scale=1.8),
    )
    return d.join(
        d.rect(8, 8, 240, 240, d.linear("#9fd6e6", "#ffe9cf"), 54),
        d.put(128, 190, door, scale=0.54),
        d.put(134, 140, plain_lark(), scale=1.08),
    )


def blossom(color):
    return d.line(0, 0, 0, -22, "#5fa66a", 3) + d.circle(0, -26, 4, d.GOLD) + d.flower(0, -26, 12, color)


def meadow(width, height):
    """Rolling grass whose upper left corner is the origin."""
    half = width / 2
    far = d.path(f"M0 30Q{half / 2} -16 {half} 26T{width} 14V{height}H0Z", "#cde8b0")
    near = d.path(f"M0 50Q{half / 2} 78 {half} 52T{width} 58V{height}H0Z", d.linear("#aad893", "#8cc784"))
    colors = (d.WHITE, w.CORAL, d.CREAM, d.PINK, d.WHITE)
    flowers = (
        d.put(30 + index * 67, 92 + index * 37 % 24, blossom(colors[index % 5]), rotate=index * 7 % 20 - 10)
        for index in range(int(width / 67))
    )
    return d.join(far, near, flowers)
