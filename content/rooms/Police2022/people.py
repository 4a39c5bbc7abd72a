"""The police, the witness, the thief and the dog, and the parts that a photofit is made of."""

from content.rooms.Police2022.fittings import NAVY, TYRE, UNIFORM
from content.shared import cast, faces
from content.shared import draw as d

SKIN = "#ffdcc0"

HATS = [
    d.path("M-84 22C-84-70 84-70 84 22Z", d.shaded(d.RED))
    + d.rect(-90, 8, 180, 28, d.CREAM, 12)
    + d.circle(0, -46, 13, d.CREAM),
    d.path("M-82 30C-82-62 82-62 82 30Z", d.shaded(d.GREEN))
    + d.path("M0 14H118Q128 36 96 36H-82V26Z", "#4c8f58"),
    d.path("M-72 26C-76-80 76-80 72 26Z", d.shaded("#5a5470"))
    + d.rect(-73, 2, 146, 18, d.PURPLE)
    + d.rect(-108, 18, 216, 18, "#5a5470", 9),
    d.path("M-62 22L-50-44Q0-24 50-44L62 22Z", d.shaded("#d9a866"))
    + d.path("M-122-2Q0 46 122-2Q112 42 0 42T-122-2Z", "#b9854c"),
]
_PUPILS = d.mirrored(d.ellipse(40, 0, 9, 12, "#43303a"), d.circle(37, -4, 3.5, d.WHITE))
EYES = [
    d.mirrored(d.circle(40, 0, 29, "#e4f4fa", stroke="#8a5c44", sw=6))
    + d.line(-11, -4, 11, -4, "#8a5c44", 6)
    + _PUPILS,
    d.mirrored(d.star(42, 0, 38, d.PINK, inner=0.62), d.circle(42, 2, 19, d.WHITE)) + _PUPILS,
    _PUPILS + d.line(-92, -34, 92, 6, TYRE, 6) + d.ellipse(40, 2, 28, 25, TYRE),
    d.path("M-98-22Q-40-36 0-20Q40-36 98-22V16Q44 40 0 16Q-44 40-98 16Z", TYRE)
    + d.mirrored(d.ellipse(40, 0, 21, 16, d.WHITE))
    + _PUPILS,
]
MOUTHS = [
    d.curve("M-34-8Q0 14 34-8", "#8a4a44", 6) + d.rect(-14, 2, 28, 22, d.WHITE, 4, stroke="#8a4a44", sw=3),
    d.mirrored(d.path("M0-16C24-34 44 0 62-12Q72-20 66-32C92-18 76 14 46 12Q18 10 0-2Z", "#4a3430"))
    + d.curve("M-14 18Q0 26 14 18", "#8a4a44", 5),
    d.path("M-66-26Q0 0 66-26Q64 42 0 48Q-64 42-66-26Z", "#d9803c")
    + d.curve("M-18 4Q0 18 18 4", "#8a4a44", 6),
    d.path("M-36 0Q-16-26 0-12Q16-26 36 0Q0 36-36 0Z", d.RED) + d.line(-28, 0, 28, 0, "#a83c44", 3),
]
FEATURES = [HATS, EYES, MOUTHS]
# Which of each the thief wears.
THIEF_FEATURES = [2, 3, 1]


def _thief_looks():
    hat, eyes, mouth = (options[index] for options, index in zip(FEATURES, THIEF_FEATURES))
    return d.put(0, -84, hat, scale=1.1) + d.put(0, 12, eyes) + d.put(0, 58, mouth, scale=0.8)


THIEF = cast.Person(
    hat=_thief_looks(), hair_color="#4a3430", top="#f4f0ea", stripes=TYRE, trousers=TYRE, scarf=d.PURPLE
)
SERGEANT = cast.POLICE_OFFICER.dressed(build=cast.STOUT, skin="#fbd2b2", hair_color="#c9763c", moustache=True)
GUARD = cast.POLICE_OFFICER.dressed(hair="bob", hair_color="#3f302e", skin="#c98f68")
SHERIFF = cast.POLICE_OFFICER.dressed(
    build=cast.STOUT,
    skin="#f3c6a0",
    hair_color="#d8d4dc",
    moustache=True,
    coat=NAVY,
    hat=faces.police_cap(NAVY),
    badge=d.star(0, 0, 19, d.GOLD),
)
CHEMIST = cast.Person(hair="curly", hair_color="#b0563c", glasses=True, coat="#fbfcff", top=d.TEAL)
CHIEF_VUDOV = cast.VUDOV.dressed(
    hat=faces.police_cap(NAVY),
    top=UNIFORM,
    stripes=None,
    dungarees=False,
    trousers=NAVY,
    tie=NAVY,
    badge=d.star(0, 0, 14, d.GOLD),
)


def stand(x, y, person, pose="stand", mood="smile", scale=0.7, flip=False, holding=""):
    return d.put(x, y, cast.figure(person, pose, mood, holding), scale=scale, flip=flip)


_TAN, _SADDLE = "#dba464", "#5a463e"


def dog_head(asleep=False):
    """Of radius 60."""
    eye = (
        d.curve("M14-6q10 10 20 0", "#43303a", 4)
        if asleep
        else d.circle(24, -8, 7, "#43303a") + d.circle(22, -11, 2.5, d.WHITE)
    )
    return d.join(
        d.mirrored(
            d.polygon([(14, -44), (50, -96), (58, -22)], _SADDLE, 10),
            d.polygon([(28, -44), (47, -74), (50, -32)], "#e9b0a0", 5),
        ),
        d.ellipse(0, 0, 60, 54, d.ball(_TAN, 0.12)),
        not asleep and d.rect(-10, 34, 20, 28, d.PINK, 10),
        d.ellipse(0, 22, 30, 22, _SADDLE),
        d.ellipse(0, 12, 12, 8, "#2f2830"),
        d.curve("M-14 30Q0 38 14 30", "#2f2830", 3),
        d.mirrored(eye),
    )


def dog(asleep=False):
    """Sitting or lying on the origin."""
    if asleep:
        return d.join(
            d.curve("M110-24Q150-20 138 0", _SADDLE, 20),
            d.ellipse(30, -40, 98, 44, d.shaded(_TAN)),
            d.path("M-24-76Q40-98 104-66Q90-26 30-28Q-14-36-24-76Z", UNIFORM),
            d.star(42, -58, 15, d.GOLD),
            (d.ellipse(x, -8, 30, 13, _TAN, stroke=d.darker(_TAN), sw=2) for x in (-104, -26)),
            d.put(-64, -50, dog_head(True), rotate=-8, scale=0.9),
        )
    return d.join(
        d.contact_shadow(0, 0, 90),
        d.curve("M50-24Q108-30 98-92", _SADDLE, 20),
        d.mirrored(d.ellipse(44, -30, 28, 32, d.darker(_TAN, 0.1))),
        d.rect(-46, -140, 92, 132, d.shaded(_TAN), 40),
        d.mirrored(d.rect(6, -80, 30, 80, _TAN, 14, stroke=d.darker(_TAN), sw=2)),
        d.rect(-48, -128, 96, 58, d.shaded(UNIFORM), 18),
        d.star(0, -92, 15, d.GOLD),
        d.put(0, -168, dog_head()),
    )
