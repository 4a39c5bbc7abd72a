"""The red engine from its side, drawn where it stands in the bay."""

from content.rooms.FireStation import gear
from content.rooms.FireStation.gear import CHROME, ENGINE_RED, RUBBER
from content.shared import draw as d

BEACON = (640, 522)


def _wheel(x):
    return d.put(
        x,
        888,
        d.wedge(0, 0, 84, -90, 90, d.darker(ENGINE_RED, 0.6)),
        d.arc(0, 0, 86, -84, 84, CHROME, 9),
        d.circle(0, 0, 68, d.ball(RUBBER)),
        d.circle(0, 0, 56, None, stroke=d.lighter(RUBBER, 0.12), sw=3),
        d.circle(0, 0, 40, d.ball(CHROME)),
        d.around(d.circle(0, -27, 4, d.darker(CHROME, 0.4)), 8),
        d.circle(0, 0, 16, d.ball(ENGINE_RED)),
    )


def _cab():
    shell = d.path(
        "M506 560Q506 540 528 540H664Q694 540 702 570L730 704V876H506Z", d.shaded(ENGINE_RED, 0.16)
    )
    glass = d.polygon([(536, 574), (674, 574), (700, 694), (536, 694)], d.linear("#a8dcf2", "#e4f6fa"), 16)
    return d.join(
        shell,
        d.clip(shell, d.rect(500, 536, 240, 22, d.CREAM), d.rect(500, 776, 240, 18, d.CREAM)),
        glass,
        d.clip(
            glass,
            d.rect(544, 622, 40, 90, gear.NAVY, 16),
            d.line(650, 650, 676, 690, RUBBER, 9),
            d.curve("M590 700L660 570M622 700L676 600", d.WHITE, 13, opacity=0.5),
        ),
        d.curve("M524 790V566H682L712 700V790", d.darker(ENGINE_RED, 0.25), 3),
        d.rect(536, 712, 34, 10, CHROME, 5),
        d.circle(626, 738, 27, d.shaded(gear.BRASS)),
        d.flame(626, 738, 18, ENGINE_RED),
        d.rect(708, 606, 16, 52, RUBBER, 7),
        d.rect(718, 738, 18, 38, d.ball(d.YELLOW), 8),
        d.rect(700, 846, 46, 34, d.shaded(CHROME, 0.25), 10),
        d.put(640, 540, gear.beacon(d.BLUE)),
        d.path("M544 526H566L592 512V540L566 534H544Z", d.shaded(CHROME, 0.3)),
    )


def body():
    return d.join(
        d.contact_shadow(380, 954, 410, 34, 0.42),
        d.rect(40, 850, 660, 50, RUBBER, 10),
        (d.rect(x, 520, 14, 50, d.darker(CHROME, 0.3), 4) for x in (80, 430)),
        d.rect(22, 560, 480, 316, d.shaded(ENGINE_RED, 0.16), 20),
        d.rect(22, 776, 480, 18, d.CREAM),
        d.rect(18, 556, 488, 16, d.shaded(CHROME), 7),
        d.rect(14, 690, 14, 56, d.ORANGE, 6),
        d.rect(6, 850, 56, 28, d.shaded(CHROME, 0.25), 8),
        d.rect(244, 866, 280, 18, d.shaded(CHROME, 0.25), 6),
        _cab(),
        _wheel(150),
        _wheel(616),
    )


def roof_ladder():
    return d.put(262, 506, gear.ladder(480, 22), rotate=90)


def whole():
    """With its lockers shut, for pictures in which nothing is tapped."""
    dials = (
        d.put(x, 650, gear.gauge(color, None), d.group(gear.needle(), rotate=x), scale=0.34)
        for x, color in ((316, d.YELLOW), (380, d.GREEN), (444, d.BLUE))
    )
    return d.join(
        body(),
        roof_ladder(),
        gear.shutter(50, 590, 200, 172, slat=14),
        d.rect(276, 590, 208, 256, d.shaded(CHROME), 10),
        dials,
        d.put(374, 766, gear.hose_roll(), scale=0.75),
    )
