"""The firefighters, the school class, the station's dog, and the bubbles that show what they wish for."""

from content.roomkit import motion
from content.rooms.FireStation import gear
from content.shared import cast, faces
from content.shared import draw as d

CAPTAIN = cast.FIREFIGHTER
COOK = cast.Person(
    cast.STOUT, skin="#f3c6a0", hair_color="#d0703c", moustache=True, top=gear.NAVY, trousers="#5b6488"
)
DISPATCHER = cast.Person(hair="long", hair_color="#efc060", top="#8fb4e0", tie=gear.NAVY, trousers=gear.NAVY)
# The old firefighter, who is called out by the siren.
OLD_FIREFIGHTER = "the old firefighter"
VETERAN = cast.Person(hair="parted", hair_color="#d8d4dc", glasses=True, top=gear.NAVY, trousers=gear.NAVY)

VUDOV_IN_HELMET = cast.VUDOV.dressed(hat=faces.fire_helmet())
CADET = VUDOV_IN_HELMET.dressed(
    coat=gear.TURNOUT,
    bands=gear.REFLECTIVE,
    stripes=None,
    shorts=False,
    trousers=gear.NAVY,
    shoes=gear.RUBBER,
)
GIRL = cast.Person(
    cast.CHILD,
    hair="long",
    hair_color="#54403c",
    hat=faces.cap(d.YELLOW),
    top="#f7a8bc",
    trousers="#a888d8",
    dungarees=True,
    shorts=True,
    shoes=d.PURPLE,
)
BOY = cast.Person(
    cast.CHILD,
    skin="#d9a278",
    hair_color="#3f302e",
    hat=faces.cap(d.YELLOW),
    top="#74c08c",
    shorts=True,
    trousers=gear.NAVY,
    shoes=d.BLUE,
)

# How many spots of each shape the dog has.
SPOTS = [(d.heart, 3), (d.star, 4), (d.moon, 2)]

_FUR = "#fffdf8"
_FUR_EDGE = "#d5c8c4"
_SPOT = "#48404e"
_SPOT_PLACES = [
    (-52, -128),
    (58, -152),
    (104, -92),
    (-12, -158),
    (40, -104),
    (110, -140),
    (-66, -78),
    (-4, -108),
    (84, -50),
]


# Holding on to the pole, which is to the right.
SLIDING = cast.Pose((-75, -120), (50, 150), (-25, 10), (50, -25), tilt=-8)


def in_turnout(person, color=d.YELLOW):
    return person.dressed(hat=faces.fire_helmet(color), coat=gear.TURNOUT, bands=gear.REFLECTIVE, tie=None)


def passing_thought():
    """For a bubble that is a prop: it pops up and stays a moment."""
    return motion.pop_in().then(motion.bob(0, -5, 1.1))


def snores(x, y):
    return d.join(
        d.text(x + 24 * index, y - 28 * index, "z", 30 + 9 * index, d.WHITE, outline=gear.NAVY, sw=5)
        for index in range(3)
    )


def dog_head(asleep=False):
    """Of radius 100, like a person's."""
    eye = (
        d.curve("M24-8q14 13 28 0", _SPOT, 6)
        if asleep
        else d.ellipse(38, -12, 11, 14, _SPOT) + d.circle(34, -17, 4, d.WHITE)
    )
    return d.join(
        d.ellipse(0, 0, 92, 84, d.ball(_FUR, 0.07), stroke=_FUR_EDGE, sw=3),
        not asleep and d.rect(-15, 48, 30, 44, d.PINK, 15),
        d.ellipse(0, 34, 44, 30, d.WHITE),
        d.mirrored(
            d.path("M52-70C104-82 134-10 118 40C104 66 76 44 76 6Q74-40 52-70Z", d.shaded(_SPOT)),
            eye,
            d.curve("M0 30V44Q16 62 34 44", _SPOT, 5),
            d.glow(58, 26, 20, d.PINK, 0.7),
        ),
        d.ellipse(0, 22, 19, 13, _SPOT),
        d.ellipse(-5, 18, 6, 3, d.WHITE, opacity=0.6),
    )


def dog_tail():
    return d.curve("M124-150Q170-168 164-220", _FUR_EDGE, 21) + d.curve("M124-150Q170-168 164-220", _FUR, 16)


def dog():
    """Standing side on, without its tail, which wags."""
    far_legs = (d.rect(x, -90, 32, 86, "#e8dfdc", 15) for x in (-40, 48))
    body = d.path(
        "M-60-186H86Q140-184 138-116Q136-76 124-56V-14Q124 2 106 2H76Q60-4 72-20Q50-46 54-72H-36V-14Q-36 2-54 2H-86"
        "Q-102-6-88-22Q-112-150-60-186Z",
        d.shaded(_FUR, 0.06),
        stroke=_FUR_EDGE,
        sw=3,
    )
    shapes = [shape for shape, count in SPOTS for _ in range(count)]
    return d.join(
        d.contact_shadow(16, 0, 150),
        far_legs,
        body,
        (shape(x + 4, y, 16, _SPOT) for shape, (x, y) in zip(shapes, _SPOT_PLACES, strict=True)),
        d.curve("M-112-164Q-70-146-42-190", gear.ENGINE_RED, 15),
        d.circle(-88, -150, 10, d.ball(gear.BRASS)),
        d.put(-96, -222, dog_head(), scale=0.72, rotate=-6),
    )


def paw(color):
    toes = (d.ellipse(x, y, 9, 12, color) for x, y in ((-28, -6), (-11, -24), (11, -24), (28, -6)))
    return d.join(d.path("M0-6C14-6 30 18 22 27S8 28 0 28S-14 36-22 27S-14-6 0-6Z", color), toes)
