"""Ice creams. An order is (topping, flavour, holder), each the number of one of the machine's choices."""

from content.rooms.Nimbrel2023 import park
from content.shared import draw as d

KEEPERS_ORDER = (2, 1, 2)
UNCLES_ORDER = (1, 3, 1)

_WAFER = "#e9b672"
_CONE = [(-46, -48), (46, -48), (0, 58)]
_PARASOL = "M-52 0Q-40-42 0-44Q40-42 52 0q-17-12-35 0q-17-12-34 0q-18-12-35 0Z"

TOPPINGS = [
    d.curve("M0 14Q2-22 24-36", d.GREEN, 6) + d.circle(0, 28, 22, d.ball(d.RED)),
    d.mirrored(
        d.put(20, 6, d.rect(-9, -46, 18, 94, park.stripes("#b87a4e", 9, 50), 4, stroke="#b87a4e"), rotate=20)
    ),
    d.group(d.line(0, -20, 0, 52, d.WOOD, 6), d.path(_PARASOL, d.shaded(park.BERRY)), rotate=10),
    d.line(0, 0, 0, 52, d.WOOD, 6) + d.star(0, -10, 32, d.shaded(d.GOLD)),
]
HOLDERS = [
    d.polygon(_CONE, _WAFER, 8)
    + d.polygon(_CONE, d.pattern(18, 18, d.curve("M0 1H18M1 0V18", d.darker(_WAFER, 0.2), 2.5), angle=45), 8),
    d.polygon([(-56, -44), (56, -44), (42, 34), (-42, 34)], park.stripes(park.MINT, 12), 8, stroke="#58bfa4")
    + d.rect(-62, -50, 124, 15, park.MINT, 7),
    d.path("M-58-48H58Q54 2 8 8V40L36 48V56H-36V48L-8 40V8Q-54 2-58-48Z", d.rounded(park.SKY)),
]
_FLAVOURS = (park.ROSE, "#fff0a0", "#b8ecc8", "#b9b0f2")
_FRUITS = [
    d.join(
        d.path("M0 24C-30 4-26-18 0-16C26-18 30 4 0 24Z", d.RED),
        d.star(0, -17, 11, d.GREEN),
        (d.circle(x, y, 2, park.BUTTER) for x, y in ((-9, -2), (9, -2), (0, 9))),
    ),
    d.circle(0, 0, 23, park.ICING, stroke="#f0b929", sw=5)
    + d.around(d.wedge(0, -2, 16, -22, 22, "#f8cd3c"), 6),
    d.leaf(0, 0, 25, "#3fa46a") + d.line(-20, 21, 12, -12, park.ICING, 2.5),
    d.join(
        d.circle(x, y, 13, d.ball("#5558c0")) + d.star(x, y - 3, 4, "#2f2f78")
        for x, y in ((0, -11), (-13, 10), (13, 10))
    ),
]


def _scoop(color):
    return d.path(
        "M-50 26A52 56 0 1 1 50 26C70 44 44 58 30 48Q16 62 0 50Q-16 62-30 48C-44 58-70 44-50 26Z",
        d.ball(color, 0.12),
    )


SCOOPS = [_scoop(color) + d.put(0, 4, fruit) for color, fruit in zip(_FLAVOURS, _FRUITS)]


def ice(order):
    """About 290 high, round the origin."""
    topping, flavour, holder = order
    return d.join(
        d.put(0, -94, TOPPINGS[topping]), d.put(0, 88, HOLDERS[holder]), d.put(0, 0, SCOOPS[flavour])
    )


def wish(x, y, order):
    """A thought bubble: the ice is only a shadow, but its fruit can be made out."""
    bubble = d.join(
        d.rect(-78, -112, 156, 224, d.WHITE, 66),
        d.circle(-30, 126, 14, d.WHITE),
        d.circle(-22, 152, 8, d.WHITE),
    )
    return d.put(
        x,
        y,
        d.drop_shadow(bubble),
        d.group(d.tinted(ice(order), color="#9a88bb", amount=1), scale=0.68),
        d.circle(0, 2, 27, d.WHITE),
        d.put(0, 2, _FRUITS[order[1]], scale=0.9),
    )
