"""A small vocabulary for drawing SVG: y points down, and every shape is a string, so `+` stacks them.

    lamp = contact_shadow(100, 200, 60) + rect(90, 80, 20, 120, shaded(WOOD), r=8) + glow(100, 60, 90)
    document = svg(200, 220, lamp)

A *fill* is a colour ("#rrggbb"), a gradient (`linear`, `radial`, `shaded`, `rounded`, `ball`) or None.
Shapes also take `stroke`, `sw` (stroke width), `opacity` and `dash`. Wherever shapes are passed, lists and
generators of shapes will do, and None or False is skipped.
"""

import colorsys
import hashlib
import math
import random
from dataclasses import dataclass
from xml.sax.saxutils import escape

from PIL import ImageColor

INK = "#5a4038"
SHADOW = "#3a2434"
WHITE = "#ffffff"
CREAM = "#fff6e6"
WOOD = "#c8925c"
GOLD = "#f4c04e"
STEEL = "#aab6c4"
RED = "#e8645a"
ORANGE = "#f59e4c"
YELLOW = "#fad85c"
GREEN = "#6fbb72"
TEAL = "#55b5b0"
BLUE = "#5b9be0"
PURPLE = "#a07fd0"
PINK = "#f78e9f"

FONT = "Quicksand, Noto Sans CJK SC"
JAPANESE_FONT = "Quicksand, Noto Sans CJK JP"


# Colours


def _channels(color):
    return [channel / 255 for channel in ImageColor.getrgb(color)[:3]]


def _hex(channels):
    return "#" + "".join(f"{round(255 * min(1, max(0, channel))):02x}" for channel in channels)


def mix(first, second, share=0.5):
    """The colour `share` of the way from `first` to `second`."""
    return _hex(a + (b - a) * share for a, b in zip(_channels(first), _channels(second)))


def lighter(color, amount=0.25):
    """The colour in warm light."""
    return mix(color, "#fffdf4", amount)


def darker(color, amount=0.2):
    """The colour in shade: deeper and a little towards plum, never grey."""
    hue, saturation, value = colorsys.rgb_to_hsv(*_channels(color))
    deep = colorsys.hsv_to_rgb(hue, min(1, saturation * (1 + amount * 0.7)), value * (1 - amount * 0.8))
    return mix(_hex(deep), SHADOW, amount * 0.3)


# Gradients


@dataclass(frozen=True)
class Paint:
    """A gradient or a pattern: its definition travels with every shape that is filled with it."""

    name: str
    definition: str


def _define(tag, attributes, body):
    """Names a definition after its content, so that repeating one is harmless and builds are repeatable."""
    name = "d" + hashlib.sha1(f"{tag}{attributes}{body}".encode()).hexdigest()[:10]
    return Paint(name, f'<defs><{tag} id="{name}" {attributes}>{body}</{tag}></defs>')


def _stops(stops):
    tags = []
    for index, stop in enumerate(stops):
        color, opacity, *offset = (stop, 1) if isinstance(stop, str) else stop
        place = offset[0] if offset else index / (len(stops) - 1)
        tags.append(f'<stop offset="{place:g}" stop-color="{color}" stop-opacity="{opacity:g}"/>')
    return "".join(tags)


def linear(*stops, angle=90):
    """A gradient; 90 runs down, 0 to the right. A stop is a colour or (colour, opacity[, offset])."""
    dx, dy = polar(0, 0, 0.5, angle + 90)
    ends = f'x1="{0.5 - dx:.3f}" y1="{0.5 - dy:.3f}" x2="{0.5 + dx:.3f}" y2="{0.5 + dy:.3f}"'
    return _define("linearGradient", ends, _stops(stops))


def radial(*stops, cx=0.5, cy=0.5, r=0.5):
    """A gradient from the centre outwards; lengths are shares of the shape's box."""
    return _define("radialGradient", f'cx="{cx}" cy="{cy}" r="{r}"', _stops(stops))


def shaded(color, amount=0.12, angle=90):
    """A flat face lit from above: the everyday fill."""
    return linear(lighter(color, amount), color, darker(color, amount * 0.8), angle=angle)


def rounded(color, amount=0.2, angle=0):
    """An upright cylinder lit from the left."""
    return linear(
        color, (lighter(color, amount * 1.3), 1, 0.25), (color, 1, 0.6), darker(color, amount), angle=angle
    )


def ball(color, amount=0.2):
    """A sphere lit from the upper left."""
    return radial(lighter(color, amount * 1.8), color, darker(color, amount), cx=0.36, cy=0.3, r=0.85)


def pattern(width, height, *shapes, angle=0):
    """A fill that tiles `shapes`, which are drawn in a cell of the given size."""
    cell = f'width="{width}" height="{height}" patternUnits="userSpaceOnUse"'
    return _define("pattern", f'{cell} patternTransform="rotate({angle})"', join(shapes))


# Shapes


def join(*shapes):
    """Stacks shapes, the last on top."""
    return "".join(shape if isinstance(shape, str) else join(*shape) for shape in shapes if shape)


def _element(tag, geometry, fill, stroke=None, sw=3, opacity=1, dash=None, cap="round", body=""):
    definitions = ""
    style = ""
    for key, paint in (("fill", fill), ("stroke", stroke)):
        if isinstance(paint, Paint):
            definitions += paint.definition
            paint = f"url(#{paint.name})"
        style += f' {key}="{paint or "none"}"'
    if stroke:
        style += f' stroke-width="{sw:g}" stroke-linecap="{cap}" stroke-linejoin="round"'
    if dash:
        style += f' stroke-dasharray="{dash[0]} {dash[1]}"'
    if opacity != 1:
        style += f' opacity="{opacity:g}"'
    return f"{definitions}<{tag} {geometry}{style}>{body}</{tag}>"


def rect(x, y, width, height, fill, r=0, **style):
    """A rectangle from its upper left corner; `r` rounds it, or is four radii clockwise from there."""
    if isinstance(r, tuple):
        a, b, c, d = r
        return path(
            f"M{x + a} {y}H{x + width - b}a{b} {b} 0 0 1 {b} {b}V{y + height - c}"
            f"a{c} {c} 0 0 1 {-c} {c}H{x + d}a{d} {d} 0 0 1 {-d} {-d}V{y + a}"
            f"a{a} {a} 0 0 1 {a} {-a}Z",
            fill,
            **style,
        )
    box = f'x="{x:g}" y="{y:g}" width="{width:g}" height="{height:g}"'
    return _element("rect", f'{box} rx="{min(r, width / 2, height / 2):g}"', fill, **style)


def circle(x, y, r, fill, **style):
    return _element("circle", f'cx="{x:g}" cy="{y:g}" r="{r:g}"', fill, **style)


def ellipse(x, y, rx, ry, fill, **style):
    return _element("ellipse", f'cx="{x:g}" cy="{y:g}" rx="{rx:g}" ry="{ry:g}"', fill, **style)


def path(data, fill, **style):
    """A shape from SVG path data; an inner outline cuts a hole."""
    return _element("path", f'd="{data}" fill-rule="evenodd"', fill, **style)


def curve(data, color, sw=3, **style):
    """An unfilled stroke along SVG path data."""
    return path(data, None, stroke=color, sw=sw, **style)


def line(x1, y1, x2, y2, color, sw=3, **style):
    return curve(f"M{x1:g} {y1:g}L{x2:g} {y2:g}", color, sw, **style)


def polygon(points, fill, r=0, **style):
    """A polygon whose corners are rounded off over the length `r`."""
    data = ""
    for index, corner in enumerate(points):
        ends = []
        for other in (points[index - 1], points[(index + 1) % len(points)]):
            share = min(0.5, r / (math.dist(corner, other) or 1))
            ends.append(" ".join(f"{a + (b - a) * share:.2f}" for a, b in zip(corner, other)))
        data += f"{'L' if index else 'M'}{ends[0]}Q{corner[0]:.2f} {corner[1]:.2f} {ends[1]}"
    return path(data + "Z", fill, **style)


def polar(x, y, distance, angle):
    """The point at a distance from (x, y); the angle is in degrees, clockwise from straight up."""
    return x + distance * math.sin(math.radians(angle)), y - distance * math.cos(math.radians(angle))


def _arc_data(x, y, r, start, end):
    (x1, y1), (x2, y2) = polar(x, y, r, start), polar(x, y, r, end)
    return f"M{x1:.2f} {y1:.2f}A{r} {r} 0 {int(end - start > 180)} 1 {x2:.2f} {y2:.2f}"


def arc(x, y, r, start, end, color, sw=3, **style):
    """A stroke round (x, y) between two angles, measured as in `polar`."""
    return curve(_arc_data(x, y, r, start, end), color, sw, **style)


def wedge(x, y, r, start, end, fill, **style):
    """A slice of pie between two angles, measured as in `polar`."""
    return path(f"{_arc_data(x, y, r, start, end)}L{x} {y}Z", fill, **style)


def text(x, y, words, size, fill=INK, anchor="middle", outline=None, sw=None, font=FONT, spacing=0, **style):
    """Bold lettering or digits, centred on (x, y); `anchor` may be "start" or "end"."""
    setting = (
        f'x="{x:g}" y="{y + size * 0.35:g}" font-family="{font}" font-weight="bold" '
        f'font-size="{size:g}" text-anchor="{anchor}" letter-spacing="{spacing:g}"'
    )
    body = escape(str(words))
    halo = outline and _element("text", setting, outline, stroke=outline, sw=sw or size / 5, body=body)
    return join(halo, _element("text", setting, fill, body=body, **style))


# Arranging


def group(*shapes, at=(0, 0), scale=1, rotate=0, about=(0, 0), flip=False, opacity=1):
    """Scales, mirrors and turns (clockwise) shapes about the point `about`, then moves them by `at`."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    transform = (
        f"translate({at[0] + about[0]:g} {at[1] + about[1]:g}) rotate({rotate:g}) "
        f"scale({-sx if flip else sx:g} {sy:g}) translate({-about[0]:g} {-about[1]:g})"
    )
    return f'<g transform="{transform}" opacity="{opacity:g}">{join(shapes)}</g>'


def put(x, y, *shapes, **placing):
    """Places shapes that were drawn round the origin at (x, y); takes the options of `group`."""
    return group(shapes, at=(x, y), **placing)


def mirrored(*shapes, x=0):
    """The shapes and their reflection in the vertical line through x."""
    half = join(shapes)
    return half + group(half, flip=True, about=(x, 0))


def repeat(shape, count, dx=0, dy=0):
    """A row of copies, each one step on from the last."""
    return join(put(index * dx, index * dy, shape) for index in range(count))


def around(shape, count, x=0, y=0):
    """Copies of a shape drawn round the origin, turned evenly about it and placed at (x, y)."""
    return join(put(x, y, shape, rotate=360 * index / count) for index in range(count))


def scatter(shapes, count, x, y, width, height, seed=1, scale=(0.6, 1.1), turn=0):
    """Copies of a shape (or of a list of them, in turn) strewn over a box, the same way every build."""
    shapes = [shapes] if isinstance(shapes, str) else shapes
    dice = random.Random(seed)
    return join(
        put(
            x + dice.random() * width,
            y + dice.random() * height,
            shapes[index % len(shapes)],
            scale=dice.uniform(*scale),
            rotate=dice.uniform(-turn, turn),
        )
        for index in range(count)
    )


def _with(effect, attribute, shapes):
    return f'{effect.definition}<g {attribute}="url(#{effect.name})">{join(shapes)}</g>'


def clip(outline, *shapes):
    """Shows `shapes` only inside `outline`, which is one or more plain (ungrouped) shapes."""
    return _with(_define("clipPath", "", join(outline)), "clip-path", shapes)


def svg(width, height, *shapes):
    """A whole document."""
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}">{join(shapes)}</svg>'
    )


# Light and shade


def _filtered(steps, shapes):
    region = 'x="-40%" y="-40%" width="180%" height="180%" color-interpolation-filters="sRGB"'
    return _with(_define("filter", region, steps), "filter", shapes)


def _behind(steps, color, opacity, shapes):
    """Paints a changed copy of the shapes' silhouette under them."""
    return _filtered(
        f'{steps}<feFlood flood-color="{color}" flood-opacity="{opacity}"/>'
        '<feComposite in2="shape" operator="in"/>'
        '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge>',
        shapes,
    )


def blurred(*shapes, blur=6):
    return _filtered(f'<feGaussianBlur stdDeviation="{blur}"/>', shapes)


def drop_shadow(*shapes, dx=0, dy=6, blur=5, opacity=0.28, color=SHADOW):
    """The shapes over their own soft shadow: for whatever hangs on a wall or floats."""
    return _behind(
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{blur}"/>'
        f'<feOffset dx="{dx}" dy="{dy}" result="shape"/>',
        color,
        opacity,
        shapes,
    )


def outlined(*shapes, color=WHITE, width=4):
    """The shapes with a sticker's border round their silhouette."""
    return _behind(
        f'<feGaussianBlur in="SourceAlpha" stdDeviation="{width * 0.6}"/>'
        '<feComponentTransfer result="shape"><feFuncA type="linear" slope="14" intercept="-0.3"/>'
        "</feComponentTransfer>",
        color,
        1,
        shapes,
    )


def tinted(*shapes, color=SHADOW, amount=0.5):
    """The shapes washed with a colour: night, or with `amount` 1 a silhouette."""
    return _filtered(
        f'<feFlood flood-color="{color}" flood-opacity="{amount}"/>'
        '<feComposite in2="SourceGraphic" operator="atop"/>',
        shapes,
    )


def contact_shadow(x, y, rx, ry=None, opacity=0.3):
    """The pool of shade under something that stands at (x, y)."""
    fade = radial((SHADOW, opacity), (SHADOW, opacity * 0.7, 0.6), (SHADOW, 0))
    return ellipse(x, y, rx, ry or rx * 0.18, fade)


def glow(x, y, r, color="#fff0b0", opacity=0.7):
    return circle(x, y, r, radial((color, opacity), (color, opacity * 0.4, 0.45), (color, 0)))


def vignette(x, y, width, height, opacity=0.25, color=SHADOW):
    """Darkens the corners of a box, which draws the eye inwards."""
    return rect(x, y, width, height, radial((color, 0, 0.55), (color, opacity, 1), r=0.72))


# Clue symbols: each is centred on (x, y) and reaches about `r` from there.


def star(x, y, r, fill, points=5, inner=0.5, **style):
    corners = [polar(x, y, r * 1.12 * (inner if i % 2 else 1), 180 * i / points) for i in range(2 * points)]
    return polygon(corners, fill, r * 0.14, **style)


def regular(x, y, r, sides, fill, turn=0, **style):
    """A regular polygon with a corner straight up, unless it is turned."""
    return polygon([polar(x, y, r, turn + 360 * i / sides) for i in range(sides)], fill, r * 0.18, **style)


def triangle(x, y, r, fill, **style):
    return regular(x, y + r * 0.25, r * 1.2, 3, fill, **style)


def square(x, y, r, fill, **style):
    return rect(x - r * 0.82, y - r * 0.82, r * 1.64, r * 1.64, fill, r * 0.18, **style)


def diamond(x, y, r, fill, **style):
    corners = [(x, y - r * 1.1), (x + r * 0.8, y), (x, y + r * 1.1), (x - r * 0.8, y)]
    return polygon(corners, fill, r * 0.15, **style)


def hexagon(x, y, r, fill, **style):
    return regular(x, y, r, 6, fill, **style)


def _symbol(data):
    """Makes a symbol of path data that is drawn within 50 units of the origin."""

    def draw(x, y, r, fill, rotate=0, sw=3, **style):
        return put(x, y, path(data, fill, sw=sw * 50 / r, **style), scale=r / 50, rotate=rotate)

    return draw


heart = _symbol("M0 45C-20 30-50 10-50-16C-50-46-12-52 0-24C12-52 50-46 50-16C50 10 20 30 0 45Z")
moon = _symbol("M8-47A48 48 0 1 0 46 20A39 39 0 0 1 8-47Z")
drop = _symbol("M0-52C12-30 36-8 36 14A36 36 0 0 1-36 14C-36-8-12-30 0-52Z")
leaf = _symbol("M-40 42C-52-14-18-44 44-44C48 14 16 50-40 42Z")
bolt = _symbol("M14-52L-34 8H-5L-14 52L34-12H5Z")
cross = _symbol("M-15-45H15V-15H45V15H15V45H-15V15H-45V-15H-15Z")
arrow = _symbol("M0-48L42 0H17V46H-17V0H-42Z")
sparkle = _symbol("M0-50Q7-7 50 0Q7 7 0 50Q-7 7-50 0Q-7-7 0-50Z")
cloud = _symbol("M-29 28A21 21 0 0 1-30-14A27 27 0 0 1 22-16A22.5 22.5 0 1 1 28 28Z")
flame = _symbol(
    "M2-52C8-28 36-16 36 14A36 36 0 0 1-36 14C-36 0-30-12-22-20" "C-20-12-17-8-12-6C-14-24-8-40 2-52Z"
)
fish = _symbol(
    "M-50 0C-32-34 8-34 28-8L50-26Q42 0 50 26L28 8C8 34-32 34-50 0Z" "M-32-5a5 5 0 1 0 10 0a5 5 0 1 0-10 0Z"
)
crown = _symbol("M-40 36L-50-26L-23-2L0-40L23-2L50-26L40 36Z")
flower = _symbol(
    "M-14-19A20 20 0 1 1 14-19A20 20 0 1 1 23 7A20 20 0 1 1 0 24A20 20 0 1 1-23 7"
    "A20 20 0 1 1-14-19ZM-10 0a10 10 0 1 0 20 0a10 10 0 1 0-20 0Z"
)


def sun(x, y, r, fill, **style):
    ray = rect(-r * 0.09, -r * 1.05, r * 0.18, r * 0.32, fill, r * 0.09, **style)
    return around(ray, 8, x, y) + circle(x, y, r * 0.58, fill, **style)
