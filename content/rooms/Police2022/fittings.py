"""The station's colours, and what turns up in more than one of its rooms."""

from content.roomkit import Box
from content.shared import draw as d

NAVY = "#36466f"
UNIFORM = "#5b8fd0"
NIGHT = "#2c3560"
PAPER = "#fffaf0"
METAL = "#b9c4d4"
TYRE = "#3d3a4c"
GLASS = "#bfe4f4"


def crest(r=50):
    shield = "M0-50C16-40 32-38 44-40C48 6 34 36 0 54C-34 36-48 6-44-40C-32-38-16-40 0-50Z"
    return d.group(
        d.path(shield, d.shaded(NAVY), stroke=d.GOLD, sw=7), d.star(0, 0, 27, d.GOLD), scale=r / 50
    )


def crown():
    return d.join(
        d.path("M-58 34L-70-28L-34 0L0-48L34 0L70-28L58 34Z", d.shaded(d.GOLD, 0.2), stroke="#c98f2c", sw=4),
        d.rect(-62, 26, 124, 22, d.rounded(d.GOLD), 8, stroke="#c98f2c", sw=4),
        (d.circle(x, y, 9, d.ball(d.WHITE)) for x, y in ((-70, -32), (0, -52), (70, -32))),
        d.diamond(0, 6, 15, d.RED),
        d.mirrored(d.circle(36, 16, 7, d.TEAL)),
    )


def locker(view, box, color, fact, *front):
    """A metal cabinet whose door bears `front` until the fact is true. What it holds is drawn afterwards."""
    x, y, width, height = box
    inner = Box(*box).grown(-22)
    view.draw(
        d.drop_shadow(d.rect(x, y, width, height, d.shaded(d.darker(color, 0.14)), 26)),
        d.rect(*inner, d.linear(d.darker(color, 0.7), d.darker(color, 0.45)), 14),
        d.rect(inner.x, inner.bottom - 44, inner.width, 44, d.darker(color, 0.28), (0, 0, 14, 14)),
    )
    leaf = [(inner.x, inner.y), (x - 26, y - 4), (x - 26, y + height + 4), (inner.x, inner.bottom)]
    view.draw(d.polygon(leaf, d.shaded(color), 8, stroke=d.darker(color), sw=4), after=fact)
    return view.thing(
        "door",
        d.rect(*inner.grown(3), d.shaded(color), 16, stroke=d.darker(color, 0.25), sw=4),
        (
            d.rect(inner.x - 10, inner.y + inner.height * share, 18, 54, d.rounded(METAL), 6)
            for share in (0.1, 0.8)
        ),
        front,
        until=fact,
    )


def label(x, y, width, height, *shapes):
    """A white plate round (x, y); the shapes are drawn round its middle."""
    return d.put(
        x, y, d.rect(-width / 2, -height / 2, width, height, PAPER, 18, stroke="#d6d0c8", sw=3), shapes
    )


def strip_light(x, y=190):
    return d.join(
        d.mirrored(d.line(x + 80, -150, x + 80, y, "#8a93a8", 4), x=x),
        d.glow(x, y + 40, 190, opacity=0.45),
        d.rect(x - 124, y + 14, 248, 18, "#fffbe0", 9),
        d.rect(x - 134, y, 268, 22, d.shaded(METAL), (10, 10, 3, 3)),
    )


def cone():
    body = d.polygon([(-9, -104), (9, -104), (36, -8), (-36, -8)], d.rounded("#f28a44"), 4)
    return d.join(
        d.contact_shadow(0, 0, 56),
        body,
        d.clip(body, d.rect(-40, -70, 80, 24, d.WHITE)),
        d.rect(-48, -12, 96, 14, "#d96f34", 5),
    )


def wheel(x, y, r=48):
    return d.join(
        d.circle(x, y, r, d.ball(TYRE)),
        d.circle(x, y, r * 0.52, d.ball(METAL)),
        d.around(d.circle(0, -r * 0.3, r * 0.06, TYRE), 5, x, y),
    )


def patrol_car():
    """Facing left, 520 long, standing on the origin."""
    body = d.path(
        "M-260-70C-260-116-224-126-150-132L-104-206Q-94-218-74-218H84Q104-218 116-204L166-134"
        "C236-132 260-118 260-72V-52Q260-36 244-36H-244Q-260-36-260-52Z",
        d.shaded("#f6f8fc", 0.07),
        stroke="#aab4c8",
        sw=3,
    )
    return d.join(
        d.contact_shadow(0, 0, 300, 26),
        d.rect(-52, -244, 52, 28, d.ball(d.RED), (12, 0, 0, 0)),
        d.rect(0, -244, 52, 28, d.ball(d.BLUE), (0, 12, 0, 0)),
        body,
        d.clip(
            body, d.rect(-270, -128, 140, 100, d.shaded(NAVY)), d.rect(140, -130, 140, 100, d.shaded(NAVY))
        ),
        d.polygon([(-124, -136), (-86, -198), (-8, -198), (-8, -136)], d.linear(GLASS, "#8fc0e0"), 8),
        d.polygon([(8, -136), (8, -198), (94, -198), (138, -136)], d.linear(GLASS, "#8fc0e0"), 8),
        d.curve("M0-130V-42M-38-118H-16M96-118H118", "#9aa4ba", 4),
        d.put(-66, -84, crest(30)),
        d.ellipse(-246, -96, 13, 17, "#fff0a8"),
        d.rect(244, -112, 16, 30, d.RED, 6),
        d.mirrored(d.rect(222, -56, 48, 20, d.shaded(METAL), 9), wheel(158, -44)),
    )


def van(color="#c9a0dc"):
    """Seen from above or from afar: a small side view, facing right."""
    return d.join(
        d.path("M-70 22V-30Q-70-40-60-40H30L62-10Q72-6 72 4V22Z", d.shaded(color)),
        d.polygon([(18, -30), (28, -30), (50, -9), (18, -9)], GLASS, 3),
        d.rect(-70, -2, 142, 8, d.WHITE, opacity=0.7),
        d.mirrored(wheel(42, 24, 15)),
    )


def windmill(sails=True):
    """About 100 high, round the origin."""
    return d.join(
        d.polygon([(-14, -18), (14, -18), (24, 50), (-24, 50)], d.rounded("#f3e4cc")),
        d.path("M-19-16Q0-48 19-16Z", d.RED),
        d.rect(-7, 28, 14, 22, "#8a5c44", (7, 7, 0, 0)),
        sails and d.put(0, -18, windmill_sails()),
    )


def windmill_sails():
    sail = d.rect(0, -46, 13, 34, PAPER, 2, stroke="#8a5c44", sw=2) + d.line(0, 0, 0, -46, "#8a5c44", 3)
    return d.group(d.around(sail, 4), d.circle(0, 0, 5, "#8a5c44"), rotate=30)


def fountain():
    return d.join(
        d.mirrored(d.curve("M0-14Q4-54 22-38Q34-22 34 18", "#6fc0ee", 6)),
        d.rect(-6, -12, 12, 44, d.rounded(METAL)),
        d.path("M-22-12H22Q18 4 0 4T-22-12Z", d.shaded(METAL)),
        d.ellipse(0, 26, 46, 9, "#6fc0ee"),
        d.path("M-48 26Q0 40 48 26L42 48Q0 56-42 48Z", d.shaded("#98a6c0")),
    )


def tree():
    return d.join(
        d.rect(-6, 6, 12, 44, d.rounded("#9a6c4c"), 3),
        (d.circle(x, y, r, d.ball("#6fb878")) for x, y, r in ((-20, -2, 22), (20, -2, 22), (0, -22, 27))),
    )
