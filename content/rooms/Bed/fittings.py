"""What all the rooms of the flat share: their woodwork, locked doors, captions and tools in use."""

from content.roomkit import Box, Item, Place, Thing, motion
from content.shared import draw as d
from content.shared import props

DUSK = "#38345f"
BIRCH = "#e3bd8e"
ICE = "#d5effc"
PORCELAIN = "#f7fafc"


def carcass(box: Box, color: str, legs: float = 50) -> str:
    """A cabinet on splayed legs, without its front."""
    x, foot = box.centre[0], box.bottom + legs
    leg = [(box.x + 40, box.bottom), (box.x + 90, box.bottom), (box.x + 52, foot), (box.x + 28, foot)]
    top = [
        (box.x + 20, box.y - 44),
        (box.right - 20, box.y - 44),
        (box.right + 14, box.y),
        (box.x - 14, box.y),
    ]
    return d.join(
        d.contact_shadow(x, foot - 6, box.width * 0.62, 40),
        d.mirrored(d.polygon(leg, d.darker(BIRCH, 0.3), 6), x=x),
        d.rect(*box, d.shaded(d.darker(color, 0.12), 0.06), 16),
        d.polygon(top, d.lighter(color, 0.3), 8),
        d.rect(box.x - 14, box.y - 6, box.width + 28, 28, d.shaded(color), 10),
    )


def hollow(box: Box, color: str) -> str:
    """The inside of a cupboard."""
    floor = [
        (box.x + 30, box.bottom - 56),
        (box.right - 30, box.bottom - 56),
        (box.right, box.bottom),
        (box.x, box.bottom),
    ]
    return d.join(
        d.rect(*box, d.darker(color, 0.45), 10),
        d.rect(
            box.x + 30,
            box.y,
            box.width - 60,
            box.height - 56,
            d.linear(d.darker(color, 0.5), d.darker(color, 0.28)),
        ),
        d.polygon(floor, d.darker(color, 0.16), 6),
    )


def locked_door(
    place: Place,
    box: Box,
    color: str,
    face,
    password,
    fact: str,
    decor="",
    sound="door.mp3",
    step: str | None = None,
) -> None:
    """A door with a lock on it, which swings open to the left. Draw what lies behind it first."""
    leaf = [
        (box.x + 6, box.y),
        (box.x - 62, box.y - 20),
        (box.x - 62, box.bottom + 34),
        (box.x + 6, box.bottom),
    ]
    place.draw(d.polygon(leaf, d.shaded(color), 8, stroke=d.darker(color, 0.22), sw=4), after=fact)
    front = d.rect(*box, d.shaded(color, 0.08), 14, stroke=d.darker(color, 0.2), sw=3)
    door = place.thing("door", front, decor, until=fact, pivot=(box.x, box.centre[1]))
    swing = {door: motion.stretch(0.02, 1).delayed(0.15)}
    lock = place.lock(face, password, fact, sound=sound, play=swing, step=step)
    swing[lock] = motion.through("opacity", [1, 0], 0.15)


def caption(place: Place, node_name: str, box: Box) -> None:
    """A line of Vudov's thoughts, which the room's class fills in."""
    place.draw(d.rect(*box, DUSK, 30, stroke=d.CREAM, sw=4, opacity=0.94), shared=False)
    place.caption(node_name, box.grown(-12), 29)


def in_use(place: Place, item: Item, x: float, y: float, **placing) -> Thing:
    """An item as it is seen while it does its work."""
    return place.prop(f"using_{item.name}", d.put(x, y, item.art, **placing))


def rubbing(dx: float, dy: float, seconds: float = 1.0):
    return motion.through("shift", [(0, 0), (dx, dy)] * 3 + [(0, 0)], seconds)


def steam(x: float, y: float, scale: float = 1, color: str = d.WHITE) -> str:
    wisp = d.curve("M0 0q-16-20 0-40t0-40", color, 8, opacity=0.7)
    return d.put(x, y, d.put(-34, 0, wisp), d.put(0, -16, wisp), d.put(34, 0, wisp), scale=scale)


def snowflake(x: float, y: float, r: float, color: str = d.WHITE) -> str:
    return d.put(x, y, d.around(d.curve("M0 0V-50M-13-42L0-29L13-42", color, 7), 6), scale=r / 50)


def winter_street(box: Box) -> str:
    """Roofs under snow before sunrise, to be clipped to a window or a doorway."""
    houses = []
    for index, (height, color) in enumerate(
        ((70, "#7c80b8"), (104, "#6a6ea8"), (58, "#8a86bd"), (88, "#7275b0"))
    ):
        width = box.width / 4
        x, top = box.x + index * width, box.bottom - height * box.height / 270
        houses += [
            d.rect(x, top, width + 1, box.bottom - top, color),
            d.polygon([(x - 5, top + 4), (x + width / 2, top - 20), (x + width + 5, top + 4)], "#f2f4ff", 6),
            d.repeat(d.rect(x + width * 0.2, top + 14, width * 0.2, 15, "#ffe08f", 2), 2, width * 0.4),
        ]
    return d.join(
        d.rect(*box, d.linear("#4b56a0", "#8b8fd0", "#f6c3b4")),
        houses,
        d.ellipse(box.centre[0], box.bottom, box.width * 0.7, box.height * 0.07, "#f2f4ff"),
        d.scatter(d.circle(0, 0, 2.6, d.WHITE, opacity=0.8), 46, *box, seed=4),
    )


def shell(wall: str, paper: str, floor: str, floor_style: str = "planks", **wall_options) -> str:
    """An empty room."""
    return d.join(
        props.wall(wall, style=paper, **wall_options),
        props.ceiling(y=110),
        props.floor(floor, style=floor_style),
    )
