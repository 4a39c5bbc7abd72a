"""Heads: expressions, hair and hats. All are drawn for a head of radius 100 round the origin."""

from content.shared import draw as d

_EYE = "#43302e"
_MOUTH = "#a8434a"
_FACE = "M-100 4C-100-62-58-92 0-92S100-62 100 4C100 62 58 90 0 90S-100 62-100 4Z"


def _open_eye(x, look=(0, 0), size=1):
    return d.put(
        x + look[0],
        14 + look[1],
        d.ellipse(0, 0, 10.5, 14, _EYE),
        d.circle(-3, -5, 4.2, d.WHITE),
        d.circle(4, 5, 1.8, d.WHITE, opacity=0.7),
        scale=size,
    )


def _open_mouth(data, tongue_y):
    outline = d.path(data, _MOUTH)
    return outline + d.clip(outline, d.ellipse(0, tongue_y, 16, 11, "#f58a8a"))


def _pair(eye, **options):
    return eye(-40, **options) + eye(40, **options)


def _shut_eye(x, bend=-18):
    return d.curve(f"M{x - 13} 18q13 {bend} 26 0", _EYE, 6)


_SMILE = d.curve("M-17 48Q0 64 17 48", _MOUTH, 5.5)
_LAUGH = _open_mouth("M-23 44Q0 48 23 44C23 80-23 80-23 44Z", 70)
_FROWN = d.curve("M-13 59Q0 47 13 59", _MOUTH, 5.5)
_SWEAT = d.drop(84, -18, 15, "#9fd8f5")

# Mood: (eyes, mouth, lift of the brows, their slant, anything more)
MOODS = {
    "smile": (_pair(_open_eye), _SMILE, 0, 0, ""),
    "happy": (_pair(_open_eye), _LAUGH, 3, 0, ""),
    "laugh": (_pair(_shut_eye), _LAUGH, 3, 6, ""),
    "wink": (_open_eye(-40) + _shut_eye(40), _LAUGH, 2, 0, ""),
    "surprised": (
        _pair(_open_eye, size=1.2),
        _open_mouth("M-12 59a12 15 0 1 0 24 0a12 15 0 1 0-24 0", 76),
        8,
        8,
        "",
    ),
    "thinking": (_pair(_open_eye, look=(5, -4)), d.curve("M-8 56Q3 51 14 53", _MOUTH, 5.5), 3, 10, ""),
    "worried": (_pair(_open_eye), d.curve("M-18 57q6-8 12 0t12 0t12 0", _MOUTH, 5), 2, 20, _SWEAT),
    "sad": (_pair(_open_eye, look=(0, 3)), _FROWN, 0, 22, d.drop(-50, 42, 10, "#9fd8f5")),
    "determined": (_pair(_open_eye), _LAUGH, -2, -12, ""),
    "cross": (_pair(_open_eye, size=0.9), _FROWN, -6, -24, ""),
    "sleepy": (
        _pair(_shut_eye, bend=4),
        _open_mouth("M-14 60a14 17 0 1 0 28 0a14 17 0 1 0-28 0", 76),
        0,
        14,
        "",
    ),
    "asleep": (_pair(_shut_eye, bend=14), d.ellipse(0, 56, 7, 6, _MOUTH), -3, 6, ""),
}

# Hair: (behind the head, over it)
HAIR = {
    "tousled": (
        "M-104 20C-126-70-66-112 0-112S126-70 104 20Z",
        "M-101 12C-118-70-62-110 0-110S118-70 101 12C92-2 86-18 82-36C70-34 56-42 48-56"
        "C38-40 14-34-6-36C0-42 2-50 2-56C-16-38-52-30-80-36C-86-16-92 0-101 12Z",
    ),
    "parted": (
        "M-104 20C-122-66-66-106 0-106S122-66 104 20Z",
        "M-101 10C-114-50-90-84-58-92C-30-126 60-122 88-80C110-58 108-20 101 10C90-4 84-24 82-48"
        "C40-40-16-48-46-70C-56-58-68-50-82-46C-84-22-90-4-101 10Z",
    ),
    "short": (
        "M-103 10C-116-66-62-104 0-104S116-66 103 10Z",
        "M-101 8C-112-66-60-103 0-103S112-66 101 8C92-6 86-24 82-44Q0-66-82-44C-86-24-92-6-101 8Z",
    ),
    "bob": (
        "M-96 92C-150 60-130-114 0-114S150 60 96 92Q0 104-96 92Z",
        "M-104 30C-120-66-62-110 0-110S120-66 104 30C88 10 82-14 80-38Q0-52-80-38C-82-14-88 10-104 30Z",
    ),
    "long": (
        "M-104 160C-156 130-120 70-122 0C-122-80-64-114 0-114S122-80 122 0C120 70 156 130 104 160Z",
        "M-104 30C-120-66-62-110 0-110S120-66 104 30C90-16 40-26 12-68C-14-28-88-20-104 30Z",
    ),
    "bun": (
        "M-104 20C-122-60-80-100-40-106C-60-176 60-176 40-106C80-100 122-60 104 20Z",
        "M-102 14C-116-66-62-108 0-108S116-66 102 14C84-26 30-32 0-68C-30-32-84-26-102 14Z",
    ),
    "curly": (
        "M-98 44A36 36 0 0 1-118-18A40 40 0 0 1-86-86A44 44 0 0 1-22-116A44 44 0 0 1 50-108"
        "A42 42 0 0 1 108-56A40 40 0 0 1 120 4A30 30 0 0 1 98 44Z",
        "M-102 4C-112-70-60-104 0-104S112-70 102 4A30 30 0 0 1 76-40A30 30 0 0 1 28-54"
        "A32 32 0 0 1-28-54A30 30 0 0 1-76-40A30 30 0 0 1-102 4Z",
    ),
}
_COWLICK = "M-6-104C-20-126-8-146 18-150C8-138 8-128 12-118C20-130 34-134 48-128C34-124 28-114 26-102Z"

GLASSES = d.mirrored(
    d.circle(42, 14, 29, d.WHITE, opacity=0.22),
    d.circle(42, 14, 29, None, stroke="#7a5238", sw=5),
    d.curve("M0 7Q8 7 13 11M71 9L96 2", "#7a5238", 5),
)


def back_hair(person):
    return d.path(HAIR[person.hair][0], d.darker(person.hair_color, 0.16))


def _hair(person):
    cowlick = (
        person.hair == "tousled" and not person.hat and d.path(_COWLICK, d.lighter(person.hair_color, 0.1))
    )
    return d.join(
        cowlick,
        d.path(HAIR[person.hair][1], d.shaded(person.hair_color, 0.1)),
        d.curve("M-66-70Q-52-86-30-92", d.lighter(person.hair_color, 0.32), 7, opacity=0.7),
    )


def face(person, mood):
    """Everything of the head but the hair behind it."""
    eyes, mouth, lift, slant, more = MOODS[mood]
    skin, shade = person.skin, d.mix(person.skin, "#d9705c", 0.3)
    outline = d.path(
        _FACE, d.radial(d.lighter(skin, 0.2), (skin, 1, 0.7), d.mix(skin, shade), cy=0.45, r=0.6)
    )
    brow = d.put(
        41,
        -14 - lift - 10 * person.glasses,
        d.curve("M-11 1Q0-5 11 1", d.darker(person.hair_color, 0.2), 5.5),
        rotate=slant,
    )
    moustache = d.mirrored(d.path("M0 40C12 28 30 36 38 44Q46 48 52 42C50 64 14 66 0 50Z", person.hair_color))
    return d.join(
        d.mirrored(d.circle(98, 22, 18, skin), d.circle(101, 22, 9, shade)),
        outline,
        d.clip(outline, d.put(0, 7, d.path(HAIR[person.hair][1], shade, opacity=0.55))),
        d.mirrored(
            d.ellipse(64, 46, 22, 16, d.radial(("#ff7f7f", 0.6), ("#ff7f7f", 0.4, 0.6), ("#ff7f7f", 0)))
        ),
        eyes,
        d.put(0, 11 * person.moustache, mouth, scale=(0.85 if person.moustache else 1, 1)),
        person.moustache and moustache,
        d.ellipse(0, 32, 12, 10, shade) if person.moustache else d.ellipse(0, 33, 6, 4.5, shade),
        _hair(person),
        d.mirrored(brow),
        person.glasses and GLASSES,
        person.hat,
        more,
    )


# Hats, for `Person.hat`.


def _dome(color, top=-138):
    return d.path(
        f"M-108-48C-112{top + 30}-60{top} 0{top}S112{top + 30} 108-48Q0-72-108-48Z", d.ball(color, 0.14)
    )


def _visor(color):
    return d.path("M-104-52Q0-84 104-52Q70-26 0-30Q-70-26-104-52Z", d.shaded(color))


def deerstalker(color="#c79a62"):
    check = d.pattern(
        30, 30, d.curve("M0 15H30M15 0V30", d.darker(color, 0.3), 4, opacity=0.45, cap="butt"), angle=45
    )
    return d.join(
        _dome(color),
        d.clip(_dome(color), d.rect(-120, -150, 240, 120, check)),
        d.mirrored(
            d.path("M108-48C124-80 96-124 50-134C78-108 84-84 80-56Z", d.darker(color, 0.16)),
            d.ellipse(15, -143, 16, 9, d.darker(color, 0.35)),
        ),
        _visor(d.darker(color, 0.22)),
    )


def police_cap(color="#44598f"):
    return d.join(
        d.path("M-98-62L-124-108Q-70-150 0-152Q70-150 124-108L98-62Z", d.shaded(color)),
        d.path("M-104-48V-76Q0-100 104-76V-48Z", d.darker(color, 0.3)),
        _visor("#2f3350"),
        d.curve("M-96-58Q0-84 96-58", d.GOLD, 5),
        d.star(0, -112, 21, d.ball(d.GOLD)),
    )


def fire_helmet(color=d.RED):
    return d.join(
        _dome(color, -146),
        d.rect(-14, -156, 28, 70, d.darker(color, 0.12), 12),
        d.path(
            "M-134-34Q-120-76 0-78Q120-76 134-34Q120-24 100-38Q0-60-100-38Q-120-24-134-34Z",
            d.shaded(d.darker(color, 0.14)),
        ),
        d.path("M-28-128Q0-140 28-128V-100Q22-80 0-72Q-22-80-28-100Z", d.shaded(d.GOLD)),
        d.flame(0, -106, 18, color),
    )


def nightcap(color=d.BLUE):
    cone = d.path(
        "M-104-54C-100-140-10-176 70-150C120-132 146-84 148-30C130-60 116-76 100-80L104-54Z", d.shaded(color)
    )
    return d.join(
        cone,
        d.clip(cone, d.rect(-120, -180, 280, 160, d.pattern(46, 46, d.star(23, 23, 9, d.CREAM), angle=20))),
        d.curve("M-98-50Q0-86 98-50", d.CREAM, 28),
        d.circle(148, -22, 21, d.ball(d.CREAM, 0.1)),
    )


def cap(color=d.RED):
    return d.circle(0, -134, 9, d.darker(color)) + _dome(color, -132) + _visor(d.darker(color, 0.2))


def brimmed_hat(color="#e8c98a", band=d.RED):
    """A straw hat, or in a dark colour a gentleman's."""
    return d.join(
        d.ellipse(0, -62, 152, 28, d.shaded(d.darker(color, 0.08))),
        d.path("M-88-68C-92-130-60-148 0-148S92-130 88-68Q0-48-88-68Z", d.rounded(color, 0.12)),
        d.path("M-88-68L-87-92Q0-74 87-92L88-68Q0-48-88-68Z", band),
    )


def hair_bow(color=d.RED):
    wings = d.mirrored(d.polygon([(0, 0), (44, -26), (44, 26)], d.shaded(color), 12))
    return d.put(60, -88, wings, d.circle(0, 0, 11, d.darker(color, 0.12)), rotate=28)
