"""What things are locked away in, and the locks themselves."""

from content.shared import draw as d


def keyhole(r=22, color=d.GOLD):
    return d.group(
        d.circle(0, 0, 22, d.ball(color), stroke=d.darker(color, 0.22), sw=2),
        d.circle(0, -4, 6, d.INK),
        d.polygon([(-2, -3), (2, -3), (6, 13), (-6, 13)], d.INK, 2),
        scale=r / 22,
    )


def screw(r=9, color=d.STEEL):
    return d.group(
        d.circle(0, 0, 10, d.ball(color), stroke=d.darker(color, 0.3), sw=1.5),
        d.curve("M-4-4L4 4M4-4L-4 4", d.darker(color, 0.5), 2.5),
        scale=r / 10,
    )


def metal_plate(width, height, color=d.STEEL, screws=True):
    """A plate screwed to a wall: a hatch, or the ground of a lock's buttons."""
    x, y = width / 2, height / 2
    return d.join(
        d.drop_shadow(d.rect(-x, -y, width, height, d.darker(color, 0.18), 16), dy=4, blur=3),
        d.rect(-x + 3, -y + 2, width - 6, height - 8, d.shaded(color, 0.16), 14),
        screws and d.mirrored(d.put(x - 20, 20 - y, screw()), d.put(x - 20, y - 23, screw())),
    )


def padlock(color=d.GOLD, opened=False):
    shackle = "M-22 0V-48A22 22 0 0 1 22-48V-40" if opened else "M-22 0V-30A22 22 0 0 1 22-30V0"
    return d.join(
        d.curve(shackle, d.darker(d.STEEL, 0.1), 12),
        d.curve(shackle, d.lighter(d.STEEL, 0.4), 4),
        d.rect(-38, -14, 76, 62, d.shaded(color, 0.22), 14),
        d.put(0, 16, keyhole(19, color)),
    )


def _open_top(width, height, color, inside):
    """The dark mouth of an open box, with `inside` rising out of it."""
    half = width / 2
    mouth = [
        (-half + 14, -height - 26),
        (half - 14, -height - 26),
        (half - 2, -height + 2),
        (-half + 2, -height + 2),
    ]
    return d.polygon(mouth, d.darker(color, 0.55), 3, stroke=color, sw=4) + d.put(0, -height + 8, inside)


def strongbox(width=200, height=110, color=d.TEAL, opened=False, inside="", trim=d.GOLD):
    """A box with a flat hinged lid and a plain front that has room for a lock."""
    half = width / 2
    body = d.join(
        d.rect(-half, -height, width, height, d.shaded(color), (2, 2, 12, 12)),
        d.mirrored(d.path(f"M{half}-30V-12q0 12-12 12H{half - 30}Q{half - 26}-26 {half}-30Z", trim)),
    )
    if opened:
        lid = d.rect(
            -half + 10,
            -height - 26 - height * 0.7,
            width - 20,
            height * 0.7,
            d.darker(color, 0.28),
            10,
            stroke=color,
            sw=9,
        )
        return d.join(
            d.contact_shadow(0, 0, width * 0.62), lid, _open_top(width, height, color, inside), body
        )
    face = [
        (-half + 12, -height - 36),
        (half - 12, -height - 36),
        (half + 4, -height - 10),
        (-half - 4, -height - 10),
    ]
    return d.join(
        d.contact_shadow(0, 0, width * 0.62),
        body,
        d.polygon(face, d.lighter(color, 0.28), 6),
        d.rect(-half, -height + 8, width, 6, d.darker(color, 0.22)),
        d.rect(-half - 4, -height - 14, width + 8, 24, d.shaded(color, 0.18), 6),
        d.rect(-14, -height - 4, 28, 22, d.shaded(trim), 6),
    )


def safe(width=220, height=250, color="#7f93a8", opened=False, inside="", dial=True):
    """Without its `dial` the door has room for another lock."""
    half, middle = width / 2, -height / 2 - 7
    x, y, across, tall = -half + 20, -height + 20, width - 40, height - 54
    case = d.join(
        d.contact_shadow(0, 0, width * 0.64),
        d.mirrored(d.rect(half - 52, -18, 34, 18, d.darker(color, 0.45), 5)),
        d.rect(-half, -height, width, height - 14, d.shaded(d.darker(color, 0.1), 0.16), 20),
        d.rect(x - 3, y - 3, across + 6, tall + 6, d.linear(d.darker(color, 0.75), d.darker(color, 0.5)), 13),
    )
    if opened:
        leaf = [(x, y), (x - width * 0.3, y - 16), (x - width * 0.3, y + tall + 20), (x, y + tall)]
        return d.join(
            case,
            d.rect(x, y + tall - 22, across, 22, d.darker(color, 0.3), (0, 0, 10, 10)),
            d.put(0, y + tall - 10, inside),
            d.polygon(leaf, d.shaded(color), 6, stroke=d.darker(color), sw=4),
            d.repeat(d.rect(x - width * 0.3 - 12, y + tall * 0.2, 14, 14, d.STEEL, 4), 3, dy=tall * 0.27),
        )
    wheel = dial and d.put(
        -8,
        middle,
        d.circle(0, 3, 44, d.darker(color, 0.3)),
        d.circle(0, 0, 42, d.ball(d.CREAM, 0.1)),
        d.around(d.line(0, -36, 0, -30, d.INK, 2.5), 12),
        d.circle(0, 0, 22, d.ball(d.GOLD)),
        d.line(0, -6, 0, -17, d.INK, 4),
        scale=width / 220,
    )
    return d.join(
        case,
        d.rect(x, y, across, tall, d.shaded(color, 0.16), 11),
        wheel,
        d.repeat(d.rect(x - 8, y + tall * 0.14, 14, 32, d.rounded(d.GOLD), 5), 2, dy=tall * 0.56),
        d.rect(x + across - 26, middle - 32, 13, 64, d.rounded(d.GOLD), 7),
    )


def carton(width=190, height=140, color="#d9ab72", opened=False, inside=""):
    """A cardboard box, taped shut unless `opened`."""
    half, tape = width / 2, d.lighter(color, 0.5)
    body = d.join(
        d.rect(-half, -height, width, height, d.shaded(color, 0.08), 5),
        d.repeat(d.arrow(-half + 24, -28, 12, d.darker(color, 0.3)), 2, 24),
        d.rect(half - 64, -48, 48, 32, d.CREAM, 3),
        d.curve(f"M{half - 56}-37h30m-30 11h20", d.darker(color, 0.3)),
    )
    if opened:
        flap = [
            (half, -height),
            (half - 14, -height - 26),
            (half + 30, -height - 66),
            (half + 54, -height - 34),
        ]
        lid = d.mirrored(d.polygon(flap, d.lighter(color, 0.16), 4)) + _open_top(width, height, color, inside)
        return d.contact_shadow(0, 0, width * 0.64) + lid + body
    face = [(-half + 16, -height - 26), (half - 16, -height - 26), (half, -height + 2), (-half, -height + 2)]
    return d.join(
        d.contact_shadow(0, 0, width * 0.64),
        body,
        d.polygon(face, d.lighter(color, 0.22), 3),
        d.polygon(
            [
                (-12, -height - 26),
                (12, -height - 26),
                (16, -height),
                (16, -height + 44),
                (-16, -height + 44),
                (-16, -height),
            ],
            tape,
        ),
    )


def crate(width=180, height=160, color=d.WOOD):
    x, pale = width / 2 - 11, d.lighter(color, 0.14)
    return d.join(
        d.contact_shadow(0, 0, width * 0.64),
        d.rect(-x, -height + 4, 2 * x, height - 8, d.darker(color, 0.12)),
        d.repeat(d.rect(-x, -height * 0.75, 2 * x, 3, d.darker(color, 0.32)), 3, dy=height / 4),
        d.line(-x + 4, -15, x - 4, -height + 15, color, 20),
        d.rect(-x, -height + 11, 2 * x, height - 22, None, stroke=pale, sw=22),
        d.mirrored(d.circle(x, -11, 3.5, d.INK), d.circle(x, -height + 11, 3.5, d.INK)),
    )
