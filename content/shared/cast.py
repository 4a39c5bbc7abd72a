"""Vudov, his Uncle and the people they meet. A figure stands on the origin: place it with `draw.put`.

    sleuth = VUDOV.dressed(hat=faces.deerstalker(), coat="#c79a62")
    put(375, 1100, figure(sleuth, "hold", "wink", holding=magnifier))

A child is about 380 units tall and a grown-up about 550. Moods, hair and hats are in `faces`.
"""

from dataclasses import dataclass, replace

from content.shared import draw as d
from content.shared import faces


@dataclass(frozen=True)
class Build:
    """Proportions: heights above the ground, half widths and limb thicknesses."""

    head_radius: float
    shoulder: float
    hip: float
    chest: float
    waist: float
    arm: float
    leg: float


CHILD = Build(head_radius=78, shoulder=206, hip=92, chest=43, waist=51, arm=26, leg=32)
SLIM = Build(head_radius=80, shoulder=372, hip=186, chest=54, waist=60, arm=31, leg=42)
STOUT = Build(head_radius=84, shoulder=376, hip=168, chest=66, waist=92, arm=38, leg=54)


@dataclass(frozen=True)
class Person:
    """What someone looks like. Garments are colours; those that are None are not worn."""

    build: Build = SLIM
    skin: str = "#ffdcc0"
    hair: str = "short"
    hair_color: str = "#5f4438"
    glasses: bool = False
    moustache: bool = False
    hat: str = ""
    top: str = d.BLUE
    stripes: str | None = None
    trousers: str = "#6b6f8f"
    shorts: bool = False
    dungarees: bool = False
    skirt: str | None = None
    cardigan: str | None = None
    coat: str | None = None
    bands: str | None = None
    tie: str | None = None
    bow_tie: str | None = None
    scarf: str | None = None
    badge: str = ""
    shoes: str = "#6e4a3a"

    def dressed(self, **changes):
        return replace(self, **changes)


VUDOV = Person(
    CHILD,
    hair="tousled",
    hair_color="#9a5c38",
    top="#ffd45e",
    stripes="#fff6e0",
    trousers="#5b93d6",
    shorts=True,
    dungarees=True,
    shoes=d.RED,
)
UNCLE = Person(
    STOUT,
    skin="#fbd2b2",
    hair="parted",
    hair_color="#75584c",
    glasses=True,
    moustache=True,
    top=d.CREAM,
    cardigan="#6aa88a",
    bow_tie=d.RED,
    trousers="#8a6c5c",
    shoes="#573c34",
)
MARY = Person(
    hair="long", hair_color="#e9b45c", hat=faces.hair_bow(), top="#f6a3b0", skirt="#ee8a9e", shoes=d.RED
)
POLICE_OFFICER = Person(
    skin="#e9b58e",
    hat=faces.police_cap(),
    top="#a9cdf0",
    tie="#36466f",
    trousers="#44598f",
    badge=d.star(0, 0, 12, d.GOLD),
    shoes="#2f3350",
)
FIREFIGHTER = Person(
    skin="#c98f68",
    hair_color="#3f302e",
    hat=faces.fire_helmet(),
    coat="#ee8f45",
    bands="#fff0a0",
    top="#4b4a62",
    trousers="#4b4a62",
    shoes="#35303f",
)
DETECTIVE = Person(
    hat=faces.deerstalker("#9a8f7c"), coat="#a89a82", top=d.CREAM, tie="#8a4a52", trousers="#5d5668"
)
GRANNY = Person(
    STOUT, hair="bun", hair_color="#cfc8d2", glasses=True, top=d.CREAM, cardigan=d.PURPLE, skirt="#8a7aa8"
)


@dataclass(frozen=True)
class Pose:
    """Each limb is (upper, lower) in degrees outwards from hanging down; left and right are the viewer's."""

    left_arm: tuple = (20, 8)
    right_arm: tuple = (20, 8)
    left_leg: tuple = (2, 0)
    right_leg: tuple = (2, 0)
    tilt: float = 0
    seated: bool = False


POSES = {
    "stand": Pose(),
    "wave": Pose(right_arm=(95, 150), tilt=-5),
    "cheer": Pose((112, 145), (112, 145)),
    "jump": Pose((112, 140), (112, 140), (30, -25), (22, 40), tilt=5),
    "point": Pose((48, -42), (88, 100), tilt=-4),
    "hold": Pose(right_arm=(45, 125), tilt=-3),
    "carry": Pose((22, -62), (22, -62)),
    "think": Pose((16, -80), (8, -152), tilt=7),
    "hips": Pose((48, -42), (48, -42), (7, 4), (7, 4)),
    "shrug": Pose((35, 110), (35, 110), tilt=6),
    "salute": Pose(right_arm=(115, 195)),
    "walk": Pose((35, -20), (35, 70), (20, 32), (12, 2), tilt=3),
    "sit": Pose((16, -30), (16, -30), (10, 0), (10, 0), seated=True),
}

_SEATED_THIGH = 0.35


def _joints(start, angles, lengths):
    points = [start]
    for angle, length in zip(angles, lengths):
        points.append(d.polar(*points[-1], length, 180 - angle))
    return points


def _limb(points, color, thickness, **style):
    """A stroke from the first point to the last that bends softly at the joint between them."""
    start, joint, end = (f"{x:.1f} {y:.1f}" for x, y in (points[0], points[1], points[-1]))
    return d.curve(f"M{start}C{joint} {joint} {end}", color, thickness, **style)


def _leg(person, angles, seated):
    """The right leg; the left one is its mirror image."""
    build = person.build
    half = (build.hip - 14) / 2
    hip, knee, ankle = _joints(
        (build.waist * 0.44, -build.hip - 8), angles, (half * (_SEATED_THIGH if seated else 1) + 8, half)
    )
    bare = person.shorts or person.skirt
    width = build.leg * 0.62
    shoe = d.path(
        f"M{-width} 10C{-width} -18 {width * 1.3} -20 {width * 1.4} 10Z", d.shaded(person.shoes, 0.2)
    )
    sole = d.rect(-width - 1, 7, width * 2.4 + 2, 8, d.lighter(person.shoes, 0.7 if bare else 0.15), 4)
    cloth = _limb(
        [hip, knee] if bare else [hip, knee, ankle],
        person.trousers,
        build.leg * (1.3 if bare else 1),
        cap="butt",
    )
    return d.join(
        bare and _limb([hip, knee, ankle], person.skin, build.leg * 0.72, cap="butt"),
        not person.skirt and cloth,
        d.put(*ankle, shoe, sole, rotate=-angles[1] * 0.6),
    )


def _arm(person, angles, holding=""):
    """The right arm; the left one is its mirror image."""
    build = person.build
    half = (build.shoulder - build.hip) * 0.29 + 11
    shoulder, elbow, wrist = _joints(
        (build.chest - 8, -build.shoulder + build.arm * 0.85), angles, (half, half)
    )
    sleeve = person.coat or person.cardigan or person.top
    hand = d.polar(*wrist, build.arm * 0.42, 180 - angles[1])
    return d.join(
        _limb([shoulder, elbow, wrist], d.darker(sleeve, 0.14), build.arm + 2),
        _limb([shoulder, elbow, wrist], sleeve, build.arm - 1),
        d.put(*hand, holding),
        d.circle(*hand, build.arm * 0.55, d.ball(person.skin, 0.08)),
    )


def _trunk(build, hem, flare, fill, ease=0):
    """A garment from the shoulders down to the height `hem`, where it is `flare` wider than the waist."""
    top, chest, waist = -build.shoulder, build.chest + ease, build.waist + ease
    belly = -build.hip - (build.shoulder - build.hip) * 0.4
    side = waist * 0.94 + flare
    return d.path(
        f"M0 {top}Q{chest} {top} {chest + 4} {top + 34}Q{waist + 8} {belly} {side} {-hem}"
        f"Q0 {-hem + 20} {-side} {-hem}Q{-waist - 8} {belly} {-chest - 4} {top + 34}"
        f"Q{-chest} {top} 0 {top}Z",
        fill,
    )


def _dungarees(person):
    build, color = person.build, person.trousers
    bib, half = -build.shoulder * 0.78, build.chest * 0.7
    return d.join(
        d.rect(-100, -build.hip - 30, 200, 60, color),
        d.rect(-half, bib, 2 * half, 60, color, 8),
        d.mirrored(
            d.line(half - 7, bib + 4, half, -build.shoulder, color, 11),
            d.circle(half - 8, bib + 9, 4.5, d.GOLD),
        ),
        d.rect(-14, bib + 20, 28, 22, d.darker(color, 0.14), (2, 2, 11, 11)),
    )


def _outer(person):
    """A cardigan or a coat, open at the neck."""
    build, color = person.build, person.coat or person.cardigan
    top, length = -build.shoulder, build.shoulder - build.hip
    hem = build.hip * (0.66 if person.coat else 0.96)
    cloth = _trunk(build, hem, 12 if person.coat else 0, d.rounded(color, 0.1), ease=2)
    neck, opening = build.chest * 0.5, top + length * 0.42
    seam = d.darker(color, 0.22)
    pocket = d.rect(
        build.waist * 0.36,
        -hem - length * 0.24,
        build.waist * 0.4,
        length * 0.15,
        d.darker(color, 0.1),
        (2, 2, 7, 7),
    )
    bands = person.bands and [
        d.rect(-150, y, 300, length * 0.08, person.bands) for y in (opening + 8, -hem - 18)
    ]
    return cloth + d.clip(
        cloth,
        d.mirrored(pocket),
        bands,
        d.polygon([(-neck, top), (neck, top), (0, opening)], person.top),
        d.curve(f"M{-neck} {top}L0 {opening}L{neck} {top}", seam, 13 if person.coat else 7),
        d.line(0, opening, 0, 0, seam, 3),
        d.repeat(d.circle(9, opening + 14, 4.5, d.GOLD), 3, dy=length * 0.17),
    )


def _neckwear(person):
    bow = person.bow_tie and d.mirrored(
        d.polygon([(-4, 24), (28, 8), (28, 40)], person.bow_tie, 7),
        d.circle(0, 24, 7, d.darker(person.bow_tie, 0.15)),
    )
    tie = person.tie and d.polygon(
        [(-9, 12), (9, 12), (5, 26), (12, 66), (0, 80), (-12, 66), (-5, 26)], person.tie, 3
    )
    scarf = person.scarf and (
        d.rect(8, 14, 24, 62, d.darker(person.scarf, 0.12), 7) + d.curve("M-36 6Q0 28 36 6", person.scarf, 24)
    )
    collar = not person.dungarees and d.mirrored(
        d.polygon([(0, 12), (30, -2), (22, 28)], d.lighter(person.top, 0.6), 5)
    )
    return d.put(
        0, -person.build.shoulder, collar, tie, bow, scarf, d.put(person.build.chest * 0.58, 58, person.badge)
    )


def _torso(person):
    build = person.build
    shirt = _trunk(build, build.hip - 6, 0, d.rounded(person.top, 0.1))
    stripes = person.stripes and d.repeat(
        d.rect(-120, -build.shoulder + 14, 240, 9, person.stripes), 10, dy=21
    )
    belt = not (person.dungarees or person.skirt) and d.rect(-120, -build.hip - 14, 240, 50, person.trousers)
    waist, hem, half = -build.hip - 56, -build.hip * 0.42, build.waist
    skirt = person.skirt and d.join(
        d.path(
            f"M{-half} {waist}H{half}Q{half + 30} {hem - 80} {half + 40} {hem}"
            f"Q0 {hem + 30} {-half - 40} {hem}Q{-half - 30} {hem - 80} {-half} {waist}Z",
            d.rounded(person.skirt, 0.12),
        ),
        d.curve(f"M{-half - 34} {hem - 12}Q0 {hem + 16} {half + 34} {hem - 12}", d.CREAM, 6, dash=(1, 13)),
        d.line(-half + 2, waist, half - 2, waist, d.CREAM, 12),
    )
    return d.join(
        shirt,
        d.clip(shirt, stripes, belt, person.dungarees and _dungarees(person)),
        skirt,
        (person.coat or person.cardigan) and _outer(person),
        _neckwear(person),
    )


def head(person, mood="smile"):
    """The head alone, of radius 100 round the origin: for a pillow, a window or a photograph."""
    return faces.back_hair(person) + faces.face(person, mood)


def figure(person, pose="stand", mood="smile", holding="", shadow=True):
    """A whole person. `pose` is a `Pose` or one of `POSES`; `holding` is drawn round the right hand.

    A seated figure has its seat, not its feet, at the origin.
    """
    pose = POSES[pose] if isinstance(pose, str) else pose
    build = person.build

    def on_neck(shapes):
        return d.put(
            0, -build.shoulder, d.put(0, -82, shapes), scale=build.head_radius / 100, rotate=pose.tilt
        )

    body = d.join(
        on_neck(faces.back_hair(person)),
        d.group(_leg(person, pose.left_leg, pose.seated), flip=True),
        _leg(person, pose.right_leg, pose.seated),
        _torso(person),
        d.group(_arm(person, pose.left_arm), flip=True),
        on_neck(faces.face(person, mood)),
        _arm(person, pose.right_arm, holding),
    )
    if pose.seated:
        return d.put(0, build.hip - 14, body)
    return d.join(shadow and d.contact_shadow(0, 0, build.waist * 1.5 + 20), body)


def portrait(person, mood="smile", radius=70, background="#ffe9c4"):
    """Head and shoulders in a disc round the origin."""
    build = person.build
    bust = d.put(0, build.shoulder + build.head_radius * 0.78, figure(person, mood=mood, shadow=False))
    disc = d.circle(0, 0, radius, background)
    return disc + d.clip(disc, d.group(bust, scale=radius * 0.66 / build.head_radius))


def thought(x, y, wish, towards, r=56):
    """A thought round (x, y) whose trail leads `towards` an angle."""
    trail = (d.circle(*d.polar(0, 0, r + gap, towards), size, d.WHITE) for gap, size in ((16, 10), (36, 6)))
    return d.put(
        x,
        y,
        d.drop_shadow(
            d.around(d.circle(0, -r * 0.62, r * 0.44, d.WHITE), 9),
            d.circle(0, 0, r * 0.8, d.WHITE),
            trail,
            dy=3,
            blur=3,
        ),
        wish,
    )
