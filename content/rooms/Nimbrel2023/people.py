"""Zedozizu, the firefly who lights the park, and the people who spend the day there."""

from content.roomkit import motion
from content.rooms.Nimbrel2023 import park
from content.shared import cast, faces
from content.shared import draw as d

VUDOV = cast.VUDOV
UNCLE = cast.UNCLE.dressed(hat=faces.brimmed_hat(band=park.BERRY))
GIRL = cast.Person(
    cast.CHILD,
    skin="#e9b58e",
    hair="bob",
    hair_color="#4d3640",
    hat=faces.hair_bow(park.BUTTER),
    top=park.MINT,
    skirt="#58bfa4",
    shoes=park.BERRY,
)
KEEPER = cast.Person(
    skin="#c98f68",
    hair="curly",
    hair_color="#3f302e",
    hat=faces.cap(park.LILAC),
    top=park.ICING,
    stripes=park.BERRY,
    bow_tie=park.PLUM,
    trousers=park.PLUM,
)

# The arm on the viewer's left, then the one on the right.
ARMS_DOWN, ARMS_UP, ARMS_OUT = ("down", "down"), ("up", "up"), ("out", "out")
LEFT_UP, RIGHT_UP = ("up", "down"), ("down", "up")

_FUR = park.LILAC
# Zedozizu's elbow and hand, and the same arm as the cast's angles.
_ARM_POINTS = {
    "down": ((80, -100), (86, -52)),
    "out": ((90, -120), (134, -118)),
    "up": ((128, -134), (128, -226)),
}
_ARM_ANGLES = {"down": (16, 6), "out": (88, 90), "up": (116, 138)}


def _features(mood):
    eye = d.join(
        d.ellipse(34, 4, 12, 16, park.PLUM), d.circle(30, -2, 5, d.WHITE), d.circle(38, 10, 2.5, d.WHITE)
    )
    if mood == "sad":
        return d.mirrored(
            eye, d.line(22, -26, 48, -17, park.PLUM, 4), d.drop(44, 32, 11, park.SKY)
        ) + d.curve("M-13 42Q0 28 13 42", park.PLUM, 5)
    mouth = d.path("M-17 26Q0 31 17 26Q15 52 0 52T-17 26Z", "#a8476a")
    return d.join(
        d.mirrored(d.curve("M21 8Q34-12 47 8", park.PLUM, 6) if mood == "laugh" else eye),
        mouth,
        d.clip(mouth, d.circle(0, 54, 13, park.ROSE)),
    )


def face(mood="happy", lit=False):
    """Zedozizu's head, about 100 to each side of the origin. The feelers droop when he is sad."""
    stalk, tip = (
        ("M30-70Q60-150 104-96", (108, -86)) if mood == "sad" else ("M28-70Q26-128 62-138", (70, -140))
    )
    return d.join(
        d.mirrored(
            d.curve(stalk, park.PLUM, 7),
            lit and d.glow(*tip, 60),
            d.circle(*tip, 18, d.ball("#d9d2e4" if mood == "sad" else park.BUTTER)),
        ),
        d.ellipse(0, 0, 102, 86, d.ball(_FUR, 0.14)),
        d.path("M0-30C-30-66-84-44-84 10C-84 56-44 74 0 74S84 56 84 10C84-44 30-66 0-30Z", "#fff3e4"),
        d.sparkle(0, -58, 15, park.BUTTER),
        d.mirrored(d.ellipse(58, 32, 15, 10, park.ROSE)),
        _features(mood),
    )


def zedozizu(mood="happy", arms=ARMS_DOWN, lit=False):
    """Standing on the origin, about 370 high, with a lantern for a tummy."""

    def arm(held):
        elbow, hand = _ARM_POINTS[held]
        sleeve = d.curve(f"M54-122Q{elbow[0]} {elbow[1]} {hand[0]} {hand[1]}", d.darker(_FUR, 0.14), 28)
        return sleeve + d.circle(*hand, 22, d.ball(park.MINT, 0.1))

    wing = d.put(84, -96, d.ellipse(0, 0, 44, 26, "#dff6ff", stroke=d.WHITE, sw=4, opacity=0.85), rotate=22)
    return d.join(
        lit and d.glow(0, -90, 230),
        d.mirrored(wing, d.ellipse(36, -10, 30, 16, d.shaded(park.PLUM, 0.2))),
        d.ellipse(0, -84, 72, 74, d.ball(_FUR, 0.14)),
        d.ellipse(0, -68, 46, 44, d.ball("#ffe680" if lit else "#efe6d8", 0.1)),
        d.star(0, -66, 24, d.WHITE if lit else "#d5c8dc"),
        d.put(0, -212, face(mood, lit)),
        d.group(arm(arms[0]), flip=True),
        arm(arms[1]),
        d.mirrored(d.polygon([(0, -122), (30, -138), (30, -106)], park.MINT, 6)),
        d.circle(0, -122, 8, "#58bfa4"),
    )


def pose_like(arms):
    """The pose in which a person holds their arms as Zedozizu does."""
    return cast.Pose(*(_ARM_ANGLES[held] for held in arms))


def stand(person, x, y, pose="stand", mood="smile", size=0.66, holding="", flip=False):
    return d.put(x, y, cast.figure(person, pose, mood, holding), scale=size, flip=flip)


def greets(scene, name, figure, who=None, **when):
    """Draws someone who hops when tapped."""
    thing = scene.thing(name, figure, shared=False, who=who, **when)
    scene.react(name, thing, {thing: motion.hop()}, "pop.mp3", **when)


def vudov_waits_for(scene, fact, x, y, pose="think", mood="thinking", flip=False):
    """Vudov puzzles over the place until the fact is true, and cheers from then on."""
    greets(scene, "vudov", stand(VUDOV, x, y, pose, mood, flip=flip), until=fact)
    greets(scene, "glad", stand(VUDOV, x, y, "cheer", "laugh"), after=fact)
