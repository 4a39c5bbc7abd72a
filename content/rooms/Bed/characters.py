"""Grown-up Vudov through his morning, Mr. Quilt, the cat and the sheep."""

from content.shared import cast, faces, props
from content.shared import draw as d

FLANNEL = "#8db5e8"
CAT = "#a9a6b8"
PATCH_COLORS = ("#fde9c8", "#f9cf7e", "#bfe0d2", "#fbd9cf", "#c9d3f2")
WHITE_WOOL, BLACK_WOOL, PINK_WOOL = "#fffdf6", "#4d4660", "#f79fb4"

_LINE = "#6b4540"
_NIGHTCAP = faces.nightcap("#6f79c9")
_STUBBLE = d.join(
    d.path("M-88 44Q-60 66-34 44Q0 30 34 44Q60 66 88 44C74 78 40 90 0 90S-74 78-88 44Z", _LINE, opacity=0.13),
    d.mirrored(
        d.line(x, y, x + 1.5, y + 5, _LINE, 2.6, opacity=0.75)
        for x, y in ((8, 79), (22, 76), (30, 62), (37, 74), (46, 61), (52, 70), (63, 62), (74, 54), (24, 42))
    ),
)
_LATHER = d.join(
    d.mirrored(
        d.circle(x, y, r, d.ball(d.WHITE, 0.07))
        for x, y, r in ((82, 50, 19), (62, 66, 25), (34, 80, 27), (0, 90, 28), (22, 48, 16))
    ),
    d.ellipse(0, 62, 10, 6, "#a8434a"),
)

# He wears pink slippers from getting up until he is dressed. A drawing of them, on his feet or not, names
# them, so that they are in one place at a time.
SLIPPERS = "the pink slippers"
SHAVED = cast.VUDOV.dressed(
    build=cast.SLIM,
    dungarees=False,
    shorts=False,
    top=FLANNEL,
    stripes="#e9f2ff",
    trousers=FLANNEL,
    shoes=d.PINK,
)
STUBBLY = SHAVED.dressed(hat=_NIGHTCAP + _STUBBLE)
LATHERED = SHAVED.dressed(hat=_NIGHTCAP + _LATHER)
SUITED = SHAVED.dressed(
    top=d.WHITE, stripes=None, cardigan="#566496", trousers="#48547f", tie=d.RED, shoes="#573c34"
)


def patch(side: float, color: str, motif: str = "") -> str:
    """One square of the quilt, round the origin."""
    half, seam = side / 2, side * 0.4
    return d.join(
        d.rect(
            -half, -half, side, side, d.radial(d.lighter(color, 0.14), color, d.darker(color, 0.07), r=0.75)
        ),
        d.rect(
            -seam,
            -seam,
            2 * seam,
            2 * seam,
            None,
            3,
            stroke=d.WHITE,
            sw=side / 34,
            dash=(side / 16, side / 12),
        ),
        motif,
    )


def heart_patch(side: float) -> str:
    return patch(side, "#e5706c", d.heart(0, 0, side * 0.25, d.CREAM))


def plain_patch(side: float, column: int, line: int) -> str:
    motifs = ("", d.circle(0, 0, side * 0.1, d.WHITE), "", d.flower(0, 0, side * 0.2, d.WHITE), "")
    index = (column + 2 * line) % len(PATCH_COLORS)
    return patch(side, PATCH_COLORS[index], motifs[index])


def quilted(outline: str, side: int = 60) -> str:
    """Path data filled with patchwork, plump and hemmed."""
    cells = (
        d.put(
            (x + 0.5) * side,
            (y + 0.5) * side,
            heart_patch(side) if (x + 2 * y) % 5 == 2 and y % 2 else plain_patch(side, x, y),
        )
        for x in range(5)
        for y in range(5)
    )
    return d.join(
        d.path(outline, d.pattern(5 * side, 5 * side, cells)),
        d.path(outline, d.radial((d.WHITE, 0.12), (d.SHADOW, 0, 0.6), (d.SHADOW, 0.24), cy=0.4, r=0.7)),
        d.path(outline, None, stroke="#e98a7e", sw=side / 6),
    )


def turned_down(edge: str, width: float) -> str:
    """The sheet that is folded over the quilt's edge, along that path data."""
    return d.put(0, 4, d.curve(edge, d.SHADOW, width, opacity=0.16)) + d.curve(edge, d.CREAM, width)


def quilt_face(awake: bool = False) -> str:
    """He always looks as though he knows how this will end."""
    open_eye = d.ellipse(36, -8, 9, 12, _LINE) + d.circle(33, -12, 3.5, d.WHITE)
    return d.join(
        d.drop_shadow(d.ellipse(0, 0, 92, 62, d.ball(d.CREAM, 0.05)), dy=3, blur=3),
        d.ellipse(0, 0, 84, 54, None, stroke="#e98a7e", sw=2.5, dash=(6, 7)),
        d.mirrored(open_eye if awake else d.curve("M22-10q14 14 28 0", _LINE, 5.5)),
        d.mirrored(d.ellipse(56, 15, 14, 9, d.PINK, opacity=0.7)),
        d.curve("M-18 18Q0 38 18 18", _LINE, 5.5),
    )


def standing_quilt() -> str:
    """Mr. Quilt on his feet, with his corners held out for a hug."""
    outline = (
        "M-90-440Q0-480 90-440Q130-400 205-425Q240-425 228-385Q200-300 140-262Q128-140 156-24Q160 6 126 2"
        "Q60-4 0-34Q-60-4-126 2Q-160 6-156-24Q-128-140-140-262Q-200-300-228-385Q-240-425-205-425Q-130-400-90-440Z"
    )
    return d.contact_shadow(0, 0, 190) + quilted(outline) + d.put(0, -335, quilt_face(awake=True))


def pillow(width: float = 250, height: float = 120) -> str:
    x, y = width / 2, height / 2
    outline = f"M{-x} {-y}Q0 {-y - 22} {x} {-y}Q{x - 14} 0 {x} {y}Q0 {y + 22} {-x} {y}Q{14 - x} 0 {-x} {-y}Z"
    return d.drop_shadow(d.path(outline, d.ball("#f8f6ff", 0.1), stroke="#f1eefc", sw=12), dy=4)


def wish(x: float, y: float, art: str, scale: float = 1) -> str:
    """A thought bubble that trails off to the lower left, round art of about 200 units."""
    puffs = d.around(d.circle(0, -48, 30, d.WHITE), 9) + d.circle(0, 0, 56, d.WHITE)
    trail = d.circle(-74, 66, 12, d.WHITE) + d.circle(-96, 86, 7, d.WHITE)
    return d.put(
        x,
        y,
        d.drop_shadow(puffs, trail, dy=3),
        d.circle(0, 0, 60, "#e6e8fa"),
        d.group(art, scale=0.48),
        scale=scale,
    )


def snores(x: float, y: float, scale: float = 1, color: str = d.CREAM) -> str:
    return d.put(
        x, y, (d.text(24 * step, -30 * step, "z", 34 + 12 * step, color) for step in range(3)), scale=scale
    )


def cat() -> str:
    return props.cat(CAT)


def curled_cat() -> str:
    """Asleep, about 200 long, lying on the origin."""
    stripe = d.darker(CAT, 0.25)
    ear = d.polygon([(10, -28), (38, -52), (42, -12)], CAT, 6) + d.polygon(
        [(21, -28), (34, -40), (36, -22)], d.PINK, 3
    )
    head = d.join(
        d.mirrored(ear),
        d.ellipse(0, 0, 46, 37, d.ball(d.lighter(CAT, 0.1), 0.12)),
        d.ellipse(0, 16, 19, 13, d.CREAM),
        d.mirrored(
            d.curve("M11-1q9 9 18 0", _LINE, 3),
            d.curve("M0 13q4 9 11 4", _LINE, 2),
            d.curve("M30 12l24-4M30 18l23 4", d.WHITE, 1.6),
        ),
        d.regular(0, 10, 6, 3, d.RED, turn=180),
        d.repeat(d.line(-10, -33, -10, -22, stripe, 3.5), 3, 10),
    )
    return d.join(
        d.path("M-60 0C-70-100 104-116 98-14Q96 0 80 0Z", d.ball(CAT, 0.14)),
        d.curve("M14-76q8 12 4 26M40-76q8 14 2 28M64-66q6 12 0 24", stripe, 6),
        d.curve("M90-14Q80 8 20 0", d.darker(CAT, 0.14), 20),
        d.repeat(d.ellipse(-68, -3, 17, 10, d.CREAM), 2, 42),
        d.put(-48, -40, head, rotate=-8),
    )


def sheep(wool: str = WHITE_WOOL) -> str:
    """About 130 long, facing right."""
    skin = "#f6dcc4" if wool == BLACK_WOOL else "#85707a"
    fleece = d.group(d.around(d.circle(0, -30, 17, wool), 9), d.circle(0, 0, 34, wool), scale=(1.15, 0.85))
    return d.join(
        (d.line(x, 24, x + lean, 52, skin, 8) for x, lean in ((-28, -6), (-12, -3), (14, 3), (28, 6))),
        d.outlined(fleece, color=d.darker(wool, 0.16), width=2),
        d.curve("M-28-8q4-12 14-6M-8 12q6 10 15 2", d.mix(wool, "#a89ab0", 0.4), 3),
        d.put(48, -10, d.ellipse(-17, -2, 12, 6, d.darker(skin)), d.ellipse(0, 0, 18, 21, skin), rotate=-18),
        d.cloud(43, -29, 17, wool),
        d.curve("M47-10q5 5 10 0", d.INK if wool == BLACK_WOOL else d.CREAM, 2.6),
    )
